// The recorder without a window: sizes, names, the file it leaves and its bounded queue.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

#include "desktop/video_recorder.h"
#include "support/video_file.h"
#include "support/wait.h"

namespace {

constexpr std::int64_t kFrameNs = 33'333'333;  // 30 fps

const QDateTime kWhen(QDate(2026, 12, 15), QTime(10, 20, 33));

// A dark picture with a bright square whose place follows `index`.
QImage Picture(QSize size, int index) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(qRgb(10, 10, 10));
  const int side = size.height() / 4;
  const int x = (index * 7) % std::max(1, size.width() - side);
  for (int y = size.height() / 2 - side / 2; y < size.height() / 2 + side / 2; ++y)
    for (int i = x; i < x + side; ++i) image.setPixel(i, y, qRgb(230, 230, 230));
  return image;
}

class Recorder : public ::testing::Test {
 protected:
  std::unique_ptr<VideoRecorder> Start(QSize size, const QString& encoder = {}) {
    VideoRecorderOptions options;
    options.folder = folder_;
    options.when = kWhen;
    options.pictureSize = size;
    options.frameRate = 30;
    options.encoder = encoder;
    auto r = VideoRecorder::Start(
        options, [this](const RecordingResult& result) { Done(result); }, &failure_);
    return r;
  }
  void Done(const RecordingResult& result) {
    result_ = result;
    finished_ = true;
  }
  bool Push(VideoRecorder& r, const QImage& image, std::int64_t timeNs) {
    return r.Push(image.constBits(), image.bytesPerLine(), image.size(), timeNs);
  }
  QTemporaryDir dir_;
  QString folder_ = dir_.filePath("Videos/Quenvale");
  RecordingResult failure_;
  RecordingResult result_;
  std::atomic<bool> finished_{false};
};

TEST(RecordingSize, KeepsSmallPicturesAndFitsLargeOnesInto720pEvenly) {
  EXPECT_EQ(RecordingSize({640, 480}), QSize(640, 480));
  EXPECT_EQ(RecordingSize({1280, 720}), QSize(1280, 720));
  EXPECT_EQ(RecordingSize({1920, 1080}), QSize(1280, 720));
  EXPECT_EQ(RecordingSize({1600, 1200}), QSize(960, 720));
  EXPECT_EQ(RecordingSize({1080, 1920}), QSize(720, 1280)) << "upright stays upright";
  EXPECT_EQ(RecordingSize({641, 481}), QSize(640, 480)) << "even numbers only";
}

TEST_F(Recorder, WritesAWebmOfEveryPictureAtTheSizeItAsksForWithTheCamerasTimeStamps) {
  // A file of that name is already there: it is left alone.
  ASSERT_TRUE(QDir().mkpath(folder_));
  QFile taken(QDir(folder_).filePath("Quenvale 2026-12-15 10.20.33.webm"));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  taken.write("not a video");
  taken.close();

  const QSize size(1600, 1200);
  auto r = Start(size);
  ASSERT_TRUE(r) << failure_.error.toStdString();
  EXPECT_EQ(QFileInfo(r->Path()).fileName(), "Quenvale 2026-12-15 10.20.33 (2).webm");
  EXPECT_EQ(r->OutputSize(), QSize(960, 720));
  // The road of a frame scales the picture to the size the recorder asks for; GStreamer does not.
  ASSERT_EQ(r->PictureSize(size), QSize(960, 720));
  EXPECT_FALSE(Push(*r, Picture(size, 0), 1)) << "a picture larger than the file's is refused";
  // The camera's clock does not start at 0; the file's does.
  const std::int64_t base = 5'000'000'000;
  int pushed = 0;
  for (int i = 0; i < 45; ++i) {
    const QImage picture = Picture(QSize(960, 720), i);
    // Wait for room rather than drop: this checks the content, not the queue.
    ASSERT_TRUE(WaitFor([&] { return r->Held() < 4; }, 10000));
    pushed += Push(*r, picture, base + i * kFrameNs);
  }
  EXPECT_EQ(pushed, 45);
  r->Stop();
  ASSERT_TRUE(WaitFor([&] { return finished_.load(); }, 10000));
  EXPECT_EQ(result_.status, RecordingResult::Status::Saved) << result_.error.toStdString();
  EXPECT_EQ(result_.path, r->Path());

  const DecodedVideo v = DecodeVideo(r->Path());
  ASSERT_TRUE(v.ok) << v.error.toStdString();
  EXPECT_EQ(v.pts.size(), 45u);
  EXPECT_EQ(v.pts.front(), 0);
  EXPECT_NEAR(v.Seconds(), 44 * kFrameNs / 1e9, 0.002);
  EXPECT_EQ(v.middle.size(), QSize(960, 720));
  // The middle frame, 22: dark, with the square (180 wide from x = 154) bright.
  EXPECT_GT(qGray(v.middle.pixel(154 + 90, 360)), 180);
  EXPECT_LT(qGray(v.middle.pixel(10, 10)), 30);
  QFile kept(taken.fileName());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "not a video");
}

TEST_F(Recorder, APictureOfAnotherShapeIsLetterboxedIntoTheFilesOneSize) {
  auto r = Start({640, 480});
  ASSERT_TRUE(r) << failure_.error.toStdString();
  // A camera of another shape, chosen while the recording runs.
  const QSize wide = r->PictureSize({1280, 720});
  ASSERT_EQ(wide, QSize(640, 360));
  QImage picture(wide, QImage::Format_RGB32);
  picture.fill(qRgb(220, 40, 40));  // its colours come through the recorder's conversion
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(WaitFor([&] { return r->Held() < 4; }, 10000));
    EXPECT_TRUE(Push(*r, picture, (i + 1) * kFrameNs));
  }
  r->Stop();
  ASSERT_TRUE(WaitFor([&] { return finished_.load(); }, 10000));
  const DecodedVideo v = DecodeVideo(r->Path());
  ASSERT_TRUE(v.ok) << v.error.toStdString();
  ASSERT_EQ(v.middle.size(), QSize(640, 480));
  EXPECT_LT(qGray(v.middle.pixel(320, 20)), 30) << "the bar above";
  const QRgb inside = v.middle.pixel(320, 240);
  EXPECT_NEAR(qRed(inside), 220, 12);
  EXPECT_NEAR(qGreen(inside), 40, 12);
  EXPECT_NEAR(qBlue(inside), 40, 12);
  EXPECT_LT(qGray(v.middle.pixel(320, 460)), 30) << "the bar below";
}

TEST_F(Recorder, AFolderThatCannotBeMadeStartsNothing) {
  QFile blocker(dir_.filePath("Videos"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();
  EXPECT_FALSE(Start({320, 240}));
  EXPECT_EQ(failure_.status, RecordingResult::Status::FolderNotWritable);
  EXPECT_TRUE(failure_.path.isEmpty());
}

TEST_F(Recorder, ASlowEncoderLosesPicturesFromTheFileButTheQueueStaysBoundedAndTimeGoesOn) {
  // 40 ms a picture: a little more than the camera's 33.
  auto r = Start({320, 240}, "identity sleep-time=40000 ! vp8enc deadline=1 cpu-used=16");
  ASSERT_TRUE(r) << failure_.error.toStdString();
  const QImage picture = Picture({320, 240}, 0);
  int last = -1;
  const int frames = 300;  // 10 s of camera time, pushed ten times faster than the camera
  for (int i = 0; i < frames; ++i) {
    if (Push(*r, picture, i * kFrameNs)) last = i;
    QThread::usleep(3300);
  }
  EXPECT_LE(r->MostHeld(), 4) << "never more than the queue's length";
  EXPECT_GT(r->Dropped(), frames / 2);
  EXPECT_EQ(r->Recorded() + r->Dropped(), frames);
  r->Stop();
  ASSERT_TRUE(WaitFor([&] { return finished_.load(); }, 20000));
  EXPECT_EQ(result_.status, RecordingResult::Status::Saved) << result_.error.toStdString();
  const DecodedVideo v = DecodeVideo(r->Path());
  ASSERT_TRUE(v.ok) << v.error.toStdString();
  EXPECT_EQ(std::int64_t(v.pts.size()), r->Recorded());
  // Dropped pictures shorten nothing: the last one kept is where the camera's clock put it.
  EXPECT_NEAR(double(v.pts.back()), double(last * kFrameNs), 2e6);
}

}  // namespace
