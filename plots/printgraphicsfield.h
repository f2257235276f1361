#pragma once
#include <string>
// Print set-up, then the field's area 0.01..0.99 on one page under a job title.
void PRINTGRAPHICSFIELD(int dialogId, int fieldId, const std::string &title);
