#include "vcam_src.h"

#include <glib/gstdio.h>
#include <gst/video/video.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>  // after stdio.h, which it needs

GST_DEBUG_CATEGORY_STATIC(vcam_src_debug);
#define GST_CAT_DEFAULT vcam_src_debug

enum { PROP_0, PROP_CAMERA };

// Time the square takes to cross the frame and come back.
#define SWEEP_PERIOD (4 * GST_SECOND)
// Positions of the square that MJPEG frames show, evenly over a sweep: a new one every 100 ms.
#define JPEG_STEPS 40

struct _QuenvaleVcamSrc {
  GstPushSrc parent;

  gint camera;  // guarded by the object lock
  GstVideoInfo info;
  guint8* background;  // one pre-drawn frame in the negotiated layout
  // Frames come from a pool of their own, as a webcam's driver hands out the same few buffers:
  // freshly allocated frames would add page faults that a real camera does not cost.
  GstBufferPool* pool;
  guint64 frames;
  GstClockTime first_pts;
  gboolean jpeg;  // the frames go out JPEG-compressed; info is their 4:4:4 drawing
  // The JPEG frames, one per step of the square's sweep, compressed once when the format is set:
  // compressing every frame would make the camera cost more than a webcam's hardware encoder.
  GstBuffer* jpeg_frames[JPEG_STEPS];
  gboolean unlocking;   // a stalled create() gives up
  gint64 control_read;  // monotonic time the control file was last read
  VcamControl control;
  gint64 stats_start;  // monotonic time of the first frame, for QUENVALE_VCAM_STATS
};

G_DEFINE_TYPE(QuenvaleVcamSrc, quenvale_vcam_src, GST_TYPE_PUSH_SRC)

typedef struct {
  const gchar* format;  // NULL: image/jpeg
  gint width, height, fps;
} VcamMode;

static const VcamMode kDefaultModes[] = {
    {"YUY2", 1920, 1080, 30}, {"NV12", 1920, 1080, 15}, {"YUY2", 1280, 720, 30},
    {"NV12", 1280, 720, 15},  {"YUY2", 800, 600, 30},   {"NV12", 800, 600, 15},
    {"YUY2", 640, 480, 30},   {"NV12", 640, 480, 15},   {"YUY2", 320, 240, 30},
    {"NV12", 320, 240, 15},
};

// A typical webcam: 1080p at 30 fps only as MJPEG; raw YUYV is slow at large sizes.
static const VcamMode kWebcamModes[] = {
    {NULL, 1920, 1080, 30},  {NULL, 1280, 720, 30},   {NULL, 640, 480, 30},
    {"YUY2", 1920, 1080, 5}, {"YUY2", 1280, 720, 10}, {"YUY2", 640, 480, 30},
};

static void append_modes(GstCaps* caps, const VcamMode* modes, gsize count) {
  for (gsize i = 0; i < count; ++i) {
    GstStructure* s = modes[i].format ? gst_structure_new("video/x-raw", "format", G_TYPE_STRING,
                                                          modes[i].format, NULL)
                                      : gst_structure_new_empty("image/jpeg");
    gst_structure_set(s, "width", G_TYPE_INT, modes[i].width, "height", G_TYPE_INT, modes[i].height,
                      "framerate", GST_TYPE_FRACTION, modes[i].fps, 1, "pixel-aspect-ratio",
                      GST_TYPE_FRACTION, 1, 1, NULL);
    gst_caps_append_structure(caps, s);
  }
}

// The infrared node of a face-login camera: grey alone.
static const VcamMode kInfraredModes[] = {{"GRAY8", 640, 360, 30}};

static gboolean webcam_profile(void) {
  return g_strcmp0(g_getenv("QUENVALE_VCAM_PROFILE"), "webcam") == 0;
}

gboolean quenvale_vcam_laptop_profile(void) {
  return g_strcmp0(g_getenv("QUENVALE_VCAM_PROFILE"), "laptop") == 0;
}

// QUENVALE_VCAM_SIZES: the sizes offered instead of the usual ones, as "WxH,WxH", each as YUY2 at
// 30 fps and NV12 at 15; "WxH:FORMAT" offers that size in FORMAT alone (YUY2, NV12, I420 or MJPEG)
// at 30 fps. Sizes up to 3840 x 2160 with even sides; the rest is ignored. Used by the
// whole-program benchmark.
static gsize modes_from_environment(VcamMode* modes, gsize capacity) {
  static const gchar* const kFormats[] = {"YUY2", "NV12", "I420"};
  const gchar* text = g_getenv("QUENVALE_VCAM_SIZES");
  if (!text) return 0;
  gchar** items = g_strsplit(text, ",", -1);
  gsize count = 0;
  for (gchar** item = items; *item && count + 2 <= capacity; ++item) {
    gint width = 0, height = 0;
    gchar format[8] = "";
    const int fields = sscanf(*item, "%dx%d:%7s", &width, &height, format);
    if (fields < 2 || width <= 0 || height <= 0 || width > 3840 || height > 2160 ||
        width % 2 != 0 || height % 2 != 0)
      continue;
    if (fields == 2) {
      modes[count++] = (VcamMode){"YUY2", width, height, 30};
      modes[count++] = (VcamMode){"NV12", width, height, 15};
    } else if (g_strcmp0(format, "MJPEG") == 0) {
      modes[count++] = (VcamMode){NULL, width, height, 30};
    } else {
      for (gsize f = 0; f < G_N_ELEMENTS(kFormats); ++f)
        if (g_strcmp0(format, kFormats[f]) == 0)
          modes[count++] = (VcamMode){kFormats[f], width, height, 30};
    }
  }
  g_strfreev(items);
  return count;
}

GstCaps* quenvale_vcam_caps(gint camera) {
  VcamMode chosen[16];
  const gsize count = modes_from_environment(chosen, G_N_ELEMENTS(chosen));
  GstCaps* caps = gst_caps_new_empty();
  if (count > 0)
    append_modes(caps, chosen, count);
  else if (quenvale_vcam_laptop_profile() && camera == 1)
    append_modes(caps, kInfraredModes, G_N_ELEMENTS(kInfraredModes));
  else if (webcam_profile() || quenvale_vcam_laptop_profile())
    append_modes(caps, kWebcamModes, G_N_ELEMENTS(kWebcamModes));
  else
    append_modes(caps, kDefaultModes, G_N_ELEMENTS(kDefaultModes));
  return caps;
}

// Whatever a source may be asked for, whichever profile the registry was built under.
static GstCaps* template_caps(void) {
  GstCaps* caps = gst_caps_new_empty();
  append_modes(caps, kDefaultModes, G_N_ELEMENTS(kDefaultModes));
  append_modes(caps, kWebcamModes, G_N_ELEMENTS(kWebcamModes));
  append_modes(caps, kInfraredModes, G_N_ELEMENTS(kInfraredModes));
  VcamMode chosen[16];
  append_modes(caps, chosen, modes_from_environment(chosen, G_N_ELEMENTS(chosen)));
  return caps;
}

void quenvale_vcam_read_control(VcamControl* control) {
  control->count = 1;
  control->busy = FALSE;
  control->stall = FALSE;
  control->denied = FALSE;
  control->badcaps = FALSE;
  const gchar* text = g_getenv("QUENVALE_VCAM_COUNT");
  if (text && *text) {
    gchar* end = NULL;
    const gint64 count = g_ascii_strtoll(text, &end, 10);
    if (*end == '\0') control->count = (gint)CLAMP(count, 0, 8);
  }
  const gchar* path = g_getenv("QUENVALE_VCAM_CONTROL");
  gchar* contents = NULL;
  if (!path || !g_file_get_contents(path, &contents, NULL, NULL)) return;
  gchar** lines = g_strsplit(contents, "\n", -1);
  for (gchar** line = lines; *line; ++line) {
    gchar** kv = g_strsplit(g_strstrip(*line), "=", 2);
    if (kv[0] && kv[1]) {
      const gint value = (gint)g_ascii_strtoll(kv[1], NULL, 10);
      if (g_strcmp0(kv[0], "count") == 0) control->count = CLAMP(value, 0, 8);
      if (g_strcmp0(kv[0], "busy") == 0) control->busy = value != 0;
      if (g_strcmp0(kv[0], "stall") == 0) control->stall = value != 0;
      if (g_strcmp0(kv[0], "denied") == 0) control->denied = value != 0;
      if (g_strcmp0(kv[0], "badcaps") == 0) control->badcaps = value != 0;
    }
    g_strfreev(kv);
  }
  g_strfreev(lines);
  g_free(contents);
}

// The control as of at most 100 ms ago.
static const VcamControl* current_control(QuenvaleVcamSrc* self) {
  const gint64 now = g_get_monotonic_time();
  if (self->control_read == 0 || now - self->control_read >= 100000) {
    quenvale_vcam_read_control(&self->control);
    self->control_read = now;
  }
  return &self->control;
}

// Background tint (U, V) of each camera, so that the cameras look different.
static const guint8 kTints[][2] = {{160, 110}, {96, 170}, {90, 90}, {170, 160}};

static void put_pixel(GstVideoFrame* frame, gint x, gint y, guint8 luma, guint8 u, guint8 v) {
  guint8* plane0 = GST_VIDEO_FRAME_PLANE_DATA(frame, 0);
  const gint stride0 = GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0);
  if (GST_VIDEO_FRAME_FORMAT(frame) == GST_VIDEO_FORMAT_v308) {
    guint8* p = plane0 + (gsize)y * stride0 + 3 * x;
    p[0] = luma;
    p[1] = u;
    p[2] = v;
  } else if (GST_VIDEO_FRAME_FORMAT(frame) == GST_VIDEO_FORMAT_YUY2) {
    guint8* pair = plane0 + (gsize)y * stride0 + 4 * (x / 2);
    pair[x % 2 == 0 ? 0 : 2] = luma;
    pair[1] = u;
    pair[3] = v;
  } else if (GST_VIDEO_FRAME_FORMAT(frame) == GST_VIDEO_FORMAT_GRAY8) {
    plane0[(gsize)y * stride0 + x] = luma;
  } else if (GST_VIDEO_FRAME_FORMAT(frame) == GST_VIDEO_FORMAT_I420) {
    plane0[(gsize)y * stride0 + x] = luma;
    const gsize c = (gsize)(y / 2) * GST_VIDEO_FRAME_PLANE_STRIDE(frame, 1) + x / 2;
    ((guint8*)GST_VIDEO_FRAME_PLANE_DATA(frame, 1))[c] = u;
    ((guint8*)GST_VIDEO_FRAME_PLANE_DATA(frame, 2))[c] = v;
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

// Compresses a packed 4:4:4 Y'CbCr frame to a JPEG buffer, like a webcam's MJPEG stream.
static GstBuffer* compress_jpeg(const GstVideoInfo* info, const guint8* pixels) {
  struct jpeg_compress_struct cinfo;
  struct jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* out = NULL;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = (JDIMENSION)GST_VIDEO_INFO_WIDTH(info);
  cinfo.image_height = (JDIMENSION)GST_VIDEO_INFO_HEIGHT(info);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_YCbCr;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 80, TRUE);
  cinfo.dct_method = JDCT_IFAST;
  jpeg_start_compress(&cinfo, TRUE);
  const gint stride = GST_VIDEO_INFO_PLANE_STRIDE(info, 0);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = (JSAMPROW)(pixels + (gsize)cinfo.next_scanline * stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return gst_buffer_new_wrapped_full(0, out, size, 0, size, out, free);
}

static void release_jpeg_frames(GstBuffer** frames) {
  for (gint k = 0; k < JPEG_STEPS; ++k) gst_clear_buffer(&frames[k]);
}

// The JPEG frames of every step of the sweep over the drawn background; FALSE if one fails.
static gboolean compress_jpeg_frames(const GstVideoInfo* info, const guint8* background,
                                     GstBuffer** frames) {
  const gsize size = GST_VIDEO_INFO_SIZE(info);
  guint8* pixels = g_malloc(size);
  GstBuffer* wrapper = gst_buffer_new_wrapped_full(0, pixels, size, 0, size, NULL, NULL);
  gboolean ok = TRUE;
  for (gint k = 0; k < JPEG_STEPS && ok; ++k) {
    memcpy(pixels, background, size);
    GstVideoFrame frame;
    ok = gst_video_frame_map(&frame, info, wrapper, GST_MAP_WRITE);
    if (!ok) break;
    draw_square(&frame, gst_util_uint64_scale(k, SWEEP_PERIOD, JPEG_STEPS));
    gst_video_frame_unmap(&frame);
    frames[k] = compress_jpeg(info, pixels);
  }
  gst_buffer_unref(wrapper);
  g_free(pixels);
  if (!ok) release_jpeg_frames(frames);
  return ok;
}

static void release_pool(QuenvaleVcamSrc* self) {
  if (!self->pool) return;
  gst_buffer_pool_set_active(self->pool, FALSE);  // buffers still out are freed on return
  gst_clear_object(&self->pool);
}

static gboolean quenvale_vcam_src_set_caps(GstBaseSrc* base, GstCaps* caps) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  // A driver that lists formats it then refuses: negotiation fails.
  if (current_control(self)->badcaps) return FALSE;
  GstVideoInfo info;
  const GstStructure* s = gst_caps_get_structure(caps, 0);
  const gboolean jpeg = gst_structure_has_name(s, "image/jpeg");
  if (jpeg) {
    // Drawn as packed 4:4:4 Y'CbCr, the layout libjpeg takes as it is.
    gint width = 0, height = 0, fps_n = 0, fps_d = 1;
    if (!gst_structure_get_int(s, "width", &width) ||
        !gst_structure_get_int(s, "height", &height) ||
        !gst_structure_get_fraction(s, "framerate", &fps_n, &fps_d))
      return FALSE;
    gst_video_info_set_format(&info, GST_VIDEO_FORMAT_v308, width, height);
    GST_VIDEO_INFO_FPS_N(&info) = fps_n;
    GST_VIDEO_INFO_FPS_D(&info) = fps_d;
  } else {
    if (!gst_video_info_from_caps(&info, caps)) return FALSE;
    const GstVideoFormat format = GST_VIDEO_INFO_FORMAT(&info);
    if (format != GST_VIDEO_FORMAT_YUY2 && format != GST_VIDEO_FORMAT_NV12 &&
        format != GST_VIDEO_FORMAT_I420 && format != GST_VIDEO_FORMAT_GRAY8)
      return FALSE;
  }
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
  GstBuffer* jpeg_frames[JPEG_STEPS] = {NULL};
  GstBufferPool* pool = NULL;
  if (jpeg) {
    if (!compress_jpeg_frames(&info, background, jpeg_frames)) {
      g_free(background);
      return FALSE;
    }
  } else {
    pool = gst_buffer_pool_new();
    GstStructure* config = gst_buffer_pool_get_config(pool);
    GstCaps* pool_caps = gst_video_info_to_caps(&info);
    gst_buffer_pool_config_set_params(config, pool_caps, (guint)GST_VIDEO_INFO_SIZE(&info), 2, 0);
    gst_caps_unref(pool_caps);
    if (!gst_buffer_pool_set_config(pool, config) || !gst_buffer_pool_set_active(pool, TRUE)) {
      gst_object_unref(pool);
      g_free(background);
      return FALSE;
    }
  }
  release_pool(self);
  self->pool = pool;
  release_jpeg_frames(self->jpeg_frames);
  memcpy(self->jpeg_frames, jpeg_frames, sizeof jpeg_frames);
  g_free(self->background);
  self->background = background;
  self->info = info;
  self->jpeg = jpeg;
  GST_DEBUG_OBJECT(self, "camera %d streams %" GST_PTR_FORMAT, camera, caps);
  return TRUE;
}

static gboolean quenvale_vcam_src_start(GstBaseSrc* base) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  self->frames = 0;
  self->first_pts = GST_CLOCK_TIME_NONE;
  self->control_read = 0;
  self->stats_start = 0;
  const VcamControl* control = current_control(self);
  GST_OBJECT_LOCK(self);
  const gint camera = self->camera;
  GST_OBJECT_UNLOCK(self);
  if (camera >= control->count) {
    GST_ELEMENT_ERROR(self, RESOURCE, NOT_FOUND, ("Camera %d is not plugged in", camera), (NULL));
    return FALSE;
  }
  if (control->busy) {
    GST_ELEMENT_ERROR(self, RESOURCE, BUSY, ("Device is busy"), (NULL));
    return FALSE;
  }
  if (control->denied) {
    // As v4l2src words it for a device node the user may not open.
    GST_ELEMENT_ERROR(self, RESOURCE, OPEN_READ_WRITE,
                      ("Could not open device for reading and writing."),
                      ("system error: Permission denied"));
    return FALSE;
  }
  return TRUE;
}

// The modes of the profile in use; the pad template holds those of every profile.
static GstCaps* quenvale_vcam_src_get_caps(GstBaseSrc* base, GstCaps* filter) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  GST_OBJECT_LOCK(self);
  const gint camera = self->camera;
  GST_OBJECT_UNLOCK(self);
  GstCaps* caps = quenvale_vcam_caps(camera);
  if (!filter) return caps;
  GstCaps* both = gst_caps_intersect_full(filter, caps, GST_CAPS_INTERSECT_FIRST);
  gst_caps_unref(caps);
  return both;
}

static gboolean quenvale_vcam_src_unlock(GstBaseSrc* base) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  GST_OBJECT_LOCK(self);
  self->unlocking = TRUE;
  GST_OBJECT_UNLOCK(self);
  return TRUE;
}

static gboolean quenvale_vcam_src_unlock_stop(GstBaseSrc* base) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  GST_OBJECT_LOCK(self);
  self->unlocking = FALSE;
  GST_OBJECT_UNLOCK(self);
  return TRUE;
}

static gboolean is_unlocking(QuenvaleVcamSrc* self) {
  GST_OBJECT_LOCK(self);
  const gboolean unlocking = self->unlocking;
  GST_OBJECT_UNLOCK(self);
  return unlocking;
}

// QUENVALE_VCAM_STATS: what is streamed and how fast, for tests to read.
static void write_stats(QuenvaleVcamSrc* self) {
  const gchar* path = g_getenv("QUENVALE_VCAM_STATS");
  if (!path) return;
  const gint64 now = g_get_monotonic_time();
  if (self->stats_start == 0) self->stats_start = now;
  if (self->frames % 15 != 0) return;
  gchar* text = g_strdup_printf(
      "media=%s\nwidth=%d\nheight=%d\nframes=%" G_GUINT64_FORMAT "\nmicroseconds=%" G_GINT64_FORMAT
      "\n",
      self->jpeg ? "image/jpeg" : gst_video_format_to_string(GST_VIDEO_INFO_FORMAT(&self->info)),
      GST_VIDEO_INFO_WIDTH(&self->info), GST_VIDEO_INFO_HEIGHT(&self->info), self->frames,
      now - self->stats_start);
  gchar* temporary = g_strconcat(path, ".new", NULL);
  if (g_file_set_contents(temporary, text, -1, NULL)) g_rename(temporary, path);
  g_free(temporary);
  g_free(text);
}

static gboolean quenvale_vcam_src_stop(GstBaseSrc* base) {
  QuenvaleVcamSrc* self = QUENVALE_VCAM_SRC(base);
  release_pool(self);
  release_jpeg_frames(self->jpeg_frames);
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
  if (!self->background || (!self->pool && !self->jpeg)) return GST_FLOW_NOT_NEGOTIATED;

  // Unplugged: the device is gone, as a real one fails its next read.
  GST_OBJECT_LOCK(self);
  const gint camera = self->camera;
  GST_OBJECT_UNLOCK(self);
  if (camera >= current_control(self)->count) {
    GST_ELEMENT_ERROR(self, RESOURCE, READ, ("Camera %d was unplugged", camera), (NULL));
    return GST_FLOW_ERROR;
  }
  // Stalled: nothing comes, and nothing says why.
  if (current_control(self)->stall) {
    while (current_control(self)->stall) {
      if (is_unlocking(self)) return GST_FLOW_FLUSHING;
      g_usleep(20000);
    }
    self->first_pts = GST_CLOCK_TIME_NONE;  // resume at the current time, not with a burst
    self->frames = 0;
  }

  if (!GST_CLOCK_TIME_IS_VALID(self->first_pts))
    self->first_pts = running_time_now(GST_ELEMENT(self));
  const gint fps_n = GST_VIDEO_INFO_FPS_N(&self->info);
  const gint fps_d = GST_VIDEO_INFO_FPS_D(&self->info);
  const GstClockTime offset = gst_util_uint64_scale(self->frames, fps_d * GST_SECOND, fps_n);
  const GstClockTime next = gst_util_uint64_scale(self->frames + 1, fps_d * GST_SECOND, fps_n);

  GstBuffer* buffer = NULL;
  if (self->jpeg) {
    // The step the square has reached; the copy shares the compressed bytes.
    const guint64 step =
        gst_util_uint64_scale((self->first_pts + offset) % SWEEP_PERIOD, JPEG_STEPS, SWEEP_PERIOD);
    buffer = gst_buffer_copy(self->jpeg_frames[step]);
  } else {
    const GstFlowReturn acquired = gst_buffer_pool_acquire_buffer(self->pool, &buffer, NULL);
    if (acquired != GST_FLOW_OK) return acquired;
    gst_buffer_fill(buffer, 0, self->background, GST_VIDEO_INFO_SIZE(&self->info));
    GstVideoFrame frame;
    if (!gst_video_frame_map(&frame, &self->info, buffer, GST_MAP_WRITE)) {
      gst_buffer_unref(buffer);
      return GST_FLOW_ERROR;
    }
    draw_square(&frame, self->first_pts + offset);
    gst_video_frame_unmap(&frame);
  }

  GST_BUFFER_PTS(buffer) = self->first_pts + offset;
  GST_BUFFER_DTS(buffer) = GST_CLOCK_TIME_NONE;
  GST_BUFFER_DURATION(buffer) = next - offset;
  GST_BUFFER_OFFSET(buffer) = self->frames;
  GST_BUFFER_OFFSET_END(buffer) = self->frames + 1;
  ++self->frames;
  write_stats(self);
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
  release_pool(self);
  release_jpeg_frames(self->jpeg_frames);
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

  GstCaps* caps = template_caps();
  gst_element_class_add_pad_template(
      element_class, gst_pad_template_new("src", GST_PAD_SRC, GST_PAD_ALWAYS, caps));
  gst_caps_unref(caps);
  gst_element_class_set_static_metadata(element_class, "Quenvale virtual camera", "Source/Video",
                                        "Live moving test picture for end-to-end tests",
                                        "Quenvale developers");

  base_class->set_caps = quenvale_vcam_src_set_caps;
  base_class->start = quenvale_vcam_src_start;
  base_class->stop = quenvale_vcam_src_stop;
  base_class->get_caps = quenvale_vcam_src_get_caps;
  base_class->unlock = quenvale_vcam_src_unlock;
  base_class->unlock_stop = quenvale_vcam_src_unlock_stop;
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
