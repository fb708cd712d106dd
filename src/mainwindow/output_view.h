#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <cstdint>

#include "camera/camera.h"
#include "framework/bitmap.h"
#include "framework/controls.h"
#include "framework/types.h"
#include "pipeline/frame_pipeline.h"

class QRegion;
struct TQuenvaleMainFormAccess;

// The view: the picture's surface (OutputRectangle, beneath every other control), where the
// camera picture sits in it, and the road of each frame to it.
//
// A frame is drawn inside the surface's own paint, straight into the window's pixels, and handed
// to the outputs there, before the icons and panels over it paint. A paint that brings no frame
// (an expose, a fading icon) draws the output bitmap, the surface's fill, brought up to the last
// frame first; where the window's pixels cannot be had, the frame goes into the output bitmap and
// Qt copies it.
class OutputView : public QObject {
  Q_OBJECT
 public:
  // The view's size and the picture's rectangles, in logical pixels.
  struct TViewport {
    bool LandscapeOrientation = true;
    double ViewWidth = 0;
    double ViewHeight = 0;
    double ViewLongSide = 0;
    double ScreenScale = 0;
    int CaptureWidth = 0;
    int CaptureHeight = 0;
    int FrameWidth = 0;
    int FrameHeight = 0;
    TRectF SourceRect{0, 0, 0, 0};
    TRectF DestRect;
    double OutputScale = 1.0;  // device pixels per logical pixel of the output bitmap
  };

  // `surface` is the window's OutputRectangle; the view is its only user from now on.
  OutputView(TRectangle* surface, QObject* parent);

  const TViewport& Viewport() const { return viewport_; }
  // The fill of the surface: what Qt draws when a frame is not written in place.
  TBitmap& OutputBitmap() { return surface_->FillBitmap(); }

  // ---- Geometry ----
  // The screen's orientation, when it reports one, and its scale.
  void SetLandscape(bool landscape) { viewport_.LandscapeOrientation = landscape; }
  void SetScreenScale(double scale) { viewport_.ScreenScale = scale; }
  void SetViewSize(double width, double height);
  // Until a camera's size is known the picture fills the view.
  void FillView();
  // The view changed size: the output bitmap takes it in device pixels (`outputScale` of them
  // to a logical one), cleared, bars and all.
  void Resized(double outputScale);
  // The capture size of the setting in force, then the rectangles for it.
  void FollowCaptureSize(int width, int height);
  // SourceRect and DestRect for the current capture size.
  void FollowFrameSize();

  // ---- Frames ----
  // Shows the camera's latest frame; the outputs take it. `followFrames`: a frame of another size
  // than the setting's becomes the size shown. False if the camera had no frame to give.
  bool ShowCameraFrame(CameraComponent& camera, std::int64_t timeNs, bool followFrames);
  // A black picture in place of the last frame, which would pass for a still scene.
  void ShowBlack();

  // ---- What the picture shows ----
  bool SnakeVision() const { return pipeline_.SnakeVision; }
  void SetSnakeVision(bool snake) { pipeline_.SetSnakeVision(snake); }
  bool FrontCamera() const { return pipeline_.FrontCameraSelected; }
  void SetFrontCamera(bool front) { pipeline_.SetFrontCamera(front); }
  // The next paint starts from black: a frame of another camera or size must not be drawn over
  // the last one.
  void ClearOutput() { pipeline_.ClearOutput(); }
  // The picture shown last (mirrored as shown), or null before the first frame.
  const TBitmap* LastShownPicture() { return pipeline_.LastShownPicture(); }
  void AddOutput(PictureOutput* output) { pipeline_.AddOutput(output); }
  void RemoveOutput(PictureOutput* output) { pipeline_.RemoveOutput(output); }

  // What assistive tools say of the picture.
  void SetAccessibleText(const QString& name, const QString& description);

 signals:
  void clicked(QObject* sender);

 private:
  friend struct TQuenvaleMainFormAccess;  // tests

  // Takes the size of the frames for the capture size when it differs; true if it did.
  bool AdoptFrameSize(QSize frame);
  // DestRect in the output bitmap's device pixels.
  TRectF OutputDestRect() const;
  // The surface's paint: a waiting frame is drawn straight into `pixels`, where the window shows
  // it; any other paint draws the output bitmap, brought up to date first. True if drawn.
  bool PaintPixels(TBitmap* pixels, const QRegion& region);
  // The waiting frame, drawn into `output`; false if the camera gave none.
  bool ShowFrame(TBitmap& output);
  // Whether the next frame may write the whole view, not just DestRect.
  bool FrameWritesAll() const;

  TRectangle* const surface_;
  TViewport viewport_;
  // The frames, the motion image and the view flags.
  FramePipeline pipeline_;
  // The frame handed to the surface's paint.
  struct TFramePaint {
    CameraComponent* Camera = nullptr;
    bool FollowFrames = false;
    bool Pending = false;  // the frame of the paint under way
    std::int64_t Time = 0;
    bool Converted = false;
    bool InPlace = true;             // the last paint could be written in place
    bool OutputBitmapStale = false;  // frames were drawn past it since
  } framePaint_;
};
