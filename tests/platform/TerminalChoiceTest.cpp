#include "platform/posix/TerminalChoice.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fendrel::platform {
namespace {

namespace fs = std::filesystem;
using test::TestFolder;

// Stand-in programs in the folders "a" and "b" of a search path.
class SearchFolders {
public:
    // Adding the same name again rewrites the same file, so the tests also call this just to get
    // the full path of a program already there.
    std::string Add(const std::string& folderAndName, bool executable = true) const
    {
        const std::string path = folder_ / folderAndName;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << "#!/bin/sh\n";
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
        return path;
    }
    // The empty entry between a and b has to be passed over for programs in b to be found.
    std::string SearchPath() const { return folder_ / "a" + "::" + folder_ / "b"; }

private:
    TestFolder folder_;
};

TEST(FindTerminal, TheDesktopsOneFirstThenCommonOnesEachToldItsCommandItsOwnWay)
{
    // The rank of the name comes before the order of the folders: in the second row gnome-terminal
    // in b beats xterm in a. Folder order decides between two programs of the same name.
    const struct {
        std::vector<std::string> programs;
        std::string chosen;
        std::string commandOption;
    } cases[] = {
        {{"b/xterm", "b/konsole", "b/x-terminal-emulator"}, "b/x-terminal-emulator", "-e"},
        {{"a/xterm", "b/gnome-terminal"}, "b/gnome-terminal", "--"},
        {{"a/xterm", "a/konsole"}, "a/konsole", "-e"},
        {{"b/xterm", "a/xfce4-terminal"}, "a/xfce4-terminal", "-x"},
        {{"a/xterm", "b/mate-terminal"}, "b/mate-terminal", "-x"},
        {{"b/xterm", "a/alacritty"}, "a/alacritty", "-e"},
        {{"b/xterm", "a/xterm"}, "a/xterm", "-e"},            // the first folder of the path wins
        {{"a/gnome-terminal/x", "b/xterm"}, "b/xterm", "-e"}, // a folder of the name is no program
    };
    for (const auto& c : cases) {
        // New folders for each row, so programs of one row cannot be found in the next.
        const SearchFolders folders;
        for (const std::string& program : c.programs)
            folders.Add(program);
        const auto found = FindTerminal(std::nullopt, folders.SearchPath());
        EXPECT_EQ(found, (TerminalProgram{folders.Add(c.chosen), c.commandOption})) << c.chosen;
    }
}

TEST(FindTerminal, TerminalVariableNamesOneByPathOrByName)
{
    const SearchFolders folders;
    folders.Add("a/xterm");
    // This folder is not on the search path, so the program can be reached by its full path alone.
    const std::string own = folders.Add("own/gnome-terminal");
    const std::string kitty = folders.Add("b/kitty");

    EXPECT_EQ(FindTerminal(own, folders.SearchPath()), (TerminalProgram{own, "--"}));
    EXPECT_EQ(FindTerminal("kitty", folders.SearchPath()), (TerminalProgram{kitty, "-e"}));
    // One that is not there, or empty, leaves the choice to the common ones.
    EXPECT_EQ(FindTerminal("no-such-terminal", folders.SearchPath())->path, folders.Add("a/xterm"));
    // The file exists but has no execute permission, so it counts as not there.
    EXPECT_EQ(FindTerminal(folders.Add("b/not-runnable", false), folders.SearchPath())->path, folders.Add("a/xterm"));
    EXPECT_EQ(FindTerminal("", folders.SearchPath())->path, folders.Add("a/xterm"));
}

TEST(FindTerminal, NothingWhereNoTerminalProgramIsFound)
{
    const SearchFolders folders;
    folders.Add("a/xterm", false);
    // Runnable, but not a known terminal, so it must not be picked as a fallback.
    folders.Add("a/bash");
    EXPECT_EQ(FindTerminal(std::nullopt, folders.SearchPath()), std::nullopt);
    EXPECT_EQ(FindTerminal("xterm", folders.SearchPath()), std::nullopt);
    EXPECT_EQ(FindTerminal("bash", ""), std::nullopt);
}

TEST(TerminalArguments, TheCommandFollowsTheTerminalsOption)
{
    // The words stay separate entries, so "two words" needs no quoting.
    EXPECT_EQ(TerminalArguments({"/usr/bin/gnome-terminal", "--"}, {"/opt/runner", "/usr/bin/qemu", "two words"}),
              (std::vector<std::string>{"/usr/bin/gnome-terminal", "--", "/opt/runner", "/usr/bin/qemu", "two words"}));
}

} // namespace
} // namespace fendrel::platform
