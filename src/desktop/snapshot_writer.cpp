#include "desktop/snapshot_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

namespace {

// Enough for any number of snapshots taken within one second.
constexpr int kMaxAttempts = 1000;

SnapshotResult::Status StatusOf(const QFile& file) {
  return file.error() == QFileDevice::ResourceError ? SnapshotResult::Status::DiskFull
                                                    : SnapshotResult::Status::Failed;
}

SnapshotResult::Status StatusOfErrno(int error) {
  return error == ENOSPC || error == EDQUOT ? SnapshotResult::Status::DiskFull
                                            : SnapshotResult::Status::Failed;
}

QString EveryNameTaken() {
  //: Why a picture was not saved, after "Picture not saved:"; its file name holds the time to
  //: the second.
  return QCoreApplication::translate("SnapshotWriter", "every name for this second is taken");
}

// Makes `folder` if missing and opens in it, for writing, the first of nameOf(1), nameOf(2) ...
// that no file has. Saved when the file is open; otherwise why not.
SnapshotResult OpenUnderFreeName(QFile& file, const QString& folder,
                                 const std::function<QString(int attempt)>& nameOf) {
  SnapshotResult r;
  r.folder = folder;
  const QDir dir(folder);
  if (!QDir().mkpath(folder) || !dir.exists()) {
    r.status = SnapshotResult::Status::FolderNotWritable;
    return r;
  }
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    file.setFileName(dir.filePath(nameOf(attempt)));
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
  r.error = EveryNameTaken();
  return r;
}

// Gives the complete file `from` the name `to` unless a file has that name: never replaces one.
// 0, or the error: EEXIST when the name is taken.
int PlaceUnderNewName(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
      0)
    return 0;
  // Older kernels and some file systems know no such rename; a hard link refuses a taken name too.
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  if (::link(source.constData(), target.constData()) != 0) return errno;
  ::unlink(source.constData());
  return 0;
}

// Gives the complete file `temp` the first name for `when` that no file in `folder` has.
SnapshotResult PlaceUnderFreeName(const QString& temp, const QString& folder,
                                  const QDateTime& when) {
  SnapshotResult r;
  r.folder = folder;
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const QString path = QDir(folder).filePath(SnapshotFileName(when, attempt));
    const int error = PlaceUnderNewName(temp, path);
    if (error == EEXIST) continue;
    if (error == 0) {
      r.status = SnapshotResult::Status::Saved;
      r.path = path;
    } else {
      r.status = StatusOfErrno(error);
      r.error = qt_error_string(error);
    }
    return r;
  }
  r.error = EveryNameTaken();
  return r;
}

}  // namespace

QString QuenvaleFolderIn(QStandardPaths::StandardLocation location) {
  QString parent = QStandardPaths::writableLocation(location);
  if (parent.isEmpty()) parent = QDir::homePath();
  return QDir(parent).filePath(QStringLiteral("Quenvale"));
}

QString SnapshotFolder() {
  return QuenvaleFolderIn(QStandardPaths::PicturesLocation);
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
  return OpenUnderFreeName(file, folder,
                           [&](int attempt) { return SnapshotFileName(when, attempt, suffix); });
}

SnapshotResult WriteSnapshot(const QImage& image, const QString& folder, const QDateTime& when) {
  if (image.isNull()) {
    SnapshotResult r;
    r.folder = folder;
    //: Why a picture was not saved, after "Picture not saved:".
    r.error = QCoreApplication::translate("SnapshotWriter", "no picture");
    return r;
  }
  // A hidden name of its own first; the picture gets its real name only once it is complete.
  QFile temp;
  SnapshotResult r = OpenUnderFreeName(temp, folder, [&](int attempt) {
    return QLatin1Char('.') + SnapshotFileName(when, attempt) + QStringLiteral(".part");
  });
  if (r.status != SnapshotResult::Status::Saved) return r;
  r.path.clear();
  r.status = WritePng(image, temp, &r.error);
  // On the disk before it has a name, so that not even a crash leaves a part of a picture.
  if (r.status == SnapshotResult::Status::Saved && ::fsync(temp.handle()) != 0) {
    const int error = errno;
    r.status = StatusOfErrno(error);
    r.error = qt_error_string(error);
  }
  temp.close();
  if (r.status == SnapshotResult::Status::Saved && temp.error() != QFileDevice::NoError) {
    r.status = StatusOf(temp);
    r.error = temp.errorString();
  }
  if (r.status == SnapshotResult::Status::Saved)
    r = PlaceUnderFreeName(temp.fileName(), folder, when);
  if (r.status != SnapshotResult::Status::Saved) temp.remove();
  return r;
}
