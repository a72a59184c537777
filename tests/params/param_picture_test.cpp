// The picture saved beside a deck shows the parameter legend of the view, also when the view
// has not drawn the legend since the script ran.
#include <gtest/gtest.h>

#include "params/params_test_support.h"
#include "platform/image_io.h"
#include "view/view_neighbours.h"
#include "view/view_pictures.h"

namespace rv {
namespace {

using ParamPictureTest = ParamStudyTest;

TEST_F(ParamPictureTest, TheDeckPictureIsTheParameterLegend) {
  run({"w==20", "l==200", "change_para,\"Width-Length\",w,l", "end"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  out_file_name[1] = "C:\\study\\plate.inp";
  ASSERT_TRUE(TForm1::jpeg_Save_para(1));
  platform::Bitmap picture;
  ASSERT_TRUE(platform::load_jpeg("C:\\study\\plate_temp.jpg", picture));
  // The legend's box less its two-pixel frame, with the line of the parameters in dark text.
  EXPECT_EQ(picture.Width(), view_param_box[2] - 4);
  EXPECT_EQ(picture.Height(), view_param_box[3] - 4);
  EXPECT_GT(picture.Width(), 100);
  int dark = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) dark += (picture.Canvas.Pixels(x, y) & 0xFF) < 100 ? 1 : 0;
  EXPECT_GT(dark, 50);
}

}  // namespace
}  // namespace rv
