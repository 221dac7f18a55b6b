// SPDX-License-Identifier: MIT
#include "platform/qt/QtTranslation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace batch {

bool InstallChineseTranslation(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QApplication::installTranslator(translator)) {
    return true;
  }
  // Loading or installing failed, so the translator is freed now rather than left with its parent,
  // the application, which otherwise keeps it for the whole run.
  delete translator;
  return false;
}

}  // namespace batch
