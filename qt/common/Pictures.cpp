#include "qt/common/Pictures.h"

#include "qt/common/Buttons.h"
#include "qt/common/Placing.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <array>
#include <vector>

namespace fendrel {

namespace {

constexpr std::array RenderedScales{100, 150, 200};

// Our renderings are PNG files: read as such, no image plugin is loaded to tell their format.
void OpenRendering(QImageReader& reader, const QString& picture, int scale)
{
    reader.setFileName(":/pictures/" + picture + "-" + QString::number(scale) + ".png");
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

// Draws from the renderings, keeping each pixmap it made: a window icon is asked for at several
// sizes, again for every window; no icon plugin is loaded.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(const QString& picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new PictureIconEngine(picture_); }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        for (const QPixmap& made : made_)
            if (made.size() == size * scale && made.devicePixelRatio() == scale)
                return made;
        QPixmap pixmap = QPixmap::fromImage(RenderedPicture(picture_, size * scale));
        pixmap.setDevicePixelRatio(scale);
        made_.push_back(pixmap);
        return pixmap;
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
    std::vector<QPixmap> made_;
};

class PictureButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!PressOnEnter(*this, *event))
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

QImage RenderedPicture(const QString& picture, QSize pixels)
{
    // The smallest rendering at least as large as asked, else the largest there is; only that one
    // is decoded, the others' sizes are read from their headers.
    QImageReader reader;
    for (const int scale : RenderedScales) {
        OpenRendering(reader, picture, scale);
        const QSize size = reader.size();
        if (size.width() >= pixels.width() && size.height() >= pixels.height())
            break;
    }
    const QImage rendering = reader.read();
    if (rendering.isNull() || rendering.size() == pixels)
        return rendering;
    return rendering.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize DesignSize(const QString& picture)
{
    QImageReader reader;
    OpenRendering(reader, picture, RenderedScales.front());
    return reader.size();
}

QIcon PictureIcon(const QString& picture) { return QIcon(new PictureIconEngine(picture)); }

QToolButton* MakePictureButton(QWidget& parent, const QString& name, const QRect& place, const QString& picture,
                               const QString& hint, ButtonFace face)
{
    auto* button = Place<PictureButton>(parent, name, place);
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(face == ButtonFace::Flat);
    button->setIcon(PictureIcon(picture));
    constexpr int frame = 4;
    button->setIconSize(place.size() - QSize(2 * frame, 2 * frame));
    return button;
}

PictureView::PictureView(const QString& picture, Sizing sizing, QWidget* parent)
    : QWidget(parent),
      picture_(picture),
      sizing_(sizing)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize shown = sizing_ == Sizing::Fit ? size() : DesignSize(picture_);
    QImage image = RenderedPicture(picture_, shown * ratio);
    image.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(QPointF(0, 0), image);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace fendrel
