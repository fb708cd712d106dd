#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include "e2e/picture.h"
#include "e2e/x11_session.h"

// Icon centres as fractions of the view.
inline constexpr QPointF kSwitchIcon{0.3, 0.4};
inline constexpr QPointF kCameraIcon{0.5, 0.4};
inline constexpr QPointF kSettingsIcon{0.7, 0.4};
inline constexpr QPointF kEyeIcon{0.4, 0.6};
inline constexpr QPointF kAboutIcon{0.6, 0.6};

// How long a test waits for what it checks: plenty, as CI machines are busy.
inline constexpr int kWaitMs = 20000;

using ShotTest = std::function<bool(const QImage&)>;

// A test that drives the program's window: where things are in it, presses and screenshots.
class WindowE2ETest : public ::testing::Test {
 protected:
  // The program goes before the fixtures' own files and folders that it may still be using.
  void TearDown() override {
    if (session_.Running()) session_.WaitForExit(0, nullptr);
  }
  // Waits for the program's window. Its press guard began before, when the window was made.
  bool WaitForWindow() {
    if (session_.WaitForWindow().isEmpty()) return false;
    lastPress_.start();
    return true;
  }
  QRect Window() { return session_.Geometry(); }
  // A point of the window given as fractions of its size, in screen coordinates.
  QPoint At(QPointF fraction) {
    const QRect g = Window();
    return g.topLeft() + QPoint(int(g.width() * fraction.x()), int(g.height() * fraction.y()));
  }
  // Waits until the window has `size` and its frame stands in the middle of the screen.
  bool WaitForCentredAt(QSize size) {
    const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
    return X11Session::WaitUntil(
        [&] {
          const QPoint c = session_.FrameGeometry().center();
          return Window().size() == size && std::abs(c.x() - middle.x()) <= 2 &&
                 std::abs(c.y() - middle.y()) <= 2;
        },
        kWaitMs);
  }

  // Presses an icon and waits until `landed` holds for a shot of the window (kept in shot_);
  // without `landed`, until the icon's picture changes (a toggled icon, or the row hidden by a
  // panel). False if it never did. landedAfterMs_ says how long it took from the click.
  bool ClickIcon(QPointF icon, const ShotTest& landed = {}, int timeoutMs = kWaitMs) {
    // The program ignores an icon press less than half a second after the one before: a time
    // rule of its own, counted here from when the last press was seen to land.
    const qint64 guardLeft = 600 - lastPress_.elapsed();
    if (guardLeft > 0) X11Session::Pause(int(guardLeft));
    const QImage before = Shot();
    const QPoint p = At(icon);
    QElapsedTimer sinceClick;
    sinceClick.start();
    session_.Click(p.x(), p.y());
    const bool seen = WaitForShot(
        landed ? landed : [&](const QImage& s) { return !SameIcon(s, before, icon); }, timeoutMs);
    landedAfterMs_ = sinceClick.elapsed();
    lastPress_.start();
    return seen;
  }
  // A tap on the picture, away from the icons; waits until `landed` holds, by default until the
  // icon row shows.
  bool TapPicture(const ShotTest& landed = {}) {
    const QPoint p = At({0.08, 0.92});
    session_.Click(p.x(), p.y());
    return WaitForShot(landed ? landed
                              : [this](const QImage& s) { return IconShown(s, kSettingsIcon); });
  }
  // Rectangle of an icon in window coordinates, with a margin.
  QRect IconRect(QPointF icon) {
    const QRect g = Window();
    const int side = int(std::max(g.width(), g.height()) * 0.08 * 1.4);
    const QPoint c(int(g.width() * icon.x()), int(g.height() * icon.y()));
    return QRect(c - QPoint(side / 2, side / 2), QSize(side, side));
  }
  // The icon's cream disc.
  bool IconShown(const QImage& shot, QPointF icon) {
    const auto cream = [](QRgb p) { return qRed(p) > 235 && qGreen(p) > 225 && qBlue(p) > 200; };
    return picture::Fraction(shot, IconRect(icon).adjusted(8, 8, -8, -8), cream) > 0.2;
  }
  // The icon looks in `shot` as in `before`, allowing the whole-pixel snap of a press.
  bool SameIcon(const QImage& shot, const QImage& before, QPointF icon) {
    const QRect r = IconRect(icon);
    long changed = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x) {
        int best = 255;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            best = std::min(best, std::abs(picture::Luma(shot.pixel(x, y)) -
                                           picture::Luma(before.pixel(x + dx, y + dy))));
        if (best > 60) ++changed;
      }
    return changed < r.width() * r.height() / 50;
  }
  // Where the settings panel shows the resolution under the thumb, in window coordinates.
  QRect LabelStrip() {
    const QRect g = Window();
    return QRect(g.width() / 2 - 140, g.height() / 2 - 40, 280, 20);
  }
  // The settings panel: its label's dark words on their light strip.
  bool PanelShown(const QImage& shot) {
    const auto ground = [](QRgb p) { return picture::Luma(p) > 150; };
    const auto ink = [](QRgb p) { return picture::Luma(p) < 100; };
    return picture::Fraction(shot, LabelStrip(), ground) > 0.5 &&
           picture::Fraction(shot, LabelStrip(), ink) > 0.01;
  }
  // Human view: the camera picture fills the window.
  static bool PictureLive(const QImage& shot) {
    return picture::Fraction(shot, shot.rect(), picture::Dark) < 0.6;
  }
  QImage Shot() { return session_.WindowShot(); }
  // Polls window shots until `test` holds, up to timeoutMs; the last shot is kept in shot_.
  bool WaitForShot(const ShotTest& test, int timeoutMs = kWaitMs) {
    return X11Session::WaitUntil(
        [&] {
          shot_ = Shot();
          return test(shot_);
        },
        timeoutMs);
  }
  // Waits until `area` of the window has not changed for steadyMs, longer than a step of any of
  // the program's fades, and `test` holds: a paint or a fade has come to its end. The last shot
  // is kept in shot_.
  bool WaitForSteadyShot(const QRect& area, const ShotTest& test = {}, int steadyMs = 1000) {
    QImage last;
    QElapsedTimer unchanged;
    return WaitForShot([&](const QImage& s) {
      const QImage now = s.copy(area);
      if (now != last) {
        last = now;
        unchanged.start();
        return false;
      }
      return unchanged.elapsed() >= steadyMs && (!test || test(s));
    });
  }
  void ExpectCleanExit(int timeoutMs = 10000) {
    int code = -1;
    ASSERT_TRUE(session_.WaitForExit(timeoutMs, &code)) << "the program did not end";
    EXPECT_EQ(code, 0) << "the program said:\n" << session_.Output().toStdString();
  }

  // The virtual cameras' account of what they stream, rewritten every 15 frames, when the
  // program runs with QUENVALE_VCAM_STATS=StatsPath().
  QString StatsPath() const { return files_.filePath("stats"); }
  QString Stats() const {
    QFile f(StatsPath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  static qint64 StatOf(const QString& stats, const QString& key) {
    for (const QString& line : stats.split('\n'))
      if (line.startsWith(key + "=")) return line.mid(key.size() + 1).toLongLong();
    return -1;
  }
  qint64 Stat(const QString& key) const { return StatOf(Stats(), key); }
  // Waits until the camera has streamed `frames` more frames of one run at width x height: by
  // then a start or a change of resolution would have shown.
  bool WaitForStreamedFrames(int frames, int width, int height) {
    const qint64 from = Stat("frames");
    return X11Session::WaitUntil(
        [&] {
          const QString s = Stats();
          return StatOf(s, "width") == width && StatOf(s, "height") == height &&
                 StatOf(s, "frames") >= from + frames;
        },
        kWaitMs);
  }

  X11Session session_;
  QTemporaryDir files_;
  QImage shot_;
  qint64 landedAfterMs_ = 0;

 private:
  QElapsedTimer lastPress_;
};
