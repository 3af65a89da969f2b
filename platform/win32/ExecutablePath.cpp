/*
 * Finds the running executable's path and splits it into its folder and its base name.
 */
#include "platform/win32/ExecutablePath.h"

#include <windows.h>

#include "verbdata/Utf16.h"

namespace {

std::wstring ExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A length equal to the buffer size means the path was cut short, so the buffer doubles,
        // from 260 to 520, and the call repeats.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);  // cut short: a longer path
    }
}

}  // namespace

std::wstring ExecutableFolder()
{
    const std::wstring path = ExecutablePath();
    // With no separator, npos + 1 wraps to 0 and the folder is empty.
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::string ExecutableBaseName()
{
    const std::wstring path = ExecutablePath();
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    // Compared ignoring case, so "LEXAMO.EXE" gives "LEXAMO".
    if (name.size() > 4 && CompareStringOrdinal(name.c_str() + name.size() - 4, 4, L".exe", 4, TRUE) == CSTR_EQUAL)
        name.resize(name.size() - 4);
    return Utf16::ToUtf8(name);
}
