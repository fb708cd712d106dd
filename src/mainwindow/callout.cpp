// The warning callout: showing, holding, fading, fitting and placing a message.
#include "mainwindow/callout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "framework/controls.h"

// Both timers belong to this object and only get their interval here; Show starts the fade timer,
// and the bubble stays hidden until then.
WarningCallout::WarningCallout(TCalloutRectangle* rectangle, TText* text,
                               std::function<double()> anchorTop, QObject* parent)
    : QObject(parent),
      rectangle_(rectangle),
      text_(text),
      anchorTop_(std::move(anchorTop)),
      fadeTimer_(new QTimer(this)),
      permissionsTimer_(new QTimer(this)) {
  fadeTimer_->setInterval(TickMs);
  connect(fadeTimer_, &QTimer::timeout, this, &WarningCallout::FadeStep);
  permissionsTimer_->setInterval(TickMs);
  connect(permissionsTimer_, &QTimer::timeout, this, &WarningCallout::PermissionsChanged);

  // A speech bubble on a dark ground, light text, sized to what it says.
  rectangle_->SetFillKind(TBrushKind::Solid);
  rectangle_->SetFillColor(0xF0262A30);
  rectangle_->SetStrokeKind(TBrushKind::Solid);
  rectangle_->SetStrokeColor(0xFFF2E6C8);
  rectangle_->setProperty("align", QString());  // placed by Fit
  QFont font = text_->font();
  font.setPixelSize(16);
  font.setBold(true);
  text_->setFont(font);
  QPalette palette = text_->palette();
  palette.setColor(QPalette::WindowText, QColor(0xF2, 0xE6, 0xC8));
  text_->setPalette(palette);
  text_->setAlignment(Qt::AlignCenter);
  text_->setWordWrap(true);
  rectangle_->setAccessibleName(QCoreApplication::translate("TQuenvaleMainForm", "Message"));
  rectangle_->setAccessibleDescription(QCoreApplication::translate(
      "TQuenvaleMainForm", "A message from Quenvale; it fades after a while."));
  rectangle_->SetVisible(false);
}

// The text is set before Fit, which measures it. Resetting both the ticks and the opacity gives a
// message that arrives in the middle of a fade its full hold.
void WarningCallout::Show(const QString& text, TCalloutCause cause) {
  cause_ = cause;
  text_->setText(InDirectionOf(text_, text));
  Fit();
  ticks_ = 0;
  rectangle_->SetOpacity(1);
  rectangle_->SetVisible(true);
  rectangle_->BringToFront();
  fadeTimer_->start();
}

void WarningCallout::Hide() {
  // Read before hiding, so that the signal goes out only for a callout that was visible. It is
  // emitted last, so a slot that calls Show at once does not have its timer stopped here.
  const bool wasShowing = IsShowing();
  ticks_ = 0;
  rectangle_->SetVisible(false);
  fadeTimer_->stop();
  if (wasShowing) emit hidden();
}

void WarningCallout::CauseEnded(TCalloutCause cause) {
  if (Tells(cause)) Hide();
}

// The first 50 ticks, 5 seconds at 100 ms each, only count. From tick 51 the opacity falls to 0.9,
// 0.8 and so on, and the callout is gone about 6 seconds after Show.
void WarningCallout::FadeStep() {
  ++ticks_;
  if (ticks_ > HoldTicks) rectangle_->SetOpacity(rectangle_->Opacity() - 0.1f);
  if (rectangle_->Opacity() < 0.1f) Hide();
}

void WarningCallout::PermissionsChanged() {
  permissionsTimer_->stop();
  Hide();
}

bool WarningCallout::IsShowing() const {
  return rectangle_->Visible();
}

QString WarningCallout::Text() const {
  // The label holds the text as InDirectionOf returned it; the mark comes off so that
  // HoldsOtherThan can compare plain messages.
  return WithoutDirectionMark(text_->text());
}

bool WarningCallout::HoldsOtherThan(const QString& own) const {
  // The same limit as in FadeStep: from tick 51 the message is fading and may be replaced.
  return IsShowing() && Text() != own && ticks_ <= HoldTicks;
}

void WarningCallout::Fit() {
  const QWidget* window = rectangle_->parentWidget();
  const int margin = 16;
  const float pointer = rectangle_->CalloutLength;
  // In a window 400 wide the bubble may take 368 and its text wraps at 336. The floor of 120 keeps
  // the wrap width positive in a tiny window.
  const int maxWidth = std::max(120, window->width() - 2 * margin);
  const QRect text = QFontMetrics(text_->font())
                         .boundingRect(QRect(0, 0, maxWidth - 2 * margin, 10000),
                                       Qt::AlignCenter | Qt::TextWordWrap, text_->text());
  const int w = std::min(maxWidth, text.width() + 2 * margin);
  const int h = text.height() + margin;
  rectangle_->SetSize(float(w), float(h) + pointer);
  // The label covers the body only; the pointer's length below it stays free of text.
  text_->setGeometry(0, 0, w, h);
  // The pointer ends 2 pixels above the anchor, unless the anchor is so near the top that the
  // bubble has to stop at y 4.
  const double y = std::max(4.0, anchorTop_() - h - pointer - 2);
  rectangle_->SetPosition(float((window->width() - w) / 2), float(y));
}
