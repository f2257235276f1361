#pragma once
// The radio button of ground condition OPTION (1 to 3) on page 125; 0 for any other value.
int GROUNDCONDITIONBUTTON(int OPTION);
