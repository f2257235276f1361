#pragma once
// Every state struct of the program, each instance defined and listed here and nowhere else;
// a test fails on writable data of the program's libraries that has no row.
#include <cstddef>
#include <span>

struct StateStruct {
    // The instance's name, as the compiled libraries list it.
    const char *name;
    void *object;
    std::size_t size;
    // Ends the instance and constructs it afresh in place, with its defaults.
    void (*reset)();
    // Constructs a fresh copy at WHERE, which holds SIZE bytes suitably aligned.
    void (*construct)(void *where);
};

extern const std::span<const StateStruct> STATESTRUCTS;
