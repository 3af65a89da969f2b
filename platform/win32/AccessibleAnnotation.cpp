#include "platform/win32/AccessibleAnnotation.h"

#include <initguid.h>
#include <oleacc.h>

#include "platform/win32/SystemLibrary.h"
#include "windows/Utf16.h"

namespace {

// One service for the program's thread, made when the first text is given.
IAccPropServices* Service()
{
    static IAccPropServices* service = [] {
        IAccPropServices* created = nullptr;
        if (FAILED(CreateComInstance(CLSID_AccPropServices, IID_IAccPropServices, reinterpret_cast<void**>(&created))))
            return static_cast<IAccPropServices*>(nullptr);
        return created;
    }();
    return service;
}

void Annotate(HWND window, const MSAAPROPID& property, std::string_view text)
{
    IAccPropServices* service = Service();
    if (!service || !window)
        return;
    if (text.empty()) {
        MSAAPROPID properties[] = {property};
        service->ClearHwndProps(window, OBJID_CLIENT, CHILDID_SELF, properties, 1);
        return;
    }
    std::wstring wide = Utf16::FromUtf8(text);
    service->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, property, wide.c_str());
}

}  // namespace

void AnnotateAccessibleName(HWND window, std::string_view name)
{
    Annotate(window, PROPID_ACC_NAME, name);
}

void AnnotateAccessibleDescription(HWND window, std::string_view description)
{
    Annotate(window, PROPID_ACC_DESCRIPTION, description);
}
