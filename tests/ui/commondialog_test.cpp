/*
 * Tests the common dialogs two ways. A fixture switches them to scripted mode, where queued
 * answers reply in place of the user. RealDialogs tests open the actual Qt dialogs and drive them
 * from timers that fire inside the modal loop. Checks read the returned code, CommonDialogInfo
 * exit codes, CommonDialogLastMessage and the current directory, which a confirmed Save changes.
 */
#include "ui/commondialog.h"
#include "ui/kit.h"
#include "ui/printsetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class ScriptedDialogs : public testing::Test {
  protected:
    void SetUp() override {
        home = fs::current_path();
        CommonDialogsScripted(true);
    }
    void TearDown() override {
        CommonDialogsScripted(false);
        fs::current_path(home);
    }
    // Expected paths are built from this directory, and TearDown returns to it because a confirmed
    // Save moves the current directory.
    fs::path home;
};

} // namespace

TEST_F(ScriptedDialogs, FilePickerAnswersCancelsAndFollowsTheFolder) {
    fs::create_directories("exports");
    std::string name = "old.CSV";
    // Each WSelectFile call consumes one answer in queue order: a relative Save path, an absolute
    // Open path, then a cancel.
    CommonDialogQueueFile("exports/grid.CSV");
    CommonDialogQueueFile((home / "project.viZIV").string());
    CommonDialogQueueFileCancel();

    EXPECT_EQ(WSelectFile("CSV file|*.CSV|", 43, name, "Save file"), CommonConfirmed);
    // The relative answer is resolved against the current directory and returned absolute.
    EXPECT_EQ(name, (home / "exports" / "grid.CSV").string());
    EXPECT_EQ(fs::current_path(), home / "exports");
    EXPECT_EQ(CommonDialogInfo(InfoCommonExit), 1);
    EXPECT_EQ(CommonDialogInfo(InfoSetupExit), 1);

    // The Open picker leaves the current directory alone.
    EXPECT_EQ(WSelectFile("Project|*.viZIV|", 128, name, "Open file"), CommonConfirmed);
    EXPECT_EQ(name, (home / "project.viZIV").string());
    EXPECT_EQ(fs::current_path(), home / "exports");

    // A cancel leaves name as the previous answer but still records exit code 2 in both slots.
    EXPECT_EQ(WSelectFile("CSV file|*.CSV|", 43, name, "Save file"), CommonCancelled);
    EXPECT_EQ(name, (home / "project.viZIV").string());
    EXPECT_EQ(CommonDialogInfo(InfoCommonExit), 2);
    EXPECT_EQ(CommonDialogInfo(InfoSetupExit), 2);
    // Nothing queued: cancelled.
    EXPECT_EQ(WSelectFile("CSV file|*.CSV|", 40, name, "Input File for CPT Data"), CommonCancelled);
    // An info index other than the two named ones reads 0.
    EXPECT_EQ(CommonDialogInfo(7), 0);
}

TEST_F(ScriptedDialogs, ColourPickerKeepsTheColourWhenCancelled) {
    int colour = 255;
    CommonDialogQueueColour(128, 0, 255);
    CommonDialogQueueColourCancel();
    EXPECT_EQ(WSelectColour(colour, "Select Plot colour"), CommonConfirmed);
    // With green 0 the packed value is 128 + 65536 × 255 = 16711808: red in the lowest byte, blue
    // two bytes up.
    EXPECT_EQ(colour, 128 + 65536 * 255);
    EXPECT_EQ(WSelectColour(colour, "Select Plot colour"), CommonCancelled);
    EXPECT_EQ(colour, 128 + 65536 * 255);
    EXPECT_EQ(CommonDialogInfo(InfoCommonExit), 2);
    EXPECT_EQ(WSelectColour(colour, "Select Plot colour"), CommonCancelled);
}

TEST_F(ScriptedDialogs, MessageBoxesTakeQueuedAnswersOrTheirDefault) {
    struct Case {
        int queued; // -1: nothing queued
        int buttons;
        int defaultButton;
        int result;
    };
    // A queued answer overrides defaultButton; with -1 the default decides. Queued 0 is Cancel,
    // yet a lone Ok box still confirms.
    const Case cases[] = {
        {-1, MessageOkCancel, 1, CommonConfirmed},
        {-1, MessageOkCancel, 2, CommonCancelled},
        {0, MessageOkCancel, 1, CommonCancelled},
        {1, MessageYesNo, 2, CommonConfirmed},
        {0, MessageYesNo, 1, CommonCancelled},
        {-1, MessageOk, 1, CommonConfirmed},
        {0, MessageOk, 1, CommonConfirmed},
        // Yes, No and Cancel: 2 presses No, 0 Cancel; No counts as Cancel without a Cancel.
        {1, MessageYesNoCancel, 1, CommonConfirmed},
        {2, MessageYesNoCancel, 1, CommonDeclined},
        {0, MessageYesNoCancel, 1, CommonCancelled},
        {-1, MessageYesNoCancel, 2, CommonDeclined},
        {-1, MessageYesNoCancel, 3, CommonCancelled},
        {2, MessageYesNo, 1, CommonCancelled},
        {2, MessageOkCancel, 1, CommonCancelled},
    };
    for (const Case &c : cases) {
        if (c.queued >= 0) CommonDialogQueueMessage(c.queued);
        // The row index names the failing case, e.g. box 8 is Yes/No/Cancel with 2 queued.
        std::string text = "box " + std::to_string(&c - cases);
        EXPECT_EQ(WMessageBox(c.buttons, IconInformation, c.defaultButton, text, "TERVOX"),
                  c.result)
            << text;
        // InfoCommonExit records the code WMessageBox returned.
        EXPECT_EQ(CommonDialogInfo(InfoCommonExit), c.result) << text;
        EXPECT_EQ(CommonDialogLastMessage(), text);
    }
}

TEST_F(ScriptedDialogs, PrintSetupIsConfirmedIntoAPdfHere) {
    KitInit();
    QPrinter printer;
    // In scripted mode this confirms without a dialog and targets print.pdf in the current
    // directory.
    EXPECT_TRUE(UiPrintSetup(printer));
    EXPECT_EQ(CommonDialogInfo(InfoSetupExit), 1);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName().toStdString(), (home / "print.pdf").string());
}

// The single-shot timer fires 50 ms later, inside the box's modal loop, while WMessageBox blocks.
TEST(RealDialogs, MessageBoxEnterPressesTheDefaultButton) {
    KitInit();
    for (int defaultButton : {1, 2}) {
        QTimer::singleShot(50, [] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        });
        int result = WMessageBox(MessageOkCancel, IconInformation, defaultButton,
                                 "Please press 'OK' Button to continue", "TERVOX");
        // Return presses the default button, whose index equals the returned code.
        EXPECT_EQ(result, defaultButton);
        EXPECT_EQ(CommonDialogInfo(InfoCommonExit), defaultButton);
    }
    EXPECT_EQ(CommonDialogLastMessage(), "Please press 'OK' Button to continue");
}

// A message quoting a file's line shows the line as written, never as markup.
TEST(RealDialogs, MessageShowsMarkupAsWritten) {
    KitInit();
    const std::string text = "Line 3 --- [<img src=\"x.png\"><b>1.0</b>]";
    QString shown;
    QTimer::singleShot(50, [&shown] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // Only a plain-text label counts, so rich-text rendering would leave shown empty.
        for (auto *label : box->findChildren<QLabel *>())
            if (label->text().contains("Line 3") && label->textFormat() == Qt::PlainText)
                shown = label->text();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    });
    WMessageBox(MessageOk, IconExclamation, 1, text, "TERVOX");
    EXPECT_EQ(shown.toStdString(), text);
}

// Each button of a Yes, No and Cancel box gives its own answer; Esc is Cancel.
TEST(RealDialogs, YesNoCancelBoxTellsItsThreeButtonsApart) {
    KitInit();
    struct Case {
        QMessageBox::StandardButton press; // NoButton: the Esc key
        int result;
    };
    // NoButton sends Escape instead of a click; it must map to Cancel.
    for (Case c : {Case{QMessageBox::Yes, CommonConfirmed}, Case{QMessageBox::No, CommonDeclined},
                   Case{QMessageBox::Cancel, CommonCancelled},
                   Case{QMessageBox::NoButton, CommonCancelled}}) {
        QTimer::singleShot(50, [c] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->buttons().size(), 3);
            if (c.press != QMessageBox::NoButton) {
                box->button(c.press)->click();
                return;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        });
        EXPECT_EQ(
            WMessageBox(MessageYesNoCancel, IconQuestion, 1, "Save changes to TERVOX?", "TERVOX"),
            c.result);
    }
}

TEST(RealDialogs, SavePickerAddsTheExtensionAndFollowsTheFolder) {
    KitInit();
    fs::path home = fs::current_path();
    fs::create_directories("picked");
    // The dialog appears only inside the blocking WSelectFile, so a 20 ms timer polls for a
    // visible QFileDialog.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        QFileDialog *dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QFileDialog *>(top); d && d->isVisible()) dialog = d;
        if (!dialog) return;
        poll.stop();
        EXPECT_EQ(dialog->windowTitle(), "Save file");
        // The picker's filter becomes a Qt filter naming both upper and lower case extensions.
        EXPECT_EQ(dialog->nameFilters().value(0), "CSV file (*.CSV *.csv)");
        auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (!edit) {
            ADD_FAILURE() << "no file name field";
            // Rejecting keeps WSelectFile from blocking when the field is missing.
            dialog->reject();
            return;
        }
        // Typed without an extension; the picker adds .CSV.
        edit->setText(QString::fromStdString((fs::current_path() / "picked" / "grid").string()));
        // Queued so accept runs after this slot returns, inside the dialog's event loop.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    poll.start(20);
    std::string name;
    EXPECT_EQ(WSelectFile("CSV file|*.CSV|", 43, name, "Save file"), CommonConfirmed);
    EXPECT_EQ(name, (home / "picked" / "grid.CSV").string());
    EXPECT_EQ(fs::current_path(), home / "picked");
    EXPECT_EQ(CommonDialogInfo(InfoCommonExit), 1);
    // Without a fixture, the starting directory is restored by hand.
    fs::current_path(home);
}
