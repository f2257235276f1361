#include "ui/trace.h"
#include "ui/internal.h"
#include "ui/numbers.h"
#include "ui/system.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Opened once per run; the path stays where it was made even when the current
// directory moves later.
std::FILE *traceFile = nullptr;
bool traceTried = false;

std::FILE *TraceFile() {
    if (traceTried) return traceFile;
    traceTried = true;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::current_path(ec);
    // A name that cannot be opened safely, such as a link, pipe or file another user put in a
    // shared folder, or a hard link there, is passed over without a word: the trace is no
    // reason to stop.
    for (const char *name : {"debug", "debug.txt", "debug.dat"}) {
        traceFile = IOsCreateOutput((dir / name).string());
        if (traceFile) break;
    }
    return traceFile;
}

void WriteLine(const std::string &line) {
    std::FILE *file = TraceFile();
    if (!file) return;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fwrite("\r\n", 1, 2, file);
    std::fflush(file);
}

std::string WithoutBlanks(const std::string &text) {
    std::string result;
    for (char c : text)
        if (c != ' ') result += c;
    return result;
}

void WriteValue(const std::string &label, const std::string &value) {
    size_t end = label.find_last_not_of(' ');
    std::string head = end == std::string::npos ? std::string() : label.substr(0, end + 1);
    WriteLine(head + "=" + WithoutBlanks(value));
}

} // namespace

void DebugTraceText(const std::string &text) {
    WriteLine(text);
}

void DebugTraceInteger(const std::string &label, int value) {
    WriteValue(label, IntegerToString(value));
}

void DebugTraceDouble(const std::string &label, double value) {
    WriteValue(label, IDoubleToString(value));
}

void DebugTraceReal(const std::string &label, float value) {
    WriteValue(label, IRealToString(value));
}

void UiResetTrace() {
    if (traceFile) std::fclose(traceFile);
    traceFile = nullptr;
    traceTried = false;
}
