#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// The cipher of the data files: RC2-CBC with a 40-bit key derived from the MD5
// digest of a built-in password, zero IV, one chaining state per file, as
// the Windows CryptoAPI base provider derives and applies it. The facts it
// rests on, with the known-answer vector, are in README.md beside this file
// ("Data files: the cipher, measured").
//
// One interface, two implementations chosen by the build: on Windows the
// provider itself (VerbCipherCryptoApi.cpp), elsewhere Nettle doing what the
// provider does (VerbCipherNettle.cpp).
namespace VerbCipher {

constexpr std::size_t BlockSize = 8;

// The password the course files are encrypted with: exactly these 20 bytes.
constexpr std::string_view Password = "k8#tw-5q!m2zr:7pd$vn";

// What the RC2 key is derived from: the digest of a secret. The course files
// use the MD5 digest of Password; MD2 is here for the provider's known-answer
// vector.
enum class Digest { Md5, Md2 };
struct KeySource {
    Digest Algorithm = Digest::Md5;
    std::string_view Secret = Password;
};

// The cipher cannot be set up (on Windows: the provider is missing or
// refuses), or a text is too large for it.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A decryption stream over the chunks of one file. Throws CipherError when
// the cipher cannot be set up.
class Decryptor {
public:
    explicit Decryptor(const KeySource& key = {});
    ~Decryptor();
    Decryptor(Decryptor&&) noexcept;
    Decryptor& operator=(Decryptor&&) noexcept;

    // Decrypts size bytes in place. With final set, the PKCS#5 padding is
    // checked and removed and size shrinks accordingly; the stream is over
    // then. Returns false for a size that is not a multiple of 8, for an
    // empty final chunk or for bad padding.
    bool DecryptChunk(std::uint8_t* data, std::size_t& size, bool final);

    // The implementation's state: Nettle's context and chaining block, or the
    // provider's key.
    class Stream;

private:
    std::unique_ptr<Stream> State_;
};

// Encrypts a whole plaintext with PKCS#5 padding as one CBC stream. Throws
// CipherError when the cipher cannot be set up.
std::string Encrypt(std::string_view plaintext, const KeySource& key = {});

}  // namespace VerbCipher
