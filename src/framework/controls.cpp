/*
 * Draws filled and stroked rectangles, callouts and a track bar as Qt widgets. A rectangle keeps a
 * fractional position, size and scale, and UpdateGeometry fits a whole-pixel widget around them;
 * painting and mouse handling convert between the two through the widget's top left corner. A
 * change in the fill bitmap comes back through its OnChange and repaints just the part it maps to,
 * where it can. UpdateOpaque keeps an attribute in step with this state, and paintEvent reads it.
 */
#include "framework/controls.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScopedValueRollback>

#include <cmath>

#include "framework/paint_pixels.h"

TRectangle::TRectangle(QWidget* parent) : QWidget(parent) {
  fillBitmap_.OnChange = [this](const QRect& area) { FillBitmapChanged(area); };
  UpdateGeometry();
}

void TRectangle::SetPosition(float x, float y) {
  x_ = x;
  y_ = y;
  UpdateGeometry();
}

void TRectangle::SetSize(float w, float h) {
  // Zero comes first so that a NaN, which compares false, gives zero as a negative size does.
  w_ = std::max(0.0f, w);
  h_ = std::max(0.0f, h);
  UpdateGeometry();
}

void TRectangle::SetScale(float sx, float sy) {
  sx_ = sx;
  sy_ = sy;
  UpdateGeometry();
}

void TRectangle::SetOpacity(float opacity) {
  // std::clamp would let a NaN through, and a stored NaN would never equal the next value.
  const float clamped = std::isnan(opacity) ? 0.0f : std::clamp(opacity, 0.0f, 1.0f);
  if (clamped == opacity_) return;
  opacity_ = clamped;
  // Children fade with the rectangle, as the callout's text with its bubble.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (opacity_ >= 1.0f) {
      child->setGraphicsEffect(nullptr);
      continue;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(child->graphicsEffect());
    if (!effect) {
      effect = new QGraphicsOpacityEffect(child);
      child->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity_);
  }
  UpdateOpaque();
  update();
}

void TRectangle::SetHitTest(bool on) {
  hitTest_ = on;
  setAttribute(Qt::WA_TransparentForMouseEvents, !on);
  // A press from before must not turn into a click once hit testing is back on.
  if (!on) pressed_ = false;
}

void TRectangle::SetFillColor(TAlphaColor c) {
  fillColor_ = c;
  update();
}
void TRectangle::SetStrokeColor(TAlphaColor c) {
  strokeColor_ = c;
  update();
}
void TRectangle::SetFillKind(TBrushKind kind) {
  fillKind_ = kind;
  UpdateOpaque();
  update();
}
void TRectangle::SetStrokeKind(TBrushKind kind) {
  strokeKind_ = kind;
  update();
}
void TRectangle::SetFillWrapMode(TWrapMode mode) {
  wrapMode_ = mode;
  UpdateOpaque();
  update();
}

// Takes over the widget's present geometry as the rectangle's own, with the scale back at 1, so
// that the drawn rectangle and the widget coincide, as an opaque paint needs.
void TRectangle::AdoptWidgetGeometry() {
  const QRect g = geometry();
  x_ = float(g.x());
  y_ = float(g.y());
  w_ = float(g.width());
  h_ = float(g.height());
  sx_ = sy_ = 1;
  UpdateGeometry();
}

void TRectangle::UpdateGeometry() {
  const QRectF r = DrawnRect();
  // Rounded outwards so that no drawn part is cut off: edges at 10.4 and 30.6 give a widget from
  // 10 to 31, 21 wide. UpdateOpaque follows setGeometry because it compares with the new geometry.
  const int left = int(std::floor(r.left()));
  const int top = int(std::floor(r.top()));
  const int right = int(std::ceil(r.right()));
  const int bottom = int(std::ceil(r.bottom()));
  setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
  UpdateOpaque();
  update();
}

void TRectangle::UpdateOpaque() {
  // An opaque picture stretched over the whole rectangle paints every pixel of it: Qt then paints
  // nothing under it, a fill of the window's background for every frame of video.
  const bool opaque = fillKind_ == TBrushKind::Bitmap && wrapMode_ == TWrapMode::TileStretch &&
                      opacity_ >= 1.0f && !fillBitmap_.IsEmpty() &&
                      fillBitmap_.PixelFormat() == TPixelFormat::RGB32 &&
                      DrawnRect() == QRectF(geometry());
  if (opaque != testAttribute(Qt::WA_OpaquePaintEvent))
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TRectangle::FillBitmapChanged(const QRect& area) {
  // A stretched fill repaints only where its bitmap changed: a video picture letterboxed in
  // the window leaves the bars alone.
  UpdateOpaque();
  // Brought up to date by the paint under way, which draws it next.
  if (inPaintHook_) return;
  const QSize size = fillBitmap_.Image().size();
  if (fillKind_ != TBrushKind::Bitmap || wrapMode_ != TWrapMode::TileStretch || size.isEmpty() ||
      area.contains(QRect(QPoint(0, 0), size))) {
    update();
    return;
  }
  // Scales the changed area from bitmap to widget coordinates. For a 640 x 480 bitmap shown at
  // 1280 x 960 from the widget's corner, a change of 100 x 50 at (10, 20) maps to 200 x 100 at
  // (20, 40), and the update covers 202 x 102 at (19, 39).
  const QRectF r = DrawnRect().translated(-QPointF(geometry().topLeft()));
  const qreal sx = r.width() / size.width(), sy = r.height() / size.height();
  const QRectF mapped(r.x() + area.x() * sx, r.y() + area.y() * sy, area.width() * sx,
                      area.height() * sy);
  // A pixel more on each side: a smoothed stretch blends each pixel with its neighbours.
  update(mapped.toAlignedRect().adjusted(-1, -1, 1, 1));
}

// With the widget at 10, x_ at 10.4 and a scale of 2, an event at 30 is at 40 in the parent and at
// (40 - 10.4) / 2 = 14.8 here. A scale of 0 divides by 1 instead.
QPointF TRectangle::LocalPoint(const QPointF& widgetPos) const {
  // Event positions in the rectangle's own unscaled coordinates.
  const QPointF inParent = widgetPos + QPointF(geometry().topLeft());
  return QPointF((inParent.x() - x_) / (sx_ != 0 ? sx_ : 1),
                 (inParent.y() - y_) / (sy_ != 0 ? sy_ : 1));
}

void TRectangle::paintEvent(QPaintEvent*) {
  if (opacity_ <= 0) return;
  QPainter painter(this);
  // The hook may paint the widget itself and return true. It gets the target's pixels only when
  // the picture is opaque, unclipped and can be opened, and null otherwise; when it returns false,
  // the usual drawing below follows.
  if (OnPaintPixels) {
    const QScopedValueRollback guard(inPaintHook_, true);
    const bool opaque = opacity_ >= 1 && testAttribute(Qt::WA_OpaquePaintEvent);
    const TPaintPixels open =
        opaque && !painter.hasClipping() ? OpenPaintPixels(*this, painter) : TPaintPixels{};
    bool painted = false;
    if (open.IsValid()) {
      paintPixels_.Borrow(open.Pixels);
      painted = OnPaintPixels(&paintPixels_, open.Region);
      // Ends the borrowing, so that paintPixels_ keeps no pointer to the target's memory after the
      // hook.
      paintPixels_.Borrow({});
    } else {
      painted = OnPaintPixels(nullptr, QRegion());
    }
    if (painted) return;
  }
  painter.setOpacity(opacity_);
  const QRectF r = DrawnRect().translated(-QPointF(geometry().topLeft()));
  PaintShape(painter, r);
}

void TRectangle::PaintShape(QPainter& painter, const QRectF& r) {
  if (fillKind_ == TBrushKind::Solid && AlphaOf(fillColor_) != 0) {
    painter.fillRect(r, QColor::fromRgba(fillColor_));
  } else if (fillKind_ == TBrushKind::Bitmap && !fillBitmap_.IsEmpty()) {
    const QImage& image = fillBitmap_.Image();
    if (wrapMode_ == TWrapMode::TileStretch) {
      // An image of the rectangle's size in device pixels is drawn 1:1, without smoothing.
      const qreal dpr = painter.device()->devicePixelRatioF();
      // At a ratio of 2, an image 1280 pixels wide exactly fills a width of 640. The tolerance
      // absorbs rounding in fractional sizes.
      const bool exact = std::abs(r.width() * dpr - image.width()) < 0.01 &&
                         std::abs(r.height() * dpr - image.height()) < 0.01;
      painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
      painter.drawImage(r, image);
    } else if (wrapMode_ == TWrapMode::TileOriginal) {
      painter.drawImage(r.topLeft(), image);
    } else {
      painter.drawTiledPixmap(r, QPixmap::fromImage(image));
    }
  }
  if (strokeKind_ != TBrushKind::None && AlphaOf(strokeColor_) != 0) {
    painter.setPen(QColor::fromRgba(strokeColor_));
    // Half a pixel inwards, the one-pixel pen stays inside: on a side from 0 to 100 its centre
    // runs from 0.5 to 99.5.
    painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

void TRectangle::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  const QPointF p = LocalPoint(event->position());
  if (OnMouseDown)
    OnMouseDown(this, event->button(), event->modifiers(), float(p.x()), float(p.y()));
  event->accept();
}

void TRectangle::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  const QPointF p = LocalPoint(event->position());
  if (OnMouseUp) OnMouseUp(this, event->button(), event->modifiers(), float(p.x()), float(p.y()));
  // A click is a press and a release on the rectangle as it is drawn now.
  const QPointF inParent = event->position() + QPointF(geometry().topLeft());
  if (wasPressed && DrawnRect().contains(inParent) && OnClick) OnClick(this);
  event->accept();
}

void TRectangle::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = LocalPoint(event->position());
  if (OnMouseMove)
    OnMouseMove(this, event->button(), event->modifiers(), float(p.x()), float(p.y()));
}

void TRectangle::leaveEvent(QEvent* event) {
  if (OnMouseLeave) OnMouseLeave(this);
  QWidget::leaveEvent(event);
}

TCalloutRectangle::TCalloutRectangle(QWidget* parent) : TRectangle(parent) {}

void TCalloutRectangle::PaintShape(QPainter& painter, const QRectF& r) {
  // The body leaves CalloutLength at the bottom for the pointer: in a height of 60 with a length
  // of 10, the body ends at 50 and the tip is at 60.
  const QRectF body = r.adjusted(0, 0, 0, -CalloutLength);
  QPainterPath path;
  path.addRoundedRect(body, 6, 6);
  QPolygonF pointer;
  pointer << QPointF(body.center().x() - CalloutWidth / 2, body.bottom())
          << QPointF(body.center().x(), r.bottom())
          << QPointF(body.center().x() + CalloutWidth / 2, body.bottom());
  path.addPolygon(pointer);
  // Merges the two shapes into one outline; otherwise the stroke would also run across the joint
  // of body and pointer.
  path = path.simplified();
  painter.setRenderHint(QPainter::Antialiasing);
  if (FillKind() == TBrushKind::Solid) painter.fillPath(path, QColor::fromRgba(FillColor()));
  if (StrokeKind() != TBrushKind::None) {
    painter.setPen(QColor::fromRgba(StrokeColor()));
    painter.drawPath(path);
  }
}

namespace {

// The style the track bar would have, but a left click sets the value where it lands instead of
// paging towards it, as on the desktop's own sliders.
class ClickToPositionStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_Slider_AbsoluteSetButtons) return int(Qt::LeftButton | Qt::MiddleButton);
    if (hint == SH_Slider_PageSetButtons) return int(Qt::NoButton);
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  // Made from the style's name, the proxy has a base style of its own; given the application's
  // style object, it would take ownership of that.
  auto* style = new ClickToPositionStyle(QApplication::style()->name());
  // setStyle does not take ownership, so the track bar is made the parent.
  style->setParent(this);
  setStyle(style);
  // sliderMoved comes only while the user drags; valueChanged comes for each new value, set by
  // code too.
  connect(this, &QSlider::sliderMoved, this, [this] {
    if (OnTracking) OnTracking(this);
  });
  connect(this, &QSlider::valueChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
}

namespace {

constexpr QChar kRightToLeftMark(0x200F);

}  // namespace

QString InDirectionOf(const QWidget* label, const QString& text) {
  // Text counts as right-to-left by its first strong character. The mark is one itself, so marking
  // a text twice adds no second mark.
  if (!label->isRightToLeft() || text.isEmpty() || text.isRightToLeft()) return text;
  return kRightToLeftMark + text;
}

QString WithoutDirectionMark(const QString& text) {
  return text.startsWith(kRightToLeftMark) ? text.mid(1) : text;
}
