// The translations: every .ts file complete and up to date with the sources, the language
// chosen from the user's list, and every text fitting its box in every language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <optional>

#include "desktop/command_line.h"
#include "desktop/display_width.h"
#include "desktop/translations.h"
#include "desktop/virtual_camera.h"
#include "mainwindow/catalogue.h"
#include "support/camera_formats.h"
#include "support/main_form_fixture.h"

namespace {

QStringList Languages() {
  return QStringLiteral(QUENVALE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::string Name(const ::testing::TestParamInfo<QString>& info) {
  return info.param.toStdString();
}

// ---- The .ts files ----

struct TsMessage {
  QString context, source, comment;
  QString type;              // "unfinished", "vanished", "obsolete" or empty
  QStringList translations;  // one, or one per plural form
  QString Key() const { return context + QChar(4) + source + QChar(4) + comment; }
};

struct TsFile {
  QString language;
  QVector<TsMessage> messages;
  QString error;
};

TsFile ReadTs(const QString& path) {
  TsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.error = "cannot open " + path;
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context;
  TsMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
        message.context = context;
        ts.messages << message;
      }
      continue;
    }
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      ts.language = xml.attributes().value("language").toString();
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      message = TsMessage{};
    } else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      message.comment = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      message.type = xml.attributes().value("type").toString();
      // A plural message holds its forms as <numerusform> children.
      QString text;
      while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
          message.translations << xml.readElementText();
      }
      if (message.translations.isEmpty()) message.translations << text;
    }
  }
  if (xml.hasError()) ts.error = path + ": " + xml.errorString();
  return ts;
}

QString TsPath(const QString& language) {
  return QStringLiteral(QUENVALE_SOURCE_DIR "/translations/quenvale_%1.ts").arg(language);
}

// Each %1 ... %9 and %n of `text`, with how often it occurs.
QMap<QString, int> Placeholders(const QString& text) {
  static const QRegularExpression re(QStringLiteral("%[1-9n]"));
  QMap<QString, int> found;
  for (auto it = re.globalMatch(text); it.hasNext();) ++found[it.next().captured()];
  return found;
}

// The keys the program documents by their letter: each stays as it is in every language, on its
// own (not inside a word) or after the modifier of Ctrl+R.
QMap<QString, int> ShortcutLetters(const QString& text) {
  static const QRegularExpression re(QStringLiteral("(?<![\\w+])(F1|[VCRSP])(?!\\w)|\\+R\\b"));
  QMap<QString, int> found;
  for (auto it = re.globalMatch(text); it.hasNext();) ++found[it.next().captured()];
  return found;
}

// The keys written as words, as the desktops write them in each language (mostly as Qt's own
// translation does; where Qt's releases disagree, as the key cap reads). Every text that names
// one of these keys names it so.
struct KeyNames {
  const char* language;
  const char* space;
  const char* enter;
  const char* esc;
  const char* ctrl;
};
const KeyNames kKeyNames[] = {
    {"de", "Leertaste", "Enter", "Esc", "Strg"},  {"es", "Espacio", "Intro", "Escape", "Control"},
    {"fr", "Espace", "Entrée", "Échap", "Ctrl"},  {"it", "Spazio", "Invio", "Esc", "Ctrl"},
    {"pt_BR", "Espaço", "Enter", "Esc", "Ctrl"},  {"ru", "Пробел", "Enter", "Esc", "Ctrl"},
    {"pl", "Spacja", "Enter", "Esc", "Ctrl"},     {"nl", "Spatiebalk", "Enter", "Esc", "Ctrl"},
    {"ja", "Space", "Enter", "Esc", "Ctrl"},      {"zh_CN", "空格", "回车", "Esc", "Ctrl"},
    {"uk", "Пропуск", "Enter", "Esc", "Ctrl"},    {"tr", "Boşluk", "Enter", "Esc", "Ctrl"},
    {"ko", "Space", "Enter", "Esc", "Ctrl"},      {"zh_TW", "空白鍵", "Enter", "Esc", "Ctrl"},
    {"pt", "Espaço", "Enter", "Esc", "Ctrl"},     {"cs", "Mezerník", "Enter", "Esc", "Ctrl"},
    {"sv", "Mellanslag", "Enter", "Esc", "Ctrl"}, {"hu", "Szóköz", "Enter", "Esc", "Ctrl"},
    {"fi", "Välilyönti", "Enter", "Esc", "Ctrl"}, {"da", "Mellemrum", "Enter", "Esc", "Ctrl"},
    {"nb", "Mellomrom", "Enter", "Esc", "Ctrl"},  {"ro", "Space", "Enter", "Esc", "Ctrl"},
    {"el", "Space", "Enter", "Esc", "Ctrl"},      {"ca", "Espai", "Retorn", "Esc", "Ctrl"},
    {"id", "Space", "Enter", "Esc", "Ctrl"},      {"vi", "Space", "Enter", "Esc", "Ctrl"},
    {"hi", "Space", "Enter", "Esc", "Ctrl"},      {"ar", "Space", "Enter", "Esc", "Ctrl"},
    {"he", "רווח", "Enter", "Esc", "Ctrl"},       {"fa", "Space", "ورود", "Esc", "کنترل"},
};

QMap<QString, QString> KeyNamesOf(const QString& language) {
  for (const KeyNames& k : kKeyNames)
    if (language == QLatin1String(k.language))
      return {{"Space", k.space}, {"Enter", k.enter}, {"Esc", k.esc}, {"Ctrl", k.ctrl}};
  return {};
}

class TranslationFile : public ::testing::TestWithParam<QString> {};

TEST_P(TranslationFile, IsCompleteWithItsPlaceholdersShortcutLettersAndKeyNames) {
  const QString language = GetParam();
  const TsFile ts = ReadTs(TsPath(language));
  ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
  EXPECT_EQ(ts.language, language);
  ASSERT_FALSE(ts.messages.isEmpty());
  const QMap<QString, QString> keyNames = KeyNamesOf(language);
  ASSERT_FALSE(keyNames.isEmpty()) << "no key names for " << language.toStdString();
  for (const TsMessage& m : ts.messages) {
    SCOPED_TRACE(m.source.toStdString());
    EXPECT_TRUE(m.type.isEmpty()) << "a " << m.type.toStdString() << " entry";
    for (const QString& t : m.translations) {
      ASSERT_FALSE(t.trimmed().isEmpty()) << "no translation";
      EXPECT_EQ(Placeholders(t), Placeholders(m.source)) << t.toStdString();
      const QMap<QString, int> letters = ShortcutLetters(m.source);
      const QMap<QString, int> kept = ShortcutLetters(t);
      for (auto it = letters.cbegin(); it != letters.cend(); ++it)
        EXPECT_GE(kept.value(it.key()), it.value())
            << "the key " << it.key().toStdString() << " is gone: " << t.toStdString();
      for (auto key = keyNames.cbegin(); key != keyNames.cend(); ++key) {
        if (!m.source.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(key.key()))))
          continue;
        EXPECT_TRUE(t.contains(key.value()))
            << key.key().toStdString() << " is written " << key.value().toStdString() << " in "
            << language.toStdString() << ": " << t.toStdString();
      }
    }
  }
}

// What the update tool makes of the sources today: a text without a translation would show up as
// a new unfinished entry, a text that went as one entry too many.
TEST_P(TranslationFile, HoldsExactlyTheTextsOfTheSources) {
  const QString language = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString updated = dir.filePath(QStringLiteral("quenvale_%1.ts").arg(language));
  ASSERT_TRUE(QFile::copy(TsPath(language), updated));
  QFile list(QStringLiteral(QUENVALE_TRANSLATED_SOURCES));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  QStringList arguments{"-locations", "none", "-no-obsolete", "-silent"};
  arguments << QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  arguments << "-ts" << updated;
  QProcess lupdate;
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(QStringLiteral(QUENVALE_LUPDATE), arguments);
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

  const TsFile before = ReadTs(TsPath(language));
  const TsFile after = ReadTs(updated);
  ASSERT_TRUE(after.error.isEmpty()) << after.error.toStdString();
  QSet<QString> committed;
  for (const TsMessage& m : before.messages) committed << m.Key();
  QSet<QString> current;
  for (const TsMessage& m : after.messages) {
    current << m.Key();
    EXPECT_TRUE(committed.contains(m.Key()) && m.type.isEmpty())
        << "no translation of \"" << m.source.toStdString()
        << "\": run `cmake --build build --target update_translations` and translate it";
  }
  for (const TsMessage& m : before.messages)
    EXPECT_TRUE(current.contains(m.Key()))
        << "\"" << m.source.toStdString() << "\" is no longer in the sources";
}

// The entries we carry for Qt (the layout direction, the help's "Options:") read as Qt's own
// translation of the language has them, where it is installed and has them.
TEST_P(TranslationFile, QtsOwnEntriesAgreeWithQtsTranslation) {
  const QString language = GetParam();
  QTranslator qt;
  if (!qt.load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    GTEST_SKIP() << "no Qt translation of " << language.toStdString();
  const TsFile ts = ReadTs(TsPath(language));
  int compared = 0;
  for (const TsMessage& m : ts.messages) {
    if (m.context != QLatin1String("QGuiApplication") &&
        m.context != QLatin1String("QCommandLineParser"))
      continue;
    const QString theirs =
        qt.translate(m.context.toUtf8(), m.source.toUtf8(),
                     m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
    if (theirs.isEmpty()) continue;
    const QString ours = m.translations.value(0);
    if (m.source == QLatin1String("QT_LAYOUT_DIRECTION"))
      // Some of Qt's translations leave it as it is or translate the word: only "RTL" counts.
      EXPECT_EQ(ours == QLatin1String("RTL"), theirs == QLatin1String("RTL"))
          << theirs.toStdString();
    else  // French sets its colon off with a no-break space, which Qt 6.4 writes as a plain one.
      EXPECT_EQ(QString(ours).replace(QChar(0xA0), QLatin1Char(' ')),
                QString(theirs).replace(QChar(0xA0), QLatin1Char(' ')))
          << m.source.toStdString();
    ++compared;
  }
  EXPECT_GT(compared, 0) << "Qt's translation has none of them";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::ValuesIn(Languages()), Name);

// ---- Choosing the language ----

struct ChoiceCase {
  const char* name;
  QStringList uiLanguages;
  QString language;  // empty: English
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, IsTheFirstTranslatedLanguageBeforeAnyEnglish) {
  const Translations translations(GetParam().uiLanguages);
  EXPECT_EQ(translations.Language(), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LanguageChoice,
    ::testing::Values(ChoiceCase{"German", {"de-DE", "de"}, "de"},
                      ChoiceCase{"AustrianFindsGerman", {"de-AT"}, "de"},
                      ChoiceCase{"BrazilianPortuguese", {"pt-BR"}, "pt_BR"},
                      ChoiceCase{"EuropeanPortuguese", {"pt-PT"}, "pt"},
                      ChoiceCase{"PortugueseAsGettextNamesIt", {"pt", "en"}, "pt"},
                      ChoiceCase{"BrazilWithItsScript", {"pt-Latn-BR"}, "pt_BR"},
                      ChoiceCase{"SimplifiedChinese", {"zh-Hans-CN"}, "zh_CN"},
                      ChoiceCase{"TraditionalChinese", {"zh-Hant-TW"}, "zh_TW"},
                      ChoiceCase{"TaiwanWithoutScript", {"zh-TW"}, "zh_TW"},
                      ChoiceCase{"NorwegianFindsBokmal", {"no"}, "nb"},
                      ChoiceCase{"Arabic", {"ar-EG", "ar"}, "ar"},
                      ChoiceCase{"HebrewIsrael", {"he-IL"}, "he"},
                      ChoiceCase{"PersianIran", {"fa-IR"}, "fa"},
                      ChoiceCase{"UntranslatedThenFrench", {"eo", "fr-FR"}, "fr"},
                      ChoiceCase{"EnglishBeforeGerman", {"en-US", "de-DE"}, ""},
                      ChoiceCase{"OnlyUntranslated", {"sk-SK", "lt"}, ""},
                      ChoiceCase{"CLocaleThenJapanese", {"C", "ja"}, "ja"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// ---- Text that fits ----

// The window at its size of 640 x 480 in one language: each text shown in a box of fixed size
// fits it, measured with the fonts the window's widgets use.
class TextFits : public MainFormTest, public ::testing::WithParamInterface<QString> {
 protected:
  void SetUp() override {
    if (GetParam() != QLatin1String("en")) {
      ASSERT_TRUE(translator_.load(QStringLiteral(":/i18n/quenvale_") + GetParam()));
      QCoreApplication::installTranslator(&translator_);
    }
    MakeForm();
    form().resize(640, 480);
    QCoreApplication::processEvents();
  }
  void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

  static QString Tr(const char* text) {
    return QCoreApplication::translate("TQuenvaleMainForm", text);
  }
  // Shows `text` in the callout and checks it fits there: the words wrap inside the bubble, the
  // bubble inside the window and above the camera icon, which it points at.
  void ExpectCalloutFits(const QString& text) {
    SCOPED_TRACE(text.toStdString());
    A::Callout(form()).Show(text);
    const QLabel* label = ui().WarningText;
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, label->width(), 100000),
                                           Qt::AlignCenter | Qt::TextWordWrap, text);
    EXPECT_LE(needed.width(), label->width());
    EXPECT_LE(needed.height(), label->height());
    const QRect bubble = ui().WarningCalloutRectangle->geometry();
    EXPECT_TRUE(form().rect().contains(bubble)) << bubble.x() << "," << bubble.y();
    EXPECT_LE(bubble.bottom(), ui().CameraIconRectangle->geometry().top());
  }

  QTranslator translator_;
};

TEST_P(TextFits, CalloutMessages) {
  const QString path = BreakablePath(
      QStringLiteral("/home/someone/Videos/Quenvale/Quenvale 2026-12-15 10.30.00.webm"));
  const QString reason = QStringLiteral("Could not write to resource.");
  for (TCameraFault fault :
       {TCameraFault::NotFound, TCameraFault::InUse, TCameraFault::PermissionDenied,
        TCameraFault::Disconnected, TCameraFault::FailedToStart, TCameraFault::UnsupportedFormat,
        TCameraFault::NoPictures})
    ExpectCalloutFits(CameraFaultText(fault));
  for (const char* text :
       {"No camera running: turn the camera on to save a picture.",
        "No camera running: turn the camera on to record.", "Picture not saved: the disk is full.",
        "Video not recorded: the disk is full."})
    ExpectCalloutFits(Tr(text));
  for (const char* text : {"Picture saved to %1", "Video saved to %1",
                           "Picture not saved: the folder %1 cannot be written to.",
                           "Video not recorded: the folder %1 cannot be written to.",
                           "Recording stopped: the disk is full. The video up to then is in %1"})
    ExpectCalloutFits(Tr(text).arg(path));
  ExpectCalloutFits(Tr("Recording %1:%2").arg(59).arg(59));
  for (VirtualCameraFailure failure :
       {VirtualCameraFailure::NoPipeWire, VirtualCameraFailure::StreamFailed})
    for (bool wasRunning : {false, true})
      ExpectCalloutFits(VirtualCameraFailureText(failure, wasRunning));
  ExpectCalloutFits(Tr("Virtual camera off"));
  for (const QString& camera :
       {Tr("Quenvale motion camera"), Tr("Quenvale motion camera %1").arg(12)})
    ExpectCalloutFits(
        Tr("Virtual camera on: other programs can now choose “%1” as their camera").arg(camera));
  // The longest: the camera lost during a recording that ended with an error.
  ExpectCalloutFits(Tr("%1. %2").arg(
      CameraFaultText(TCameraFault::InUse),
      Tr("Recording stopped: %1. The video up to then is in %2").arg(reason, path)));
}

TEST_P(TextFits, SettingsPanelLabelAndButton) {
  const QLabel* label = ui().CameraResolutionsLabel;
  const QFontMetrics metrics(label->font());
  for (const QString& text :
       {Tr("Camera not available"), ResolutionLabel(TVideoCaptureSetting::Make(4096, 2160, 30))})
    EXPECT_LE(metrics.horizontalAdvance(text), label->width()) << text.toStdString();
  const QPushButton* ok = ui().OKButton;
  EXPECT_LE(ok->sizeHint().width(), ok->width()) << ok->text().toStdString();
  EXPECT_LE(ok->sizeHint().height(), ok->height());
}

TEST_P(TextFits, AboutPanelShowsAllItsTextWithoutScrolling) {
  form().AboutIconRectangleClick(nullptr);
  ASSERT_EQ(A::OpenPanel(form()), TPanel::About);
  QCoreApplication::processEvents();
  const QPlainTextEdit* memo = ui().AboutMemo;
  ASSERT_TRUE(memo->isVisible());
  EXPECT_TRUE(form().rect().contains(memo->geometry()));
  EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0)
      << "the text scrolls by " << memo->verticalScrollBar()->maximum();
  EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFits, ::testing::ValuesIn(QStringList{"en"} + Languages()),
                         Name);

// ---- Right to left ----

// Whether the characters from..to of `line` stand left to right on the screen, in a paragraph
// of the given direction: a terminal that lays each line out left to right, or one that reads it
// from the right.
bool StandsLeftToRight(const QString& line, qsizetype from, qsizetype to,
                       Qt::LayoutDirection paragraph) {
  QTextLayout layout(line);
  QTextOption option;
  option.setTextDirection(paragraph);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine row = layout.createLine();
  row.setLineWidth(1e6);
  layout.endLayout();
  // The cursor positions inside the run: at its ends the cursor may sit on either side of it.
  // Zero-width marks (a path's break points) take no room: equal positions are fine.
  for (qsizetype i = from + 1; i + 1 < to; ++i)
    if (row.cursorToX(int(i)) > row.cursorToX(int(i + 1))) return false;
  return to - from < 3 || row.cursorToX(int(from + 1)) < row.cursorToX(int(to - 1));
}

// The window in Arabic against the same window in English: Qt lays it out right to left from
// our own translation, the texts read and align from the right, and the picture and the icons
// stay where the window's design puts them.
class RightToLeft : public MainFormTest {
 protected:
  void Open(const QString& language) {
    form_.reset();
    QCoreApplication::removeTranslator(&translator_);
    if (language != QLatin1String("en")) {
      ASSERT_TRUE(translator_.load(QStringLiteral(":/i18n/quenvale_") + language));
      QCoreApplication::installTranslator(&translator_);
    }
    MakeForm();
    form().resize(640, 480);
    camera_->SetActive(true);
    camera_->SetCaptureSetting(TVideoCaptureSetting::Make(640, 480, 30));
    A::UpdateViewportRects(form());
    A::View(form()).SetSnakeVision(false);
    A::View(form()).SetFrontCamera(false);
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    form_.reset();
    QCoreApplication::removeTranslator(&translator_);
  }
  // A frame whose left and right differ: white at the left, black at the right.
  QImage ShowAsymmetricFrame() {
    QImage frame = SolidFrame(640, 480, TAlphaColors::Black);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 200; ++x) frame.setPixel(x, y, TAlphaColors::White);
    camera_->DeliverFrame(frame);
    return ShownPicture();
  }
  std::vector<QRect> IconPlaces() {
    std::vector<QRect> places;
    for (const QWidget* icon : std::initializer_list<const QWidget*>{
             ui().CameraIconRectangle, ui().SettingsIconRectangle, ui().EyeIconRectangle,
             ui().AboutIconRectangle, ui().SwitchFrontAndBackCameraIconRectangle})
      places.push_back(icon->geometry());
    return places;
  }
  QTranslator translator_;
};

TEST_F(RightToLeft, ArabicReadsFromTheRightAndKeepsThePictureAndTheIcons) {
  Open(QStringLiteral("en"));
  ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  const QImage picture = ShowAsymmetricFrame();
  ASSERT_NE(picture.pixel(5, picture.height() / 2),
            picture.pixel(picture.width() - 5, picture.height() / 2))
      << "the frame's sides differ on screen";
  const std::vector<QRect> icons = IconPlaces();
  form().SettingsIconRectangleClick(nullptr);
  const int labelInset = ui().CameraResolutionsLabel->x();
  const int englishValue = int(ui().CameraResolutionsTrackBar->Value());

  Open(QStringLiteral("ar"));
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_TRUE(form().isRightToLeft());
  EXPECT_TRUE(ui().CameraResolutionsTrackBar->isRightToLeft()) << "the track bar mirrors";
  EXPECT_EQ(ShowAsymmetricFrame(), picture) << "the picture is never mirrored";
  EXPECT_EQ(IconPlaces(), icons);

  // The callout: centred as before, its text read from the right even where it starts with a
  // Latin word.
  WarningCallout& callout = A::Callout(form());
  for (const QString& text :
       {CameraFaultText(TCameraFault::InUse),
        QStringLiteral("Quenvale ") + CameraFaultText(TCameraFault::NotFound)}) {
    SCOPED_TRACE(text.toStdString());
    ASSERT_TRUE(text.contains(QChar(0x0627))) << "not Arabic";
    callout.Show(text);
    EXPECT_TRUE(ui().WarningText->text().isRightToLeft());
    EXPECT_EQ(callout.Text(), text);
    EXPECT_EQ(ui().WarningText->alignment(), Qt::AlignCenter);
    const QRect bubble = ui().WarningCalloutRectangle->geometry();
    EXPECT_NEAR(bubble.center().x(), form().width() / 2, 1);
  }
  // A path reads left to right inside the sentence, its leading "/" in front, whether or not the
  // translation marks it.
  const QString path = QStringLiteral("/home/someone/Pictures/Quenvale/Quenvale 2026-12-15.png");
  callout.Show(QStringLiteral("حُفظت الصورة في ") + BreakablePath(path));
  const QString shown = ui().WarningText->text();
  const qsizetype slash = shown.indexOf(QLatin1Char('/'));
  ASSERT_GE(slash, 0);
  EXPECT_TRUE(StandsLeftToRight(shown, slash, slash + 6, Qt::RightToLeft)) << shown.toStdString();
  callout.Hide();

  // The resolution panel: its label reads from the right, inset from the right edge as it is
  // from the left in English, and the arrows move the thumb the way they point.
  form().SettingsIconRectangleClick(nullptr);
  const QLabel* label = ui().CameraResolutionsLabel;
  EXPECT_TRUE(label->text().isRightToLeft()) << label->text().toStdString();
  EXPECT_EQ(ui().CameraResolutionsRectangle->width() - label->geometry().right() - 1, labelInset);
  ASSERT_EQ(int(ui().CameraResolutionsTrackBar->Value()), englishValue);
  QTest::keyClick(&form(), Qt::Key_Right);
  EXPECT_EQ(int(ui().CameraResolutionsTrackBar->Value()), englishValue - 1)
      << "right is towards the smaller end of a mirrored track bar";
  QTest::keyClick(&form(), Qt::Key_Left);
  QTest::keyClick(&form(), Qt::Key_Left);
  EXPECT_EQ(int(ui().CameraResolutionsTrackBar->Value()), englishValue + 1);
  form().OutputRectangleClick(nullptr);

  // The About text: every line right to left, the Latin first line at the right too.
  form().AboutIconRectangleClick(nullptr);
  ASSERT_EQ(A::OpenPanel(form()), TPanel::About);
  const QTextDocument* about = ui().AboutMemo->document();
  for (QTextBlock block = about->begin(); block.isValid(); block = block.next())
    EXPECT_EQ(block.textDirection(), Qt::RightToLeft) << block.text().toStdString();
  const QTextBlock name = about->begin();
  ASSERT_EQ(name.text(), QStringLiteral("Quenvale v.1.0"));
  ASSERT_GT(name.layout()->lineCount(), 0);
  EXPECT_GT(name.layout()->lineAt(0).naturalTextRect().left(),
            ui().AboutMemo->viewport()->width() / 2)
      << "the name stands at the right";
}

// ---- The command line in each language ----

class CommandLineIn : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    // English as a user's list names it: no translation, and English numbers.
    translations_.emplace(QStringList{GetParam()});
    if (GetParam() != QLatin1String("en")) {
      ASSERT_EQ(translations_->Language(), GetParam());
    }
    translations_->Install();
  }
  std::optional<Translations> translations_;
};

// Each table of --help (the options, the keys) is rows of "  term  text": every text, and every
// line a long text wraps onto, starts at one column, counted as a terminal shows it.
TEST_P(CommandLineIn, HelpColumnsLineUpByDisplayWidth) {
  const CommandLine help = ParseCommandLine({"quenvale", "--help"});
  ASSERT_TRUE(help.exit);
  static const QRegularExpression row(QStringLiteral("^(  \\S+(?: \\S+)*  +)\\S"));
  static const QRegularExpression wrapped(QStringLiteral("^( {3,})\\S"));
  QVector<int> rowsPerTable;
  int column = -1;
  for (const QString& line : help.out.split(QLatin1Char('\n'))) {
    SCOPED_TRACE(line.toStdString());
    EXPECT_LE(DisplayWidth(line), 79);
    const QRegularExpressionMatch r = row.match(line), w = wrapped.match(line);
    if (!r.hasMatch() && !w.hasMatch()) {
      column = -1;  // a heading or a blank line ends a table
      continue;
    }
    if (w.hasMatch()) {
      ASSERT_NE(column, -1) << "a wrapped line outside a table";
      EXPECT_EQ(DisplayWidth(w.captured(1)), column);
      continue;
    }
    if (column == -1) {
      column = DisplayWidth(r.captured(1));
      rowsPerTable << 0;
    }
    EXPECT_EQ(DisplayWidth(r.captured(1)), column);
    ++rowsPerTable.last();
  }
  EXPECT_EQ(rowsPerTable, (QVector<int>{9, 10})) << "the options and the keys";
}

// The cameras in a command-line error and the frame rates of --list-cameras read as the
// language writes quotes, lists and frames per second.
TEST_P(CommandLineIn, CameraNamesAndRatesAreWrittenAsTheLanguageDoes) {
  const struct {
    const char* language;
    const char* choices;   // of "no camera 9"
    const char* rates;     // of a camera's 640x480 at 30, 30000/1001 and 15 fps
    const char* fraction;  // of its 1280x720 at 30000/1001 fps, in the language's numbers
  } kExpected[] = {
      {"en", "0 \"USB Webcam\", 1 \"Integrated Camera\"", "(30, 29.97, 15 fps)", "(29.97 fps)"},
      {"de", "0 „USB Webcam“, 1 „Integrated Camera“", "(30; 29,97; 15 fps)", "(29,97 fps)"},
      {"es", "0 «USB Webcam», 1 «Integrated Camera»", "(30; 29,97; 15 fps)", "(29,97 fps)"},
      {"fr", "0 «\u00a0USB Webcam\u00a0», 1 «\u00a0Integrated Camera\u00a0»",
       "(30\u00a0; 29,97\u00a0; 15\u00a0i/s)", "(29,97\u00a0i/s)"},
      {"it", "0 «USB Webcam», 1 «Integrated Camera»", "(30; 29,97; 15 fps)", "(29,97 fps)"},
      {"pt_BR", "0 “USB Webcam”, 1 “Integrated Camera”", "(30; 29,97; 15 fps)", "(29,97 fps)"},
      {"ru", "0 «USB Webcam», 1 «Integrated Camera»", "(30; 29,97; 15 кадр/с)", "(29,97 кадр/с)"},
      {"pl", "0 „USB Webcam”, 1 „Integrated Camera”", "(30; 29,97; 15 kl./s)", "(29,97 kl./s)"},
      {"nl", "0 ‘USB Webcam’, 1 ‘Integrated Camera’", "(30; 29,97; 15 fps)", "(29,97 fps)"},
      {"ja", "0「USB Webcam」、1「Integrated Camera」", "(30、29.97、15 fps)", "(29.97 fps)"},
      {"zh_CN", "0 “USB Webcam”、1 “Integrated Camera”", "（30、29.97、15 帧/秒）",
       "（29.97 帧/秒）"},
      {"uk", "0 «USB Webcam», 1 «Integrated Camera»", "(30; 29,97; 15 кадр/с)", "(29,97 кадр/с)"},
      {"tr", "0 “USB Webcam”, 1 “Integrated Camera”", "(30; 29,97; 15 fps)", "(29,97 fps)"},
      {"ko", "0 “USB Webcam”, 1 “Integrated Camera”", "(30, 29.97, 15 fps)", "(29.97 fps)"},
      {"zh_TW", "0「USB Webcam」、1「Integrated Camera」", "（30、29.97、15 影格/秒）",
       "（29.97 影格/秒）"},
      {"pt", "0 «USB Webcam», 1 «Integrated Camera»", "(30; 29,97; 15 fps)", "(29,97 fps)"},
      {"cs", "0 „USB Webcam“, 1 „Integrated Camera“", "(30; 29,97; 15 snímků/s)",
       "(29,97 snímků/s)"},
      {"sv", "0 ”USB Webcam”, 1 ”Integrated Camera”", "(30; 29,97; 15 bilder/s)",
       "(29,97 bilder/s)"},
      {"hu", "0 „USB Webcam”, 1 „Integrated Camera”", "(30; 29,97; 15 kép/s)", "(29,97 kép/s)"},
      {"fi", "0 ”USB Webcam”, 1 ”Integrated Camera”", "(30; 29,97; 15 kuvaa/s)", "(29,97 kuvaa/s)"},
      {"da", "0 “USB Webcam”, 1 “Integrated Camera”", "(30; 29,97; 15 billeder/s)",
       "(29,97 billeder/s)"},
      {"nb", "0 «USB Webcam», 1 «Integrated Camera»", "(30; 29,97; 15 bilder/s)",
       "(29,97 bilder/s)"},
      {"ro", "0 „USB Webcam”, 1 „Integrated Camera”", "(30; 29,97; 15 cadre/s)", "(29,97 cadre/s)"},
      {"el", "0 «USB Webcam», 1 «Integrated Camera»", "(30\u0387 29,97\u0387 15 καρέ/δευτ.)",
       "(29,97 καρέ/δευτ.)"},
      {"ca", "0 «USB Webcam», 1 «Integrated Camera»", "(30; 29,97; 15 fps)", "(29,97 fps)"},
      {"id", "0 “USB Webcam”, 1 “Integrated Camera”", "(30; 29,97; 15 fps)", "(29,97 fps)"},
      {"vi", "0 “USB Webcam”, 1 “Integrated Camera”", "(30; 29,97; 15 khung hình/giây)",
       "(29,97 khung hình/giây)"},
      {"hi", "0 “USB Webcam”, 1 “Integrated Camera”", "(30, 29.97, 15 fps)", "(29.97 fps)"},
      // Arabic and Persian write their numbers in their own digits, with the Arabic decimal
      // separator; the comma that joins a list is theirs too.
      {"ar", "0 «USB Webcam»، 1 «Integrated Camera»", "(٣٠، ٢٩٫٩٧، ١٥ إطار/ثانية)",
       "(٢٩٫٩٧ إطار/ثانية)"},
      {"he", "0 \"USB Webcam\", 1 \"Integrated Camera\"", "(30, 29.97, 15 תמונות לשנייה)",
       "(29.97 תמונות לשנייה)"},
      {"fa", "0 «USB Webcam»، 1 «Integrated Camera»", "(۳۰، ۲۹٫۹۷، ۱۵ فریم بر ثانیه)",
       "(۲۹٫۹۷ فریم بر ثانیه)"},
  };
  const auto expected =
      std::find_if(std::begin(kExpected), std::end(kExpected),
                   [&](const auto& e) { return GetParam() == QLatin1String(e.language); });
  ASSERT_NE(expected, std::end(kExpected)) << "nothing expected for " << GetParam().toStdString();
  auto camera = [](const char* name, QVector<CameraFormatInfo> formats) {
    CameraDeviceInfo d;
    d.description = QString::fromUtf8(name);
    d.formats = std::move(formats);
    return d;
  };
  const QVector<CameraDeviceInfo> cameras = {
      camera("USB Webcam",
             {Fmt(640, 480, FrameFormat::YUYV, 30, 30), Fmt(640, 480, FrameFormat::YUYV, 15, 15),
              Fmt(640, 480, FrameFormat::YUYV, 0, 30000.0f / 1001),
              Fmt(1280, 720, FrameFormat::YUYV, 0, 30000.0f / 1001)}),
      camera("Integrated Camera", {})};
  QString error;
  EXPECT_EQ(ResolveCamera("9", cameras, "quenvale", &error), -1);
  EXPECT_TRUE(error.contains(QString::fromUtf8(expected->choices))) << error.toStdString();
  const QString list = FormatCameraList(cameras, translations_->Locale());
  EXPECT_TRUE(list.contains(QString::fromUtf8(expected->rates))) << list.toStdString();
  EXPECT_TRUE(list.contains(QString::fromUtf8(expected->fraction))) << list.toStdString();
}

// In a right-to-left language --help and the errors are marked so that a terminal with bidi
// shows the text from the right and every option, key and the program's name still left to
// right, whichever direction the terminal gives the line. Left-to-right languages get no marks.
TEST_P(CommandLineIn, RightToLeftHelpKeepsOptionsAndKeysLeftToRight) {
  const CommandLine help = ParseCommandLine({"quenvale", "--help"});
  const CommandLine error = ParseCommandLine({"quenvale", "--frobnicate"});
  static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]"));
  if (!RightToLeftLanguage()) {
    EXPECT_FALSE(help.out.contains(marks));
    EXPECT_FALSE(error.err.contains(marks));
    return;
  }
  static const QRegularExpression latin(
      QStringLiteral("(?<![\\w-])(?:-{1,2}[A-Za-z][\\w-]*|Ctrl\\+R|F1|quenvale)"));
  int checked = 0;
  for (const QString& line : (help.out + error.err).split(QLatin1Char('\n'))) {
    SCOPED_TRACE(line.toStdString());
    const QString text = line.trimmed();
    if (text.isEmpty()) continue;
    EXPECT_EQ(text.front(), QChar(0x200F)) << "each line reads from the right";
    for (auto it = latin.globalMatch(line); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      SCOPED_TRACE(m.captured().toStdString());
      EXPECT_TRUE(StandsLeftToRight(line, m.capturedStart(), m.capturedEnd(), Qt::LeftToRight));
      EXPECT_TRUE(StandsLeftToRight(line, m.capturedStart(), m.capturedEnd(), Qt::RightToLeft));
      ++checked;
    }
  }
  EXPECT_GE(checked, 20) << "the options, keys and program name of --help and the error";
  EXPECT_TRUE(error.err.contains(QStringLiteral("--frobnicate")));
}

INSTANTIATE_TEST_SUITE_P(Languages, CommandLineIn,
                         ::testing::ValuesIn(QStringList{"en"} + Languages()), Name);

}  // namespace
