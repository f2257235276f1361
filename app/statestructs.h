#pragma once
// Every state struct of the program, each defined here and nowhere else: a struct whose
// instance is declared but not listed here leaves its name undefined at link time.
#include <cstddef>
#include <span>

struct StateStruct {
    const char *name;
    void *object;
    std::size_t size;
    // Ends the instance and constructs it afresh in place, with its defaults.
    void (*reset)();
    // Constructs a fresh copy at WHERE, which holds SIZE bytes suitably aligned.
    void (*construct)(void *where);
};

extern const std::span<const StateStruct> STATESTRUCTS;
