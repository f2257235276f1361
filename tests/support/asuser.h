#pragma once
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// Another user's ids, taken by a child process so that the system, not the program, decides
// what a step may do; only root may take them.
struct User {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// What the step said, run in a child process that has taken the user's ids; empty when the ids
// could not be taken. An alarm ends a step that waits on something, which is then said.
std::string AsUser(const User &user, const std::function<std::string()> &step);
