/*
 * Turns byte offsets into 1-based line numbers. It sorts the offsets, walks the text once and
 * counts line ends up to each offset in turn, so many lookups cost a single pass. LineOfOffset is
 * the case of one offset.
 */
#include "tools/common/TextLines.h"

#include <algorithm>
#include <numeric>

std::vector<int> LinesOfOffsets(std::string_view text, const std::vector<std::size_t>& offsets)
{
    std::vector<std::size_t> order(offsets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return offsets[a] < offsets[b]; });

    std::vector<int> lines(offsets.size());
    int line = 1;
    std::size_t pos = 0;
    for (const std::size_t i : order) {
        // An offset past the end is clamped, so it gets the number of the text's last line.
        const std::size_t until = std::min(offsets[i], text.size());
        for (; pos < until; ++pos) {
            if (text[pos] == '\n' || (text[pos] == '\r' && (pos + 1 == text.size() || text[pos + 1] != '\n')))
                ++line;
        }
        lines[i] = line;
    }
    return lines;
}

int LineOfOffset(std::string_view text, std::size_t offset)
{
    return LinesOfOffsets(text, {offset}).front();
}
