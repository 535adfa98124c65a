/*
 * Gives a control its own name and description for screen readers and leaves the rest of its
 * accessibility to the system. The first text set on a control allocates a record, hangs it on the
 * window as a property and subclasses the window. From then on a request for the accessible object
 * is answered with a wrapper around the system's object. The wrapper looks the record up through
 * the window at each question, so a text changed later also reaches objects handed out before. The
 * record lives until the window is destroyed, the wrapper until its last reference is released.
 */
#include "win32/common/AccessibleControl.h"

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>

namespace fendrel::win32 {

namespace {

// Kept wide because accessible objects answer with UTF-16 strings. An empty text means that none
// was given, and the system's own answer is used. The window property owns the record.
struct AccessibleTexts {
    std::wstring name;
    std::wstring description;
};

// Converts from the system's ANSI code page, in two calls: the first, without a buffer, returns
// the length needed, and the second fills it. Bytes and characters need not match in number, as
// two bytes can make one character in a double-byte code page. The size is passed explicitly, so
// no closing zero is counted. For an empty text both calls return 0 and the result is empty.
std::wstring Wide(const std::string& text)
{
    std::wstring wide(static_cast<std::size_t>(
                          MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        static_cast<int>(wide.size()));
    return wide;
}

// Declared ahead because AnsweringTexts installs it, while its body needs NamedAccessible, which
// in turn needs TextsOf.
LRESULT CALLBACK AnswerScreenReaders(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

// A control's texts hang on it as a window property.
constexpr const char* TextsProperty = "FendrelAccessibleTexts";

// The texts of a control that answers screen readers, or nullptr.
AccessibleTexts* TextsOf(HWND control) { return static_cast<AccessibleTexts*>(GetPropA(control, TextsProperty)); }

// Returns the control's record, making it at first use. The property doubles as the mark that the
// subclass is installed, so the two are set together and just once per control. Call it on the
// thread that owns the window, as SetWindowSubclass does not work across threads. The reference is
// good until the control gets WM_NCDESTROY.
AccessibleTexts& AnsweringTexts(HWND control)
{
    if (AccessibleTexts* texts = TextsOf(control))
        return *texts;
    auto* texts = new AccessibleTexts;
    SetPropA(control, TextsProperty, texts);
    SetWindowSubclass(control, AnswerScreenReaders, 0, 0);
    return *texts;
}

// True when the question is about the control itself. Other child IDs stand for parts of it, such
// as the entries of a list, which must keep the names the system gives them.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The system's accessible object of a control, with the control's own name and description.
// Everything else is the system's.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to the system object without adding one; Release gives it
    // back when the wrapper goes.
    NamedAccessible(HWND control, IAccessible* system) : control_(control), system_(system) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        // All three interfaces lie on one inheritance chain, so a single pointer serves them, and
        // asking for IUnknown gives the same address each time, as COM requires.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        // Refused even where the system object has the interface: passing on its pointer would
        // lead the caller to an object without the control's own name.
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const ULONG left = --references_;
        if (left == 0) {
            system_->Release();
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // Looked up anew each time, since a screen reader may hold this object longer than the
        // control lives. The record is then gone, and the question goes to the system object, as
        // it does for a part of the control, an empty name or a null pointer. A returned string
        // belongs to the caller.
        const AccessibleTexts* texts = TextsOf(control_);
        if (!name || !IsSelf(child) || !texts || texts->name.empty())
            return system_->get_accName(child, name);
        *name = SysAllocString(texts->name.c_str());
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        const AccessibleTexts* texts = TextsOf(control_);
        if (!description || !IsSelf(child) || !texts || texts->description.empty())
            return system_->get_accDescription(child, description);
        *description = SysAllocString(texts->description.c_str());
        return *description ? S_OK : E_OUTOFMEMORY;
    }

    // From here on the calls pass through with arguments and results unchanged. Objects they
    // return, such as the parent or a child, are therefore the system's and not wrapped.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return system_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return system_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* wrongArgument) override
    {
        return system_->Invoke(member, id, locale, flags, parameters, result, exception, wrongArgument);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return system_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return system_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return system_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return system_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override
    {
        return system_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return system_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override { return system_->accSelect(how, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return system_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return system_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return system_->put_accValue(child, value);
    }

private:
    // Used to find the texts; the wrapper does not own the window.
    HWND control_;
    IAccessible* system_;
    // Starts at one for the code that creates the wrapper, which must release it.
    std::atomic<ULONG> references_{1};
};

LRESULT CALLBACK AnswerScreenReaders(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // Compared as 32 bits because the upper half of lParam can vary in a 64-bit program:
    // OBJID_CLIENT is -4, which may arrive as 0x00000000FFFFFFFC or sign-extended as
    // 0xFFFFFFFFFFFFFFFC. If the system object cannot be made, the message falls through to the
    // default handling.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        IAccessible* system = nullptr;
        if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_PPV_ARGS(&system)))) {
            auto* named = new NamedAccessible(control, system);
            const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wParam, named);
            // LresultFromObject holds a reference of its own for the screen reader, so the one
            // from creation is given up here. Without this the wrapper and the system object would
            // leak at every request.
            named->Release();
            return answer;
        }
    }
    // The last message a window gets, so the record is freed here. RemovePropA returns the pointer
    // and clears the property in one step, after which TextsOf finds nothing. The message still
    // goes on to the control's own procedure below.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, AnswerScreenReaders, 0);
        delete static_cast<AccessibleTexts*>(RemovePropA(control, TextsProperty));
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// A list that takes typing has a text box of its own, which has the focus while the user types.
HWND TextBoxOfList(HWND control)
{
    // Room for 15 characters and the closing zero. A longer class name is cut, and cannot then
    // match the eight letters of "ComboBox".
    char className[16] = {};
    GetClassNameA(control, className, sizeof className);
    COMBOBOXINFO list{};
    list.cbSize = sizeof list;
    if (lstrcmpiA(className, WC_COMBOBOXA) != 0 || !GetComboBoxInfo(control, &list))
        return nullptr;
    // A list without a separate text box can report itself here. Returning it would make
    // SetAccessibleName call itself without end.
    return list.hwndItem != control ? list.hwndItem : nullptr;
}

} // namespace

// An empty name brings back the system's own. The text is stored before the event is raised,
// because a screen reader may ask for it as soon as it is told. The call for a list's text box
// goes one level deep, as that box is not a list itself.
void SetAccessibleName(HWND control, const std::string& name)
{
    AnsweringTexts(control).name = Wide(name);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    if (HWND textBox = TextBoxOfList(control))
        SetAccessibleName(textBox, name);
}

// Works as SetAccessibleName does, except that a list's text box does not receive the description.
void SetAccessibleDescription(HWND control, const std::string& description)
{
    AnsweringTexts(control).description = Wide(description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace fendrel::win32
