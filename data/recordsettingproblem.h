#pragma once
#include "data/recordsettings.h"

#include <string>

// Why value is refused for the setting, such as "must be greater than 0"; empty when it is
// accepted.
std::string RECORDSETTINGPROBLEM(const RecordSetting &setting, double value);
