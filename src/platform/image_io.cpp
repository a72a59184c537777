/*
 * Converts between Bitmap pixels and the bytes of BMP, JPEG, PNG and GIF files, with GIF only
 * read. A load reads the whole file into memory, passes it to a decoder through load_with, and
 * adds the path to the reason if decoding fails. Each decoder fills a local Bitmap sized by
 * make_picture and hands it over through adopt as its last step, so a failure on the way never
 * reaches the caller's picture. A save encodes in memory first and writes only when there are
 * bytes. Pixels are 0xAARRGGBB words throughout, with alpha set to 0xFF by the decoders.
 */
#include "platform/image_io.h"

// clang-format off
#include <cstdio>   // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
// clang-format on
#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/error_text.h"
#include "platform/files.h"

namespace rv::platform {

namespace {

// Steps in bytes, because stride() is a byte distance, and casts to words only at the start of the
// row. The row number is widened before the multiplication so that the product is not computed in
// int.
std::uint32_t* row_of(Bitmap& picture, std::uint8_t* data, int y) {
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * picture.stride());
}
const std::uint32_t* row_of(const Bitmap& picture, const std::uint8_t* data, int y) {
  return reinterpret_cast<const std::uint32_t*>(data +
                                                static_cast<std::ptrdiff_t>(y) * picture.stride());
}

// Packs an opaque pixel: 255, 128, 0 gives 0xFFFF8000. The channels are not masked, so each must
// be 0..255 or it spills into its neighbour.
constexpr std::uint32_t pixel_of(unsigned r, unsigned g, unsigned b) {
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// False (with the reason) when a picture of w × h cannot or should not be made.
bool acceptable_size(long long w, long long h, std::string* error) {
  if (w <= 0 || h <= 0) {
    set_error(error, "the picture has no pixels");
    return false;
  }
  // The side limits are tested first, so the product is formed only from values up to 32767 and
  // cannot overflow. 8192 x 8192 is exactly kMaxPicturePixels and passes; 8192 x 8193 is refused.
  if (w > 32767 || h > 32767 || w * h > kMaxPicturePixels) {
    set_error(error, "the picture is too large (" + std::to_string(w) + " x " +
                         std::to_string(h) + " pixels)");
    return false;
  }
  return true;
}

// A decoded picture of w × h, or false when it cannot be made.
bool make_picture(Bitmap& picture, long long w, long long h, std::string* error) {
  if (!acceptable_size(w, h, error)) return false;
  // The casts to int lose nothing, since acceptable_size has already limited both sides to
  // 1..32767.
  if (!picture.SetSize(static_cast<int>(w), static_cast<int>(h))) {
    set_error(error, "not enough memory for the picture");
    return false;
  }
  return true;
}

// Gives `out` the decoded pixels while it keeps its own brush, pen and font.
void adopt(Bitmap& out, Bitmap&& decoded) {
  // These are copied out before the move, because the assignment below replaces the whole of
  // `out`, its canvas included.
  const TBrush brush = out.Canvas.Brush;
  const TPen pen = out.Canvas.Pen;
  const TFont font = out.Canvas.Font;
  const TPoint pen_pos = out.Canvas.PenPos;
  out = std::move(decoded);
  out.Canvas.Brush = brush;
  out.Canvas.Pen = pen;
  out.Canvas.Font = font;
  out.Canvas.PenPos = pen_pos;
}

// ---------------------------------------------------------------------------------------
// BMP: 14-byte file header, 40-byte information header, bottom-up rows of B, G, R bytes
// padded to a multiple of 4.

constexpr std::size_t kBmpFileHeader = 14;
// Also the smallest information header that decode_bmp accepts; longer ones pass, and their extra
// fields are ignored.
constexpr std::size_t kBmpInfoHeader = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dpi

// Appends the low `bytes` bytes of the value, least significant first, whatever the byte order of
// the machine: 54 in 4 bytes becomes 36 00 00 00 in hex.
void put_le(std::string& out, std::uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// Reverse of put_le: starts at the highest byte and shifts down to the lowest. There is no bounds
// check, so the caller must know that at + count lies within the bytes; decode_bmp checks for 54
// bytes first and reads nothing past byte 33.
std::uint32_t get_le(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  return value;
}

// Whole pixel rows of BMP data: `bits` bits per pixel, padded to 4 bytes.
std::size_t bmp_row_bytes(long long width, int bits) {
  // Rounds the bits up to whole 32-bit words, then counts 4 bytes for each. A 24-bit row 5 pixels
  // wide has 120 bits: (120 + 31) / 32 = 4 words, so 16 bytes, of which 15 are pixels and 1 is
  // padding.
  return static_cast<std::size_t>((width * bits + 31) / 32 * 4);
}

// ---------------------------------------------------------------------------------------
// JPEG. libjpeg reports fatal errors through a longjmp; the routines that set the jump
// point keep all their state in objects owned by the caller, so nothing is lost or leaked
// when it is taken.

struct JpegErrors {
  // Must stay the first member: libjpeg hands back only a pointer to the manager, and jpeg_fail
  // casts it to the whole structure.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's error_exit, whose default ends the process. The text is formatted before the
// jump, while the error's details are still at hand, and the encoder or decoder entry point reads
// it after run_encoder or run_decoder returns false.
[[noreturn]] void jpeg_fail(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Keeps libjpeg's messages off stderr. Warnings end here as well, so data that only causes
// warnings still counts as decoded.
void jpeg_quiet(j_common_ptr) {}

// Has to run before jpeg_create_*, which can itself report an error through this slot.
// jpeg_std_error fills in the defaults, so the two replacements must come after it.
void install_errors(JpegErrors& errors, jpeg_error_mgr*& slot) {
  slot = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpeg_fail;
  errors.manager.output_message = jpeg_quiet;
  errors.message[0] = '\0';
}

// The pixel layout of the surface (0xAARRGGBB words) as libjpeg-turbo names it.
constexpr J_COLOR_SPACE kSurfaceSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// Owns the compressor and its output buffer outside the function that calls setjmp, so the
// destructor runs in encode_jpeg whether or not the jump was taken.
struct JpegEncoder {
  jpeg_compress_struct info{};
  JpegErrors errors{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // The members start zeroed, so destroying is also valid when jpeg_create_compress did not
  // finish. The buffer comes from libjpeg's malloc, hence free rather than delete.
  ~JpegEncoder() {
    jpeg_destroy_compress(&info);
    std::free(buffer);
  }
};

bool run_encoder(JpegEncoder& e, const Bitmap& picture, int quality) {
  install_errors(e.errors, e.info.err);
  // setjmp returns 0 when the jump point is set and 1 when jpeg_fail jumps back here, so any fatal
  // libjpeg error below turns into this return.
  if (setjmp(e.errors.jump)) return false;
  jpeg_create_compress(&e.info);
  // With a null buffer and size 0, libjpeg allocates and grows the memory itself. The final
  // pointer and size are stored when jpeg_finish_compress runs.
  jpeg_mem_dest(&e.info, &e.buffer, &e.size);
  e.info.image_width = static_cast<JDIMENSION>(picture.Width());
  e.info.image_height = static_cast<JDIMENSION>(picture.Height());
  e.info.input_components = 4;
  // Must be set before jpeg_set_defaults, which chooses the JPEG's own colour space from it. The
  // quality call follows because the defaults would overwrite it.
  e.info.in_color_space = kSurfaceSpace;
  jpeg_set_defaults(&e.info);
  jpeg_set_quality(&e.info, quality, TRUE);
  jpeg_start_compress(&e.info, TRUE);
  const std::uint8_t* data = picture.data();
  while (e.info.next_scanline < e.info.image_height) {
    // The const_cast is there for libjpeg's row type, which is not const; the compressor only
    // reads the row. next_scanline is advanced by the write call, which is what ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(
        data + static_cast<std::ptrdiff_t>(e.info.next_scanline) * picture.stride());
    jpeg_write_scanlines(&e.info, &row, 1);
  }
  jpeg_finish_compress(&e.info);
  return true;
}

struct JpegDecoder {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  ~JpegDecoder() { jpeg_destroy_decompress(&info); }
};

// Returns false for two kinds of failure. A refused size leaves its text in size_error; a libjpeg
// error leaves size_error empty and its text in d.errors.message. The picture and the string
// belong to the caller, so the jump skips no destructor of theirs.
bool run_decoder(JpegDecoder& d, std::string_view bytes, Bitmap& picture,
                 std::string& size_error) {
  install_errors(d.errors, d.info.err);
  if (setjmp(d.errors.jump)) return false;
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&d.info, TRUE);
  // Set after the header is read, because jpeg_read_header puts its own default here, and before
  // decompression starts, which fixes the output format.
  d.info.out_color_space = kSurfaceSpace;  // the fourth byte comes out as 0xFF
  // Checked on the header's size before jpeg_start_decompress, which allocates working memory
  // according to the picture's dimensions.
  if (!acceptable_size(d.info.image_width, d.info.image_height, &size_error)) return false;
  jpeg_start_decompress(&d.info);
  // The output size is settled only once decompression has started, so the bitmap is made here and
  // not earlier.
  if (!make_picture(picture, d.info.output_width, d.info.output_height, &size_error))
    return false;
  std::uint8_t* data = picture.data();
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = data + static_cast<std::ptrdiff_t>(d.info.output_scanline) * picture.stride();
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
  picture.mark_dirty();
  return true;
}

// ---------------------------------------------------------------------------------------
// GIF: the first image of the file, read straight from memory.

struct GifSource {
  std::string_view bytes;
  std::size_t at = 0;
};

// Read callback for giflib. It copies at most what is left and moves `at` forward, so `at` never
// passes the end and the subtraction cannot wrap. With 10 bytes left and 16 asked for it returns
// 10, and giflib treats the short count as a read error.
int gif_read(GifFileType* gif, GifByteType* into, int count) {
  auto* source = static_cast<GifSource*>(gif->UserData);
  const std::size_t n =
      std::min(static_cast<std::size_t>(std::max(count, 0)), source->bytes.size() - source->at);
  std::memcpy(into, source->bytes.data() + source->at, n);
  source->at += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};

std::string gif_reason(int code) {
  const char* text = GifErrorString(code);
  // GifErrorString returns null for a code it does not know; then the bracketed part is left out.
  return std::string("not a readable GIF picture") + (text ? std::string(" (") + text + ")" : "");
}

// Skips an extension block, noting a graphics control block's transparent colour.
bool read_gif_extension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  // A giflib block starts with its length, so block[0] is the count and the data begins at block +
  // 1. A graphics control block carries 4 data bytes. If several come before the image, the last
  // one decides the transparent colour.
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
    GraphicsControlBlock control{};
    if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
      transparent = control.TransparentColor;
  }
  // The remaining sub-blocks must be read up to the null that ends them, or the next
  // DGifGetRecordType would start in the middle of the extension.
  while (block) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

// The frame's colour indexes, row by row in picture order.
bool read_gif_indexes(GifFileType* gif, std::vector<GifPixelType>& indexes) {
  const int w = gif->Image.Width, h = gif->Image.Height;
  // One byte per pixel. The caller has to check the frame's size beforehand, since this allocates
  // the full width times height.
  indexes.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  auto read_row = [&](int y) {
    return DGifGetLine(gif, indexes.data() + static_cast<std::size_t>(y) * w, w) != GIF_ERROR;
  };
  if (!gif->Image.Interlace) {
    for (int y = 0; y < h; ++y)
      if (!read_row(y)) return false;
    return true;
  }
  // Interlaced rows arrive in four passes, and each is stored at its true position. For a height
  // of 10 the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9, so each row is read exactly
  // once.
  static constexpr int kStart[] = {0, 4, 2, 1};
  static constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < h; y += kStep[pass])
      if (!read_row(y)) return false;
  return true;
}

// ---------------------------------------------------------------------------------------
// File forms.

using Decoder = bool (*)(std::string_view, Bitmap&, std::string*);

// Writes encoded bytes, or reports why there are none.
bool save_encoded(std::string_view path, const std::optional<std::string>& bytes,
                  const std::string& reason, std::string* error) {
  if (!bytes) {
    set_error(error, "cannot write picture " + in_quotes(path) + ": " + reason);
    return false;
  }
  return write_bytes_file(path, *bytes, error);
}

// Shared path of the load functions. A read failure is reported by read_bytes_file directly; a
// decoding failure arrives as a bare reason and gets the path added here.
bool load_with(Decoder decode, std::string_view path, Bitmap& out, std::string* error) {
  std::optional<std::string> bytes = read_bytes_file(path, error);
  if (!bytes) return false;
  std::string reason;
  if (!decode(*bytes, out, &reason)) {
    set_error(error, "cannot read picture " + in_quotes(path) + ": " + reason);
    return false;
  }
  return true;
}

}  // namespace

// =========================================================================================
// Encoders and decoders

std::string encode_bmp(const Bitmap& picture) {
  const int w = picture.Width(), h = picture.Height();
  // For a 2 x 2 picture a row is 6 bytes padded to 8, the image 16 bytes and the file 54 + 16 =
  // 70. A picture without pixels is not refused here, unlike in the JPEG and PNG encoders, and
  // gives the headers alone.
  const std::size_t row_bytes = bmp_row_bytes(w, 24);
  const std::size_t image_bytes = row_bytes * static_cast<std::size_t>(h);
  const std::size_t offset = kBmpFileHeader + kBmpInfoHeader;
  std::string out;
  out.reserve(offset + image_bytes);
  out += "BM";
  put_le(out, static_cast<std::uint32_t>(offset + image_bytes), 4);
  put_le(out, 0, 4);  // reserved
  put_le(out, static_cast<std::uint32_t>(offset), 4);
  put_le(out, kBmpInfoHeader, 4);
  put_le(out, static_cast<std::uint32_t>(w), 4);
  put_le(out, static_cast<std::uint32_t>(h), 4);  // positive: bottom-up rows
  put_le(out, 1, 2);                              // planes
  put_le(out, 24, 2);                             // bits per pixel
  put_le(out, 0, 4);                              // uncompressed
  put_le(out, static_cast<std::uint32_t>(image_bytes), 4);
  put_le(out, kPixelsPerMetre, 4);
  put_le(out, kPixelsPerMetre, 4);
  put_le(out, 0, 4);  // colours used
  put_le(out, 0, 4);  // important colours
  const std::uint8_t* data = picture.data();
  // One buffer serves all rows. Only the first 3 * w bytes are overwritten, so the padding at the
  // end keeps its zeros.
  std::string row(row_bytes, '\0');
  for (int y = h - 1; y >= 0; --y) {
    const std::uint32_t* pixels = row_of(picture, data, y);
    for (int x = 0; x < w; ++x) {
      row[3 * x] = static_cast<char>(pixels[x] & 0xFF);
      row[3 * x + 1] = static_cast<char>((pixels[x] >> 8) & 0xFF);
      row[3 * x + 2] = static_cast<char>((pixels[x] >> 16) & 0xFF);
    }
    out += row;
  }
  return out;
}

bool decode_bmp(std::string_view bytes, Bitmap& out, std::string* error) {
  if (bytes.size() < kBmpFileHeader + kBmpInfoHeader || bytes.substr(0, 2) != "BM") {
    set_error(error, "not a BMP picture");
    return false;
  }
  // The offsets count from the start of the file: the information header begins at 14, so its
  // width is at 18 and its height at 22. Both are signed, and a negative height means that the
  // rows are stored top-down.
  const std::uint32_t offset = get_le(bytes, 10, 4);
  const std::uint32_t info_size = get_le(bytes, 14, 4);
  const auto width = static_cast<std::int32_t>(get_le(bytes, 18, 4));
  const auto height = static_cast<std::int32_t>(get_le(bytes, 22, 4));
  const std::uint32_t planes = get_le(bytes, 26, 2);
  const std::uint32_t bits = get_le(bytes, 28, 2);
  const std::uint32_t compression = get_le(bytes, 30, 4);
  if (info_size < kBmpInfoHeader || planes != 1) {
    set_error(error, "not a BMP picture (unknown header)");
    return false;
  }
  if ((bits != 24 && bits != 32) || compression != 0) {
    set_error(error, "only uncompressed 24-bit and 32-bit BMP pictures can be read (this one has " +
                         std::to_string(bits) + " bits per pixel, compression " +
                         std::to_string(compression) + ")");
    return false;
  }
  // Widened before taking the absolute value, because the lowest 32-bit integer has no positive
  // counterpart in 32 bits.
  const long long h = std::llabs(static_cast<long long>(height));
  Bitmap picture;
  // Also refuses a zero or negative width, so row_bytes below is positive and can be divided by.
  if (!make_picture(picture, width, h, error)) return false;
  const std::size_t row_bytes = bmp_row_bytes(width, static_cast<int>(bits));
  // Counts how many whole rows fit instead of multiplying sizes from the file. The offset is
  // compared first, or the unsigned subtraction would wrap. With 40 bytes after the offset and
  // 16-byte rows, 40 / 16 = 2, so a height of 3 is cut short.
  if (offset > bytes.size() || (bytes.size() - offset) / row_bytes < static_cast<std::size_t>(h)) {
    set_error(error, "the BMP picture is cut short");
    return false;
  }
  const bool bottom_up = height > 0;
  // 3 or 4 bytes per pixel. The fourth byte of a 32-bit pixel is stepped over, and pixel_of makes
  // the result opaque.
  const std::size_t step = bits / 8;
  std::uint8_t* data = picture.data();
  for (long long y = 0; y < h; ++y) {
    // For a bottom-up file of 3 rows, picture row 0 comes from file row 2, and row 2 from file row
    // 0.
    const long long file_row = bottom_up ? h - 1 - y : y;
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data()) + offset +
                      static_cast<std::size_t>(file_row) * row_bytes;
    std::uint32_t* dst = row_of(picture, data, static_cast<int>(y));
    for (int x = 0; x < width; ++x, src += step) dst[x] = pixel_of(src[2], src[1], src[0]);
  }
  picture.mark_dirty();
  adopt(out, std::move(picture));
  return true;
}

std::optional<std::string> encode_jpeg(const Bitmap& picture, int quality, std::string* error) {
  if (picture.Width() == 0 || picture.Height() == 0) {
    set_error(error, "the picture has no pixels");
    return std::nullopt;
  }
  JpegEncoder encoder;
  if (!run_encoder(encoder, picture, std::clamp(quality, 1, 100))) {
    set_error(error, std::string("JPEG encoding failed: ") + encoder.errors.message);
    return std::nullopt;
  }
  // Copied into a string here because the encoder's destructor frees the buffer on return.
  return std::string(reinterpret_cast<const char*>(encoder.buffer), encoder.size);
}

bool decode_jpeg(std::string_view bytes, Bitmap& out, std::string* error) {
  Bitmap picture;
  std::string size_error;
  {
    JpegDecoder decoder;
    if (!run_decoder(decoder, bytes, picture, size_error)) {
      // An empty size_error means that libjpeg itself failed, so its message is used instead. This
      // must happen inside the block, while the decoder still exists.
      set_error(error, !size_error.empty()
                           ? size_error
                           : std::string("not a readable JPEG picture (") +
                                 decoder.errors.message + ")");
      return false;
    }
  }
  adopt(out, std::move(picture));
  return true;
}

std::optional<std::string> encode_png(const Bitmap& picture, std::string* error) {
  const int w = picture.Width(), h = picture.Height();
  if (w == 0 || h == 0) {
    set_error(error, "the picture has no pixels");
    return std::nullopt;
  }
  // Rows are packed without padding, 3 bytes per pixel, which is what the row stride of 0 in the
  // write calls below stands for. Alpha is dropped.
  std::vector<png_byte> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  const std::uint8_t* data = picture.data();
  png_byte* to = rgb.data();
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* pixels = row_of(picture, data, y);
    for (int x = 0; x < w; ++x) {
      *to++ = static_cast<png_byte>((pixels[x] >> 16) & 0xFF);
      *to++ = static_cast<png_byte>((pixels[x] >> 8) & 0xFF);
      *to++ = static_cast<png_byte>(pixels[x] & 0xFF);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first call has no buffer and only works out the size; the second writes into a string of
  // that size. Afterwards `size` holds the bytes written, and the string is cut to it.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    std::string out(size, '\0');
    if (png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
      out.resize(size);
      return out;
    }
  }
  set_error(error, std::string("PNG encoding failed: ") + image.message);
  png_image_free(&image);
  return std::nullopt;
}

bool decode_png(std::string_view bytes, Bitmap& out, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Reads only the header, which makes the width and height available for the size check before
  // any pixels are decoded.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    set_error(error, std::string("not a readable PNG picture (") + image.message + ")");
    png_image_free(&image);
    return false;
  }
  Bitmap picture;
  if (!make_picture(picture, image.width, image.height, error)) {
    png_image_free(&image);
    return false;
  }
  // Straight alpha in the surface's byte order, then laid over white.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  std::uint8_t* data = picture.data();
  // Decodes straight into the bitmap's memory. The stride counts components, which equals bytes
  // here because each component is 8 bits.
  if (!png_image_finish_read(&image, nullptr, data, picture.stride(), nullptr)) {
    set_error(error, std::string("not a readable PNG picture (") + image.message + ")");
    png_image_free(&image);
    return false;
  }
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint32_t* pixels = row_of(picture, data, y);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t p = pixels[x];
      const std::uint32_t a = p >> 24;
      // Blends one channel with white, and the 127 rounds to the nearest value. For c = 100 and a
      // = 51: (5100 + 52020 + 127) / 255 = 224. Alpha 0 gives 255 and alpha 255 gives c unchanged.
      auto over_white = [a](std::uint32_t c) { return (c * a + 255 * (255 - a) + 127) / 255; };
      pixels[x] = pixel_of(over_white((p >> 16) & 0xFF), over_white((p >> 8) & 0xFF),
                           over_white(p & 0xFF));
    }
  }
  picture.mark_dirty();
  adopt(out, std::move(picture));
  return true;
}

// Walks the records up to the first image, picking up the transparent colour from extensions on
// the way, then reads that frame's indexes and paints them through the colour table. The
// unique_ptr closes the GIF on each return path.
bool decode_gif(std::string_view bytes, Bitmap& out, std::string* error) {
  GifSource source{bytes};
  int code = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, gif_read, &code));
  if (!gif) {
    set_error(error, gif_reason(code));
    return false;
  }
  // Kept outside the loop, since the control block that sets it is a separate record before the
  // image it applies to.
  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record = TERMINATE_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
      set_error(error, gif_reason(gif->Error));
      return false;
    }
    if (record == TERMINATE_RECORD_TYPE) {
      set_error(error, "the GIF file holds no picture");
      return false;
    }
    if (record == EXTENSION_RECORD_TYPE) {
      if (!read_gif_extension(gif.get(), transparent)) {
        set_error(error, gif_reason(gif->Error));
        return false;
      }
      continue;
    }
    if (record == IMAGE_DESC_RECORD_TYPE) break;
  }
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
    set_error(error, gif_reason(gif->Error));
    return false;
  }
  const GifImageDesc& frame = gif->Image;
  // The frame is checked by itself here because its indexes are allocated before the bitmap is
  // made; make_picture later checks the larger screen.
  if (!acceptable_size(frame.Width, frame.Height, error)) return false;
  // The frame's own colour table takes precedence over the file's shared one.
  const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!colours) {
    set_error(error, "the GIF picture has no colour table");
    return false;
  }
  std::vector<GifPixelType> indexes;
  if (!read_gif_indexes(gif.get(), indexes)) {
    set_error(error, gif_reason(gif->Error));
    return false;
  }
  // The frame on its logical screen (the frame alone when the screen is smaller).
  const long long screen_w = std::max<long long>(gif->SWidth, frame.Left + frame.Width);
  // Taking the larger of screen and frame edge keeps the writes below inside the picture. A screen
  // 80 high with a frame 20 high at top 70 gives a height of 90.
  const long long screen_h = std::max<long long>(gif->SHeight, frame.Top + frame.Height);
  Bitmap picture;
  if (!make_picture(picture, screen_w, screen_h, error)) return false;
  std::uint8_t* data = picture.data();
  for (int y = 0; y < frame.Height; ++y) {
    std::uint32_t* pixels = row_of(picture, data, frame.Top + y);
    for (int x = 0; x < frame.Width; ++x) {
      const int index = indexes[static_cast<std::size_t>(y) * frame.Width + x];
      // Transparent pixels are not written, so they keep what the newly made picture holds there.
      if (index == transparent) continue;
      // An index beyond the table falls back to entry 0 instead of reading past the end: with 4
      // colours, index 9 is drawn as colour 0.
      const GifColorType c = colours->Colors[index < colours->ColorCount ? index : 0];
      pixels[frame.Left + x] = pixel_of(c.Red, c.Green, c.Blue);
    }
  }
  picture.mark_dirty();
  adopt(out, std::move(picture));
  return true;
}

// Looks only at the leading bytes; the chosen decoder checks the rest and reports its own reason.
// "GIF8" is the common start of GIF87a and GIF89a.
bool decode_picture(std::string_view bytes, Bitmap& out, std::string* error) {
  if (bytes.starts_with("BM")) return decode_bmp(bytes, out, error);
  if (bytes.starts_with("\xFF\xD8")) return decode_jpeg(bytes, out, error);
  if (bytes.starts_with("\x89PNG")) return decode_png(bytes, out, error);
  if (bytes.starts_with("GIF8")) return decode_gif(bytes, out, error);
  set_error(error, "not a BMP, JPEG, PNG or GIF picture");
  return false;
}

// =========================================================================================
// Files

bool save_bmp(const Bitmap& picture, std::string_view path, std::string* error) {
  return write_bytes_file(path, encode_bmp(picture), error);
}

bool save_jpeg(const Bitmap& picture, std::string_view path, int quality, std::string* error) {
  // The encoder's reason is collected separately so that save_encoded can put the path in front of
  // it.
  std::string reason;
  std::optional<std::string> bytes = encode_jpeg(picture, quality, &reason);
  return save_encoded(path, bytes, reason, error);
}

bool save_png(const Bitmap& picture, std::string_view path, std::string* error) {
  std::string reason;
  std::optional<std::string> bytes = encode_png(picture, &reason);
  return save_encoded(path, bytes, reason, error);
}

bool load_bmp(std::string_view path, Bitmap& out, std::string* error) {
  return load_with(decode_bmp, path, out, error);
}

bool load_jpeg(std::string_view path, Bitmap& out, std::string* error) {
  return load_with(decode_jpeg, path, out, error);
}

bool load_png(std::string_view path, Bitmap& out, std::string* error) {
  return load_with(decode_png, path, out, error);
}

bool load_gif(std::string_view path, Bitmap& out, std::string* error) {
  return load_with(decode_gif, path, out, error);
}

bool load_picture(std::string_view path, Bitmap& out, std::string* error) {
  return load_with(decode_picture, path, out, error);
}

}  // namespace rv::platform
