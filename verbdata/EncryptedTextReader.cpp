#include "verbdata/EncryptedTextReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "verbdata/Utf8Path.h"
#include "verbdata/VerbCipher.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

LoadResult Failed(FatalErrorKind kind, std::string path = {})
{
    return LoadResult{{}, LoadFailure{kind, std::move(path)}};
}

// A folder can be opened for reading on some systems, but it is no data file.
FileHandle OpenDataFile(const std::string& path)
{
    if (path.empty())
        return nullptr;
    const std::filesystem::path native = PathFromUtf8(NativeDataPath(path));
    std::error_code error;
    if (std::filesystem::is_directory(native, error))
        return nullptr;
    return FileHandle(OpenFile(native, "rb"));
}

// The length of the PKCS#5 padding a decrypted block ends in, or 0 when its
// end does not look like padding.
std::size_t PaddingLength(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t length = data[size - 1];
    if (length == 0 || length > VerbCipher::BlockSize || length > size)
        return 0;
    for (std::size_t i = size - length; i < size; ++i) {
        if (data[i] != length)
            return 0;
    }
    return length;
}

}  // namespace

std::string NativeDataPath(const std::string& path)
{
    std::string native = path;
    if constexpr (std::filesystem::path::preferred_separator == '/')
        std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

LoadResult LoadEncryptedText(const std::string& path, ChunkObserver* observer)
{
    try {
        // The key comes first: a cipher that cannot be set up is reported
        // even when the file is missing as well.
        VerbCipher::Decryptor decryptor;

        FileHandle file = OpenDataFile(path);
        if (!file)
            return Failed(FatalErrorKind::FileNotLoadable, path);

        // Each read takes at most one chunk, which is decrypted in place.
        std::array<std::uint8_t, EncryptedChunkSize + VerbCipher::BlockSize + 1> buffer{};

        std::string text;
        std::error_code error;
        const auto size = std::filesystem::file_size(PathFromUtf8(NativeDataPath(path)), error);
        if (!error)
            text.reserve(size);

        bool final = false;
        std::size_t keptPadding = 0;
        std::size_t n = std::fread(buffer.data(), 1, EncryptedChunkSize, file.get());
        while (n != 0) {
            // A chunk is the last one exactly when it is short; a file of
            // whole chunks is read without a final call.
            if (n < EncryptedChunkSize)
                final = true;
            if (observer)
                observer->OnDecrypt(n, final);
            if (!decryptor.DecryptChunk(buffer.data(), n, final))
                return Failed(FatalErrorKind::UnexpectedError);

            const auto* bytes = reinterpret_cast<const char*>(buffer.data());
            const void* nul = std::memchr(bytes, '\0', n);
            text.append(bytes, nul ? static_cast<const char*>(nul) - bytes : n);
            keptPadding = final || nul ? 0 : PaddingLength(buffer.data(), n);

            n = std::fread(buffer.data(), 1, EncryptedChunkSize, file.get());
        }
        if (std::ferror(file.get()))
            return Failed(FatalErrorKind::UnexpectedError);
        return LoadResult{std::move(text), std::nullopt, keptPadding};
    } catch (const std::exception&) {  // std::bad_alloc of a text too large, VerbCipher::CipherError
        return Failed(FatalErrorKind::UnexpectedError);
    }
}
