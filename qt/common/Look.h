#pragma once

#include <QFont>

class QAbstractButton;
class QWidget;

// The faces and colours the windows were designed with, or the nearest a system offers. Sizes are
// line heights in pixels.
namespace fendrel::look {

QFont Standard();                       // every other text of a window
QFont BoldSerif(int lineHeight);        // the labels ("MS Serif")
QFont CondensedCaption(int lineHeight); // check-box captions, a narrow display face
QFont BoldSans(int lineHeight);         // "Tahoma" and "Arial" texts
QFont BoldMono(int lineHeight);         // "Lucida Console" texts

void GreenCaption(QAbstractButton& button); // the "..." browse buttons
void GreyBackground(QWidget& field);        // the emulator folder field
void Background(QWidget& widget, const QColor& colour);
void TextColours(QWidget& widget, const QColor& text, const QColor& base);

} // namespace fendrel::look
