// SPDX-License-Identifier: MIT
// GoogleTest on a real Qt application: the widgets under test live in it.
// The offscreen platform needs no display; it can be overridden from outside.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/QtTranslation.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  // As the program does.
  batch::InstallChineseTranslation(application);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
