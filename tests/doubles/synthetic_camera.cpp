/*
 * Stands in for a camera by drawing or accepting frames and raising the same signals a capture
 * would. SetActive starts a thread running CaptureLoop, which draws into a private image, swaps it
 * into latest_ and emits sampleBufferReady; receivers then fetch the pixels with
 * SampleBufferToBitmap. Without that thread, DeliverFrame fills the latest frame on the caller's
 * thread. The setting, generator and latest frame are shared under mutex_, and signals are emitted
 * with it released. StopThread has to run before the latest frame is cleared.
 */
#include "doubles/synthetic_camera.h"

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "camera/camera_selection.h"
#include "camera/frame_conversion.h"
#include "framework/synchronize.h"

QVector<TVideoCaptureSetting> TypicalWebcamSettings() {
  using S = TVideoCaptureSetting;
  return {S::Make(1920, 1080, 30), S::Make(1280, 720, 30), S::Make(1280, 720, 15),
          S::Make(640, 480, 30),   S::Make(640, 480, 30),  S::Make(320, 240, 30)};
}

// The initial setting is the first one as listed; SetKind instead takes the first after sorting by
// priority.
SyntheticCamera::SyntheticCamera(Options options) : options_(std::move(options)) {
  generator_ = &SyntheticCamera::DrawDefaultFrame;
  const auto settings = SettingsForKind();
  if (!settings.isEmpty()) setting_ = settings.front();
}

SyntheticCamera::~SyntheticCamera() {
  StopThread();
}

QString SyntheticCamera::Name() const {
  if (SettingsForKind().isEmpty()) return {};
  const bool back = kind_ == TCameraKind::BackCamera && !options_.backSettings.isEmpty();
  return back ? QStringLiteral("Synthetic camera (back)")
              : QStringLiteral("Synthetic camera (front)");
}

// Returns a reference, so the empty list is static and outlives the call. A back camera without
// settings of its own falls through to the front list.
const QVector<TVideoCaptureSetting>& SyntheticCamera::SettingsForKind() const {
  static const QVector<TVideoCaptureSetting> none;
  if (unplugged_) return none;
  if (kind_ == TCameraKind::BackCamera && !options_.backSettings.isEmpty())
    return options_.backSettings;
  return options_.frontSettings;
}

void SyntheticCamera::SetActive(bool active) {
  if (active == active_) return;
  if (!active) {
    // Cleared before StopThread, so a nested SetActive(false) returns at once. The frames are
    // dropped only after the stop, or the loop could store a new one behind the clearing.
    active_ = false;
    StopThread();
    {
      std::lock_guard lock(mutex_);
      latest_ = QImage();
      latestFrame_ = CameraFrame();
    }
    emit activeChanged(this, false);
    return;
  }
  if (SettingsForKind().isEmpty()) return;  // no camera: stays inactive
  if (deviceFault_ != TCameraFault::None) {
    // Refused at start, as a camera's bus reports it.
    emit captureFault(this, deviceFault_);
    return;
  }
  active_ = true;
  lost_ = false;
  ++startCount_;
  if (options_.ownThread) {
    // The previous StopThread left this true, and CaptureLoop would return at once if it were not
    // reset.
    stop_ = false;
    thread_ = QThread::create([this] { CaptureLoop(); });
    thread_->start();
  }
  emit activeChanged(this, true);
}

// Stops first, so receivers get activeChanged and then the fault, with the camera already
// inactive. Does nothing when no capture runs.
void SyntheticCamera::Fail(TCameraFault fault) {
  if (!active_) return;
  SetActive(false);
  emit captureFault(this, fault);
}

void SyntheticCamera::Unplug() {
  if (unplugged_) return;
  // Read before SetActive(false) clears it; it decides whether a fault is raised and whether a
  // later PlugIn raises deviceReturned.
  const bool wasActive = active_;
  SetActive(false);
  unplugged_ = true;
  lost_ = lost_ || wasActive;
  if (wasActive) emit captureFault(this, TCameraFault::Disconnected);
  emit devicesChanged(this);
}

void SyntheticCamera::PlugIn(bool same) {
  if (!unplugged_) return;
  unplugged_ = false;
  // Picks the setting again now that the list is back; a SetKind call while unplugged would have
  // left an empty one.
  SetKind(kind_);
  emit devicesChanged(this);
  if (same && std::exchange(lost_, false)) emit deviceReturned(this);
}

void SyntheticCamera::StopThread() {
  if (!thread_) return;
  {
    // stop_ is atomic, yet it is set under the mutex so that the loop cannot miss the wake-up
    // between testing stop_ and going to sleep.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // The capture thread may be waiting for the GUI thread, which is us: release it first.
  if (CancelPendingSynchronize(thread_)) {
    // Stopped from inside our own frame call: the thread ends once that call returns.
    QThread* thread = thread_;
    // Waiting here would deadlock, because the capture thread cannot go on until the current call
    // returns. Clean-up therefore moves to the finished signal, with the pointer captured because
    // thread_ is cleared right away.
    QObject::connect(thread, &QThread::finished, thread, [thread] {
      ForgetSynchronizeCaller(thread);
      thread->deleteLater();
    });
    thread_ = nullptr;
    return;
  }
  thread_->wait();
  ForgetSynchronizeCaller(thread_);
  delete thread_;
  thread_ = nullptr;
}

void SyntheticCamera::SetKind(TCameraKind kind) {
  kind_ = kind;
  const auto settings = GetAvailableCaptureSettings();
  std::lock_guard lock(mutex_);
  setting_ = settings.isEmpty() ? TVideoCaptureSetting{} : settings.front();
}

// Leaves the setting in force alone; the new order shows in the next list and in the next SetKind.
void SyntheticCamera::SetCaptureSettingPriority(TVideoCaptureSettingPriority priority) {
  priority_ = priority;
}

QVector<TVideoCaptureSetting> SyntheticCamera::GetAvailableCaptureSettings() const {
  QVector<TVideoCaptureSetting> settings = SettingsForKind();
  SortCaptureSettings(settings, priority_);
  return settings;
}

TVideoCaptureSetting SyntheticCamera::CaptureSetting() const {
  std::lock_guard lock(mutex_);
  return setting_;
}

// A running CaptureLoop picks the result up on its next pass, without a restart. What
// adjustSetting returns is applied as it is, even if the list lacks it.
void SyntheticCamera::SetCaptureSetting(const TVideoCaptureSetting& requested) {
  const auto settings = SettingsForKind();
  if (settings.isEmpty()) return;
  TVideoCaptureSetting applied = requested;
  if (options_.adjustSetting) {
    applied = options_.adjustSetting(requested);
  } else {
    // The nearest size the camera has, at the requested rate where it can.
    auto best = settings.front();
    // The difference in pixel count, times 1000, outweighs ordinary differences in rate. With the
    // typical list, 1280 x 720 at 20 scores 10 for the 30 fps entry and 5 for the 15 fps one, so
    // 15 fps wins. On a tie the earlier entry stays.
    auto score = [&](const TVideoCaptureSetting& s) {
      return std::abs(qint64(s.Width) * s.Height - qint64(requested.Width) * requested.Height) *
                 1000 +
             qint64(std::abs(s.FrameRate - requested.FrameRate));
    };
    for (const auto& s : settings)
      if (score(s) < score(best)) best = s;
    applied = best;
  }
  std::lock_guard lock(mutex_);
  setting_ = applied;
}

QSize SyntheticCamera::LatestFrameSize() const {
  std::lock_guard lock(mutex_);
  return latestFrame_.IsValid() ? latestFrame_.Size() : latest_.size();
}

bool SyntheticCamera::SampleBufferToBitmap(TBitmap& bitmap, TSizing sizing, TMirroring mirroring,
                                           const TRowsWritten& rows) {
  const bool setSize = sizing == TSizing::TakePictureSize;
  const bool mirror = mirroring == TMirroring::LeftRight;
  std::lock_guard lock(mutex_);
  if (latestFrame_.IsValid())
    return ConvertFrameToBitmap(latestFrame_, bitmap, sizing, mirroring, rows);
  if (latest_.isNull()) return false;
  const int w = latest_.width();
  const int h = latest_.height();
  // Unless the caller lets the bitmap take the picture's size, a mismatch fails before the bitmap
  // is touched.
  if (!setSize && (bitmap.Width() != w || bitmap.Height() != h)) return false;
  bitmap.Reshape(w, h, TPixelFormat::RGB32);
  TBitmapData data;
  if (!bitmap.Map(TMapAccess::Write, data)) return false;
  for (int y = 0; y < h; ++y) {
    // Reading whole 32-bit pixels relies on latest_ being RGB32, which both DeliverFrame and
    // CaptureLoop ensure.
    const auto* src = reinterpret_cast<const std::uint32_t*>(latest_.constScanLine(y));
    auto* dst = reinterpret_cast<std::uint32_t*>(data.GetScanline(y));
    if (mirror)
      std::reverse_copy(src, src + w, dst);
    else
      std::memcpy(dst, src, size_t(w) * 4);
  }
  bitmap.Unmap(data);
  return true;
}

void SyntheticCamera::SetFrameGenerator(FrameGenerator generator) {
  std::lock_guard lock(mutex_);
  generator_ = std::move(generator);
}

void SyntheticCamera::DeliverFrame(const QImage& frame) {
  if (stalled_ || deviceFault_ != TCameraFault::None) return;
  {
    std::lock_guard lock(mutex_);
    latest_ = frame.convertToFormat(QImage::Format_RGB32);
    // A valid latestFrame_ takes precedence over latest_, so it has to be emptied for this image
    // to be seen.
    latestFrame_ = CameraFrame();
  }
  ++framesProduced_;
  emit sampleBufferReady(this, framesProduced_);
}

void SyntheticCamera::DeliverFrame(const CameraFrame& frame) {
  {
    std::lock_guard lock(mutex_);
    latestFrame_ = frame;
    latest_ = QImage();
  }
  ++framesProduced_;
  emit sampleBufferReady(this, framesProduced_);
}

void SyntheticCamera::CaptureLoop() {
  using namespace std::chrono;
  auto next = steady_clock::now();
  QImage work;
  std::int64_t index = 0;
  while (!stop_) {
    TVideoCaptureSetting setting;
    FrameGenerator generator;
    {
      std::lock_guard lock(mutex_);
      setting = setting_;
      generator = generator_;
    }
    if (stalled_ || deviceFault_ != TCameraFault::None) {
      // The setters for stalls and faults do not signal wake_, so their end is polled every 20 ms,
      // while a stop still ends the wait at once.
      std::unique_lock lock(mutex_);
      wake_.wait_for(lock, milliseconds(20), [this] { return stop_.load(); });
      continue;
    }
    const int w = std::max(1, setting.Width);
    const int h = std::max(1, setting.Height);
    if (work.width() != w || work.height() != h) work = QImage(w, h, QImage::Format_RGB32);
    if (generator) generator(work, index);
    {
      std::lock_guard lock(mutex_);
      // Tested again under the lock, since a stop may have come during drawing; that frame is then
      // neither stored nor announced.
      if (stop_) break;
      latest_.swap(work);  // the old latest frame becomes the next work buffer
    }
    ++index;
    ++framesProduced_;
    // Emitted without the lock, because a directly connected receiver may call
    // SampleBufferToBitmap, which takes the same non-recursive mutex.
    emit sampleBufferReady(
        this, duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
    const double rate = setting.FrameRate > 0 ? setting.FrameRate : 30.0;
    // Counts from the previous deadline rather than from now, so drawing time does not add to the
    // interval: 30 fps stays at 33.3 ms.
    next += duration_cast<steady_clock::duration>(duration<double>(1.0 / rate));
    const auto now = steady_clock::now();
    if (next < now) next = now;  // fell behind: do not try to catch up with a burst
    std::unique_lock lock(mutex_);
    wake_.wait_until(lock, next, [this] { return stop_.load(); });
  }
}

void SyntheticCamera::DrawDefaultFrame(QImage& frame, std::int64_t index) {
  const int w = frame.width();
  const int h = frame.height();
  // Background: a left-to-right gradient with a marker in the top-left corner, so that a mirrored
  // picture can be told from a plain one.
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(frame.scanLine(y));
    const int g = 40 + (y * 60) / std::max(1, h);
    for (int x = 0; x < w; ++x) row[x] = MakeColor(30 + (x * 120) / std::max(1, w), g, 90);
  }
  const int marker = std::max(1, std::min(w, h) / 10);
  for (int y = 0; y < std::min(marker, h); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(frame.scanLine(y));
    for (int x = 0; x < std::min(marker, w); ++x) row[x] = MakeColor(250, 250, 40);
  }
  // A white square crossing the picture every 90 frames.
  const int side = std::max(1, h / 5);
  const int span = std::max(1, w - side);
  // One crossing takes 90 frames. At 640 x 480 the side is 96 and the span 544, so frame 45 puts
  // the square at x = 272, frame 89 at 537, and frame 90 back at 0.
  const int x0 = int((index % 90) * span / 90);
  const int y0 = (h - side) / 2;
  for (int y = std::max(0, y0); y < std::min(h, y0 + side); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(frame.scanLine(y));
    for (int x = x0; x < std::min(w, x0 + side); ++x) row[x] = TAlphaColors::White;
  }
}
