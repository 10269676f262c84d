// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Page.h"

namespace kwindel {

// No page around the window: nothing to do for one.
void JoinPage(QApplication&) {}

void TellPage(const QString&) {}

bool EventLoopOutlivesMain() {
  return false;
}

}  // namespace kwindel
