#pragma once

#include <QString>

#include <string>
#include <string_view>

// Texts cross between Qt and the rest of the program through these two only. The program's texts,
// paths above all, are byte strings in UTF-8; Qt's are Unicode.
namespace fendrel {

QString Text(std::string_view bytes);   // the program's bytes as Qt's text
std::string Bytes(const QString& text); // Qt's text as the program's bytes

} // namespace fendrel
