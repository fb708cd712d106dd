/*
 * Checks that saving a picture either puts a complete PNG under a name not yet in use or leaves
 * the folder as it was. The first tests call the writer directly with generated pictures and one
 * fixed time, which makes the file names predictable, and use inotify and a file size limit to see
 * what happens on disk. The later ones press S in the window. There a writer thread does the
 * saving and its answer reaches the callout afterwards, so these tests have to wait before they
 * look at the folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <map>
#include <string>

#include "desktop/snapshot_writer.h"
#include "support/main_form_fixture.h"
#include "support/wait.h"

namespace {

// The colour changes along both axes, so a flipped, shifted or cropped copy does not compare
// equal.
QImage TestPicture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) % 256));
  return image;
}

// Sharing one time makes separate snapshots compete for the same file name.
const QDateTime kWhen(QDate(2026, 12, 15), QTime(10, 20, 33));

TEST(SnapshotWriter, SavesAPngUnderANewNameAndNeverReplacesAFile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("Pictures/Quenvale");  // made when missing
  const QImage picture = TestPicture(64, 48);
  const SnapshotResult first = WriteSnapshot(picture, folder, kWhen);
  ASSERT_EQ(first.status, SnapshotResult::Status::Saved) << first.error.toStdString();
  EXPECT_EQ(QFileInfo(first.path).fileName(), "Quenvale 2026-12-15 10.20.33.png");
  // QImage compares formats as well as pixels, so the loaded picture is brought to the format of
  // the original first.
  EXPECT_EQ(QImage(first.path, "png").convertToFormat(QImage::Format_RGB32), picture);

  // Read before the second write, so that the comparison at the end has the original bytes to go
  // by.
  const QByteArray firstBytes = [&] {
    QFile f(first.path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  // A picture of another size: had it replaced the first file, the bytes there would differ.
  const SnapshotResult second = WriteSnapshot(TestPicture(32, 32), folder, kWhen);
  ASSERT_EQ(second.status, SnapshotResult::Status::Saved);
  EXPECT_EQ(QFileInfo(second.path).fileName(), "Quenvale 2026-12-15 10.20.33 (2).png");
  QFile f(first.path);
  f.open(QIODevice::ReadOnly);
  EXPECT_EQ(f.readAll(), firstBytes) << "the first picture is untouched";
}

// What inotify saw happen to each name in a folder.
class FolderWatch {
 public:
  // Without IN_NONBLOCK the read loop in Events() would wait forever once the queue is empty. With
  // it, read returns -1 and the loop ends.
  explicit FolderWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0)
      inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                        IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~FolderWatch() {
    if (fd_ >= 0) close(fd_);
  }
  bool Ok() const { return fd_ >= 0; }
  // The events so far, by name.
  std::map<std::string, std::uint32_t> Events() {
    alignas(inotify_event) char buffer[16384];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        // An event about the folder itself has no name and is left out. The masks of one name are
        // merged, so they tell what happened to it but not in which order or how often.
        if (e->len) events_[e->name] |= e->mask;
        // Events vary in size: a 16-byte header with a len of 48 moves on by 64 bytes.
        p += sizeof(inotify_event) + e->len;
      }
    }
    // The masks add up over the life of the watch, so a later call still holds the earlier events.
    return events_;
  }

 private:
  int fd_;
  std::map<std::string, std::uint32_t> events_;
};

TEST(SnapshotWriter, ThePictureAppearsUnderItsNameOnlyWhenComplete) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath("Quenvale")));
  // The watch needs an existing folder and must start before the write, since inotify reports
  // nothing from before.
  FolderWatch watch(dir.filePath("Quenvale"));
  ASSERT_TRUE(watch.Ok());
  const SnapshotResult r = WriteSnapshot(TestPicture(300, 200), dir.filePath("Quenvale"), kWhen);
  ASSERT_EQ(r.status, SnapshotResult::Status::Saved) << r.error.toStdString();
  const std::uint32_t named =
      watch.Events()[QFile::encodeName(QFileInfo(r.path).fileName()).toStdString()];
  // A rename reports IN_MOVED_TO and a hard link IN_CREATE. Either will do, and a name without
  // events gives 0 and fails here.
  EXPECT_NE(named & (IN_MOVED_TO | IN_CREATE), 0u) << "the name is given to the written file";
  // Opening the final name and writing to it would also report IN_CREATE; this check rules that
  // out.
  EXPECT_EQ(named & (IN_MODIFY | IN_CLOSE_WRITE), 0u) << "nothing is written under the name";
  EXPECT_EQ(QDir(dir.filePath("Quenvale")).entryList(QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(r.path).fileName()})
      << "no temporary file is left";
}

// Hidden files are listed too, so a leftover whose name starts with a dot is noticed.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(SnapshotWriter, AWriteThatFailsLeavesTheFolderAsItWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath("Quenvale")));
  const QString folder = dir.filePath("Quenvale");
  QFile other(QDir(folder).filePath("notes.txt"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();

  // The disk runs out part way through: files may not grow beyond 4 KiB for a moment, and a
  // picture of noise does not pack into that.
  QImage noise(256, 256, QImage::Format_RGB32);
  // The fixed seed gives the same noise on every run.
  QRandomGenerator random(7);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate());
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error the writer can report.
  const auto ignoreSignal = signal(SIGXFSZ, SIG_IGN);
  rlimit small = limit;
  // Only the soft limit is lowered. The hard one stays, so the old value can be restored without
  // privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const SnapshotResult r = WriteSnapshot(noise, folder, kWhen);
  // The limit holds for the whole process, so it is lifted before the checks, which may write
  // output of their own.
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, ignoreSignal);
  EXPECT_NE(r.status, SnapshotResult::Status::Saved);
  EXPECT_TRUE(r.path.isEmpty());
  EXPECT_EQ(FilesIn(folder), QStringList{"notes.txt"});
}

TEST(SnapshotWriter, WhenEveryNameIsTakenNoneIsReplaced) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  for (int attempt = 1; attempt <= 1000; ++attempt) {  // every name the writer tries
    // Each file is closed at the end of its turn, so the loop does not hold a thousand descriptors
    // open.
    QFile taken(QDir(folder).filePath(SnapshotFileName(kWhen, attempt)));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  }
  const QStringList before = FilesIn(folder);
  const SnapshotResult r = WriteSnapshot(TestPicture(8, 8), folder, kWhen);
  EXPECT_EQ(r.status, SnapshotResult::Status::Failed);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(FilesIn(folder), before);
  // The list of names would look the same if a file had been overwritten; its size of 0 shows it
  // was not.
  EXPECT_EQ(QFileInfo(QDir(folder).filePath(SnapshotFileName(kWhen, 1))).size(), 0);
}

TEST(SnapshotWriter, AFolderThatCannotBeMadeIsNotWritable) {
  QTemporaryDir dir;
  // A plain file in the way stops even root, whom permission bits would not.
  QFile blocker(dir.filePath("Pictures"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();
  const SnapshotResult r =
      WriteSnapshot(TestPicture(8, 8), dir.filePath("Pictures/Quenvale"), kWhen);
  EXPECT_EQ(r.status, SnapshotResult::Status::FolderNotWritable);
  EXPECT_TRUE(r.path.isEmpty());
}

TEST(SnapshotWriter, AFullDiskIsToldApart) {
  // This device can be opened, but writing to it fails with "no space left".
  QFile full("/dev/full");
  if (!full.open(QIODevice::WriteOnly)) GTEST_SKIP() << "no /dev/full here";
  QString error;
  EXPECT_EQ(WritePng(TestPicture(256, 256), full, &error), SnapshotResult::Status::DiskFull);
  EXPECT_FALSE(error.isEmpty());
}

// ---- The S key in the window ----

class SnapshotInWindow : public MainFormTest {
 protected:
  // The folder is only named here, not created, which lets a test put a file in its place.
  void SetUp() override {
    snapshotFolder_ = dir_.filePath("Quenvale");
    MakeForm();
    form().resize(640, 480);
    PassDebounce();
  }
  QString Callout() { return A::Callout(form()).Text(); }
  // Waits for the writer thread's answer to reach the callout.
  bool WaitForCallout(const QString& start) {
    return WaitFor([&] { return Callout().startsWith(start); }, 15000);
  }
  // Waits until every picture handed to the writer thread is written and its answer shown.
  bool WaitForWriter() {
    auto* writer = form().findChild<QThreadPool*>();
    // Without a pool there is nothing to wait for, which counts as done.
    const bool done = !writer || writer->waitForDone(15000);
    // The pool being done does not mean the answer is shown: that still has to pass through this
    // thread's event loop.
    QCoreApplication::processEvents();
    return done;
  }
  QStringList Saved() { return QDir(snapshotFolder_).entryList({"*.png"}, QDir::Files); }
  QTemporaryDir dir_;
};

TEST_F(SnapshotInWindow, WithTheCameraOffNothingIsSavedAndTheCalloutSaysWhy) {
  QTest::keyClick(&form(), Qt::Key_S);
  EXPECT_TRUE(A::Callout(form()).IsShowing());
  EXPECT_TRUE(Callout().startsWith("No camera running")) << Callout().toStdString();
  // A picture saved by mistake would arrive late, so the folder and the callout are checked after
  // the writer has finished.
  ASSERT_TRUE(WaitForWriter());
  EXPECT_TRUE(Saved().isEmpty());
  EXPECT_TRUE(Callout().startsWith("No camera running")) << Callout().toStdString();
}

TEST_F(SnapshotInWindow, SavesTheMotionPictureOrTheMirroredPictureAtCaptureSize) {
  camera_->SetActive(true);
  A::UpdateViewportRects(form());
  // Two frames: the motion picture shows where the square moved.
  QImage a = SolidFrame(640, 480, 0xFF000000);
  // The copy separates from the original at the first setPixel, so the first frame stays black.
  QImage b = a;
  for (int y = 100; y < 200; ++y)
    for (int x = 50; x < 150; ++x) b.setPixel(x, y, qRgb(200, 200, 200));
  camera_->DeliverFrame(a);
  camera_->DeliverFrame(b);
  QTest::keyClick(&form(), Qt::Key_S);
  ASSERT_TRUE(WaitForCallout("Picture saved to")) << Callout().toStdString();
  ASSERT_EQ(Saved().size(), 1);
  const QString path = QDir(snapshotFolder_).filePath(Saved().first());
  // The callout's path carries zero-width spaces where it may wrap; they are taken out before the
  // comparison.
  EXPECT_TRUE(Callout().remove(QChar(0x200B)).contains(QDir::toNativeSeparators(path)));
  QImage motion = QImage(path).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(motion.size(), QSize(640, 480));
  EXPECT_EQ(motion, A::MotionBitmap(form())->Image());
  // The front camera is mirrored: the square shows at the right.
  EXPECT_EQ(qGray(motion.pixel(640 - 100, 150)), 200);
  // Mirroring moves column x to 639 - x, so the square's columns 50 to 149 land on 490 to 589.
  // Column 540 is inside, column 100 is not.
  EXPECT_EQ(qGray(motion.pixel(100, 150)), 0);

  // Human view: the plain picture, mirrored as shown, without the letterbox of the window.
  form().resize(800, 300);
  QTest::keyClick(&form(), Qt::Key_V);
  camera_->DeliverFrame(b);
  // The callout still shows the first "Picture saved to", which would satisfy the next wait at
  // once.
  ui().WarningText->clear();
  QTest::keyClick(&form(), Qt::Key_S);
  ASSERT_TRUE(WaitForCallout("Picture saved to"));
  ASSERT_EQ(Saved().size(), 2);
  QImage plain;
  // The new file is found by not being the first one, as its name depends on the time of the key
  // press.
  for (const QString& name : Saved())
    if (QDir(snapshotFolder_).filePath(name) != path)
      plain = QImage(QDir(snapshotFolder_).filePath(name)).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(plain.size(), QSize(640, 480));
  EXPECT_EQ(plain, b.mirrored(true, false));
}

TEST_F(SnapshotInWindow, AnUnwritableFolderIsReported) {
  QFile blocker(snapshotFolder_);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // With the camera off, the key press would end at "No camera running" and never reach the
  // folder.
  camera_->SetActive(true);
  camera_->DeliverFrame(SolidFrame(640, 480, 0xFF202020));
  QTest::keyClick(&form(), Qt::Key_S);
  ASSERT_TRUE(WaitForCallout("Picture not saved")) << Callout().toStdString();
  EXPECT_TRUE(Callout().contains("cannot be written to"));
}

}  // namespace
