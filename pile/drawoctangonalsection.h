#pragma once
// Octagonal section: a regular octagon with its width across flats.
void DRAWOCTANGONALSECTION();
