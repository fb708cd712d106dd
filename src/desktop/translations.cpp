#include "desktop/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where the build embeds the program's .qm files, as quenvale_<language>.qm.
const QString kProgramTranslations = QStringLiteral(":/i18n");

// Qt's own entry for the layout direction, word for word, which QGuiApplication reads whenever a
// translation is installed. Our files carry it as well, so that Arabic, Hebrew and Persian lay
// out right to left even where Qt's translation of the language is not installed.
const struct {
  const char* source;
  const char* comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// The program's translation into exactly `language`, as "pt_BR": load() by a file name would
// shorten a name it does not find ("pt_Latn_BR" to "pt").
bool LoadExactly(QTranslator& translator, const QString& language) {
  const QString path =
      kProgramTranslations + QStringLiteral("/quenvale_") + language + QStringLiteral(".qm");
  return QFile::exists(path) && translator.load(path);
}

}  // namespace

Translations::Translations(const QStringList& languages) {
  for (const QString& name : languages) {
    const QLocale locale(name);
    if (locale.language() == QLocale::English) return;
    if (locale.language() == QLocale::C) continue;
    // The language as the user names it first, then as Qt names the locale ("pt-Latn-BR" is
    // pt_BR), then load()'s fallbacks ("de-AT" finds quenvale_de). load() alone would take
    // quenvale_pt for "pt-BR", as it shortens "pt-Latn-BR" first; and "pt" is Portugal's
    // Portuguese, as gettext has it, where Qt's likely region for it is Brazil.
    if (!LoadExactly(program_, QString(name).replace(QLatin1Char('-'), QLatin1Char('_'))) &&
        !LoadExactly(program_, locale.name()) &&
        !program_.load(locale, QStringLiteral("quenvale"), QStringLiteral("_"),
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

bool RightToLeftLanguage() {
  return QCoreApplication::translate("QGuiApplication", kLayoutDirection.source,
                                     kLayoutDirection.comment) == QLatin1String("RTL");
}
