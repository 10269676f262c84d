// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
// After windows.h, which they build on.
#include <oleauto.h>
#include <unknwn.h>

#include <QWidget>
#include <QWindow>

#include "ScreenReaderNotice.h"

// UI Automation carries a sentence that is not a control's name as a notification event (Windows
// 10 1709 and later), which NVDA and Narrator speak. Qt's bridge puts our hidden announcer in no
// tree and raises no such event, so it is raised here for the window's own element: the host
// provider of its top-level HWND, which UI Automation joins with the provider Qt gives for that
// window, so a reader hears the sentence from the window it is in. The functions are looked up at
// run time: older Windows lacks the event, and MinGW's headers do not declare it.
namespace {

struct IRawElementProviderSimple;
enum { kNotificationKindActionCompleted = 2 };
// Each sentence tells the latest state of the window: a newer one replaces one not yet spoken.
enum { kNotificationProcessingImportantMostRecent = 1 };

using ClientsAreListening = BOOL(WINAPI*)();
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

template <class Function>
Function Find(HMODULE library, const char* name) {
  // Through void*: GCC warns of a cast from FARPROC, a function type of its own.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

struct UiAutomation {
  ClientsAreListening clientsAreListening = nullptr;
  HostProviderFromHwnd hostProviderFromHwnd = nullptr;
  RaiseNotificationEvent raiseNotificationEvent = nullptr;

  UiAutomation() {
    HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!core) return;
    clientsAreListening = Find<ClientsAreListening>(core, "UiaClientsAreListening");
    hostProviderFromHwnd = Find<HostProviderFromHwnd>(core, "UiaHostProviderFromHwnd");
    raiseNotificationEvent = Find<RaiseNotificationEvent>(core, "UiaRaiseNotificationEvent");
  }
  bool Usable() const {
    return clientsAreListening && hostProviderFromHwnd && raiseNotificationEvent;
  }
};

}  // namespace

namespace kwindel {

void TellScreenReaderNotice(QWidget* window, const QString& sentence) {
  static const UiAutomation uia;
  if (!window || !uia.Usable() || !uia.clientsAreListening()) return;
  const QWindow* handle = window->window()->windowHandle();
  if (!handle) return;
  IRawElementProviderSimple* element = nullptr;
  if (FAILED(uia.hostProviderFromHwnd(reinterpret_cast<HWND>(handle->winId()), &element)) ||
      !element)
    return;
  BSTR text = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(sentence.utf16()),
                                static_cast<UINT>(sentence.size()));
  BSTR activity = SysAllocString(L"Kwindel");
  uia.raiseNotificationEvent(element, kNotificationKindActionCompleted,
                             kNotificationProcessingImportantMostRecent, text, activity);
  SysFreeString(activity);
  SysFreeString(text);
  reinterpret_cast<IUnknown*>(element)->Release();
}

}  // namespace kwindel
