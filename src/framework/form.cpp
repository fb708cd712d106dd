#include "framework/form.h"

#include "framework/controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>

TForm::TForm(QWidget* parent) : QWidget(parent) {}

TForm::~TForm() = default;

void TForm::SetWidth(int outerWidth) {
  const int frame = frameGeometry().width() - width();
  resize(std::max(1, outerWidth - frame), height());
}

void TForm::SetHeight(int outerHeight) {
  const int frame = frameGeometry().height() - height();
  resize(width(), std::max(1, outerHeight - frame));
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
  const bool wasVisible = isVisible();
  // Changing the flags of a shown window hides it.
  setWindowFlag(Qt::FramelessWindowHint, style == TFormBorderStyle::None);
  if (wasVisible) show();
}

void TForm::CenterOnScreen() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  const QSize outer = frameGeometry().size();
  move(area.left() + (area.width() - outer.width()) / 2,
       area.top() + (area.height() - outer.height()) / 2);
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
      return 32;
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

void TForm::keyPressEvent(QKeyEvent* event) {
  quint16 key = VirtualKeyOf(event->key());
  QChar keyChar = event->text().isEmpty() ? QChar() : event->text().front();
  if (OnKeyDown) OnKeyDown(this, key, keyChar, event->modifiers());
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
        rectangle->SetPosition((width() - rectangle->Width()) / 2, (height() - rectangle->Height()) / 2);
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
