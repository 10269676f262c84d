// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReaderNotice.h"

namespace kwindel {

// AT-SPI, and in the page Qt's bridge, hear the Announcer itself: nothing more to tell.
void TellScreenReaderNotice(QWidget*, const QString&) {}

}  // namespace kwindel
