/*
 * Writes bytes to a file in one open, put and close; the stream's problem text, empty on success,
 * decides the result.
 */
#include "ui/system.h"

bool IOsWriteOutput(const std::string &path, std::string_view bytes, std::string &problem) {
    OutputStream file;
    if (IOsOutputOpen(file, path)) {
        IOsOutputPut(file, bytes);
        IOsOutputClose(file);
    }
    problem = file.problem;
    return problem.empty();
}
