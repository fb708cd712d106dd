#include "camera/jpeg_frame.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "camera/frame_conversion.h"

namespace {

struct ErrorJump {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
};

[[noreturn]] void Fail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// A warning means corrupt data and a picture with grey or repeated blocks, which we refuse; bytes
// after the picture's data, which some webcams send, spoil nothing.
void Warn(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA) Fail(info);
}

void Quiet(j_common_ptr) {}

// 2x2, 2x1 or 1x1 luma beside single chroma blocks (4:2:0, 4:2:2 or 4:4:4), which libjpeg gives
// as they are stored.
bool RawSamplesFit(const jpeg_decompress_struct& d) {
  if (d.num_components != 3 || d.jpeg_color_space != JCS_YCbCr) return false;
  const jpeg_component_info* c = d.comp_info;
  const bool lumaFits = (c[0].h_samp_factor == 2 && c[0].v_samp_factor <= 2) ||
                        (c[0].h_samp_factor == 1 && c[0].v_samp_factor == 1);
  return lumaFits && c[1].h_samp_factor == 1 && c[1].v_samp_factor == 1 &&
         c[2].h_samp_factor == 1 && c[2].v_samp_factor == 1;
}

// The rows of one band of raw samples, as libjpeg fills them.
struct RawBand {
  std::vector<JSAMPLE> samples[3];
  std::vector<JSAMPROW> rows[3];
  JSAMPARRAY planes[3] = {};

  void Reserve(const jpeg_decompress_struct& d) {
    for (int c = 0; c < 3; ++c) {
      const jpeg_component_info& info = d.comp_info[c];
      const std::size_t width = std::size_t(info.width_in_blocks) * DCTSIZE;
      const int count = info.v_samp_factor * DCTSIZE;
      samples[c].resize(width * std::size_t(count));
      rows[c].resize(std::size_t(count));
      for (int r = 0; r < count; ++r) rows[c][std::size_t(r)] = samples[c].data() + width * r;
      planes[c] = rows[c].data();
    }
  }
};

}  // namespace

QSize JpegPictureSize(const std::uint8_t* data, std::size_t size) {
  if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) return {};
  std::size_t at = 2;
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return {};
    const std::uint8_t marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const std::size_t length = std::size_t(data[at + 2]) << 8 | data[at + 3];
    // Start of frame, any coding (C4, C8 and CC share the range but are not frames).
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (length < 7 || at + 9 > size) return {};
      const int height = data[at + 5] << 8 | data[at + 6];
      const int width = data[at + 7] << 8 | data[at + 8];
      return width > 0 && height > 0 ? QSize(width, height) : QSize();
    }
    if (marker == 0xD9 || marker == 0xDA || length < 2) return {};  // no frame before the scan
    at += 2 + length;
  }
  return {};
}

bool ConvertJpeg(const std::uint8_t* data, std::size_t size, int width, int height,
                 std::uint8_t* dst, std::ptrdiff_t dstStride, bool mirror, SimdLevel limit,
                 const TRowsWritten& written) {
  if (!data || size == 0 || !dst || width <= 0 || height <= 0) return false;
  // Everything with a destructor lives outside the part that libjpeg may jump out of.
  RawBand band;
  std::vector<JSAMPLE> halved[2];  // 4:4:4 chroma, one sample in two
  std::vector<std::uint8_t> bgrx(std::size_t(width) * 4);
  jpeg_decompress_struct d{};
  ErrorJump error;
  d.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = Fail;
  error.manager.emit_message = Warn;
  error.manager.output_message = Quiet;
  jpeg_create_decompress(&d);
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&d);
    return false;
  }
  jpeg_mem_src(&d, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK || int(d.image_width) != width ||
      int(d.image_height) != height) {
    jpeg_destroy_decompress(&d);
    return false;
  }
  const bool raw = RawSamplesFit(d);
  d.dct_method = JDCT_IFAST;  // as jpegdec decodes
  if (raw) {
    d.raw_data_out = TRUE;
    d.out_color_space = JCS_YCbCr;
    d.do_fancy_upsampling = FALSE;
  } else {
    d.out_color_space = JCS_EXT_BGRA;  // gives alpha 255
  }
  jpeg_start_decompress(&d);

  FramePlanes planes;
  planes.width = width;
  // JPEG's Y'CbCr is full-range BT.601.
  planes.encoding = YuvEncoding{YuvEncoding::Bt601, true};
  if (raw) {
    band.Reserve(d);
    // 4:2:2 and 4:4:4 as jpegdec hands them on, as I420: each pair of rows takes the chroma of
    // its second row, and 4:4:4 that of the first of each pair of columns.
    const bool fullHeight = d.comp_info[0].v_samp_factor == 1;
    const bool fullWidth = d.comp_info[0].h_samp_factor == 1;
    const int lines = d.max_v_samp_factor * DCTSIZE;
    const std::ptrdiff_t halfWidth = (width + 1) / 2;
    planes.format = FrameFormat::YUV420P;
    for (int c = 0; c < 3; ++c) {
      const std::ptrdiff_t stride = band.rows[c][1] - band.rows[c][0];
      planes.stride[c] = c == 0 || !fullHeight ? stride : fullWidth ? halfWidth : 2 * stride;
      if (c > 0 && fullWidth) {
        halved[c - 1].resize(std::size_t(halfWidth * lines / 2));
        planes.data[c] = halved[c - 1].data();
      }
    }
    for (int y = 0; y < height; y += lines) {
      if (jpeg_read_raw_data(&d, band.planes, JDIMENSION(lines)) == 0)
        Fail(reinterpret_cast<j_common_ptr>(&d));
      planes.height = std::min(lines, height - y);
      planes.data[0] = band.rows[0][0];
      for (int c = 1; c < 3; ++c) {
        planes.rows[c] = (planes.height + 1) / 2;
        if (!fullWidth) {
          planes.data[c] = band.rows[c][fullHeight ? 1 : 0];
          continue;
        }
        std::uint8_t* out = halved[c - 1].data();
        for (int r = 0; r < planes.rows[c]; ++r, out += halfWidth)
          for (std::ptrdiff_t x = 0; x < halfWidth; ++x) out[x] = band.rows[c][2 * r + 1][2 * x];
      }
      planes.rows[0] = planes.height;
      ConvertPlanes(planes, dst + std::ptrdiff_t(y) * dstStride, dstStride, mirror, limit);
      if (written) written(y, y + planes.height);
    }
  } else {
    // Any other sampling, grey or RGB: libjpeg's own conversion, a row at a time.
    planes.format = FrameFormat::BGRA;
    planes.height = 1;
    planes.data[0] = bgrx.data();
    planes.stride[0] = std::ptrdiff_t(bgrx.size());
    planes.rows[0] = 1;
    JSAMPROW row = bgrx.data();
    for (int y = 0; y < height; ++y) {
      if (jpeg_read_scanlines(&d, &row, 1) != 1) Fail(reinterpret_cast<j_common_ptr>(&d));
      ConvertPlanes(planes, dst + std::ptrdiff_t(y) * dstStride, dstStride, mirror, limit);
      if (written && (y % 16 == 15 || y == height - 1)) written(y - y % 16, y + 1);
    }
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  return true;
}
