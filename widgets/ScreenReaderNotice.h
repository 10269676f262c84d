// SPDX-FileCopyrightText: 2026 Brimsel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kwindel {

// Hands a sentence of the Announcer to the platform's own channel for sentences that are not a
// control's name, where the platform has one beside the accessibility tree. Each platform's part
// lives in its own file beside this one (_unix, _win); the words are the Announcer's.
void TellScreenReaderNotice(QWidget* window, const QString& sentence);

}  // namespace kwindel
