/*
 * Drives the image tools of the main window with the real qemu-img and checks the files that come
 * out. Widgets are found by object name and clicked, while answers queued in the scripted dialogs
 * stand for the user's choices, so an answer must be queued before the click that asks for it. An
 * image may be finished only after the click has returned, so the tests poll for its format and
 * size before they build on it. The messages and errors collected by the dialogs show what the
 * user was told.
 */
#include "qt/app/Program.h"
#include "tests/e2e/QemuImg.h"
#include "tests/support/CacheFolder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QSlider>
#include <QSpinBox>

#include <cstdint>
#include <filesystem>

namespace fendrel {
namespace {

constexpr std::int64_t MiB = 1024 * 1024;

// The whole program starting the real qemu-img of /usr/bin; file and folder dialogs answered by
// script. Images go to a folder with a blank in its name.
class ImageToolsE2eTest : public test::GuiTest {
protected:
    // The members are already built here. The folder for the images must exist before a test
    // creates one, and the base folder is set through its browse button, as a user would do it.
    ImageToolsE2eTest()
    {
        program.Show();
        std::filesystem::create_directory(folder.PathOf("my vms"));
        UseEmulatorFolder("/usr/bin");
    }

    std::string VmPath(const std::string& name) const { return folder.PathOf("my vms/" + name); }

    static QAbstractButton& Button(QWidget& window, const char* name)
    {
        return *window.findChild<QAbstractButton*>(name);
    }
    void Click(const char* name) { Button(program.mainWindow, name).click(); }
    void Browse(const char* button, const std::string& answer)
    {
        // The click asks for the path at once, so the answer has to be waiting.
        dialogs.Answer(answer);
        Click(button);
    }
    void UseEmulatorFolder(const std::string& emulatorFolder) { Browse("BtnBrowseBase", emulatorFolder); }

    // Create on the main window: browse the name, pick the type and size, press Create.
    void CreateDisk(const std::string& chosenName, const QString& type, int megabytes)
    {
        // The handler is set up before the click below because that click opens a modal dialog and
        // does not return until it is closed. The handler runs meanwhile, so its references to the
        // arguments are still valid.
        test::AnswerNextModal([&](QWidget& dialog) {
            dialogs.Answer(chosenName);
            Button(dialog, "Button3").click();
            auto& types = *dialog.findChild<QComboBox*>("CboType");
            types.setCurrentIndex(types.findText(type));
            dialog.findChild<QSlider*>("TrackBar1")->setValue(megabytes);
            Button(dialog, "CmdCreate").click();
            // A dialog that Create left open would keep the click on BtnConvert1 from returning.
            if (dialog.isVisible())
                dialog.close();
        });
        Click("BtnConvert1");
    }

    void Convert(const std::string& input, const std::string& output)
    {
        Browse("BtnBrowseBase1", input);
        Browse("BtnBrowseBase2", output);
        Click("SpeedButton8");
    }

    // An image that is missing, unreadable or still has other values counts as not ready and is
    // asked again; the result is false only when the waiting ends without a match.
    bool BecomesImage(const std::string& path, const std::string& format, std::int64_t size)
    {
        return test::Eventually([&] {
            const auto info = test::QemuImgInfo(path);
            return info && info->format == format && info->virtualSize == size;
        });
    }

    test::CacheFolder cache;
    test::ScriptedDialogs dialogs;
    // Declared after the dialogs it is built with, so it is also destroyed before them.
    Program program{dialogs, ProgramRunner::Native()};
};

TEST_F(ImageToolsE2eTest, CreateMakesAnImageOfTheChosenTypeAndSize)
{
    // The type picked in the dialog also serves as the file extension, and the format is the name
    // qemu-img reports. The two differ for vhd, reported as vpc, and for vdx, which gives a raw
    // image.
    const struct {
        QString type;
        std::string format;
        int megabytes;
    } cases[] = {{"qcow2", "qcow2", 250}, {"qcow", "qcow", 300}, {"qed", "qed", 1000}, {"vdi", "vdi", 250},
                 {"vmdk", "vmdk", 512},   {"vhdx", "vhdx", 250}, {"vhd", "vpc", 250},  {"vdx", "raw", 10000}};
    for (const auto& c : cases) {
        const std::string path = VmPath("new disk." + c.type.toStdString());
        SCOPED_TRACE(path);
        CreateDisk(path, c.type, c.megabytes);
        // MiB is 64 bits wide, which makes the product so too: 10000 MiB is 10485760000 bytes and
        // would not fit in 32 bits.
        const std::int64_t asked = c.megabytes * MiB;
        if (c.format == "vpc") {
            // VHD sizes round up to a whole disk geometry.
            EXPECT_TRUE(test::Eventually([&] {
                const auto info = test::QemuImgInfo(path);
                // The rounding may add less than one MiB: for 250 MiB the size lies from 262144000
                // up to, but not including, 263192576.
                return info && info->format == "vpc" && info->virtualSize >= asked && info->virtualSize < asked + MiB;
            }));
        } else {
            EXPECT_TRUE(BecomesImage(path, c.format, asked));
        }
    }
    EXPECT_TRUE(dialogs.Errors().empty());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>(std::size(cases), "Done."));

    // Blanks in folder and file names reach qemu-img inside one argument: no stray files.
    EXPECT_EQ(QDir(QString::fromStdString(VmPath(""))).entryList(QDir::Files, QDir::Name),
              QStringList({"new disk.qcow", "new disk.qcow2", "new disk.qed", "new disk.vdi", "new disk.vdx",
                           "new disk.vhd", "new disk.vhdx", "new disk.vmdk"}));
    // A path cut at its first blank would end in "my", so a file of that name would betray the
    // split.
    EXPECT_FALSE(folder.Exists("my"));
}

TEST_F(ImageToolsE2eTest, AnExistingImageSurvivesACreateAnsweredWithNo)
{
    const std::string path = VmPath("kept disk.qcow2");
    CreateDisk(path, "qcow2", 250);
    ASSERT_TRUE(BecomesImage(path, "qcow2", 250 * MiB));
    // The known pattern and the time taken after it are what the second creation must leave alone.
    // Taking the time before this write would make the later comparison fail.
    ASSERT_EQ(test::RunQemuTool("qemu-io", {"-c", "write -P 0x5a 0 1M", QString::fromStdString(path)}), 0);
    const auto written = std::filesystem::last_write_time(path);

    dialogs.AnswerQuestion(false);
    CreateDisk(path, "qcow2", 1000);

    EXPECT_EQ(dialogs.Questions(), std::vector<std::string>{path + " already exists. Replace it?"});
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Done."}) << "only the first creation";
    const auto info = test::QemuImgInfo(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->virtualSize, 250 * MiB);
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
    EXPECT_EQ(test::RunQemuTool("qemu-io", {"-c", "read -P 0x5a 0 1M", QString::fromStdString(path)}), 0)
        << "the written data is still there";
}

TEST_F(ImageToolsE2eTest, ConvertCopiesTheContentsIntoTheFormatOfTheOutputsExtension)
{
    const std::string source = VmPath("old disk.qcow2");
    CreateDisk(source, "qcow2", 250);
    ASSERT_TRUE(BecomesImage(source, "qcow2", 250 * MiB));
    // Contents worth comparing; the retry covers qemu-img create still closing the image.
    ASSERT_TRUE(test::Eventually([&] {
        return test::RunQemuTool("qemu-io",
                                 {"-f", "qcow2", "-c", "write -P 0x5a 1M 3M", QString::fromStdString(source)}) == 0;
    }));

    // Each string is both the extension of the copy and the format expected from it.
    for (const std::string format : {"vdi", "vmdk"}) {
        const std::string copy = VmPath("copy of disk." + format);
        SCOPED_TRACE(copy);
        Convert(source, copy);
        EXPECT_TRUE(test::Eventually([&] {
            const auto info = test::QemuImgInfo(copy);
            // The contents are compared only once the format is right, and inside the retry,
            // because a copy still being written differs from its source.
            return info && info->format == format && test::QemuImgSameContents(source, copy);
        }));
    }
    EXPECT_TRUE(dialogs.Errors().empty());
}

TEST_F(ImageToolsE2eTest, ResizeGrowsTheImageByMegabytesAndGigabytes)
{
    const std::string image = VmPath("grow me.qcow2");
    CreateDisk(image, "qcow2", 250);
    ASSERT_TRUE(BecomesImage(image, "qcow2", 250 * MiB));

    Browse("BtnBrowseResize", image);
    program.mainWindow.findChild<QSpinBox*>("SpinSize")->setValue(12);
    Click("BtnResize");
    EXPECT_TRUE(BecomesImage(image, "qcow2", 262 * MiB));
    // The image is grown before qemu-img lets go of it: the next resize waits for its report.
    ASSERT_TRUE(test::Eventually([&] { return dialogs.Messages().size() == 2; }));

    // No new number is entered after BtnSize, yet the next resize adds 1024 MiB rather than 12 of
    // a larger unit, so the button changes the amount as well. The image ends at 250 + 12 + 1024 =
    // 1286 MiB.
    Click("BtnSize");
    Click("BtnResize");
    EXPECT_TRUE(BecomesImage(image, "qcow2", 262 * MiB + 1024 * MiB));
    EXPECT_TRUE(test::Eventually([&] { return dialogs.Messages().size() == 3; }));
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"Done.", "Done", "Done"}));
}

TEST_F(ImageToolsE2eTest, AWrongFolderReportsTheFailedStartAndTheWindowStaysUsable)
{
    const std::string nowhere = folder.PathOf("no qemu here");
    UseEmulatorFolder(nowhere);
    const std::string image = VmPath("disk.qcow2");
    CreateDisk(image, "qcow2", 250);
    Convert(image, VmPath("copy.vdi"));

    // One error comes from the creation and one from the conversion. They are read without
    // polling, so both must be reported before the clicks return.
    EXPECT_EQ(dialogs.Errors(),
              std::vector<std::string>(2, "qemu-img was not found in the QEMU base folder " + nowhere));
    EXPECT_TRUE(dialogs.Messages().empty());

    UseEmulatorFolder("/usr/bin");
    CreateDisk(image, "qcow2", 250);
    EXPECT_TRUE(BecomesImage(image, "qcow2", 250 * MiB));
}

} // namespace
} // namespace fendrel
