#include "qt/common/Look.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace fendrel::look {

namespace {

// A face is asked for by the first of its families that this system has, alone: given more, the
// font system works out stand-ins for every face as the window opens, which costs the first paint
// a few milliseconds. With none of them here, the whole list goes.
QStringList InstalledOrAll(const QStringList& families)
{
    static const QStringList installed = QFontDatabase::families();
    const auto first = std::find_if(families.begin(), families.end(), [](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    return first != families.end() ? QStringList{*first} : families;
}

// Sizes are a line's full height, as the windows were designed; a face's own size is about 0.84
// of its line height.
QFont Face(const QStringList& families, QFont::StyleHint hint, int lineHeight, bool bold = true)
{
    QFont font;
    font.setFamilies(InstalledOrAll(families));
    font.setStyleHint(hint);
    font.setBold(bold);
    font.setPixelSize(qRound(lineHeight * 0.84));
    return font;
}

} // namespace

QFont Standard() { return Face({"Segoe UI", "Tahoma", "DejaVu Sans Condensed", "Arial"}, QFont::SansSerif, 14, false); }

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
    return Face({"Tahoma", "Arial", "DejaVu Sans Condensed"}, QFont::SansSerif, lineHeight);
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
    button.setFont(BoldSans(15));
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
