/*
 * Builds the fonts and sets the palettes that give the widgets their look. The font functions
 * differ in family list, style hint, height and weight, and leave the fitting to Face. The colour
 * functions take a copy of the widget's palette, change the roles they need and put it back, so
 * its other colours stay.
 */
#include "Look.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace fendrel::look {

namespace {

// Sizes are a line's full height, as the windows were designed; faces differ in how much of it
// their letters take, so a face whose lines come out taller is scaled down to the same height.
QFont Face(const QStringList& families, QFont::StyleHint hint, int lineHeight, bool bold = true)
{
    QFont font;
    // The families are tried in order; the style hint helps Qt to choose when none of them is
    // installed.
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setBold(bold);
    font.setPixelSize(lineHeight);
    const int drawnHeight = QFontMetrics(font).height();
    // A 15 pixel face drawn 18 high gets 15 * 15 / 18 = 12. Lower faces are not enlarged, and the
    // floor of 1 keeps the size valid, as Qt takes none below that.
    if (drawnHeight > lineHeight)
        font.setPixelSize(std::max(1, lineHeight * lineHeight / drawnHeight));
    return font;
}

} // namespace

QFont Standard()
{
    return Face({"Segoe UI", "Tahoma", "DejaVu Sans Condensed", "Arial"}, QFont::SansSerif, 15, false);
}

QFont BoldSerif(int lineHeight)
{
    return Face({"MS Serif", "DejaVu Serif Condensed", "Liberation Serif", "Times New Roman"}, QFont::Serif,
                lineHeight);
}

QFont CondensedCaption(int lineHeight)
{
    return Face({"Impact", "DejaVu Sans Condensed", "Arial Narrow"}, QFont::SansSerif, lineHeight);
}

QFont BoldSans(int lineHeight)
{
    return Face({"Tahoma", "Arial", "DejaVu Sans", "Liberation Sans"}, QFont::SansSerif, lineHeight);
}

QFont BoldMono(int lineHeight)
{
    return Face({"Lucida Console", "DejaVu Sans Mono", "Liberation Mono"}, QFont::Monospace, lineHeight);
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
    // A plain child widget does not paint its Window colour unless this is set.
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
