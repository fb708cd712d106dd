#pragma once

#include <QObject>
#include <QString>

#include "camera/camera.h"
#include "camera/frame_watchdog.h"

class QTimer;

// Whether the camera really delivers, why not, and what the window shows for it: the faults, the
// frame watchdog and the camera's look. The part owns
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

  // The camera's events, as the window's handlers pass them on.
  void ActiveChanged(bool active);
  void CaptureFault(TCameraFault fault);
  // Cameras came or went; `haveSettings`: the selected camera offers settings now.
  void DevicesChanged(bool haveSettings);
  // Every frame the pipeline took, converted or not.
  void NoteFrame(bool converted);
  // One tick of the watchdog's timer.
  void CheckWatchdog();

  // The camera is not delivering: it stops, and the look announces why.
  void ShowFault(TCameraFault fault);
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

 private:
  void RestartStalledCamera();

  CameraComponent* const camera_;
  QTimer* const watchdogTimer_;
  FrameWatchdog watchdog_;
  TCameraFault fault_ = TCameraFault::None;
  bool faultToAnnounce_ = false;  // fault_ is new: the picture and the callout still show it
  int unconvertedFrames_ = 0;     // frames since the last good one that could not be converted
};

// What the window says when the camera stops delivering.
QString CameraFaultText(TCameraFault fault);
