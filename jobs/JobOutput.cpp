/*
 * Turns the raw log of an outside program into what the user reads: cleaned text, a percentage,
 * and a sentence on how the run ended. OutputText and LatestProgress both walk the log through
 * ForEachPiece and judge a piece with ProgressOf, so what one counts as progress is what the other
 * leaves out. No state is kept between calls, so the whole log is passed in each time.
 */
#include "jobs/JobOutput.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace fendrel {

namespace {

// Lines the emulator writes on a host without some optional part; none of them is why it failed.
constexpr std::array<std::string_view, 4> NoiseAnywhere{"Failed to open module", "Gtk-WARNING", "Gtk-Message",
                                                        "dbind-WARNING"};
// Matched only at the start of a line, because such short words can turn up inside a real error:
// "cannot open /data/spa: denied" contains "pa: " and has to stay.
constexpr std::array<std::string_view, 5> NoiseAtStart{"audio: ", "ALSA lib ", "alsa: ", "oss: ", "pa: "};

bool IsNoise(std::string_view line)
{
    return std::any_of(NoiseAnywhere.begin(), NoiseAnywhere.end(),
                       [&](std::string_view noise) { return line.find(noise) != std::string_view::npos; }) ||
           std::any_of(NoiseAtStart.begin(), NoiseAtStart.end(),
                       [&](std::string_view noise) { return line.starts_with(noise); });
}

std::string_view TrimEnd(std::string_view text)
{
    const auto last = text.find_last_not_of(" \t");
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text)
{
    text = TrimEnd(text);
    // For blank text the search gives npos, which min turns into size(), so substr returns an
    // empty view instead of throwing.
    return text.substr(std::min(text.size(), text.find_first_not_of(" \t")));
}

// qemu-img -p rewrites one line with "\r", so a count is a piece of its own between line breaks.
template <typename Visit>
void ForEachPiece(std::string_view log, Visit visit)
{
    while (!log.empty()) {
        const auto end = log.find_first_of("\r\n");
        visit(log.substr(0, end));
        // The text behind the last break is visited too, so a log without a final line break loses
        // nothing. "a\r\nb" gives "a", "" and "b"; visitors have to expect the empty piece.
        if (end == std::string_view::npos)
            break;
        log.remove_prefix(end + 1);
    }
}

// The percentage of one "(NN.NN/100%)" piece.
std::optional<double> ProgressOf(std::string_view piece)
{
    piece = Trim(piece);
    constexpr std::string_view tail = "/100%)";
    if (!piece.starts_with('(') || !piece.ends_with(tail))
        return std::nullopt;
    // "(12.50/100%)" has 12 characters; less 1 for the bracket and 6 for the tail leaves the 5 of
    // "12.50".
    const std::string_view number = piece.substr(1, piece.size() - 1 - tail.size());
    double percent = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), percent);
    // The number has to fill the whole space, so "(12x/100%)" is ordinary output and not progress.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return percent;
}

} // namespace

std::string FileNameOf(std::string_view path)
{
    const auto separator = path.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string OutputText(std::string_view log)
{
    std::string text;
    ForEachPiece(log, [&](std::string_view piece) {
        const std::string_view line = TrimEnd(piece);
        // ProgressOf is tested for having a value, not for its size, so "(0.00/100%)" is dropped
        // as well.
        if (line.empty() || IsNoise(line) || ProgressOf(line))
            return;
        if (!text.empty())
            text += '\n';
        text += line;
    });
    return text;
}

std::optional<int> LatestProgress(std::string_view log)
{
    std::optional<int> latest;
    ForEachPiece(log, [&](std::string_view piece) {
        // The cast cuts the fraction off: 99.99 is told as 99, and 100 is not shown early.
        if (const auto percent = ProgressOf(piece))
            latest = static_cast<int>(*percent);
    });
    return latest;
}

std::string EndText(const platform::ProcessEnd& end)
{
    return (end.bySignal ? "signal " : "exit status ") + std::to_string(end.code);
}

std::string MissingProgramText(const std::string& program, const std::string& folder)
{
    return program + " was not found in the QEMU base folder " + folder;
}

std::string JobOutcome::Summary() const
{
    std::string summary = program + " ended with " + EndText(end);
    if (!output.empty())
        summary += ": " + output;
    return summary;
}

std::string JobOutcome::FailureText() const { return output.empty() ? Summary() : output; }

} // namespace fendrel
