// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A recording stand-in for uiautomationcore.dll, for the Windows suite under Wine, whose own UI
// Automation cannot serve a screen reader. Loaded into Kwindel.exe in place of the system's, it
// says that a client is listening and writes each event the program raises, one line each, to the
// file named by KWINDEL_UIA_LOG (a Windows path):
//
//   root "<name>"                       the window handed its provider to a client
//   focus "<name>"                      the element that took the keyboard focus
//   event <id> "<name>"                 any other automation event
//   value "<name>" = <number>           RangeValue.Value changed
//   property <id> "<name>" = <value>    any other property changed
//   structure <change> "<name>"         the tree changed below the element
//   notification "<text>" on "<name>" kind=<k> processing=<p> activity="<id>"
//
// Loaded into another process (rundll32 ...,AskWindow <title>), it plays the screen reader's first
// step: it asks the window of that title for its provider, as a reader does for a window it meets.
// Qt's bridge raises no events before that.
#include <windows.h>
// After windows.h, which they build on.
#include <oleauto.h>
#include <uiautomationcore.h>

#include <cstdio>

namespace {

constexpr long kRootObjectId = -25;  // UiaRootObjectId
constexpr PROPERTYID kNameProperty = 30005;
constexpr PROPERTYID kNativeWindowHandleProperty = 30020;
constexpr PROPERTYID kRangeValueValueProperty = 30047;
constexpr EVENTID kFocusChangedEvent = 20005;

void WriteLine(const wchar_t* line) {
  wchar_t path[MAX_PATH];
  if (!GetEnvironmentVariableW(L"KWINDEL_UIA_LOG", path, MAX_PATH)) return;
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  char utf8[8192];
  int size = WideCharToMultiByte(CP_UTF8, 0, line, -1, utf8, sizeof utf8 - 1, nullptr, nullptr);
  if (size > 0) {
    utf8[size - 1] = '\n';  // in place of the terminating zero
    DWORD written;
    WriteFile(file, utf8, size, &written, nullptr);
  }
  CloseHandle(file);
}

// The element's name as a client reads it.
void NameOf(IRawElementProviderSimple* element, wchar_t* name, size_t size) {
  name[0] = L'\0';
  if (!element) return;
  VARIANT value;
  VariantInit(&value);
  if (SUCCEEDED(element->GetPropertyValue(kNameProperty, &value)) && value.vt == VT_BSTR)
    _snwprintf(name, size, L"%ls", value.bstrVal ? value.bstrVal : L"");
  name[size - 1] = L'\0';
  VariantClear(&value);
}

void Describe(const VARIANT& value, wchar_t* text, size_t size) {
  switch (value.vt) {
    case VT_R8:
      _snwprintf(text, size, L"%g", value.dblVal);
      break;
    case VT_I4:
      _snwprintf(text, size, L"%ld", value.lVal);
      break;
    case VT_BOOL:
      _snwprintf(text, size, L"%ls", value.boolVal ? L"true" : L"false");
      break;
    case VT_BSTR:
      _snwprintf(text, size, L"\"%ls\"", value.bstrVal ? value.bstrVal : L"");
      break;
    case VT_EMPTY:
      _snwprintf(text, size, L"(empty)");
      break;
    default:
      _snwprintf(text, size, L"(type %d)", value.vt);
      break;
  }
  text[size - 1] = L'\0';
}

// What UiaHostProviderFromHwnd hands out: a window named by its title.
class HostProvider : public IRawElementProviderSimple {
 public:
  explicit HostProvider(HWND window) : FWindow(window) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IRawElementProviderSimple) {
      *object = static_cast<IRawElementProviderSimple*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&FReferences); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&FReferences);
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
    *pattern = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
    VariantInit(value);
    if (property == kNameProperty) {
      wchar_t title[512];
      GetWindowTextW(FWindow, title, 512);
      value->vt = VT_BSTR;
      value->bstrVal = SysAllocString(title);
    } else if (property == kNativeWindowHandleProperty) {
      value->vt = VT_I4;
      value->lVal = static_cast<LONG>(reinterpret_cast<LONG_PTR>(FWindow));
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    *host = nullptr;
    return S_OK;
  }

 private:
  virtual ~HostProvider() = default;
  HWND FWindow;
  LONG FReferences = 1;
};

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() {
  return TRUE;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** host) {
  if (!host) return E_INVALIDARG;
  *host = IsWindow(window) ? new HostProvider(window) : nullptr;
  return *host ? S_OK : E_INVALIDARG;
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple* root) {
  wchar_t name[512], line[1024];
  NameOf(root, name, 512);
  _snwprintf(line, 1024, L"root \"%ls\"", name);
  line[1023] = L'\0';
  WriteLine(line);
  return 0;  // no reference for a client: there is none to marshal it to
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* element, EVENTID event) {
  wchar_t name[512], line[1024];
  NameOf(element, name, 512);
  if (event == kFocusChangedEvent)
    _snwprintf(line, 1024, L"focus \"%ls\"", name);
  else
    _snwprintf(line, 1024, L"event %d \"%ls\"", event, name);
  line[1023] = L'\0';
  WriteLine(line);
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element, PROPERTYID property,
                                           VARIANT, VARIANT newValue) {
  wchar_t name[512], value[2048], line[4096];
  NameOf(element, name, 512);
  Describe(newValue, value, 2048);
  if (property == kRangeValueValueProperty)
    _snwprintf(line, 4096, L"value \"%ls\" = %ls", name, value);
  else
    _snwprintf(line, 4096, L"property %d \"%ls\" = %ls", property, name, value);
  line[4095] = L'\0';
  WriteLine(line);
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseStructureChangedEvent(IRawElementProviderSimple* element, int change, int*, int) {
  wchar_t name[512], line[1024];
  NameOf(element, name, 512);
  _snwprintf(line, 1024, L"structure %d \"%ls\"", change, name);
  line[1023] = L'\0';
  WriteLine(line);
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind, int processing,
                              BSTR text, BSTR activity) {
  wchar_t name[512], line[4096];
  NameOf(element, name, 512);
  _snwprintf(line, 4096, L"notification \"%ls\" on \"%ls\" kind=%d processing=%d activity=\"%ls\"",
             text ? text : L"", name, kind, processing, activity ? activity : L"");
  line[4095] = L'\0';
  WriteLine(line);
  return S_OK;
}

// rundll32 uiautomationcore.dll,AskWindow <title>
__declspec(dllexport) void CALLBACK AskWindowW(HWND, HINSTANCE, LPWSTR title, int) {
  HWND window = FindWindowW(nullptr, title);
  DWORD_PTR answer = 0;
  if (window)
    SendMessageTimeoutW(window, WM_GETOBJECT, 0, kRootObjectId, SMTO_BLOCK, 10000, &answer);
  ExitProcess(window ? 0 : 1);
}

}  // extern "C"
