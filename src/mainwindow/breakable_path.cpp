#include "mainwindow/breakable_path.h"

#include <QDir>

QString BreakablePath(const QString& path) {
  QString shown = QDir::toNativeSeparators(path);
  shown.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
  return shown;
}
