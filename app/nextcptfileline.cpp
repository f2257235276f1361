#include "app/nextcptfileline.h"

#include <exception>
#include <ios>
#include <string_view>

namespace {

constexpr std::size_t LINEWIDTH = 256;
constexpr std::string_view BYTEORDERMARK = "\xEF\xBB\xBF";

bool ReadLine(std::istream &in, std::streambuf &buffer, std::string &line) {
    constexpr int eof = std::char_traits<char>::eof();
    // Only a line that may start with the mark asks where it starts.
    const bool marked = buffer.sgetc() == 0xEF && in.tellg() == std::streampos(0);
    int c = buffer.sbumpc();
    if (c == eof) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return false;
    }
    // Enough is kept to drop the mark and still have the whole width.
    for (; c != eof && c != '\n' && c != '\r'; c = buffer.sbumpc())
        if (line.size() < LINEWIDTH + BYTEORDERMARK.size()) line += static_cast<char>(c);
    if (c == '\r' && buffer.sgetc() == '\n') buffer.sbumpc();
    if (c == eof) in.setstate(std::ios::eofbit);
    if (marked && line.starts_with(BYTEORDERMARK)) line.erase(0, BYTEORDERMARK.size());
    if (line.size() > LINEWIDTH) line.resize(LINEWIDTH);
    return true;
}

// The file buffer throws when the system refuses a read; the caller hears of it as a bad
// stream instead.
bool Failed(std::istream &in, std::string &problem, const std::string &reason) {
    problem = reason;
    in.setstate(std::ios::badbit);
    return false;
}

} // namespace

bool NEXTCPTFILELINE(std::istream &in, std::string &line, std::string &problem) {
    line.clear();
    std::streambuf *buffer = in.good() ? in.rdbuf() : nullptr;
    if (!buffer) return false;
    try {
        return ReadLine(in, *buffer, line);
    } catch (const std::ios_base::failure &e) {
        return Failed(in, problem, e.code().message());
    } catch (const std::exception &e) {
        return Failed(in, problem, e.what());
    }
}
