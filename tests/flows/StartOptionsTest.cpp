/*
 * Checks how the --config-folder option picks the folder the program works in.
 * RequestedConfigFolder turns the arguments and an environment lookup into a path or nothing,
 * OwnFolderAdvice words a hint from the same two inputs, and ApplyStartOptions makes the folder,
 * enters it and reports a failure. The first two are table tests on a faked environment. The last
 * one really creates folders and changes the process's working folder, so it runs in a fixture
 * with scripted dialogs and a string stream for the error text.
 */
#include "flows/StartOptions.h"
#include "platform/PathText.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fendrel {
namespace {

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::string>;

// The returned lookup owns its copy of the variables, so it stays usable after the caller's map is
// gone. An unset name gives nothing, which differs from a variable set to an empty text.
platform::EnvironmentLookup FakeEnvironment(Environment variables)
{
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

// Every system's variables, each naming an absolute path there; the user's own folder they give.
const Environment Home{
    {"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "/cfg"}, {"APPDATA", "C:\\Users\\ada\\AppData\\Roaming"}};
#ifdef _WIN32
const std::string OwnFolder = "C:\\Users\\ada\\AppData\\Roaming\\Fendrel";
#else
const std::string OwnFolder = "/cfg/fendrel";
#endif

// The last occurrence wins, whether it carries a path or not: "/a" followed by the bare option
// gives the user's own folder. An empty value counts as the bare option, and a longer name such as
// --config-folders is not the option at all. A relative path is handed back as typed.
TEST(StartOptions, ConfigFolderComesFromTheOptionOrTheUsersOwnFolder)
{
    const struct {
        std::vector<std::string> arguments;
        std::optional<fs::path> expected;
    } cases[] = {
        {{}, std::nullopt},
        {{"-platform", "offscreen", "--config-folders"}, std::nullopt},
        {{"--config-folder"}, OwnFolder},
        {{"--config-folder="}, OwnFolder},
        {{"--config-folder=/srv/vm settings"}, "/srv/vm settings"},
        {{"--config-folder=relative/place"}, "relative/place"},
        {{"--config-folder=/a", "--config-folder=/b"}, "/b"},
        {{"--config-folder=/a", "--config-folder"}, OwnFolder},
        // The value belongs to the option only when joined with "=".
        {{"--config-folder", "/elsewhere"}, OwnFolder},
        // Its letters are kept, whatever the system's code page.
        {{"--config-folder=/vm/\xce\xa9mega \xd0\x94\xd0\xb8\xd1\x81\xd0\xba"},
         fs::path(u8"/vm/\u03a9mega \u0414\u0438\u0441\u043a")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto folder = RequestedConfigFolder(c.arguments, FakeEnvironment(Home));
        EXPECT_EQ(folder, c.expected);
        if (folder && c.expected) {
            // Path equality on Windows treats both kinds of separator alike, so the native text is
            // compared too, to pin the exact spelling.
            EXPECT_EQ(folder->native(), c.expected->native());
        }
    }
}

// The user's own folder is where the system keeps programs' settings: only the lookup differs.
TEST(StartOptions, TheUsersOwnFolderIsTheSystemsPlaceForSettings)
{
    // Windows takes APPDATA alone, and elsewhere XDG_CONFIG_HOME goes before HOME. A relative
    // value does not count: with XDG_CONFIG_HOME "cfg" the result falls back to .config under
    // HOME, and a relative HOME leaves no folder.
    const struct {
        Environment environment;
        std::optional<fs::path> folder; // nothing: no such folder, the start fails
    } cases[] = {
#ifdef _WIN32
        {{{"APPDATA", "C:\\Users\\ada\\AppData\\Roaming"}}, "C:\\Users\\ada\\AppData\\Roaming\\Fendrel"},
        {{{"APPDATA", "C:\\Users\\\xce\xa3\xce\xbf\xcf\x86\xce\xaf\xce\xb1\\AppData\\Roaming"}}, // Σοφία
         fs::path(u8"C:\\Users\\\u03a3\u03bf\u03c6\u03af\u03b1\\AppData\\Roaming\\Fendrel")},
        {{{"APPDATA", "\\\\server\\profiles\\ada"}}, "\\\\server\\profiles\\ada\\Fendrel"},
        {{{"APPDATA", "AppData\\Roaming"}}, std::nullopt},
        {{{"HOME", "C:\\Users\\ada"}, {"XDG_CONFIG_HOME", "C:\\cfg"}}, std::nullopt},
        {{}, std::nullopt},
#else
        {{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "/cfg"}}, "/cfg/fendrel"},
        {{{"HOME", "/home/ada"}}, "/home/ada/.config/fendrel"},
        {{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "cfg"}}, "/home/ada/.config/fendrel"},
        {{{"HOME", "ada"}}, std::nullopt},
        {{{"APPDATA", "/home/ada/AppData"}}, std::nullopt},
        {{}, std::nullopt},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.environment));
        const auto environment = FakeEnvironment(c.environment);
        if (c.folder) {
            EXPECT_EQ(RequestedConfigFolder({"--config-folder"}, environment)->native(), c.folder->native());
        } else {
            EXPECT_THROW(RequestedConfigFolder({"--config-folder"}, environment), std::runtime_error);
        }
        // A path given with the option needs nothing from the environment, so it works even in the
        // cases where the bare option throws.
        EXPECT_EQ(RequestedConfigFolder({"--config-folder=/x"}, environment), fs::path("/x"));
    }
}

// Said after a settings file could not be written, unless the option is in use already.
TEST(StartOptions, AdviceOnAFailedSaveNamesTheOptionAndTheUsersOwnFolder)
{
    // Without a folder of the user's own the advice must not fail like the bare option does; it
    // asks for a path instead. An empty advice means there is nothing to say.
    const struct {
        std::vector<std::string> arguments;
        Environment environment;
        std::string advice;
    } cases[] = {
        {{},
         Home,
         "Fendrel can keep its settings in your own folder, " + OwnFolder + ": start it with --config-folder."},
        {{"-platform", "offscreen"},
         Home,
         "Fendrel can keep its settings in your own folder, " + OwnFolder + ": start it with --config-folder."},
        {{}, {}, "Fendrel can keep its settings in a folder of your own: start it with --config-folder=<folder>."},
        {{"--config-folder"}, Home, ""},
        {{"--config-folder=/srv/vm"}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OwnFolderAdvice(c.arguments, FakeEnvironment(c.environment)), c.advice);
}

// Each test starts and ends in its own scratch folder, and puts the working folder back.
class EnteringTheFolder : public ::testing::Test {
protected:
    bool Apply(const std::vector<std::string>& arguments, const Environment& environment = {})
    {
        return ApplyStartOptions(arguments, dialogs_, errors_, FakeEnvironment(environment));
    }

    // Declared first because scratch_ is initialized from it, and members are built in the order
    // of their declaration.
    const test::WorkingFolder working_;
    const fs::path scratch_ = working_.Path();
    test::ScriptedDialogs dialogs_;
    std::ostringstream errors_;
};

TEST_F(EnteringTheFolder, MissingFoldersAreMadeAndTheProgramWorksInThere)
{
    // Both have more than one missing level, so the parents must be made as well.
    const fs::path folders[] = {scratch_ / "home" / ".config" / "fendrel",
                                scratch_ / fs::path(u8"\u03a9mega") / fs::path(u8"\u0414\u0438\u0441\u043a")};
    for (const fs::path& folder : folders) {
        const std::vector<std::string> arguments{"--config-folder=" + platform::PathText(folder)};
        ASSERT_TRUE(Apply(arguments)) << errors_.str();
        EXPECT_EQ(fs::current_path(), folder);

        // Once it exists the same folder is simply entered again.
        fs::current_path(scratch_);
        ASSERT_TRUE(Apply(arguments)) << errors_.str();
        EXPECT_EQ(fs::current_path(), folder);
        fs::current_path(scratch_);
    }
    EXPECT_TRUE(errors_.str().empty());
    EXPECT_TRUE(dialogs_.Calls().empty());
}

TEST_F(EnteringTheFolder, WithoutTheOptionTheWorkingFolderStays)
{
    // The argument begins with the option's name but goes on with other letters, so it must not
    // match.
    EXPECT_TRUE(Apply({"--config-folder-not"}));
    EXPECT_EQ(fs::current_path(), scratch_);
    EXPECT_TRUE(dialogs_.Calls().empty());
}

// Started from the desktop there is no terminal to read the reason in: a box shows it too.
TEST_F(EnteringTheFolder, AFolderThatCannotBeUsedStopsTheStartWithTheReasonInATerminalAndABox)
{
    // A plain file stands where a parent folder is needed, so making the folder below it fails
    // whatever rights the test runs with.
    std::ofstream(scratch_ / "taken") << "not a folder";
    const std::string blocked = platform::PathText(scratch_ / "taken" / "fendrel");
    const struct {
        std::vector<std::string> arguments;
        std::string reason; // a part of what is said
    } cases[] = {
        {{"--config-folder=" + blocked}, blocked + ": "},
        {{"--config-folder"}, "folder for the settings"}, // the environment names no own folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        // The stream and the dialogs are shared by the cases; without clearing them the second
        // case would see the first one's messages.
        errors_.str("");
        dialogs_.Forget();
        EXPECT_FALSE(Apply(c.arguments));
        EXPECT_EQ(fs::current_path(), scratch_);

        const std::string said = errors_.str();
        const std::string start = "fendrel: cannot use the settings folder: ";
        // This has to stop the test on a mismatch, since the cut below relies on both the start
        // and the final line feed being there.
        ASSERT_TRUE(said.starts_with(start) && said.ends_with("\n")) << said;
        const std::string reason = said.substr(start.size(), said.size() - start.size() - 1);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << said;
        // The box must carry the very same reason as the terminal, with its own opening and a full
        // stop in place of the line feed.
        EXPECT_EQ(dialogs_.Errors(),
                  std::vector<std::string>{"Fendrel cannot use the settings folder: " + reason + "."});
        EXPECT_EQ(dialogs_.Calls().size(), 1u);
    }
}

} // namespace
} // namespace fendrel
