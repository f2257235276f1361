/*
 * Writes MAXIMPORTLINES with a comma before each group of three digits, counting from the right.
 */
#include "app/importlimittext.h"
#include "data/importbuffers.h"

std::string IMPORTLIMITTEXT() {
    std::string text = std::to_string(MAXIMPORTLINES);
    for (int at = int(text.size()) - 3; at > 0; at -= 3)
        text.insert(size_t(at), ",");
    return text;
}
