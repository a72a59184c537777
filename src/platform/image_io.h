// Picture files: BMP (24-bit, written directly), JPEG (libjpeg-turbo), PNG (libpng) and GIF
// (giflib, reading only).
//
// save_* and load_* take program paths (see paths.h). Writers replace the file atomically:
// the picture is encoded in memory and written through a temporary file beside the target,
// so a failed save leaves the old file as it was. Readers leave `out` untouched on failure.
// Error texts are program text (CP932) and name the file.
//
// The encode_* and decode_* forms work on the bytes of a file, for the clipboard and tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace rv::platform {

// Quality of a JPEG saved without one being chosen (the desktop JPEG encoder's default).
constexpr int kDefaultJpegQuality = 90;

// Decoded pictures larger than this many pixels are refused rather than allocated.
constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;

// ---- files by program path ----

bool save_bmp(const Bitmap& picture, std::string_view path, std::string* error = nullptr);
// quality 1..100 (clamped).
bool save_jpeg(const Bitmap& picture, std::string_view path, int quality = kDefaultJpegQuality,
               std::string* error = nullptr);
bool save_png(const Bitmap& picture, std::string_view path, std::string* error = nullptr);

bool load_bmp(std::string_view path, Bitmap& out, std::string* error = nullptr);
bool load_jpeg(std::string_view path, Bitmap& out, std::string* error = nullptr);
// Transparent parts of PNG and GIF pictures come out white.
bool load_png(std::string_view path, Bitmap& out, std::string* error = nullptr);
// The first frame, placed on the GIF's logical screen.
bool load_gif(std::string_view path, Bitmap& out, std::string* error = nullptr);
// Any of the four, told apart by the file's first bytes rather than its name.
bool load_picture(std::string_view path, Bitmap& out, std::string* error = nullptr);

// ---- bytes ----
// Errors here are the bare reason ("not a PNG picture"); the file forms add the file name.

std::string encode_bmp(const Bitmap& picture);
std::optional<std::string> encode_jpeg(const Bitmap& picture, int quality,
                                       std::string* error = nullptr);
std::optional<std::string> encode_png(const Bitmap& picture, std::string* error = nullptr);

bool decode_bmp(std::string_view bytes, Bitmap& out, std::string* error = nullptr);
bool decode_jpeg(std::string_view bytes, Bitmap& out, std::string* error = nullptr);
bool decode_png(std::string_view bytes, Bitmap& out, std::string* error = nullptr);
bool decode_gif(std::string_view bytes, Bitmap& out, std::string* error = nullptr);
bool decode_picture(std::string_view bytes, Bitmap& out, std::string* error = nullptr);

}  // namespace rv::platform
