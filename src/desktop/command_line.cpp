#include "desktop/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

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

CommandLine Fail(const QString& program, const QString& message) {
  CommandLine r;
  r.exit = true;
  r.exitCode = kUsageExitCode;
  r.err = program + QStringLiteral(": ") + message + QLatin1Char('\n');
  return r;
}

QString CameraChoices(const QVector<CameraDeviceInfo>& cameras) {
  //: After "no camera 3;" in a command-line error.
  if (cameras.isEmpty()) return Tr(QT_TRANSLATE_NOOP("CommandLine", "no camera is connected"));
  QStringList names;
  for (int i = 0; i < cameras.size(); ++i)
    names << QStringLiteral("%1 \"%2\"").arg(i).arg(cameras[i].description);
  //: Followed by the cameras, as 0 "USB Webcam", 1 "Integrated Camera".
  return Tr(QT_TRANSLATE_NOOP("CommandLine", "choose one of: ")) + names.join(QStringLiteral(", "));
}

QString CameraNeedsValue() {
  //: NAME and INDEX as in the option's description.
  return Tr(QT_TRANSLATE_NOOP(
      "CommandLine", "--camera needs a value: a camera's NAME or INDEX (see --list-cameras)"));
}

QString FormatRate(double fps) {
  return QString::number(fps, 'g', 4);
}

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
      QStringLiteral("NAME|INDEX"));
  const QCommandLineOption resolution(
      QStringLiteral("resolution"),
      //: WxH stands for the value, width x height.
      Tr(QT_TRANSLATE_NOOP("CommandLine",
                           "Capture at the camera's resolution nearest to WxH, e.g. 1280x720.")),
      QStringLiteral("WxH"));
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
  parser.addOptions(
      {help, version, list, camera, resolution, human, fullscreen, start, virtualCamera});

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
    // Qt names the program from the application object, which may not exist yet.
    const QString help = parser.helpText();
    r.out =
        //: %1 is the program's name; [options] as Qt's own help text names them.
        Tr(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]")).arg(program) +
        help.mid(help.indexOf('\n')) +
        //: The keys as the desktop writes them in your language (Space, Ctrl+R, Enter, Esc); the
        //: letters V, C, R, S and F1 are the keys themselves and stay. Keep the columns lined up.
        Tr(QT_TRANSLATE_NOOP(
            "CommandLine",
            "\nKeys in the window:\n"
            "  Space    camera on or off\n"
            "  V        snake view or human view\n"
            "  C        front or back camera\n"
            "  R        resolution panel\n"
            "  S        save the picture shown (Pictures/Quenvale)\n"
            "  Ctrl+R   start or stop recording a video of the picture shown (Videos/Quenvale)\n"
            "  F1       about\n"
            "  Enter    full screen on or off\n"
            "  Esc      quit\n")) +
        //: A line of the key list above, lined up with it; P is the key and stays.
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "  P        virtual camera on or off: the picture shown as a "
                             "PipeWire camera\n"));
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

QString FormatCameraList(const QVector<CameraDeviceInfo>& cameras) {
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
      for (double rate : rates[{size.width(), size.height()}]) fps << FormatRate(rate);
      QString entry = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      if (!fps.isEmpty()) entry += QStringLiteral(" (%1 fps)").arg(fps.join(QStringLiteral(", ")));
      settings << entry;
    }
    text +=
        QStringLiteral("%1: %2: %3\n")
            .arg(i)
            .arg(cameras[i].description,
                 settings.isEmpty() ? Tr(QT_TRANSLATE_NOOP("CommandLine", "no capture settings"))
                                    : settings.join(QStringLiteral(", ")));
  }
  return text;
}

int ResolveCamera(const QString& value, const QVector<CameraDeviceInfo>& cameras,
                  const QString& program, QString* error) {
  const auto fail = [&](const QString& message) {
    if (error) *error = ProgramName({program}) + QStringLiteral(": ") + message + QLatin1Char('\n');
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
