#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <functional>

#include "framework/bitmap.h"

enum class TBrushKind { None, Solid, Bitmap };
enum class TWrapMode { Tile, TileOriginal, TileStretch };

// A rectangle control: a fill (colour or bitmap), a stroke, opacity, a scale about its top-left
// corner, switchable hit testing, and mouse events from Qt's own input handling. Position and size
// are logical floats; the widget covers the scaled rectangle.
class TRectangle : public QWidget {
  Q_OBJECT
 public:
  explicit TRectangle(QWidget* parent = nullptr);

  float X() const { return x_; }
  float Y() const { return y_; }
  void SetPosition(float x, float y);
  float Width() const { return w_; }
  float Height() const { return h_; }
  void SetWidth(float w) { SetSize(w, h_); }
  void SetHeight(float h) { SetSize(w_, h); }
  void SetSize(float w, float h);
  float ScaleX() const { return sx_; }
  float ScaleY() const { return sy_; }
  void SetScale(float sx, float sy);
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity);  // clamped to 0..1; child widgets fade with it
  bool HitTest() const { return hitTest_; }
  void SetHitTest(bool on);
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool visible) { setVisible(visible); }
  void BringToFront() { raise(); }

  TAlphaColor FillColor() const { return fillColor_; }
  void SetFillColor(TAlphaColor c);
  TAlphaColor StrokeColor() const { return strokeColor_; }
  void SetStrokeColor(TAlphaColor c);
  TBrushKind FillKind() const { return fillKind_; }
  void SetFillKind(TBrushKind kind);
  TBrushKind StrokeKind() const { return strokeKind_; }
  void SetStrokeKind(TBrushKind kind);
  TWrapMode FillWrapMode() const { return wrapMode_; }
  void SetFillWrapMode(TWrapMode mode);
  // Shown stretched over the rectangle when the fill kind is Bitmap.
  TBitmap& FillBitmap() { return fillBitmap_; }
  const TBitmap& FillBitmap() const { return fillBitmap_; }

  // Takes position and size from the widget's geometry, as a window description sets it.
  void AdoptWidgetGeometry();

  // The rectangle drawn, in the parent's coordinates.
  QRectF DrawnRect() const { return QRectF(x_, y_, w_ * sx_, h_ * sy_); }

  // Paints the rectangle itself, straight into the pixels it is shown in: given them (a view of the
  // device pixels under it, valid during the call only) and the part of them this paint covers,
  // or null when the paint cannot be written in place (see OpenPaintPixels). Returning false
  // draws the shape over them as usual. Offered only while the rectangle is fully opaque.
  std::function<bool(TBitmap* pixels, const QRegion& region)> OnPaintPixels;

  using MouseHandler = std::function<void(QObject* sender, Qt::MouseButton button,
                                          Qt::KeyboardModifiers shift, float x, float y)>;
  MouseHandler OnMouseDown;
  MouseHandler OnMouseUp;
  MouseHandler OnMouseMove;
  std::function<void(QObject* sender)> OnMouseLeave;
  std::function<void(QObject* sender)> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // Draws the shape; `r` is the scaled rectangle in widget coordinates.
  virtual void PaintShape(QPainter& painter, const QRectF& r);

 private:
  void UpdateGeometry();
  // Tells Qt whether the rectangle paints every pixel it covers.
  void UpdateOpaque();
  // Repaints the part of the rectangle that shows `area` of the fill bitmap.
  void FillBitmapChanged(const QRect& area);
  QPointF LocalPoint(const QPointF& widgetPos) const;

  float x_ = 0, y_ = 0, w_ = 50, h_ = 50, sx_ = 1, sy_ = 1, opacity_ = 1;
  bool hitTest_ = true;
  bool pressed_ = false;
  TAlphaColor fillColor_ = 0xFFE0E0E0;
  TAlphaColor strokeColor_ = 0xFF000000;
  TBrushKind fillKind_ = TBrushKind::Solid;
  TBrushKind strokeKind_ = TBrushKind::Solid;
  TWrapMode wrapMode_ = TWrapMode::Tile;
  TBitmap fillBitmap_;
  TBitmap paintPixels_;  // borrows the pixels of a paint for OnPaintPixels
  bool inPaintHook_ = false;
};

// A rectangle with a pointer at the bottom, for short notices.
class TCalloutRectangle : public TRectangle {
  Q_OBJECT
 public:
  explicit TCalloutRectangle(QWidget* parent = nullptr);
  float CalloutWidth = 23;
  float CalloutLength = 11;

 protected:
  void PaintShape(QPainter& painter, const QRectF& r) override;
};

// A horizontal track bar. With tracking off, OnTracking follows the thumb while it is dragged and
// OnChange reports a change by the user once it is complete. Value changes made by code are
// silenced with QSignalBlocker. A click on the track puts the thumb under the pointer, and the
// press can go on as a drag.
class TTrackBar : public QSlider {
  Q_OBJECT
 public:
  explicit TTrackBar(QWidget* parent = nullptr);

  // The thumb's position, which runs ahead of value() while a drag is under way.
  float Value() const { return float(sliderPosition()); }
  void SetValue(float v) { setValue(int(v)); }
  float Min() const { return float(minimum()); }
  void SetMin(float v) { setMinimum(int(v)); }
  float Max() const { return float(maximum()); }
  void SetMax(float v) { setMaximum(int(v)); }

  std::function<void(QObject* sender)> OnChange;
  std::function<void(QObject* sender)> OnTracking;
};

// Text controls of the window description.
using TLabel = QLabel;
using TButton = QPushButton;
using TMemo = QPlainTextEdit;

// Plain text drawn over other controls; unlike a label it takes no part in the window's text
// sizing.
class TText : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// A label reads its text, and aligns it, in the direction of the text's first strong letter. In
// a right-to-left window a text that starts with a Latin word ("Quenvale", a key) gets a
// right-to-left mark in front, so that it still reads, wraps and aligns from the right.
QString InDirectionOf(const QWidget* label, const QString& text);
// The text as it was given to InDirectionOf.
QString WithoutDirectionMark(const QString& text);
