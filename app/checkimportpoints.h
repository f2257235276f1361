#pragma once
// The n staged points, from the chosen columns and converted to the units of the record
// store, must hold values that every way in accepts: depths zero or positive (downward from
// the surface, in file order, stepping back or not) and qc, fs and u2 within their limits.
// The first that does not leaves IMPORTERROR at IMPORTVALUEERROR with its file line in
// IMPORTERRORLINE and the message in IMPORTERRORTEXT.
constexpr int IMPORTVALUEERROR = 100;
bool CHECKIMPORTPOINTS(int n);
