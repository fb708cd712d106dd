#pragma once

#include <memory>

#include "camera/camera.h"
#include "framework/bitmap.h"
#include "framework/types.h"
#include "pipeline/motion_shrink.h"

// The road of one camera frame, without widgets: copy into CameraBitmap (mirrored for the front
// camera), seeding, the motion image against the frame before, the paint into the output bitmap,
// and CameraBitmap becoming PreviousBitmap. The window owns one and drives it from its frame
// handler; tests and benchmarks drive it directly.
//
// When the motion image is drawn shrunk, a frame's pass only adds up the shrunk picture, and the
// full-size MotionBitmap is written from the two frames when something asks for it (Motion(),
// LastShownPicture(), a paint that cannot use the shrunk picture) before the next frame is taken.
// The front camera's frames are then kept unmirrored, and only the shrunk picture is mirrored:
// read the frames as shown through LastShownPicture().
// The motion image has a pass of its own: writing its rows during the conversion was no faster.
class FramePipeline {
 public:
  FramePipeline();

  std::unique_ptr<TBitmap> CameraBitmap;
  std::unique_ptr<TBitmap> PreviousBitmap;
  // Read it through Motion(): between a shrunk frame's pass and the first use it is not written.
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

  // Copies the camera's latest frame into CameraBitmap, seeds the other two bitmaps when the frame
  // is the first or of a new size, and mirrors it for the front camera. In snake view the motion
  // image is written as well, in a second pass over the frame. Returns false, changing nothing,
  // when the camera has no frame to give.
  bool TakeFrame(CameraComponent& camera);
  // MotionBitmap, written first if the frame's pass left that for later.
  const TBitmap& Motion();
  // Clears the output if a flag asks for it, then draws the picture of the current view from
  // `source` into `dest`.
  void Paint(TBitmap& output, const TRectF& source, const TRectF& dest);
  // The frame just shown becomes the previous one; its old buffer takes the next frame.
  void FinishFrame();

  // TakeFrame, Paint and FinishFrame in a row.
  bool ProcessFrame(CameraComponent& camera, TBitmap& output, const TRectF& source,
                    const TRectF& dest);

  // The picture painted last (the motion image or the camera picture, mirrored as shown), or null
  // before the first paint. Valid until the next frame is taken.
  const TBitmap* LastShownPicture();

  // The motion image of the frame taken, shrunk by the whole factor that the last paint's
  // rectangles asked for, or null when there is none. Paint draws it in place of the full image.
  const TBitmap* ShrunkMotion() const;

 private:
  void Seed();
  // Flips CameraBitmap left to right.
  void MirrorCameraFrame();
  // The motion rows, also shrunk by `shrinkFactor` when it is one MotionShrink takes (0: not);
  // with `deferred`, only into the shrunk picture when one is under way.
  void MotionRows(int shrinkFactor, bool deferred);
  // Writes MotionBitmap when a pass left it for later.
  void WriteDeferredMotion();
  // Mirrors `picture`, CameraBitmap or PreviousBitmap, if it was kept unmirrored for the front
  // camera.
  void MirrorAsShown(const TBitmap* picture);

  bool motionDone_ = false;
  // MotionBitmap is owed for the frame taken, from CameraBitmap and PreviousBitmap.
  bool motionOwed_ = false;
  // CameraBitmap, PreviousBitmap hold a front camera's frame unmirrored: in snake view with the
  // motion picture drawn shrunk, whose shrink mirrors it instead.
  bool cameraUnmirrored_ = false;
  bool previousUnmirrored_ = false;
  const TBitmap* shown_ = nullptr;
  // The last paint's shrink factor, used for the next frame's motion rows.
  int shrinkFactor_ = 0;
  MotionShrink shrink_;
  TBitmap shrunk_;
};
