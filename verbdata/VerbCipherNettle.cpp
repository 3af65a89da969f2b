// The cipher with Nettle, doing what the Windows provider does (README.md:
// "Data files: the cipher, measured").
#include <cstring>

#include <nettle/arctwo.h>
#include <nettle/cbc.h>
#include <nettle/md2.h>
#include <nettle/md5.h>

#include "verbdata/VerbCipher.h"
#include "verbdata/VerbCipherRules.h"

namespace VerbCipher {
namespace {

// The provider derives a 40-bit key: 5 digest bytes, padded with an 11-byte
// zero salt to a 16-byte key whose effective length is 40 bits.
constexpr std::size_t KeyBytes = 16;
constexpr std::size_t KeyBytesFromDigest = 5;
constexpr unsigned EffectiveKeyBits = 40;

struct Key {
    std::uint8_t Bytes[KeyBytes];
};

Key DeriveKey(const KeySource& source)
{
    const auto* secret = reinterpret_cast<const std::uint8_t*>(source.Secret.data());
    std::uint8_t digest[MD5_DIGEST_SIZE];
    // One buffer serves both digests because each digest call is asked for sizeof digest bytes,
    // which is 16 for either algorithm.
    static_assert(MD2_DIGEST_SIZE == MD5_DIGEST_SIZE);
    if (source.Algorithm == Digest::Md5) {
        md5_ctx md5;
        md5_init(&md5);
        md5_update(&md5, source.Secret.size(), secret);
        md5_digest(&md5, sizeof digest, digest);
    } else {
        md2_ctx md2;
        md2_init(&md2);
        md2_update(&md2, source.Secret.size(), secret);
        md2_digest(&md2, sizeof digest, digest);
    }
    // Value-initialising zeroes all 16 bytes, so after the copy bytes 0 to 4 hold the digest's
    // first five bytes and bytes 5 to 15 stay the zero salt.
    Key key{};
    std::memcpy(key.Bytes, digest, KeyBytesFromDigest);
    return key;
}

void InitContext(arctwo_ctx& context, const KeySource& source)
{
    const Key key = DeriveKey(source);
    // All 16 bytes go in as the key while the effective length limits it to 40 bits; the key
    // length enters RC2's key expansion, so the zero bytes still shape the schedule.
    arctwo_set_key_ekb(&context, sizeof key.Bytes, key.Bytes, EffectiveKeyBits);
}

// Nettle's RC2 functions take a non-const context; the CBC helpers want the
// generic block-function signature.
void DecryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src)
{
    arctwo_decrypt(static_cast<arctwo_ctx*>(const_cast<void*>(context)), length, dst, src);
}

void EncryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src)
{
    arctwo_encrypt(static_cast<arctwo_ctx*>(const_cast<void*>(context)), length, dst, src);
}

}  // namespace

class Decryptor::Stream {
public:
    explicit Stream(const KeySource& key) { InitContext(Context_, key); }

    bool Decrypt(std::uint8_t* data, std::size_t& size, bool final)
    {
        // cbc_decrypt leaves the last ciphertext block in Chain_, so the next call continues the
        // same CBC stream. Chain_ starts zeroed, which gives the zero IV, and in-place decryption
        // is allowed.
        cbc_decrypt(&Context_, DecryptBlocks, BlockSize, Chain_, size, data, data);
        if (!final)
            return true;

        // DecryptChunk has already made a final chunk a nonzero multiple of 8, so data[size - 1]
        // exists. A last block ending in three bytes of value 3 shrinks size by 3; a pad of 0 or
        // above 8 is rejected.
        const std::uint8_t pad = data[size - 1];
        if (pad < 1 || pad > BlockSize || pad > size)
            return false;
        for (std::size_t i = size - pad; i < size; ++i) {
            if (data[i] != pad)
                return false;
        }
        size -= pad;
        return true;
    }

private:
    arctwo_ctx Context_;
    std::uint8_t Chain_[BlockSize] = {};
};

Decryptor::Decryptor(const KeySource& key) : State_(std::make_unique<Stream>(key))
{
}
Decryptor::~Decryptor() = default;
Decryptor::Decryptor(Decryptor&&) noexcept = default;
Decryptor& Decryptor::operator=(Decryptor&&) noexcept = default;

bool Decryptor::DecryptChunk(std::uint8_t* data, std::size_t& size, bool final)
{
    if (!IsDecryptableChunk(size, final))
        return false;
    return State_->Decrypt(data, size, final);
}

std::string Encrypt(std::string_view plaintext, const KeySource& key)
{
    arctwo_ctx context;
    InitContext(context, key);

    // Always from 1 to 8: 13 bytes get 3 bytes of value 3, and 16 bytes get a whole extra block of
    // 8s.
    const std::size_t pad = BlockSize - plaintext.size() % BlockSize;
    std::string buffer(plaintext);
    buffer.append(pad, static_cast<char>(pad));

    std::uint8_t iv[BlockSize] = {};
    auto* bytes = reinterpret_cast<std::uint8_t*>(buffer.data());
    // A fresh zero IV on each call makes every result one independent CBC stream, encrypted in
    // place over the padded buffer.
    cbc_encrypt(&context, EncryptBlocks, BlockSize, iv, buffer.size(), bytes, bytes);
    return buffer;
}

}  // namespace VerbCipher
