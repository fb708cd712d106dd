#include "framework/form.h"

#include "framework/controls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

TForm::TForm(QWidget* parent) : QWidget(parent), frameWatch_(new QTimer(this)) {
  frameWatch_->setInterval(25);
  connect(frameWatch_, &QTimer::timeout, this, [this] {
    // Two seconds are plenty for a window manager; without one the frame never comes.
    if (++frameWatchTicks_ > 80) {
      frameWatch_->stop();
      centrePending_ = false;
      pendingFramePos_.reset();
      pendingSize_.reset();
      heldSize_.reset();
      heldFramePos_.reset();
      return;
    }
    if (heldSize_ && WindowState() == TWindowState::wsNormal) {
      if (size() != *heldSize_) resize(*heldSize_);
      if (heldFramePos_ && pos() != *heldFramePos_) move(*heldFramePos_);
    }
    ApplyWhenFramed();
  });
}

TForm::~TForm() = default;

namespace {
QMargins CurrentFrame(const QWidget* w) {
  const QRect f = w->frameGeometry();
  const QRect g = w->geometry();
  return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                  f.bottom() - g.bottom());
}
}  // namespace

QMargins TForm::FrameMargins() const {
  const QMargins current = CurrentFrame(this);
  if (!current.isNull() || borderStyle_ == TFormBorderStyle::None) return current;
  return lastFrame_;
}

void TForm::SetClientSizeHeld(int width, int height) {
  const QSize size(std::max(1, width), std::max(1, height));
  ResizeClient(size);
  heldSize_ = size;
  frameWatchTicks_ = 0;
  frameWatch_->start();
}

void TForm::ResizeClient(QSize size) {
  resize(size);
  // Not framed yet: the window manager may still apply a geometry of its own (restoring from
  // full screen); ask again once the frame is there.
  if (CurrentFrame(this).isNull() && !FrameMargins().isNull()) {
    if (!pendingSize_) pendingSize_ = size;
    if (size.width() != pendingSize_->width()) pendingSize_->setWidth(size.width());
    if (size.height() != pendingSize_->height()) pendingSize_->setHeight(size.height());
    frameWatchTicks_ = 0;
    frameWatch_->start();
  }
}

void TForm::MoveFrame(QPoint framePos) {
  move(framePos);
  // Placed while a size is held: the place is held with it.
  if (heldSize_) heldFramePos_ = framePos;
  // Not framed yet: Qt placed the client there; place the frame once it exists.
  if (CurrentFrame(this).isNull() && !FrameMargins().isNull()) {
    pendingFramePos_ = framePos;
    frameWatchTicks_ = 0;
    frameWatch_->start();
  }
}

void TForm::ApplyWhenFramed() {
  const QMargins frame = CurrentFrame(this);
  if (frame.isNull()) return;
  lastFrame_ = frame;
  if (!heldSize_) frameWatch_->stop();
  if (centrePending_) {
    centrePending_ = false;
    CenterOnScreen();
  }
  if (pendingSize_) {
    const QSize size = *pendingSize_;
    pendingSize_.reset();
    resize(size);
  }
  if (pendingFramePos_) {
    const QPoint pos = *pendingFramePos_;
    pendingFramePos_.reset();
    move(pos);
  }
}

TWindowState TForm::WindowState() const {
  return (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? TWindowState::wsMaximized
                                                                        : TWindowState::wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
  if (state == TWindowState::wsNormal) {
    showNormal();
  } else if (borderStyle_ == TFormBorderStyle::None) {
    // A borderless maximised window is full screen mode; Qt has a state for exactly that.
    showFullScreen();
  } else {
    showMaximized();
  }
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::FramelessWindowHint, style == TFormBorderStyle::None);
  QWindow* window = windowHandle();
  if (window == nullptr || !isVisible()) {
    setWindowFlags(flags);
    return;
  }
  // A shown window is changed as it stands. Hidden and shown again, the window manager would take
  // it anew from what it read at that moment: a change of state asked for right after could be
  // lost, and the window placed by the manager's own rule.
  overrideWindowFlags(flags);
  window->setFlags(flags);
}

void TForm::CenterOnScreen() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  const QSize outer = frameGeometry().size();
  move(area.left() + (area.width() - outer.width()) / 2,
       area.top() + (area.height() - outer.height()) / 2);
}

void TForm::ShowCentred() {
  CenterOnScreen();
  centrePending_ = true;
  show();
  frameWatchTicks_ = 0;
  frameWatch_->start();
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) ApplyWhenFramed();
  return handled;
}

quint16 TForm::VirtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape:
      return vkEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Space:
      return vkSpace;
    case Qt::Key_PageUp:
      return vkPrior;
    case Qt::Key_PageDown:
      return vkNext;
    case Qt::Key_Left:
      return vkLeft;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Right:
      return vkRight;
    case Qt::Key_Down:
      return vkDown;
    case Qt::Key_F1:
      return vkF1;
    default:
      break;
  }
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return quint16(qtKey);
  return 0;
}

void TForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (canClose)
    event->accept();
  else
    event->ignore();
}

void TForm::SetKeyPreview(bool on) {
  if (on == keyPreview_) return;
  keyPreview_ = on;
  // Keys go straight to the control with the focus; only the application sees them all first.
  if (on)
    QCoreApplication::instance()->installEventFilter(this);
  else
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && keyPreview_ && watched != this) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Backtab move the focus between the controls, as everywhere.
    if (widget && isAncestorOf(widget) && key->key() != Qt::Key_Tab &&
        key->key() != Qt::Key_Backtab && KeyDown(key))
      return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm::KeyDown(QKeyEvent* event) {
  quint16 key = VirtualKeyOf(event->key());
  QChar keyChar = event->text().isEmpty() ? QChar() : event->text().front();
  keyAutoRepeat_ = event->isAutoRepeat();
  const quint16 pressed = key;
  if (OnKeyDown) OnKeyDown(this, key, keyChar, event->modifiers());
  keyAutoRepeat_ = false;
  return pressed != 0 && key == 0;
}

void TForm::keyPressEvent(QKeyEvent* event) {
  if (KeyDown(event)) return event->accept();
  QWidget::keyPressEvent(event);
}

void TForm::AlignChildren() {
  for (QObject* child : children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget) continue;
    const QString align = widget->property("align").toString();
    if (align.isEmpty()) continue;
    auto* rectangle = qobject_cast<TRectangle*>(widget);
    if (align == QLatin1String("client")) {
      if (rectangle) {
        rectangle->SetPosition(0, 0);
        rectangle->SetSize(float(width()), float(height()));
      } else {
        widget->setGeometry(rect());
      }
    } else if (align == QLatin1String("center")) {
      if (rectangle) {
        rectangle->SetPosition((width() - rectangle->Width()) / 2,
                               (height() - rectangle->Height()) / 2);
      } else {
        widget->move((width() - widget->width()) / 2, (height() - widget->height()) / 2);
      }
    }
  }
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignChildren();
  if (OnResize) OnResize(this);
}
