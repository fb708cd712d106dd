#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Drives the real program in the X server of this test (Xvfb): starts it, finds its window, sends
// real X input with xdotool and reads the screen.
class X11Session {
 public:
  ~X11Session();

  // Starts the program with extra environment variables and arguments; false if it did not
  // start. Unless `extra` says otherwise, the program keeps its settings in a folder of the
  // session's own, so runs neither see each other's choices nor touch the user's.
  bool Start(const QProcessEnvironment& extra = {}, const QStringList& arguments = {});
  // The program's top-level window, waiting up to timeoutMs for it to be mapped; 0 if none.
  QString WaitForWindow(int timeoutMs = 20000);
  // Position and client size of the window on the screen.
  QRect Geometry() const;
  // The window with the window manager's frame.
  QRect FrameGeometry() const;
  void Key(const QString& keys);
  void Click(int x, int y);
  void Press(int x, int y);
  void Release();
  QImage Screenshot() const;
  QImage WindowShot() const { return Screenshot().copy(Geometry()); }
  // Waits for the program to exit; false on time-out (the program is then killed).
  bool WaitForExit(int timeoutMs, int* exitCode);
  bool Running() const { return process_ && process_->state() != QProcess::NotRunning; }
  QString Output() const;

  // Runs the event loop for `ms`: only where the time itself is the point, never before a check.
  static void Pause(int ms);
  // Polls `done` until it holds or timeoutMs have passed; false on the timeout.
  static bool WaitUntil(const std::function<bool()>& done, int timeoutMs);
  static bool Xdotool(const QStringList& args, QString* out = nullptr);

 private:
  // The xdotool words that bring the pointer to x, y; none when it is there.
  static QStringList MoveTo(int x, int y);

  std::unique_ptr<QProcess> process_;
  std::unique_ptr<QTemporaryDir> config_;
  QString window_;
};
