#pragma once
// Apply of the single-parameter plot window: the range and thickness fields become the
// values in force and the plot of single-plot CODE is drawn again, without blanking. A range
// field that holds no acceptable number, or a typed range whose minimum is not below its
// maximum, is refused with a message and nothing changes.
void UPDATELOADCPTSINGLEPLOT(int CODE);
