#pragma once

#include <QVector>

#include <functional>

#include "camera/camera_frame.h"
#include "camera/camera_selection.h"

// GStreamer's video types in our terms. GStreamer's own headers stay with the sources that call it.
typedef struct _GError GError;
typedef struct _GstBuffer GstBuffer;
typedef struct _GstCaps GstCaps;
typedef struct _GstMessage GstMessage;
typedef struct _GstSample GstSample;
typedef struct _GstVideoInfo GstVideoInfo;

// The ways of capturing that a device's caps offer, one per size, pixel format and rate range, in
// the caps' order. Raw video and MJPEG in system memory only; a size range yields the common sizes
// within it.
QVector<CameraFormatInfo> CameraFormatsOfCaps(const GstCaps* caps);

// The caps that ask a source for exactly this format. The caller owns them.
GstCaps* CapsForFormat(const CameraFormatInfo& format);

// Calls use(error, debug) with what an error message carries; debug, GStreamer's detail, may be
// null. Both are freed afterwards.
void ReadBusError(GstMessage* message,
                  const std::function<void(const GError& error, const char* debug)>& use);

// The frame in `buffer`, laid out as `info` and the buffer's video meta say, mapped for reading
// and kept mapped while any copy of the frame lives. Invalid when the buffer cannot be mapped or
// its format has no converter; a plane too small for the picture is left for the conversion to
// refuse.
CameraFrame CameraFrameOfBuffer(const GstVideoInfo& info, GstBuffer* buffer);
// The same for a sample of raw video, with the layout from its caps, or of MJPEG, whose size is
// read from the JPEG's header (invalid without one).
CameraFrame CameraFrameOfSample(GstSample* sample);
