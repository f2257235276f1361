/*
 * Runs a step in a forked child that has first taken the user's supplementary groups, gid and uid,
 * and hands the step's string back through a pipe. The parent reads until the pipe closes, then
 * waits for the child. A child killed by a signal, such as the alarm's after STEPSECONDS, yields
 * "ended by signal" and the signal's name.
 */
#include "asuser.h"

#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr unsigned STEPSECONDS = 30;

} // namespace

std::string AsUser(const User &user, const std::function<std::string()> &step) {
    int channel[2];
    if (pipe(channel) != 0) return std::string();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        alarm(STEPSECONDS);
        // Groups go first, then gid, then uid, because after setresuid the child may no longer
        // change its groups or gid.
        if (setgroups(user.groups.size(), user.groups.data()) == 0 &&
            setresgid(user.gid, user.gid, user.gid) == 0 &&
            setresuid(user.uid, user.uid, user.uid) == 0) {
            const std::string said = step();
            static_cast<void>(write(channel[1], said.data(), said.size()));
        }
        _exit(0);
    }
    // The parent closes its write end so that read sees end of file once the child exits.
    close(channel[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, size_t(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? said : std::string("ended by signal ") + strsignal(WTERMSIG(status));
}
