// Command lines of the runners, built byte for byte.
#ifndef DOVRAK_RUNNERS_H
#define DOVRAK_RUNNERS_H

#include <string>
#include <string_view>

namespace dovrak {

// The first argument of a runner less its last two characters (its line end, unexamined).
std::string_view WithoutLineEnd(std::string_view text);

// A double quote, the command, a double quote.
std::string RunAppLine(std::string_view commandWithLineEnd);

// A double quote, the folder, the create piece, the image path, a blank, the size, "M", a quote.
std::string QCreateLine(std::string_view folderWithLineEnd, std::string_view imagePath,
                        std::string_view sizeMegabytes, std::string_view createPiece);

// A double quote, the folder, the convert piece, the operands as given, a double quote.
std::string QConvertLine(std::string_view folderWithLineEnd, std::string_view operands,
                         std::string_view convertPiece);

} // namespace dovrak

#endif
