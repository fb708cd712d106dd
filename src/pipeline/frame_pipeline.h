#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "camera/camera.h"
#include "framework/bitmap.h"
#include "framework/types.h"
#include "pipeline/motion_shrink.h"
#include "pipeline/picture_output.h"

// The road of one camera frame, without widgets: take, paint, finish.
//
// Take converts the camera's frame into CameraBitmap (mirrored for the front camera) band by band,
// and in snake view writes each band's motion against PreviousBitmap while the band is still in
// cache, straight where it is shown: into the output at its own size, or into the shrunk picture
// when the frame is shown shrunk by a whole factor, else into MotionBitmap. Paint then only
// reports what was written, or draws it. Finish hands the picture shown to the outputs, then makes
// the frame the previous one.
//
// With outputs in snake view, the whole motion image is written once as the frame is taken (into
// the output when shown there at its own size, else into MotionBitmap, the shrunk picture summed
// from its rows), and every output's picture is taken from it. Without outputs, MotionBitmap is
// written from the two frames when something asks for it (Motion(), LastShownPicture()), until
// the next frame is taken.
class FramePipeline {
 public:
  FramePipeline();

  std::unique_ptr<TBitmap> CameraBitmap;
  std::unique_ptr<TBitmap> PreviousBitmap;
  // Read it through Motion(): a frame shown at its own size or shrunk does not write it.
  std::unique_ptr<TBitmap> MotionBitmap;
  bool FirstFrame = true;
  bool FrontCameraSelected = true;
  bool SnakeVision = true;
  bool ClearOutputPending = true;
  bool ResizePending = false;

  // The output is cleared to black before the next paint: a frame of another camera or size must
  // not be drawn over the last one.
  void ClearOutput() { ClearOutputPending = true; }
  // The view changed size: cleared as well, bars and all.
  void ViewResized() { ResizePending = true; }
  // Snake view (the motion image) or the camera picture.
  void SetSnakeVision(bool snake) { SnakeVision = snake; }
  // The front camera's frames are shown mirrored.
  void SetFrontCamera(bool front) { FrontCameraSelected = front; }

  // Converts the camera's latest frame into CameraBitmap; seeds the other two bitmaps when the
  // frame is the first or of a new size. In snake view the motion image is written too, for
  // drawing `source` of the frame into `dest` of `output` (without an output, into MotionBitmap).
  // Returns false, changing nothing, when the camera has no frame to give.
  bool TakeFrame(CameraComponent& camera, TBitmap* output = nullptr, const TRectF& source = {},
                 const TRectF& dest = {});
  // MotionBitmap, written first if the frame's motion went elsewhere.
  const TBitmap& Motion();
  // Clears the output if a flag asks for it, then shows the picture of the current view from
  // `source` in `dest`: what TakeFrame wrote there already, or drawn.
  void Paint(TBitmap& output, const TRectF& source, const TRectF& dest);
  // For a paint that brings no frame: the picture painted last, drawn again from `source` into
  // `dest` of `output` over black; all black while a clear is pending or before the first paint.
  // The same pixels as Paint gave, wherever Paint put them. The flags stay for the next frame.
  void Redraw(TBitmap& output, const TRectF& source, const TRectF& dest);
  // The picture just shown goes to every output, stamped `timeNs` on the camera's clock; then the
  // frame becomes the previous one and its old buffer takes the next frame.
  void FinishFrame(std::int64_t timeNs = 0);

  // TakeFrame, Paint and FinishFrame in a row.
  bool ProcessFrame(CameraComponent& camera, TBitmap& output, const TRectF& source,
                    const TRectF& dest, std::int64_t timeNs = 0);

  // From the next frame on, `output` takes each picture shown at the size it asks for; at once it
  // takes the picture shown last, if there is one. Not owned; remove it before it goes. Adding
  // or removing from inside TakePicture is allowed.
  void AddOutput(PictureOutput* output);
  void RemoveOutput(PictureOutput* output);

  // Rows of motion computed so far, by every pass: a frame with outputs costs its height once.
  std::int64_t MotionRowsComputed() const { return motionRows_; }

  // The picture painted last (the motion image or the camera picture, mirrored as shown), or null
  // before the first paint. Valid until the next frame is taken.
  const TBitmap* LastShownPicture();

  // The motion image of the frame taken, shrunk by the whole factor that its place asked for, or
  // null when there is none. Paint draws it in place of the full image.
  const TBitmap* ShrunkMotion() const;

 private:
  // Where the frame's motion rows go.
  // MotionAndShrunk: into MotionBitmap, each row summed into the shrunk picture as it is written.
  enum class Target { None, Output, Shrunk, MotionAndShrunk, MotionBitmap };
  // The target for drawing `source` of a frame of size `frame` into `dest` of `output`; starts the
  // shrunk picture when it is that.
  Target TargetFor(TBitmap* output, const TRectF& source, const TRectF& dest, QSize frame);
  // Rows [first, end) of the motion image of CameraBitmap and PreviousBitmap into `target`.
  void MotionRows(Target target, int first, int end);
  void Seed();
  // The frame's motion image from `source` into `dest`: the shrunk one if it was made for them.
  void DrawMotion(TCanvas& canvas, const TRectF& source, const TRectF& dest);
  // The picture shown at its own size, as written: a view into the output, or the image of the
  // bitmap that holds it (`bitmap`); null if there is none.
  QImage ShownImage(const TBitmap** bitmap);
  // Outputs [first, end) get `full` (held by `fullBitmap`, if not null) at their sizes.
  void Serve(const QImage& full, const TBitmap* fullBitmap, std::int64_t timeNs, std::size_t first,
             std::size_t end);
  // `full` at `size`, made at most once per serving; null for an empty size.
  const TBitmap* PictureAt(QSize size, const QImage& full, const TBitmap* fullBitmap);

  Target target_ = Target::None;
  // MotionBitmap holds the motion of CameraBitmap and PreviousBitmap.
  bool motionBitmapWritten_ = false;
  // The output and place that TakeFrame wrote the motion rows into.
  TBitmap* output_ = nullptr;
  QRect outputRect_;
  const TBitmap* shown_ = nullptr;
  MotionShrink shrink_;
  TBitmap shrunk_;

  std::vector<PictureOutput*> outputs_;  // a removed one is null until the serving ends
  bool serving_ = false;
  // The pictures made for the outputs, one per size, kept from frame to frame.
  struct Sized {
    std::unique_ptr<TBitmap> bitmap;
    std::uint64_t serving = 0;  // the serving that made it
  };
  std::vector<Sized> sized_;
  std::uint64_t servings_ = 0;
  std::int64_t lastTimeNs_ = 0;
  std::int64_t motionRows_ = 0;
};
