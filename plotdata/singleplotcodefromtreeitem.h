#pragma once

// Single-plot code of results tree item ITEM (10002..10034); 0 for the root and others.
int SINGLEPLOTCODEFROMTREEITEM(int ITEM);
