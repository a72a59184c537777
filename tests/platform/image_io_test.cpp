/*
 * Saves and loads BMP, JPEG, PNG and GIF files and checks what reaches the disk and what comes
 * back. A typical test draws scene(), saves it under a C:\pics name, then studies the raw bytes
 * through the matching host path or loads the file again and compares pixels. To avoid a reader
 * and writer agreeing on the same mistake, some checks call libjpeg, libpng or giflib directly for
 * the other half. The fixture gives each test its own folder, so file listings hold only that
 * test's files. The last tests turn to damaged, oversized and unsavable pictures.
 */
#include "platform/image_io.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;

// Every test writes in C:\pics, inside a temporary XDG_DATA_HOME.
class ImageIo : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in place, so the template must be a writable array. XDG_DATA_HOME is
  // set before reset_paths() and c_drive_folder() are called, because dir_ has to come out below
  // tmp_, which TearDown deletes whole.
  void SetUp() override {
    char tmpl[] = "/tmp/rv-image-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    tmp_ = tmpl;
    setenv("XDG_DATA_HOME", (tmp_ / "data").c_str(), 1);
    reset_paths();
    dir_ = c_drive_folder() / "pics";
    fs::create_directories(dir_);
  }
  void TearDown() override {
    reset_paths();
    fs::remove_all(tmp_);
  }

  // program() and host() name one file from two sides: for view.bmp, C:\pics\view.bmp goes to the
  // functions under test, while dir_/view.bmp is what the test itself opens.
  static std::string program(const std::string& name) { return "C:\\pics\\" + name; }
  fs::path host(const std::string& name) const { return dir_ / name; }

  // A missing file gives an empty string, just as an empty file does, so comparisons against real
  // content fail in both cases.
  std::string bytes_of(const std::string& name) const {
    std::ifstream in(host(name), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void put_bytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(host(name), std::ios::binary) << bytes;
  }
  // Directory iteration has no fixed order, so the names are sorted before a test compares them
  // with a list.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path tmp_;
  fs::path dir_;
};

// A picture with large areas of plain colour, lines and Japanese text. Its width is not a
// multiple of 4, so BMP rows carry padding.
Bitmap scene() {
  Bitmap b(157, 103);
  TCanvas& c = b.Canvas;
  // Without an outline the fill alone decides which pixels are coloured.
  c.Pen.Style = TPenStyle::psClear;
  c.Brush.Color = clRed;
  const TPoint left[] = {{0, 0}, {60, 0}, {60, 60}, {0, 60}};
  c.Polygon(left);
  c.Brush.Color = clBlue;
  // The right edge at 157 is one past the last column, so that the blue reaches column 156, which
  // the BMP test samples.
  const TPoint right[] = {{90, 0}, {157, 0}, {157, 60}, {90, 60}};
  c.Polygon(right);
  // The whole pen is replaced, since the psClear style set above would leave the line invisible.
  c.Pen = {clBlack, 1, TPenStyle::psSolid};
  c.MoveTo(0, 70);
  c.LineTo(157, 70);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Name = "IPAGothic";
  c.Font.Size = 12;
  c.TextOut(4, 78, "節点 要素");
  return b;
}

struct Rgb {
  int r, g, b;
};
// TColor keeps red in the lowest byte and blue in the third, so 0x0000FF splits into {255, 0, 0}.
Rgb split(TColor c) { return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)}; }

// Reads a JPEG with libjpeg itself: width, height and RGB bytes.
struct RawJpeg {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // Rows are packed without padding, three bytes a pixel: in a picture 157 wide, (40, 70) starts
  // at (70 * 157 + 40) * 3 = 33090. The caller keeps x and y in range.
  Rgb at(int x, int y) const {
    const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
};
// libjpeg fixes the order here. The error manager must be in place before the decompressor is
// created, and the output colour space is set after the header is read, which chooses a default,
// but before decompression starts. The output size is taken once decompression has started.
RawJpeg read_jpeg_directly(const std::string& bytes) {
  jpeg_decompress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  RawJpeg out;
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
  // jpeg_read_scanlines advances output_scanline itself, which both moves the row pointer on and
  // ends the loop.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &out.rgb[static_cast<std::size_t>(info.output_scanline) * out.width * 3];
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return out;
}

void expect_near(Rgb got, Rgb want, int tolerance, const char* where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

// Builds a little-endian number of n bytes from the highest byte down: 9D 00 00 00 gives 157. The
// cast to unsigned char matters, because 0x9D in a signed char would be negative and fill the
// upper bits with ones.
std::uint32_t le(const std::string& s, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int k = n - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(s[at + k]);
  return v;
}

// The sizes are compared first, so the loop never asks b for a pixel outside it. A failed ASSERT
// leaves only this helper, at the first differing pixel, and the calling test runs on.
void expect_same_pixels(const Bitmap& a, const Bitmap& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      ASSERT_EQ(a.Canvas.Pixels(x, y), b.Canvas.Pixels(x, y)) << x << "," << y;
}

TEST_F(ImageIo, BmpHeaderRowsAndPixelsAreAsWritten) {
  const Bitmap picture = scene();
  std::string error;
  ASSERT_TRUE(save_bmp(picture, program("view.bmp"), &error)) << error;
  const std::string bmp = bytes_of("view.bmp");
  // 157 pixels take 471 bytes, rounded up to the next multiple of 4, so each row ends in one
  // padding byte and the file has 54 + 472 * 103 = 48670 bytes.
  const std::size_t row = (157 * 3 + 3) / 4 * 4;  // 472: padded
  ASSERT_EQ(bmp.size(), 54 + row * 103);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(le(bmp, 2, 4), bmp.size());
  EXPECT_EQ(le(bmp, 10, 4), 54u);   // pixel data offset
  EXPECT_EQ(le(bmp, 14, 4), 40u);   // information header size
  EXPECT_EQ(le(bmp, 18, 4), 157u);  // width
  EXPECT_EQ(le(bmp, 22, 4), 103u);  // height, positive: bottom-up
  EXPECT_EQ(le(bmp, 26, 2), 1u);    // planes
  EXPECT_EQ(le(bmp, 28, 2), 24u);   // bits per pixel
  EXPECT_EQ(le(bmp, 30, 4), 0u);    // uncompressed
  EXPECT_EQ(le(bmp, 34, 4), row * 103);
  // Rows are stored bottom-up and pixels as blue, green, red. Picture row 102 therefore starts at
  // byte 54 and row 0 at 54 + 102 * 472 = 48198.
  auto pixel = [&](int x, int y) {
    const std::size_t at = 54 + static_cast<std::size_t>(102 - y) * row + 3 * x;
    return Rgb{static_cast<unsigned char>(bmp[at + 2]), static_cast<unsigned char>(bmp[at + 1]),
               static_cast<unsigned char>(bmp[at])};
  };
  expect_near(pixel(0, 0), {255, 0, 0}, 0, "top-left red");
  expect_near(pixel(156, 0), {0, 0, 255}, 0, "top-right blue");
  expect_near(pixel(75, 30), {255, 255, 255}, 0, "white gap");
  expect_near(pixel(20, 70), {0, 0, 0}, 0, "black line");
  expect_near(pixel(0, 102), {255, 255, 255}, 0, "bottom-left");
  EXPECT_EQ(bmp[54 + 157 * 3], 0);  // padding bytes are zero

  Bitmap back;
  ASSERT_TRUE(load_bmp(program("view.bmp"), back, &error)) << error;
  expect_same_pixels(back, picture);
}

TEST_F(ImageIo, JpegReadsBackWithLibjpegAtTheRightSizeAndColours) {
  const Bitmap picture = scene();
  std::string error;
  ASSERT_TRUE(save_jpeg(picture, program("view.jpg"), 90, &error)) << error;
  const RawJpeg jpeg = read_jpeg_directly(bytes_of("view.jpg"));
  ASSERT_EQ(jpeg.width, 157);
  ASSERT_EQ(jpeg.height, 103);
  // JPEG is lossy, so the samples lie well inside plain areas, away from edges where colours
  // bleed, and may still be off by 12 a channel.
  expect_near(jpeg.at(30, 30), {255, 0, 0}, 12, "red area");
  expect_near(jpeg.at(120, 30), {0, 0, 255}, 12, "blue area");
  expect_near(jpeg.at(75, 30), {255, 255, 255}, 12, "white gap");
  expect_near(jpeg.at(150, 95), {255, 255, 255}, 12, "white corner");
  EXPECT_LT(jpeg.at(40, 70).r, 100);  // the line survives compression

  // Our own reader gives the same picture.
  Bitmap back;
  ASSERT_TRUE(load_jpeg(program("view.jpg"), back, &error)) << error;
  ASSERT_EQ(back.Width(), 157);
  const Rgb red = split(back.Canvas.Pixels(30, 30));
  expect_near(red, jpeg.at(30, 30), 1, "decoders agree");
}

TEST_F(ImageIo, JpegQualityChangesTheFileAndIsClamped) {
  const Bitmap picture = scene();
  ASSERT_TRUE(save_jpeg(picture, program("low.jpg"), 10));
  ASSERT_TRUE(save_jpeg(picture, program("high.jpg"), 100));
  // A quality above the range must act as 100, which the byte comparison with high.jpg proves.
  ASSERT_TRUE(save_jpeg(picture, program("silly.jpg"), 1000));
  EXPECT_LT(bytes_of("low.jpg").size(), bytes_of("high.jpg").size());
  EXPECT_EQ(bytes_of("silly.jpg"), bytes_of("high.jpg"));
}

TEST_F(ImageIo, JapaneseTextSurvivesInTheSavedPicture) {
  const Bitmap picture = scene();
  ASSERT_TRUE(save_png(picture, program("text.png")));
  Bitmap back;
  ASSERT_TRUE(load_png(program("text.png"), back));
  // The counted box starts at row 78, below the line at row 70, so black pixels in it can come
  // only from the text. PNG is lossless, hence the test for exact black.
  int dark = 0;
  for (int y = 78; y < 100; ++y)
    for (int x = 4; x < 100; ++x) dark += back.Canvas.Pixels(x, y) == clBlack;
  EXPECT_GT(dark, 100);
}

TEST_F(ImageIo, PngAndBmpRoundTripExactly) {
  const Bitmap picture = scene();
  std::string error;
  ASSERT_TRUE(save_png(picture, program("a.png"), &error)) << error;
  Bitmap png;
  // Green is set before loading to show that load_png replaces the pixels without resetting the
  // brush.
  png.Canvas.Brush.Color = clGreen;
  ASSERT_TRUE(load_png(program("a.png"), png, &error)) << error;
  expect_same_pixels(png, picture);
  EXPECT_EQ(png.Canvas.Brush.Color, clGreen);  // loading keeps the canvas settings
  EXPECT_EQ(bytes_of("a.png").substr(1, 3), "PNG");
}

TEST_F(ImageIo, PngTransparencyIsLaidOverWhite) {
  // Two pixels: opaque green, half-transparent red.
  const unsigned char rgba[] = {0, 255, 0, 255, 255, 0, 0, 128};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 1;
  image.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&image, host("alpha.png").c_str(), 0, rgba, 0, nullptr));
  Bitmap b;
  ASSERT_TRUE(load_png(program("alpha.png"), b));
  EXPECT_EQ(b.Canvas.Pixels(0, 0), rgb(0, 255, 0));
  // Alpha 128 leaves 127/255 of the white: green and blue become 255 * 127 / 255 = 127, and red
  // stays 255. The blend works on the stored values, not on linear light.
  expect_near(split(b.Canvas.Pixels(1, 0)), {255, 127, 127}, 1, "red over white");
}

// Writes a GIF with giflib: 4 colours, the picture given as rows of colour indexes.
void write_gif(const fs::path& path, const std::vector<std::vector<GifPixelType>>& rows,
               bool interlaced, int transparent) {
  int err = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &err);
  ASSERT_NE(gif, nullptr);
  const GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 128, 255}, {10, 200, 30}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  EGifSetGifVersion(gif, true);
  ASSERT_EQ(EGifPutScreenDesc(gif, w, h, 2, 0, map), GIF_OK);
  // A negative index means no transparent colour. The graphics control block applies to the image
  // that follows it, so it is written before the image descriptor.
  if (transparent >= 0) {
    GraphicsControlBlock control{};
    control.TransparentColor = transparent;
    GifByteType ext[4];
    const size_t len = EGifGCBToExtension(&control, ext);
    ASSERT_EQ(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext), GIF_OK);
  }
  ASSERT_EQ(EGifPutImageDesc(gif, 0, 0, w, h, interlaced, nullptr), GIF_OK);
  // giflib stores lines in the order they are given, even for an interlaced image, so the order is
  // worked out here. For 11 rows the four passes give 0, 8, then 4, then 2, 6, 10, then 1, 3, 5,
  // 7, 9.
  std::vector<int> order;
  if (interlaced) {
    const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = start[pass]; y < h; y += step[pass]) order.push_back(y);
  } else {
    for (int y = 0; y < h; ++y) order.push_back(y);
  }
  for (int y : order) {
    // EGifPutLine takes a non-const pointer, so it gets a copy and the caller's rows stay fit for
    // comparison.
    std::vector<GifPixelType> line = rows[y];
    ASSERT_EQ(EGifPutLine(gif, line.data(), w), GIF_OK);
  }
  ASSERT_EQ(EGifCloseFile(gif, &err), GIF_OK);
  // The screen descriptor took its own copy of the colour map, so this one is still ours to free.
  GifFreeMapObject(map);
}

TEST_F(ImageIo, GifFirstFrameLoadsWithItsColours) {
  // Neighbouring rows differ, which exposes a wrong interlace order: the second stored line is row
  // 8, starting with index 0, while row 1 starts with index 2.
  std::vector<std::vector<GifPixelType>> rows(11, std::vector<GifPixelType>(7));
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 7; ++x) rows[y][x] = static_cast<GifPixelType>((x + 2 * y) % 4);
  const TColor palette[4] = {rgb(0, 0, 0), rgb(255, 0, 0), rgb(0, 128, 255), rgb(10, 200, 30)};
  struct Case {
    const char* name;
    bool interlaced;
    int transparent;
  };
  for (const Case& c : {Case{"plain.gif", false, -1}, Case{"interlaced.gif", true, -1},
                        Case{"clear.gif", false, 0}}) {
    SCOPED_TRACE(c.name);
    write_gif(host(c.name), rows, c.interlaced, c.transparent);
    Bitmap b;
    std::string error;
    ASSERT_TRUE(load_gif(program(c.name), b, &error)) << error;
    ASSERT_EQ(b.Width(), 7);
    ASSERT_EQ(b.Height(), 11);
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 7; ++x) {
        const int index = rows[y][x];
        // Pixels of the transparent index come out white; with -1 no index matches and the palette
        // decides.
        const TColor want = index == c.transparent ? clWhite : palette[index];
        ASSERT_EQ(b.Canvas.Pixels(x, y), want) << x << "," << y;
      }
  }
}

// Each file carries another format's extension, so choosing the decoder by name would fail.
TEST_F(ImageIo, LoadPictureGoesByContentNotByName) {
  const Bitmap picture = scene();
  ASSERT_TRUE(save_png(picture, program("really_png.jpg")));
  ASSERT_TRUE(save_bmp(picture, program("really_bmp.gif")));
  for (const char* name : {"really_png.jpg", "really_bmp.gif"}) {
    Bitmap b;
    std::string error;
    ASSERT_TRUE(load_picture(program(name), b, &error)) << name << ": " << error;
    expect_same_pixels(b, picture);
  }
}

TEST_F(ImageIo, BadFilesAreErrorsNamingTheFileAndLeaveThePictureAlone) {
  const std::string png = *encode_png(scene());
  put_bytes("garbage.jpg", "this is not a picture");
  put_bytes("cut.png", png.substr(0, png.size() / 2));
  // The first row would end at byte 54 + 472 = 526, so 500 bytes hold a full header but not one
  // whole row.
  put_bytes("cut.bmp", encode_bmp(scene()).substr(0, 500));
  put_bytes("empty.gif", "");
  put_bytes("garbage.gif", "GIF89a\x01");
  using Loader = bool (*)(std::string_view, Bitmap&, std::string*);
  struct Case {
    Loader load;
    const char* name;
  };
  const Case cases[] = {{load_jpeg, "garbage.jpg"}, {load_png, "cut.png"},
                        {load_bmp, "cut.bmp"},      {load_gif, "empty.gif"},
                        {load_gif, "garbage.gif"},  {load_png, "garbage.jpg"},
                        {load_jpeg, "missing.jpg"}, {load_picture, "garbage.jpg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The small marked bitmap shows whether a loader resized or painted its target before it knew
    // that the file was good.
    Bitmap b(3, 2);
    b.Canvas.Pixels(1, 1) = clRed;
    std::string error;
    EXPECT_FALSE(c.load(program(c.name), b, &error));
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Canvas.Pixels(1, 1), clRed);
  }
}

TEST_F(ImageIo, OversizedPicturesAreRefusedBeforeAllocation) {
  // A BMP header claiming 30000 × 30000 pixels, with no pixel data.
  std::string bmp = encode_bmp(Bitmap(1, 1)).substr(0, 54);
  // 30000 is 0x7530, so the low byte 0x30 and the high byte 0x75 go into the width at 18 and the
  // height at 22; their upper bytes are already zero from the 1 × 1 picture. Decoding it would
  // take 2.7 billion bytes of pixels.
  bmp[18] = static_cast<char>(30000 & 0xFF);
  bmp[19] = static_cast<char>(30000 >> 8);
  bmp[22] = bmp[18];
  bmp[23] = bmp[19];
  Bitmap b;
  std::string error;
  EXPECT_FALSE(decode_bmp(bmp, b, &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST_F(ImageIo, FailedSavesLeaveNoFilesBehind) {
  const Bitmap picture = scene();
  std::string error;
  EXPECT_FALSE(save_jpeg(picture, program("no_such_folder\\v.jpg"), 90, &error));
  EXPECT_NE(error.find("v.jpg"), std::string::npos) << error;
  // An empty picture cannot be a JPEG or PNG: the old file stays as it was.
  put_bytes("old.jpg", "old");
  EXPECT_FALSE(save_jpeg(Bitmap(), program("old.jpg"), 90, &error));
  EXPECT_NE(error.find("old.jpg"), std::string::npos) << error;
  EXPECT_FALSE(save_png(Bitmap(0, 5), program("old.jpg"), &error));
  EXPECT_EQ(bytes_of("old.jpg"), "old");
  // A save over an existing file replaces it whole.
  ASSERT_TRUE(save_bmp(picture, program("old.jpg")));
  EXPECT_EQ(bytes_of("old.jpg"), encode_bmp(picture));
  // The listing would also show a temporary file left over by any of the saves above.
  EXPECT_EQ(files(), std::vector<std::string>{"old.jpg"});
}

}  // namespace
}  // namespace rv::platform
