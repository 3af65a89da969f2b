#include "platform/win32/AccessibleAnnotation.h"

#include <initguid.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "platform/win32/SystemLibrary.h"
#include "verbdata/Utf16.h"

namespace {

// The service (COM and oleacc) is loaded a moment after the first texts
// are given, when the first window is up: loading it on the way would make
// the program's start a tenth slower. Texts given before then wait.
constexpr UINT ServiceDelay = 300;  // milliseconds

struct PendingText {
    HWND Window;
    MSAAPROPID Property;
    std::wstring Text;
};

struct ServiceState {
    IAccPropServices* Service = nullptr;
    bool Loaded = false;  // tried, whether it is there or not
    UINT_PTR Timer = 0;
    std::vector<PendingText> Pending;
};

ServiceState& State()
{
    static ServiceState state;
    return state;
}

void Apply(IAccPropServices& service, HWND window, const MSAAPROPID& property, const std::wstring& text)
{
    if (text.empty()) {
        MSAAPROPID properties[] = {property};
        service.ClearHwndProps(window, OBJID_CLIENT, CHILDID_SELF, properties, 1);
        return;
    }
    service.SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, property, text.c_str());
}

void CALLBACK LoadService(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/)
{
    ServiceState& state = State();
    KillTimer(nullptr, state.Timer);
    state.Timer = 0;
    state.Loaded = true;
    void* service = nullptr;
    if (SUCCEEDED(CreateComInstance(CLSID_AccPropServices, IID_IAccPropServices, &service)))
        state.Service = static_cast<IAccPropServices*>(service);
    const std::vector<PendingText> pending = std::move(state.Pending);
    state.Pending.clear();
    if (!state.Service)
        return;
    for (const PendingText& text : pending) {
        if (IsWindow(text.Window))
            Apply(*state.Service, text.Window, text.Property, text.Text);
    }
}

void Annotate(HWND window, const MSAAPROPID& property, std::string_view text)
{
    ServiceState& state = State();
    if (!window)
        return;
    std::wstring wide = Utf16::FromUtf8(text);
    if (state.Loaded) {
        if (state.Service)
            Apply(*state.Service, window, property, wide);
        return;
    }
    for (PendingText& pending : state.Pending) {
        if (pending.Window == window && IsEqualGUID(pending.Property, property)) {
            pending.Text = std::move(wide);
            return;
        }
    }
    state.Pending.push_back({window, property, std::move(wide)});
    if (!state.Timer)
        state.Timer = SetTimer(nullptr, 0, ServiceDelay, &LoadService);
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
