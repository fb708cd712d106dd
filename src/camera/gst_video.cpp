/*
 * Translates between GStreamer's caps, samples and buffers and the camera code's own formats and
 * frames. Each caps structure is read for its sizes, pixel formats and rate span, which are
 * multiplied out into a flat list; an entry from that list can be turned back into fixed caps. A
 * sample goes one of two ways by the name of its caps: JPEG bytes become a single plane, raw video
 * is described plane by plane. In both cases the pixels stay in GStreamer's memory, and the frame
 * carries a shared holder whose destructor ends the mapping.
 */
#include "camera/gst_video.h"

#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cmath>

#include "camera/jpeg_frame.h"

namespace {

struct Rate {
  int num = 0;
  int den = 1;
  double Fps() const { return den > 0 ? double(num) / den : 0.0; }
};

// The lowest and highest rate of a framerate field; 0/1 for none or a variable rate.
void RatesOf(const GValue* value, Rate& low, Rate& high) {
  // A zero numerator marks low and high as not set yet, so the first accepted rate fills both.
  // From 15/1, 30/1 and 30000/1001 low ends as 15/1 and high as 30/1.
  auto take = [&](int num, int den) {
    const Rate r{num, den};
    if (num <= 0 || den <= 0) return;
    if (high.num == 0 || r.Fps() > high.Fps()) high = r;
    if (low.num == 0 || r.Fps() < low.Fps()) low = r;
  };
  if (!value) return;
  if (GST_VALUE_HOLDS_FRACTION(value)) {
    take(gst_value_get_fraction_numerator(value), gst_value_get_fraction_denominator(value));
  } else if (GST_VALUE_HOLDS_FRACTION_RANGE(value)) {
    const GValue* min = gst_value_get_fraction_range_min(value);
    const GValue* max = gst_value_get_fraction_range_max(value);
    // Each end is taken on its own, so a range from 0/1 to 30/1 leaves both low and high at 30/1:
    // take refuses the zero end.
    take(gst_value_get_fraction_numerator(min), gst_value_get_fraction_denominator(min));
    // An open upper end (G_MAXINT/1) says nothing useful about the device.
    if (gst_value_get_fraction_numerator(max) < 1000 * gst_value_get_fraction_denominator(max))
      take(gst_value_get_fraction_numerator(max), gst_value_get_fraction_denominator(max));
  } else if (GST_VALUE_HOLDS_LIST(value)) {
    // Recursing lets a list hold fractions and ranges side by side, with low and high carried from
    // item to item.
    for (guint i = 0; i < gst_value_list_get_size(value); ++i)
      RatesOf(gst_value_list_get_value(value, i), low, high);
  }
}

struct Size {
  int width;
  int height;
};

// Fixed sizes as they are; for ranges the common sizes that fit.
QVector<Size> SizesOf(const GstStructure* s) {
  const GValue* w = gst_structure_get_value(s, "width");
  const GValue* h = gst_structure_get_value(s, "height");
  if (!w || !h) return {};
  if (G_VALUE_HOLDS_INT(w) && G_VALUE_HOLDS_INT(h)) {
    const int width = g_value_get_int(w), height = g_value_get_int(h);
    if (width > 0 && height > 0) return {{width, height}};
    return {};
  }
  // A fixed side becomes a range of one value, so a structure may fix the width and leave the
  // height open. The step is kept at 1 or more because it divides below.
  auto range = [](const GValue* v, int& lo, int& hi, int& step) {
    if (G_VALUE_HOLDS_INT(v)) {
      lo = hi = g_value_get_int(v);
      step = 1;
      return true;
    }
    if (!GST_VALUE_HOLDS_INT_RANGE(v)) return false;
    lo = gst_value_get_int_range_min(v);
    hi = gst_value_get_int_range_max(v);
    step = std::max(1, gst_value_get_int_range_step(v));
    return true;
  };
  int wLo, wHi, wStep, hLo, hHi, hStep;
  if (!range(w, wLo, wHi, wStep) || !range(h, hLo, hHi, hStep)) return {};
  static constexpr Size kCommon[] = {{3840, 2160}, {1920, 1080}, {1280, 720}, {1024, 768},
                                     {800, 600},   {640, 480},   {320, 240}};
  QVector<Size> sizes;
  // Steps count from the lower end. With widths 16 to 1920 and heights 16 to 1088, both in steps
  // of 16, 1280x720 fits (704 is 44 steps) but 1920x1080 does not (1064 is 66.5).
  for (const Size& c : kCommon)
    if (c.width >= wLo && c.width <= wHi && (c.width - wLo) % wStep == 0 && c.height >= hLo &&
        c.height <= hHi && (c.height - hLo) % hStep == 0)
      sizes.push_back(c);
  return sizes;
}

// An empty result makes the caller list nothing for the structure.
QVector<QString> RawFormatsOf(const GstStructure* s) {
  const GValue* f = gst_structure_get_value(s, "format");
  QVector<QString> names;
  if (!f) return names;
  if (G_VALUE_HOLDS_STRING(f)) {
    names.push_back(QString::fromUtf8(g_value_get_string(f)));
  } else if (GST_VALUE_HOLDS_LIST(f)) {
    for (guint i = 0; i < gst_value_list_get_size(f); ++i) {
      const GValue* v = gst_value_list_get_value(f, i);
      if (G_VALUE_HOLDS_STRING(v)) names.push_back(QString::fromUtf8(g_value_get_string(v)));
    }
  }
  return names;
}

YuvEncoding EncodingOf(const GstVideoInfo& info) {
  YuvEncoding e;
  const GstVideoColorimetry& c = GST_VIDEO_INFO_COLORIMETRY(&info);
  if (c.matrix == GST_VIDEO_COLOR_MATRIX_BT709)
    e.matrix = YuvEncoding::Bt709;
  else if (c.matrix == GST_VIDEO_COLOR_MATRIX_BT2020)
    e.matrix = YuvEncoding::Bt2020;
  // Only an explicit 0 to 255 range counts as full; an unknown range is taken as limited.
  e.fullRange = c.range == GST_VIDEO_COLOR_RANGE_0_255;
  return e;
}

// Keeps a buffer mapped (and referenced) for as long as a frame points into it.
struct MappedFrame {
  GstVideoFrame frame{};
  // Set only once the map has succeeded, since a failed map must not be unmapped.
  bool mapped = false;
  ~MappedFrame() {
    if (mapped) gst_video_frame_unmap(&frame);
  }
};

// Keeps a buffer mapped (and referenced) for as long as a JPEG frame points into it.
struct MappedBuffer {
  // Null until the map has succeeded, which tells the destructor whether there is anything to
  // undo.
  GstBuffer* buffer = nullptr;
  GstMapInfo map{};
  ~MappedBuffer() {
    if (!buffer) return;
    gst_buffer_unmap(buffer, &map);
    gst_buffer_unref(buffer);
  }
};

CameraFrame JpegFrameOfBuffer(GstBuffer* buffer) {
  if (!buffer) return {};
  auto mapped = std::make_shared<MappedBuffer>();
  if (!gst_buffer_map(buffer, &mapped->map, GST_MAP_READ)) return {};
  mapped->buffer = gst_buffer_ref(buffer);
  const QSize size = JpegPictureSize(mapped->map.data, mapped->map.size);
  // From here on an early return is enough to clean up: the holder unmaps and drops its reference.
  if (size.isEmpty()) return {};
  FramePlanes planes;
  planes.format = FrameFormat::Jpeg;
  planes.width = size.width();
  planes.height = size.height();
  planes.data[0] = mapped->map.data;
  // Compressed data has no rows, so the plane is one row whose stride is the whole byte count.
  planes.stride[0] = std::ptrdiff_t(mapped->map.size);
  planes.rows[0] = 1;
  return CameraFrame(planes, std::move(mapped));
}

}  // namespace

QVector<CameraFormatInfo> CameraFormatsOfCaps(const GstCaps* caps) {
  QVector<CameraFormatInfo> formats;
  if (!caps || gst_caps_is_any(caps)) return formats;
  for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
    const GstCapsFeatures* features = gst_caps_get_features(caps, i);
    if (features && !gst_caps_features_is_any(features) &&
        !gst_caps_features_is_equal(features, GST_CAPS_FEATURES_MEMORY_SYSTEM_MEMORY))
      continue;  // DMA-BUF and the like need more than a plain map
    const GstStructure* s = gst_caps_get_structure(caps, i);
    const bool jpeg = gst_structure_has_name(s, "image/jpeg");
    if (!jpeg && !gst_structure_has_name(s, "video/x-raw")) continue;
    // MJPEG has no raw format, so one empty name stands in to make the inner loop run once per
    // size.
    const QVector<QString> names = jpeg ? QVector<QString>{QString()} : RawFormatsOf(s);
    Rate low, high;
    RatesOf(gst_structure_get_value(s, "framerate"), low, high);
    // Two sizes and three formats give six entries, grouped by size and sharing one rate span.
    for (const Size& size : SizesOf(s)) {
      for (const QString& name : names) {
        if (!jpeg && name.isEmpty()) continue;
        CameraFormatInfo f;
        f.width = size.width;
        f.height = size.height;
        f.gstFormat = name;
        // A name that maps to Invalid is still listed, so whoever picks from the list has to look
        // at pixelFormat.
        f.pixelFormat = jpeg ? FrameFormat::Jpeg : FrameFormatFromGstName(name.toStdString());
        f.minFps = float(low.Fps());
        f.maxFps = float(high.Fps());
        // The exact fraction is kept beside the float so that CapsForFormat can ask for
        // 30000/1001, which 29.97 would not match.
        f.fpsNumerator = high.num;
        f.fpsDenominator = high.den;
        formats.push_back(f);
      }
    }
  }
  return formats;
}

GstCaps* CapsForFormat(const CameraFormatInfo& format) {
  const bool jpeg = format.pixelFormat == FrameFormat::Jpeg;
  GstCaps* caps = gst_caps_new_simple(jpeg ? "image/jpeg" : "video/x-raw", "width", G_TYPE_INT,
                                      format.width, "height", G_TYPE_INT, format.height, nullptr);
  // The structure belongs to the caps and is not freed here. It may be changed because the new
  // caps have no other owner yet.
  GstStructure* s = gst_caps_get_structure(caps, 0);
  if (!jpeg)
    gst_structure_set(s, "format", G_TYPE_STRING, format.gstFormat.toUtf8().constData(), nullptr);
  // Without a known rate the field is left out, so the caps accept whatever rate the source
  // settles on.
  if (format.fpsNumerator > 0 && format.fpsDenominator > 0)
    gst_structure_set(s, "framerate", GST_TYPE_FRACTION, format.fpsNumerator, format.fpsDenominator,
                      nullptr);
  return caps;
}

CameraFrame CameraFrameOfBuffer(const GstVideoInfo& info, GstBuffer* buffer) {
  const char* name = gst_video_format_to_string(GST_VIDEO_INFO_FORMAT(&info));
  const FrameFormat format = FrameFormatFromGstName(name ? name : "");
  if (!buffer || format == FrameFormat::Invalid) return {};
  auto mapped = std::make_shared<MappedFrame>();
  // Refuses a buffer without video meta that is smaller than the layout needs.
  if (!gst_video_frame_map(&mapped->frame, &info, buffer, GST_MAP_READ)) return {};
  mapped->mapped = true;
  // Read the layout from the mapped frame, not from info: the buffer's video meta can override
  // size, strides and offsets.
  const GstVideoFrame& vf = mapped->frame;
  FramePlanes planes;
  planes.format = format;
  planes.width = GST_VIDEO_FRAME_WIDTH(&vf);
  planes.height = GST_VIDEO_FRAME_HEIGHT(&vf);
  planes.encoding = EncodingOf(vf.info);
  const int count = std::min<int>(GST_VIDEO_FRAME_N_PLANES(&vf), PlaneCount(format));
  for (int p = 0; p < count; ++p) {
    const auto* data = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&vf, p));
    // Without video meta the whole buffer is mapped once, in map[0].
    const GstMapInfo& map = vf.map[p].data ? vf.map[p] : vf.map[0];
    // Rows are measured from the plane's start to the end of its mapping, not taken from the
    // picture's height. For 640x480 I420 in one 460800-byte block, U starts at 307200 and has
    // 153600 bytes to count. A start outside the mapping gives 0 rows.
    const auto* end = map.data + map.size;
    planes.data[p] = data;
    planes.stride[p] = GST_VIDEO_FRAME_PLANE_STRIDE(&vf, p);
    planes.rows[p] =
        data && data >= map.data && data < end
            ? RowsIn(end - data, planes.stride[p], PlaneRowBytes(format, p, planes.width))
            : 0;
  }
  return CameraFrame(planes, std::move(mapped));
}

CameraFrame CameraFrameOfSample(GstSample* sample) {
  GstVideoInfo info;
  // Caps and buffer are borrowed from the sample and not released here. The frame's holder takes
  // its own buffer reference, so the caller may drop the sample afterwards.
  GstCaps* caps = sample ? gst_sample_get_caps(sample) : nullptr;
  if (caps && gst_caps_get_size(caps) > 0 &&
      gst_structure_has_name(gst_caps_get_structure(caps, 0), "image/jpeg"))
    return JpegFrameOfBuffer(gst_sample_get_buffer(sample));
  if (!caps || !gst_video_info_from_caps(&info, caps)) return {};
  return CameraFrameOfBuffer(info, gst_sample_get_buffer(sample));
}

void ReadBusError(GstMessage* message,
                  const std::function<void(const GError& error, const char* debug)>& use) {
  GError* error = nullptr;
  gchar* debug = nullptr;
  gst_message_parse_error(message, &error, &debug);
  // The message must be an error message, because error is dereferenced unchecked. The callback
  // has to copy whatever it wants to keep.
  use(*error, debug);
  g_error_free(error);
  g_free(debug);
}
