// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <new>

#include "MessageBox.h"
#include "Page.h"
#include "QtEncoding.h"

namespace {

// Rethrows the stored exception so that the catch clauses can sort it by type and turn it into
// text.
std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  kwindel::JoinPage(*this);
}

int Application::Run(const std::function<void()>& start, const std::function<void()>& end) {
  // On the desktop, main's stack lives through the loop, so one try covers start, the loop and
  // end.
  if (!kwindel::EventLoopOutlivesMain()) {
    try {
      start();
      exec();
      end();
    } catch (...) {
      ShowException(std::current_exception());
    }
    return 0;
  }
  try {
    start();
  } catch (...) {
    ShowException(std::current_exception());
  }
  // Hands over to the browser's loop by unwinding the stack, which a try around it would catch.
  exec();
  return 0;
}

// Returning true marks the failed event as handled, and the loop keeps running.
bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    return true;
  }
}

void Application::ShowException(std::exception_ptr error) {
  QString caption = applicationDisplayName();
  QString text = ExceptionText(MessageOf(error));
  // A display set by SetExceptionDisplay is used only when the running instance is an Application.
  auto* application = qobject_cast<Application*>(QCoreApplication::instance());
  if (application && application->FExceptionDisplay) {
    application->FExceptionDisplay(caption, text);
  } else {
    ShowMessageBox(QMessageBox::Critical, caption, text);
  }
}

QString Application::ExceptionText(std::string_view message) {
  // Messages are 8-bit text quoting paths; the rule looks at the last byte.
  QString text = kwindel::DecodeName(message);
  // Compared as unsigned bytes: "File x" ends in 'x' and becomes "File x.", while "(a)" ends in
  // ')' (0x29, below '.') and stays as it is.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += u'.';
  return text;
}
