// SPDX-License-Identifier: MIT
#pragma once
// Qt's own texts in Chinese: the buttons of message boxes, the edit box's
// context menu. Every text of this tool is Chinese, so these follow it,
// whatever the locale.

#include <QApplication>

namespace batch {

// Loads Qt's zh_CN translation from where Qt keeps its translations. False
// when it is not installed: Qt's English texts then stay, and nothing else
// changes.
bool InstallChineseTranslation(QApplication& application);

}  // namespace batch
