// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReaderNotice.h"

namespace kwindel {

// AT-SPI hears the Announcer's own notification: nothing more to tell.
void TellScreenReaderNotice(QWidget*, const QString&) {}

}  // namespace kwindel
