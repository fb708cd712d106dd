#include "desktop/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where the build embeds the program's .qm files, as quenvale_<language>.qm.
const QString kProgramTranslations = QStringLiteral(":/i18n");

}  // namespace

Translations::Translations(const QStringList& languages) {
  for (const QString& name : languages) {
    const QLocale locale(name);
    if (locale.language() == QLocale::English) return;
    if (locale.language() == QLocale::C) continue;
    // load() tries the locale's own fallbacks too: "de-AT" finds quenvale_de.
    if (!program_.load(locale, QStringLiteral("quenvale"), QStringLiteral("_"),
                       kProgramTranslations))
      continue;
    // The file's own language, not the user's: "de-AT" reads quenvale_de.qm.
    language_ = QFileInfo(program_.filePath()).completeBaseName().section(QLatin1Char('_'), 1);
    // Qt's own texts (the help's "Options:", a text field's menu) in the same language; missing
    // when qt6-translations-l10n is not installed, and then in English.
    (void)qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return;
  }
}

void Translations::Install() {
  if (!program_.isEmpty()) QCoreApplication::installTranslator(&program_);
  if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
}
