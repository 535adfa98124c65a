/*
 * Checks how the program chooses its settings folder from the command line and the environment,
 * what it advises after a failed save, and how it enters the folder. The first tests pass argument
 * lists and a made-up environment, so the real variables play no part. The EnteringTheFolder tests
 * call ApplyStartOptions itself, which makes folders and changes the working folder of the whole
 * process, and so they run in a scratch folder.
 */
#include "qt/app/StartOptions.h"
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

// Stands in for getenv: a variable that is not in the map gives null, not an empty string. The
// returned function owns the map, and the pointers it hands out stay valid only as long as that
// function object lives.
EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables)
{
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

// An expected value of nullopt means that the option was not given and no folder is asked for.
struct FolderCase {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    std::optional<fs::path> expected;
};

TEST(StartOptions, ConfigFolderComesFromTheOptionOrTheUsersConfigurationFolder)
{
    const std::map<std::string, std::string> home{{"HOME", "/home/ada"}};
    const std::map<std::string, std::string> xdg{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "/cfg"}};
    // A relative XDG_CONFIG_HOME is passed over as if unset, so the folder is built from HOME.
    const std::map<std::string, std::string> relativeXdg{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "cfg"}};
    // The last occurrence of the option wins, even a bare one after one with a value. An empty
    // value counts as a bare option, and a longer word such as --config-folders is not the option
    // at all. A relative path is handed back as given.
    const FolderCase cases[] = {
        {{}, xdg, std::nullopt},
        {{"-platform", "offscreen", "--config-folders"}, xdg, std::nullopt},
        {{"--config-folder"}, xdg, "/cfg/fendrel"},
        {{"--config-folder"}, home, "/home/ada/.config/fendrel"},
        {{"--config-folder"}, relativeXdg, "/home/ada/.config/fendrel"},
        {{"--config-folder="}, xdg, "/cfg/fendrel"},
        {{"--config-folder=/srv/vm settings"}, xdg, "/srv/vm settings"},
        {{"--config-folder=relative/place"}, xdg, "relative/place"},
        {{"--config-folder=/a", "--config-folder=/b"}, xdg, "/b"},
        {{"--config-folder=/a", "--config-folder"}, xdg, "/cfg/fendrel"},
        // The value belongs to the option only when joined with "=".
        {{"--config-folder", "/elsewhere"}, xdg, "/cfg/fendrel"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(RequestedConfigFolder(c.arguments, FakeEnvironment(c.environment)), c.expected);
    }
}

TEST(StartOptions, DefaultFolderWithoutAHomeIsAnError)
{
    EXPECT_THROW(RequestedConfigFolder({"--config-folder"}, FakeEnvironment({})), std::runtime_error);
    // A relative HOME is as useless as none, since no absolute folder can be built from it.
    EXPECT_THROW(RequestedConfigFolder({"--config-folder"}, FakeEnvironment({{"HOME", "ada"}})), std::runtime_error);
    // A folder given outright needs no home.
    EXPECT_EQ(RequestedConfigFolder({"--config-folder=/x"}, FakeEnvironment({})), fs::path("/x"));
}

// Said after a settings file could not be written, unless the option is in use already.
TEST(StartOptions, AdviceOnAFailedSaveNamesTheOptionAndTheUsersOwnFolder)
{
    // Unlike the choice of folder, the advice copes without a home: it then leaves the path out
    // and tells the user to name one. It is empty once the option is in use, with or without a
    // value.
    const struct {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
        std::string advice;
    } cases[] = {
        {{},
         {{"HOME", "/home/ada"}},
         "Fendrel can keep its settings in your own folder, /home/ada/.config/fendrel: start it with --config-folder."},
        {{"-platform", "offscreen"},
         {{"XDG_CONFIG_HOME", "/cfg"}},
         "Fendrel can keep its settings in your own folder, /cfg/fendrel: start it with --config-folder."},
        {{}, {}, "Fendrel can keep its settings in a folder of your own: start it with --config-folder=<folder>."},
        {{"--config-folder"}, {{"HOME", "/home/ada"}}, ""},
        {{"--config-folder=/srv/vm"}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OwnFolderAdvice(c.arguments, FakeEnvironment(c.environment)), c.advice);
}

// Each test starts and ends in its own scratch folder, and puts the working folder back.
class EnteringTheFolder : public ::testing::Test {
protected:
    // Must stay declared before scratch_, which is initialised from it.
    const test::WorkingFolder working_;
    const fs::path scratch_ = working_.Path();
};

TEST_F(EnteringTheFolder, MissingFoldersAreMadeAndTheProgramWorksInThere)
{
    // None of these three levels exists yet, so the whole chain has to be made.
    const fs::path folder = scratch_ / "home" / ".config" / "fendrel";
    const std::string option = "--config-folder=" + folder.string();
    const char* argv[] = {"fendrel", option.c_str()};
    std::ostringstream errors;

    ASSERT_TRUE(ApplyStartOptions(2, argv, errors)) << errors.str();
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_TRUE(errors.str().empty());

    // Once it exists the same folder is simply entered again.
    fs::current_path(scratch_);
    ASSERT_TRUE(ApplyStartOptions(2, argv, errors)) << errors.str();
    EXPECT_EQ(fs::current_path(), folder);
}

TEST_F(EnteringTheFolder, WithoutTheOptionTheWorkingFolderStays)
{
    // Begins with the option's name but is another word, so matching by prefix alone would fail
    // here.
    const char* argv[] = {"fendrel", "--config-folder-not"};
    std::ostringstream errors;
    EXPECT_TRUE(ApplyStartOptions(2, argv, errors));
    EXPECT_EQ(fs::current_path(), scratch_);
}

TEST_F(EnteringTheFolder, AFileInTheWayStopsTheStartWithTheReason)
{
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // start. A folder cannot be made beneath a regular file.
    std::ofstream(scratch_ / "taken") << "not a folder";
    const std::string option = "--config-folder=" + (scratch_ / "taken" / "fendrel").string();
    const char* argv[] = {"fendrel", option.c_str()};
    std::ostringstream errors;

    EXPECT_FALSE(ApplyStartOptions(2, argv, errors));
    EXPECT_NE(errors.str().find("taken"), std::string::npos) << errors.str();
    // A failed start must not leave the process in some other folder.
    EXPECT_EQ(fs::current_path(), scratch_);
}

} // namespace
} // namespace fendrel
