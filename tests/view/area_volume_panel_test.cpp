// The main window's area, volume and weight panel, used as a user does: choose the mode and
// the face, type the scale and the specific weight, press "計算".
#include "view/area_volume_panel.h"

#include "platform/dialogs.h"
#include "shell/number_text.h"
#include "view/main_window.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

class AreaVolumePanel : public ViewTest {
 protected:
  // Two unit cubes side by side along x, shown by the strip; the face row is shown as the
  // face list of solids shows it.
  void SetUp() override {
    ViewTest::SetUp();
    for (int z = 0; z <= 1; ++z)
      for (int y = 0; y <= 1; ++y)
        for (int x = 0; x <= 2; ++x) node(1 + x + 3 * y + 6 * z, x, y, z);
    for (int x = 0; x < 2; ++x) {
      const int a = 1 + x;
      const std::int32_t e = element(8, {a, a + 1, a + 4, a + 3, a + 6, a + 7, a + 10, a + 9});
      elem_flag.at(e, 1) = 1;
    }
    index_labels();
    face_p.Show();
    taiseki_modes_set();
  }

  static void choose_mode(int entry) {
    taiseki_panel.ItemIndex = entry;
    taiseki_panel.Text = taiseki_panel.Items.at(static_cast<std::size_t>(entry));
    ASSERT_TRUE(taiseki_panel.Click());
  }
  static void type(platform::Edit& field, const std::string& text) {
    field.Text = text;
    ASSERT_TRUE(field.Change());
  }
  static std::string shown(double v) { return henkan_xxx_keta_e2(v, 10, 2); }
};

TEST_F(AreaVolumePanel, ModesOfferVolumeOnlyWithTheFaceRow) {
  EXPECT_EQ(taiseki_panel.Items, (std::vector<std::string>{"面積", "体積"}));
  EXPECT_EQ(taiseki_panel.Text, "面積");
  face_p.Hide();
  taiseki_modes_set();
  EXPECT_EQ(taiseki_panel.Items, (std::vector<std::string>{"面積"}));
}

TEST_F(AreaVolumePanel, VolumeAndWeightScaleWithTheCubeOfTheScale) {
  struct Case {
    const char* scale;
    const char* density;
    double volume;
  };
  const Case cases[] = {{"1", "1", 2.0}, {"2", "7.85", 16.0}, {"0.5*2", "3", 2.0}};
  choose_mode(1);
  EXPECT_EQ(taiseki_label_1.Caption, "寸法倍率    比重");
  EXPECT_TRUE(Omosa_hyouji.Visible);
  EXPECT_FALSE(men_panel.Visible);
  for (const Case& c : cases) {
    type(Edit_sunpouhi, c.scale);
    type(edit_Hijyuu, c.density);
    ASSERT_TRUE(keisan_voL.Click());
    EXPECT_EQ(taiseki_hyouji.Text, shown(c.volume)) << c.scale;
    EXPECT_EQ(Omosa_hyouji.Text, shown(c.volume * std::stod(c.density))) << c.scale;
    EXPECT_EQ(keisan_voL.BevelOuter, platform::Bevel::Lowered);
    EXPECT_EQ(taiseki_hyouji.Color, platform::rgb(205, 255, 205));
  }
  // Typing a new scale clears the result and raises the button.
  type(Edit_sunpouhi, "3");
  EXPECT_EQ(taiseki_hyouji.Text, "0");
  EXPECT_EQ(keisan_voL.BevelOuter, platform::Bevel::Raised);
  EXPECT_EQ(taiseki_hyouji.Color, platform::clWhite);
}

TEST_F(AreaVolumePanel, AreaOfOneFaceNumberScalesWithTheSquare) {
  choose_mode(1);
  type(edit_Hijyuu, "5");
  choose_mode(0);  // to area: the weight fields go and the specific weight is reset
  EXPECT_FALSE(Omosa_hyouji.Visible);
  EXPECT_FALSE(edit_Hijyuu.Visible);
  EXPECT_EQ(edit_Hijyuu.Text, "1");
  EXPECT_TRUE(men_panel.Visible);
  EXPECT_EQ(men_panel.Left, edit_Hijyuu.Left);
  EXPECT_EQ(taiseki_label_1.Caption, "寸法倍率  面番号");
  struct Case {
    int face;
    const char* scale;
    double area;
  };
  // Every face of a unit cube has the area 1, so each face number sums to 2 at scale 1.
  const Case cases[] = {{1, "1", 2.0}, {1, "2", 8.0}, {3, "1", 2.0}, {5, "3", 18.0}};
  for (const Case& c : cases) {
    men_panel.ItemIndex = c.face - 1;
    men_panel.Text = std::to_string(c.face);
    ASSERT_TRUE(men_panel.Click());
    type(Edit_sunpouhi, c.scale);
    ASSERT_TRUE(keisan_voL.Click());
    EXPECT_EQ(taiseki_hyouji.Text, shown(c.area)) << c.face << " " << c.scale;
    EXPECT_EQ(taiseki_hyouji.Color, platform::rgb(255, 205, 255));
  }
}

TEST_F(AreaVolumePanel, NegativeScaleIsRefusedAndChangesNothing) {
  choose_mode(1);
  type(Edit_sunpouhi, "-2");
  platform::clear_dialog_log();
  ASSERT_TRUE(keisan_voL.Click());
  ASSERT_EQ(platform::dialog_log().size(), 1u);
  EXPECT_EQ(platform::dialog_log()[0].text, "入力（寸法倍率）が不適切です");
  EXPECT_EQ(taiseki_hyouji.Text, "0");
  EXPECT_EQ(keisan_voL.BevelOuter, platform::Bevel::Raised);
}

}  // namespace
}  // namespace rv::view_test
