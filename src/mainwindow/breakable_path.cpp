#include "mainwindow/breakable_path.h"

#include <QDir>
#include <QGuiApplication>

QString BreakablePath(const QString& path) {
  QString shown = QDir::toNativeSeparators(path);
  shown.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
  // A path reads left to right inside a right-to-left sentence too: isolated, its leading
  // separator stays in front of it.
  if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
    shown = QChar(0x2066) + shown + QChar(0x2069);
  return shown;
}
