#pragma once
// Copies the options dialog into the stored pile options. A value outside what its field
// accepts is refused with a message naming the field, and nothing is stored: returns false
// then.
bool SAVEPILEOPTION();
