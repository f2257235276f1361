#pragma once
// Writes the stored pile options into the options dialog (dialog 123, left current): the
// factors of the design approach with its Ft row shown or hidden, the unsupported length and
// the settlement inputs, and the head depth when HEADDEPTH is set.
void SHOWPILEOPTIONS(bool HEADDEPTH);
