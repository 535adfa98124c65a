/*
 * Covers the way the program talks to the user: filter strings translated for Qt, exceptions
 * turned into error messages, and the real Qt boxes and save dialog. The error test uses scripted
 * dialogs and needs no window. The box tests open real modal windows, so each queues its answer
 * before the call that blocks, and reads texts and sizes inside that answer.
 */
#include "flows/ReportErrors.h"
#include "qt/common/QtUserDialogs.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace fendrel::test {
namespace {

TEST(QtFileFilter, WritesEachPairAsQtDoes)
{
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
    // The exception must not leave this call, and the assignment behind the throw must not run.
    // The second call shows that later work is unaffected.
    ReportErrors(dialogs, [&] {
        throw std::runtime_error("Failed to execute \"x\" : 2");
        after = true;
    });
    ReportErrors(dialogs, [&] { after = true; });
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{"Failed to execute \"x\" : 2"});
    EXPECT_TRUE(after);
}

using QtBoxes = GuiTest;

TEST_F(QtBoxes, AQuestionIsAnsweredNoByEnterAndYesOnlyByItsButton)
{
    QtUserDialogs dialogs;
    // Enter presses the default button, so a careless key press must not replace a file.
    AnswerNextModal([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_FALSE(dialogs.Ask("/vm/disk.img already exists. Replace it?"));

    QString shown;
    AnswerNextModal([&](QWidget& box) {
        auto& question = dynamic_cast<QMessageBox&>(box);
        shown = question.text();
        question.button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(dialogs.Ask("/vm/disk.img already exists. Replace it?"));
    EXPECT_EQ(shown, "/vm/disk.img already exists. Replace it?");
}

TEST_F(QtBoxes, TheSaveDialogTakesAnExistingFileWithoutAskingAboutReplacingIt)
{
    folder.Write("disk.qcow2", "an image");
    const std::string existing = folder / "disk.qcow2";
    // A replace question, should one come, is answered Yes so that the dialog still ends.
    bool asked = false;
    // With interval 0 it fires whenever an event loop is idle, including the nested loop of a
    // message box. It ignores the file dialog, which is a modal widget but no QMessageBox.
    QTimer replaceQuestion;
    replaceQuestion.setInterval(0);
    QObject::connect(&replaceQuestion, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->button(QMessageBox::Yes)->click();
        }
    });
    AnswerNextModal([&](QWidget& modal) {
        auto& dialog = dynamic_cast<QFileDialog&>(modal);
        replaceQuestion.start();
        dialog.selectFile(QString::fromStdString(existing));
        // QFileDialog makes accept() protected while QDialog has it public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept(); // as its Save button does
    });
    QtUserDialogs dialogs;
    EXPECT_EQ(dialogs.SaveFile("qcow2|*.qcow2"), existing);
    EXPECT_FALSE(asked);
}

TEST_F(QtBoxes, EveryBoxCarriesTheProgramsTitleAndIsWideEnoughToShowIt)
{
    QtUserDialogs dialogs;
    // The texts are short on purpose: a box sized to "Done" alone could be narrower than its
    // title.
    const std::function<void()> boxes[] = {
        [&] { dialogs.Message("Done."); },
        [&] { dialogs.Message("Done"); },
        [&] { dialogs.Error("Nothing to Resize"); },
        [&] { dialogs.Ask("/vm/d.img already exists. Replace it?"); },
    };
    for (const auto& show : boxes) {
        QString title;
        int width = 0;
        AnswerNextModal([&](QWidget& box) {
            title = box.windowTitle();
            width = box.width();
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        show();
        EXPECT_EQ(title, "Fendrel");
        EXPECT_GE(width, 320);
    }
}

} // namespace
} // namespace fendrel::test
