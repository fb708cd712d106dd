// Whether the camera really delivers, and what the window shows when it does not.
#include "mainwindow/camera_state.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

QString CameraFaultText(TCameraFault fault) {
  // The window's words, translated with its own.
  switch (fault) {
    case TCameraFault::None:
      break;
    case TCameraFault::NotFound:
      //: Said in the callout over the camera icon, which wraps its lines.
      return QCoreApplication::translate("TQuenvaleMainForm", "No camera found");
    case TCameraFault::InUse:
      return QCoreApplication::translate("TQuenvaleMainForm",
                                         "The camera is in use by another program");
    case TCameraFault::PermissionDenied:
      return QCoreApplication::translate("TQuenvaleMainForm",
                                         "Quenvale is not allowed to use the camera");
    case TCameraFault::Disconnected:
      return QCoreApplication::translate("TQuenvaleMainForm", "The camera was disconnected");
    case TCameraFault::FailedToStart:
      return QCoreApplication::translate("TQuenvaleMainForm", "The camera could not be started");
    case TCameraFault::UnsupportedFormat:
      return QCoreApplication::translate("TQuenvaleMainForm",
                                         "This camera's picture format is not supported");
    case TCameraFault::NoPictures:
      return QCoreApplication::translate("TQuenvaleMainForm",
                                         "The camera stopped sending pictures");
  }
  return {};
}

CameraState::CameraState(CameraComponent* camera, const Clock& clock, QObject* parent)
    : QObject(parent), camera_(camera), watchdogTimer_(new QTimer(this)), watchdog_(clock) {
  watchdogTimer_->setInterval(WatchdogIntervalMs);
  watchdogTimer_->start();
}

void CameraState::ActiveChanged(bool active) {
  if (active) {
    watchdog_.Start();
    unconvertedFrames_ = 0;
    waitingForReturn_ = false;  // running, by whatever hand
  } else {
    watchdog_.Stop();
    emit stopped();
  }
  ApplyLook();
}

void CameraState::CaptureFault(TCameraFault fault) {
  if (fault == TCameraFault::None) return;
  // Lost while it ran: the same camera coming back starts it again.
  if (fault == TCameraFault::Disconnected) waitingForReturn_ = true;
  ShowFault(fault);
}

void CameraState::DevicesChanged(bool haveSettings) {
  // No longer true; the icon stays in sight until the camera runs.
  if (fault_ == TCameraFault::NotFound && haveSettings) emit faultEnded();
}

void CameraState::DeviceReturned() {
  if (!waitingForReturn_ || camera_->Active()) return;
  waitingForReturn_ = false;
  camera_->SetActive(true);
  if (camera_->Active()) emit resumed(camera_->Name());
}

void CameraState::NoteFrame(bool converted) {
  if (!converted) {
    ++unconvertedFrames_;
    return;
  }
  unconvertedFrames_ = 0;
  watchdog_.Frame();
  if (fault_ == TCameraFault::None) return;
  // Running again: the warning no longer holds.
  fault_ = TCameraFault::None;
  emit faultEnded();
}

void CameraState::CheckWatchdog() {
  switch (watchdog_.Check()) {
    case FrameWatchdog::Verdict::Fine:
      return;
    case FrameWatchdog::Verdict::Restart:
      if (unconvertedFrames_ > 0) {
        ShowFault(TCameraFault::UnsupportedFormat);
        return;
      }
      // Errors arrive from the camera as they happen; a stream that only went quiet gets one
      // restart.
      RestartStalledCamera();
      return;
    case FrameWatchdog::Verdict::Stalled:
      ShowFault(unconvertedFrames_ > 0 ? TCameraFault::UnsupportedFormat
                                       : TCameraFault::NoPictures);
      return;
  }
}

void CameraState::RestartStalledCamera() {
  // A stream that went quiet may recover on a new pipeline.
  camera_->SetActive(false);
  camera_->SetActive(true);
  if (camera_->Active()) watchdog_.Restarted();
}

void CameraState::ShowFault(TCameraFault fault) {
  fault_ = fault;
  faultToAnnounce_ = true;
  emit stopped();
  watchdog_.Stop();
  // Stopping raises the stopped event, whose look shows the fault; a camera that is not running
  // raises none.
  if (camera_->Active()) camera_->SetActive(false);
  if (faultToAnnounce_) ApplyLook();
}

void CameraState::ApplyLook() {
  const TCameraFault announce =
      std::exchange(faultToAnnounce_, false) ? fault_ : TCameraFault::None;
  emit lookChanged(camera_->Active(), announce);
}
