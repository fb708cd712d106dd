#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

#include "camera/gst_camera.h"
#include "desktop/choice_store.h"
#include "desktop/command_line.h"
#include "desktop/translations.h"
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
  // In the first of the user's languages that has a translation; English otherwise.
  Translations translations(QLocale::system().uiLanguages());
  CommandLine commandLine;
  {
    // --help, a bad option and --list-cameras need no display: a plain application object
    // carries the translations until the window's own one replaces it.
    QCoreApplication core(argc, argv);
    translations.Install();
    commandLine = ParseCommandLine(ArgumentsOf(argc, argv));
    if (commandLine.exit) {
      Print(stdout, commandLine.out);
      Print(stderr, commandLine.err);
      return commandLine.exitCode;
    }
    if (commandLine.options.listCameras) {
      Print(stdout, FormatCameraList(GstCamera::ListCameras(), translations.Locale()));
      return 0;
    }
  }
  const StartOptions& options = commandLine.options;

  TApplication app(argc, argv);
  translations.Install();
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
