// The command line, the snapshot key and the other keys, in the real program on virtual cameras.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "e2e/picture.h"
#include "e2e/window_test.h"
#include "e2e/x11_session.h"

namespace {

using namespace picture;

class KeysE2E : public WindowE2ETest {
 protected:
  void SetUp() override {
    // Qt finds the Pictures folder through the XDG user dirs file.
    ASSERT_TRUE(QDir().mkpath(Config()));
    QFile dirs(QDir(Config()).filePath("user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write(QStringLiteral("XDG_PICTURES_DIR=\"%1\"\n").arg(Pictures()).toUtf8());
  }
  QString Config() const { return home_.filePath("config"); }
  QString Pictures() const { return home_.filePath("Pictures"); }
  QString Snapshots() const { return QDir(Pictures()).filePath("Quenvale"); }
  QStringList Saved() const {
    return QDir(Snapshots()).entryList({"*.png"}, QDir::Files, QDir::Name);
  }
  bool Run(int cameras, const QStringList& arguments, bool window = true) {
    QProcessEnvironment env;
    env.insert("QUENVALE_VCAM_COUNT", QString::number(cameras));
    env.insert("XDG_CONFIG_HOME", Config());
    if (!session_.Start(env, arguments)) return false;
    return !window || WaitForWindow();
  }
  // Waits for the n-th picture to be written in full, and reads it; null if it never was.
  QImage WaitForSnapshot(int n, QSize size) {
    QImage image;
    X11Session::WaitUntil(
        [&] {
          if (Saved().size() < n) return false;
          // The file is made first and then written: whole once it ends with its IEND chunk.
          QFile f(QDir(Snapshots()).filePath(Saved()[n - 1]));
          if (!f.open(QIODevice::ReadOnly)) return false;
          const QByteArray bytes = f.readAll();
          if (!bytes.endsWith(QByteArray::fromHex("0000000049454e44ae426082"))) return false;
          image = QImage::fromData(bytes, "png");
          return image.size() == size;
        },
        kWaitMs);
    return image.size() == size ? image.convertToFormat(QImage::Format_RGB32) : QImage();
  }
  // The callout stands above the camera icon, whose top is near 0.4 of the window's height.
  static bool CalloutShown(const QImage& shot) { return CalloutIn(shot, QRect(0, 0, 640, 170)); }
  // Human view with no callout over it, and none fading.
  bool WaitForPlainPicture() {
    return WaitForSteadyShot(QRect(0, 0, 640, 150),
                             [](const QImage& s) { return !CalloutShown(s) && PictureLive(s); });
  }
  // Human view: the camera's yellow marker in the top band, or x = -1.
  static QPoint Marker(const QImage& shot) { return Centroid(shot, QRect(0, 0, 640, 200), Yellow); }
  QTemporaryDir home_;
};

TEST_F(KeysE2E, SSavesThePictureShownAtCaptureSizeAndTheCalloutSaysWhere) {
  ASSERT_TRUE(Run(1, {}));
  session_.Key("space");
  // The moving square lies in the band below the camera icon.
  const QRect band(0, 226, 640, 64);
  ASSERT_TRUE(WaitForShot([&](const QImage& s) {
    return Fraction(s, s.rect(), Dark) > 0.85 && Fraction(s, band, Bright) > 0.01;
  })) << "the motion picture";
  QElapsedTimer sinceShown;
  sinceShown.start();
  const QImage shown = Shot();
  session_.Key("s");
  const QImage motion = WaitForSnapshot(1, QSize(640, 480));
  const qint64 elapsedMs = sinceShown.elapsed();
  ASSERT_FALSE(motion.isNull()) << "no picture in " << Snapshots().toStdString();
  motion.save("e2e-snapshot-snake.png");
  EXPECT_EQ(motion.size(), QSize(640, 480));
  EXPECT_GT(Fraction(motion, motion.rect(), Dark), 0.85) << "a motion picture: mostly black";
  EXPECT_GT(Fraction(motion, band, Bright), 0.01) << "with the moving square lit";
  EXPECT_EQ(Fraction(motion, QRect(0, 0, 640, 150), Bright), 0) << "no icon in the picture";
  // The square sweeps 2 x (640 - 96) pixels every 4 s, 272 a second: the saved picture is the
  // one on screen, moved on by no more than the time from the screenshot to the file, plus the
  // frames that a picture takes to reach the screen (40 pixels: 150 ms).
  const QPoint inFile = Centroid(motion, band, Bright);
  const QPoint onScreen = Centroid(shown, band, Bright);
  EXPECT_LE(std::abs(inFile.x() - onScreen.x()), 0.272 * double(elapsedMs) + 40)
      << "in file " << inFile.x() << ", on screen " << onScreen.x() << ", " << elapsedMs << " ms";
  EXPECT_NEAR(inFile.y(), onScreen.y(), 12);

  WaitForShot(CalloutShown);
  const QImage callout = shot_;
  callout.save("e2e-snapshot-callout.png");
  EXPECT_TRUE(CalloutShown(callout)) << "the callout is up, with words in it";

  // Human view: the plain picture, mirrored like the window shows it, once the callout is gone.
  session_.Key("v");
  ASSERT_TRUE(WaitForPlainPicture()) << "the callout stays";
  const QImage plainShown = shot_;
  session_.Key("s");
  const QImage plain = WaitForSnapshot(2, QSize(640, 480));
  ASSERT_FALSE(plain.isNull());
  plain.save("e2e-snapshot-human.png");
  EXPECT_EQ(plain.size(), QSize(640, 480));
  const QPoint marker = Marker(plain);
  EXPECT_GT(marker.x(), 320) << "mirrored: the marker is on the right";
  const QPoint markerShown = Marker(plainShown);
  EXPECT_NEAR(marker.x(), markerShown.x(), 2);
  EXPECT_NEAR(marker.y(), markerShown.y(), 2);
  // The still background matches the window pixel for pixel, bar the colour conversion.
  long diff = 0, n = 0;
  for (int y = 0; y < 150; y += 3)
    for (int x = 0; x < 640; x += 3, ++n)
      diff += std::abs(Luma(plain.pixel(x, y)) - Luma(plainShown.pixel(x, y)));
  EXPECT_LT(double(diff) / double(n), 6.0);

  // With the camera off there is nothing to save, and the callout says so: the callout of the
  // picture saved goes first, so that the one that comes is the refusal.
  EXPECT_TRUE(WaitForShot(CalloutShown)) << "picture saved";
  EXPECT_TRUE(WaitForPlainPicture());
  session_.Key("space");
  session_.Key("s");
  EXPECT_TRUE(WaitForShot(CalloutShown)) << "no refusal";
  const QImage refused = shot_;
  EXPECT_EQ(Saved().size(), 2);
  EXPECT_TRUE(CalloutShown(refused));
  refused.save("e2e-snapshot-refused.png");

  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(KeysE2E, KeysWorkTheIconsAndTheResolutionPanel) {
  ASSERT_TRUE(Run(2, {}));
  session_.Key("space");
  session_.Key("v");
  const QRect topBar(0, 5, 640, 45);
  WaitForShot(
      [&](const QImage& s) { return Fraction(s, topBar, Dark) < 0.2 && Marker(s).x() >= 0; });
  EXPECT_LT(Fraction(shot_, topBar, Dark), 0.2) << "human view, 640 x 480 fills the window";
  const QPoint front = Marker(shot_);
  EXPECT_GT(front.x(), 320);
  session_.Key("c");
  WaitForShot([](const QImage& s) { return Marker(s).x() >= 0 && Marker(s).x() < 320; });
  const QPoint back = Marker(shot_);
  ASSERT_GE(back.x(), 0);
  EXPECT_LT(back.x(), 320) << "the back camera, not mirrored";

  // R, then the arrows to the largest resolution, then OK by mouse.
  session_.Key("r");
  ASSERT_TRUE(WaitForShot([this](const QImage& s) { return PanelShown(s); })) << "no panel";
  const QImage labelInUse = shot_.copy(LabelStrip());
  for (int i = 0; i < 4; ++i) session_.Key("Right");
  EXPECT_TRUE(WaitForShot([&](const QImage& s) { return s.copy(LabelStrip()) != labelInUse; }));
  const QRect g = session_.Geometry();
  session_.Click(g.left() + g.width() / 2, g.top() + g.height() / 2 + 37);
  WaitForShot([&](const QImage& s) {
    return !PanelShown(s) && Fraction(s, topBar, Black) > 0.95 &&
           Fraction(s, QRect(0, 100, 640, 280), Dark) < 0.6;
  });
  EXPECT_GT(Fraction(shot_, topBar, Black), 0.95) << "1920 x 1080 leaves bars at the top";
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(KeysE2E, ListCamerasPrintsEachCameraAndExits) {
  ASSERT_TRUE(Run(2, {"--list-cameras"}, false));
  ExpectCleanExit();
  // Qt's own warnings share the output; the list is the lines that start with an index.
  const QStringList lines =
      session_.Output().split('\n').filter(QRegularExpression(QStringLiteral("^\\d+: ")));
  ASSERT_EQ(lines.size(), 2) << session_.Output().toStdString();
  const QString formats =
      ": 1920x1080 (30, 15 fps), 1280x720 (30, 15 fps), 800x600 (30, 15 fps), "
      "640x480 (30, 15 fps), 320x240 (30, 15 fps)";
  EXPECT_EQ(lines[0], "0: Quenvale Virtual Camera (front)" + formats);
  EXPECT_EQ(lines[1], "1: Quenvale Virtual Camera (back)" + formats);
}

TEST_F(KeysE2E, AnUnknownCameraEndsWithStatus2NamingTheChoices) {
  ASSERT_TRUE(Run(2, {"--camera", "5"}, false));
  int code = -1;
  ASSERT_TRUE(session_.WaitForExit(10000, &code));
  EXPECT_EQ(code, 2);
  const QString out = session_.Output();
  EXPECT_TRUE(
      out.contains("no camera 5; choose one of: 0 \"Quenvale Virtual Camera (front)\", 1 "
                   "\"Quenvale Virtual Camera (back)\"\n"))
      << out.toStdString();
}

TEST_F(KeysE2E, TheThirdCameraInHumanViewAtStartAndItsResolutionIsRemembered) {
  ASSERT_TRUE(Run(3, {"--camera", "Quenvale Virtual Camera 3", "--human", "--start", "--resolution",
                      "1280x720"}));
  const QRect topBar(0, 5, 640, 45);
  const QRect picture(0, 100, 640, 280);
  const auto green = [](QRgb p) { return qGreen(p) > qRed(p) + 15 && qGreen(p) > qBlue(p) + 15; };
  WaitForShot([&](const QImage& s) {
    return Fraction(s, topBar, Black) > 0.95 && Fraction(s, picture, green) > 0.5;
  });
  QImage shot = shot_;
  shot.save("e2e-third-camera.png");
  EXPECT_GT(Fraction(shot, topBar, Black), 0.95) << "16:9 at start";
  EXPECT_GT(Fraction(shot, picture, green), 0.5) << "camera 2's green tint";

  // Confirm 800 x 600 with the arrow keys and OK; the next run starts with it on that camera.
  session_.Key("r");
  ASSERT_TRUE(WaitForShot([this](const QImage& s) { return PanelShown(s); })) << "no panel";
  const QImage labelInUse = shot_.copy(LabelStrip());
  session_.Key("Left");
  EXPECT_TRUE(WaitForShot([&](const QImage& s) { return s.copy(LabelStrip()) != labelInUse; }));
  const QRect g = session_.Geometry();
  session_.Click(g.left() + g.width() / 2, g.top() + g.height() / 2 + 37);
  ASSERT_TRUE(WaitForShot([this](const QImage& s) { return !PanelShown(s); })) << "OK";
  session_.Key("Escape");
  ExpectCleanExit();

  ASSERT_TRUE(Run(3, {"--human", "--start"}));
  WaitForShot([&](const QImage& s) {
    return Fraction(s, topBar, Black) < 0.2 && Fraction(s, picture, green) > 0.5;
  });
  shot = shot_;
  EXPECT_LT(Fraction(shot, topBar, Black), 0.2) << "800 x 600 fills the window: 4:3";
  EXPECT_GT(Fraction(shot, picture, green), 0.5) << "the remembered camera";
  session_.Key("Escape");
  ExpectCleanExit();
}

TEST_F(KeysE2E, FullscreenAtStartAndEnterLeavesIt) {
  // The window manager can take longer than a second when the machine is busy.
  const auto settleAt = [&](const QSize& size) {
    X11Session::WaitUntil([&] { return session_.Geometry().size() == size; }, kWaitMs);
  };
  ASSERT_TRUE(Run(1, {"--fullscreen"}));
  settleAt(QSize(1920, 1080));
  EXPECT_EQ(session_.Geometry().size(), QSize(1920, 1080));
  session_.Key("Return");
  settleAt(QSize(640, 480));
  EXPECT_EQ(session_.Geometry().size(), QSize(640, 480));
  session_.Key("Escape");
  ExpectCleanExit();
}

}  // namespace
