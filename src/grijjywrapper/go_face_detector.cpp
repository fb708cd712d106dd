/*
 * Builds face detectors through one process-wide creation function that can be swapped; while it
 * is empty, Create makes the detector that returns no faces.
 */
#include "grijjywrapper/go_face_detector.h"

#include <utility>

namespace {

TgoFaceDetector::CreateFunction& CustomCreate() {
  static TgoFaceDetector::CreateFunction create;
  return create;
}

}  // namespace

std::vector<TgoFace> TgoFaceDetectorImplementation::DetectFaces(const TBitmap&) {
  return {};
}

IgoFaceDetector TgoFaceDetector::Create(TgoFaceDetectionAccuracy accuracy, std::int32_t maxFaces) {
  // The function's result is passed on as it is, null included.
  if (const auto& create = CustomCreate()) return create(accuracy, maxFaces);
  return std::make_shared<TgoFaceDetectorImplementation>();
}

TgoFaceDetector::CreateFunction TgoFaceDetector::SetCreateFunction(CreateFunction create) {
  return std::exchange(CustomCreate(), std::move(create));
}
