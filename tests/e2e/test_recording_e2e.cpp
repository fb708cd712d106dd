// Ctrl+R in the real program on a virtual camera: the video file as a player reads it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include "e2e/picture.h"
#include "e2e/window_test.h"
#include "e2e/x11_session.h"
#include "support/video_file.h"

namespace {

using namespace picture;

class RecordingE2E : public WindowE2ETest {
 protected:
  void SetUp() override {
    // Qt finds the Videos folder through the XDG user dirs file.
    ASSERT_TRUE(QDir().mkpath(home_.filePath("config")));
    QFile dirs(QDir(home_.filePath("config")).filePath("user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write(QStringLiteral("XDG_VIDEOS_DIR=\"%1\"\n").arg(home_.filePath("Videos")).toUtf8());
    dirs.close();
    QProcessEnvironment env;
    env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    env.insert("QUENVALE_VCAM_STATS", StatsPath());
    ASSERT_TRUE(session_.Start(env));
    ASSERT_TRUE(WaitForWindow()) << session_.Output().toStdString();
    session_.Key("space");
    ASSERT_TRUE(WaitFor([&] { return Stat("frames") >= 15; })) << "the camera runs";
  }
  static bool WaitFor(const std::function<bool()>& done) {
    return X11Session::WaitUntil(done, kWaitMs);
  }
  QStringList Videos() {
    const QString folder = home_.filePath("Videos/Quenvale");
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({"*.webm"}, QDir::Files))
      paths << QDir(folder).filePath(name);
    return paths;
  }
  QTemporaryDir home_;
};

TEST_F(RecordingE2E, CtrlRRecordsTheMotionPictureAtTheCamerasRate) {
  const qint64 frames0 = Stat("frames"), us0 = Stat("microseconds");
  session_.Key("ctrl+r");
  ASSERT_TRUE(WaitFor([&] { return Videos().size() == 1; })) << "the file is begun";
  X11Session::Pause(4000);  // the length of the recording: the time is the point
  session_.Key("ctrl+r");
  const qint64 frames1 = Stat("frames"), us1 = Stat("microseconds");
  // The program ends only once the file is finished.
  session_.Key("Escape");
  ExpectCleanExit(20000);

  const QStringList videos = Videos();
  ASSERT_EQ(videos.size(), 1);
  const DecodedVideo v = DecodeVideo(videos.first());
  ASSERT_TRUE(v.ok) << v.error.toStdString();
  EXPECT_GE(v.Seconds(), 3.0);
  const double cameraRate = double(frames1 - frames0) / (double(us1 - us0) / 1e6);
  ASSERT_GT(cameraRate, 10.0);
  const double expected = v.Seconds() * cameraRate + 1;
  EXPECT_NEAR(double(v.pts.size()), expected, expected * 0.1)
      << "a frame for each camera frame at " << cameraRate << " fps over " << v.Seconds() << " s";

  v.middle.save("e2e-recording-middle.png");
  EXPECT_EQ(v.middle.size(), QSize(640, 480));
  EXPECT_GT(Fraction(v.middle, v.middle.rect(), Dark), 0.85) << "a motion picture: mostly dark";
  // The moving square is vertically centred, a fifth of the height tall.
  EXPECT_GT(Fraction(v.middle, QRect(0, 180, 640, 120), Bright), 0.01) << "with the square lit";
}

TEST_F(RecordingE2E, AKilledProgramLeavesAFileThatPlaysUpToItsLastSecond) {
  session_.Key("ctrl+r");
  ASSERT_TRUE(WaitFor([&] { return Videos().size() == 1; }));
  X11Session::Pause(3000);  // the length of the recording: the time is the point
  QString pid;
  ASSERT_TRUE(X11Session::Xdotool(
      {"search", "--onlyvisible", "--name", "^Quenvale$", "getwindowpid"}, &pid));
  ASSERT_EQ(::kill(pid.trimmed().toInt(), SIGKILL), 0);
  ASSERT_TRUE(session_.WaitForExit(10000, nullptr));

  const DecodedVideo v = DecodeVideo(Videos().first());
  ASSERT_TRUE(v.ok) << v.error.toStdString();
  EXPECT_GE(v.Seconds(), 1.5) << "all but the last second or so";
}

}  // namespace
