// The program in the user's language, as the user sees it: the callout and the About panel read
// in the language of LANGUAGE, and in English for a language without a translation. The words on
// screen are compared with the same words drawn here in the same font, which has a glyph for each
// of their letters: Arabic, right to left, and Korean show no empty boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

#include "e2e/picture.h"
#include "e2e/window_test.h"

namespace {

using namespace picture;

struct LanguageCase {
  const char* name;
  const char* language;  // LANGUAGE
  const char* callout;   // what the callout says when no camera is found
  QStringList about;     // the About text's lines; empty: not compared
  // The same in another language, which must not match as well: the measure tells them apart.
  const char* otherCallout;
  QStringList otherAbout;
  bool rightToLeft = false;  // the window lays its texts out from the right
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

const QStringList kEnglishAbout = {
    "Quenvale v.1.0",
    "",
    "Some animals, like for example many species of snakes, have poor eyesight, however their "
    "eyes are still best at detecting movement. Snakes have been known to glide past creatures "
    "that remain motionless.",
    "The program simulates vision of the snake eye and demonstrates why the snake is unable to "
    "see you when you have stopped moving.",
    "",
    "Press Enter for full screen mode.",
    "Press Ctrl+R to record a video of what you see, and again to stop.",
    "Press P to offer the picture to other programs as a camera.",
    "Press Esc to exit program.",
    "",
    "Made by",
    "the Quenvale team,",
    "for",
    "everyone curious how a snake sees the world.",
};

const QStringList kGermanAbout = {
    "Quenvale v.1.0",
    "",
    "Manche Tiere, zum Beispiel viele Schlangenarten, sehen schlecht, doch ihre Augen erkennen "
    "Bewegung noch am besten. Schlangen gleiten bekanntlich an Tieren vorbei, die sich nicht "
    "bewegen.",
    "Das Programm ahmt das Sehen des Schlangenauges nach und zeigt, warum die Schlange Sie nicht "
    "sieht, sobald Sie sich nicht mehr bewegen.",
    "",
    "Drücken Sie Enter für den Vollbildmodus.",
    "Drücken Sie Strg+R, um ein Video des Gezeigten aufzunehmen, und erneut zum Beenden.",
    "Drücken Sie P, um das Bild anderen Programmen als Kamera anzubieten.",
    "Drücken Sie Esc, um das Programm zu beenden.",
    "",
    "Entwickelt vom",
    "Quenvale-Team",
    "für",
    "alle, die wissen wollen, wie eine Schlange die Welt sieht.",
};

// Arabic and Korean: a right-to-left script that joins its letters, and Hangul, which DejaVu
// lacks.
const QStringList kArabicAbout = {
    "Quenvale v.1.0",
    "",
    "بعض الحيوانات، كأنواع كثيرة من الأفاعي، ضعيفة البصر، لكن عيونها تبقى الأقدر على رصد الحركة. "
    "ومن المعروف أن الأفاعي تنساب متجاوزةً كائنات تبقى ساكنة.",
    "يحاكي البرنامج رؤية عين الأفعى ويبيّن لماذا لا تستطيع الأفعى رؤيتك حين تتوقف عن الحركة.",
    "",
    "اضغط Enter للانتقال إلى وضع ملء الشاشة.",
    "اضغط Ctrl+R لتسجيل فيديو لما تراه، واضغطه مرة أخرى للإيقاف.",
    "اضغط P لتقديم الصورة للبرامج الأخرى ككاميرا.",
    "اضغط Esc للخروج من البرنامج.",
    "",
    "صنعه",
    "فريق Quenvale،",
    "لكل",
    "من يتساءل كيف ترى الأفعى العالم.",
};

const QStringList kKoreanAbout = {
    "Quenvale v.1.0",
    "",
    "어떤 동물들은, 예를 들어 많은 종류의 뱀은 시력이 나쁘지만, 그 눈은 여전히 움직임을 알아채는 "
    "데 가장 뛰어납니다. 뱀은 가만히 있는 동물 옆을 그냥 지나쳐 간다고 알려져 있습니다.",
    "이 프로그램은 뱀의 눈이 보는 방식을 흉내 내어, 여러분이 움직임을 멈추면 왜 뱀이 여러분을 보지 "
    "못하는지 보여 줍니다.",
    "",
    "전체 화면 모드로 전환하려면 Enter 키를 누르십시오.",
    "보이는 화면을 동영상으로 녹화하려면 Ctrl+R 키를 누르고, 멈추려면 다시 누르십시오.",
    "화면을 다른 프로그램에 카메라로 제공하려면 P 키를 누르십시오.",
    "프로그램을 끝내려면 Esc 키를 누르십시오.",
    "",
    "뱀이 세상을 어떻게 보는지",
    "궁금한 모든 분을",
    "위해",
    "Quenvale 팀이 만들었습니다.",
};

// How many glyphs of `text` in `font`, or the fonts Qt falls back on, are missing: glyph 0, which
// shows as an empty box.
int MissingGlyphs(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine().setLineWidth(1e6);
  layout.endLayout();
  int missing = 0;
  for (const QGlyphRun& run : layout.glyphRuns())
    for (const quint32 glyph : run.glyphIndexes()) missing += glyph == 0;
  return missing;
}

// The smallest rectangle of `area` that holds every pixel for which `ink` holds.
QRect InkBox(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& ink) {
  QRect box;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (ink(image.pixel(x, y))) box = box.united(QRect(x, y, 1, 1));
  return box;
}

// How well the ink of `a` in `ra` covers that of `b` in `rb` (intersection over union), at the
// best of the shifts of up to a pixel that rounding may bring.
double InkOverlap(const QImage& a, const QRect& ra, const QImage& b, const QRect& rb,
                  const std::function<bool(QRgb)>& ink) {
  double best = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      long both = 0, either = 0;
      for (int y = 0; y < std::max(ra.height(), rb.height()); ++y)
        for (int x = 0; x < std::max(ra.width(), rb.width()); ++x) {
          const QPoint pa = ra.topLeft() + QPoint(x, y);
          const QPoint pb = rb.topLeft() + QPoint(x + dx, y + dy);
          const bool ia = ra.contains(pa) && ink(a.pixel(pa));
          const bool ib = rb.contains(pb) && b.valid(pb) && ink(b.pixel(pb));
          both += ia && ib;
          either += ia || ib;
        }
      if (either > 0) best = std::max(best, double(both) / double(either));
    }
  return best;
}

class TranslationE2E : public WindowE2ETest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void Launch() {
    QProcessEnvironment env;
    env.insert("LANGUAGE", GetParam().language);
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("QUENVALE_VCAM_COUNT", "0");  // no camera: a click on the icon says so
    ASSERT_TRUE(session_.Start(env));
    ASSERT_TRUE(WaitForWindow()) << session_.Output().toStdString();
    ASSERT_TRUE(WaitForSteadyShot(QRect(QPoint(0, 0), Window().size()),
                                  [this](const QImage& s) { return IconShown(s, kCameraIcon); }));
  }
  static bool White(QRgb p) { return Luma(p) > 245; }
  // The About panel's white paper in the middle of the window.
  bool AboutShown(const QImage& shot) {
    const QRect middle(Window().width() / 2 - 50, Window().height() / 2 - 20, 100, 40);
    return Fraction(shot, middle, White) > 0.5;
  }
  // With QUENVALE_E2E_SHOTS set, the shot as the user sees it is kept there.
  void Keep(const QString& what) {
    const QString dir = qEnvironmentVariable("QUENVALE_E2E_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    shot_.save(QStringLiteral("%1/%2-%3.png").arg(dir, GetParam().language, what));
  }
};

TEST_P(TranslationE2E, CalloutAndAboutPanelSpeakTheLanguage) {
  Launch();
  // The About panel (F1): the whole text, laid out here by the same kind of widget at the size
  // the window gave it.
  session_.Key("F1");
  ASSERT_TRUE(WaitForSteadyShot(QRect(QPoint(0, 0), Window().size()), [this](const QImage& s) {
    return AboutShown(s);
  })) << "no About panel";
  Keep("about");
  if (!GetParam().about.isEmpty()) {
    const QRect paper = InkBox(shot_, shot_.rect(), White);
    const auto aboutOverlap = [&](const QStringList& lines) {
      QPlainTextEdit memo;
      memo.setReadOnly(true);
      if (GetParam().rightToLeft) {
        memo.setLayoutDirection(Qt::RightToLeft);
        QTextOption option = memo.document()->defaultTextOption();
        option.setTextDirection(Qt::RightToLeft);
        option.setAlignment(Qt::AlignRight);
        memo.document()->setDefaultTextOption(option);
      }
      memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
      memo.setPlainText(lines.join('\n'));
      // Sized so that its white paper matches the window's: the frame's width is the style's.
      memo.resize(paper.size());
      memo.ensurePolished();
      const QSize frame = memo.size() - InkBox(memo.grab().toImage(), memo.rect(), White).size();
      memo.resize(paper.size() + frame);
      const QImage laidOut = memo.grab().toImage();
      const QRect viewport = InkBox(laidOut, laidOut.rect(), White);
      EXPECT_EQ(viewport.size(), paper.size());
      return InkOverlap(shot_, paper, laidOut, viewport, [](QRgb p) { return Luma(p) < 110; });
    };
    for (const QString& line : GetParam().about)
      EXPECT_EQ(MissingGlyphs(line, QGuiApplication::font()), 0) << line.toStdString();
    EXPECT_GT(aboutOverlap(GetParam().about), 0.6)
        << "the About panel does not read as expected in " << GetParam().language;
    EXPECT_LT(aboutOverlap(GetParam().otherAbout), 0.4);
  }
  // A tap on the picture closes the panel, a second one brings the icons back.
  ASSERT_TRUE(TapPicture([&](const QImage& s) { return !AboutShown(s); }));
  ASSERT_TRUE(TapPicture());

  // The callout above the camera icon: its text, drawn in the program's font, matches what the
  // window shows.
  const QRect above(0, 0, Window().width(), IconRect(kCameraIcon).top());
  ASSERT_TRUE(ClickIcon(kCameraIcon, [&](const QImage& s) { return CalloutIn(s, above); }))
      << "no callout";
  ASSERT_TRUE(WaitForSteadyShot(above, [&](const QImage& s) { return CalloutIn(s, above); }));
  Keep("callout");
  const QRect ground = InkBox(shot_, above, CalloutGround);
  // Inside the bubble's stroke, above its pointer.
  const QRect inside = ground.adjusted(3, 3, -3, -14);
  const QRect shown = InkBox(shot_, inside, CalloutInk);
  ASSERT_FALSE(shown.isEmpty()) << "no words in the callout";
  const auto calloutOverlap = [&](const char* words) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    font.setBold(true);
    const QString text = QString::fromUtf8(words);
    QImage drawn(QFontMetrics(font).horizontalAdvance(text) + 20, 60, QImage::Format_RGB32);
    drawn.fill(QColor(36, 40, 45));
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(QColor(0xF2, 0xE6, 0xC8));
    painter.setLayoutDirection(GetParam().rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(drawn.rect(), Qt::AlignCenter, text);
    painter.end();
    EXPECT_EQ(MissingGlyphs(text, font), 0) << words;
    return InkOverlap(shot_, shown, drawn, InkBox(drawn, drawn.rect(), CalloutInk), CalloutInk);
  };
  EXPECT_GT(calloutOverlap(GetParam().callout), 0.6)
      << "the callout does not say " << GetParam().callout;
  EXPECT_LT(calloutOverlap(GetParam().otherCallout), 0.4);

  session_.Key("Escape");
  ExpectCleanExit();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslationE2E,
    ::testing::Values(LanguageCase{"German", "de", "Keine Kamera gefunden", kGermanAbout,
                                   "No camera found", kEnglishAbout},
                      LanguageCase{"Russian", "ru", "Камера не найдена", {}, "No camera found", {}},
                      LanguageCase{
                          "Japanese", "ja", "カメラが見つかりません", {}, "No camera found", {}},
                      LanguageCase{"UntranslatedIsEnglish", "eo", "No camera found", kEnglishAbout,
                                   "Keine Kamera gefunden", kGermanAbout},
                      LanguageCase{"Arabic", "ar", "لم يُعثر على أي كاميرا", kArabicAbout,
                                   "No camera found", kEnglishAbout, true},
                      LanguageCase{"Korean", "ko", "카메라를 찾을 수 없습니다", kKoreanAbout,
                                   "No camera found", kEnglishAbout}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
