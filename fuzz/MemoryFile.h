#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"

// A file in memory that the targets' readers open by its name in /proc like
// any other file: one per run, rewritten for every input, so that reading a
// file costs no disk.
class MemoryFile {
public:
    MemoryFile() : Descriptor_(memfd_create("lexamo-fuzz.dat", 0))
    {
        FUZZ_CHECK(Descriptor_ >= 0);
        Path_ = "/proc/self/fd/" + std::to_string(Descriptor_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(Descriptor_); }

    // Makes bytes the whole file; returns its path.
    const std::string& Hold(const void* bytes, std::size_t size) const
    {
        FUZZ_CHECK(ftruncate(Descriptor_, 0) == 0);
        const auto* at = static_cast<const std::uint8_t*>(bytes);
        for (std::size_t written = 0; written < size;) {
            const ssize_t n = pwrite(Descriptor_, at + written, size - written, static_cast<off_t>(written));
            FUZZ_CHECK(n > 0);
            written += static_cast<std::size_t>(n);
        }
        return Path_;
    }

private:
    int Descriptor_;
    std::string Path_;
};
