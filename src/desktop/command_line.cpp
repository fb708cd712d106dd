#include "desktop/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

#include "desktop/display_width.h"
#include "desktop/translations.h"

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("CommandLine", text);
}

const char* const kOptionNames =
    "--help, --version, --list-cameras, --camera, --resolution, --human, --fullscreen, --start, "
    "--virtual-camera";

QString ProgramName(const QStringList& arguments) {
  const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return name.isEmpty() ? QStringLiteral("quenvale") : name;
}

// Right-to-left text on a terminal. A terminal that takes each line's direction from its first
// strong character reads a line that starts with RLM (after its indent) from the right; one that
// lays every line out left to right still shows each text in its own direction, as an RTL
// isolate. Options, terms and the program's name are LTR isolates either way, so "--camera"
// never reads "camera--". The marks take no columns, and a terminal without bidi shows none.
const QChar kRlm(0x200F), kLri(0x2066), kRli(0x2067), kFsi(0x2068), kPdi(0x2069);

QString LeftToRight(const QString& text) {
  return kLri + text + kPdi;
}

// A translated text as a line of a terminal shows it: in a right-to-left language, an RTL isolate
// whose options stay left to right.
QString Prose(const QString& text, bool rtl) {
  if (!rtl || text.isEmpty()) return text;
  static const QRegularExpression option(QStringLiteral("(?<![\\w-])-{1,2}[A-Za-z][\\w-]*"));
  QString isolated;
  qsizetype from = 0;
  for (auto it = option.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    isolated += text.mid(from, m.capturedStart() - from) + LeftToRight(m.captured());
    from = m.capturedEnd();
  }
  return kRli + isolated + text.mid(from) + kPdi;
}

// Each line of `text` that holds more than spaces starts, after its indent, with RLM.
QString RightToLeftLines(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  static const QRegularExpression visible(QStringLiteral("\\S"));
  for (QString& line : lines) {
    const qsizetype indent = line.indexOf(visible);
    if (indent >= 0) line.insert(indent, kRlm);
  }
  return lines.join(QLatin1Char('\n'));
}

// "program: message", one line.
QString ErrorLine(const QString& program, const QString& message) {
  if (!RightToLeftLanguage()) return program + QStringLiteral(": ") + message + QLatin1Char('\n');
  return kRlm + LeftToRight(program) + QStringLiteral(": ") + Prose(message, true) +
         QLatin1Char('\n');
}

CommandLine Fail(const QString& program, const QString& message) {
  CommandLine r;
  r.exit = true;
  r.exitCode = kUsageExitCode;
  r.err = ErrorLine(program, message);
  return r;
}

// Items of a list joined by `separator`, a translated "%1, %2": "a, b, c".
QString JoinList(const QStringList& items, const QString& separator) {
  QString list = items.value(0);
  for (int i = 1; i < items.size(); ++i) list = separator.arg(list, items[i]);
  return list;
}

// Items of a list as the language joins them.
QString JoinList(const QStringList& items) {
  //: Joins the items of a list, as cameras or sizes: %1 the items so far, %2 the next.
  return JoinList(items, Tr(QT_TRANSLATE_NOOP("CommandLine", "%1, %2")));
}

// Frame rates as the language joins them where its decimal comma would make "30, 29,97, 15"
// ambiguous.
QString JoinRates(const QStringList& rates) {
  //: Joins frame rates in --list-cameras, as 30, 29.97, 15: %1 the rates so far, %2 the next.
  //: Where your language writes 29,97, a separator that is not a comma, as 30; 29,97; 15.
  return JoinList(rates, QCoreApplication::translate("CommandLine", "%1, %2", "frame rates"));
}

QString CameraChoices(const QVector<CameraDeviceInfo>& cameras) {
  //: After "no camera 3;" in a command-line error.
  if (cameras.isEmpty()) return Tr(QT_TRANSLATE_NOOP("CommandLine", "no camera is connected"));
  QStringList names;
  for (int i = 0; i < cameras.size(); ++i)
    //: A camera in a list of choices: %1 is its number, %2 its name, in your language's quotes.
    names << Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 \"%2\""))
                 .arg(QString::number(i), cameras[i].description);
  //: Followed by the cameras, as 0 "USB Webcam", 1 "Integrated Camera".
  return Tr(QT_TRANSLATE_NOOP("CommandLine", "choose one of: ")) + JoinList(names);
}

QString CameraNeedsValue() {
  //: NAME and INDEX as in the option's description.
  return Tr(QT_TRANSLATE_NOOP(
      "CommandLine", "--camera needs a value: a camera's NAME or INDEX (see --list-cameras)"));
}

QString FormatRate(double fps, const QLocale& numbers) {
  return numbers.toString(fps, 'g', 4);
}

// The width --help fills, as Qt's own help does.
constexpr int kHelpWidth = 79;

bool OpensText(char32_t c) {
  return QStringLiteral("([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B")
      .toUcs4()
      .contains(uint(c));
}

bool ClosesText(char32_t c) {
  return QStringLiteral(
             ")]},.:;!?\u2019\u201D\u3001\u3002\u3009\u300B\u300D\u300F\u3011"
             "\u3015\u30FC\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D")
      .toUcs4()
      .contains(uint(c));
}

// `text` in lines of at most `width` columns: broken at spaces, and between East Asian wide
// characters where neither an opening nor a closing mark is cut off from its word. A word longer
// than a line keeps its own line.
QStringList WrapToWidth(const QString& text, int width) {
  QList<char32_t> c;
  for (const uint u : text.toUcs4()) c << char32_t(u);
  QStringList lines;
  QList<char32_t> line;
  int lineWidth = 0;
  int breakAt = -1;   // in `line`: where it may end
  int breakSkip = 0;  // characters dropped at that break (a space)
  for (int i = 0; i < c.size(); ++i) {
    const char32_t ch = c[i];
    if (ch == U' ') {
      breakAt = int(line.size());
      breakSkip = 1;
    } else if (!line.isEmpty() && line.last() != U' ' &&
               (DisplayWidth(line.last()) == 2 || DisplayWidth(ch) == 2) &&
               !OpensText(line.last()) && !ClosesText(ch)) {
      breakAt = int(line.size());
      breakSkip = 0;
    }
    line << ch;
    lineWidth += DisplayWidth(ch);
    if (lineWidth > width && breakAt > 0) {
      lines << QString::fromUcs4(line.constData(), breakAt);
      line = line.mid(breakAt + breakSkip);
      lineWidth = 0;
      for (const char32_t k : line) lineWidth += DisplayWidth(k);
      breakAt = -1;
    }
  }
  lines << QString::fromUcs4(line.constData(), line.size());
  return lines;
}

struct HelpRow {
  QString term, text;
};

// "  term  text" rows whose texts start at one column, counted in display columns, wrapped to the
// help's width under that column.
QString FormatHelpRows(const QVector<HelpRow>& rows, bool rtl) {
  int termWidth = 0;
  for (const HelpRow& row : rows) termWidth = std::max(termWidth, DisplayWidth(row.term));
  const int column = 2 + termWidth + 2;
  QString out;
  for (const HelpRow& row : rows) {
    const QStringList lines = WrapToWidth(row.text, std::max(20, kHelpWidth - column));
    out += QStringLiteral("  ") + (rtl ? LeftToRight(row.term) : row.term) +
           QString(column - 2 - DisplayWidth(row.term), QLatin1Char(' ')) +
           Prose(lines.first(), rtl) + QLatin1Char('\n');
    for (int i = 1; i < lines.size(); ++i)
      out += QString(column, QLatin1Char(' ')) + Prose(lines[i], rtl) + QLatin1Char('\n');
  }
  return out;
}

// The translated keys block: rows "  key  what it does" as the translator wrote them, lined up
// again by display width; other lines stay as they are.
QString AlignKeyRows(const QString& block, bool rtl) {
  static const QRegularExpression row(QStringLiteral("^ +(\\S+(?: \\S+)*) {2,}(\\S.*)$"));
  QString out;
  QVector<HelpRow> rows;
  for (const QString& line : block.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch m = row.match(line);
    if (m.hasMatch()) {
      rows.append({m.captured(1), m.captured(2)});
      continue;
    }
    out += FormatHelpRows(rows, rtl);
    rows.clear();
    out += Prose(line, rtl) + QLatin1Char('\n');
  }
  out += FormatHelpRows(rows, rtl);
  out.chop(1);  // the split's last, empty line
  return out;
}

// Qt's own heading. Qt's translation, where installed and translated, is searched first; ours
// carries it for the languages Qt leaves in English.
//: As Qt's own translation writes it where Qt has one (qt6-translations-l10n); the usage line's
//: [options] names them so.
const char* const kQtOptionsHeading = QT_TRANSLATE_NOOP("QCommandLineParser", "Options:");

}  // namespace

std::optional<QSize> ParseResolution(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const int w = m.captured(1).toInt();
  const int h = m.captured(2).toInt();
  if (w <= 0 || h <= 0) return std::nullopt;
  return QSize(w, h);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  const QString program = ProgramName(arguments);
  QCommandLineParser parser;
  parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP(
      "CommandLine",
      "Quenvale shows a camera's picture the way a snake sees it: only what moves.")));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                Tr(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")));
  const QCommandLineOption version(
      {QStringLiteral("v"), QStringLiteral("version")},
      Tr(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")));
  const QCommandLineOption list(
      QStringLiteral("list-cameras"),
      Tr(QT_TRANSLATE_NOOP("CommandLine",
                           "List each camera's name and capture settings, "
                           "then exit.")));
  const QCommandLineOption camera(
      QStringLiteral("camera"),
      //: "front" is the front camera, as against the back one; NAME and INDEX stand for the value.
      Tr(QT_TRANSLATE_NOOP("CommandLine",
                           "The camera that \"front\" selects, by name or by its number in "
                           "--list-cameras.")),
      //: The value of --camera in --help, as <NAME|INDEX>: a camera's name or its number. One
      //: word each, in capitals where the language has them; the option's texts name them so.
      Tr(QT_TRANSLATE_NOOP("CommandLine", "NAME|INDEX")));
  const QCommandLineOption resolution(
      QStringLiteral("resolution"),
      //: WxH stands for the value, width x height.
      Tr(QT_TRANSLATE_NOOP("CommandLine",
                           "Capture at the camera's resolution nearest to WxH, e.g. 1280x720.")),
      //: The value of --resolution in --help, as <WxH>: width x height, shortened as your
      //: language does; the option's text names it so.
      Tr(QT_TRANSLATE_NOOP("CommandLine", "WxH")));
  const QCommandLineOption human(
      QStringLiteral("human"),
      Tr(QT_TRANSLATE_NOOP("CommandLine", "Start in the human view (the plain picture).")));
  const QCommandLineOption fullscreen(
      QStringLiteral("fullscreen"),
      Tr(QT_TRANSLATE_NOOP("CommandLine", "Start in full screen mode.")));
  const QCommandLineOption start(
      QStringLiteral("start"),
      Tr(QT_TRANSLATE_NOOP("CommandLine", "Turn the camera on at launch.")));
  const QCommandLineOption virtualCamera(
      QStringLiteral("virtual-camera"),
      //: P is the key in the window and stays.
      Tr(QT_TRANSLATE_NOOP("CommandLine",
                           "Offer the picture shown to other programs as a PipeWire camera from "
                           "launch on, as P does in the window.")));
  const QList<QCommandLineOption> options{help,  version,    list,  camera,       resolution,
                                          human, fullscreen, start, virtualCamera};
  parser.addOptions(options);

  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString name = unknown.first();
      const QString dashed = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
      //: %1 is the option given, %2 the list of options, which stays as it is.
      return Fail(program,
                  Tr(QT_TRANSLATE_NOOP("CommandLine", "unknown option \"%1\"; the options are: %2"))
                      .arg(dashed, QLatin1String(kOptionNames)));
    }
    // The only other complaint QCommandLineParser has: an option without its value.
    // --camera itself, not --virtual-camera given a value.
    static const QRegularExpression cameraOption(QStringLiteral("(?<![A-Za-z])-{1,2}camera\\b"));
    if (parser.errorText().contains(cameraOption)) return Fail(program, CameraNeedsValue());
    if (parser.errorText().contains(QLatin1String("resolution")))
      //: WIDTHxHEIGHT stands for the value, as 1280x720.
      return Fail(program,
                  Tr(QT_TRANSLATE_NOOP("CommandLine",
                                       "--resolution needs a value: WIDTHxHEIGHT, e.g. 1280x720")));
    return Fail(program, parser.errorText());
  }

  CommandLine r;
  if (parser.isSet(help)) {
    r.exit = true;
    const bool rtl = RightToLeftLanguage();
    QVector<HelpRow> rows;
    for (const QCommandLineOption& option : options) {
      QStringList names;
      for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
      QString term = names.join(QStringLiteral(", "));
      // A value name in a right-to-left script keeps its own order inside the option's.
      if (!option.valueName().isEmpty())
        term += QStringLiteral(" <%1>").arg(rtl ? kFsi + option.valueName() + kPdi
                                                : option.valueName());
      rows.append({term, option.description()});
    }
    QString description;
    for (const QString& line : WrapToWidth(parser.applicationDescription(), kHelpWidth))
      description += Prose(line, rtl) + QLatin1Char('\n');
    r.out =
        //: %1 is the program's name; [options] as Qt's own help text names them.
        Prose(Tr(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]")).arg(program), rtl) +
        QLatin1Char('\n') + description + QLatin1Char('\n') +
        Prose(QCoreApplication::translate("QCommandLineParser", kQtOptionsHeading), rtl) +
        QLatin1Char('\n') + FormatHelpRows(rows, rtl) +
        //: The keys as the desktop writes them in your language (Space, Ctrl+R, Enter, Esc); the
        //: letters V, C, R, S, P and F1 are the keys themselves and stay. Two spaces or more after
        //: each key: the program lines up the second column itself.
        AlignKeyRows(Tr(QT_TRANSLATE_NOOP(
                         "CommandLine",
                         "\nKeys in the window:\n"
                         "  Space    camera on or off\n"
                         "  V        snake view or human view\n"
                         "  C        front or back camera\n"
                         "  R        resolution panel\n"
                         "  S        save the picture shown (Pictures/Quenvale)\n"
                         "  Ctrl+R   start or stop recording a video of the picture shown "
                         "(Videos/Quenvale)\n"
                         "  P        virtual camera on or off: the picture shown as a PipeWire "
                         "camera\n"
                         "  F1       about\n"
                         "  Enter    full screen on or off\n"
                         "  Esc      quit\n")),
                     rtl);
    if (rtl) r.out = RightToLeftLines(r.out);
    return r;
  }
  if (parser.isSet(version)) {
    r.exit = true;
    r.out = QStringLiteral("Quenvale %1\n").arg(QLatin1String(QUENVALE_VERSION));
    return r;
  }
  if (!parser.positionalArguments().isEmpty())
    return Fail(
        program,
        //: %1 is the argument given, %2 the list of options, which stays as it is.
        Tr(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument \"%1\"; the options are: %2"))
            .arg(parser.positionalArguments().first(), QLatin1String(kOptionNames)));

  StartOptions& o = r.options;
  o.listCameras = parser.isSet(list);
  if (parser.isSet(camera)) {
    o.camera = parser.value(camera).trimmed();
    if (o.camera.isEmpty()) return Fail(program, CameraNeedsValue());
  }
  if (parser.isSet(resolution)) {
    const QString value = parser.value(resolution);
    o.resolution = ParseResolution(value);
    if (!o.resolution)
      //: %1 is the value given.
      return Fail(program,
                  Tr(QT_TRANSLATE_NOOP("CommandLine",
                                       "bad resolution \"%1\"; give WIDTHxHEIGHT with both "
                                       "above 0, e.g. 640x480, 1280x720 or 1920x1080 (the "
                                       "camera's nearest is used)"))
                      .arg(value));
  }
  o.human = parser.isSet(human);
  o.fullscreen = parser.isSet(fullscreen);
  o.start = parser.isSet(start);
  o.virtualCamera = parser.isSet(virtualCamera);
  return r;
}

QString FormatCameraList(const QVector<CameraDeviceInfo>& cameras, const QLocale& numbers) {
  if (cameras.isEmpty()) return Tr(QT_TRANSLATE_NOOP("CommandLine", "No camera found.\n"));
  QString text;
  for (int i = 0; i < cameras.size(); ++i) {
    // Sizes largest first, each with its frame rates, fastest first.
    QVector<QSize> sizes;
    QMap<QPair<int, int>, QVector<double>> rates;
    for (const TVideoCaptureSetting& s :
         CaptureSettingsOf(cameras[i], TVideoCaptureSettingPriority::Resolution)) {
      const QSize size(s.Width, s.Height);
      if (!sizes.contains(size)) sizes << size;
      QVector<double>& r = rates[{s.Width, s.Height}];
      if (s.FrameRate > 0 && !r.contains(s.FrameRate)) r << s.FrameRate;
    }
    QStringList settings;
    for (const QSize& size : sizes) {
      QStringList fps;
      for (double rate : rates[{size.width(), size.height()}]) fps << FormatRate(rate, numbers);
      const QString entry = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      settings
          << (fps.isEmpty()
                  ? entry
                  //: In --list-cameras: %1 is a size as 1280x720, %2 its frame
                  //: rates, as 30, 15; fps as your language writes frames per second.
                  : Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 (%2 fps)")).arg(entry, JoinRates(fps)));
    }
    //: In --list-cameras, after a camera's name: the camera sees infrared light only
    //: (the grey one that laptops use for face login), so it is never chosen by itself.
    const char* const infrared = QT_TRANSLATE_NOOP("CommandLine", "%1 (infrared)");
    const QString name =
        cameras[i].infrared ? Tr(infrared).arg(cameras[i].description) : cameras[i].description;
    text += QStringLiteral("%1: %2: %3\n")
                .arg(i)
                .arg(name, settings.isEmpty()
                               ? Tr(QT_TRANSLATE_NOOP("CommandLine", "no capture settings"))
                               : JoinList(settings));
  }
  return text;
}

int ResolveCamera(const QString& value, const QVector<CameraDeviceInfo>& cameras,
                  const QString& program, QString* error) {
  const auto fail = [&](const QString& message) {
    if (error) *error = ErrorLine(ProgramName({program}), message);
    return -1;
  };
  bool isNumber = false;
  const int index = value.toInt(&isNumber);
  if (isNumber) {
    if (index >= 0 && index < cameras.size()) return index;
    //: %1 is the number given, %2 the cameras there are.
    return fail(Tr(QT_TRANSLATE_NOOP("CommandLine", "no camera %1; %2"))
                    .arg(value.trimmed(), CameraChoices(cameras)));
  }
  for (int i = 0; i < cameras.size(); ++i)
    if (cameras[i].description.compare(value, Qt::CaseInsensitive) == 0) return i;
  int found = -1;
  for (int i = 0; i < cameras.size(); ++i) {
    if (!cameras[i].description.contains(value, Qt::CaseInsensitive)) continue;
    if (found >= 0)
      //: %1 is the name given, %2 the cameras there are.
      return fail(
          Tr(QT_TRANSLATE_NOOP("CommandLine", "camera \"%1\" fits more than one camera; %2"))
              .arg(value, CameraChoices(cameras)));
    found = i;
  }
  if (found >= 0) return found;
  //: %1 is the name given, %2 the cameras there are.
  return fail(Tr(QT_TRANSLATE_NOOP("CommandLine", "no camera \"%1\"; %2"))
                  .arg(value, CameraChoices(cameras)));
}
