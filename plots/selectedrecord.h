#pragma once
// The record selected in the record list of dialog 137 (0 when none), which is left current.
int SELECTEDRECORD();
