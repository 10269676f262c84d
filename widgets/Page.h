// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QApplication;

namespace kwindel {

// The web page the program runs in when it is built for a browser, and what the program does for
// that page: it knows no window of the program's own, only the windows' focus chains. Elsewhere
// (the desktop, Windows) there is no page and each of these does nothing. The page's side is in
// web/kwindel-page.js; this side lives in Page_wasm.cpp, the desktop's in Page_desktop.cpp.
//
// In the page:
// - the window is one stop of the page's Tab order: Tab past the last Tab stop of a window's focus
//   chain (Shift+Tab before its first) goes on in the page, and the page's Tab into the window
//   lands on its first Tab stop (Shift+Tab: its last);
// - the program's text is drawn with the font a desktop gives it;
// - the program ends when its last window has closed, and the page then says that it has
//   stopped.
void JoinPage(QApplication& application);

// Hands a sentence for a screen reader to the page, which reads it out (its live region).
void TellPage(const QString& sentence);

// Whether the event loop outlives main: in a page the browser runs it, and Qt hands over to it by
// unwinding main's stack.
bool EventLoopOutlivesMain();

}  // namespace kwindel
