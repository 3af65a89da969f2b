/*
 * Reads and writes whole files through stdio, opening them with OpenFile on paths converted from
 * UTF-8. Each failure becomes a short text built from errno, and an empty text means success.
 */
#include "tools/common/ToolFiles.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "verbdata/Utf8Path.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Joins what with the system's message for error, separated by ": ".
std::string Reason(const char* what, int error)
{
    std::string text = what;
    text += ": ";
    text += std::strerror(error);
    return text;
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::string& contents)
{
    // errno is cleared first so that the reason describes this open and not an earlier failure.
    errno = 0;
    const FileHandle file(OpenFile(PathFromUtf8(path), "rb"));
    if (!file)
        return Reason("cannot be opened", errno);
    std::string text;
    std::array<char, 64 * 1024> buffer;
    std::size_t n;
    // fread returns 0 at end of file and on error alike; ferror below tells them apart.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0)
        text.append(buffer.data(), n);
    if (std::ferror(file.get()))
        return Reason("cannot be read", errno);
    contents = std::move(text);
    return {};
}

std::string WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::filesystem::path target = PathFromUtf8(path);
    const std::filesystem::path temporary = PathFromUtf8(path + ".tmp");
    errno = 0;
    std::FILE* file = OpenFile(temporary, "wb");
    if (!file)
        return Reason("cannot create file", errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Each step's errno is saved at once because fclose may change it; the reason then names the
    // step that failed first.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    const int closeError = errno;
    std::error_code error;
    if (!written || !closed) {
        // The temporary is removed with an error_code, so a failed removal is ignored and the
        // write error is reported.
        std::filesystem::remove(temporary, error);
        return Reason("cannot write file", written ? closeError : writeError);
    }
    // rename puts the finished temporary in place of the target; only on failure is the temporary
    // removed.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "cannot replace file: " + error.message();
    }
    return {};
}
