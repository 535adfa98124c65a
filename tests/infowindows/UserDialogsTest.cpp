/*
 * Covers two helpers around user dialogs: turning "label|pattern" filter pairs into Qt's filter
 * syntax, and running work so that an exception becomes an error message.
 */
#include "QtUserDialogs.h"
#include "ReportErrors.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fendrel::test {
namespace {

TEST(QtFileFilter, WritesEachPairAsQtDoes)
{
    // Patterns split by ";" become blank-separated, and pairs are joined by ";;".
    const std::pair<std::string, QString> cases[] = {
        {"iso|*.iso", "iso (*.iso)"},
        {"qcow|*.qcow|qcow2|*.qcow2", "qcow (*.qcow);;qcow2 (*.qcow2)"},
        {"images|*.img;*.raw", "images (*.img *.raw)"},
        {"", ""},
#ifdef _WIN32
        {"*.*|*.*", "*.* (*.*)"},
#else
        {"*.*|*.*", "*.* (*)"}, // every file, also one without a dot
#endif
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(QtFileFilter(filter), expected) << filter;
}

TEST(ReportErrors, ShowsARaisedErrorAndEndsOnlyThatWork)
{
    ScriptedDialogs dialogs;
    bool after = false;
    ReportErrors(dialogs, [&] {
        // The throw skips the assignment below it, so the flag can only be set by the second call,
        // which runs because the error did not escape the first.
        throw std::runtime_error("Failed to execute \"x\" : 2");
        after = true;
    });
    ReportErrors(dialogs, [&] { after = true; });
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{"Failed to execute \"x\" : 2"});
    EXPECT_TRUE(after);
}

} // namespace
} // namespace fendrel::test
