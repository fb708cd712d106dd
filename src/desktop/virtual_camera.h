#pragma once

#include <QLoggingCategory>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "pipeline/picture_output.h"

// What the virtual camera and the window's P write on the terminal; warnings show by default.
Q_DECLARE_LOGGING_CATEGORY(lcVirtualCamera)

// The size the virtual camera publishes for a picture shown at `picture`: scaled to fit 1280 x 720
// (720 x 1280 when upright) with the aspect kept, in even numbers of pixels. Fixed while it runs.
QSize VirtualCameraSize(QSize picture);

// Why the virtual camera could not start or stopped; the window says it in the user's words.
enum class VirtualCameraFailure {
  None,
  NoPipeWire,    // no PipeWire session to publish in (or its library is missing)
  StreamFailed,  // PipeWire refused the node or dropped it
};

struct VirtualCameraOptions {
  QSize size;             // the node's fixed YUY2 size, VirtualCameraSize() of the picture
  double frameRate = 30;  // what the node offers and sends, camera or not
  QString nodeName;       // empty: "quenvale-motion-camera"; tests give their own
  QString description;    // what other programs list, e.g. "Quenvale motion camera"
  // The same with %1 for the number, for when another node (another window) already has the
  // name: that one goes on, and this one becomes "<nodeName>-2", "-3", ... with this label.
  QString numberedDescription;
  QString card;  // the text shown until the first picture arrives
};

// The picture shown, published as a PipeWire camera (Video/Source, role Camera, YUY2) for other
// programs, fed from the road of a frame as one of its outputs. It runs on PipeWire's thread of its
// own: TakePicture copies the picture and returns; with no consumer linked it copies nothing.
// While no picture comes (camera off or failed), it goes on sending a card with the text that
// ShowCard gave. A consumer that leaves never stops it, nor one that dies; the next one gets
// frames. Should no buffer come back to fill for a second while a consumer is linked, it makes
// its stream again under the same name, and says so on the terminal.
class VirtualCamera : public PictureOutput {
 public:
  // Publishes the node; null with `failure` set when it cannot, and `detail` the system's own
  // words for the terminal. Never blocks for long.
  static std::unique_ptr<VirtualCamera> Start(const VirtualCameraOptions& options,
                                              VirtualCameraFailure* failure,
                                              QString* detail = nullptr);
  // Removes the node.
  ~VirtualCamera() override;
  VirtualCamera(const VirtualCamera&) = delete;
  VirtualCamera& operator=(const VirtualCamera&) = delete;

  // The picture letterboxed into Size(): the largest size of the picture's aspect within it.
  QSize PictureSize(QSize shown) const override;
  void TakePicture(const TBitmap& picture, std::int64_t timeNs) override;
  // From now on, until the next picture, the card says `text` (why there is no picture).
  void ShowCard(const QString& text);

  QSize Size() const;
  // The node.name and label published, numbered when another node had the name first.
  QString NodeName() const;
  QString Description() const;
  // A consumer is linked and streaming.
  bool Linked() const;
  // PipeWire went away or the stream failed after the start: None while all is well. The window
  // polls it; the node is gone then.
  VirtualCameraFailure Failure() const;

  // Forces the fault of buffers that never come back to the stream: from now on it keeps every
  // buffer it takes, until the repair. For tests of the repair.
  void WithholdBuffers();

 private:
  VirtualCamera();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
