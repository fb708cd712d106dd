/*
 * Runs the program as a child process on X11 and drives it through command-line tools: xdotool
 * finds the window and sends keys and clicks, while xwininfo and xprop report its place. Start
 * comes first, then WaitForWindow, which stores the window id that the key and geometry calls use.
 * Polling goes through WaitUntil, which keeps this process's Qt events running between tries.
 */
#include "e2e/x11_session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

X11Session::~X11Session() {
  if (Running()) {
    process_->kill();
    process_->waitForFinished(5000);
  }
}

bool X11Session::Start(const QProcessEnvironment& extra, const QStringList& arguments) {
  process_ = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  // Kept for the session's lifetime, so a second Start gets the same configuration folder.
  if (!config_) config_ = std::make_unique<QTemporaryDir>();
  env.insert("XDG_CONFIG_HOME", config_->path());
  // Inserted last, so a caller's value wins over the inherited ones and those set above.
  env.insert(extra);
  process_->setProcessEnvironment(env);
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->start(QStringLiteral(QUENVALE_BINARY), arguments);
  return process_->waitForStarted(10000);
}

bool X11Session::Xdotool(const QStringList& args, QString* out) {
  QProcess p;
  p.start("xdotool", args);
  if (!p.waitForFinished(20000)) return false;
  if (out) *out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void X11Session::Pause(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

// The condition is tested before the clock, so it runs at least once even with a timeout of 0.
bool X11Session::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    Pause(50);
  }
  return true;
}

QString X11Session::WaitForWindow(int timeoutMs) {
  QString out;
  const bool found = WaitUntil(
      [&] {
        // An early exit ends the wait too; the check of Running() below then turns it into an
        // empty result.
        return !Running() || (Xdotool({"search", "--onlyvisible", "--name", "^Quenvale$"}, &out) &&
                              !out.isEmpty());
      },
      timeoutMs);
  if (!found || !Running()) return {};
  window_ = out.split('\n').last().trimmed();
  Xdotool({"windowfocus", "--sync", window_});
  return window_;
}

QRect X11Session::Geometry() const {
  // xwininfo, because xdotool misplaces windows that a window manager has reparented.
  QProcess p;
  p.start("xwininfo", {"-id", window_});
  p.waitForFinished(10000);
  QRect r;
  for (const QString& line : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n')) {
    const QString key = line.section(':', 0, 0).trimmed();
    const int v = line.section(':', 1).trimmed().toInt();
    // The moves keep the size and the setters keep the corner, so the lines may come in any order.
    if (key == "Absolute upper-left X") r.moveLeft(v);
    if (key == "Absolute upper-left Y") r.moveTop(v);
    if (key == "Width") r.setWidth(v);
    if (key == "Height") r.setHeight(v);
  }
  return r;
}

QRect X11Session::FrameGeometry() const {
  QProcess p;
  p.start("xprop", {"-id", window_, "_NET_FRAME_EXTENTS"});
  p.waitForFinished(10000);
  // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
  const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
  const QStringList v = out.section('=', 1).split(',', Qt::SkipEmptyParts);
  const QRect client = Geometry();
  // Without four extents the client area stands in for the frame. Extents 1, 1, 24, 4 grow a
  // 640x480 client to 642x508.
  if (v.size() != 4) return client;
  return client.adjusted(-v[0].trimmed().toInt(), -v[2].trimmed().toInt(), v[1].trimmed().toInt(),
                         v[3].trimmed().toInt());
}

void X11Session::Key(const QString& keys) {
  // The key goes to whichever window has the focus, as no id is passed with it.
  Xdotool({"windowfocus", "--sync", window_});
  Xdotool({"key", "--clearmodifiers", keys});
}

QStringList X11Session::MoveTo(int x, int y) {
  // "mousemove --sync" waits for the pointer to move, for many seconds when it is there already.
  QString where;
  Xdotool({"getmouselocation", "--shell"}, &where);
  // The newline keeps X=12 from matching X=120.
  if (where.contains(QStringLiteral("X=%1\n").arg(x)) &&
      where.contains(QStringLiteral("Y=%1\n").arg(y)))
    return {};
  return {"mousemove", "--sync", QString::number(x), QString::number(y)};
}

void X11Session::Click(int x, int y) {
  Xdotool(MoveTo(x, y) << "click"
                       << "1");
}

void X11Session::Press(int x, int y) {
  Xdotool(MoveTo(x, y) << "mousedown"
                       << "1");
}

void X11Session::Release() {
  Xdotool({"mouseup", "1"});
}

QImage X11Session::Screenshot() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

bool X11Session::WaitForExit(int timeoutMs, int* exitCode) {
  if (!process_) return false;
  // On a timeout the program is killed and exitCode stays untouched; a crash in time returns true
  // with -1.
  if (!WaitUntil([this] { return !Running(); }, timeoutMs)) {
    process_->kill();
    process_->waitForFinished(5000);
    return false;
  }
  if (exitCode)
    *exitCode = process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
  return true;
}

QString X11Session::Output() const {
  // Reading drains the buffer: each call returns only what arrived since the one before.
  return process_ ? QString::fromLocal8Bit(process_->readAll()) : QString();
}
