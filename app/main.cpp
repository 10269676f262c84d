// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "Application.h"
#include "Logo.h"
#include "MainForm.h"
#include "RandomSource.h"
#include "SessionEnd.h"

namespace {

// What the event loop works on, in the order it is made and (in reverse) destroyed.
struct Program {
  Program(int count, char** argv) : argc(count), application(argc, argv) {}

  int argc;  // the application keeps a reference
  Application application;
  kwindel::RandomSource random;  // seeded with 1 until the window's first show
  std::unique_ptr<TfMain> fMain;
  QTranslator dutch;
};

}  // namespace

int main(int argc, char* argv[]) {
  // Not on main's stack, which a page's event loop outlives (Application::Run); freed when Run
  // returns, which it never does there.
  Program& program = *new Program(argc, argv);
  // The end of the session closes the window as Stop does, and destroys it there and then,
  // which stores the settings: on Windows the process may not live to see main's end.
  kwindel::WhenSessionEnds([&program] {
    QApplication::closeAllWindows();
    // A division in progress keeps it open.
    if (program.fMain && !program.fMain->isVisible()) program.fMain.reset();
  });
  const int result = Application::Run(
      [&program] {
        QCoreApplication::setApplicationName(QStringLiteral("Kwindel"));
        QCoreApplication::setOrganizationName(QStringLiteral("Brimsel"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
        // A Wayland desktop matches the window to its menu entry (name, icon) by this id.
        QGuiApplication::setDesktopFileName(QStringLiteral("nl.brimsel.kwindel"));
        QApplication::setWindowIcon(ProgramIcon());
        // The program speaks Dutch, so the platform's own dialogs and buttons do too.
        if (program.dutch.load(QStringLiteral("qtbase_nl"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            program.dutch.load(QStringLiteral(":/translations/qtbase_nl.qm"))) {
          QCoreApplication::installTranslator(&program.dutch);
        }

        program.fMain = std::make_unique<TfMain>(program.random, TfMainServices::Desktop());
        program.fMain->show();
      },
      [&program] { program.fMain.reset(); });
  delete &program;
  return result;
}
