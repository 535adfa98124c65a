/*
 * Table tests for the text side of a program job: cleaning a program's log, reading the progress
 * out of it, naming the program and wording its outcome. The functions work on plain strings, so
 * no program is run; each table row pairs an input with the exact text or number expected.
 */
#include "jobs/JobOutput.h"

#include <gtest/gtest.h>

namespace fendrel {
namespace {

using platform::ProcessEnd;

TEST(OutputText, KeepsTheProgramsOwnWordsAndDropsProgressAndHarmlessNoise)
{
    // Carriage returns separate pieces just as line feeds do, which is how the counts ahead of an
    // error on the same line are dropped. Only a piece that is nothing but a count goes:
    // "(50/100%) is followed by more" stays. Trailing blanks and empty lines at the end are
    // removed, leading tabs are kept.
    const struct {
        std::string log, expected;
    } cases[] = {
        {"    (0.00/100%)\r    (10.00/100%)\rqemu-img: error while reading at byte 0: Input/output error\n",
         "qemu-img: error while reading at byte 0: Input/output error"},
        {"Failed to open module: /usr/lib/x86_64-linux-gnu/qemu/ui-gtk.so: cannot open shared object file\n"
         "audio: Could not init `oss' audio driver\n"
         "ALSA lib pcm.c:2664:(snd_pcm_open_noupdate) Unknown PCM default\n"
         "alsa: Could not initialize DAC\n"
         "pa: Failed to initialize PA context\n"
         "(qemu-system-x86_64.exe:1234): Gtk-WARNING **: cannot open display\n"
         "qemu-system-x86_64: -foo: invalid option\n",
         "qemu-system-x86_64: -foo: invalid option"},
        {"qemu-system-x86_64: warning: host doesn't support requested feature: CPUID.01H:ECX.vmx [bit 5]\n"
         "qemu-system-x86_64: -hda d.qcow2: Failed to get \"write\" lock\r\n"
         "Is another process using the image [d.qcow2]?  \r\n\r\n   \n",
         "qemu-system-x86_64: warning: host doesn't support requested feature: CPUID.01H:ECX.vmx [bit 5]\n"
         "qemu-system-x86_64: -hda d.qcow2: Failed to get \"write\" lock\n"
         "Is another process using the image [d.qcow2]?"},
        {"\tindented stays indented\n(50/100%) is followed by more\n",
         "\tindented stays indented\n(50/100%) is followed by more"},
        {"    (0.00/100%)\r    (100.00/100%)\r\n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputText(c.log), c.expected) << c.log;
}

TEST(LatestProgress, IsTheLastCountQemuImgWrote)
{
    // The fraction is cut, not rounded, so 37.99 gives 37. A malformed count such as 3x.00 is
    // passed over and the earlier 20 stands; one without its closing bracket does not count yet.
    const struct {
        std::string log;
        std::optional<int> expected;
    } cases[] = {
        {"", std::nullopt},
        {"Formatting 'x', fmt=qcow2\n", std::nullopt},
        {"    (0.00/100%)\r", 0},
        {"    (0.00/100%)\r    (12.50/100%)\r    (37.99/100%)\r", 37},
        {"    (0.00/100%)\r    (100.00/100%)\r\n", 100},
        {"    (20.00/100%)\r    (3x.00/100%)\rqemu-img: error\n", 20},
        {"    (5.00/100%", std::nullopt}, // still being written
    };
    for (const auto& c : cases)
        EXPECT_EQ(LatestProgress(c.log), c.expected) << c.log;
}

TEST(FileNameOf, IsTheFileNameAtTheEndOfThePath)
{
    EXPECT_EQ(FileNameOf("/usr/bin/qemu-img"), "qemu-img");
    // Backslashes separate folders too, whatever system the test runs on.
    EXPECT_EQ(FileNameOf("C:\\Program Files\\QEMU\\qemu-system-x86_64.exe"), "qemu-system-x86_64.exe");
    EXPECT_EQ(FileNameOf("/qemu-img"), "qemu-img");
    EXPECT_EQ(FileNameOf("qemu-img"), "qemu-img");
}

TEST(JobOutcome, SaysHowTheProgramEndedAndWhatItWrote)
{
    // The summary always says how the program ended and adds its output after a colon. The failure
    // text is the output alone, and falls back to the summary when the program wrote nothing.
    const struct {
        ProcessEnd end;
        std::string output, summary, failure;
    } cases[] = {
        {{false, 0}, "", "qemu-img ended with exit status 0", "qemu-img ended with exit status 0"},
        {{false, 0},
         "Formatting 'd.qcow2'",
         "qemu-img ended with exit status 0: Formatting 'd.qcow2'",
         "Formatting 'd.qcow2'"},
        {{false, 1},
         "qemu-img: Image format driver does not support resize",
         "qemu-img ended with exit status 1: qemu-img: Image format driver does not support resize",
         "qemu-img: Image format driver does not support resize"},
        {{true, 9}, "", "qemu-img ended with signal 9", "qemu-img ended with signal 9"},
    };
    for (const auto& c : cases) {
        const JobOutcome outcome{"qemu-img", c.end, c.output};
        // Success means exit status 0 and no signal; output plays no part, as the second row
        // shows.
        EXPECT_EQ(outcome.Succeeded(), c.end == ProcessEnd{});
        EXPECT_EQ(outcome.Summary(), c.summary);
        EXPECT_EQ(outcome.FailureText(), c.failure);
    }
}

} // namespace
} // namespace fendrel
