#include "grijjywrapper/grijjywrapper.h"

#include <cmath>

namespace {

// Released with the program's static objects.
IgoFaceDetector& CachedDetector() {
  static IgoFaceDetector detector;
  return detector;
}

bool IsFinite(const TMatrix& m) {
  for (float v : {m.m11, m.m12, m.m13, m.m21, m.m22, m.m23, m.m31, m.m32, m.m33})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

std::vector<TgoFace> DetectFacesFromImage(const TBitmap& bitmap) {
  IgoFaceDetector& detector = CachedDetector();
  // Assigned only after Create returned, so a throwing Create leaves the cache empty.
  if (!detector) detector = TgoFaceDetector::Create(TgoFaceDetectionAccuracy::High, 1);
  if (!detector) return {};
  return detector->DetectFaces(bitmap);
}

void ResetFaceDetectorCache() {
  CachedDetector().reset();
}

std::int32_t Orientation(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double d = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
  if (d > 0) return 1;
  if (d < 0) return -1;
  return 0;
}

bool PointInTriangle(double px, double py, double x1, double y1, double x2, double y2, double x3,
                     double y3) {
  const std::int32_t o1 = Orientation(x1, y1, x2, y2, px, py);
  const std::int32_t o2 = Orientation(x2, y2, x3, y3, px, py);
  const std::int32_t o3 = Orientation(x3, y3, x1, y1, px, py);
  return o1 == o2 && o2 == o3;
}

void DrawRotatedBitmap(TCanvas& canvas, const TBitmap& bitmap, const TPointF& P1, const TPointF& P2,
                       const TPointF& O, float S) {
  const float w = float(bitmap.Width());
  const float h = float(bitmap.Height());
  // Screen y grows downward; ey makes it grow upward for the angle.
  const float dx = P2.X - P1.X;
  const float ey = P1.Y - P2.Y;
  const float d = std::hypot(dx, ey);
  if (!(d > 0)) return;

  const TPointF mid{(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2};
  // The unscaled half width keeps the anchor put whatever S is.
  const TPointF anchor{mid.X - (w / 2) * dx / d, mid.Y + (w / 2) * ey / d};
  const float alpha = std::atan2(ey, dx);

  const TMatrix rotation = TMatrix::CreateRotation(-alpha);
  const TMatrix scaling = TMatrix::CreateScaling(S, S);
  const TMatrix shift = TMatrix::CreateTranslation(O.X, O.Y);
  const TMatrix translation = TMatrix::CreateTranslation(anchor.X, anchor.Y);
  const TMatrix m = ((rotation * scaling) * shift) * translation;
  // A NaN or infinite transform would reach the painter as garbage.
  if (!IsFinite(m)) return;

  const TCanvasMatrixSaver saver(canvas);
  canvas.SetMatrix(m);
  const TRectF whole{0, 0, w, h};
  canvas.DrawBitmap(bitmap, whole, whole, 1.0f, false);
}
