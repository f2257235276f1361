#pragma once
// Fills and shows the wick drain results table (dialog 149) from the last run: one row per
// time point in years, months and days, with the degree without and with drains.
void DISPLAYWICKDRAINDATA();
