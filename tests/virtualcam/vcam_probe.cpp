// Lists the cameras that Qt Multimedia sees and checks that the chosen ones
// stream moving frames in the chosen formats. Exits 1 on any failed check.

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The grid gives 48 * 36 = 1728 samples per frame, whatever its size. Keep the column count even:
// HalfMeans gives each half 24 columns and divides both sums by the same number.
constexpr int kGridColumns = 48;
constexpr int kGridRows = 36;
// Bounds only the wait for the first valid frame; from then on the same timer measures the capture
// time.
constexpr int kFirstFrameTimeoutMs = 10000;

// Luma and chroma of a frame, sampled on a coarse grid.
struct Samples {
  // Row by row, kGridColumns values to a row, so the sample at (row, column) has index row *
  // kGridColumns + column.
  std::vector<int> luma;
  double meanU = 0;
  double meanV = 0;
};

// Takes the frame by value because map() is not const. Returns nothing for a pixel format other
// than YUYV and NV12 or when mapping fails; CheckCapture then skips the picture checks instead of
// failing them.
std::optional<Samples> SampleFrame(QVideoFrame frame) {
  const auto format = frame.pixelFormat();
  if (format != QVideoFrameFormat::Format_YUYV && format != QVideoFrameFormat::Format_NV12)
    return std::nullopt;
  if (!frame.map(QVideoFrame::ReadOnly)) return std::nullopt;
  const int width = frame.width();
  const int height = frame.height();
  Samples samples;
  samples.luma.reserve(kGridColumns * kGridRows);
  for (int row = 0; row < kGridRows; ++row) {
    const int y = (2 * row + 1) * height / (2 * kGridRows);
    for (int column = 0; column < kGridColumns; ++column) {
      const int x = (2 * column + 1) * width / (2 * kGridColumns);
      int luma, u, v;
      if (format == QVideoFrameFormat::Format_YUYV) {
        // YUYV packs two pixels into four bytes, Y0 U Y1 V. For x = 13 the luma is byte 26, and
        // the pair it belongs to starts at byte 24, with U at 25 and V at 27.
        const uchar* line = frame.bits(0) + y * frame.bytesPerLine(0);
        luma = line[2 * x];
        u = line[4 * (x / 2) + 1];
        v = line[4 * (x / 2) + 3];
      } else {
        luma = frame.bits(0)[y * frame.bytesPerLine(0) + x];
        // NV12 keeps chroma in a second plane, one interleaved U, V pair for each 2x2 block of
        // pixels. Pixel (13, 7) uses row 3 of that plane, bytes 12 and 13.
        const uchar* uv = frame.bits(1) + (y / 2) * frame.bytesPerLine(1) + 2 * (x / 2);
        u = uv[0];
        v = uv[1];
      }
      samples.luma.push_back(luma);
      samples.meanU += u;
      samples.meanV += v;
    }
  }
  frame.unmap();
  samples.meanU /= kGridColumns * kGridRows;
  samples.meanV /= kGridColumns * kGridRows;
  return samples;
}

// Share of grid points whose luma differs by more than 40; a difference of exactly 40 does not
// count. Both arguments must come from SampleFrame, which fills the whole grid, so the sizes match
// and the division is never by zero.
double ChangedFraction(const Samples& a, const Samples& b) {
  int changed = 0;
  for (size_t i = 0; i < a.luma.size(); ++i) changed += std::abs(a.luma[i] - b.luma[i]) > 40;
  return double(changed) / a.luma.size();
}

// Mean luma of the left and of the right half.
std::pair<double, double> HalfMeans(const Samples& samples) {
  double left = 0, right = 0;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      (column < kGridColumns / 2 ? left : right) += samples.luma[row * kGridColumns + column];
    }
  }
  // Samples in one half: 36 rows of 24 columns, 864.
  const double half = kGridRows * kGridColumns / 2.0;
  return {left / half, right / half};
}

// What one run of CaptureFrames saw. The defaults stand when no valid frame arrives, so frames ==
// 0 goes with an invalid pixel format and no samples.
struct Capture {
  int frames = 0;
  QSize size;
  QVideoFrameFormat::PixelFormat pixelFormat = QVideoFrameFormat::Format_Invalid;
  // Intervals between frames over the time from the first frame to the end of the capture: 61
  // frames in 2000 ms give 60 intervals and 30 fps. Stays 0 with fewer than two frames.
  double fps = 0;
  std::optional<Samples> first;
  // Largest ChangedFraction of a later frame against the first one, not against its predecessor.
  // Keeping the maximum means that a square coming back to where it began does not hide the
  // movement.
  double maxChanged = 0;
  // Text of a camera error, which also ends the capture early. CheckCapture prints it but counts
  // no failure for it alone.
  QString error;
};

// Blocks in a local event loop until the capture time is over, the first frame fails to come in
// time or the camera reports an error. A null format leaves the choice to Qt.
Capture CaptureFrames(const QCameraDevice& device, const QCameraFormat* format, double seconds) {
  QMediaCaptureSession session;
  QCamera camera(device);
  QVideoSink sink;
  // Qt 6.4 streams as soon as the camera joins the session, whatever start()
  // says, and a format or sink set after that sometimes stalls the stream
  // after one frame; so the camera joins last.
  if (format) camera.setCameraFormat(*format);
  session.setVideoSink(&sink);

  Capture capture;
  QElapsedTimer clock;
  // Serves as context object of the connections below, so their handlers run in this thread even
  // if a signal comes from another. Being declared after capture, it is destroyed first and takes
  // the connections with it before capture goes away.
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&camera, &QCamera::errorOccurred, &loop,
                   [&](QCamera::Error, const QString& text) {
                     capture.error = text;
                     loop.quit();
                   });
  QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& frame) {
    // Drops empty frames and those that come before exec() or after quit(), so that only frames
    // inside the capture time are counted.
    if (!frame.isValid() || !loop.isRunning()) return;
    // The first frame starts the clock and restarts the deadline with the capture time, 2000 ms
    // for 2 seconds. The camera's start-up time therefore does not lower the measured rate.
    if (capture.frames++ == 0) {
      clock.start();
      deadline.start(int(seconds * 1000));
      capture.size = frame.size();
      capture.pixelFormat = frame.pixelFormat();
      capture.first = SampleFrame(frame);
    } else if (capture.first) {
      if (const auto samples = SampleFrame(frame))
        capture.maxChanged =
            std::max(capture.maxChanged, ChangedFraction(*capture.first, *samples));
    }
  });

  // Without this deadline a camera that sends neither frame nor error would keep exec() from
  // returning.
  deadline.start(kFirstFrameTimeoutMs);
  session.setCamera(&camera);
  camera.start();
  loop.exec();
  // Over the whole window, so that a stream that stalls midway shows a low rate.
  if (capture.frames > 1) capture.fps = (capture.frames - 1) * 1000.0 / clock.elapsed();
  camera.stop();
  // The camera is destroyed before the session, so it is detached while both still exist.
  session.setCamera(nullptr);
  return capture;
}

const char* PositionName(QCameraDevice::Position position) {
  switch (position) {
    case QCameraDevice::FrontFace:
      return "front";
    case QCameraDevice::BackFace:
      return "back";
    default:
      return "unspecified";
  }
}

QString FormatText(const QCameraFormat& format) {
  return QStringLiteral("%1x%2 %3 fps %4..%5")
      .arg(format.resolution().width())
      .arg(format.resolution().height())
      .arg(QVideoFrameFormat::pixelFormatToString(format.pixelFormat()))
      .arg(format.minFrameRate())
      .arg(format.maxFrameRate());
}

// The camera and format numbers printed here are the indexes that --camera and --capture take.
void ListCameras(const QList<QCameraDevice>& cameras) {
  std::printf("%lld camera(s); default: \"%s\"\n", qlonglong(cameras.size()),
              qPrintable(QMediaDevices::defaultVideoInput().description()));
  for (int c = 0; c < cameras.size(); ++c) {
    const QCameraDevice& camera = cameras[c];
    // id() and qPrintable() yield temporaries that live until the printf call ends, which is long
    // enough for the pointers passed here.
    std::printf("camera %d: id \"%s\" description \"%s\" position %s default %s\n", c,
                camera.id().constData(), qPrintable(camera.description()),
                PositionName(camera.position()), camera.isDefault() ? "yes" : "no");
    const auto formats = camera.videoFormats();
    for (int f = 0; f < formats.size(); ++f)
      std::printf("  format %d: %s\n", f, qPrintable(FormatText(formats[f])));
    QStringList photo;
    for (const QSize& size : camera.photoResolutions())
      photo << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    std::printf("  photo resolutions: %s\n", qPrintable(photo.join(QLatin1Char(' '))));
  }
}

// Prints one capture and returns the number of failed checks.
int CheckCapture(const Capture& capture, const QCameraFormat* format) {
  int failures = 0;
  auto fail = [&](const char* what) {
    std::printf("    FAIL: %s\n", what);
    ++failures;
  };
  std::printf("    %d frames, %dx%d %s, %.1f fps\n", capture.frames, capture.size.width(),
              capture.size.height(),
              qPrintable(QVideoFrameFormat::pixelFormatToString(capture.pixelFormat)), capture.fps);
  if (!capture.error.isEmpty()) std::printf("    camera error: %s\n", qPrintable(capture.error));
  // A stream this short says nothing about rate or movement, so it counts as one failure and the
  // other checks are left out.
  if (capture.frames < 3) {
    fail("fewer than 3 frames");
    return failures;
  }
  if (format) {
    if (capture.size != format->resolution()) fail("frame size differs from the format");
    if (capture.pixelFormat != format->pixelFormat()) fail("pixel format differs from the format");
    // A quarter either way is accepted: a 30 fps format passes from 22.5 to 37.5 fps.
    const double rate = format->maxFrameRate();
    if (capture.fps < 0.75 * rate || capture.fps > 1.25 * rate)
      fail("frame rate far from the format's");
  }
  if (!capture.first) {
    std::printf("    picture not checked for this pixel format\n");
    return failures;
  }
  const auto [left, right] = HalfMeans(*capture.first);
  std::printf("    luma left %.0f right %.0f, tint U %.0f V %.0f, moving %.1f%% of samples\n", left,
              right, capture.first->meanU, capture.first->meanV, 100 * capture.maxChanged);
  // vcam_src.c draws a luma ramp from 40 on the left to 150 on the right, which puts the halves
  // about 55 apart before marker and square are counted. The difference is signed, so a mirrored
  // picture fails too.
  if (right - left < 20) fail("left half not darker than the right half");
  if (capture.maxChanged == 0) fail("nothing moves");
  // At 640x480 the square is 96x96, 3% of the picture. Its old and new places together change
  // about 6%, so 30% means that something other than the square changed.
  if (capture.maxChanged > 0.3) fail("more than the moving square changes");
  return failures;
}

// Captures the formats that `what` names from one camera; returns the number of
// failed checks and the tint of its first capture, if any.
int CaptureCamera(const QCameraDevice& device, int index, const QString& what, double seconds,
                  std::optional<std::pair<double, double>>& tint) {
  const auto formats = device.videoFormats();
  // Stays empty for "default", and also for "all" when the camera lists no formats; both lead to a
  // single capture with no format set.
  QList<int> formatIndexes;
  if (what == QLatin1String("all")) {
    for (int f = 0; f < formats.size(); ++f) formatIndexes << f;
  } else if (what != QLatin1String("default")) {
    formatIndexes << what.toInt();
  }
  int failures = 0;
  // Skips captures whose first frame could not be sampled, so the tint comes from the first
  // readable one.
  auto keepTint = [&](const Capture& capture) {
    if (capture.first && !tint) tint = {capture.first->meanU, capture.first->meanV};
  };
  if (formatIndexes.isEmpty()) {
    std::printf("camera %d, default format:\n", index);
    const Capture capture = CaptureFrames(device, nullptr, seconds);
    keepTint(capture);
    return CheckCapture(capture, nullptr);
  }
  for (int f : formatIndexes) {
    // A wrong index costs one failure, and the remaining formats are still captured.
    if (f < 0 || f >= formats.size()) {
      std::printf("FAIL: camera %d has no format %d\n", index, f);
      ++failures;
      continue;
    }
    std::printf("camera %d, format %d (%s):\n", index, f, qPrintable(FormatText(formats[f])));
    const Capture capture = CaptureFrames(device, &formats[f], seconds);
    keepTint(capture);
    failures += CheckCapture(capture, &formats[f]);
  }
  return failures;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Lists Qt's cameras and checks that they stream moving frames.");
  parser.addHelpOption();
  QCommandLineOption camerasOption("cameras", "Fail unless exactly <n> cameras are listed.", "n");
  QCommandLineOption cameraOption("camera", "Camera to capture: an index or \"all\".", "index",
                                  "0");
  QCommandLineOption captureOption(
      "capture",
      "Formats to capture: a format index, \"all\", \"default\" (no format set) or \"none\".",
      "what", "default");
  QCommandLineOption secondsOption("seconds", "Capture time per format.", "s", "2");
  parser.addOptions({camerasOption, cameraOption, captureOption, secondsOption});
  parser.process(app);

  // The count check and the captures below keep to this one list, so an index means the same
  // camera throughout, even if Qt's own list changes while the event loop runs.
  const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
  ListCameras(cameras);
  int failures = 0;
  if (parser.isSet(camerasOption) && cameras.size() != parser.value(camerasOption).toInt()) {
    std::printf("FAIL: expected %s camera(s)\n", qPrintable(parser.value(camerasOption)));
    ++failures;
  }

  // Qt 6.4 adds devices again when the monitor's bus messages arrive, which
  // needs a running event loop; show what the list has become by then.
  QEventLoop settle;
  QTimer::singleShot(500, &settle, &QEventLoop::quit);
  settle.exec();
  std::printf("after the event loop ran:");
  for (const QCameraDevice& camera : QMediaDevices::videoInputs())
    std::printf(" [id \"%s\" \"%s\"%s]", camera.id().constData(), qPrintable(camera.description()),
                camera.isDefault() ? " default" : "");
  std::printf("\n");

  const QString what = parser.value(captureOption);
  if (what != QLatin1String("none")) {
    QList<int> chosen;
    if (parser.value(cameraOption) == QLatin1String("all")) {
      for (int c = 0; c < cameras.size(); ++c) chosen << c;
    } else {
      chosen << parser.value(cameraOption).toInt();
    }
    // The cameras must look different, so that tests can tell which one runs.
    std::vector<std::pair<double, double>> tints;
    for (int c : chosen) {
      if (c < 0 || c >= cameras.size()) {
        std::printf("FAIL: no camera %d to capture\n", c);
        ++failures;
        continue;
      }
      std::optional<std::pair<double, double>> tint;
      failures += CaptureCamera(cameras[c], c, what, parser.value(secondsOption).toDouble(), tint);
      if (tint) tints.push_back(*tint);
    }
    // Compares each pair of cameras once; with a single tint there is nothing to compare.
    for (size_t i = 0; i < tints.size(); ++i) {
      for (size_t j = i + 1; j < tints.size(); ++j) {
        // Sum of the distances in U and V. Cameras 0 and 1 are tinted (160, 110) and (96, 170),
        // which makes 64 + 60 = 124; the closest two entries of kTints are still 60 apart.
        if (std::abs(tints[i].first - tints[j].first) +
                std::abs(tints[i].second - tints[j].second) <
            20) {
          std::printf("FAIL: two cameras look alike\n");
          ++failures;
        }
      }
    }
  }
  std::printf("%s\n", failures == 0 ? "PASS" : "FAILED");
  return failures == 0 ? 0 : 1;
}
