// The path looked up one name at a time from descriptors, as the system looks it up, so that
// each link met on the way is judged before it is followed.
#include "ui/system.h"

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MAXLINKS = 40;
constexpr int LOOKUP = O_PATH | O_NOFOLLOW | O_CLOEXEC;

// The path's names go before those still to be looked up; "." names nothing.
void Prepend(std::deque<std::string> &names, const std::string &path) {
    std::deque<std::string> ahead;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(at, end - at);
        if (!name.empty() && name != ".") ahead.push_back(std::move(name));
        at = end + 1;
    }
    names.insert(names.begin(), ahead.begin(), ahead.end());
}

std::string Join(const std::string &folder, const std::string &name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string Parent(const std::string &folder) {
    const size_t slash = folder.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

std::string WorkingFolder() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

// The link may be followed unless another user put it in a shared folder.
bool MayFollow(int folder, const struct stat &link) {
    struct stat holder {};
    if (fstat(folder, &holder) != 0) return false;
    if (!IOsSharedFolder(holder)) return true;
    return link.st_uid == geteuid() || link.st_uid == holder.st_uid;
}

// What the link holds; false when it cannot be read whole.
bool LinkText(int link, std::string &text) {
    text.assign(PATH_MAX, '\0');
    const ssize_t size = readlinkat(link, "", text.data(), text.size());
    if (size <= 0 || size_t(size) >= text.size()) return false;
    text.resize(size_t(size));
    return true;
}

// Moves the walk to another folder, closing the one it leaves.
void Enter(int &folder, int next) {
    close(folder);
    folder = next;
}

} // namespace

std::string IOsFollowLinks(const std::string &path, FollowedPath &followed) {
    followed = FollowedPath();
    std::deque<std::string> names;
    Prepend(names, path);
    const bool absolute = !path.empty() && path.front() == '/';
    std::string where = absolute ? "/" : WorkingFolder();
    int folder = open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    int links = 0;
    while (folder >= 0 && !names.empty()) {
        const std::string name = names.front();
        names.pop_front();
        if (name == "..") {
            Enter(folder, openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            where = Parent(where);
            continue;
        }
        const int found = openat(folder, name.c_str(), LOOKUP);
        struct stat status {};
        if (found < 0 || fstat(found, &status) != 0) {
            const int error = errno;
            if (found >= 0) close(found);
            // A last name that does not exist yet is one to create.
            Prepend(names, name);
            if (error == ENOENT && names.size() == 1) break;
            Enter(folder, -1);
            errno = error;
            break;
        }
        if (!S_ISLNK(status.st_mode)) {
            if (names.empty()) {
                close(found);
                names.push_back(name);
                break;
            }
            Enter(folder, found);
            where = Join(where, name);
            continue;
        }
        std::string text;
        const bool followable = MayFollow(folder, status);
        const bool read = ++links <= MAXLINKS && LinkText(found, text);
        close(found);
        if (!followable || !read) {
            close(folder);
            followed.path = Join(where, name);
            return followable ? "its symbolic link cannot be followed"
                              : "the link " + followed.path +
                                    " belongs to another user of a shared folder and is not "
                                    "followed";
        }
        Prepend(names, text);
        if (text.front() == '/') {
            Enter(folder, open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            where = "/";
        }
    }
    followed.folder = folder;
    followed.name = names.empty() ? "." : names.front();
    followed.path = where;
    for (const std::string &name : names)
        followed.path = Join(followed.path, name);
    return std::string();
}
