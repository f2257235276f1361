#pragma once
// Follows a change of the pile plot layout list: panel FIGID takes the chosen parameter at
// once and the dialog shows its caption and automatic range.
void CLICKPILEPLOTSELECTIONMENU();
