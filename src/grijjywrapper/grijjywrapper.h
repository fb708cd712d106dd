#pragma once

#include <cstdint>
#include <vector>

#include "framework/bitmap.h"
#include "framework/types.h"
#include "grijjywrapper/go_face_detector.h"

// Face detection through one shared detector, and the geometry for drawing a bitmap along a line.

// Finds faces with a detector made on first use and kept for the rest of the run. A failure while
// making it reaches the caller; the next call tries again. Call from one thread at a time.
std::vector<TgoFace> DetectFacesFromImage(const TBitmap& bitmap);

// Drops the kept detector so the next DetectFacesFromImage makes a new one. For tests.
void ResetFaceDetectorCache();

// 1 when A, B, C turn clockwise on the screen (y down), -1 the other way, 0 when collinear.
std::int32_t Orientation(double x1, double y1, double x2, double y2, double x3, double y3);

// True strictly inside the triangle, whichever way its corners run; false on its edges. When all
// four points lie on one line every orientation is 0, and the answer is true.
bool PointInTriangle(double px, double py, double x1, double y1, double x2, double y2, double x3,
                     double y3);

// Draws the whole bitmap, scaled by S about its top-left corner, with its top edge on the line
// P1 -> P2 (centred on the midpoint when S is 1), shifted by O. Replaces the canvas's matrix only
// for the call. Coincident or non-finite points give no direction: then nothing is drawn.
void DrawRotatedBitmap(TCanvas& canvas, const TBitmap& bitmap, const TPointF& P1, const TPointF& P2,
                       const TPointF& O, float S);

// Puts the canvas's matrix back when it goes out of scope, on every way out.
class TCanvasMatrixSaver {
 public:
  explicit TCanvasMatrixSaver(TCanvas& canvas) : canvas_(canvas), saved_(canvas.Matrix()) {}
  ~TCanvasMatrixSaver() { canvas_.SetMatrix(saved_); }
  TCanvasMatrixSaver(const TCanvasMatrixSaver&) = delete;
  TCanvasMatrixSaver& operator=(const TCanvasMatrixSaver&) = delete;

 private:
  TCanvas& canvas_;
  const TMatrix saved_;
};
