#include "Pictures.h"

#include "Placing.h"

#include <QIconEngine>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

namespace fendrel {

namespace {

// Renders straight through QSvgRenderer, keeping the last pixmap; no icon plugin is loaded.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new SvgIconEngine(picture_); }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        if (cached_.size() != size * scale || cached_.devicePixelRatio() != scale) {
            QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            QSvgRenderer(picture_).render(&painter);
            painter.end();
            cached_ = QPixmap::fromImage(image);
            cached_.setDevicePixelRatio(scale);
        }
        return cached_;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatio()));
    }

private:
    QString picture_;
    QPixmap cached_;
};

class PictureButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }

    // A flat button draws no frame of its own when focused, so the frame is drawn here.
    void paintEvent(QPaintEvent* event) override
    {
        QToolButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
};

} // namespace

QIcon SvgIcon(const QString& picture) { return QIcon(new SvgIconEngine(picture)); }

QToolButton* MakePictureButton(QWidget& parent, const QString& name, const QRect& place, const QString& picture,
                               const QString& hint, ButtonFace face)
{
    auto* button = Place<PictureButton>(parent, name, place);
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(face == ButtonFace::Flat);
    button->setIcon(SvgIcon(picture));
    constexpr int frame = 4;
    button->setIconSize(place.size() - QSize(2 * frame, 2 * frame));
    return button;
}

SvgPicture::SvgPicture(const QString& picture, Sizing sizing, QWidget* parent)
    : QWidget(parent),
      picture_(picture),
      sizing_(sizing)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

SvgPicture::~SvgPicture() = default;

QSvgRenderer& SvgPicture::Renderer()
{
    if (!renderer_)
        renderer_ = new QSvgRenderer(picture_, this);
    return *renderer_;
}

QSize SvgPicture::NaturalSize() { return Renderer().defaultSize(); }

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Renderer().render(&painter, sizing_ == Sizing::Fit ? QRectF(rect()) : QRectF(QPointF(0, 0), NaturalSize()));
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace fendrel
