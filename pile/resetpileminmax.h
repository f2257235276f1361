#pragma once
// Refills the pile plot layout dialog with the Reset captions and the automatic range of
// panel FIGID.
void RESETPILEMINMAX();
