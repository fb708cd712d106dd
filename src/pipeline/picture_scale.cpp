#include "pipeline/picture_scale.h"

#include <QPainter>

#include <cstring>

void ScalePicture(const QImage& from, TBitmap& to) {
  TBitmapData out;
  if (from.isNull() || !to.Map(TMapAccess::Write, out)) return;
  if (from.size() == QSize(out.Width, out.Height)) {
    const std::size_t bytes = std::size_t(out.Width) * 4;
    for (int y = 0; y < out.Height; ++y)
      std::memcpy(out.GetScanline(y), from.constScanLine(y), bytes);
  } else {
    // Qt's smooth painter over the bitmap's own rows: nothing allocated for the picture.
    QImage target(out.Data, out.Width, out.Height, out.Pitch, QImage::Format_RGB32);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target.rect(), from);
  }
  to.Unmap(out);
}
