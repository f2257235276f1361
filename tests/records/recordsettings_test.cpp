// The one description of the record settings against the settings panel's template and the
// project file's byte layout.
#include "app/recordsettingfield.h"
#include "data/projectfilelayout.h"
#include "data/recordsettingproblem.h"
#include "data/recordsettings.h"
#include "resources/resourceids.h"
#include "resources/templates.h"
#include "ui/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Scans the settings panel's template for the field with this id. A missing template or an unknown
// id gives null, which the caller's ASSERT_NE turns into a failure for that setting.
const FieldTemplate *TemplateField(int id) {
    const DialogTemplate *d = FindDialogTemplate(IDD_RECORDSETTINGS);
    for (int i = 0; d && i < d->fieldCount; ++i)
        if (d->fields[i].id == id) return &d->fields[i];
    return nullptr;
}

// Every setting must have a template field of the matching kind. Lists are checked by kind alone,
// and check boxes also by caption. Numeric fields must show the default exactly as IDoubleToString
// writes it.
TEST(RecordSettings, TemplateShowsTheStartUpDefaultsAndRanges) {
    for (int i = 0; i < RECORDSETTINGCOUNT; ++i) {
        const RecordSetting &s = RECORDSETTINGS[i];
        SCOPED_TRACE(s.name);
        const FieldTemplate *f = TemplateField(RECORDSETTINGFIELD(i));
        ASSERT_NE(f, nullptr);
        if (s.control == ListField) {
            EXPECT_EQ(f->kind, KindComboBox);
            continue;
        }
        if (s.control == CheckBoxField) {
            EXPECT_EQ(f->kind, KindCheckBox);
            EXPECT_STREQ(f->caption, s.label);
            continue;
        }
        EXPECT_EQ(f->kind, KindDouble);
        ASSERT_NE(f->caption, nullptr);
        EXPECT_EQ(std::string(f->caption), IDoubleToString(s.defaultValue));
        // A range the template gives is the one the table enforces.
        if (f->maximum > f->minimum) {
            EXPECT_EQ(f->minimum, s.minimum);
            EXPECT_EQ(f->maximum, s.maximum);
        }
    }
}

// Every byte of the settings tail of a record block and of the project settings block is
// covered once, in file order, with a width that fits the type.
TEST(RecordSettings, FileOffsetsTileTheBlocks) {
    // Each setting takes 8 bytes when all is set and 4 otherwise, so the offsets must run from 0
    // without gaps. For example, an 8-byte setting at 0 puts the next one at 8. The last setting
    // must begin at OLDRECORDSETTINGSWIDTH.
    size_t at = 0;
    for (const RecordSetting &s : RECORDSETTINGS) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(size_t(s.blockOffset), at);
        at += s.all ? 8 : 4;
    }
    EXPECT_EQ(at, RECORDSETTINGSWIDTH);
    EXPECT_EQ(RECORDSETTINGS[RECORDSETTINGCOUNT - 1].blockOffset, int(OLDRECORDSETTINGSWIDTH));

    // In the project block, settings whose projectOffset is zero are skipped. The rest follow the
    // text part in table order, then come the project settings (8 bytes when real), and the sum
    // must end at PROJECTCOUNTOFFSET.
    at = PROJECTTEXTWIDTH;
    for (const RecordSetting &s : RECORDSETTINGS) {
        if (!s.projectOffset) continue;
        EXPECT_EQ(size_t(s.projectOffset), at) << s.name;
        at += s.all ? 8 : 4;
    }
    for (const ProjectSetting &s : PROJECTSETTINGS) {
        EXPECT_EQ(s.offset, at) << s.label;
        at += s.real ? 8 : 4;
    }
    EXPECT_EQ(at, PROJECTCOUNTOFFSET);
    // Pins the size of 100 record blocks plus the project block at 4008 bytes.
    EXPECT_EQ(RecordBlockSize(100) + PROJECTBLOCK, 4008u);
}

TEST(RecordSettings, ProblemsNameTheRule) {
    // Finds the setting by name. An unknown name returns text that no case expects, so a misspelt
    // name fails instead of passing.
    auto problem = [](const char *name, double value) {
        for (const RecordSetting &s : RECORDSETTINGS)
            if (std::string(s.name) == name) return RECORDSETTINGPROBLEM(s, value);
        return std::string("no such setting");
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *name;
        double value;
        const char *says;
    };
    // An empty says means the value is accepted. The bounds are inclusive, as -11000, 1.0 and 50.0
    // show. NaN and infinity are reported as not being numbers.
    const Case cases[] = {
        {"SURFACELEVEL", -11000.0, ""},
        {"SURFACELEVEL", -1e300, "must lie between -11000 and 9000"},
        {"GAMMASOIL", 1e308, "must lie between 0 and 100"},
        {"ARF", 1.01, "must lie between 0 and 1"},
        {"SURFACELEVEL", nan, "must be a number"},
        {"ARF", std::numeric_limits<double>::infinity(), "must be a number"},
        {"GAMMAWATER", 1e-300, "must lie between 1 and 100"},
        {"GAMMAWATER", 1.0, ""},
        {"GAMMAWATER", 0.0, "must lie between 1 and 100"},
        {"PAPRESSURE", -100.0, "must lie between 1 and 1000"},
        {"NKT", 1.0, ""},
        {"NKT", 50.0, ""},
        {"NKT", 50.5, "must lie between 1 and 50"},
        {"NKT", 0.99, "must lie between 1 and 50"},
        {"DRILLOUTDEPTH", 0.0, ""},
        {"DRILLOUTDEPTH", -0.01, "must lie between 0 and 10000"},
        {"AVERAGEOPTION", 3, ""},
        {"AVERAGEOPTION", -2147483648.0, "must lie between 1 and 3"},
        {"PLOTINLEVEL", 1077084160, "must lie between 0 and 1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(problem(c.name, c.value), c.says) << c.name << " " << c.value;
}

} // namespace
