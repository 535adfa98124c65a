#pragma once

#include <QString>

#include <string>
#include <string_view>

// Texts cross between Qt and the rest of the program through these two only. The system's texts,
// paths above all, are byte strings in its code page; Qt's are Unicode.
namespace fendrel {

QString Text(std::string_view bytes);   // the system's bytes as Qt's text
std::string Bytes(const QString& text); // Qt's text as the system's bytes

} // namespace fendrel
