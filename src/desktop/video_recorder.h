#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "desktop/snapshot_writer.h"
#include "pipeline/picture_output.h"

// What became of a recording: Saved with its path, or why it did not start or ended early (the
// path is then set when a file was begun; what was written up to then stays playable).
using RecordingResult = SnapshotResult;

struct PictureBuffers;

// <the user's Videos folder>/Quenvale; the home folder stands in for a system without one.
QString VideoFolder();

// The size a picture is recorded at: the same, or scaled down evenly to fit 1280 x 720 (720 x 1280
// when upright), in even numbers of pixels as the encoder wants.
QSize RecordingSize(QSize picture);

struct VideoRecorderOptions {
  QString folder;
  QDateTime when;          // names the file
  QSize pictureSize;       // shown when the recording starts; the file's size follows from it
  double frameRate = 30;   // the camera's
  int queuedPictures = 4;  // pictures waiting for the encoder at most; more are dropped
  // The elements between the picture (I420) and the muxer. Empty: VP8 for real time.
  QString encoder;
  int finishTimeoutMs = 5000;  // for the end of the file to be written after the stop
};

// Records pictures into a new WebM file (VP8, no sound) in the background: an output of the road
// of a frame, which hands it each picture at the file's size; it converts them to I420, and
// GStreamer encodes them on threads of its own. Widget-free; Push, Stop and the destructor are for
// one thread, the caller's.
class VideoRecorder : public PictureOutput {
 public:
  // Called once when the file is finished or the recording failed, on a thread of the recorder.
  using Finished = std::function<void(const RecordingResult&)>;

  // Opens the file and starts encoding; null with `failure` set when the file cannot be made or
  // the encoder cannot start. `finished` is not called then.
  static std::unique_ptr<VideoRecorder> Start(const VideoRecorderOptions& options,
                                              Finished finished, RecordingResult* failure);
  // Stops if still running and waits, bounded, for the file to be finished.
  ~VideoRecorder() override;
  VideoRecorder(const VideoRecorder&) = delete;
  VideoRecorder& operator=(const VideoRecorder&) = delete;

  // OutputSize() for the picture the recording started with; for a picture of another shape, the
  // largest of its shape within OutputSize(), which Push letterboxes: the file keeps one size.
  QSize PictureSize(QSize shown) const override;
  void TakePicture(const TBitmap& picture, std::int64_t timeNs) override;

  // Copies one picture (32-bit xRGB rows, at most OutputSize(), centred in black when smaller)
  // stamped `timeNs` on the camera's clock into the queue. False, copying nothing, when the queue
  // is full, the picture is not later than the one before, too large, or the recording has ended:
  // the picture is then left out of the file.
  bool Push(const std::uint8_t* bits, std::ptrdiff_t stride, QSize size, std::int64_t timeNs);
  // Ends the file; returns at once. `finished` follows when the file is complete.
  void Stop();

  QString Path() const { return path_; }
  QSize OutputSize() const { return outputSize_; }
  // Pictures held for the encoder now, the most held at once, and those left out.
  int Held() const;
  int MostHeld() const { return mostHeld_; }
  std::int64_t Dropped() const { return dropped_; }
  std::int64_t Recorded() const { return pushed_; }

 private:
  VideoRecorder() = default;
  void WatchBus();
  void Finish(RecordingResult result);

  QString path_;
  QSize outputSize_;
  double frameRate_ = 30;
  int finishTimeoutMs_ = 5000;
  Finished finished_;
  struct _GstElement* pipeline_ = nullptr;
  struct _GstElement* source_ = nullptr;
  std::shared_ptr<PictureBuffers> pool_;
  std::vector<std::uint8_t> letterbox_;  // a picture of another shape, in the file's size
  std::thread busThread_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> ended_{false};
  std::int64_t firstTimeNs_ = -1;
  std::int64_t lastTimeNs_ = -1;
  std::int64_t lastPtsNs_ = -1;
  std::atomic<int> mostHeld_{0};
  std::atomic<std::int64_t> dropped_{0};
  std::atomic<std::int64_t> pushed_{0};
};
