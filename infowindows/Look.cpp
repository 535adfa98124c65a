#include "Look.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

namespace fendrel::look {

namespace {

QFont Face(const QStringList& families, QFont::StyleHint hint, int pixelSize)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont BoldSerif(int pixelSize)
{
    return Face({"MS Serif", "DejaVu Serif", "Liberation Serif", "Times New Roman"}, QFont::Serif, pixelSize);
}

QFont CondensedCaption(int pixelSize)
{
    QFont font = Face({"Impact", "DejaVu Sans Condensed", "DejaVu Sans", "Arial Narrow"}, QFont::SansSerif,
                      pixelSize);
    font.setStretch(QFont::Condensed);
    return font;
}

QFont BoldSans(int pixelSize)
{
    return Face({"Tahoma", "Arial", "DejaVu Sans", "Liberation Sans"}, QFont::SansSerif, pixelSize);
}

QFont BoldMono(int pixelSize)
{
    return Face({"Lucida Console", "DejaVu Sans Mono", "Liberation Mono"}, QFont::Monospace, pixelSize);
}

void GreenCaption(QAbstractButton& button)
{
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    button.setPalette(palette);
    QFont font = button.font();
    font.setBold(true);
    button.setFont(font);
}

void GreyBackground(QWidget& field)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, QColor(204, 204, 204));
    field.setPalette(palette);
}

void Background(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void TextColours(QWidget& widget, const QColor& text, const QColor& base)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, base);
    widget.setPalette(palette);
}

} // namespace fendrel::look
