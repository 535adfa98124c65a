#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fendrel {

// A program and its arguments, kept apart so that a start needs no splitting, and rendered as the
// one line the user sees and Windows is given: the program in double quotes, then every piece
// after one blank. Line breaks are taken out of every text added, so a value that carries one
// still makes a one-line command.
class CommandLine {
public:
    explicit CommandLine(std::string_view program);

    CommandLine& Add(std::string_view argument);       // one argument, written as it is
    CommandLine& AddQuoted(std::string_view argument); // one argument, written in double quotes
    // Text written as it is whose blanks and quotes make its arguments: what the user typed, or
    // a fixed option of several words.
    CommandLine& AddText(std::string_view text);
    // No argument: one more blank in the written line where an option is left out.
    CommandLine& AddGap();

    const std::string& Program() const { return program_; }
    std::vector<std::string> Arguments() const; // after the program
    std::string Render() const;
    std::string RenderArguments() const; // what follows the quoted program

private:
    enum class Kind { Plain, Quoted, Text, Gap };
    struct Piece {
        Kind kind;
        std::string text;
    };

    std::string program_;
    std::vector<Piece> pieces_;
};

// The text without its CR and LF bytes.
std::string WithoutLineBreaks(std::string_view text);

} // namespace fendrel
