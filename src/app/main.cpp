#include <QCoreApplication>

#include <cstdio>

#include "camera/gst_camera.h"
#include "desktop/choice_store.h"
#include "desktop/command_line.h"
#include "framework/application.h"
#include "framework/imagebook.h"
#include "mainwindow/quenvale_main_form.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
  if (text.isEmpty()) return;
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  // Read before any application object exists: --help and a bad option need no display.
  const CommandLine commandLine = ParseCommandLine(ArgumentsOf(argc, argv));
  if (commandLine.exit) {
    Print(stdout, commandLine.out);
    Print(stderr, commandLine.err);
    return commandLine.exitCode;
  }
  const StartOptions& options = commandLine.options;
  if (options.listCameras) {
    // Listing cameras needs GStreamer, not a display.
    QCoreApplication app(argc, argv);
    Print(stdout, FormatCameraList(GstCamera::ListCameras()));
    return 0;
  }

  TApplication app(argc, argv);
  TApplication::setOrganizationName(QStringLiteral("Quenvale"));
  TApplication::setApplicationName(QStringLiteral("Quenvale"));
  TApplication::setApplicationDisplayName(QStringLiteral("Quenvale"));
  // The Wayland app id, so that desktops find quenvale.desktop; X11 gets there by StartupWMClass.
  TApplication::setDesktopFileName(QStringLiteral("quenvale"));
  TApplication::setWindowIcon(ApplicationIcon());

  const QVector<CameraDeviceInfo> cameras = GstCamera::ListCameras();
  int camera = -1;
  if (!options.camera.isEmpty()) {
    QString error;
    camera = ResolveCamera(options.camera, cameras, QCoreApplication::arguments().value(0), &error);
    if (camera < 0) {
      Print(stderr, error);
      return kUsageExitCode;
    }
  }
  ChoiceStore choices;
  const StartChoice choice = ChooseAtStart(camera, options.resolution, choices.Load(), cameras);

  return RunGuarded([&] {
    auto camera = std::make_unique<GstCamera>();
    if (choice.camera >= 0) camera->SetFrontCamera(cameras[choice.camera]);
    TQuenvaleMainFormServices services;
    services.camera = std::move(camera);
    services.choices = &choices;
    TQuenvaleMainForm form(nullptr, std::move(services));
    StartOptions start = options;
    start.resolution = choice.resolution;
    // A window shown and then switched at once to full screen may never be mapped: full screen
    // shows it itself.
    if (!start.fullscreen) form.ShowCentred();
    form.ApplyStartOptions(start);
    TApplication::exec();
  });
}
