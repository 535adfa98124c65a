#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QRect;
class QSvgRenderer;
class QToolButton;

namespace fendrel {

// An icon drawn from an SVG picture at the size and pixel density it is shown at.
QIcon SvgIcon(const QString& picture);

// A picture button of the windows: a hint, which is also its name for screen readers, and an SVG
// picture fitted into it. Tab reaches it and shows a focus frame; Space, Enter and Return press it.
// A mouse click leaves the focus where it was. Flat buttons show their frame only under the
// pointer; raised ones always do.
enum class ButtonFace { Flat, Raised };
QToolButton* MakePictureButton(QWidget& parent, const QString& name, const QRect& place, const QString& picture,
                               const QString& hint, ButtonFace face = ButtonFace::Flat);

// An SVG picture, either fitted to the widget or drawn at its own size from the top-left corner
// and clipped. It reports clicks.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    enum class Sizing { Fit, Natural };
    SvgPicture(const QString& picture, Sizing sizing, QWidget* parent);
    ~SvgPicture() override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer& Renderer();
    QSize NaturalSize();

    QString picture_;
    Sizing sizing_;
    QSvgRenderer* renderer_ = nullptr; // read on first use: a picture never shown costs nothing
};

} // namespace fendrel
