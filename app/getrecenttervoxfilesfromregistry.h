#pragma once
// Reads the recent-file list from the registry (creating missing entries empty) and shows it
// in the File > Recent Files items of the main window.
void GETRECENTTERVOXFILESFROMREGISTRY();
