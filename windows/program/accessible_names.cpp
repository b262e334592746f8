/*
 * Gives a control a fixed accessible name by subclassing it. name_accessibly installs
 * naming_procedure with the address of a caller's string view as its data. When a client asks for
 * the control's client object, the procedure builds the system's standard accessible object, wraps
 * it in NamedAccessible and returns the wrapper through LresultFromObject. The wrapper answers
 * only the name of the control itself and forwards every other call to the standard object. The
 * subclass removes itself when the control is being destroyed.
 */
#include "accessible_names.h"

#include <commctrl.h>
#include <new>
#include <oleacc.h>
#include <string>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace win {
namespace {

// Installing and removing the subclass must both pass this id with naming_procedure, since the
// pair identifies the subclass.
constexpr UINT_PTR kNamingSubclass = 0x4e41;

// The control's standard accessible object with one change: its own name. Every other question
// goes to the standard object, so the role, the value, the state and the keyboard stay the
// system's.
class NamedAccessible final : public IAccessible {
public:
    // Only a view of the name is kept and its characters are not copied, so they must stay valid
    // while any client still holds this object.
    NamedAccessible(ComPtr<IAccessible> standard, std::wstring_view name)
        : standard_(std::move(standard)), name_(name) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // Only these three interfaces are answered with this object; any other request is refused
        // here rather than passed to the standard object.
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    // The object deletes itself when its last reference goes, which is why the destructor is
    // private.
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only a question about the control itself gets the new name; a child id, or a VARIANT of
        // another type, gets the standard answer.
        if (child.vt == VT_I4 && child.lVal == CHILDID_SELF) {
            if (name == nullptr) {
                return E_POINTER;
            }
            *name = SysAllocStringLen(name_.data(), static_cast<UINT>(name_.size()));
            return *name != nullptr ? S_OK : E_OUTOFMEMORY;
        }
        return standard_->get_accName(child, name);
    }

    // The rest, as the standard object answers it.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong_argument) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 wrong_argument);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return standard_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    // A name set here goes to the standard object and does not change what get_accName returns for
    // the control itself.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    ~NamedAccessible() = default;

    ComPtr<IAccessible> standard_;
    std::wstring_view name_;
    // This starts at one for the creator's reference, which naming_procedure drops once
    // LresultFromObject has taken its own.
    ULONG references_ = 1;
};

// Answers a screen reader's request for the control's accessible object with the named one.
LRESULT CALLBACK naming_procedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                  UINT_PTR, DWORD_PTR name_data) {
    // The object id is compared as a 32-bit value, the width it is sent in.
    if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT) {
        ComPtr<IAccessible> standard;
        // If the standard object cannot be made, the message falls through to the default handling
        // below.
        if (SUCCEEDED(
                CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void**>(standard.GetAddressOf())))) {
            const auto* name = reinterpret_cast<const std::wstring_view*>(name_data);
            // No exception may leave a window procedure: without memory, the standard object.
            auto* named = new (std::nothrow) NamedAccessible(standard, *name);
            if (named != nullptr) {
                // LresultFromObject takes its own reference for the client, so releasing ours
                // leaves the object alive for as long as the client keeps it.
                const LRESULT result = LresultFromObject(IID_IAccessible, wparam, named);
                named->Release();
                return result;
            }
        }
    }
    // This is the control's last message: the subclass removes itself before passing it on, so it
    // is not left installed on a destroyed window.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, naming_procedure, kNamingSubclass);
    }
    return DefSubclassProc(control, message, wparam, lparam);
}

} // namespace

// The address of the view object `name` itself is stored as the subclass data, so that object must
// stay alive while the control exists.
void name_accessibly(HWND control, const std::wstring_view& name) {
    SetWindowSubclass(control, naming_procedure, kNamingSubclass,
                      reinterpret_cast<DWORD_PTR>(&name));
}

} // namespace win
