// Dialogs built from templates: values in and out of every field kind, which changes raise
// messages, and how dialogs show.
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/uistate.h"
#include "ui/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTreeWidget>
#include <algorithm>
#include <clocale>
#include <gtest/gtest.h>

#include <limits>

namespace {

// Messages waiting in the queue, after the toolkit has done its own work.
std::vector<std::pair<int, KitMessage>> Pending() {
    std::vector<std::pair<int, KitMessage>> seen;
    while (EventPending()) {
        int kind = 0;
        KitMessage message;
        EventWait(kind, message);
        seen.emplace_back(kind, message);
    }
    return seen;
}

class Dialogs : public testing::Test {
  protected:
    void SetUp() override {
        KitInit();
        EventEnable(MsgFieldChange, 1);
        if (!UiMainWindow()) WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
        Pending();
    }
};

} // namespace

TEST_F(Dialogs, ValuesGoInAndComeBackWithoutRaisingMessages) {
    WDialogLoad(IDD_RECORDSETTINGS);
    WDialogSelect(IDD_RECORDSETTINGS);
    WDialogPutDouble(IDF_WATERDEPTH, 1.5);
    WDialogPutCheckBox(IDF_PLOTINLEVEL, 1);
    WDialogPutMenu(IDF_AVERAGEOPTION, {"1 point", "3 points", "5 points"}, 3);
    double depth = 0.0;
    int level = 0, option = 0;
    WDialogGetDouble(IDF_WATERDEPTH, depth);
    WDialogGetCheckBox(IDF_PLOTINLEVEL, level);
    WDialogGetOption(IDF_AVERAGEOPTION, option);
    EXPECT_EQ(depth, 1.5);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(option, 3);
    EXPECT_TRUE(Pending().empty());

    WDialogPutString(IDF_WATERDEPTH, "");
    WDialogGetDouble(IDF_WATERDEPTH, depth);
    EXPECT_EQ(depth, MissingValue);
}

// A field reads as one number, in the grammar of the data files, or as none.
TEST_F(Dialogs, FieldHoldsOneNumberOrNone) {
    WDialogLoad(IDD_RECORDSETTINGS);
    WDialogSelect(IDD_RECORDSETTINGS);
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"  7.5  ", 7.5},       {"+4", 4.0},           {"-.5", -0.5},
        {"1D3", 1000.0},        {"2e-1", 0.2},         {"1 2", MissingValue},
        {"nan", MissingValue},  {"inf", MissingValue}, {"1e999", MissingValue},
        {"1..2", MissingValue}, {"+", MissingValue},
    };
    for (const auto &c : cases) {
        WDialogPutString(IDF_WATERDEPTH, c.text);
        double depth = 0.0;
        WDialogGetDouble(IDF_WATERDEPTH, depth);
        EXPECT_EQ(depth, c.value) << c.text;
    }
}

TEST_F(Dialogs, NumbersReadTheSameUnderAnyLocale) {
    WDialogLoad(IDD_RECORDSETTINGS);
    WDialogSelect(IDD_RECORDSETTINGS);
    for (const char *locale : {"C", "de_DE.UTF-8"}) {
        if (!std::setlocale(LC_ALL, locale)) continue;
        WDialogPutDouble(IDF_WATERDEPTH, 2.25);
        double depth = 0.0;
        WDialogGetDouble(IDF_WATERDEPTH, depth);
        EXPECT_EQ(depth, 2.25) << locale;
        EXPECT_EQ(WDialogFieldText(IDD_RECORDSETTINGS, IDF_WATERDEPTH).find(','),
                  std::string::npos);
    }
    std::setlocale(LC_ALL, "C");
}

TEST_F(Dialogs, UserChangesRaiseFieldAndRadioMessages) {
    WDialogLoad(IDD_FILETYPE);
    WDialogSelect(IDD_FILETYPE);
    int chosen = 0;
    WDialogGetRadioButton(IDF_FILETYPETXT, chosen);
    EXPECT_EQ(chosen, 1);
    static_cast<QRadioButton *>(UiCurrentField(IDF_FILETYPECSV)->widget)->click();
    WDialogGetRadioButton(IDF_FILETYPETXT, chosen);
    EXPECT_EQ(chosen, 4);
    auto seen = Pending();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, MsgFieldChange);
    EXPECT_EQ(seen[0].second.SourceId, IDD_FILETYPE);
    EXPECT_EQ(seen[0].second.Value2, IDF_FILETYPECSV);
}

TEST_F(Dialogs, SemiModelessShowsAtOnceAndHoldsTheOtherWindows) {
    WDialogLoad(IDD_ABOUT);
    WDialogSelect(IDD_ABOUT);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
    EXPECT_TRUE(WDialogVisible(IDD_ABOUT));
    EXPECT_EQ(QApplication::activeModalWidget(), UiDialogWidget(IDD_ABOUT));
    WDialogHide();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    WDialogLoad(IDD_QUICKSTART);
    WDialogSelect(IDD_QUICKSTART);
    WDialogShow(-1, -1, 0, ShowModeless);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(UiDialogWidget(IDD_QUICKSTART)->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(Dialogs, DrawingIntoAFieldRaisesNoPaintButShowingDoes) {
    UiBuildDialog(IDD_MAINPLOT, UiMainWindow());
    QWidget *field = UiGraphicsWidget(IDD_MAINPLOT, IDF_MAINPLOT);
    ASSERT_NE(field, nullptr);
    UiDialogWidget(IDD_MAINPLOT)->show();
    auto shown = Pending();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].first, MsgPaint);
    EXPECT_EQ(shown[0].second.FieldId, IDF_MAINPLOT);

    WDialogSelect(IDD_MAINPLOT);
    IGrSelect(GraphicsDialogField, IDF_MAINPLOT);
    GraphicsMoveTo(0.1, 0.1);
    GraphicsLineBy(0.5, 0.5);
    field->repaint();
    EXPECT_TRUE(Pending().empty());

    UiDialogWidget(IDD_MAINPLOT)->resize(400, 300);
    auto resized = Pending();
    ASSERT_FALSE(resized.empty());
    EXPECT_EQ(resized.back().first, MsgResize);
    EXPECT_EQ(resized.back().second.Value1, field->width());
}

namespace {

// Keys as the user types them into a field, over what it shows.
void Type(QWidget *field, const char *text) {
    if (auto *edit = dynamic_cast<QLineEdit *>(field)) edit->selectAll();
    if (auto *spin = dynamic_cast<QAbstractSpinBox *>(field)) spin->selectAll();
    for (const char *c = text; *c; ++c) {
        QKeyEvent press(QEvent::KeyPress, QChar(*c).toUpper().unicode(), Qt::NoModifier,
                        QString(QChar(*c)));
        QApplication::sendEvent(field, &press);
    }
}

} // namespace

// Enter lets the field being typed in, a spin box too, take its value, then presses the default
// button; a focused button keeps the key, and a page without a default button takes only the
// value. With Shift, Ctrl or Alt held Enter takes the value and presses only a focused button;
// the keypad's Enter counts. Esc closes whatever was typed.
TEST_F(Dialogs, EnterPressesTheDefaultButtonAfterTheTypedValue) {
    const Qt::Key ret = Qt::Key_Return, pad = Qt::Key_Enter;
    const Qt::KeyboardModifiers none = Qt::NoModifier, keypad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const int change = MsgFieldChange, button = MsgButton;
    const struct {
        int dialog, field; // where the keyboard focus is; 0 for the dialog itself
        const char *typed;
        Qt::Key key;
        Qt::KeyboardModifiers held;
        std::vector<std::pair<int, int>> messages; // kind, and the field or button id
    } cases[] = {
        {IDD_PILEOPTION,
         IDF_FACTORSHAFT,
         "2.5",
         ret,
         none,
         {{change, IDF_FACTORSHAFT}, {button, IDF_PILEOPTIONAPPLY}}},
        {IDD_PILEOPTION, IDF_FACTORSHAFT, "", ret, none, {{button, IDF_PILEOPTIONAPPLY}}},
        {IDD_FILETYPE, 0, "", pad, keypad, {{button, IDF_FILETYPENEXT}}},
        {IDD_FILETYPE, IDF_FILETYPECSV, "", ret, none, {{button, IDF_FILETYPENEXT}}},
        {IDD_FILETYPE, IDF_FILETYPECANCEL, "", ret, none, {{button, IDF_FILETYPECANCEL}}},
        {IDD_LOADCPTFILE,
         IDF_STARTLINE,
         "4",
         ret,
         none,
         {{change, IDF_STARTLINE}, {button, IDF_IMPORT}}},
        {IDD_LOADCPTFILE, IDF_STARTLINE, "", pad, keypad, {{button, IDF_IMPORT}}},
        {IDD_CUSTOMDATA,
         IDF_CUSTOMCOUNT,
         "7",
         ret,
         none,
         {{change, IDF_CUSTOMCOUNT}, {button, IDF_CUSTOMAPPLY}}},
        {IDD_WICKDRAIN, IDF_WICKMAXTIME, "30", ret, none, {{change, IDF_WICKMAXTIME}}},
        {IDD_WICKDRAIN, IDF_WICKSPACING, "3", ret, none, {{change, IDF_WICKSPACING}}},
        {IDD_PILEOPTION, IDF_FACTORSHAFT, "2.5", ret, shift, {{change, IDF_FACTORSHAFT}}},
        {IDD_LOADCPTFILE, IDF_STARTLINE, "4", ret, ctrl, {{change, IDF_STARTLINE}}},
        {IDD_FILETYPE, 0, "", ret, Qt::AltModifier, {}},
        {IDD_FILETYPE, IDF_FILETYPECANCEL, "", ret, shift, {{button, IDF_FILETYPECANCEL}}},
        {IDD_FILETYPE, IDF_FILETYPECSV, "", pad, keypad | shift, {}},
        {IDD_PILEOPTION, IDF_FACTORSHAFT, "3", Qt::Key_Escape, none, {{button, 2}}},
    };
    for (const auto &c : cases) {
        const std::string name = std::to_string(c.dialog) + "/" + std::to_string(c.field) + " \"" +
                                 c.typed + "\" key " + std::to_string(c.key) + " held " +
                                 std::to_string(c.held.toInt());
        WDialogLoad(c.dialog);
        WDialogSelect(c.dialog);
        WDialogShow(-1, -1, 0, ShowModeless);
        QWidget *focus = c.field ? UiCurrentField(c.field)->widget : UiDialogWidget(c.dialog);
        Pending();
        Type(focus, c.typed);
        QKeyEvent press(QEvent::KeyPress, c.key, c.held);
        QApplication::sendEvent(focus, &press);
        std::vector<std::pair<int, int>> seen;
        for (const auto &[kind, message] : Pending())
            seen.emplace_back(kind, kind == MsgButton ? message.Value1 : message.Value2);
        EXPECT_EQ(seen, c.messages) << name;
        WDialogSelect(c.dialog);
        WDialogHide();
        Pending();
    }
}

// A grid cell being edited takes Enter for its value; the dialog's Apply is not pressed.
TEST_F(Dialogs, EnterInAGridCellBeingEditedStaysWithTheCell) {
    WDialogLoad(IDD_CUSTOMDATA);
    WDialogSelect(IDD_CUSTOMDATA);
    WGridRows(IDF_CUSTOMGRID, 1);
    WDialogShow(-1, -1, 0, ShowModeless);
    auto *grid = dynamic_cast<QTableView *>(UiCurrentField(IDF_CUSTOMGRID)->widget);
    ASSERT_NE(grid, nullptr);
    grid->edit(grid->model()->index(0, 1));
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    Pending();
    Type(editor, "2.5");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
    for (const auto &[kind, message] : Pending())
        EXPECT_NE(kind, MsgButton) << message.Value1;
    WDialogSelect(IDD_CUSTOMDATA);
    double top = 0.0;
    WGridGetCellDouble(IDF_CUSTOMGRID, 2, 1, top);
    EXPECT_EQ(top, 2.5);
    WDialogHide();
}

// Dialog units follow the font in use: a larger font gives wider units, and the old font
// the old ones again.
TEST_F(Dialogs, DialogUnitsFollowTheFont) {
    const QFont font = QApplication::font();
    const int before = UiUnitsX(400);
    QFont larger = font;
    larger.setPointSize(font.pointSize() * 2);
    QApplication::setFont(larger);
    const int wider = UiUnitsX(400);
    QApplication::setFont(font);
    EXPECT_GT(wider, before * 3 / 2);
    EXPECT_EQ(UiUnitsX(400), before);
}

// A caption wider than the results tree is shown whole, by scrolling, not cut off.
TEST_F(Dialogs, TreeCaptionsAreNotCut) {
    WDialogLoad(IDD_RESULTSTREE);
    WDialogSelect(IDD_RESULTSTREE);
    WDialogTreeInsert(IDF_RESULTSTREE, 0, 10001, "CPT Results");
    const QString caption = "Total Soil Unit Weight, Gamma (kN/m^3) of a very long caption";
    WDialogTreeInsert(IDF_RESULTSTREE, 10001, 10018, caption.toStdString());
    WDialogTreeExpand(IDF_RESULTSTREE, 10001);
    WDialogShow(-1, -1, 0, ShowModeless);
    auto *tree = dynamic_cast<QTreeWidget *>(UiCurrentField(IDF_RESULTSTREE)->widget);
    ASSERT_NE(tree, nullptr);
    QApplication::processEvents();
    // A child item sits two indentations in, below the root's branch.
    EXPECT_GE(tree->header()->sectionSize(0),
              2 * tree->indentation() + tree->fontMetrics().horizontalAdvance(caption));
    EXPECT_GT(tree->header()->sectionSize(0), tree->viewport()->width());
    WDialogHide();
}

// The About box leaves no band across its frame empty: every stretch of the frame's height
// without a field stays under a fifth of it.
TEST(AboutBox, NoEmptyBandAcrossTheFrame) {
    const DialogTemplate *about = FindDialogTemplate(IDD_ABOUT);
    ASSERT_NE(about, nullptr);
    const FieldTemplate *frame = nullptr;
    std::vector<std::pair<int, int>> spans;
    for (int i = 0; i < about->fieldCount; ++i) {
        const FieldTemplate &f = about->fields[i];
        if (f.kind == KindGroup)
            frame = &f;
        else
            spans.emplace_back(f.y, f.y + f.h);
    }
    ASSERT_NE(frame, nullptr);
    std::sort(spans.begin(), spans.end());
    int covered = frame->y, widest = 0;
    for (auto [top, bottom] : spans) {
        if (top >= frame->y + frame->h) break;
        widest = std::max(widest, top - covered);
        covered = std::max(covered, bottom);
    }
    widest = std::max(widest, frame->y + frame->h - covered);
    EXPECT_LT(widest, frame->h / 5);
}

// A refused minimum is never written as one end of a range that seems to hold it; limits are
// written the same way in every dialog.
TEST(FieldRefusalWording, ExclusiveAndInclusiveMinimums) {
    const double INF = std::numeric_limits<double>::infinity();
    struct Case {
        FieldLimits limits;
        double value;
        const char *says;
    };
    const Case cases[] = {
        {{1, "L (m)", 0.0, 10000.0, true}, 0.0, "L (m) must be greater than 0 and at most 10000."},
        {{1, "L (m)", 0.0, 10000.0, true}, 1e-9, ""},
        {{1, "L (m)", 0.0, 10000.0, true},
         10001.0,
         "L (m) must be greater than 0 and at most 10000."},
        {{1, "Size", 0.0, INF, true}, -1.0, "Size must be greater than 0."},
        {{1, "Pa (kPa)", 1.0, 1000.0, false}, 0.5, "Pa (kPa) must lie between 1 and 1000."},
        {{1, "Pa (kPa)", 1.0, 1000.0, false}, 1.0, ""},
        {{1, "Min Value", -9999999.9999, 9999999.9999, false},
         1e8,
         "Min Value must lie between -9999999.9999 and 9999999.9999."},
        {{1, "Pa (kPa)", 1.0, 1000.0, false}, INF, "Pa (kPa) must be a number."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FieldRefusal(c.limits, c.value), c.says) << c.value;
}
