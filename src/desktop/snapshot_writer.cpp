#include "desktop/snapshot_writer.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QStandardPaths>

namespace {

// Enough for any number of snapshots taken within one second.
constexpr int kMaxAttempts = 1000;

SnapshotResult::Status StatusOf(const QFile& file) {
  return file.error() == QFileDevice::ResourceError ? SnapshotResult::Status::DiskFull
                                                    : SnapshotResult::Status::Failed;
}

}  // namespace

QString SnapshotFolder() {
  QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (pictures.isEmpty()) pictures = QDir::homePath();
  return QDir(pictures).filePath(QStringLiteral("Quenvale"));
}

QString SnapshotFileName(const QDateTime& when, int attempt, const QString& suffix) {
  // No colons: the name must be valid on every file system the folder may sit on.
  QString name = QStringLiteral("Quenvale ") + when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
  if (attempt > 1) name += QStringLiteral(" (%1)").arg(attempt);
  return name + QLatin1Char('.') + suffix;
}

SnapshotResult::Status WritePng(const QImage& image, QFile& file, QString* error) {
  QImageWriter writer(&file, "png");
  const bool written = writer.write(image);
  const bool flushed = written && file.flush();
  if (written && flushed) return SnapshotResult::Status::Saved;
  if (error)
    *error = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
  return StatusOf(file);
}

SnapshotResult OpenNewFile(QFile& file, const QString& folder, const QDateTime& when,
                           const QString& suffix) {
  SnapshotResult r;
  r.folder = folder;
  const QDir dir(folder);
  if (!QDir().mkpath(folder) || !dir.exists()) {
    r.status = SnapshotResult::Status::FolderNotWritable;
    return r;
  }
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    file.setFileName(dir.filePath(SnapshotFileName(when, attempt, suffix)));
    // NewOnly fails when the name is taken, also when another program takes it just now.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      r.status = SnapshotResult::Status::Saved;
      r.path = file.fileName();
      return r;
    }
    if (file.exists()) continue;
    r.status = file.error() == QFileDevice::ResourceError
                   ? SnapshotResult::Status::DiskFull
                   : SnapshotResult::Status::FolderNotWritable;
    r.error = file.errorString();
    return r;
  }
  r.error = QStringLiteral("every name for this second is taken");
  return r;
}

SnapshotResult WriteSnapshot(const QImage& image, const QString& folder, const QDateTime& when) {
  if (image.isNull()) {
    SnapshotResult r;
    r.folder = folder;
    r.error = QStringLiteral("no picture");
    return r;
  }
  QFile file;
  SnapshotResult r = OpenNewFile(file, folder, when, QStringLiteral("png"));
  if (r.status != SnapshotResult::Status::Saved) return r;
  r.path.clear();
  r.status = WritePng(image, file, &r.error);
  file.close();
  if (r.status == SnapshotResult::Status::Saved && file.error() != QFileDevice::NoError) {
    r.status = StatusOf(file);
    r.error = file.errorString();
  }
  if (r.status != SnapshotResult::Status::Saved) {
    file.remove();
    return r;
  }
  r.path = file.fileName();
  return r;
}
