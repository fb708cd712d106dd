#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/types.h"

class TBitmap;

// Our own face-detection layer. Desktop systems have no face detector, so the factory's
// default product finds no faces; mobile back ends can plug in through the creation function.

struct TgoFace {
  TRectF Bounds;  // the rectangle around the face
  TPointF LeftEyePosition;
  TPointF RightEyePosition;
  float EyesDistance = 0;
  friend bool operator==(const TgoFace&, const TgoFace&) = default;
};

enum class TgoFaceDetectionAccuracy { Low, High };

class TgoCustomFaceDetector {
 public:
  virtual ~TgoCustomFaceDetector() = default;
  virtual std::vector<TgoFace> DetectFaces(const TBitmap& bitmap) = 0;
};

// Detectors are shared and live as long as their last holder.
using IgoFaceDetector = std::shared_ptr<TgoCustomFaceDetector>;

// The desktop detector: it ignores its creation arguments and never finds a face.
class TgoFaceDetectorImplementation final : public TgoCustomFaceDetector {
 public:
  std::vector<TgoFace> DetectFaces(const TBitmap& bitmap) override;
};

class TgoFaceDetector {
 public:
  using CreateFunction = std::function<IgoFaceDetector(TgoFaceDetectionAccuracy, std::int32_t)>;

  static IgoFaceDetector Create(TgoFaceDetectionAccuracy accuracy, std::int32_t maxFaces);

  // Replaces what Create builds (a platform back end, or a test double) and returns the previous
  // function; an empty function brings back the desktop detector.
  static CreateFunction SetCreateFunction(CreateFunction create);
};
