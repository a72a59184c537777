// Pictures: BMP (own reader), JPEG, PNG and GIF through their libraries.
#include "fuzz_support.h"
#include "platform/image_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  rv::platform::Bitmap picture;
  rv::platform::decode_bmp(bytes, picture);
  rv::platform::decode_jpeg(bytes, picture);
  rv::platform::decode_png(bytes, picture);
  rv::platform::decode_gif(bytes, picture);
  return 0;
}
