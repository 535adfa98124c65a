#include "tests/qt/app/ProgramFixture.h"

namespace fendrel::test {
namespace {

// A 1920 × 1080 primary screen with a 1280 × 1024 one on its right, tops aligned.
const bool screens = UseScreens({{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}});

using RestoredPlace = ProgramTest;

TEST_F(RestoredPlace, IsKeptOnlyWhereTheTitleBarCanBeTakenHoldOf)
{
    const struct {
        const char* top;
        const char* left;
        QPoint expected;
    } cases[] = {
        {"120", "230", {230, 120}}, {"500", "2500", {2500, 500}}, // on the right screen
        {"-8", "300", {300, 8}},                                  // the minus sign is not a digit
        {"5000", "100", {1, 1}},                                  // below every screen
        {"100", "5000", {1, 1}},                                  // right of every screen
        {"1050", "2500", {1, 1}},                                 // below the shorter right screen
        {"1075", "100", {1, 1}}, // only a sliver of the title bar above the bottom edge
        {"100", "3197", {1, 1}}, // only a sliver beside the right edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.top) + ", " + c.left);
        WriteSettingsFiles(std::string(c.top) + "\r\n" + c.left + "\r\n1\r\n/usr/bin\r\n\r\n0\r\nEOF\r\n",
                           "0315151\r\n", "/vm/disk.qcow2\r\n", "");
        Start();
        EXPECT_EQ(Main().pos(), c.expected);
        EXPECT_EQ(Settings().EmulatorFolder(), "/usr/bin") << "the rest of config.ini is read as ever";
        program.reset();
    }
}

} // namespace
} // namespace fendrel::test
