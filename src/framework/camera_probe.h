#pragma once

#include <QString>
#include <QStringList>

#include "framework/camera.h"
#include "framework/camera_selection.h"

// The names of the cameras GStreamer finds now. Qt 6.4 lists a camera once more for each time
// it was announced and takes back only one entry when it goes, so its list outlives an unplug.
QStringList PresentCameraNames();

// Tries a camera on its own, in a GStreamer pipeline of ours, to learn why Qt got nothing from
// it: Qt 6.4 reports no error for a busy, vanished or failing device. Blocks for up to
// timeoutMs; call it off the GUI thread, with Qt's own capture of that camera stopped.
// None: a frame arrived, the device works.
TCameraFault ProbeCamera(const QString& description, const CameraFormatInfo& format, int timeoutMs);
