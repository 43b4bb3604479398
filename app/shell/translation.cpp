/*
 * Keeps at most one QTranslator on the application. A function-local static owns it;
 * installTranslation loads a new one and only on success swaps it for the old; removeTranslation
 * uninstalls it and frees it.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <memory>

namespace wz {

namespace {

const QString TranslationFile = QStringLiteral("weftanza_studio");

std::unique_ptr<QTranslator>& installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

bool installTranslation(const QString& appDir, const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QDir(appDir).filePath(QStringLiteral("translations"));
  // A failed load returns here, leaving any earlier translation installed.
  if (!translator->load(locale, TranslationFile, QStringLiteral("_"), folder)) return false;
  // The old translator must be removed before the assignment below destroys it, or the application
  // would keep a pointer to a deleted object.
  removeTranslation();
  QCoreApplication::installTranslator(translator.get());
  installed() = std::move(translator);
  return true;
}

void removeTranslation() {
  if (!installed()) return;
  QCoreApplication::removeTranslator(installed().get());
  installed().reset();
}

}  // namespace wz
