#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

class QRect;
class QToolButton;

namespace fendrel {

// Our pictures, rendered from their SVGs at build time at 100, 150 and 200 percent and named as the
// SVGs are ("about" for resources/about.svg). A picture is drawn from the nearest larger rendering,
// smoothly scaled to the exact device pixels it is shown at: no SVG is parsed while the windows
// start.
QImage RenderedPicture(const QString& picture, QSize pixels);
// Its size at 100 percent, which is the SVG's own.
QSize DesignSize(const QString& picture);

// An icon drawn from a picture at the size and pixel density it is shown at.
QIcon PictureIcon(const QString& picture);

// A picture button of the windows: a hint, which is also its name for screen readers, and a
// picture fitted into it. Tab reaches it and shows a focus frame; Space, Enter and Return press it.
// A mouse click leaves the focus where it was. Flat buttons show their frame only under the
// pointer; raised ones always do.
enum class ButtonFace { Flat, Raised };
QToolButton* MakePictureButton(QWidget& parent, const QString& name, const QRect& place, const QString& picture,
                               const QString& hint, ButtonFace face = ButtonFace::Flat);

// A picture, either fitted to the widget or drawn at its own size from the top-left corner and
// clipped. It reports clicks.
class PictureView : public QWidget {
    Q_OBJECT
public:
    enum class Sizing { Fit, Natural };
    PictureView(const QString& picture, Sizing sizing, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString picture_;
    Sizing sizing_;
};

} // namespace fendrel
