#include "accessible_names.h"

#include <oleacc.h>
#include <string>
#include <wrl/client.h>

namespace win {

// The name is an annotation that the system's accessibility layer keeps for the window, read by
// every client through the control's standard accessible object; without the service the
// control keeps the system's guess, which is all a missing screen reader could miss.
void name_accessibly(HWND control, std::wstring_view name) {
    Microsoft::WRL::ComPtr<IAccPropServices> services;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices,
                                reinterpret_cast<void**>(services.GetAddressOf())))) {
        return;
    }
    const std::wstring terminated(name);
    services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_NAME, terminated.c_str());
}

} // namespace win
