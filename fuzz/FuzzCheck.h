#pragma once

#include <cstdio>
#include <cstdlib>

// A fuzz target's own finding: says what does not hold, then aborts, which
// libFuzzer reports as a crash with the input that caused it.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: does not hold: %s\n", __FILE__, __LINE__, #condition);                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
