#include "framework/application.h"
#include "framework/imagebook.h"
#include "framework/qtcamera.h"
#include "mainwindow/quenvale_main_form.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Quenvale"));
  TApplication::setApplicationDisplayName(QStringLiteral("Quenvale"));
  // The Wayland app id, so that desktops find quenvale.desktop; X11 gets there by StartupWMClass.
  TApplication::setDesktopFileName(QStringLiteral("quenvale"));
  TApplication::setWindowIcon(ApplicationIcon());
  return RunGuarded([] {
    TQuenvaleMainFormServices services;
    services.camera = std::make_unique<QtCamera>();
    TQuenvaleMainForm form(nullptr, std::move(services));
    form.ShowCentred();
    TApplication::exec();
  });
}
