#include "Runners.h"

namespace dovrak {

std::string_view WithoutLineEnd(std::string_view text) {
    return text.size() <= 2 ? std::string_view() : text.substr(0, text.size() - 2);
}

std::string RunAppLine(std::string_view commandWithLineEnd) {
    std::string line = "\"";
    line += WithoutLineEnd(commandWithLineEnd);
    line += '"';
    return line;
}

std::string QCreateLine(std::string_view folderWithLineEnd, std::string_view imagePath,
                        std::string_view sizeMegabytes, std::string_view createPiece) {
    std::string line = "\"";
    line += WithoutLineEnd(folderWithLineEnd);
    line += createPiece;
    line += imagePath;
    line += ' ';
    line += sizeMegabytes;
    line += "M\"";
    return line;
}

std::string QConvertLine(std::string_view folderWithLineEnd, std::string_view operands,
                         std::string_view convertPiece) {
    std::string line = "\"";
    line += WithoutLineEnd(folderWithLineEnd);
    line += convertPiece;
    line += operands;
    line += '"';
    return line;
}

} // namespace dovrak
