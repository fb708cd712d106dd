#ifndef QUENVALE_VCAM_SRC_H
#define QUENVALE_VCAM_SRC_H

#include <gst/base/gstpushsrc.h>
#include <gst/gst.h>

G_BEGIN_DECLS

// Live source that draws one virtual camera's picture: a still, left-to-right
// graded background and a checkered square that sweeps back and forth.
#define QUENVALE_TYPE_VCAM_SRC (quenvale_vcam_src_get_type())
G_DECLARE_FINAL_TYPE(QuenvaleVcamSrc, quenvale_vcam_src, QUENVALE, VCAM_SRC, GstPushSrc)

// The fixed list of capture formats of a camera, largest first: the default list, or with
// QUENVALE_VCAM_PROFILE=webcam a typical webcam's (MJPEG fast, raw YUYV slow). With
// QUENVALE_VCAM_PROFILE=laptop, a face-login laptop camera: camera 0 the webcam's list, camera 1
// its infrared node, GRAY8 alone.
GstCaps* quenvale_vcam_caps(gint camera);
// QUENVALE_VCAM_PROFILE=laptop.
gboolean quenvale_vcam_laptop_profile(void);

// What a test acts out, read from the file named by QUENVALE_VCAM_CONTROL (lines of key=value,
// re-read while running): count, cameras plugged in (default QUENVALE_VCAM_COUNT); busy=1,
// held by another program (a source refuses to start); denied=1, not allowed to open;
// badcaps=1, no format can be agreed on; stall=1, streams send nothing and
// report no error.
typedef struct {
  gint count;
  gboolean busy;
  gboolean stall;
  gboolean denied;   // opening the device is not allowed
  gboolean badcaps;  // the device cannot agree on any format
} VcamControl;
void quenvale_vcam_read_control(VcamControl* control);

G_END_DECLS

#endif  // QUENVALE_VCAM_SRC_H
