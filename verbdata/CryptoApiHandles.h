#pragma once

#include <utility>

#include <windows.h>

#include <wincrypt.h>

// Owners of the CryptoAPI's handles: move-only, and the destructor releases
// the handle. The three handle types are one integer type underneath, so
// each owner is told apart by how it releases.
namespace CryptoApi {

template <typename Release>
class UniqueHandle {
public:
    UniqueHandle() = default;
    ~UniqueHandle() { Reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : Value(std::exchange(other.Value, 0)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other) {
            Reset();
            Value = std::exchange(other.Value, 0);
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    ULONG_PTR Get() const { return Value; }
    explicit operator bool() const { return Value != 0; }

    // For the functions that hand out a new handle: the old one is released
    // first.
    ULONG_PTR* Receive()
    {
        Reset();
        return &Value;
    }

private:
    void Reset()
    {
        if (Value != 0)
            Release{}(Value);
        Value = 0;
    }

    ULONG_PTR Value = 0;
};

struct ReleaseProvider {
    void operator()(HCRYPTPROV provider) const { CryptReleaseContext(provider, 0); }
};
struct ReleaseHash {
    void operator()(HCRYPTHASH hash) const { CryptDestroyHash(hash); }
};
struct ReleaseKey {
    void operator()(HCRYPTKEY key) const { CryptDestroyKey(key); }
};

using Provider = UniqueHandle<ReleaseProvider>;
using Hash = UniqueHandle<ReleaseHash>;
using Key = UniqueHandle<ReleaseKey>;

}  // namespace CryptoApi
