#pragma once

#include <QWidget>

#include <functional>
#include <memory>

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
  void SetClientSize(int width, int height) { resize(width, height); }

  int Width() const { return frameGeometry().width(); }
  int Height() const { return frameGeometry().height(); }
  void SetWidth(int outerWidth);
  void SetHeight(int outerHeight);
  int Left() const { return frameGeometry().left(); }
  int Top() const { return frameGeometry().top(); }
  void SetLeft(int left) { move(left, Top()); }
  void SetTop(int top) { move(Left(), top); }

  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);

  // Centres the window on its screen (for the first show).
  void CenterOnScreen();

  // Null on a platform without one.
  ScreenService* Screen() const { return screen_.get(); }
  void SetScreenService(std::unique_ptr<ScreenService> screen) { screen_ = std::move(screen); }

  // Sends a close request through OnCloseQuery.
  bool Close() { return close(); }

  // Key codes handed to OnKeyDown for keys other than letters and digits.
  static constexpr quint16 vkReturn = 13;
  static constexpr quint16 vkEscape = 27;
  static quint16 VirtualKeyOf(int qtKey);

  std::function<void(QObject* sender, bool& canClose)> OnCloseQuery;
  std::function<void(QObject* sender, quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift)>
      OnKeyDown;
  std::function<void(QObject* sender)> OnResize;

 protected:
  // Children with the dynamic property "align" set to "client" fill the client area; "center"
  // keeps them centred. Runs before OnResize.
  void AlignChildren();
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::unique_ptr<ScreenService> screen_;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::Sizeable;
};
