#include "vcam_src.h"

#include <gst/video/video.h>
#include <stdio.h>

GST_DEBUG_CATEGORY_STATIC(vcam_src_debug);
#define GST_CAT_DEFAULT vcam_src_debug

enum { PROP_0, PROP_CAMERA };

// Time the square takes to cross the frame and come back.
#define SWEEP_PERIOD (4 * GST_SECOND)

struct _QuenvaleVcamSrc {
  GstPushSrc parent;

  gint camera;  // guarded by the object lock
  GstVideoInfo info;
  guint8* background;  // one pre-drawn frame in the negotiated layout
  guint64 frames;
  GstClockTime first_pts;
};

G_DEFINE_TYPE(QuenvaleVcamSrc, quenvale_vcam_src, GST_TYPE_PUSH_SRC)

typedef struct {
  gint width, height;
} VcamSize;

static const VcamSize kSizes[] = {
    {1920, 1080}, {1280, 720}, {800, 600}, {640, 480}, {320, 240},
};

typedef struct {
  const gchar* format;
  gint fps;
} VcamPixelFormat;

static const VcamPixelFormat kPixelFormats[] = {{"YUY2", 30}, {"NV12", 15}};

// QUENVALE_VCAM_SIZES: the sizes offered instead of the usual ones, as "WxH,WxH"; sizes up to
// 3840 x 2160 with even sides, the rest is ignored. Used by the whole-program benchmark.
static gsize sizes_from_environment(VcamSize* sizes, gsize capacity) {
  const gchar* text = g_getenv("QUENVALE_VCAM_SIZES");
  if (!text) return 0;
  gchar** items = g_strsplit(text, ",", -1);
  gsize count = 0;
  for (gchar** item = items; *item && count < capacity; ++item) {
    gint width = 0, height = 0;
    if (sscanf(*item, "%dx%d", &width, &height) == 2 && width > 0 && height > 0 && width <= 3840 &&
        height <= 2160 && width % 2 == 0 && height % 2 == 0) {
      sizes[count].width = width;
      sizes[count].height = height;
      ++count;
    }
  }
  g_strfreev(items);
  return count;
}

GstCaps* quenvale_vcam_caps(void) {
  VcamSize chosen[8];
  gsize count = sizes_from_environment(chosen, G_N_ELEMENTS(chosen));
  const VcamSize* sizes = count > 0 ? chosen : kSizes;
  if (count == 0) count = G_N_ELEMENTS(kSizes);
  GstCaps* caps = gst_caps_new_empty();
  for (gsize s = 0; s < count; ++s) {
    for (gsize f = 0; f < G_N_ELEMENTS(kPixelFormats); ++f) {
      gst_caps_append_structure(
          caps,
          gst_structure_new("video/x-raw", "format", G_TYPE_STRING, kPixelFormats[f].format,
                            "width", G_TYPE_INT, sizes[s].width, "height", G_TYPE_INT,
                            sizes[s].height, "framerate", GST_TYPE_FRACTION, kPixelFormats[f].fps,
                            1, "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, NULL));
    }
  }
  return caps;
}

// Background tint (U, V) of each camera, so that the cameras look different.
static const guint8 kTints[][2] = {{160, 110}, {96, 170}, {90, 90}, {170, 160}};

static void put_pixel(GstVideoFrame* frame, gint x, gint y, guint8 luma, guint8 u, guint8 v) {
  guint8* plane0 = GST_VIDEO_FRAME_PLANE_DATA(frame, 0);
  const gint stride0 = GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0);
  if (GST_VIDEO_FRAME_FORMAT(frame) == GST_VIDEO_FORMAT_YUY2) {
    guint8* pair = plane0 + (gsize)y * stride0 + 4 * (x / 2);
    pair[x % 2 == 0 ? 0 : 2] = luma;
    pair[1] = u;
    pair[3] = v;
  } else {
    plane0[(gsize)y * stride0 + x] = luma;
    guint8* uv = (guint8*)GST_VIDEO_FRAME_PLANE_DATA(frame, 1) +
                 (gsize)(y / 2) * GST_VIDEO_FRAME_PLANE_STRIDE(frame, 1) + 2 * (x / 2);
    uv[0] = u;
    uv[1] = v;
  }
}

// Dark on the left, bright on the right, with a checkered texture and a yellow
// marker in the top-left corner: no part of it is left-right symmetric.
static void draw_background(GstVideoFrame* frame, gint camera) {
  const gint width = GST_VIDEO_FRAME_WIDTH(frame);
  const gint height = GST_VIDEO_FRAME_HEIGHT(frame);
  const gint cell = MAX(height / 12, 2);
  const guint8* tint = kTints[camera % G_N_ELEMENTS(kTints)];
  for (gint y = 0; y < height; ++y) {
    for (gint x = 0; x < width; ++x) {
      const gboolean marker =
          x >= cell / 2 && x < cell / 2 + 2 * cell && y >= cell / 2 && y < cell / 2 + 2 * cell;
      if (marker) {
        put_pixel(frame, x, y, 210, 16, 146);
      } else {
        const gint ramp = 40 + 110 * x / MAX(width - 1, 1);
        const gint texture = ((x / cell + y / cell) % 2 == 0) ? 14 : -14;
        put_pixel(frame, x, y, (guint8)(ramp + texture), tint[0], tint[1]);
      }
    }
  }
}

// A black and white checkered square on a horizontal back-and-forth path;
// its texture makes every pixel it covers change as it moves.
static void draw_square(GstVideoFrame* frame, GstClockTime time) {
  const gint width = GST_VIDEO_FRAME_WIDTH(frame);
  const gint height = GST_VIDEO_FRAME_HEIGHT(frame);
  const gint side = (height / 5) & ~1;
  const gint cell = MAX(side / 4, 1);
  const gdouble phase = (gdouble)(time % SWEEP_PERIOD) / SWEEP_PERIOD;
  const gdouble travel = phase < 0.5 ? 2 * phase : 2 - 2 * phase;
  const gint left = (gint)(travel * (width - side)) & ~1;
  const gint top = ((height - side) / 2) & ~1;
  for (gint y = 0; y < side; ++y) {
    for (gint x = 0; x < side; ++x) {
      const guint8 luma = ((x / cell + y / cell) % 2 == 0) ? 235 : 16;
      put_pixel(frame, left + x, top + y, luma, 128, 128);
    }
  }
}

static gboolean quenvale_vcam_src_set_caps(GstBaseSrc* base, GstCaps* caps) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  GstVideoInfo info;
  if (!gst_video_info_from_caps(&info, caps)) return FALSE;
  const GstVideoFormat format = GST_VIDEO_INFO_FORMAT(&info);
  if (format != GST_VIDEO_FORMAT_YUY2 && format != GST_VIDEO_FORMAT_NV12) return FALSE;
  if (GST_VIDEO_INFO_FPS_N(&info) <= 0) return FALSE;

  GST_OBJECT_LOCK(self);
  const gint camera = self->camera;
  GST_OBJECT_UNLOCK(self);

  guint8* background = g_malloc(GST_VIDEO_INFO_SIZE(&info));
  GstVideoFrame frame;
  GstBuffer* wrapper = gst_buffer_new_wrapped_full(0, background, GST_VIDEO_INFO_SIZE(&info), 0,
                                                   GST_VIDEO_INFO_SIZE(&info), NULL, NULL);
  if (gst_video_frame_map(&frame, &info, wrapper, GST_MAP_WRITE)) {
    draw_background(&frame, camera);
    gst_video_frame_unmap(&frame);
  }
  gst_buffer_unref(wrapper);

  // A new frame rate counts frames from where the old one stopped.
  if (self->frames > 0 && GST_VIDEO_INFO_FPS_N(&self->info) > 0) {
    self->first_pts +=
        gst_util_uint64_scale(self->frames, GST_VIDEO_INFO_FPS_D(&self->info) * GST_SECOND,
                              GST_VIDEO_INFO_FPS_N(&self->info));
    self->frames = 0;
  }
  g_free(self->background);
  self->background = background;
  self->info = info;
  GST_DEBUG_OBJECT(self, "camera %d streams %" GST_PTR_FORMAT, camera, caps);
  return TRUE;
}

static gboolean quenvale_vcam_src_start(GstBaseSrc* base) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  self->frames = 0;
  self->first_pts = GST_CLOCK_TIME_NONE;
  return TRUE;
}

static gboolean quenvale_vcam_src_stop(GstBaseSrc* base) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  g_clear_pointer(&self->background, g_free);
  gst_video_info_init(&self->info);
  return TRUE;
}

// Current running time; a source started late in a running pipeline must not
// send a burst of frames to catch up from zero.
static GstClockTime running_time_now(GstElement* element) {
  GstClock* clock = gst_element_get_clock(element);
  if (!clock) return 0;
  const GstClockTime now = gst_clock_get_time(clock);
  const GstClockTime base = gst_element_get_base_time(element);
  gst_object_unref(clock);
  return now > base ? now - base : 0;
}

static GstFlowReturn quenvale_vcam_src_create(GstPushSrc* push, GstBuffer** out) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(push);
  if (!self->background) return GST_FLOW_NOT_NEGOTIATED;

  const gsize size = GST_VIDEO_INFO_SIZE(&self->info);
  GstBuffer* buffer = gst_buffer_new_allocate(NULL, size, NULL);
  if (!buffer) return GST_FLOW_ERROR;
  gst_buffer_fill(buffer, 0, self->background, size);

  if (!GST_CLOCK_TIME_IS_VALID(self->first_pts))
    self->first_pts = running_time_now(GST_ELEMENT(self));
  const gint fps_n = GST_VIDEO_INFO_FPS_N(&self->info);
  const gint fps_d = GST_VIDEO_INFO_FPS_D(&self->info);
  const GstClockTime offset = gst_util_uint64_scale(self->frames, fps_d * GST_SECOND, fps_n);
  const GstClockTime next = gst_util_uint64_scale(self->frames + 1, fps_d * GST_SECOND, fps_n);

  GstVideoFrame frame;
  if (!gst_video_frame_map(&frame, &self->info, buffer, GST_MAP_WRITE)) {
    gst_buffer_unref(buffer);
    return GST_FLOW_ERROR;
  }
  draw_square(&frame, self->first_pts + offset);
  gst_video_frame_unmap(&frame);

  GST_BUFFER_PTS(buffer) = self->first_pts + offset;
  GST_BUFFER_DTS(buffer) = GST_CLOCK_TIME_NONE;
  GST_BUFFER_DURATION(buffer) = next - offset;
  GST_BUFFER_OFFSET(buffer) = self->frames;
  GST_BUFFER_OFFSET_END(buffer) = self->frames + 1;
  ++self->frames;
  *out = buffer;
  return GST_FLOW_OK;
}

// Make the base class wait on the clock until each frame's time has come.
static void quenvale_vcam_src_get_times(GstBaseSrc* base, GstBuffer* buffer, GstClockTime* start,
                                        GstClockTime* end) {
  (void)base;
  *start = GST_BUFFER_PTS(buffer);
  *end = GST_CLOCK_TIME_IS_VALID(*start) && GST_BUFFER_DURATION_IS_VALID(buffer)
             ? *start + GST_BUFFER_DURATION(buffer)
             : GST_CLOCK_TIME_NONE;
}

static gboolean quenvale_vcam_src_query(GstBaseSrc* base, GstQuery* query) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  if (GST_QUERY_TYPE(query) == GST_QUERY_LATENCY && GST_VIDEO_INFO_FPS_N(&self->info) > 0) {
    // Like a real camera: a frame is ready one frame period after it began.
    const GstClockTime latency = gst_util_uint64_scale(
        GST_SECOND, GST_VIDEO_INFO_FPS_D(&self->info), GST_VIDEO_INFO_FPS_N(&self->info));
    gst_query_set_latency(query, TRUE, latency, GST_CLOCK_TIME_NONE);
    return TRUE;
  }
  return GST_BASE_SRC_CLASS(quenvale_vcam_src_parent_class)->query(base, query);
}

static void quenvale_vcam_src_set_property(GObject* object, guint id, const GValue* value,
                                           GParamSpec* spec) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(object);
  if (id == PROP_CAMERA) {
    GST_OBJECT_LOCK(self);
    self->camera = g_value_get_int(value);
    GST_OBJECT_UNLOCK(self);
  } else {
    G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
  }
}

static void quenvale_vcam_src_get_property(GObject* object, guint id, GValue* value,
                                           GParamSpec* spec) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(object);
  if (id == PROP_CAMERA) {
    GST_OBJECT_LOCK(self);
    g_value_set_int(value, self->camera);
    GST_OBJECT_UNLOCK(self);
  } else {
    G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
  }
}

static void quenvale_vcam_src_finalize(GObject* object) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(object);
  g_free(self->background);
  G_OBJECT_CLASS(quenvale_vcam_src_parent_class)->finalize(object);
}

static void quenvale_vcam_src_class_init(QuenvaleVcamSrcClass* klass) {
  GObjectClass* object_class = G_OBJECT_CLASS(klass);
  GstElementClass* element_class = GST_ELEMENT_CLASS(klass);
  GstBaseSrcClass* base_class = GST_BASE_SRC_CLASS(klass);
  GstPushSrcClass* push_class = GST_PUSH_SRC_CLASS(klass);

  object_class->set_property = quenvale_vcam_src_set_property;
  object_class->get_property = quenvale_vcam_src_get_property;
  object_class->finalize = quenvale_vcam_src_finalize;
  g_object_class_install_property(
      object_class, PROP_CAMERA,
      g_param_spec_int("camera", "Camera", "Index of the virtual camera, selects its look", 0, 63,
                       0, G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS));

  GstCaps* caps = quenvale_vcam_caps();
  gst_element_class_add_pad_template(
      element_class, gst_pad_template_new("src", GST_PAD_SRC, GST_PAD_ALWAYS, caps));
  gst_caps_unref(caps);
  gst_element_class_set_static_metadata(element_class, "Quenvale virtual camera", "Source/Video",
                                        "Live moving test picture for end-to-end tests",
                                        "Quenvale developers");

  base_class->set_caps = quenvale_vcam_src_set_caps;
  base_class->start = quenvale_vcam_src_start;
  base_class->stop = quenvale_vcam_src_stop;
  base_class->get_times = quenvale_vcam_src_get_times;
  base_class->query = quenvale_vcam_src_query;
  push_class->create = quenvale_vcam_src_create;

  GST_DEBUG_CATEGORY_INIT(vcam_src_debug, "quenvalevcamsrc", 0, "Quenvale virtual camera");
}

static void quenvale_vcam_src_init(QuenvaleVcamSrc* self) {
  gst_video_info_init(&self->info);
  self->first_pts = GST_CLOCK_TIME_NONE;
  gst_base_src_set_live(GST_BASE_SRC(self), TRUE);
  gst_base_src_set_format(GST_BASE_SRC(self), GST_FORMAT_TIME);
}
