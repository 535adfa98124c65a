/*
 * Shows pictures on tool buttons or as SVG widgets that can be clicked.
 */
#include "Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

namespace fendrel {

QToolButton* MakePictureButton(QWidget& parent, const QString& name, const QRect& place, const QString& picture,
                               const QString& hint, ButtonFace face)
{
    // The parent deletes the button, so the caller only borrows the pointer.
    auto* button = new QToolButton(&parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->setAutoRaise(face == ButtonFace::Flat);
    button->setIcon(QIcon(picture));
    // Room kept on each side of the icon: a place of 40 by 40 leaves 32 by 32.
    constexpr int frame = 4;
    button->setIconSize(place.size() - QSize(2 * frame, 2 * frame));
    return button;
}

SvgPicture::SvgPicture(const QString& picture, Sizing sizing, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(picture, this)), sizing_(sizing)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

SvgPicture::~SvgPicture() = default;

QSize SvgPicture::NaturalSize() const { return renderer_->defaultSize(); }

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fit stretches the picture to the widget, whatever its proportions; otherwise it keeps its
    // own size and starts at the top left corner.
    renderer_->render(&painter, sizing_ == Sizing::Fit ? QRectF(rect()) : QRectF(QPointF(0, 0), NaturalSize()));
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the widget does not count, so a press can be called off by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace fendrel
