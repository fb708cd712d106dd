#ifndef QUENVALE_VCAM_SRC_H
#define QUENVALE_VCAM_SRC_H

#include <gst/base/gstpushsrc.h>
#include <gst/gst.h>

G_BEGIN_DECLS

// Live source that draws one virtual camera's picture: a still, left-to-right
// graded background and a checkered square that sweeps back and forth.
#define QUENVALE_TYPE_VCAM_SRC (quenvale_vcam_src_get_type())
G_DECLARE_FINAL_TYPE(QuenvaleVcamSrc, quenvale_vcam_src, QUENVALE, VCAM_SRC, GstPushSrc)

// Every camera offers the same fixed list of capture formats, largest first.
GstCaps* quenvale_vcam_caps(void);

G_END_DECLS

#endif  // QUENVALE_VCAM_SRC_H
