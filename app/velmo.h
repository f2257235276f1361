#pragma once
// The main program: start-up, the message loop and the dispatch of every message.
void VELMO();
// Help > About.
void ABOUT();
