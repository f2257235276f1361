// Every tool on every fixture sounding, with inputs its dialogs accept: no grid cell, field,
// plot text or CSV file may show NaN or Infinity, nor a number too wide for its cell.
#include "../support/press.h"
#include "../support/programwindows.h"
#include "../support/storefixturerecord.h"
#include "app/importcptfile.h"
#include "app/loadcptoptiondialog.h"
#include "app/opencptfile.h"
#include "app/processmenu.h"
#include "app/recordsettingfield.h"
#include "app/savecptoptiondialog.h"
#include "data/inputpara.h"
#include "data/recordsettings.h"
#include "data/variables.h"
#include "liquefaction/liquefactionlimits.h"
#include "pile/pileoptionlimits.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/numbers.h"
#include "ui/uistate.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool NotFinite(const QString &text) {
    static const QRegularExpression word("\\b(nan|inf|infinity)\\b|\\*\\*\\*",
                                         QRegularExpression::CaseInsensitiveOption);
    return text.contains(word);
}

// The texts of the dialogs that hold numbers: grid cells and headings, number fields and the
// texts of graphics fields. Returns the first that shows NaN or Infinity.
std::string FirstNotFinite(std::initializer_list<int> dialogs) {
    for (int d : dialogs) {
        UiDialog *dialog = UiFindDialog(d);
        if (!dialog) continue;
        for (auto &[id, field] : dialog->fields) {
            const std::string where = std::to_string(d) + "/" + std::to_string(id) + ": ";
            if (auto *view = dynamic_cast<QTableView *>(field.widget)) {
                const QAbstractItemModel &m = *view->model();
                for (int c = 0; c < m.columnCount(); ++c) {
                    const QString heading = m.headerData(c, Qt::Horizontal).toString();
                    if (NotFinite(heading)) return where + heading.toStdString();
                    for (int r = 0; r < m.rowCount(); ++r) {
                        const QString cell = m.data(m.index(r, c)).toString();
                        if (NotFinite(cell)) return where + cell.toStdString();
                    }
                }
            } else if (auto *edit = dynamic_cast<QLineEdit *>(field.widget)) {
                if (NotFinite(edit->text())) return where + edit->text().toStdString();
            } else if (field.list) {
                for (const Primitive &p : field.list->items)
                    if (p.kind == PrimKind::Text && NotFinite(p.text))
                        return where + p.text.toStdString();
            }
        }
    }
    return {};
}

std::string FileText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Command(int id) {
    int quit = 0;
    PROCESSMENU(id, quit);
}

void Put(int dialog, int field, const std::string &text) {
    WDialogSelect(dialog);
    WDialogPutString(field, text);
}

// Saves a results table through its CSV command and checks the file.
void ExpectFiniteCsv(int command, const std::string &name) {
    CommonDialogQueueFile(name);
    Command(command);
    const std::string text = FileText(name);
    EXPECT_FALSE(text.empty()) << name;
    EXPECT_FALSE(NotFinite(QString::fromStdString(text))) << name;
}

struct Fixture {
    const char *file;
    int kind, start, unit; // file kind of the import dialog, first data line, fs and u2 unit
};

const Fixture fixtures[] = {
    {"cpt-clay-sand.txt", 1, 2, 2}, {"cpt07.txt", 1, 4, 2},
    {"cpt11.txt", 1, 1, 2},         {"multi-a.txt", 1, 2, 2},
    {"multi-b.txt", 1, 2, 2},       {"multi-c-record-with-a-forty-letter-name1.txt", 1, 2, 2},
    {"cpt-gef-long.gef", 3, 21, 1}, {"cpt10000.txt", 1, 1, 2},
};

void PrintTo(const Fixture &f, std::ostream *out) {
    *out << f.file;
}

// From a copy in the test's own folder: the file picker makes the chosen file's folder the
// current one, where the CSV files and the trace are written.
void Import(const Fixture &f) {
    const std::filesystem::path copy = std::filesystem::current_path() / f.file;
    std::filesystem::copy_file(FixturePath(f.file), copy,
                               std::filesystem::copy_options::overwrite_existing);
    CommonDialogQueueFile(copy.string());
    OPENCPTFILE(f.kind);
    WDialogSelect(IDD_LOADCPTFILE);
    WDialogPutInteger(IDF_STARTLINE, f.start);
    WDialogPutOption(IDF_FSUNIT, f.unit);
    WDialogPutOption(IDF_U2UNIT, f.unit);
    IMPORTCPTFILE();
}

void Pile() {
    Command(IDC_PILETOOL);
    // Each section type with its defaults under each approach in turn, over a spread of
    // categories and kc groups.
    for (int type = 1; type <= 6; ++type) {
        DESIGNAPPROACH = 1 + type % 3;
        WDialogSelect(IDD_PILETOOL);
        WDialogPutOption(IDF_PILESECTIONTYPE, type);
        Press(IDD_PILETOOL, IDF_PILESECTIONTYPE, MsgFieldChange);
        WDialogSelect(IDD_PILETOOL);
        WDialogPutOption(IDF_PILECATEGORY, 1 + 7 * type % 18);
        WDialogPutOption(IDF_PILEKCGROUP, 1 + 5 * type % 18);
        Press(IDD_PILETOOL, IDF_PILECALCULATE);
        Command(IDC_PILETABLE);
        EXPECT_EQ(FirstNotFinite({IDD_PILETOOL, IDD_PILERESULTS}), "")
            << "approach " << DESIGNAPPROACH << ", section " << type;
    }
    ExpectFiniteCsv(IDC_PILECSV, "pile.csv");
    PILELENGTH = CPTDEPTH(CPTLINE) / 2.0;
    PILEHEADDEPTH = PILELENGTH / 4.0;
    Command(IDC_TBSETTLEMENT);
    Press(IDD_PSCURVE, IDF_PSTOGGLE);
    EXPECT_EQ(FirstNotFinite({IDD_PSCURVE}), "") << "load-settlement";
}

struct CyclicInputs {
    int method, condition;
    const char *magnitude, *amax, *fill, *gamma, *cut;
};

// The smallest value a field accepts; above a minimum that is refused, the 1e-9 a user may
// type.
double LeastAccepted(double minimum, bool refused) {
    return refused ? minimum + 1e-9 : minimum;
}

// With least, the field it names is typed its smallest value in every run.
void Cyclic(const FieldLimits *least = nullptr) {
    Command(IDC_CYCLICTOOL);
    const CyclicInputs inputs[] = {
        {1, IDF_LIQFLATGROUND, "7.5", "0.09", "1", "20", "1"},
        {2, IDF_LIQFLATGROUND, "5.5", "0.5", "1", "20", "1"},
        {1, IDF_LIQEMBANKMENT, "8.5", "0.3", "3", "18", "1"},
        {2, IDF_LIQEMBANKMENT, "6", "0.2", "0", "0", "1"},
        {1, IDF_LIQEXCAVATION, "7", "0.25", "1", "20", "1.5"},
        {2, IDF_LIQEXCAVATION, "9", "1", "1", "20", "0"},
    };
    for (const CyclicInputs &in : inputs) {
        WDialogSelect(IDD_CYCLICTOOL);
        WDialogPutOption(IDF_LIQMETHOD, in.method);
        WDialogPutRadioButton(in.condition);
        Put(IDD_CYCLICTOOL, IDF_LIQMAGNITUDE, in.magnitude);
        Put(IDD_CYCLICTOOL, IDF_LIQAMAX, in.amax);
        Put(IDD_CYCLICTOOL, IDF_LIQFILLHEIGHT, in.fill);
        Put(IDD_CYCLICTOOL, IDF_LIQFILLGAMMA, in.gamma);
        Put(IDD_CYCLICTOOL, IDF_LIQCUTDEPTH, in.cut);
        if (least)
            Put(IDD_CYCLICTOOL, least->field,
                IDoubleToString(LeastAccepted(least->minimum, least->aboveMinimum)));
        Press(IDD_CYCLICTOOL, IDF_LIQCALCULATE);
        Command(IDC_CYCLICTABLE);
        EXPECT_EQ(FirstNotFinite({IDD_CYCLICTOOL, IDD_CYCLICRESULTS}), "")
            << "cyclic, Mw " << in.magnitude << ", amax " << in.amax;
    }
    ExpectFiniteCsv(IDC_CYCLICCSV, "cyclic.csv");
}

void Flow() {
    Command(IDC_FLOWTOOL);
    Command(IDC_FLOWTABLE);
    EXPECT_EQ(FirstNotFinite({IDD_FLOWTOOL, IDD_FLOWRESULTS}), "") << "flow";
    ExpectFiniteCsv(IDC_FLOWCSV, "flow.csv");
}

} // namespace

class ToolsFinite : public testing::TestWithParam<Fixture> {};

TEST_P(ToolsFinite, NoNaNOrInfinityInAnyTool) {
    StartProgramWindows();
    Import(GetParam());
    ASSERT_EQ(CPTFILENUM, 1) << IMPORTERROR << " " << IMPORTERRORLINE << " "
                             << IMPORTERRORTEXT.str();
    EXPECT_EQ(FirstNotFinite({IDD_MAINPLOT, IDD_GENERALRESULTS}), "") << "main page and grid";
    ExpectFiniteCsv(IDC_EXPORTGRID, "grid.csv");
    Pile();
    Cyclic();
    Flow();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ToolsFinite, testing::ValuesIn(fixtures),
                         [](const testing::TestParamInfo<Fixture> &param) {
                             std::string name = param.param.file;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// One settings field at the smallest value its dialog accepts (just above a refused minimum),
// the others at their defaults: a quotient by it must still fit its column.
struct Least {
    std::string name;
    std::function<void()> set;
    const FieldLimits *liquefaction = nullptr;
};

std::vector<Least> LeastSettings() {
    std::vector<Least> cases;
    for (int i = 0; i < RECORDSETTINGCOUNT; ++i) {
        const RecordSetting &s = RECORDSETTINGS[i];
        if (s.control != NumberField) continue;
        cases.push_back({s.name, [i, &s] {
                             LOADCPTOPTIONDIALOG();
                             Put(IDD_RECORDSETTINGS, RECORDSETTINGFIELD(i),
                                 IDoubleToString(LeastAccepted(s.minimum, s.aboveMinimum)));
                             ASSERT_TRUE(SAVECPTOPTIONDIALOG()) << CommonDialogLastMessage();
                         }});
    }
    for (const SettingField &f : PILEOPTIONLIMITS) {
        cases.push_back({f.limits.label, [&f] {
                             *f.setting = LeastAccepted(f.limits.minimum, f.limits.aboveMinimum);
                             if (f.setting == &PILEE) PILESECTIONDATA(1) = PILEE;
                         }});
    }
    for (const SettingField &f : LIQUEFACTIONLIMITS)
        cases.push_back({f.limits.label, [] {}, &f.limits});
    return cases;
}

TEST(ToolsFiniteLeastSettings, NoNaNInfinityOrAsterisks) {
    for (const Least &c : LeastSettings()) {
        SCOPED_TRACE(c.name);
        StartProgramWindows();
        Import(fixtures[0]);
        ASSERT_EQ(CPTFILENUM, 1);
        c.set();
        EXPECT_EQ(FirstNotFinite({IDD_MAINPLOT, IDD_GENERALRESULTS}), "") << "main page and grid";
        ExpectFiniteCsv(IDC_EXPORTGRID, "grid.csv");
        Pile();
        Cyclic(c.liquefaction);
        Flow();
    }
}

// The wick drain tool needs no record: both patterns and drainages at their defaults and at
// the ends of what the page takes.
TEST(ToolsFiniteWickDrain, TableAndPlot) {
    StartProgramWindows();
    Command(IDC_WICKDRAINTOOL);
    for (int pattern = 1; pattern <= 2; ++pattern) {
        for (int drainage = 1; drainage <= 2; ++drainage) {
            WDialogSelect(IDD_WICKDRAIN);
            WDialogPutOption(IDF_WICKPATTERN, pattern);
            WDialogPutOption(IDF_WICKDRAINAGE, drainage);
            Press(IDD_WICKDRAIN, IDF_WICKCALCULATE);
            Command(IDC_WICKDRAINTABLE);
            EXPECT_EQ(FirstNotFinite({IDD_WICKDRAIN, IDD_WICKDRAINTABLE}), "")
                << "pattern " << pattern << ", drainage " << drainage;
        }
    }
}
