#include "desktop/virtual_camera.h"

#include <pipewire/pipewire.h>
#include <spa/node/command.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "camera/camera_selection.h"
#include "desktop/picture_mailbox.h"
#include "desktop/yuy2_conversion.h"
#include "framework/bitmap.h"

Q_LOGGING_CATEGORY(lcVirtualCamera, "quenvale.virtualcamera", QtWarningMsg)

namespace {

constexpr QSize kLargest(1280, 720);
constexpr const char* kDefaultNodeName = "quenvale-motion-camera";
// How long PipeWire may take to make the node before Start gives up.
constexpr std::int64_t kStartTimeoutNs = 3 * SPA_NSEC_PER_SEC;
// How long a linked consumer may go without a buffer to fill before the stream is made again, and
// between one such repair and the next.
constexpr std::int64_t kStuckNs = SPA_NSEC_PER_SEC;
// How often Start gives way to a node that took the same name a moment before ours.
constexpr int kMostRenames = 8;

void InitPipeWire() {
  static std::once_flag once;
  std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

// Whether the running PipeWire library is older than 1.0.
bool KeepsBuffersAcrossLinks() {
  static const bool old = std::atoi(pw_get_library_version()) < 1;
  return old;
}

std::int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t(now.tv_sec) * SPA_NSEC_PER_SEC + now.tv_nsec;
}

// The card shown while no picture comes: dark grey, for black means "nothing moves" here, with a
// crossed-out camera above the text.
QImage RenderCard(QSize size, const QString& text) {
  QImage card(size, QImage::Format_RGB32);
  card.fill(QColor(56, 56, 60));
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unit = size.height() / 12.0;
  const QPointF centre(size.width() / 2.0, size.height() * 0.38);
  const QColor ink(170, 170, 176);
  painter.setPen(QPen(ink, unit * 0.18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  const QRectF body(centre.x() - unit * 1.3, centre.y() - unit * 0.8, unit * 2.0, unit * 1.6);
  painter.drawRoundedRect(body, unit * 0.25, unit * 0.25);
  QPainterPath lens;
  lens.moveTo(body.right() + unit * 0.15, centre.y() - unit * 0.2);
  lens.lineTo(body.right() + unit * 0.9, centre.y() - unit * 0.6);
  lens.lineTo(body.right() + unit * 0.9, centre.y() + unit * 0.6);
  lens.lineTo(body.right() + unit * 0.15, centre.y() + unit * 0.2);
  lens.closeSubpath();
  painter.drawPath(lens);
  painter.drawLine(QPointF(centre.x() - unit * 1.6, centre.y() - unit * 1.2),
                   QPointF(centre.x() + unit * 1.6, centre.y() + unit * 1.2));
  // Text needs Qt's fonts, which a process without a GUI application has not.
  if (!text.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(10, int(unit * 0.6)));
    painter.setFont(font);
    painter.setPen(QColor(230, 230, 232));
    const QRectF box(size.width() * 0.08, size.height() * 0.55, size.width() * 0.84,
                     size.height() * 0.4);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
  }
  return card;
}

}  // namespace

QSize VirtualCameraSize(QSize picture) {
  if (picture.isEmpty()) return kLargest;
  const QSize box = picture.height() > picture.width() ? kLargest.transposed() : kLargest;
  // Scaled down to fit, never up.
  if (picture.width() <= box.width() && picture.height() <= box.height())
    return {std::max(2, picture.width() & ~1), std::max(2, picture.height() & ~1)};
  return FitEvenSize(picture, box);
}

struct VirtualCamera::Impl {
  ~Impl();
  bool Connect(VirtualCameraFailure* failure, QString* detail);
  // One round-trip to PipeWire: the registry's nodes are all known after it. Under the lock.
  bool Sync(timespec& deadline);
  // The first of baseName, baseName-2, ... that no node has, and its label.
  void TakeFreeName();
  // Another node has our name and was made before ours.
  bool NameTakenEarlier() const;
  // Makes the stream and its node, with the name and format of the start; under the lock.
  bool MakeStream();
  void Fail(const QString& why);
  // No buffer for a while with a consumer linked: buffers went and do not come back. The stream
  // is made again under the same name.
  void RepairWhenStuck();
  // Has PipeWire suspend the node: its format and buffers go, and the next link makes new ones.
  void SuspendNode();

  // On PipeWire's thread.
  static void OnCoreError(void* data, uint32_t id, int seq, int res, const char* message);
  static void OnCoreDone(void* data, uint32_t id, int seq);
  static void OnStateChanged(void* data, pw_stream_state old, pw_stream_state state,
                             const char* error);
  static void OnParamChanged(void* data, uint32_t id, const spa_pod* param);
  static void OnProcess(void* data);
  static void OnRemoveBuffer(void* data, pw_buffer* buffer);
  static void OnTimer(void* data, uint64_t expirations);
  static void OnGlobal(void* data, uint32_t id, uint32_t permissions, const char* type,
                       uint32_t version, const spa_dict* props);
  static void OnGlobalRemoved(void* data, uint32_t id);
  void UpdateLinked();

  QSize size;
  QString baseName;
  QString plainDescription;
  QString numberedDescription;
  QString nodeName;
  QByteArray description;
  double frameRate = 30;

  pw_thread_loop* loop = nullptr;
  pw_context* context = nullptr;
  pw_core* core = nullptr;
  pw_stream* stream = nullptr;
  pw_registry* registry = nullptr;
  spa_hook registryListener{};
  spa_hook coreListener{};
  spa_hook streamListener{};
  spa_source* timer = nullptr;
  pw_core_events coreEvents{};
  pw_stream_events streamEvents{};
  pw_registry_events registryEvents{};

  PictureMailbox mailbox;
  std::atomic<bool> linked{false};
  std::atomic<VirtualCameraFailure> failure{VirtualCameraFailure::None};

  // PipeWire's thread, or under its lock.
  pw_stream_state state = PW_STREAM_STATE_UNCONNECTED;
  QString error;
  MailboxPicture picture;
  std::vector<std::uint8_t> frame;  // the YUY2 frame sent until the next picture or card
  std::uint64_t sequence = 0;
  // The links from our node: the stream stays streaming after its last consumer has gone.
  std::set<uint32_t> links;
  // Every node's name and serial, ours too: which names are taken, and which node came first.
  struct NodeSeen {
    QString name;
    std::uint64_t serial = 0;
  };
  std::map<uint32_t, NodeSeen> nodes;
  int syncSeq = -1;
  int doneSeq = -1;
  // When a buffer was last there to fill, or a consumer linked; and the last repair.
  std::int64_t lastBufferNs = 0;
  std::int64_t lastRepairNs = 0;
  // Buffers kept back as lost ones are, until the next repair.
  std::vector<pw_buffer*> withheld;
  bool withhold = false;
  bool started = false;   // Start has returned the camera
  bool stopping = false;  // the destructor removes the node
};

VirtualCamera::Impl::~Impl() {
  if (!loop) return;
  pw_thread_loop_lock(loop);
  stopping = true;
  if (timer) pw_loop_destroy_source(pw_thread_loop_get_loop(loop), timer);
  if (registry) pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
  registry = nullptr;                     // the stream's last state changes come after
  if (stream) pw_stream_destroy(stream);  // removes the node
  if (core) pw_core_disconnect(core);
  pw_thread_loop_unlock(loop);
  pw_thread_loop_stop(loop);
  if (context) pw_context_destroy(context);
  pw_thread_loop_destroy(loop);
}

void VirtualCamera::Impl::Fail(const QString& why) {
  if (stopping) return;
  if (error.isEmpty()) error = why;
  if (failure.exchange(VirtualCameraFailure::StreamFailed) == VirtualCameraFailure::None && started)
    qCWarning(lcVirtualCamera, "Virtual camera: %s", qUtf8Printable(why));
  links.clear();
  linked = false;
  pw_thread_loop_signal(loop, false);
}

void VirtualCamera::Impl::OnCoreError(void* data, uint32_t id, int, int res, const char* message) {
  auto* self = static_cast<Impl*>(data);
  if (id != PW_ID_CORE) return;
  self->Fail(res == -EPIPE ? QStringLiteral("PipeWire went away")
                           : QString::fromUtf8(message ? message : strerror(-res)));
}

void VirtualCamera::Impl::OnCoreDone(void* data, uint32_t id, int seq) {
  auto* self = static_cast<Impl*>(data);
  if (id != PW_ID_CORE) return;
  self->doneSeq = seq;
  pw_thread_loop_signal(self->loop, false);
}

bool VirtualCamera::Impl::Sync(timespec& deadline) {
  syncSeq = pw_core_sync(core, PW_ID_CORE, syncSeq);
  while (doneSeq != syncSeq && failure == VirtualCameraFailure::None)
    if (pw_thread_loop_timed_wait_full(loop, &deadline) != 0) return false;
  return doneSeq == syncSeq;
}

void VirtualCamera::Impl::TakeFreeName() {
  QSet<QString> taken;
  for (const auto& [id, node] : nodes) taken.insert(node.name);
  int number = 1;
  nodeName = baseName;
  while (taken.contains(nodeName)) nodeName = baseName + QStringLiteral("-%1").arg(++number);
  QString label = plainDescription;
  if (label.isEmpty())
    label = nodeName;
  else if (number > 1)
    label = numberedDescription.isEmpty() ? label + QStringLiteral(" %1").arg(number)
                                          : numberedDescription.arg(number);
  description = label.toUtf8();
}

bool VirtualCamera::Impl::NameTakenEarlier() const {
  const uint32_t own = stream ? pw_stream_get_node_id(stream) : SPA_ID_INVALID;
  const auto ours = nodes.find(own);
  // Ours not seen yet: whoever has the name had it first.
  const std::uint64_t serial = ours == nodes.end() ? UINT64_MAX : ours->second.serial;
  for (const auto& [id, node] : nodes)
    if (id != own && node.name == nodeName && node.serial < serial) return true;
  return false;
}

void VirtualCamera::Impl::OnStateChanged(void* data, pw_stream_state, pw_stream_state state,
                                         const char* error) {
  auto* self = static_cast<Impl*>(data);
  const pw_stream_state before = self->state;
  self->state = state;
  // Paused: its last consumer has gone, maybe without a word. PipeWire before 1.0 keeps the
  // buffers for the next link, less those a consumer killed mid-stream took with it, until none
  // are left. Suspended, the node drops them, so that the next consumer starts on fresh ones, as
  // it would after a while idle. PipeWire 1.4 loses no buffers so, and there the suspend was seen
  // to leave the next consumer without frames.
  if (before == PW_STREAM_STATE_STREAMING && state == PW_STREAM_STATE_PAUSED &&
      KeepsBuffersAcrossLinks())
    self->SuspendNode();
  self->UpdateLinked();
  if (state == PW_STREAM_STATE_ERROR)
    self->Fail(QString::fromUtf8(error ? error : "the stream failed"));
  else if (state == PW_STREAM_STATE_UNCONNECTED && before != PW_STREAM_STATE_UNCONNECTED)
    self->Fail(QStringLiteral("PipeWire removed the node"));
  pw_thread_loop_signal(self->loop, false);
}

void VirtualCamera::Impl::OnParamChanged(void* data, uint32_t id, const spa_pod* param) {
  auto* self = static_cast<Impl*>(data);
  if (id != SPA_PARAM_Format || !param) return;
  spa_video_info_raw info{};
  if (spa_format_video_raw_parse(param, &info) < 0) return;
  const int stride = self->size.width() * 2;
  std::uint8_t buffer[512];
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
  const spa_pod* params[2];
  params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
      SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1),
      SPA_PARAM_BUFFERS_size, SPA_POD_Int(stride * self->size.height()), SPA_PARAM_BUFFERS_stride,
      SPA_POD_Int(stride), SPA_PARAM_BUFFERS_dataType,
      SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
  params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
      SPA_POD_Id(SPA_META_Header), SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
  pw_stream_update_params(self->stream, params, 2);
}

void VirtualCamera::Impl::OnProcess(void* data) {
  auto* self = static_cast<Impl*>(data);
  pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream);
  // None: the repair on the timer sees to a stream whose buffers stay away.
  if (!buffer) return;
  if (self->withhold) {
    self->withheld.push_back(buffer);
    return;
  }
  self->lastBufferNs = MonotonicNs();
  spa_buffer* spa = buffer->buffer;
  spa_data& block = spa->datas[0];
  const std::size_t stride = std::size_t(self->size.width()) * 2;
  const std::size_t bytes = stride * self->size.height();
  if (self->mailbox.Take(self->picture))
    ConvertXrgbToYuy2Letterboxed(reinterpret_cast<const std::uint8_t*>(self->picture.pixels.data()),
                                 std::ptrdiff_t(self->picture.size.width()) * 4, self->picture.size,
                                 self->frame.data(), std::ptrdiff_t(stride), self->size);
  if (block.data && block.maxsize >= bytes) {
    std::memcpy(block.data, self->frame.data(), bytes);
    block.chunk->offset = 0;
    block.chunk->size = uint32_t(bytes);
    block.chunk->stride = int32_t(stride);
    block.chunk->flags = 0;
  } else {
    block.chunk->size = 0;  // a buffer we cannot fill goes empty rather than garbled
  }
  if (auto* header = static_cast<spa_meta_header*>(
          spa_buffer_find_meta_data(spa, SPA_META_Header, sizeof(spa_meta_header)))) {
    header->flags = 0;
    header->offset = 0;
    header->pts = MonotonicNs();
    header->dts_offset = 0;
    header->seq = self->sequence++;
  }
  pw_stream_queue_buffer(self->stream, buffer);
}

void VirtualCamera::Impl::OnRemoveBuffer(void* data, pw_buffer* buffer) {
  auto* self = static_cast<Impl*>(data);
  std::erase(self->withheld, buffer);
}

// The node drives its consumers at the frame rate, whether pictures come or not.
void VirtualCamera::Impl::OnTimer(void* data, uint64_t) {
  auto* self = static_cast<Impl*>(data);
  if (self->linked) self->RepairWhenStuck();
  if (self->linked) pw_stream_trigger_process(self->stream);
}

void VirtualCamera::Impl::SuspendNode() {
  const uint32_t id = pw_stream_get_node_id(stream);
  if (stopping || !registry || id == SPA_ID_INVALID) return;
  auto* node = static_cast<pw_node*>(
      pw_registry_bind(registry, id, PW_TYPE_INTERFACE_Node, PW_VERSION_NODE, 0));
  if (!node) return;
  const spa_command suspend = SPA_NODE_COMMAND_INIT(SPA_NODE_COMMAND_Suspend);
  pw_node_send_command(node, &suspend);
  pw_proxy_destroy(reinterpret_cast<pw_proxy*>(node));
}

void VirtualCamera::Impl::RepairWhenStuck() {
  const std::int64_t now = MonotonicNs();
  if (now - std::max(lastBufferNs, lastRepairNs) < kStuckNs) return;
  lastRepairNs = now;
  withhold = false;
  // Neither renegotiating the buffers nor suspending the node brings frames back to a consumer
  // that stays linked on PipeWire 0.3.65; a new node of the same name serves the next.
  qCWarning(lcVirtualCamera,
            "Virtual camera: no buffer to fill for %lld ms with a consumer linked; making the "
            "stream again as %s",
            static_cast<long long>(kStuckNs / SPA_NSEC_PER_MSEC), qUtf8Printable(nodeName));
  withheld.clear();
  spa_hook_remove(&streamListener);
  pw_stream_destroy(stream);
  stream = nullptr;
  links.clear();
  state = PW_STREAM_STATE_UNCONNECTED;
  UpdateLinked();
  if (!MakeStream()) Fail(QStringLiteral("PipeWire refused the stream again"));
}

void VirtualCamera::Impl::UpdateLinked() {
  const bool now = state == PW_STREAM_STATE_STREAMING && !links.empty();
  // A consumer that has just linked has had no chance at a buffer yet.
  if (now && !linked) lastBufferNs = MonotonicNs();
  linked = now;
}

void VirtualCamera::Impl::OnGlobal(void* data, uint32_t id, uint32_t, const char* type, uint32_t,
                                   const spa_dict* props) {
  auto* self = static_cast<Impl*>(data);
  if (!props) return;
  if (std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0) {
    const char* name = spa_dict_lookup(props, PW_KEY_NODE_NAME);
    // The serial grows with each new object; the id may be one reused.
    const char* serial = spa_dict_lookup(props, PW_KEY_OBJECT_SERIAL);
    if (name)
      self->nodes[id] = {QString::fromUtf8(name),
                         serial ? std::strtoull(serial, nullptr, 10) : std::uint64_t(id)};
    return;
  }
  if (!self->stream || std::strcmp(type, PW_TYPE_INTERFACE_Link) != 0) return;
  const char* output = spa_dict_lookup(props, PW_KEY_LINK_OUTPUT_NODE);
  const uint32_t node = pw_stream_get_node_id(self->stream);
  if (!output || node == SPA_ID_INVALID || std::strtoul(output, nullptr, 10) != node) return;
  self->links.insert(id);
  self->UpdateLinked();
}

void VirtualCamera::Impl::OnGlobalRemoved(void* data, uint32_t id) {
  auto* self = static_cast<Impl*>(data);
  self->nodes.erase(id);
  if (self->links.erase(id) > 0) self->UpdateLinked();
}

bool VirtualCamera::Impl::MakeStream() {
  const QByteArray name = nodeName.toUtf8();
  pw_properties* props = pw_properties_new(
      PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Camera",
      PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_NODE_NAME, name.constData(),
      PW_KEY_NODE_DESCRIPTION, description.constData(), kOwnVirtualCameraProperty, "true", nullptr);
  stream = pw_stream_new(core, description.constData(), props);
  if (!stream) return false;
  streamEvents.version = PW_VERSION_STREAM_EVENTS;
  streamEvents.state_changed = &Impl::OnStateChanged;
  streamEvents.param_changed = &Impl::OnParamChanged;
  streamEvents.remove_buffer = &Impl::OnRemoveBuffer;
  streamEvents.process = &Impl::OnProcess;
  pw_stream_add_listener(stream, &streamListener, &streamEvents, this);

  std::uint8_t buffer[512];
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
  const spa_rectangle rectangle = SPA_RECTANGLE(uint32_t(size.width()), uint32_t(size.height()));
  // 30/1 as cameras state it, or 30000/1001 for the NTSC rates.
  const bool whole = std::abs(frameRate - std::round(frameRate)) < 1e-6;
  const spa_fraction rate = whole ? SPA_FRACTION(uint32_t(std::lround(frameRate)), 1)
                                  : SPA_FRACTION(uint32_t(std::lround(frameRate * 1001)), 1001);
  const spa_pod* params[1];
  params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
      SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),
      SPA_FORMAT_VIDEO_format, SPA_POD_Id(SPA_VIDEO_FORMAT_YUY2), SPA_FORMAT_VIDEO_size,
      SPA_POD_Rectangle(&rectangle), SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)));
  return pw_stream_connect(stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                           pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS),
                           params, 1) >= 0;
}

bool VirtualCamera::Impl::Connect(VirtualCameraFailure* failed, QString* detail) {
  const auto fail = [&](VirtualCameraFailure why, const QString& words) {
    *failed = why;
    *detail = words;
    return false;
  };
  InitPipeWire();
  loop = pw_thread_loop_new("quenvale-vcam", nullptr);
  if (!loop) return fail(VirtualCameraFailure::NoPipeWire, QStringLiteral("no PipeWire loop"));
  context = pw_context_new(pw_thread_loop_get_loop(loop), nullptr, 0);
  if (!context)
    return fail(VirtualCameraFailure::NoPipeWire,
                QStringLiteral("PipeWire's modules are missing: %1").arg(strerror(errno)));
  if (pw_thread_loop_start(loop) < 0)
    return fail(VirtualCameraFailure::NoPipeWire, QStringLiteral("no PipeWire thread"));

  pw_thread_loop_lock(loop);
  const auto failLocked = [&](VirtualCameraFailure why, const QString& words) {
    pw_thread_loop_unlock(loop);
    return fail(why, words);
  };
  core = pw_context_connect(context, nullptr, 0);
  if (!core)
    return failLocked(VirtualCameraFailure::NoPipeWire,
                      QStringLiteral("cannot connect to PipeWire: %1").arg(strerror(errno)));
  coreEvents.version = PW_VERSION_CORE_EVENTS;
  coreEvents.error = &Impl::OnCoreError;
  coreEvents.done = &Impl::OnCoreDone;
  pw_core_add_listener(core, &coreListener, &coreEvents, this);

  // The nodes there are, for a free name, and later the links that consumers make to ours.
  registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
  if (registry) {
    registryEvents.version = PW_VERSION_REGISTRY_EVENTS;
    registryEvents.global = &Impl::OnGlobal;
    registryEvents.global_remove = &Impl::OnGlobalRemoved;
    pw_registry_add_listener(registry, &registryListener, &registryEvents, this);
  }
  // Bounded: a daemon that answers nothing must not hold the window.
  timespec deadline{};
  pw_thread_loop_get_time(loop, &deadline, kStartTimeoutNs);
  if (!Sync(deadline))
    return failLocked(VirtualCameraFailure::StreamFailed,
                      error.isEmpty() ? QStringLiteral("PipeWire did not answer in time") : error);

  for (int renames = 0;; ++renames) {
    TakeFreeName();
    if (!MakeStream())
      return failLocked(VirtualCameraFailure::StreamFailed,
                        QStringLiteral("PipeWire refused the stream: %1").arg(strerror(errno)));
    while (state != PW_STREAM_STATE_PAUSED && state != PW_STREAM_STATE_STREAMING &&
           failure == VirtualCameraFailure::None) {
      if (pw_thread_loop_timed_wait_full(loop, &deadline) != 0) {
        if (error.isEmpty()) error = QStringLiteral("PipeWire did not make the node in time");
        break;
      }
    }
    if (state != PW_STREAM_STATE_PAUSED && state != PW_STREAM_STATE_STREAMING)
      return failLocked(VirtualCameraFailure::StreamFailed, error);
    // Two windows that chose the same free name at once: the later node gives way, before any
    // consumer can have found it.
    if (renames == kMostRenames || !Sync(deadline) || !NameTakenEarlier()) break;
    qCInfo(lcVirtualCamera, "Virtual camera: %s was taken at the same moment; choosing another",
           qUtf8Printable(nodeName));
    spa_hook_remove(&streamListener);
    pw_stream_destroy(stream);
    stream = nullptr;
    state = PW_STREAM_STATE_UNCONNECTED;
  }
  timer = pw_loop_add_timer(pw_thread_loop_get_loop(loop), &Impl::OnTimer, this);
  const std::int64_t period = std::int64_t(SPA_NSEC_PER_SEC / frameRate);
  timespec interval{time_t(period / SPA_NSEC_PER_SEC), long(period % SPA_NSEC_PER_SEC)};
  if (timer)
    pw_loop_update_timer(pw_thread_loop_get_loop(loop), timer, &interval, &interval, false);
  started = timer != nullptr;
  pw_thread_loop_unlock(loop);
  if (!timer) return fail(VirtualCameraFailure::StreamFailed, QStringLiteral("no PipeWire timer"));
  return true;
}

VirtualCamera::VirtualCamera() : impl_(std::make_unique<Impl>()) {}
VirtualCamera::~VirtualCamera() = default;

std::unique_ptr<VirtualCamera> VirtualCamera::Start(const VirtualCameraOptions& options,
                                                    VirtualCameraFailure* failure,
                                                    QString* detail) {
  VirtualCameraFailure ignoredFailure;
  QString ignoredDetail;
  if (!failure) failure = &ignoredFailure;
  if (!detail) detail = &ignoredDetail;
  *failure = VirtualCameraFailure::None;
  detail->clear();

  std::unique_ptr<VirtualCamera> camera(new VirtualCamera);
  Impl& impl = *camera->impl_;
  impl.size = VirtualCameraSize(options.size);
  impl.baseName =
      options.nodeName.isEmpty() ? QString::fromLatin1(kDefaultNodeName) : options.nodeName;
  impl.nodeName = impl.baseName;
  impl.plainDescription = options.description;
  impl.numberedDescription = options.numberedDescription;
  impl.frameRate = options.frameRate > 0 ? options.frameRate : 30;
  impl.frame.resize(std::size_t(impl.size.width()) * 2 * impl.size.height());
  ConvertXrgbToYuy2Letterboxed(nullptr, 0, QSize(), impl.frame.data(), impl.size.width() * 2,
                               impl.size);
  camera->ShowCard(options.card);
  // The caller says it, with `detail`, in one message.
  if (!impl.Connect(failure, detail)) return nullptr;
  return camera;
}

QSize VirtualCamera::PictureSize(QSize shown) const {
  return FitEvenSize(shown, impl_->size);
}

void VirtualCamera::TakePicture(const TBitmap& picture, std::int64_t) {
  // With no consumer, the hand-over is all it costs.
  if (!impl_->linked || picture.IsEmpty()) return;
  const QImage& image = picture.Image();
  impl_->mailbox.Put(image.constBits(), image.bytesPerLine(), image.size());
}

void VirtualCamera::ShowCard(const QString& text) {
  const QImage card = RenderCard(impl_->size, text);
  impl_->mailbox.Put(card.constBits(), card.bytesPerLine(), card.size());
}

QSize VirtualCamera::Size() const {
  return impl_->size;
}
QString VirtualCamera::NodeName() const {
  return impl_->nodeName;
}
QString VirtualCamera::Description() const {
  return QString::fromUtf8(impl_->description);
}
bool VirtualCamera::Linked() const {
  return impl_->linked;
}
VirtualCameraFailure VirtualCamera::Failure() const {
  return impl_->failure;
}

void VirtualCamera::WithholdBuffers() {
  pw_thread_loop_lock(impl_->loop);
  impl_->withhold = true;
  pw_thread_loop_unlock(impl_->loop);
}
