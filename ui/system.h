#pragma once
// Toolkit layer: system calls (registry, paths, documents, raw binary files).
#include <string>

// Registry values are strings under keys such as "HKEY_CURRENT_USER\Software\ZRM\TERVOX".
// Per-user keys live in the user's settings, per-machine keys in the system settings.
// Both return 0 on success and a negative status when the value cannot be read or written.
int IOsRegistryGet(const std::string &key, const std::string &name, std::string &value);
int IOsRegistryPut(const std::string &key, const std::string &name, const std::string &value);

// The name completed with the current directory; leading and trailing blanks ignored.
std::string IOsFullPathname(const std::string &name);
// Opens the document with the program the system associates with its type; 0 on success.
// In scripted runs (CommonDialogsScripted) nothing is launched: only the path is recorded.
int IOsOpenDocument(const std::string &path);
// The path last passed to IOsOpenDocument.
std::string IOsLastDocument();

// Raw binary files. Modes of IFileOpen.
constexpr int FileReadOnly = 0;
constexpr int FileCreate = 1; // replaces an existing file
// handle is -1 when the file cannot be opened; leading and trailing blanks of the path
// are ignored. Every call returns 0 on success and -1 on failure; a read that meets the
// end of the file before count bytes fails, and moved tells how many bytes came.
int IFileOpen(const std::string &path, int mode, int &handle);
int IFileRead(int handle, void *data, int count, int &moved);
int IFileReadChar(int handle, char *text, int count, int &moved);
int IFileWrite(int handle, const void *data, int count, int &moved);
int IFileWriteChar(int handle, const char *text, int count, int &moved);
// Flushes and closes; a failed flush of earlier writes is reported here.
int FileClose(int handle);
