#include "app/nextcptfileline.h"

namespace {

constexpr std::size_t LINEWIDTH = 256;
const std::string BYTEORDERMARK = "\xEF\xBB\xBF";

} // namespace

bool NEXTCPTFILELINE(std::istream &in, std::string &line) {
    line.clear();
    std::streambuf *buffer = in.good() ? in.rdbuf() : nullptr;
    if (!buffer) return false;
    constexpr int eof = std::char_traits<char>::eof();
    // Only a line that may start with the mark asks where it starts.
    const bool marked = buffer->sgetc() == 0xEF && in.tellg() == std::streampos(0);
    int c = buffer->sbumpc();
    if (c == eof) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return false;
    }
    // Enough is kept to drop the mark and still have the whole width.
    for (; c != eof && c != '\n' && c != '\r'; c = buffer->sbumpc())
        if (line.size() < LINEWIDTH + BYTEORDERMARK.size()) line += static_cast<char>(c);
    if (c == '\r' && buffer->sgetc() == '\n') buffer->sbumpc();
    if (c == eof) in.setstate(std::ios::eofbit);
    if (marked && line.starts_with(BYTEORDERMARK)) line.erase(0, BYTEORDERMARK.size());
    if (line.size() > LINEWIDTH) line.resize(LINEWIDTH);
    return true;
}
