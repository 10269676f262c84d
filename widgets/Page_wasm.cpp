// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#include <emscripten.h>
#include <emscripten/bind.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include "Page.h"

namespace {

// The page's functions, in web/kwindel-page.js; a page without them is left alone. The bodies are
// JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, LeaveWindowInPage, (bool forward), {
  const page = globalThis.kwindelPage;
  if (page && page.leaveWindow) page.leaveWindow(forward);
});
EM_JS(void, AnnounceInPage, (const char* sentence), {
  const page = globalThis.kwindelPage;
  if (page && page.announce) page.announce(UTF8ToString(sentence));
});
// clang-format on

// The widget that Tab (forward) or Shift+Tab moves the focus to from `from`, a widget of the
// window or the window itself, as Qt walks a window's focus chain; null when there is none.
// `wrapped` says whether the walk went round the window's end to get there.
QWidget* NextTabStop(QWidget* from, bool forward, bool* wrapped) {
  QWidget* window = from->window();
  const Qt::FocusPolicy wanted =
      QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls
          ? Qt::TabFocus
          : Qt::StrongFocus;
  QWidget* stop = nullptr;
  bool passedWindow = false;
  bool stopAfterWindow = false;
  for (QWidget* test = from->nextInFocusChain(); test && test != from;
       test = test->nextInFocusChain()) {
    if (test == window) {
      passedWindow = true;
      continue;
    }
    // A widget that passes its focus on (a spin box's text field to the box) stands for its
    // proxy; a composite is entered once, from the side Tab comes from.
    QWidget* proxy = test->focusProxy();
    while (proxy && proxy->focusProxy())
      proxy = proxy->focusProxy();
    QWidget* taker = proxy ? proxy : test;
    const Qt::FocusPolicy policy = taker->isEnabled() ? taker->focusPolicy() : Qt::NoFocus;
    const bool composite =
        proxy && (forward ? proxy->isAncestorOf(test) : test->isAncestorOf(proxy));
    if ((policy & wanted) != wanted || composite || test->window() != window ||
        !test->isVisibleTo(window) || !test->isEnabled() || proxy == from) {
      continue;
    }
    stop = test;
    stopAfterWindow = passedWindow;
    if (forward) break;
  }
  // Forward, the first stop after the window's end; backward, the last stop before `from`, which
  // is one after the window's end unless the walk wrapped. With no other stop, Tab goes nowhere
  // in the window.
  *wrapped = !stop || (forward ? stopAfterWindow : !stopAfterWindow);
  return stop;
}

// Tab at a window's edges goes on in the page, from any window.
class TabHandover : public QObject {
 public:
  using QObject::QObject;

  // The window the page's Tab enters: a modal dialog, else the one last active.
  QWidget* Window() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (FLastActive && FLastActive->isVisible()) return FLastActive;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() &&
          (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog)) {
        return widget;
      }
    }
    return nullptr;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
      FLastActive = static_cast<QWidget*>(watched)->window();
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers others =
        key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    QWidget* focused = QApplication::focusWidget();
    // Seen once, by the widget it is for: the filter hears it again on its way up.
    if (!tab || others != Qt::NoModifier || !focused || watched != focused) return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    bool wrapped = false;
    NextTabStop(focused, forward, &wrapped);
    if (!wrapped) return false;
    LeaveWindowInPage(forward);
    return true;
  }

 private:
  QPointer<QWidget> FLastActive;
};

QPointer<TabHandover>& Handover() {
  static QPointer<TabHandover> handover;
  return handover;
}

// The page's Tab (forward) or Shift+Tab has reached the window: it lands on the window's first Tab
// stop (Shift+Tab: its last), as in any group of controls on a page, and a screen reader hears
// that control, also when it had the focus before.
void EnterWindowByTab(bool forward) {
  QWidget* window = Handover() ? Handover()->Window() : nullptr;
  if (!window) return;
  window->activateWindow();
  bool wrapped = false;
  if (QWidget* stop = NextTabStop(window, forward, &wrapped)) {
    stop->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  if (QWidget* focused = window->focusWidget()) {
    QAccessibleEvent focus(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

EMSCRIPTEN_BINDINGS(kwindel_page) {
  emscripten::function("kwindelEnterWindowByTab", &EnterWindowByTab);
}

}  // namespace

namespace kwindel {

void JoinPage(QApplication& application) {
  // A browser offers a page only the fonts it brings: Arial's metric twin, as a desktop's font
  // configuration gives it, keeps every text at its size in the window.
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  // A page's event loop never returns to main, so the program ends here, once the loop has
  // finished what it was doing; the page then says that it has stopped.
  QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application,
                   [] { QTimer::singleShot(0, [] { emscripten_force_exit(0); }); });
  Handover() = new TabHandover(&application);
  application.installEventFilter(Handover());
}

void TellPage(const QString& sentence) {
  AnnounceInPage(sentence.toUtf8().constData());
}

bool EventLoopOutlivesMain() {
  return true;
}

}  // namespace kwindel
