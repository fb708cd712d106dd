// Saving the picture shown as a PNG file, off the GUI thread.
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThreadPool>

#include "desktop/snapshot_writer.h"
#include "framework/synchronize.h"
#include "mainwindow/quenvale_main_form.h"

QImage TQuenvaleMainForm::ShownPicture() {
  // The picture of the view the last frame was drawn in, not of the view selected since.
  const TBitmap* shown = View->LastShownPicture();
  if (!shown || shown->IsEmpty()) return {};
  return shown->ToImage();
}

void TQuenvaleMainForm::TakeSnapshot() {
  const QImage picture = CameraComponent->Active() ? ShownPicture() : QImage();
  if (picture.isNull()) {
    Callout->Show(tr("No camera running: turn the camera on to save a picture."),
                  TCalloutCause::CameraOff);
    return;
  }
  const QString folder = Snapshots.Folder.isEmpty() ? SnapshotFolder() : Snapshots.Folder;
  const QDateTime now = QDateTime::currentDateTime();
  if (!Snapshots.Writer) {
    Snapshots.Writer = new QThreadPool(this);
    Snapshots.Writer->setMaxThreadCount(1);
  }
  QPointer<TQuenvaleMainForm> self(this);
  Snapshots.Writer->start([picture, folder, now, self] {
    const SnapshotResult result = WriteSnapshot(picture, folder, now);
    PostToGui(self, [result](TQuenvaleMainForm& form) { form.SnapshotDone(result); });
  });
}

void TQuenvaleMainForm::SnapshotDone(const SnapshotResult& result) {
  switch (result.status) {
    case SnapshotResult::Status::Saved:
      //: %1 is the file's path.
      Callout->Show(tr("Picture saved to %1").arg(BreakablePath(result.path)));
      break;
    case SnapshotResult::Status::FolderNotWritable:
      //: %1 is the folder's path.
      Callout->Show(tr("Picture not saved: the folder %1 cannot be written to.")
                        .arg(BreakablePath(result.folder)));
      break;
    case SnapshotResult::Status::DiskFull:
      Callout->Show(tr("Picture not saved: the disk is full."));
      break;
    case SnapshotResult::Status::Failed:
      //: %1 is the reason, as the system gives it.
      Callout->Show(tr("Picture not saved: %1").arg(result.error));
      break;
  }
}
