#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "framework/screen.h"

enum class TWindowState { wsNormal, wsMaximized };
enum class TFormBorderStyle { None, Sizeable };

// A top-level window with the events and properties the main window is written against.
// Client size is the widget's size; outer size includes the window manager's frame.
class TForm : public QWidget {
  Q_OBJECT
 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }

  int Width() const { return width() + FrameMargins().left() + FrameMargins().right(); }
  int Height() const { return height() + FrameMargins().top() + FrameMargins().bottom(); }
  // Sets the client size and holds it for two seconds: a window manager may put back a geometry
  // of its own when it gets round to a change of state, as on leaving full screen, after the size
  // was asked for.
  void SetClientSizeHeld(int width, int height);
  // Whether the size of SetClientSizeHeld is still asked for again.
  bool SizeHeld() const { return heldSize_.has_value(); }
  int Left() const { return frameGeometry().left(); }
  int Top() const { return frameGeometry().top(); }
  void SetLeft(int left) { MoveFrame(QPoint(left, Top())); }
  void SetTop(int top) { MoveFrame(QPoint(Left(), top)); }

  // The window manager's frame; while a shown window waits to be framed again (after a change of
  // border style), the frame it had before.
  QMargins FrameMargins() const;

  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);

  // Centres the window, frame included, on its screen.
  void CenterOnScreen();
  // Shows the window centred on the desktop. The window manager frames it only after it is shown,
  // so it is centred again once, as soon as the frame is known.
  void ShowCentred();

  // Null on a platform without one.
  ScreenService* Screen() const { return screen_.get(); }
  void SetScreenService(std::unique_ptr<ScreenService> screen) { screen_ = std::move(screen); }

  // Sends a close request through OnCloseQuery.
  bool Close() { return close(); }

  // Key codes handed to OnKeyDown for keys other than letters and digits.
  static constexpr quint16 vkReturn = 13;
  static constexpr quint16 vkEscape = 27;
  static constexpr quint16 vkSpace = 32;
  static constexpr quint16 vkPrior = 33;  // Page Up
  static constexpr quint16 vkNext = 34;   // Page Down
  static constexpr quint16 vkLeft = 37;
  static constexpr quint16 vkUp = 38;
  static constexpr quint16 vkRight = 39;
  static constexpr quint16 vkDown = 40;
  static constexpr quint16 vkF1 = 112;
  static quint16 VirtualKeyOf(int qtKey);

  // Whether the key now handed to OnKeyDown repeats because it is held down.
  bool KeyAutoRepeat() const { return keyAutoRepeat_; }
  // With key preview, OnKeyDown sees every key pressed in the window before the control with the
  // focus does; a handler that sets the key to 0 takes it from that control. A key the handler
  // leaves may come back to it once the control has left it too, so leaving must change nothing.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on);

  std::function<void(QObject* sender, bool& canClose)> OnCloseQuery;
  std::function<void(QObject* sender, quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift)>
      OnKeyDown;
  std::function<void(QObject* sender)> OnResize;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Children with the dynamic property "align" set to "client" fill the client area; "center"
  // keeps them centred. Runs before OnResize.
  void AlignChildren();
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::unique_ptr<ScreenService> screen_;
  void MoveFrame(QPoint framePos);
  void ResizeClient(QSize size);
  // Applies a pending centring or frame position once the window manager has framed the window.
  void ApplyWhenFramed();
  // Hands a key to OnKeyDown; true if the handler took it.
  bool KeyDown(QKeyEvent* event);

  QTimer* frameWatch_ = nullptr;  // polls for the frame: its arrival raises no event of its own
  int frameWatchTicks_ = 0;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::Sizeable;
  bool centrePending_ = false;
  bool keyAutoRepeat_ = false;
  bool keyPreview_ = false;
  QMargins lastFrame_;
  std::optional<QPoint> pendingFramePos_;  // applied once the frame is known
  std::optional<QSize> pendingSize_;       // likewise
  std::optional<QSize> heldSize_;          // asked for again while the frame watch runs
  std::optional<QPoint> heldFramePos_;     // likewise, when placed while the size is held
};
