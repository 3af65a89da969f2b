#pragma once

#include <windows.h>

// A function of a system library that the program loads the first time it
// needs it, not at every start: the shell, COM and the accessibility
// service cost the start-up more than all the program's windows. The
// library stays loaded. nullptr where the library or the function is not
// there.
FARPROC SystemFunction(const wchar_t* library, const char* name);

template <class Function>
Function SystemFunctionAs(const wchar_t* library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(SystemFunction(library, name)));
}

// Enters COM on the program's thread (apartment-threaded, as the shell and
// the help viewer need it), once; false where COM cannot be loaded.
bool EnterComApartment();

// CoCreateInstance for an in-process server, after EnterComApartment.
HRESULT CreateComInstance(REFCLSID classId, REFIID interfaceId, void** instance);
