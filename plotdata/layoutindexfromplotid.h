#pragma once

// Item of the plot layout list that shows PLOTID; 0 when the list does not offer it.
int LAYOUTINDEXFROMPLOTID(int PLOTID);
