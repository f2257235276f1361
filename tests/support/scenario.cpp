// tervox-scenario SCRIPT: runs the real main program headless and feeds its message loop
// from a script, one step a line, whenever the loop has nothing left to do.
#include "app/loadmaingui.h"
#include "app/velmo.h"
#include "data/recordsettings.h"
#include "data/variables.h"
#include "pile/pilestate.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/displaylist.h"
#include "ui/grid.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/menu.h"
#include "ui/uistate.h"
#include "ui/window.h"
#include "wickdrain/wickdrainresults.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One script line kept for running: its line number in the file for error reports, its text after
// ${...} expansion, and that text split on whitespace; words is never empty, since Load skips
// blank lines.
struct Step {
    int line;
    std::string text;
    std::vector<std::string> words;
};

// The loaded script and the index of the next step to run; Feed advances next over many idle
// calls, so steps run in file order across turns of the message loop.
std::vector<Step> steps;
size_t next = 0;
// Set once the last step has run, so that the quit request is posted only on the first idle call
// after the script ends and not on every later one.
bool finished = false;

// Reports the line number and text on standard error, flushes every C stream and leaves with
// status 1 through _exit, which skips static destructors and Qt teardown. Because it never
// returns, callers use a value straight after a Fail check.
[[noreturn]] void Fail(const Step &step, const std::string &why) {
    std::cerr << "scenario line " << step.line << ": " << step.text << ": " << why << std::endl;
    std::fflush(nullptr);
    _exit(1);
}

// Replaces each ${FIXTURES}, ${SOURCE} and ${WORKDIR} with the value of the matching TERVOX_
// variable, and leaves a key whose variable is unset as written. For example, with
// TERVOX_WORKDIR=/tmp/w, "${WORKDIR}/out.pdf" becomes "/tmp/w/out.pdf".
std::string Expand(std::string text) {
    for (const char *name : {"FIXTURES", "SOURCE", "WORKDIR"}) {
        std::string key = std::string("${") + name + "}";
        const char *value = std::getenv((std::string("TERVOX_") + name).c_str());
        for (size_t at; value && (at = text.find(key)) != std::string::npos;)
            text.replace(at, key.size(), value);
    }
    return text;
}

// Splits on any whitespace, with no quoting. An argument that holds spaces is therefore taken with
// Rest from the raw line.
std::vector<std::string> Split(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Everything after the first n words, as written.
std::string Rest(const Step &step, size_t n) {
    // Each pass skips the blanks before a word and then the word itself. For "field 5 7  a  b"
    // with n = 3, at stops just after "7" and the result is "a  b", inner spacing kept; fewer than
    // n words gives an empty string.
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        at = step.text.find_first_not_of(" \t", at);
        at = step.text.find_first_of(" \t", at);
        if (at == std::string::npos) return std::string();
    }
    size_t from = step.text.find_first_not_of(" \t", at);
    return from == std::string::npos ? std::string() : step.text.substr(from);
}

// Parses word i as an int, and a missing word or one that stoi rejects ends the run. After the
// catch no return is needed, because Fail does not return.
int Number(const Step &step, size_t i) {
    if (i >= step.words.size()) Fail(step, "missing argument");
    try {
        return std::stoi(step.words[i]);
    } catch (...) {
        Fail(step, "not a number: " + step.words[i]);
    }
}

// Looks the field up in the UI registry, and a miss ends the run, so callers get a reference and
// never a null.
UiField &Field(const Step &step, int dialogId, int fieldId) {
    UiField *field = UiFindField(dialogId, fieldId);
    if (!field)
        Fail(step,
             "no field " + std::to_string(fieldId) + " in dialog " + std::to_string(dialogId));
    return *field;
}

// Fails a step that a user could not perform: a hidden or disabled widget is not clicked or typed
// into.
void Usable(const Step &step, QWidget *widget) {
    if (!widget->isVisible()) Fail(step, "the field is not visible");
    if (!widget->isEnabled()) Fail(step, "the field is disabled");
}

// The name is "main" or a dialog number. The page-to-tool-window rule below keeps checks on
// titles, sizes and closing pointed at the real top-level window.
QWidget *Window(const Step &step, const std::string &name) {
    QWidget *widget = name == "main" ? UiMainWindow() : UiDialogWidget(std::stoi(name));
    if (!widget) Fail(step, "no window " + name);
    // A page hosted in a tool window stands for that window; panes stand for themselves.
    QWidget *top = widget->window();
    return top != UiMainWindow() ? top : widget;
}

// button DIALOG ID clicks a button field after checking it is usable; the click goes through Qt,
// so the button's clicked signal fires as for a user.
void Button(const Step &step) {
    int dialogId = Number(step, 1), id = Number(step, 2);
    // Field id 2 is handled before any field lookup: it closes the dialog's shown window, whether
    // or not the dialog has a field of that id.
    if (id == 2) {
        QWidget *widget = UiDialogWidget(dialogId);
        if (!widget || !widget->isVisible()) Fail(step, "dialog not shown");
        widget->close();
        return;
    }
    UiField &field = Field(step, dialogId, id);
    auto *button = dynamic_cast<QAbstractButton *>(field.widget);
    if (!button) Fail(step, "not a button");
    Usable(step, button);
    button->click();
}

// escape DIALOG and enter DIALOG: the key pressed in a shown dialog, or in a page of a pane or
// tool window, where the keyboard focus is; on the dialog itself when none of its fields has it.
void PressKey(const Step &step, Qt::Key key) {
    QWidget *widget = UiDialogWidget(Number(step, 1));
    if (!widget || !widget->isVisible()) Fail(step, "dialog not shown");
    QWidget *focus = widget->window()->focusWidget();
    // Focus in some other part of the same window is ignored, so the key never reaches a widget
    // outside this dialog.
    QWidget *target = focus && widget->isAncestorOf(focus) ? focus : widget;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers synchronously, so the handlers have run when Feed returns. Only the press
    // is sent, with no release.
    QApplication::sendEvent(target, &press);
}

// Types text over a spin box's value key by key, as the user does, and leaves it as Tab would,
// which takes the value and presses no button. The keyboard focus stays, so that `enter` next
// presses Enter in the spin box.
void TypeInto(QSpinBox *spin, const QString &text) {
    // Focus is set and the old value selected first, so the typed characters replace it rather
    // than being added to it.
    spin->setFocus();
    spin->selectAll();
    for (QChar c : text) {
        // The key code is the upper-case character, since Qt's letter key codes are upper case,
        // while the event's text carries the character as typed.
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(spin, &press);
    }
    // A FocusOut with the Tab reason makes the spin box interpret the typed text and commit it. No
    // real focus change happens, so the focus stays in the spin box.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(spin, &leave);
}

// field DIALOG ID TEXT: the value is everything after the third word, spaces included, so "field 3
// 4 12.5 m" puts "12.5 m".
void Put(const Step &step) {
    UiField &field = Field(step, Number(step, 1), Number(step, 2));
    std::string value = Rest(step, 3);
    Usable(step, field.widget);
    // setText alone does not emit editingFinished. Marking the edit modified and emitting the
    // signal runs the same handlers that leaving an edited field would.
    if (auto *edit = dynamic_cast<QLineEdit *>(field.widget)) {
        edit->setText(QString::fromStdString(value));
        edit->setModified(true);
        emit edit->editingFinished();
    } else if (auto *spin = dynamic_cast<QSpinBox *>(field.widget)) {
        TypeInto(spin, QString::fromStdString(value));
    } else {
        Fail(step, "not an input field");
    }
}

// select DIALOG ID N: N counts from 1 for combos, lists, tabs and radio groups, so "select 3 4 2"
// picks index 1. Tree items are matched by the number stored in column 0's UserRole, not by
// position.
void Select(const Step &step) {
    UiField &field = Field(step, Number(step, 1), Number(step, 2));
    int n = Number(step, 3);
    Usable(step, field.widget);
    if (auto *combo = dynamic_cast<QComboBox *>(field.widget)) {
        if (n < 1 || n > combo->count()) Fail(step, "no entry " + std::to_string(n));
        combo->setCurrentIndex(n - 1);
    } else if (auto *list = dynamic_cast<QListWidget *>(field.widget)) {
        if (n < 1 || n > list->count()) Fail(step, "no entry " + std::to_string(n));
        list->setCurrentRow(n - 1);
    } else if (auto *tree = dynamic_cast<QTreeWidget *>(field.widget)) {
        // Walks the whole tree depth first, and the first item whose user data equals N wins.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == n) {
                tree->setCurrentItem(*it);
                return;
            }
        Fail(step, "no tree item " + std::to_string(n));
    } else if (auto *tabs = dynamic_cast<QTabWidget *>(field.widget)) {
        if (n < 1 || n > tabs->count()) Fail(step, "no page " + std::to_string(n));
        tabs->setCurrentIndex(n - 1);
    } else if (field.group) {
        QList<QAbstractButton *> buttons = field.group->buttons();
        if (n < 1 || n > buttons.size()) Fail(step, "no button " + std::to_string(n));
        buttons[n - 1]->click();
    } else {
        Fail(step, "not a list, combo, tree, tab or radio group");
    }
}

// check DIALOG GRID COLUMN ROW 0|1 ticks or clears a check box cell of a grid.
void CheckCell(const Step &step, QTableView *view) {
    Usable(step, view);
    // The model index takes the row first, so word 4 (ROW) and word 3 (COLUMN), both counted from
    // 1, become index(ROW-1, COLUMN-1); "check 9 5 2 3 1" sets row 3, column 2.
    QModelIndex index = view->model()->index(Number(step, 4) - 1, Number(step, 3) - 1);
    if (!(view->model()->flags(index) & Qt::ItemIsUserCheckable)) Fail(step, "not a check box");
    // Any nonzero last word ticks the box. The model is written directly, with no editor opened.
    view->model()->setData(index, int(Number(step, 5) != 0 ? Qt::Checked : Qt::Unchecked),
                           Qt::CheckStateRole);
}

void Check(const Step &step) {
    UiField &field = Field(step, Number(step, 1), Number(step, 2));
    // More than four words means the grid form DIALOG GRID COLUMN ROW 0|1; otherwise the step is
    // check DIALOG ID 0|1 on a check box.
    if (step.words.size() > 4) {
        auto *view = dynamic_cast<QTableView *>(field.widget);
        if (!view) Fail(step, "not a grid");
        CheckCell(step, view);
        return;
    }
    auto *box = dynamic_cast<QCheckBox *>(field.widget);
    if (!box) Fail(step, "not a check box");
    Usable(step, box);
    // setChecked emits toggled only when the state actually changes, and never emits clicked.
    box->setChecked(Number(step, 3) != 0);
}

// Types TEXT into a grid cell, as the user leaves it there.
void TypeCell(const Step &step) {
    // cell DIALOG GRID COLUMN ROW TEXT, with the same row and column order as CheckCell. The text
    // after five words is written into the model with EditRole, as a closing editor commits it.
    auto *view = dynamic_cast<QTableView *>(Field(step, Number(step, 1), Number(step, 2)).widget);
    if (!view) Fail(step, "not a grid");
    Usable(step, view);
    QModelIndex index = view->model()->index(Number(step, 4) - 1, Number(step, 3) - 1);
    if (!(view->model()->flags(index) & Qt::ItemIsEditable)) Fail(step, "the cell is read-only");
    view->model()->setData(index, QString::fromStdString(Rest(step, 5)), Qt::EditRole);
}

// The grid routine reads from the current dialog, so the current one is saved, switched to the
// step's dialog and restored. Looking up the field first makes a wrong id fail with a clear
// message.
std::string CellText(const Step &step) {
    int dialogId = Number(step, 1), id = Number(step, 2);
    Field(step, dialogId, id);
    int before = WDialogCurrent();
    WDialogSelect(dialogId);
    std::string text;
    WGridGetCellString(id, Number(step, 3), Number(step, 4), text);
    WDialogSelect(before);
    return text;
}

// Builds a mouse event at a point local to the widget and takes the global position from
// mapToGlobal. A release holds no buttons; a press or double click holds the button itself.
void Mouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Click(const Step &step) {
    UiField &field = Field(step, Number(step, 1), Number(step, 2));
    QPoint at(Number(step, 3), Number(step, 4));
    // Any sixth word other than "right" uses the left button, and "double" adds a second click.
    std::string how = step.words.size() > 5 ? step.words[5] : "left";
    Usable(step, field.widget);
    Qt::MouseButton button = how == "right" ? Qt::RightButton : Qt::LeftButton;
    // A list or grid takes the mouse in the viewport that shows its items.
    QWidget *target = field.widget;
    // A list, tree or grid takes the mouse in the viewport that shows its items. The point given
    // in the field's own pixels is mapped into the viewport, so a grid's header offset is taken
    // off.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(target)) {
        target = area->viewport();
        at = target->mapFrom(field.widget, at);
    }
    Mouse(target, QEvent::MouseButtonPress, button, at);
    Mouse(target, QEvent::MouseButtonRelease, button, at);
    // Press, release, double click, release is the sequence Qt receives for a real double click.
    if (how == "double") {
        Mouse(target, QEvent::MouseButtonDblClick, button, at);
        Mouse(target, QEvent::MouseButtonRelease, button, at);
    }
}

// Both strings are trimmed at both ends before they are compared, so padding does not matter, but
// inner spaces must match.
void Expect(const Step &step, const std::string &seen, const std::string &wanted) {
    if (QString::fromStdString(seen).trimmed() != QString::fromStdString(wanted).trimmed())
        Fail(step, "shows \"" + seen + "\"");
}

// Joins the titles of the menu bar with "|" as the action texts read, including any & marks. A
// window that is not a QMainWindow, or has no menu bar, gives an empty string.
std::string MenuBarTitles(QWidget *window) {
    auto *frame = dynamic_cast<QMainWindow *>(window);
    QMenuBar *bar = frame ? dynamic_cast<QMenuBar *>(frame->menuWidget()) : nullptr;
    std::string titles;
    for (QAction *action : bar ? bar->actions() : QList<QAction *>())
        titles += (titles.empty() ? "" : "|") + action->text().toStdString();
    return titles;
}

// open-menu WINDOW TITLES: pops up the menu of the window's menu bar titled by the first of
// TITLES (joined by |), and in it the submenu of each further title beside its item, as the
// mouse would open them, for a picture of the screen.
void OpenMenu(const Step &step) {
    // Each later title is sought among the actions of the menu opened last, so "File|Export" opens
    // File and then its Export submenu.
    auto *frame = dynamic_cast<QMainWindow *>(Window(step, step.words.at(1)));
    QMenuBar *bar = frame ? dynamic_cast<QMenuBar *>(frame->menuWidget()) : nullptr;
    if (!bar) Fail(step, "no menu bar");
    QMenu *open = nullptr;
    for (const QString &title : QString::fromStdString(Rest(step, 2)).split('|')) {
        const QList<QAction *> actions = open ? open->actions() : bar->actions();
        QAction *item = nullptr;
        // Among actions with that text and a submenu, the last one wins.
        for (QAction *action : actions)
            if (action->text() == title && action->menu()) item = action;
        if (!item) Fail(step, "no menu " + title.toStdString());
        // The first menu opens under the bottom left of its bar title, and each submenu at the top
        // right of its item, both in global coordinates.
        const QPoint at = open ? open->mapToGlobal(open->actionGeometry(item).topRight())
                               : bar->mapToGlobal(bar->actionGeometry(item).bottomLeft());
        // Marking the item active in its parent menu shows it highlighted, as it would be under
        // the mouse.
        if (open) open->setActiveAction(item);
        open = item->menu();
        open->popup(at);
    }
}

// Counts items at every depth, not only the top-level ones.
int TreeCount(QTreeWidget *tree) {
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++n;
    return n;
}

// shot screen FILE, shot WINDOW FILE, or shot DIALOG FIELD FILE; the file is always the last word.
void Shot(const Step &step) {
    if (step.words.size() < 3) Fail(step, "missing argument");
    // Pending events are processed so that layout and painting are current before the grab.
    QApplication::processEvents();
    // The whole screen as the display server shows it (a real window under Xvfb).
    if (step.words[1] == "screen") {
        // grabWindow(0) grabs the whole screen, not one widget.
        QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        if (!screen.save(QString::fromStdString(step.words[2]), "PNG"))
            Fail(step, "cannot write the picture");
        return;
    }
    QWidget *widget = Window(step, step.words[1]);
    // With four or more words, the first two are a dialog and a field. The window lookup above
    // still runs first, so the dialog must exist.
    if (step.words.size() > 3) {
        widget = Field(step, std::stoi(step.words[1]), std::stoi(step.words[2])).widget;
    }
    QApplication::processEvents();
    if (!widget->grab().save(QString::fromStdString(step.words.back()), "PNG"))
        Fail(step, "cannot write the picture");
}

// Only LOADMAINGUI can be called. Feed returns after a call so that the loop runs what it started
// before the next step.
void Call(const Step &step) {
    std::string name = step.words.size() > 1 ? step.words[1] : "";
    if (name == "LOADMAINGUI")
        LOADMAINGUI();
    else
        Fail(step, "unknown routine");
}

// Globals a script may check, by their data-model name; INDEX counts from 1.
double Global(const Step &step, const std::string &name, int index) {
    // The table is rebuilt on each call, and each lambda reads the current value at lookup.
    // Unindexed globals ignore INDEX, and every value is widened to double.
    const std::map<std::string, std::function<double(int)>> globals = {
        {"CPTFILENUM", [](int) { return CPTFILENUM; }},
        {"CPTLINE", [](int) { return CPTLINE; }},
        {"CPTLINEALL", [](int i) { return CPTLINEALL(i); }},
        {"CPTDEPTH", [](int i) { return CPTDEPTH(i); }},
        {"CPTQC", [](int i) { return CPTQC(i); }},
        {"CPTFS", [](int i) { return CPTFS(i); }},
        {"CPTFU", [](int i) { return CPTFU(i); }},
        {"CPTQT", [](int i) { return CPTQT(i); }},
        {"CPTIC", [](int i) { return CPTIC(i); }},
        {"PLOTTYPE", [](int i) { return PLOTTYPE(i); }},
        {"XDATAMIN", [](int i) { return XDATAMIN(i); }},
        {"XDATAMAX", [](int i) { return XDATAMAX(i); }},
        {"FIGID", [](int) { return FIGID; }},
        {"PILEPLOTTYPE", [](int i) { return PILEPLOTTYPE(i); }},
        {"XDATAPILEMIN", [](int i) { return XDATAPILEMIN(i); }},
        {"XDATAPILEMAX", [](int i) { return XDATAPILEMAX(i); }},
        {"PILESECTIONTYPE", [](int) { return PILESECTIONTYPE; }},
        {"PILECATEGORY", [](int) { return PILECATEGORY; }},
        {"PILEKCGROUP", [](int) { return PILEKCGROUP; }},
        {"PILEE", [](int) { return PILEE; }},
        {"PILESECTIONDATA", [](int i) { return PILESECTIONDATA(i); }},
        {"MAGNITUDE", [](int) { return MAGNITUDE; }},
        {"AMAX", [](int) { return AMAX; }},
        {"DEFAULTIC", [](int) { return DEFAULTIC; }},
        {"LIQUEANALYSISMETHOD", [](int) { return LIQUEANALYSISMETHOD; }},
        {"LIQUEANALYSISOPTION", [](int) { return LIQUEANALYSISOPTION; }},
        {"FILLHEIGHT", [](int) { return FILLHEIGHT; }},
        {"FILLGAMMA", [](int) { return FILLGAMMA; }},
        {"LIQUECUTDEPTH", [](int) { return LIQUECUTDEPTH; }},
        {"XDATALIQUEFACTIONMIN", [](int i) { return XDATALIQUEFACTIONMIN(i); }},
        {"XDATALIQUEFACTIONMAX", [](int i) { return XDATALIQUEFACTIONMAX(i); }},
        {"XDATASTATICLIQUEFACTIONMIN", [](int i) { return XDATASTATICLIQUEFACTIONMIN(i); }},
        {"XDATASTATICLIQUEFACTIONMAX", [](int i) { return XDATASTATICLIQUEFACTIONMAX(i); }},
        {"CPTCOLOR", [](int i) { return CPTCOLOR(i); }},
        {"MULTIPLOTLINETHK", [](int i) { return MULTIPLOTLINETHK(i); }},
        {"CPTLINETYPE", [](int i) { return CPTLINETYPE(i); }},
        {"CPTPLOTSELECT", [](int i) { return CPTPLOTSELECT(i); }},
        {"MULTIPLOTID", [](int) { return MULTIPLOTID; }},
        {"DESIGNAPPROACH", [](int) { return DESIGNAPPROACH; }},
        {"FACTORSHAFT", [](int) { return FACTORSHAFT; }},
        {"FACTORBASE", [](int) { return FACTORBASE; }},
        {"FACTORTOTAL", [](int) { return FACTORTOTAL; }},
        {"PHISHAFT", [](int) { return PHISHAFT; }},
        {"PHIBASE", [](int) { return PHIBASE; }},
        {"PILEHEADDEPTH", [](int) { return PILEHEADDEPTH; }},
        {"UNSUPPORTEDLENGTH", [](int) { return UNSUPPORTEDLENGTH; }},
        {"PILELENGTH", [](int) { return PILELENGTH; }},
        {"PILEMS", [](int) { return PILEMS; }},
        {"PILEKE", [](int) { return PILEKE; }},
        {"PILEEB", [](int) { return PILEEB; }},
        {"PSCURVETABLESHOWN", [](int) { return PSCURVETABLESHOWN; }},
        {"SINGLEPLOTTYPE", [](int) { return SINGLEPLOTTYPE; }},
        {"SINGLEPLOTCOLOR", [](int) { return SINGLEPLOTCOLOR; }},
        {"SINGLEPLOTLINETHK", [](int) { return SINGLEPLOTLINETHK; }},
        {"SINGLEPLOTXMIN", [](int) { return SINGLEPLOTXMIN; }},
        {"SINGLEPLOTXMAX", [](int) { return SINGLEPLOTXMAX; }},
        {"NCUSTOM", [](int) { return NCUSTOM; }},
        {"CUSTOMDISPLAY", [](int) { return CUSTOMDISPLAY; }},
        {"CUSTOMTOP", [](int i) { return CUSTOMTOP(i); }},
        {"CUSTOMBOT", [](int i) { return CUSTOMBOT(i); }},
        {"CUSTOMVAL", [](int i) { return CUSTOMVAL(i); }},
        {"WICKDRAINNUM", [](int) { return WICKDRAINNUM; }},
    };
    auto it = globals.find(name);
    if (it != globals.end()) return it->second(index);
    // The record settings by their names, working copies and per-record values alike.
    for (const RecordSetting &s : RECORDSETTINGS) {
        if (name == s.name) return s.current();
        if (name == std::string(s.name) + "ALL") return s.stored(index);
    }
    Fail(step, "unknown global " + name);
}

std::string FileBytes(const Step &step, const std::string &path) {
    // The file is opened binary, so the bytes come back with no newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(step, "cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Line N (from 1) of a text file whose lines end CR LF; expect-file-line checks its start.
std::string FileLine(const Step &step, const std::string &path, int n) {
    const std::string bytes = FileBytes(step, path);
    size_t from = 0;
    // For the bytes "a\r\nb\r\nc" and n = 2, the first pass finds end 1 and moves from to 3, and
    // the second finds end 4 and returns "b". A last line without CR LF is never returned, so n =
    // 3 fails.
    for (int i = 1; i <= n; ++i) {
        size_t end = bytes.find("\r\n", from);
        if (end == std::string::npos) break;
        if (i == n) return bytes.substr(from, end - from);
        from = end + 2;
    }
    Fail(step, "no line " + std::to_string(n) + " ending CR LF");
}

// Audits a DXF file with an independent reader: no errors, the count of distinct closed
// four-corner frames and of open polylines of more than 50 vertices, and with a TEXT, one of
// the texts as the reader decodes them reads TEXT.
void ExpectDxf(const Step &step) {
    // The script prints the audit's error count, the number of distinct closed four-vertex
    // polylines and the count of open polylines of more than 50 vertices, then each TEXT on a line
    // of its own. Frame vertices are rounded to 3 decimals and sorted, so a frame drawn twice, or
    // from another corner, counts once.
    const char *audit = R"py(import sys, ezdxf
sys.stdout.reconfigure(encoding="utf-8")
doc = ezdxf.readfile(sys.argv[1])
errors = len(doc.audit().errors)
frames, curves = set(), 0
for e in doc.modelspace().query("POLYLINE"):
    pts = [(round(v.dxf.location.x, 3), round(v.dxf.location.y, 3)) for v in e.vertices]
    if e.is_closed and len(pts) == 4:
        frames.add(tuple(sorted(pts)))
    elif not e.is_closed and len(pts) > 50:
        curves += 1
print(errors, len(frames), curves)
for e in doc.modelspace().query("TEXT"):
    print(e.dxf.text)
)py";
    // In the script's folder: the current one may be a folder of fixtures.
    const std::filesystem::path work = std::getenv("TERVOX_WORKDIR");
    // The audit script is written again on each step, so the step does not depend on a file left
    // from another run.
    std::ofstream(work / "dxfaudit.py") << audit;
    // Paths are quoted in single quotes for the shell, and output and errors both go to
    // dxfaudit.txt; any nonzero exit fails the step.
    const std::string command = "/usr/bin/python3 '" + (work / "dxfaudit.py").string() + "' '" +
                                step.words.at(1) + "' > '" + (work / "dxfaudit.txt").string() +
                                "' 2>&1";
    if (std::system(command.c_str()) != 0) Fail(step, "the reader refused the file");
    std::ifstream in(work / "dxfaudit.txt");
    // The -1 starting values stay when the counts cannot be read, so such output never matches
    // expected counts.
    int errors = -1, frames = -1, curves = -1;
    in >> errors >> frames >> curves;
    if (errors != 0 || frames != Number(step, 2) || curves != Number(step, 3))
        Fail(step, "errors " + std::to_string(errors) + ", frames " + std::to_string(frames) +
                       ", curves " + std::to_string(curves));
    if (step.words.size() < 5) return;
    const std::string wanted = Rest(step, 4);
    std::string text, texts;
    // This first getline takes the rest of the counts line; the texts follow it.
    std::getline(in, text);
    // Texts are compared exactly, with no trimming, and the failure lists every text seen.
    while (std::getline(in, text)) {
        if (text == wanted) return;
        texts += (texts.empty() ? "" : " | ") + text;
    }
    Fail(step, "no text reads \"" + wanted + "\"; the texts: " + texts);
}

// Returns the display list of the graphics field, so that the checks read what was drawn rather
// than pixels.
const DisplayList &Drawing(const Step &step) {
    const DisplayList *list = UiGraphicsList(Number(step, 1), Number(step, 2));
    if (!list) Fail(step, "not a graphics field");
    return *list;
}

// The curves of a drawing: polylines of more than 50 points, in the order drawn.
std::vector<const Primitive *> Curves(const DisplayList &list) {
    std::vector<const Primitive *> curves;
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Polyline && p.points.size() > 50) curves.push_back(&p);
    return curves;
}

// expect-curves DIALOG FIELD N: N curves, none joined back to its start.
// expect-curve DIALOG FIELD N X1 Y1 X2 Y2: curve N runs from (X1, Y1) to (X2, Y2), in
// percent of the field from its top left, within 1 %.
void ExpectCurves(const Step &step) {
    const std::vector<const Primitive *> curves = Curves(Drawing(step));
    if (step.words[0] == "expect-curves") {
        if (int(curves.size()) != Number(step, 3))
            Fail(step, "the field holds " + std::to_string(curves.size()) + " curves");
        for (const Primitive *p : curves)
            if (p->points.front() == p->points.back()) Fail(step, "a curve is closed");
        return;
    }
    const int n = Number(step, 3);
    if (n < 1 || n > int(curves.size())) Fail(step, "no curve " + std::to_string(n));
    const std::vector<QPointF> &points = curves[size_t(n - 1)]->points;
    const QPointF ends[2] = {points.front(), points.back()};
    for (int e = 0; e < 2; ++e) {
        // Points are fractions of the field with y counted from the bottom, so (0.25, 0.8) becomes
        // x 25 and y 20 from the top left. Each coordinate must lie within one percentage point of
        // words 4 to 7.
        const double x = 100.0 * ends[e].x(), y = 100.0 * (1.0 - ends[e].y());
        if (std::abs(x - std::stod(step.words.at(size_t(4 + 2 * e)))) > 1.0 ||
            std::abs(y - std::stod(step.words.at(size_t(5 + 2 * e)))) > 1.0)
            Fail(step,
                 (e ? "ends at " : "starts at ") + std::to_string(x) + " " + std::to_string(y));
    }
}

// expect-bands DIALOG FIELD R G B N: N filled polygons of that colour.
void ExpectBands(const Step &step) {
    // The colour is packed as R + 256 G + 65536 B, so 255 0 0 gives 255 and 0 0 255 gives
    // 16711680. Only a polygon's first colour is compared.
    const int colour = Number(step, 3) + 256 * Number(step, 4) + 65536 * Number(step, 5);
    int count = 0;
    for (const Primitive &p : Drawing(step).items)
        if (p.kind == PrimKind::Polygon && !p.colours.empty() && p.colours.front() == colour)
            ++count;
    if (count != Number(step, 6)) Fail(step, "the field holds " + std::to_string(count));
}

// expect-text DIALOG FIELD TEXT: the field shows TEXT as one of its texts.
void ExpectText(const Step &step) {
    // The text after three words must equal a drawn text exactly, case and inner spaces included.
    const QString wanted = QString::fromStdString(Rest(step, 3));
    for (const Primitive &p : Drawing(step).items)
        if (p.kind == PrimKind::Text && p.text == wanted) return;
    Fail(step, "no such text in the field");
}

// The dialog of a graphics field: its number, or "main" for the main plot page.
int FieldDialog(const Step &step) {
    return step.words.at(1) == "main" ? IDD_MAINPLOT : Number(step, 1);
}

// The box corners are rounded to whole pixels, as in "Depth" at (12, 40) to (58, 54).
std::string Describe(const Primitive &p, const QRectF &box) {
    std::ostringstream out;
    out << "\"" << p.text.toStdString() << "\" at (" << std::lround(box.left()) << ", "
        << std::lround(box.top()) << ") to (" << std::lround(box.right()) << ", "
        << std::lround(box.bottom()) << ")";
    return out.str();
}

// No text below the legible floor, and no axis title smaller than a number of its axis.
void ExpectLegibleSizes(const Step &step,
                        const std::vector<std::pair<const Primitive *, QRectF>> &texts,
                        double fieldHeight) {
    for (const auto &[p, box] : texts) {
        // The line height is taken at this field height, so the same list can pass in a large
        // field and fail in a small one. The 0.01 px slack absorbs rounding.
        const double line = DisplayListTextLine(*p, fieldHeight).height;
        if (line < LegibleLineHeight - 0.01)
            Fail(step, Describe(*p, box) + " has a line of " + std::to_string(line) +
                           " px, below " + std::to_string(LegibleLineHeight));
    }
    for (const auto &[title, box] : texts) {
        // Titles are axis texts not flagged as numbers. Each is compared with the numbers of the
        // same axis and chart, and an equal font size passes.
        if (!title->axis || title->number) continue;
        const int size = DisplayListFontPixels(*title, fieldHeight);
        for (const auto &[number, numberBox] : texts)
            if (number->number && number->axis == title->axis && number->chart == title->chart &&
                DisplayListFontPixels(*number, fieldHeight) > size)
                Fail(step, Describe(*title, box) + " is smaller than its axis's number " +
                               Describe(*number, numberBox));
    }
}

// expect-legible DIALOG|main FIELD: as painted at the field's size, every text lies within
// the field, at least a pixel apart from every other, and legible in size.
void ExpectLegible(const Step &step) {
    const int dialogId = FieldDialog(step), id = Number(step, 2);
    const DisplayList *list = UiGraphicsList(dialogId, id);
    QWidget *widget = UiGraphicsWidget(dialogId, id);
    if (!list || !widget) Fail(step, "not a graphics field");
    // The field rectangle sits at the origin with the widget's size, the space in which the text
    // boxes are laid out.
    const QRectF field(QPointF(0, 0), QSizeF(widget->size()));
    std::vector<std::pair<const Primitive *, QRectF>> texts;
    // Blank texts are skipped, since they show nothing that could leave the field or meet another.
    for (const Primitive &p : list->items)
        if (p.kind == PrimKind::Text && !p.text.trimmed().isEmpty())
            texts.emplace_back(&p, DisplayListTextBox(p, field.size()));
    const double e = 0.01;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto &[p, box] = texts[i];
        // A box may cross the field edge by at most 0.01 px.
        if (!field.adjusted(-e, -e, e, e).contains(box))
            Fail(step, Describe(*p, box) + " leaves the field of " +
                           std::to_string(widget->width()) + " x " +
                           std::to_string(widget->height()));
        // Each pair is tested once, with j below i. Growing both boxes by half a pixel makes boxes
        // less than one pixel apart intersect: a 0.8 px gap fails, while a gap of exactly 1 px
        // only touches and passes.
        for (std::size_t j = 0; j < i; ++j)
            if (texts[j]
                    .second.adjusted(-0.5, -0.5, 0.5, 0.5)
                    .intersects(box.adjusted(-0.5, -0.5, 0.5, 0.5)))
                Fail(step,
                     Describe(*p, box) + " meets " + Describe(*texts[j].first, texts[j].second));
    }
    ExpectLegibleSizes(step, texts, field.height());
}

// expect-fits DIALOG|main: every caption, combo and list item and grid heading and cell of the
// window fits its control at the font in use, and no field lies partly outside the window.
void ExpectFits(const Step &step) {
    // Events are processed first so that layout has settled before the texts are measured. The
    // failure lists each cut text on its own line.
    QApplication::processEvents();
    const std::vector<std::string> cut = UiCutTexts(Window(step, step.words.at(1)));
    if (cut.empty()) return;
    std::string why = "cut:";
    for (const std::string &text : cut)
        why += "\n  " + text;
    Fail(step, why);
}

// expect-size DIALOG|main [FIELD] at-most|at-least W H: the window that shows the dialog, or
// the field, is no larger (or no smaller) than W x H pixels.
void ExpectSize(const Step &step) {
    // Six or more words is the field form DIALOG FIELD how W H; "expect-size 10 at-most 800 600"
    // has five words and checks the window.
    const bool field = step.words.size() > 5;
    QWidget *widget = field ? Field(step, Number(step, 1), Number(step, 2)).widget
                            : Window(step, step.words.at(1));
    const size_t at = field ? 3 : 2;
    const std::string &how = step.words.at(at);
    if (how != "at-most" && how != "at-least") Fail(step, "at-most or at-least");
    QApplication::processEvents();
    const int w = Number(step, at + 1), h = Number(step, at + 2);
    const QSize size = widget->size();
    // Both dimensions must meet the bound: at-most 800 600 fails a window of 801 x 500.
    const bool fits = how == "at-most" ? size.width() <= w && size.height() <= h
                                       : size.width() >= w && size.height() >= h;
    if (!fits)
        Fail(step, "is " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
}

// expect-active DIALOG|main: the window that shows the dialog has the keyboard focus.
void ExpectActive(const Step &step) {
    QApplication::processEvents();
    // Top-level windows are compared, so a page hosted in a tool window counts as active when its
    // tool window is.
    QWidget *window = Window(step, step.words.at(1))->window();
    QWidget *active = QApplication::activeWindow();
    if (active == window) return;
    Fail(step, "the active window is \"" +
                   (active ? active->windowTitle().toStdString() : std::string("none")) + "\"");
}

// expect-owner DIALOG DIALOG|main: the dialog's window is a child window of the window that
// shows the other, which it stays above and hands the focus back to.
void ExpectOwner(const Step &step) {
    QWidget *dialog = UiDialogWidget(Number(step, 1));
    if (!dialog) Fail(step, "no such dialog");
    QWidget *owner = Window(step, step.words.at(2))->window();
    // The parent of the dialog's top-level window is reduced to its own top-level window. A
    // top-level dialog with no parent reports "nothing".
    QWidget *parent = dialog->window()->parentWidget();
    QWidget *seen = parent ? parent->window() : nullptr;
    if (seen != owner)
        Fail(step, "is a child of \"" +
                       (seen ? seen->windowTitle().toStdString() : std::string("nothing")) + "\"");
}

void Expectations(const Step &step) {
    const std::string &word = step.words[0];
    if (word == "expect-message") {
        // The wanted text only has to appear somewhere in the last message, not match all of it.
        std::string text = CommonDialogLastMessage(), wanted = Rest(step, 1);
        if (text.find(wanted) == std::string::npos)
            Fail(step, "the last message was \"" + text + "\"");
    } else if (word == "expect-field") {
        // The field is looked up first so that a wrong id fails with a clear message rather than
        // an empty text.
        int dialogId = Number(step, 1), id = Number(step, 2);
        Field(step, dialogId, id);
        Expect(step, WDialogFieldText(dialogId, id), Rest(step, 3));
    } else if (word == "expect-cell") {
        // The cell words are DIALOG GRID COLUMN ROW TEXT, and the text starts after the fifth
        // word.
        Expect(step, CellText(step), Rest(step, 5));
    } else if (word == "expect-rows") {
        Field(step, Number(step, 1), Number(step, 2));
        // The current dialog is saved and restored around the grid call, as in CellText.
        int before = WDialogCurrent();
        WDialogSelect(Number(step, 1));
        int rows = WGridRowCount(Number(step, 2));
        WDialogSelect(before);
        if (rows != Number(step, 3)) Fail(step, "holds " + std::to_string(rows) + " rows");
    } else if (word == "expect-title") {
        // A page hosted in a tool window gives the window's title.
        Expect(step, Window(step, step.words.at(1))->window()->windowTitle().toStdString(),
               Rest(step, 2));
    } else if (word == "expect-visible") {
        QWidget *widget = UiDialogWidget(Number(step, 1));
        // A dialog with no widget counts as not visible.
        if ((widget && widget->isVisible()) != (Number(step, 2) != 0))
            Fail(step, widget && widget->isVisible() ? "visible" : "not visible");
    } else if (word == "expect-menubar") {
        Expect(step, MenuBarTitles(Window(step, step.words.at(1))), Rest(step, 2));
    } else if (word == "expect-window") {
        bool exists = UiWindowWidget(Number(step, 1)) != nullptr;
        if (exists != (Number(step, 2) != 0))
            Fail(step, exists ? "the window exists" : "no such window");
    } else if (word == "expect-width") {
        QWidget *pane = UiWindowWidget(Number(step, 1));
        QMainWindow *main = UiFrameOf(0);
        if (!pane || !main) Fail(step, "no such window");
        // The pane's width is taken as a percentage of the central widget of the main frame: a 400
        // px pane in 1000 px gives 40, and "expect-width 5 40 2" passes from 38 to 42.
        double share = 100.0 * pane->width() / main->centralWidget()->width();
        double wanted = std::stod(step.words.at(2)), within = std::stod(step.words.at(3));
        if (std::abs(share - wanted) > within) Fail(step, "takes " + std::to_string(share) + " %");
    } else if (word == "expect-clipboard") {
        QImage image = QApplication::clipboard()->image();
        if (image.isNull()) Fail(step, "the clipboard holds no picture");
        QWidget *field = Field(step, Number(step, 1), Number(step, 2)).widget;
        // An optional share of the field copied, such as 0.99 for the area 0.005 to 0.995.
        const double share = step.words.size() > 3 ? std::stod(step.words[3]) : 1.0;
        // Tolerance is one pixel each way, so a field 800 px wide with share 0.99 needs a picture
        // 791 to 793 px wide.
        if (std::abs(image.width() - share * field->width()) > 1.0 ||
            std::abs(image.height() - share * field->height()) > 1.0)
            Fail(step, "the picture is " + std::to_string(image.width()) + " x " +
                           std::to_string(image.height()));
    } else if (word == "expect-tree") {
        UiField &field = Field(step, Number(step, 1), Number(step, 2));
        auto *tree = dynamic_cast<QTreeWidget *>(field.widget);
        if (!tree || TreeCount(tree) != Number(step, 3))
            Fail(step, "holds " + std::to_string(tree ? TreeCount(tree) : -1) + " items");
    } else if (word == "expect-enabled") {
        UiField &field = Field(step, Number(step, 1), Number(step, 2));
        if (field.widget->isEnabled() != (Number(step, 3) != 0))
            Fail(step, field.widget->isEnabled() ? "enabled" : "disabled");
    } else if (word == "expect-menu") {
        // The menu routines read the current window, so the window is switched for the reads and
        // restored. The state read is compared with word 3, and any words after it give the
        // expected caption.
        int before = WindowCurrent();
        WindowMakeCurrent(Number(step, 1));
        bool enabled = WMenuGetState(Number(step, 2), MenuGreyed);
        std::string caption = WMenuGetString(Number(step, 2));
        WindowMakeCurrent(before);
        if (enabled != (Number(step, 3) != 0)) Fail(step, enabled ? "enabled" : "greyed");
        if (step.words.size() > 4) Expect(step, caption, Rest(step, 4));
    } else if (word == "expect-global") {
        // Four or more words is NAME INDEX VALUE; otherwise NAME VALUE with index 1.
        bool indexed = step.words.size() > 3;
        double seen = Global(step, step.words.at(1), indexed ? Number(step, 2) : 1);
        double wanted = std::stod(step.words.at(indexed ? 3 : 2));
        // The tolerance is relative, 1e-12 times the larger of 1 and |wanted|: wanted 2000 allows
        // 2e-9, and wanted 0.5 allows 1e-12.
        if (std::abs(seen - wanted) > 1e-12 * std::max(1.0, std::abs(wanted)))
            Fail(step, "holds " + std::to_string(seen));
    } else if (word == "expect-file-line") {
        std::string line = FileLine(step, step.words.at(1), Number(step, 2));
        // rfind with start 0 returning 0 is a starts-with test, so the line may run on past the
        // expected text.
        if (line.rfind(Rest(step, 3), 0) != 0) Fail(step, "the line is \"" + line + "\"");
    } else if (word == "expect-dxf") {
        ExpectDxf(step);
    } else if (word == "expect-curves" || word == "expect-curve") {
        ExpectCurves(step);
    } else if (word == "expect-text") {
        ExpectText(step);
    } else if (word == "expect-bands") {
        ExpectBands(step);
    } else if (word == "expect-fits") {
        ExpectFits(step);
    } else if (word == "expect-shown") {
        UiField &field = Field(step, Number(step, 1), Number(step, 2));
        // isVisibleTo the field's own window asks whether the field would show if the window were
        // shown, so it works while the window is hidden.
        if (field.widget->isVisibleTo(field.widget->window()) != (Number(step, 3) != 0))
            Fail(step, field.widget->isVisibleTo(field.widget->window()) ? "shown" : "hidden");
    } else if (word == "expect-pdf") {
        // Only the file's first bytes are checked, for the "%PDF-" signature.
        if (FileBytes(step, step.words.at(1)).rfind("%PDF-", 0) != 0) Fail(step, "not a PDF file");
    } else if (word == "expect-legible") {
        ExpectLegible(step);
    } else if (word == "expect-size") {
        ExpectSize(step);
    } else if (word == "expect-active") {
        ExpectActive(step);
    } else if (word == "expect-owner") {
        ExpectOwner(step);
    } else if (word == "expect-same-file") {
        // The two files must match byte for byte.
        if (FileBytes(step, step.words.at(1)) != FileBytes(step, step.words.at(2)))
            Fail(step, "the files differ");
    } else {
        Fail(step, "unknown word");
    }
}

// Runs steps until one of them has given the loop something to do.
void Feed() {
    // A step that acts on the UI returns, so that the loop handles the events it caused before the
    // next step runs. Checks and queued answers run on within the same call.
    while (next < steps.size()) {
        const Step &step = steps[next++];
        const std::string &word = step.words[0];
        // command posts a command message from the current window with the command id in Value1.
        // Feed then returns so that the loop dispatches it.
        if (word == "command") {
            KitMessage message;
            message.SourceId = WindowCurrent();
            message.Value1 = Number(step, 1);
            EventPost(MsgCommand, message);
            return;
        }
        if (word == "button" || word == "field" || word == "select" || word == "check" ||
            word == "click") {
            if (word == "button")
                Button(step);
            else if (word == "field")
                Put(step);
            else if (word == "select")
                Select(step);
            else if (word == "check")
                Check(step);
            else
                Click(step);
            return;
        }
        // run is accepted and skipped without yielding to the loop.
        if (word == "run") continue;
        if (word == "open-menu") {
            OpenMenu(step);
            return;
        }
        if (word == "escape" || word == "enter") {
            PressKey(step, word == "escape" ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        // close DIALOG: the close box of the window that shows the dialog.
        if (word == "close") {
            Window(step, step.words.at(1))->close();
            return;
        }
        // resize DIALOG|main W H: the window that shows the dialog, to W x H pixels.
        if (word == "resize") {
            Window(step, step.words.at(1))->resize(Number(step, 2), Number(step, 3));
            return;
        }
        // Answers are queued for common dialogs opened later, so they must come before the step
        // that opens the dialog.
        if (word == "answer-file") {
            std::string path = Rest(step, 1);
            if (path == "cancel")
                CommonDialogQueueFileCancel();
            else
                CommonDialogQueueFile(path);
        } else if (word == "answer-colour") {
            if (step.words.size() > 1 && step.words[1] == "cancel")
                CommonDialogQueueColourCancel();
            else
                CommonDialogQueueColour(Number(step, 1), Number(step, 2), Number(step, 3));
        } else if (word == "answer-message") {
            int answer = Number(step, 1);
            // Only 0, 1 and 2 are accepted as message answers.
            if (answer < 0 || answer > 2) Fail(step, "the answer is 0, 1 or 2");
            CommonDialogQueueMessage(answer);
        } else if (word == "save-grid") {
            // The current dialog is saved and restored around the grid call. The grid save takes
            // the path from the rest of the line after three words.
            int before = WDialogCurrent();
            WDialogSelect(Number(step, 1));
            std::string problem;
            bool saved = WGridSave(Number(step, 2), Rest(step, 3), 2, problem);
            WDialogSelect(before);
            if (!saved) Fail(step, "cannot save the grid (" + problem + ")");
        } else if (word == "copy-file") {
            std::error_code ec;
            // An existing target is overwritten, and any error is reported with its message.
            std::filesystem::copy_file(step.words.at(1), step.words.at(2),
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) Fail(step, "cannot copy: " + ec.message());
        } else if (word == "cell") {
            TypeCell(step);
        } else if (word == "shot") {
            Shot(step);
        } else if (word == "call") {
            Call(step);
            return;
        } else {
            Expectations(step);
        }
    }
    // Once the script runs out, QUITFLAG is set to -1 and a wake message is posted so that the
    // loop takes another turn and sees it. The finished flag stops this from repeating on later
    // idle calls.
    if (finished) return;
    finished = true;
    QUITFLAG = -1;
    EventPost(MsgWake, KitMessage());
}

bool Load(const char *path) {
    std::ifstream in(path);
    if (!in) return false;
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        ++line;
        // A trailing CR is dropped, so scripts saved with CR LF line ends read the same.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Expansion happens here at load time, so the TERVOX_ variables must already be set when
        // Load runs.
        text = Expand(text);
        std::vector<std::string> words = Split(text);
        // Blank lines and lines whose first word starts with # are skipped. They are still
        // counted, so line numbers in failures match the file.
        if (words.empty() || words[0][0] == '#') continue;
        steps.push_back({line, text, words});
    }
    return true;
}

void Isolate() {
    // mkdtemp replaces the XXXXXX in place in the string's buffer, and a failure ends the program
    // with status 2.
    std::string dir = (std::filesystem::temp_directory_path() / "tervox-scenario-XXXXXX").string();
    if (!mkdtemp(dir.data())) std::exit(2);
    // The program then works in the new folder, with HOME and XDG_CONFIG_HOME pointed into it, so
    // settings and files it writes land there.
    std::filesystem::current_path(dir);
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("HOME", dir.c_str(), 1);
}

} // namespace

int main(int argc, char **argv) {
    int at = 1;
    // --isolate is recognised only as the first argument.
    bool isolate = argc > 1 && std::string(argv[1]) == "--isolate";
    if (isolate) ++at;
    if (at >= argc) {
        std::cerr << "usage: tervox-scenario [--isolate] SCRIPT" << std::endl;
        return 2;
    }
    // The script path is made absolute before Isolate changes the current directory, or a relative
    // path would be looked up in the temporary folder.
    std::string script = std::filesystem::absolute(argv[at]).string();
    if (isolate) Isolate();
    // ${WORKDIR}: the directory the script started in, for files that pickers would
    // otherwise place in whatever folder the last picker left current.
    setenv("TERVOX_WORKDIR", std::filesystem::current_path().c_str(), 1);
    if (!Load(script.c_str())) {
        std::cerr << "cannot read " << script << std::endl;
        return 2;
    }
    // The last argument 0 keeps an existing QT_QPA_PLATFORM, such as a real display under Xvfb,
    // and otherwise runs offscreen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CommonDialogsScripted(true);
    // The idle hook is installed before VELMO starts, so that the loop's first idle turn begins
    // feeding the script.
    UiSetIdleHook(Feed);
    VELMO();
    // A failed run keeps its folder for a look; a passed one leaves nothing behind.
    if (isolate) {
        std::error_code ec;
        // When isolated, TERVOX_WORKDIR is the temporary folder, because Isolate changed the
        // current directory before it was set. The program leaves the folder before removing it.
        std::filesystem::path dir = std::getenv("TERVOX_WORKDIR");
        std::filesystem::current_path("/", ec);
        std::filesystem::remove_all(dir, ec);
    }
    return 0;
}
