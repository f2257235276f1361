#pragma once
// Apply of the single-parameter plot window: the range and thickness fields become the
// values in force and the plot of single-plot CODE is drawn again, without blanking.
void UPDATELOADCPTSINGLEPLOT(int CODE);
