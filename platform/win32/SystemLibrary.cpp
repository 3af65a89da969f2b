/*
 * Reaches system functions only when first needed, and enters COM through them. SystemFunction
 * reuses a module already in the process or loads it from System32 alone. EnterComApartment
 * initialises apartment-threaded COM once and caches the outcome, failure included.
 * CreateComInstance calls CoCreateInstance only after that has succeeded.
 */
#include "platform/win32/SystemLibrary.h"

#include <objbase.h>

FARPROC SystemFunction(const wchar_t* library, const char* name)
{
    // Only from the system's folder, never from beside the program.
    HMODULE module = GetModuleHandleW(library);
    if (!module)
        module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? GetProcAddress(module, name) : nullptr;
}

bool EnterComApartment()
{
    static const bool entered = [] {
        using InitializeFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
        const auto initialize = SystemFunctionAs<InitializeFunction>(L"ole32.dll", "CoInitializeEx");
        // Never left: the thread is the program's.
        return initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }();
    return entered;
}

HRESULT CreateComInstance(REFCLSID classId, REFIID interfaceId, void** instance)
{
    using CreateFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    static const auto create = SystemFunctionAs<CreateFunction>(L"ole32.dll", "CoCreateInstance");
    if (!create || !EnterComApartment())
        return E_NOTIMPL;
    return create(classId, nullptr, CLSCTX_INPROC_SERVER, interfaceId, instance);
}
