#pragma once
// Copies the options dialog into the stored pile options. A factor that is not a number
// above 0, or another value that is not a number of 0 or more, is refused with a message
// naming its field, and nothing is stored: returns false then.
bool SAVEPILEOPTION();
