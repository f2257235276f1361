/*
 * Tests a folder's mode for a shared folder and, inside one, refuses another user's file or a file
 * with more than one hard link.
 */
#include "ui/system.h"

#include <unistd.h>

bool IOsSharedFolder(const struct stat &folder) {
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & (S_IWOTH | S_IWGRP));
}

std::string IOsSharedFileRefusal(const struct stat &folder, const struct stat &file) {
    if (!IOsSharedFolder(folder)) return std::string();
    if (file.st_uid != geteuid()) return "it belongs to another user of a shared folder";
    if (file.st_nlink > 1) return "it has other links";
    return std::string();
}
