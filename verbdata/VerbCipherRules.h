#pragma once

#include <cstddef>

#include "verbdata/VerbCipher.h"

// The rules both implementations of the cipher apply before decrypting: a
// chunk is whole blocks, and a final chunk holds at least the padding block.
namespace VerbCipher {

inline bool IsDecryptableChunk(std::size_t size, bool final)
{
    return size % BlockSize == 0 && !(final && size == 0);
}

}  // namespace VerbCipher
