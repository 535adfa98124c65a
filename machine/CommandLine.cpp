/*
 * Collects a program and its pieces and gives them out in two forms: Arguments as a list, and
 * Render as one written line. The kind stored with a piece decides how each form treats it. The
 * adding methods return the object itself, so calls can be chained in the order the line should
 * have.
 */
#include "machine/CommandLine.h"

#include "shared/SplitWords.h"

#include <algorithm>

namespace fendrel {

namespace {

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

} // namespace

std::string WithoutLineBreaks(std::string_view text)
{
    std::string clean(text);
    std::erase_if(clean, [](char byte) { return byte == '\r' || byte == '\n'; });
    return clean;
}

CommandLine::CommandLine(std::string_view program) : program_(WithoutLineBreaks(program)) {}

CommandLine& CommandLine::Add(std::string_view argument)
{
    pieces_.push_back({Kind::Plain, WithoutLineBreaks(argument)});
    return *this;
}

CommandLine& CommandLine::AddQuoted(std::string_view argument)
{
    pieces_.push_back({Kind::Quoted, WithoutLineBreaks(argument)});
    return *this;
}

CommandLine& CommandLine::AddText(std::string_view text)
{
    pieces_.push_back({Kind::Text, WithoutLineBreaks(text)});
    return *this;
}

CommandLine& CommandLine::AddGap()
{
    pieces_.push_back({Kind::Gap, {}});
    return *this;
}

std::vector<std::string> CommandLine::Arguments() const
{
    std::vector<std::string> arguments;
    for (const Piece& piece : pieces_) {
        switch (piece.kind) {
        case Kind::Plain:
        case Kind::Quoted: arguments.push_back(piece.text); break;
        case Kind::Text:
            // Split only here and not when added, so the written line keeps the spacing of the
            // text as it was given.
            for (std::string& word : cmdline::SplitWords(piece.text))
                arguments.push_back(std::move(word));
            break;
        case Kind::Gap: break;
        }
    }
    return arguments;
}

std::string CommandLine::RenderArguments() const
{
    std::string line;
    // A gap has empty text and so adds just its blank: "-a", a gap and "-b" are written as " -a
    // -b".
    for (const Piece& piece : pieces_)
        line += ' ' + (piece.kind == Kind::Quoted ? Quoted(piece.text) : piece.text);
    return line;
}

std::string CommandLine::Render() const { return Quoted(program_) + RenderArguments(); }

} // namespace fendrel
