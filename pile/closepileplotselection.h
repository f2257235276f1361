#pragma once
// Stores the pile plot layout dialog's parameter and range into panel FIGID.
void CLOSEPILEPLOTSELECTION();
