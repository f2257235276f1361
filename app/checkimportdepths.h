#pragma once
// Depths of the n staged points, from the chosen depth column, must start at or below the
// surface and never decrease. The first that does not leaves IMPORTERROR at
// IMPORTDEPTHERROR with its file line in IMPORTERRORLINE and the message in IMPORTERRORTEXT.
constexpr int IMPORTDEPTHERROR = 100;
bool CHECKIMPORTDEPTHS(int n);
