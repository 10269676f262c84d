// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReaderNotice.h"

namespace kwindel {

// AT-SPI hears the Announcer itself (the page has a channel of its own, Page.h): nothing more
// to tell.
void TellScreenReaderNotice(QWidget*, const QString&) {}

}  // namespace kwindel
