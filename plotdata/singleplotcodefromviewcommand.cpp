/*
 * Finds the single-plot code of a View menu command by a linear search of a fixed table.
 */
#include "plotdata/singleplotcodefromviewcommand.h"

namespace {

// One table row: a menu command id and the single-plot code that command shows.
struct ViewCommand {
    int command;
    int code;
};

// Codes 6, 7, 8 and 25 have no command of their own.
constexpr ViewCommand COMMANDS[] = {{40028, 1},  {40033, 2},  {40034, 3},  {40035, 4},  {40036, 5},
                                    {40037, 9},  {40041, 10}, {40040, 11}, {40038, 12}, {40039, 13},
                                    {40056, 14}, {40054, 15}, {40043, 16}, {40055, 17}, {40049, 18},
                                    {40052, 19}, {40042, 20}, {40053, 21}, {40050, 22}, {40045, 23},
                                    {40029, 24}, {40051, 26}, {40030, 27}, {40047, 28}, {40089, 29},
                                    {40085, 30}, {40086, 31}, {40084, 32}, {40087, 33}};

} // namespace

// Each command id appears only once in the table, so the order of rows does not change the result.
// A command not in the table gives 0.
int SINGLEPLOTCODEFROMVIEWCOMMAND(int COMMAND) {
    for (const ViewCommand &c : COMMANDS)
        if (c.command == COMMAND) return c.code;
    return 0;
}
