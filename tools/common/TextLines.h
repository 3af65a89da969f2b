#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Line numbers for the tools' messages. One rule for every text the tools
// read: CR LF, a lone CR and a lone LF each end one line, as an editor counts
// them, whether the text is a UTF-8 source with LF ends or a decrypted data
// file with CR LF ends.

// 1-based line of the character at offset.
int LineOfOffset(std::string_view text, std::size_t offset);

// The lines of many offsets, in the order given, in one pass over the text.
std::vector<int> LinesOfOffsets(std::string_view text, const std::vector<std::size_t>& offsets);
