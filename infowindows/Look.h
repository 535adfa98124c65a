#pragma once

#include <QFont>

class QAbstractButton;
class QWidget;

// The faces and colours the windows were designed with, or the nearest a system offers.
namespace fendrel::look {

QFont BoldSerif(int pixelSize);         // the labels ("MS Serif")
QFont CondensedCaption(int pixelSize);  // check-box captions, a narrow display face
QFont BoldSans(int pixelSize);          // "Tahoma" and "Arial" texts
QFont BoldMono(int pixelSize);          // "Lucida Console" texts

void GreenCaption(QAbstractButton& button);     // the "..." browse buttons
void GreyBackground(QWidget& field);            // the emulator folder field
void Background(QWidget& widget, const QColor& colour);
void TextColours(QWidget& widget, const QColor& text, const QColor& base);

} // namespace fendrel::look
