#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's own translation and Qt's for the first of the user's languages that the program
// is translated into. English, the language of the source texts, needs none: a language list
// that reaches English before any translated language gets none.
class Translations {
 public:
  // `languages` in the user's order, as QLocale::uiLanguages() gives them ("de-DE", "pt-BR").
  explicit Translations(const QStringList& languages);

  // The translation's language as its file names it ("de", "pt_BR"); empty for English.
  QString Language() const { return language_; }
  // How that language writes numbers (29,97 in French); English writes them as C does.
  QLocale Locale() const { return language_.isEmpty() ? QLocale::c() : QLocale(language_); }
  // Into the running application; each new application object needs them again.
  void Install();

 private:
  QTranslator program_;
  QTranslator qt_;
  QString language_;
};

// Whether the translation installed writes right to left: its QT_LAYOUT_DIRECTION, the entry by
// which Qt lays out the widgets, reads "RTL". Needs no GUI, so --help can ask too.
bool RightToLeftLanguage();
