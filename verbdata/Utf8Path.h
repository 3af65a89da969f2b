#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

// Inside the program a file's path is a UTF-8 string, on every system. These
// turn it into what the system's file functions take: on Windows the UTF-16
// of the W functions, elsewhere the bytes as they are.

std::filesystem::path PathFromUtf8(std::string_view utf8);

// std::fopen for a path of the system; mode is "rb", "wb" and the like.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);
