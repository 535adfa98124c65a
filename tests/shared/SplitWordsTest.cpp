/*
 * Checks how SplitWords cuts a command line into arguments, first with a table of small edge
 * cases, then with one full launch line.
 */
#include "shared/SplitWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cmdline {
namespace {

TEST(SplitWords, BlanksSeparateAndDoubleQuotesGroup)
{
    using Args = std::vector<std::string>;
    // Quotes are dropped and join what touches them, so x"y z"w gives the single word xy zw, while
    // an empty pair still gives an empty argument. A backslash is an ordinary character: in
    // "C:\dir\" the second quote closes the group. An unclosed quote runs to the end.
    const std::vector<std::pair<std::string, Args>> cases{
        {"", {}},
        {"   ", {}},
        {"prog", {"prog"}},
        {"  prog   -m  16 ", {"prog", "-m", "16"}},
        {"a\tb", {"a", "b"}},
        {R"("/opt/qemu 7/qemu-system-x86_64" -cpu athlon)", {"/opt/qemu 7/qemu-system-x86_64", "-cpu", "athlon"}},
        {R"(prog -cdrom "")", {"prog", "-cdrom", ""}},
        {R"(prog "" "")", {"prog", "", ""}},
        {R"(prog x"y z"w)", {"prog", "xy zw"}},
        {R"(prog "a""b")", {"prog", "ab"}},
        {R"(prog "C:\dir\" next)", {"prog", R"(C:\dir\)", "next"}},
        {R"(prog "open to the end)", {"prog", "open to the end"}},
        {R"(prog ")", {"prog", ""}},
        {R"(prog 'single quotes' stay)", {"prog", "'single", "quotes'", "stay"}},
    };
    for (const auto& [line, arguments] : cases)
        EXPECT_EQ(SplitWords(line), arguments) << line;
}

// A whole launch line, with its double blanks and empty CD path.
TEST(SplitWords, LaunchLine)
{
    // Doubled blanks must add no argument, yet the closing quotes must still give -cdrom its empty
    // value.
    EXPECT_EQ(
        SplitWords(
            R"("/usr/bin/qemu-system-x86_64" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "my disk.qcow2" -cdrom "")"),
        (std::vector<std::string>{"/usr/bin/qemu-system-x86_64", "-cpu", "athlon", "-m", "16", "-smp", "2", "-device",
                                  "bochs-display", "-device", "adlib", "-net", "nic,model=pcnet", "-net", "user",
                                  "-hda", "my disk.qcow2", "-cdrom", ""}));
}

} // namespace
} // namespace cmdline
