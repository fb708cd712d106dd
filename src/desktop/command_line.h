#pragma once

#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

#include "camera/camera_selection.h"

// What the command line asks of a run that opens the window.
struct StartOptions {
  bool listCameras = false;
  QString camera;  // NAME or INDEX as given; empty: the usual choice
  std::optional<QSize> resolution;
  bool human = false;
  bool fullscreen = false;
  bool start = false;
  bool virtualCamera = false;  // publish the picture shown as a PipeWire camera at launch
};

// The outcome of reading the command line: either options to run with, or text to print and an
// exit status to end with.
struct CommandLine {
  bool exit = false;
  int exitCode = 0;
  QString out;  // for stdout
  QString err;  // for stderr, one line
  StartOptions options;
};

inline constexpr int kUsageExitCode = 2;

// Reads the arguments (the first is the program). Needs no display and no camera: --help,
// --version and bad options answer before the program touches either.
CommandLine ParseCommandLine(const QStringList& arguments);

// One line per camera: its index, name and capture settings, the frame rates written as `numbers`
// writes them (the translation's locale).
QString FormatCameraList(const QVector<CameraDeviceInfo>& cameras, const QLocale& numbers);

// The camera that --camera names, by index or by name (exact, or a part of one name, ignoring
// case); -1 with a one-line error in `error` when none or several fit.
int ResolveCamera(const QString& value, const QVector<CameraDeviceInfo>& cameras,
                  const QString& program, QString* error);

// "1280x720" as a size; nothing for anything else.
std::optional<QSize> ParseResolution(const QString& text);
