#pragma once
// The main program: start-up, the message loop and the dispatch of every message.
void VELMO();
// Start-up: toolkit, main window and the Quick Start dialog.
void VELMOSTARTUP();
// Help > About.
void ABOUT();
