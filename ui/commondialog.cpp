/*
 * Presents file, colour, message and print-setup dialogs through Qt or, when scripted, answers
 * them from queues filled beforehand without showing anything. The public calls record their
 * outcome in lastCommonExit or lastSetupExit for CommonDialogInfo, and WMessageBox keeps its text
 * for CommonDialogLastMessage. Answers must be queued after CommonDialogsScripted is called, since
 * each call to it clears all three queues. An empty queue answers a file or colour request with
 * cancel and a message box with its default button.
 */
#include "ui/commondialog.h"
#include "ui/internal.h"
#include "ui/printsetup.h"
#include "ui/system.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <optional>

namespace {

// Selects queued answers over real dialogs in the file, colour, message and print-setup calls
// below.
bool scripted = false;
// A nullopt entry answers with cancel.
std::deque<std::optional<std::string>> fileAnswers;
std::deque<std::optional<int>> colourAnswers;
std::deque<int> messageAnswers;
std::string lastMessage;
int lastCommonExit = 0; // code 15
int lastSetupExit = 0;  // code 4

// Colours travel as red + 256 × green + 65536 × blue; for example (255, 128, 0) packs to 33023.
int Packed(const QColor &c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

// "CSV file|*.CSV|" becomes "CSV file (*.CSV *.csv)": names on disk may be in either case.
QStringList QtFilters(const std::string &filter, QString &firstSuffix) {
    // Parts come in name and pattern pairs; a trailing name with no pattern part is ignored.
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        QStringList both;
        for (const QString &p : patterns) {
            both << p.trimmed();
            // Each pattern is offered as given and, when different, in lower case, so *.TXT;*.Dat
            // becomes *.TXT *.txt *.Dat *.dat.
            if (p.trimmed().toLower() != p.trimmed()) both << p.trimmed().toLower();
        }
        // The save suffix comes from the first pair whose first pattern begins with *., here TXT.
        if (firstSuffix.isEmpty() && !patterns.isEmpty() && patterns[0].startsWith("*."))
            firstSuffix = patterns[0].mid(2).trimmed();
        result << parts[i] + " (" + both.join(' ') + ")";
    }
    return result;
}

QWidget *Parent() {
    return QApplication::activeWindow();
}

std::optional<std::string> RealFile(const std::string &filter, int flags, const std::string &name,
                                    const std::string &title) {
    QString suffix;
    QFileDialog dialog(Parent(), QString::fromStdString(title));
    dialog.setNameFilters(QtFilters(filter, suffix));
    // Saving accepts any name; opening requires an existing file only with SelectFileExisting.
    bool save = flags & SelectFileSave;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode((flags & SelectFileExisting) ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, so the question appears only when
    // SelectFileAskReplace is set.
    if (save && !(flags & SelectFileAskReplace))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (save && (flags & SelectFileAnyName)) dialog.setDefaultSuffix(suffix);
    if (!name.empty()) dialog.selectFile(QString::fromStdString(name));
    // Cancelling the dialog or accepting with no file gives no answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> ScriptedFile() {
    if (fileAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<int> RealColour(int colour, const std::string &title) {
    QColor chosen =
        QColorDialog::getColor(UiColour(colour), Parent(), QString::fromStdString(title));
    // Qt returns an invalid colour when the dialog is cancelled.
    if (!chosen.isValid()) return std::nullopt;
    return Packed(chosen);
}

std::optional<int> ScriptedColour() {
    if (colourAnswers.empty()) return std::nullopt;
    std::optional<int> answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

QMessageBox::Icon QtIcon(int icon) {
    switch (icon) {
    case IconInformation:
        return QMessageBox::Information;
    case IconQuestion:
        return QMessageBox::Question;
    case IconExclamation:
        return QMessageBox::Warning;
    case IconStop:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton QtButton(int buttons, int k) {
    static constexpr QMessageBox::StandardButton sets[][3] = {
        {QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::NoButton},
        {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::NoButton},
        {QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton},
        {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
    };
    // Any button set outside the table falls back to MessageOk's row, and k picks the button
    // within the row.
    return sets[buttons >= 0 && buttons <= MessageYesNoCancel ? buttons : MessageOk][k];
}

// Escape and closing the box fall to the default branch as cancelled.
int Answer(QMessageBox::StandardButton pressed) {
    switch (pressed) {
    case QMessageBox::Ok:
    case QMessageBox::Yes:
        return CommonConfirmed;
    case QMessageBox::No:
        return CommonDeclined;
    default:
        return CommonCancelled;
    }
}

// The answer as the box's own set gives it: No where there is no Cancel counts as Cancel.
int Exit(int buttons, int answer) {
    // An Ok-only box confirms however it is closed.
    if (buttons == MessageOk) return CommonConfirmed;
    // For example, No pressed in a Yes/No box is reported as cancelled; only a Yes/No/Cancel box
    // reports declined.
    if (answer == CommonDeclined && buttons != MessageYesNoCancel) return CommonCancelled;
    return answer;
}

// A word too long for the box, such as a path or a file's line of escaped bytes, gets a break
// opportunity every few characters, so that it wraps instead of running past the box's edge.
QString Breakable(const QString &text) {
    // Only words longer than 40 characters are broken: a 50-character word gets zero-width spaces
    // before its characters 8, 16, 24, 32, 40 and 48, while a 40-character word is left alone.
    constexpr qsizetype longest = 40, step = 8;
    QString shown;
    qsizetype start = 0;
    // Running to text.size() inclusive flushes the last word, which has no whitespace after it.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace()) continue;
        for (qsizetype at = start; at < i; ++at) {
            // No break goes before a low surrogate, so a surrogate pair is never split.
            if (i - start > longest && at > start && (at - start) % step == 0 &&
                !text[at].isLowSurrogate())
                shown += QChar(0x200B);
            shown += text[at];
        }
        if (i < text.size()) shown += text[i];
        start = i + 1;
    }
    return shown;
}

int RealMessage(int buttons, int icon, int defaultButton, const std::string &text,
                const std::string &title) {
    QMessageBox box(QtIcon(icon), QString::fromStdString(title),
                    Breakable(QString::fromStdString(text)), QMessageBox::NoButton, Parent());
    // The text may quote a file's name or line: never read as markup.
    box.setTextFormat(Qt::PlainText);
    QMessageBox::StandardButton last = QMessageBox::NoButton;
    // Buttons are added in row order until the row runs out; the last one added also serves as the
    // Escape button.
    for (int k = 0; k < 3 && QtButton(buttons, k) != QMessageBox::NoButton; ++k)
        box.addButton(last = QtButton(buttons, k));
    // defaultButton counts from 1; a column with no button falls back to the row's first.
    QMessageBox::StandardButton chosen = QtButton(buttons, defaultButton - 1);
    box.setDefaultButton(chosen != QMessageBox::NoButton ? chosen : QtButton(buttons, 0));
    box.setEscapeButton(last);
    box.exec();
    return Exit(buttons, Answer(box.standardButton(box.clickedButton())));
}

// A scripted answer presses a button by its number; none queued, the default one.
int ScriptedMessage(int buttons, int defaultButton) {
    // With nothing queued, default button 2 means declined and default 3 on a Yes/No/Cancel box
    // means cancelled; any other default confirms.
    int answer = defaultButton == 2 ? CommonDeclined : CommonConfirmed;
    if (buttons == MessageYesNoCancel && defaultButton == 3) answer = CommonCancelled;
    if (!messageAnswers.empty()) {
        constexpr int pressed[] = {CommonCancelled, CommonConfirmed, CommonDeclined};
        int a = messageAnswers.front();
        messageAnswers.pop_front();
        // Queued 0 presses cancel, 1 confirm and 2 decline, and any other value cancels; the
        // result then passes through Exit as a real click would.
        answer = a >= 0 && a <= 2 ? pressed[a] : CommonCancelled;
    }
    return Exit(buttons, answer);
}

void FollowFolder(const std::string &path) {
    std::error_code ec;
    // Errors land in ec and are ignored, so a folder that cannot be entered leaves the working
    // directory as it was.
    std::filesystem::current_path(std::filesystem::path(path).parent_path(), ec);
}

} // namespace

int WSelectFile(const std::string &filter, int flags, std::string &name, const std::string &title) {
    std::optional<std::string> chosen =
        scripted ? ScriptedFile() : RealFile(filter, flags, name, title);
    // A file choice sets the setup exit as well as the common one.
    lastCommonExit = lastSetupExit = chosen ? CommonConfirmed : CommonCancelled;
    if (!chosen) return CommonCancelled;
    // The name, scripted or real, is written back as a full path only on confirmation; on cancel
    // the caller's name is untouched.
    name = IOsFullPathname(*chosen);
    if (flags & SelectFileFollow) FollowFolder(name);
    return CommonConfirmed;
}

int WSelectColour(int &colour, const std::string &title) {
    std::optional<int> chosen = scripted ? ScriptedColour() : RealColour(colour, title);
    lastCommonExit = chosen ? CommonConfirmed : CommonCancelled;
    if (!chosen) return CommonCancelled;
    // On cancel the caller's colour is left as it was.
    colour = *chosen;
    return CommonConfirmed;
}

int WMessageBox(int buttons, int icon, int defaultButton, const std::string &text,
                const std::string &title) {
    // The text is kept even when the box is scripted, so a script can read what would have been
    // shown.
    lastMessage = text;
    lastCommonExit = scripted ? ScriptedMessage(buttons, defaultButton)
                              : RealMessage(buttons, icon, defaultButton, text, title);
    return lastCommonExit;
}

int CommonDialogInfo(int code) {
    if (code == InfoCommonExit) return lastCommonExit;
    if (code == InfoSetupExit) return lastSetupExit;
    // Any other code gives 0.
    return 0;
}

bool UiPrintSetup(QPrinter &printer) {
    if (scripted) {
        // Scripted runs never show the print dialog: output goes to a PDF at the full path
        // IOsFullPathname gives for print.pdf, and setup counts as confirmed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(IOsFullPathname("print.pdf")));
        lastSetupExit = CommonConfirmed;
        return true;
    }
    QPrintDialog dialog(&printer, Parent());
    bool confirmed = dialog.exec() == QDialog::Accepted;
    lastSetupExit = confirmed ? CommonConfirmed : CommonCancelled;
    return confirmed;
}

void CommonDialogsScripted(bool on) {
    // Switching either way drops every queued answer.
    scripted = on;
    fileAnswers.clear();
    colourAnswers.clear();
    messageAnswers.clear();
}

bool CommonDialogsAreScripted() {
    return scripted;
}

void CommonDialogQueueFile(const std::string &path) {
    fileAnswers.push_back(path);
}
void CommonDialogQueueFileCancel() {
    fileAnswers.push_back(std::nullopt);
}

void CommonDialogQueueColour(int red, int green, int blue) {
    colourAnswers.push_back(red + 256 * green + 65536 * blue);
}

void CommonDialogQueueColourCancel() {
    colourAnswers.push_back(std::nullopt);
}
void CommonDialogQueueMessage(int answer) {
    messageAnswers.push_back(answer);
}
std::string CommonDialogLastMessage() {
    return lastMessage;
}

void UiResetCommonDialogs() {
    // Returns to real dialogs with empty queues and clears the last message and both exit codes.
    CommonDialogsScripted(false);
    lastMessage.clear();
    lastCommonExit = lastSetupExit = 0;
}
