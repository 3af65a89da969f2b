// The cipher on Windows: the CryptoAPI base provider that the data files
// were defined by, with every one of its defaults (README.md: "Data files:
// the cipher, measured").
#include <climits>
#include <cstring>

#include "verbdata/CryptoApiHandles.h"
#include "verbdata/VerbCipher.h"
#include "verbdata/VerbCipherRules.h"

namespace VerbCipher {
namespace {

[[noreturn]] void Fail(const char* what)
{
    throw CipherError(std::string("CryptoAPI: ") + what + " failed, error " + std::to_string(GetLastError()));
}

CryptoApi::Provider AcquireBaseProvider()
{
    CryptoApi::Provider provider;
    if (!CryptAcquireContextW(provider.Receive(), nullptr, MS_DEF_PROV_W, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT))
        Fail("CryptAcquireContext");
    return provider;
}

// The RC2 key as the provider derives it from the digest of the secret, with
// its default length and salt.
CryptoApi::Key DeriveKey(const CryptoApi::Provider& provider, const KeySource& source)
{
    CryptoApi::Hash hash;
    const ALG_ID algorithm = source.Algorithm == Digest::Md5 ? CALG_MD5 : CALG_MD2;
    if (!CryptCreateHash(provider.Get(), algorithm, 0, 0, hash.Receive()))
        Fail("CryptCreateHash");
    if (source.Secret.size() > ULONG_MAX)
        throw CipherError("secret too long");
    if (!CryptHashData(hash.Get(), reinterpret_cast<const BYTE*>(source.Secret.data()),
                       static_cast<DWORD>(source.Secret.size()), 0))
        Fail("CryptHashData");
    CryptoApi::Key key;
    if (!CryptDeriveKey(provider.Get(), CALG_RC2, hash.Get(), 0, key.Receive()))
        Fail("CryptDeriveKey");
    return key;
}

}  // namespace

// The key keeps the chaining state between calls; the provider outlives it.
class Decryptor::Stream {
public:
    explicit Stream(const KeySource& key) : Provider_(AcquireBaseProvider()), Key_(DeriveKey(Provider_, key)) {}

    bool Decrypt(std::uint8_t* data, std::size_t& size, bool final)
    {
        if (size > ULONG_MAX)
            return false;
        DWORD length = static_cast<DWORD>(size);
        if (!CryptDecrypt(Key_.Get(), 0, final ? TRUE : FALSE, 0, data, &length))
            return false;
        size = length;
        return true;
    }

private:
    CryptoApi::Provider Provider_;
    CryptoApi::Key Key_;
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
    const CryptoApi::Provider provider = AcquireBaseProvider();
    const CryptoApi::Key rc2 = DeriveKey(provider, key);

    // One call with the final flag: the provider pads (PKCS#5) and encrypts
    // the whole text as one CBC stream.
    const std::size_t padded = (plaintext.size() / BlockSize + 1) * BlockSize;
    if (padded > ULONG_MAX)
        throw CipherError("text too long to encrypt");
    std::string buffer(padded, '\0');
    std::memcpy(buffer.data(), plaintext.data(), plaintext.size());
    DWORD length = static_cast<DWORD>(plaintext.size());
    if (!CryptEncrypt(rc2.Get(), 0, TRUE, 0, reinterpret_cast<BYTE*>(buffer.data()), &length,
                      static_cast<DWORD>(buffer.size())))
        Fail("CryptEncrypt");
    buffer.resize(length);
    return buffer;
}

}  // namespace VerbCipher
