#pragma once

#include <QObject>
#include <QString>

#include "camera/camera.h"
#include "camera/frame_watchdog.h"

class QTimer;

// Whether the camera really delivers, why not, and what the window shows for it: the faults, the
// frame watchdog, the camera's look and the resume of a camera lost while it ran. The part owns
// its state and its timer and acts on the camera; the window passes it the camera's events and
// shows what its signals say.
class CameraState : public QObject {
  Q_OBJECT
 public:
  static constexpr int WatchdogIntervalMs = 250;

  CameraState(CameraComponent* camera, const Clock& clock, QObject* parent = nullptr);

  // Runs while the window lives; its ticks go to CheckWatchdog through the window.
  QTimer& WatchdogTimer() { return *watchdogTimer_; }
  TCameraFault Fault() const { return fault_; }
  // The camera was lost while it ran and comes back by itself when it returns.
  bool WaitingForReturn() const { return waitingForReturn_; }

  // The camera's events, as the window's handlers pass them on.
  void ActiveChanged(bool active);
  void CaptureFault(TCameraFault fault);
  // Cameras came or went; `haveSettings`: the selected camera offers settings now.
  void DevicesChanged(bool haveSettings);
  // The camera lost while running is there again: it starts, unless the user has since chosen
  // otherwise.
  void DeviceReturned();
  // Every frame the pipeline took, converted or not.
  void NoteFrame(bool converted);
  // One tick of the watchdog's timer.
  void CheckWatchdog();

  // The camera is not delivering: it stops, and the look announces why.
  void ShowFault(TCameraFault fault);
  // The user turned the camera on or off, or chose another one: a lost camera stays as the user
  // left it.
  void UserTookOver() { waitingForReturn_ = false; }
  // Raises lookChanged for the camera as it is now; a new fault is announced once.
  void ApplyLook();

 signals:
  // The camera icon on or off; `announce`, other than None, is a new fault to show: a black
  // picture and its words in the callout.
  void lookChanged(bool running, TCameraFault announce);
  // The fault no longer holds: frames come again, or a missing camera is there now.
  void faultEnded();
  // Capture stopped, asked or not, or is about to stop for a fault: a recording ends with it.
  void stopped();
  // A camera lost while running was started again by itself: `name` is the camera's.
  void resumed(const QString& name);

 private:
  void RestartStalledCamera();

  CameraComponent* const camera_;
  QTimer* const watchdogTimer_;
  FrameWatchdog watchdog_;
  TCameraFault fault_ = TCameraFault::None;
  bool faultToAnnounce_ = false;  // fault_ is new: the picture and the callout still show it
  int unconvertedFrames_ = 0;     // frames since the last good one that could not be converted
  bool waitingForReturn_ = false;
};

// What the window says when the camera stops delivering.
QString CameraFaultText(TCameraFault fault);
