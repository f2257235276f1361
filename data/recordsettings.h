#pragma once
// The ten per-record settings, listed once: each is held per record (the arrays ending in
// ALL) and once as the working copy of the current record. The table gives their defaults,
// the settings panel's field and label, the values the program accepts and their place in
// the project file.
#include "data/variables.h"

// How the settings panel shows a setting.
enum SettingControl { NumberField, ListField, CheckBoxField };

struct RecordSetting {
    const char *name;  // the working copy, as the data model names it
    const char *label; // caption in the settings panel
    int field;         // field of the settings panel
    SettingControl control;
    double defaultValue;
    // Accepted values; a real must also be finite. Only a refused minimum may go without a
    // maximum, as in the number fields of the dialogs.
    double minimum, maximum;
    bool aboveMinimum; // the minimum itself is refused
    int blockOffset;   // bytes after the points of a record block
    int projectOffset; // in the project settings block; 0 when the block does not hold it
    bool loaded;       // the loader copies it into the working set
    double *working;
    RealPoints *all;
    int *workingInteger; // an integer setting has these two instead
    IntPoints *allInteger;

    double stored(int k) const { return all ? (*all)(k) : (*allInteger)(k); }
    void store(int k, double value) const {
        if (all)
            (*all)(k) = value;
        else
            (*allInteger)(k) = static_cast<int>(value);
    }
    double current() const { return working ? *working : *workingInteger; }
    void setCurrent(double value) const {
        if (working)
            *working = value;
        else
            *workingInteger = static_cast<int>(value);
    }
};

constexpr int RECORDSETTINGCOUNT = 10;
// In the order of the project file.
extern const RecordSetting RECORDSETTINGS[RECORDSETTINGCOUNT];
