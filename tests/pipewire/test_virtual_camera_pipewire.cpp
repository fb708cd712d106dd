// The virtual camera as other programs see it, in a private PipeWire session: GStreamer's device
// monitor lists it, pipewiresrc reads it, consumers come and go, and the program's own camera list
// leaves it out.
#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <csignal>

#include "camera/gst_camera.h"
#include "desktop/virtual_camera.h"
#include "framework/bitmap.h"
#include "support/pipewire_environment.h"
#include "support/pipewire_session.h"
#include "support/wait.h"

namespace {

constexpr int kWaitMs = 20000;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PipeWireEnvironment);

void InitGst() {
  if (!gst_is_initialized()) gst_init(nullptr, nullptr);
}

// A program reading the node: pipewiresrc linked to it by name, then an appsink that keeps the
// newest frame. pipewiresrc needs caps after it: with none, Debian 12's WirePlumber finds no
// target for it, whatever the node.
class Consumer {
 public:
  explicit Consumer(const QString& node) {
    InitGst();
    const QByteArray description = "pipewiresrc target-object=" + node.toUtf8() +
                                   " ! video/x-raw ! appsink name=sink sync=false";
    GError* error = nullptr;
    pipeline_ = gst_parse_launch(description.constData(), &error);
    if (error) g_error_free(error);
    if (!pipeline_) return;
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline_), "sink");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &Consumer::OnSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
    gst_object_unref(sink);
    gst_element_set_state(pipeline_, GST_STATE_PLAYING);
  }
  ~Consumer() {
    if (!pipeline_) return;
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    gst_object_unref(pipeline_);
    std::lock_guard lock(mutex_);
    if (last_) gst_sample_unref(last_);
  }

  bool Made() const { return pipeline_ != nullptr; }
  int Frames() const { return frames_; }
  bool WaitForFrames(int count, int ms = kWaitMs) const {
    return WaitFor([&] { return frames_ >= count; }, ms);
  }
  // Frames a second between the arrivals of frame `from` and the latest.
  double Rate(int from) const {
    std::lock_guard lock(mutex_);
    if (int(arrivals_.size()) < from + 2) return 0;
    const double seconds =
        std::chrono::duration<double>(arrivals_.back() - arrivals_[std::size_t(from)]).count();
    return double(arrivals_.size() - std::size_t(from) - 1) / seconds;
  }

  // The newest frame: its caps' format and size, and its YUY2 bytes.
  struct Frame {
    QString format;
    QSize size;
    int fpsNumerator = 0, fpsDenominator = 0;
    std::vector<std::uint8_t> bytes;
    int stride = 0;
    // Y, U and V at a pixel.
    std::array<int, 3> Yuv(int x, int y) const {
      const std::uint8_t* pair = bytes.data() + std::ptrdiff_t(y) * stride + (x & ~1) * 2;
      return {pair[(x & 1) * 2], pair[1], pair[3]};
    }
  };
  Frame Latest() const {
    Frame frame;
    std::lock_guard lock(mutex_);
    if (!last_) return frame;
    const GstStructure* s = gst_caps_get_structure(gst_sample_get_caps(last_), 0);
    const char* format = gst_structure_get_string(s, "format");
    frame.format = QString::fromUtf8(format ? format : "");
    int w = 0, h = 0;
    gst_structure_get_int(s, "width", &w);
    gst_structure_get_int(s, "height", &h);
    gst_structure_get_fraction(s, "framerate", &frame.fpsNumerator, &frame.fpsDenominator);
    frame.size = QSize(w, h);
    frame.stride = w * 2;
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(last_);
    if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
      frame.bytes.assign(map.data, map.data + map.size);
      gst_buffer_unmap(buffer, &map);
    }
    if (frame.bytes.size() < std::size_t(frame.stride) * h) frame.size = QSize();
    return frame;
  }

 private:
  static GstFlowReturn OnSample(GstAppSink* sink, gpointer data) {
    auto* self = static_cast<Consumer*>(data);
    GstSample* sample = gst_app_sink_pull_sample(sink);
    if (!sample) return GST_FLOW_OK;
    std::lock_guard lock(self->mutex_);
    if (self->last_) gst_sample_unref(self->last_);
    self->last_ = sample;
    self->arrivals_.push_back(std::chrono::steady_clock::now());
    ++self->frames_;
    return GST_FLOW_OK;
  }

  GstElement* pipeline_ = nullptr;
  mutable std::mutex mutex_;
  GstSample* last_ = nullptr;
  std::vector<std::chrono::steady_clock::time_point> arrivals_;
  std::atomic<int> frames_{0};
};

// BT.601 limited range, as a camera sends it.
std::array<int, 3> ExpectedYuv(QRgb c) {
  const double r = qRed(c) / 255.0, g = qGreen(c) / 255.0, b = qBlue(c) / 255.0;
  return {int(std::lround(16 + 65.481 * r + 128.553 * g + 24.966 * b)),
          int(std::lround(128 - 37.797 * r - 74.203 * g + 112.0 * b)),
          int(std::lround(128 + 112.0 * r - 93.786 * g - 18.214 * b))};
}

// Four quadrants of plain colours, so that a mirrored, shifted or scaled picture shows.
constexpr QRgb kQuadrants[4] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(40, 50, 230),
                                qRgb(240, 240, 240)};

void PaintPattern(TBitmap& bitmap, QSize size) {
  bitmap.SetSize(size.width(), size.height());
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, kQuadrants[(y >= size.height() / 2) * 2 + (x >= size.width() / 2)]);
  bitmap.Assign(image);
}

// Where the picture lies in the frame, and whether the consumer's frame shows the pattern there
// and black around it.
::testing::AssertionResult ShowsPattern(const Consumer::Frame& frame, QRect picture) {
  if (frame.size.isEmpty()) return ::testing::AssertionFailure() << "no frame";
  const auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(a[i] - b[i]) > 2) return false;
    return true;
  };
  const auto text = [](std::array<int, 3> v) {
    return QString::asprintf("(%d,%d,%d)", v[0], v[1], v[2]).toStdString();
  };
  for (int q = 0; q < 4; ++q) {
    const int x = picture.left() + picture.width() / 4 + (q & 1) * picture.width() / 2;
    const int y = picture.top() + picture.height() / 4 + (q >> 1) * picture.height() / 2;
    if (!near(frame.Yuv(x, y), ExpectedYuv(kQuadrants[q])))
      return ::testing::AssertionFailure()
             << "quadrant " << q << " at " << x << "," << y << " is " << text(frame.Yuv(x, y))
             << ", not " << text(ExpectedYuv(kQuadrants[q]));
  }
  const std::array<int, 3> black{16, 128, 128};
  for (QPoint p : {QPoint(picture.left() / 2, frame.size.height() / 2),
                   QPoint((picture.right() + frame.size.width()) / 2, frame.size.height() / 2),
                   QPoint(frame.size.width() / 2, picture.top() / 2),
                   QPoint(frame.size.width() / 2, (picture.bottom() + frame.size.height()) / 2)}) {
    const bool inBar = !picture.contains(p);
    if (inBar && !near(frame.Yuv(p.x(), p.y()), black))
      return ::testing::AssertionFailure()
             << "bar at " << p.x() << "," << p.y() << " is " << text(frame.Yuv(p.x(), p.y()));
  }
  return ::testing::AssertionSuccess();
}

// Every node GStreamer's device monitor lists, from one monitor started once: a second monitor
// started and stopped beside the program's own could leave that one deaf.
QList<GstDevice*> MonitoredDevices() {
  static GstDeviceMonitor* monitor = [] {
    InitGst();
    GstDeviceMonitor* m = gst_device_monitor_new();
    gst_device_monitor_add_filter(m, "Video/Source", nullptr);
    gst_device_monitor_start(m);
    return m;
  }();
  QList<GstDevice*> devices;
  GList* list = gst_device_monitor_get_devices(monitor);
  for (GList* l = list; l; l = l->next) devices.push_back(static_cast<GstDevice*>(l->data));
  g_list_free(list);
  return devices;
}

QString DeviceProperty(GstDevice* device, const char* key) {
  GstStructure* props = gst_device_get_properties(device);
  const char* value = props ? gst_structure_get_string(props, key) : nullptr;
  const QString result = QString::fromUtf8(value ? value : "");
  if (props) gst_structure_free(props);
  return result;
}

// The devices of that node.name now.
int CountListed(const QString& nodeName) {
  int count = 0;
  for (GstDevice* device : MonitoredDevices()) {
    count += DeviceProperty(device, "node.name") == nodeName;
    gst_object_unref(device);
  }
  return count;
}

class VirtualCameraPipeWire : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PipeWireEnvironment::Session() && Session().Running())
        << "the private PipeWire session did not start";
  }
  void TearDown() override {
    pusher_.reset();
    camera_.reset();
  }
  static PipeWireSession& Session() { return *PipeWireEnvironment::Session(); }

  void Start(QSize size, const QString& nodeName = QStringLiteral("quenvale-test-motion-camera")) {
    VirtualCameraOptions options;
    options.size = size;
    options.nodeName = nodeName;
    options.description = QStringLiteral("Quenvale motion camera");
    options.card = QStringLiteral("The camera is off");
    VirtualCameraFailure failure = VirtualCameraFailure::None;
    QString detail;
    camera_ = VirtualCamera::Start(options, &failure, &detail);
    ASSERT_TRUE(camera_) << int(failure) << " " << detail.toStdString();
    EXPECT_EQ(failure, VirtualCameraFailure::None);
  }
  // Hands the camera the pattern at every frame, as the road of a frame does.
  void PushPattern(QSize shown) {
    PaintPattern(pattern_, camera_->PictureSize(shown));
    pusher_ = std::make_unique<QTimer>();
    QObject::connect(pusher_.get(), &QTimer::timeout,
                     [this] { camera_->TakePicture(pattern_, 0); });
    pusher_->start(33);
  }
  // The rectangle the pattern takes in the frame.
  QRect PictureRect() const {
    const QSize frame = camera_->Size();
    const QSize picture(pattern_.Width(), pattern_.Height());
    return QRect(QPoint(((frame.width() - picture.width()) / 2) & ~1,
                        (frame.height() - picture.height()) / 2),
                 picture);
  }
  // Waits until the consumer's newest frame shows the pattern.
  ::testing::AssertionResult WaitForPattern(const Consumer& consumer) {
    ::testing::AssertionResult shown = ::testing::AssertionFailure() << "no frame";
    WaitFor([&] { return bool(shown = ShowsPattern(consumer.Latest(), PictureRect())); }, kWaitMs);
    return shown;
  }

  std::unique_ptr<VirtualCamera> camera_;
  TBitmap pattern_{0, 0, TPixelFormat::RGB32};
  std::unique_ptr<QTimer> pusher_;
};

TEST_F(VirtualCameraPipeWire, IsListedOnceAsACameraWithOneFixedYuy2FormatUnderAStableName) {
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    Start(QSize(1280, 720), QString());
    EXPECT_EQ(camera_->NodeName(), "quenvale-motion-camera") << "the same name at every start";
    ASSERT_TRUE(WaitFor([&] { return CountListed(camera_->NodeName()) > 0; }, kWaitMs));
    const QList<GstDevice*> devices = MonitoredDevices();
    int listed = 0;
    for (GstDevice* device : devices) {
      if (DeviceProperty(device, "node.name") != camera_->NodeName()) continue;
      ++listed;
      gchar* name = gst_device_get_display_name(device);
      EXPECT_STREQ(name, "Quenvale motion camera");
      g_free(name);
      gchar* klass = gst_device_get_device_class(device);
      EXPECT_STREQ(klass, "Video/Source");
      g_free(klass);
      EXPECT_EQ(DeviceProperty(device, "media.role"), "Camera");
      EXPECT_EQ(DeviceProperty(device, "quenvale.virtual-camera"), "true");
      GstCaps* caps = gst_device_get_caps(device);
      ASSERT_TRUE(caps);
      ASSERT_EQ(gst_caps_get_size(caps), 1u) << "one format";
      GstCaps* expected =
          gst_caps_from_string("video/x-raw,format=YUY2,width=1280,height=720,framerate=30/1");
      EXPECT_TRUE(gst_caps_is_fixed(caps));
      // PipeWire 1.4's provider adds interlace-mode=progressive, which is the same format.
      EXPECT_TRUE(gst_caps_is_subset(caps, expected)) << gst_caps_to_string(caps);
      gst_caps_unref(expected);
      gst_caps_unref(caps);
    }
    for (GstDevice* device : devices) gst_object_unref(device);
    EXPECT_EQ(listed, 1);
    camera_.reset();
    ASSERT_TRUE(WaitFor([&] { return CountListed("quenvale-motion-camera") == 0; }, kWaitMs))
        << "the node stays after the camera has gone";
  }
}

// ---- The picture a consumer gets ----

struct PictureCase {
  const char* name;
  QSize capture;  // the size the camera publishes for
  QSize shown;    // the picture shown now
};

void PrintTo(const PictureCase& c, std::ostream* os) {
  *os << c.name;
}

class VirtualCameraPicture : public VirtualCameraPipeWire,
                             public ::testing::WithParamInterface<PictureCase> {};

TEST_P(VirtualCameraPicture, ReachesAConsumerAtTheFrameRateWithinTheConversionsRounding) {
  const PictureCase& c = GetParam();
  Start(VirtualCameraSize(c.capture));
  PushPattern(c.shown);
  Consumer consumer(camera_->NodeName());
  ASSERT_TRUE(consumer.Made());
  ASSERT_TRUE(WaitForPattern(consumer));
  const Consumer::Frame frame = consumer.Latest();
  EXPECT_EQ(frame.format, "YUY2");
  EXPECT_EQ(frame.size, VirtualCameraSize(c.capture));
  EXPECT_EQ(frame.fpsNumerator, 30);
  EXPECT_EQ(frame.fpsDenominator, 1);
  EXPECT_TRUE(camera_->Linked());
  // The rate over a second and a half once streaming, whatever the pictures' own timing.
  const int from = consumer.Frames();
  ASSERT_TRUE(consumer.WaitForFrames(from + 45));
  EXPECT_NEAR(consumer.Rate(from), 30.0, 3.0);
  EXPECT_EQ(camera_->Failure(), VirtualCameraFailure::None);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, VirtualCameraPicture,
    ::testing::Values(PictureCase{"SameAspect640x480", {640, 480}, {640, 480}},
                      PictureCase{"Capped1080pInto720p", {1920, 1080}, {1920, 1080}},
                      // A resolution change after the start: letterboxed, not renegotiated.
                      PictureCase{"FourByThreeLetterboxedInto720p", {1280, 720}, {640, 480}},
                      PictureCase{"WideInto4By3", {640, 480}, {1280, 720}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Consumers that come and go ----

TEST_F(VirtualCameraPipeWire, ServesConsumerAfterConsumerAndOneThatComesLate) {
  Start(QSize(640, 480));
  // No consumer for ten seconds: pictures pass by and nothing errors.
  PushPattern(QSize(640, 480));
  QElapsedTimer idle;
  idle.start();
  WaitFor(
      [&] { return idle.elapsed() >= 10000 || camera_->Failure() != VirtualCameraFailure::None; },
      kWaitMs);
  EXPECT_EQ(camera_->Failure(), VirtualCameraFailure::None);
  EXPECT_FALSE(camera_->Linked());
  {
    Consumer late(camera_->NodeName());
    ASSERT_TRUE(late.Made());
    EXPECT_TRUE(late.WaitForFrames(1, 2000)) << "a consumer 10 s after the start waits over 2 s";
    ASSERT_TRUE(WaitForPattern(late));
  }
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    Consumer consumer(camera_->NodeName());
    ASSERT_TRUE(consumer.Made());
    ASSERT_TRUE(consumer.WaitForFrames(10)) << "no frames for this consumer";
    EXPECT_TRUE(WaitForPattern(consumer));
  }
  EXPECT_TRUE(WaitFor([&] { return !camera_->Linked(); }, kWaitMs))
      << "still linked after all left";
  EXPECT_EQ(camera_->Failure(), VirtualCameraFailure::None);
  EXPECT_TRUE(Session().Lists(camera_->NodeName()));
}

// ---- Consumers that die ----

// Another program reading the node, killed as a crash, a kill -9 or a closed laptop ends it.
class DyingConsumer {
 public:
  DyingConsumer(const QString& node, const QProcessEnvironment& env) {
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // fakesink says each buffer it takes, a line at a time.
    process_.start(QStringLiteral("stdbuf"),
                   {"-oL", "gst-launch-1.0", "-v", "pipewiresrc", "target-object=" + node, "!",
                    "video/x-raw", "!", "fakesink", "silent=false"});
  }
  ~DyingConsumer() { Kill(); }
  bool Started() { return process_.waitForStarted(kWaitMs); }
  // Whether it reads a frame more within `ms`.
  bool WaitForFrame(int ms = kWaitMs) {
    const int before = frames_;
    return WaitFor(
               [&] {
                 output_ += process_.readAllStandardOutput();
                 for (int at = output_.indexOf("chain"); at >= 0; at = output_.indexOf("chain")) {
                   ++frames_;
                   output_.remove(0, at + 5);
                 }
                 return frames_ > before || process_.state() == QProcess::NotRunning;
               },
               ms) &&
           frames_ > before;
  }
  void Kill() {
    if (process_.state() == QProcess::NotRunning) return;
    ::kill(pid_t(process_.processId()), SIGKILL);
    process_.waitForFinished(kWaitMs);
  }

 private:
  QProcess process_;
  QByteArray output_;
  int frames_ = 0;
};

// What the virtual camera says on the terminal while a test runs.
class CameraMessages {
 public:
  CameraMessages() {
    self_ = this;
    previous_ = qInstallMessageHandler(&CameraMessages::Keep);
  }
  ~CameraMessages() {
    qInstallMessageHandler(previous_);
    self_ = nullptr;
  }
  QStringList Said() const {
    std::lock_guard lock(mutex_);
    return said_;
  }

 private:
  // PipeWire's thread says it.
  static void Keep(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (!self_ || QLatin1String(context.category) != QLatin1String("quenvale.virtualcamera"))
      return;
    std::lock_guard lock(self_->mutex_);
    self_->said_ << text;
  }
  static inline CameraMessages* self_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  mutable std::mutex mutex_;
  QStringList said_;
};

// Consumers killed at random moments, alone and in pairs, while the picture changes from a camera
// to the card and back: after each kill a consumer reads frames.
TEST_F(VirtualCameraPipeWire, ServesAConsumerAfterEveryOneKilledMidNegotiationOrMidStream) {
  Start(QSize(640, 480));
  PushPattern(QSize(640, 480));
  const QProcessEnvironment env = Session().GstLaunchEnvironment();
  QRandomGenerator random(50);
  const auto pause = [&](int fromMs, int toMs) {
    QElapsedTimer timer;
    timer.start();
    const int ms = random.bounded(fromMs, toMs + 1);
    WaitFor([&] { return timer.elapsed() >= ms; }, ms + 1000);
  };
  int killed = 0;
  for (int round = 0; killed < 56; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round << ", " << killed << " killed");
    // The camera switched meanwhile: the card, then the picture again at another size.
    if (round % 6 == 2) {
      pusher_.reset();
      camera_->ShowCard(QStringLiteral("Switching cameras"));
    } else if (round % 6 == 4) {
      PushPattern(round % 12 == 4 ? QSize(1280, 720) : QSize(640, 480));
    }
    switch (round % 5) {
      case 0: {  // mid-negotiation: within 0.3 s of its start
        DyingConsumer consumer(camera_->NodeName(), env);
        ASSERT_TRUE(consumer.Started());
        pause(0, 300);
        consumer.Kill();
        ++killed;
        break;
      }
      case 1:
      case 3: {  // mid-stream
        DyingConsumer consumer(camera_->NodeName(), env);
        ASSERT_TRUE(consumer.Started());
        ASSERT_TRUE(consumer.WaitForFrame());
        pause(0, 600);
        consumer.Kill();
        ++killed;
        break;
      }
      default: {  // a pair, one killed while the other reads, then the other
        DyingConsumer first(camera_->NodeName(), env), second(camera_->NodeName(), env);
        ASSERT_TRUE(first.Started() && second.Started());
        ASSERT_TRUE(first.WaitForFrame());
        ASSERT_TRUE(second.WaitForFrame());
        pause(0, 400);
        first.Kill();
        ASSERT_TRUE(second.WaitForFrame()) << "the one left of a pair reads no more";
        pause(0, 400);
        second.Kill();
        killed += 2;
        break;
      }
    }
    Consumer next(camera_->NodeName());
    ASSERT_TRUE(next.Made());
    ASSERT_TRUE(next.WaitForFrames(3, 10000)) << "no frames for the consumer after the kill";
  }
  EXPECT_EQ(camera_->Failure(), VirtualCameraFailure::None);
  EXPECT_TRUE(Session().Lists(camera_->NodeName()));
}

// Buffers that stay away while a consumer is linked, forced: the camera makes its stream again
// under the same name, says so, and consumers read frames again.
TEST_F(VirtualCameraPipeWire, RemakesAStuckStreamUnderTheSameNameAndSaysSo) {
  Start(QSize(640, 480));
  PushPattern(QSize(640, 480));
  CameraMessages messages;
  const QString name = camera_->NodeName();
  {
    Consumer linked(name);
    ASSERT_TRUE(linked.WaitForFrames(10));
    camera_->WithholdBuffers();
    ASSERT_TRUE(WaitFor(
        [&] {
          return !messages.Said().filter(QLatin1String("making the stream again")).isEmpty() ||
                 camera_->Failure() != VirtualCameraFailure::None;
        },
        kWaitMs))
        << messages.Said().join('\n').toStdString();
  }
  EXPECT_EQ(camera_->Failure(), VirtualCameraFailure::None);
  EXPECT_EQ(camera_->NodeName(), name);
  EXPECT_TRUE(WaitFor([&] { return Session().Lists(name); }, kWaitMs));
  Consumer next(name);
  ASSERT_TRUE(next.WaitForFrames(10)) << "no frames after the stream was made again";
  EXPECT_TRUE(WaitForPattern(next));
  EXPECT_EQ(messages.Said().filter(QLatin1String("making the stream again")).size(), 1)
      << messages.Said().join('\n').toStdString();
}

// ---- Two windows, two cameras ----

std::unique_ptr<VirtualCamera> StartNamed(const QString& card = QString()) {
  VirtualCameraOptions options;
  options.size = QSize(640, 480);
  options.description = QStringLiteral("Quenvale motion camera");
  options.numberedDescription = QStringLiteral("Quenvale motion camera %1");
  options.card = card;
  return VirtualCamera::Start(options, nullptr);
}

QString ListedLabel(const QString& nodeName) {
  QString label;
  for (GstDevice* device : MonitoredDevices()) {
    if (DeviceProperty(device, "node.name") == nodeName) {
      gchar* name = gst_device_get_display_name(device);
      label = QString::fromUtf8(name);
      g_free(name);
    }
    gst_object_unref(device);
  }
  return label;
}

// A second window's camera is a node of its own, read at the same time as the first, which goes
// on undisturbed; a name given up is the next one taken.
TEST_F(VirtualCameraPipeWire, ASecondCameraTakesTheNextNameAndEachConsumerGetsItsOwnPicture) {
  Start(QSize(640, 480), QString());
  ASSERT_EQ(camera_->NodeName(), "quenvale-motion-camera");
  EXPECT_EQ(camera_->Description(), "Quenvale motion camera");
  PushPattern(QSize(640, 480));
  Consumer first(camera_->NodeName());
  ASSERT_TRUE(WaitForPattern(first));

  std::unique_ptr<VirtualCamera> second = StartNamed();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->NodeName(), "quenvale-motion-camera-2");
  EXPECT_EQ(second->Description(), "Quenvale motion camera 2");
  EXPECT_EQ(camera_->NodeName(), "quenvale-motion-camera");
  TBitmap red(640, 480, TPixelFormat::RGB32);
  QImage redImage(640, 480, QImage::Format_RGB32);
  redImage.fill(qRgb(255, 0, 0));
  red.Assign(redImage);
  QTimer redPusher;
  QObject::connect(&redPusher, &QTimer::timeout, [&] { second->TakePicture(red, 0); });
  redPusher.start(33);
  Consumer other(second->NodeName());
  const auto showsRed = [&] {
    const Consumer::Frame frame = other.Latest();
    if (frame.size.isEmpty()) return false;
    const auto yuv = frame.Yuv(frame.size.width() / 2, frame.size.height() / 2);
    const auto expected = ExpectedYuv(qRgb(255, 0, 0));
    for (int i = 0; i < 3; ++i)
      if (std::abs(yuv[i] - expected[i]) > 2) return false;
    return true;
  };
  ASSERT_TRUE(WaitFor(showsRed, kWaitMs)) << "the second consumer gets no red";
  // Both read at once, each its own picture.
  const int firstFrom = first.Frames(), otherFrom = other.Frames();
  ASSERT_TRUE(first.WaitForFrames(firstFrom + 30));
  ASSERT_TRUE(other.WaitForFrames(otherFrom + 30));
  EXPECT_TRUE(ShowsPattern(first.Latest(), PictureRect()));
  EXPECT_TRUE(showsRed());
  EXPECT_TRUE(camera_->Linked());
  EXPECT_TRUE(second->Linked());
  ASSERT_TRUE(WaitFor([&] { return ListedLabel(second->NodeName()) == "Quenvale motion camera 2"; },
                      kWaitMs))
      << ListedLabel(second->NodeName()).toStdString();
  EXPECT_EQ(ListedLabel(camera_->NodeName()), "Quenvale motion camera");

  // A third while both run, then the second's name again once it has gone.
  std::unique_ptr<VirtualCamera> third = StartNamed();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->NodeName(), "quenvale-motion-camera-3");
  EXPECT_EQ(third->Description(), "Quenvale motion camera 3");
  third.reset();
  redPusher.stop();
  second.reset();
  ASSERT_TRUE(WaitFor([&] { return !Session().Lists("quenvale-motion-camera-2"); }, kWaitMs));
  third = StartNamed();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->NodeName(), "quenvale-motion-camera-2");
  const int from = first.Frames();
  EXPECT_TRUE(first.WaitForFrames(from + 10)) << "the first camera's consumer stopped reading";
  EXPECT_EQ(camera_->Failure(), VirtualCameraFailure::None);
}

// Cameras started at the same instant end on different names, whichever chose first.
TEST_F(VirtualCameraPipeWire, CamerasStartedAtTheSameInstantEndOnDifferentNames) {
  QLoggingCategory::setFilterRules(QStringLiteral("quenvale.virtualcamera.info=true"));
  CameraMessages messages;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    std::unique_ptr<VirtualCamera> cameras[3];
    {
      std::vector<std::thread> threads;
      for (auto& camera : cameras) threads.emplace_back([&camera] { camera = StartNamed(); });
      for (auto& thread : threads) thread.join();
    }
    QStringList names, labels;
    for (const auto& camera : cameras) {
      ASSERT_TRUE(camera);
      names << camera->NodeName();
      labels << camera->Description();
    }
    names.sort();
    labels.sort();
    EXPECT_EQ(names.join(' ').toStdString(),
              "quenvale-motion-camera quenvale-motion-camera-2 quenvale-motion-camera-3");
    EXPECT_EQ(labels.join(", ").toStdString(),
              "Quenvale motion camera, Quenvale motion camera 2, Quenvale motion camera 3");
    for (auto& camera : cameras) camera.reset();
    ASSERT_TRUE(WaitFor(
        [&] {
          return !Session().Lists("quenvale-motion-camera") &&
                 !Session().Lists("quenvale-motion-camera-2") &&
                 !Session().Lists("quenvale-motion-camera-3");
        },
        kWaitMs));
  }
  QLoggingCategory::setFilterRules(QString());
  // How often the names clashed and one gave way: the path above, when the timing allowed.
  std::cout << "names taken at the same moment: "
            << messages.Said().filter(QLatin1String("taken at the same moment")).size() << "\n";
}

// ---- The card ----

TEST_F(VirtualCameraPipeWire, SendsTheCardInTheSameFormatUntilThePictureReturns) {
  Start(QSize(640, 480));
  Consumer consumer(camera_->NodeName());
  ASSERT_TRUE(consumer.Made());
  // Grey, not black, with light text: what the first frames show before any picture.
  const auto showsCard = [&] {
    const Consumer::Frame frame = consumer.Latest();
    if (frame.size != camera_->Size() || frame.format != "YUY2") return false;
    long long sum = 0, n = 0, bright = 0;
    for (int y = 0; y < frame.size.height(); y += 2)
      for (int x = 0; x < frame.size.width(); x += 2, ++n) {
        const int luma = frame.Yuv(x, y)[0];
        sum += luma;
        bright += luma > 160;
      }
    const int mean = int(sum / n);
    return mean > 40 && mean < 100 && bright > 0;
  };
  ASSERT_TRUE(WaitFor(showsCard, kWaitMs)) << "no card";
  PushPattern(QSize(640, 480));
  ASSERT_TRUE(WaitForPattern(consumer));
  // The camera goes off: the card, then the picture again.
  pusher_.reset();
  camera_->ShowCard(QStringLiteral("The camera was unplugged"));
  EXPECT_TRUE(WaitFor(showsCard, kWaitMs)) << "the picture stayed after the camera went off";
  PushPattern(QSize(640, 480));
  EXPECT_TRUE(WaitForPattern(consumer));
}

// ---- No loop: the program leaves its own node out and its camera stays on the node it opened ----

TEST_F(VirtualCameraPipeWire, IsNotAmongTheProgramsCamerasWhichStayOnTheirOwnNode) {
  PipeWireCameraNode node;
  node.name = "quenvale-test-real-camera";
  node.description = "Quenvale test camera";
  node.media = "YUY2";
  node.pattern = "black";  // far from the red the virtual camera sends
  QString why;
  ASSERT_TRUE(Session().Publish(node, &why)) << why.toStdString();
  Start(QSize(640, 480));
  TBitmap red(640, 480, TPixelFormat::RGB32);
  QImage redImage(640, 480, QImage::Format_RGB32);
  redImage.fill(qRgb(255, 0, 0));
  red.Assign(redImage);
  pusher_ = std::make_unique<QTimer>();
  QObject::connect(pusher_.get(), &QTimer::timeout, [&] { camera_->TakePicture(red, 0); });
  pusher_->start(33);
  // GStreamer lists both, so leaving ours out is the program's doing.
  ASSERT_TRUE(WaitFor([&] { return CountListed(camera_->NodeName()) == 1; }, kWaitMs));
  ASSERT_TRUE(WaitFor(
      [&] {
        const auto cameras = GstCamera::ListCameras();
        return std::any_of(cameras.begin(), cameras.end(),
                           [&](const auto& c) { return c.description == node.description; });
      },
      kWaitMs));
  for (const CameraDeviceInfo& info : GstCamera::ListCameras()) {
    EXPECT_NE(info.description.toStdString(), "Quenvale motion camera");
    EXPECT_NE(info.id.toStdString(), camera_->NodeName().toStdString());
  }

  // Our node the session's default camera: a stream that named no node would link to it.
  const auto pwMetadata = [&](const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(Session().ClientEnvironment());
    p.setProcessEnvironment(env);
    p.start("pw-metadata", arguments);
    p.waitForFinished(kWaitMs);
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  const QString value = "{ \"name\": \"" + camera_->NodeName() + "\" }";
  pwMetadata({"0", "default.configured.video.source", value, "Spa:String:JSON"});
  ASSERT_TRUE(WaitFor(
      [&] {
        return pwMetadata({"0"}).contains("'default.video.source' value:'{\"name\":\"" +
                                          camera_->NodeName() + "\"}'");
      },
      kWaitMs))
      << pwMetadata({"0"}).toStdString();

  GstCamera camera;
  std::atomic<int> frames{0};
  QObject::connect(&camera, &CameraComponent::sampleBufferReady,
                   [&](CameraComponent*, std::int64_t) { ++frames; });
  ASSERT_EQ(camera.Name(), node.description) << "the one camera there is";
  camera.SetActive(true);
  ASSERT_TRUE(WaitFor([&] { return frames >= 3; }, kWaitMs));
  TBitmap frame;
  ASSERT_TRUE(camera.SampleBufferToBitmap(frame, TSizing::TakePictureSize));
  EXPECT_LT(RedOf(frame.Pixel(frame.Width() / 2, frame.Height() / 2)), 60)
      << "the camera reads the virtual camera's red, not its own node's black";
  EXPECT_FALSE(camera_->Linked()) << "the program's camera links to its own virtual camera";
  camera.SetActive(false);
  Session().Unpublish(node.name);
}

// ---- Going ----

TEST_F(VirtualCameraPipeWire, RemovesItsNodeWhenDestroyed) {
  Start(QSize(640, 480));
  const QString name = camera_->NodeName();
  ASSERT_TRUE(WaitFor([&] { return Session().Lists(name); }, kWaitMs));
  {
    Consumer consumer(name);  // linked as it goes
    ASSERT_TRUE(consumer.WaitForFrames(3));
    camera_.reset();
    EXPECT_TRUE(WaitFor([&] { return !Session().Lists(name); }, kWaitMs));
  }
}

// A PipeWire that goes later: the camera says so and stays safe to use and destroy.
TEST_F(VirtualCameraPipeWire, SaysSoWhenPipeWireGoesAway) {
  PipeWireSession own;
  QString why;
  ASSERT_TRUE(own.Start(&why)) << why.toStdString();
  own.EnterSession();
  Start(QSize(640, 480));
  Session().EnterSession();
  PushPattern(QSize(640, 480));
  own.Stop();
  EXPECT_TRUE(
      WaitFor([&] { return camera_->Failure() == VirtualCameraFailure::StreamFailed; }, kWaitMs));
  EXPECT_FALSE(camera_->Linked());
  camera_->ShowCard(QStringLiteral("still safe"));
}

TEST_F(VirtualCameraPipeWire, WithoutPipeWireFailsAtOnceSayingSo) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  const QByteArray runtime = qgetenv("PIPEWIRE_RUNTIME_DIR");
  qputenv("PIPEWIRE_RUNTIME_DIR", empty.path().toLocal8Bit());
  VirtualCameraOptions options;
  options.size = QSize(640, 480);
  VirtualCameraFailure failure = VirtualCameraFailure::None;
  QString detail;
  QElapsedTimer timer;
  timer.start();
  const std::unique_ptr<VirtualCamera> camera = VirtualCamera::Start(options, &failure, &detail);
  const qint64 ms = timer.elapsed();
  qputenv("PIPEWIRE_RUNTIME_DIR", runtime);
  EXPECT_FALSE(camera);
  EXPECT_EQ(failure, VirtualCameraFailure::NoPipeWire);
  EXPECT_FALSE(detail.isEmpty());
  EXPECT_LT(ms, 3000) << "no daemon must not hold the window";
}

}  // namespace
