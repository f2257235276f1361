#pragma once
#include <string>
// Registry key and value names of the recent-file list.
inline constexpr const char *RECENTFILESKEY = "HKEY_CURRENT_USER\\Software\\ZRM\\TERVOX";
inline std::string RECENTFILEVALUE(int k) {
    return "RecentFile" + std::to_string(k);
}
