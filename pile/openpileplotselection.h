#pragma once
// Fills the pile plot layout dialog for panel FIGID with the opening captions and the
// panel's automatic range; the caller has loaded it and shows it.
void OPENPILEPLOTSELECTION();
