#pragma once
// The drill-out depth stored for record RECORD; 0 when RECORD is none (0) or past the store.
double RECORDDRILLOUTDEPTH(int RECORD);
