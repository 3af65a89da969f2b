#pragma once

#include <windows.h>

// Owns one Win32 handle and frees it with Free when it goes: a move-only
// value, in the manner of WIL's unique_hfont. A null handle owns nothing.
template <class Handle, auto Free>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : Handle_(handle) {}
    ~UniqueHandle() { Reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : Handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Handle Get() const { return Handle_; }
    explicit operator bool() const { return Handle_ != nullptr; }

    // Gives the handle up without freeing it.
    Handle Release()
    {
        Handle handle = Handle_;
        Handle_ = nullptr;
        return handle;
    }

    void Reset(Handle handle = nullptr)
    {
        if (Handle_ && Handle_ != handle)
            Free(Handle_);
        Handle_ = handle;
    }

private:
    Handle Handle_ = nullptr;
};

using UniqueFont = UniqueHandle<HFONT, &DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, &DeleteObject>;
using UniqueBitmap = UniqueHandle<HBITMAP, &DeleteObject>;
using UniqueIcon = UniqueHandle<HICON, &DestroyIcon>;
using UniqueMenu = UniqueHandle<HMENU, &DestroyMenu>;
using UniqueWindow = UniqueHandle<HWND, &DestroyWindow>;
using UniqueModule = UniqueHandle<HMODULE, &FreeLibrary>;
