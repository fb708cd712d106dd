#pragma once

#include <QDateTime>
#include <QImage>
#include <QStandardPaths>
#include <QString>

class QFile;

// Saving a picture as a PNG file under a name of its own. Plain file work, safe on any thread.
struct SnapshotResult {
  enum class Status { Saved, FolderNotWritable, DiskFull, Failed };
  Status status = Status::Failed;
  QString path;    // the file written, when saved
  QString folder;  // where it was to go
  QString error;   // the system's words, when it failed
};

// <the user's Pictures folder>/Quenvale; the home folder stands in for a system without one.
QString SnapshotFolder();
// The Quenvale folder in a standard location, or in the home folder if the system has none.
QString QuenvaleFolderIn(QStandardPaths::StandardLocation location);

// "Quenvale 2026-12-15 10.20.33.png"; from the second attempt on " (2)", " (3)" ...
QString SnapshotFileName(const QDateTime& when, int attempt,
                         const QString& suffix = QStringLiteral("png"));

// Makes `folder` if missing and opens `file` in it for writing under a name made from `when` and
// `suffix` that no file has yet. Saved when the file is open; otherwise why not.
SnapshotResult OpenNewFile(QFile& file, const QString& folder, const QDateTime& when,
                           const QString& suffix);

// Writes `image` into `folder` (created if missing) under a hidden name and, once it is complete,
// gives it a name made from `when` that no file has: an existing file is never replaced, also one
// that appears meanwhile, and no program ever sees a part of a picture under that name. A write
// that fails leaves no file behind.
SnapshotResult WriteSnapshot(const QImage& image, const QString& folder, const QDateTime& when);

// Encodes `image` as PNG into an open file and flushes it.
SnapshotResult::Status WritePng(const QImage& image, QFile& file, QString* error);
