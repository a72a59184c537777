// The main window's tool panels and top input row follow the window's size as the user
// resizes it.
#include "view/panel_layout.h"

#include "decks/solver_code.h"
#include "mesh/coordinate_systems.h"
#include "platform/widget_edges.h"
#include "results/post_panel.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/view_layout.h"
#include "view/view_layout_language.h"
#include "shell/ui_flags.h"
#include "view/view_state.h"
#include "view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

class PanelLayout : public ViewTest {
 protected:
  static void window(int w, int h) {
    Form.Width = w;
    Form.Height = h;
  }
};

// Where a control stands in the window's client area: its place inside each of its parents.
struct Area {
  int left, top, right, bottom;
};
Area area_in_window(const platform::Widget& w) {
  Area a{w.Left, w.Top, platform::right(w), platform::bottom(w)};
  for (const platform::Widget* p = w.parent(); p; p = p->parent()) {
    a.left += p->Left, a.right += p->Left;
    a.top += p->Top, a.bottom += p->Top;
  }
  return a;
}
bool overlap(const Area& a, const Area& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(PanelLayout, TheAttributeRowsControlsStandSideBySideWithinTheirPanels) {
  // The attribute list and its draw button fill their row panel; the attribute value stands on
  // its own panel to their left, so that no control covers the draw button's caption.
  for (int english : {0, 1}) {
    reset_program();
    ui_english = static_cast<std::uint8_t>(english);
    Eng_set();
    window(1000, 700);
    for (const platform::Widget* w : {static_cast<const platform::Widget*>(&e_zokusei_mat),
                                      static_cast<const platform::Widget*>(&i_Panel_3),
                                      static_cast<const platform::Widget*>(&elf_real)}) {
      EXPECT_GE(w->Left, 0) << w->name() << " english " << english;
      EXPECT_LE(platform::right(*w), w->parent()->Width) << w->name() << " english " << english;
    }
    const Area draw = area_in_window(i_Panel_3);
    EXPECT_FALSE(overlap(draw, area_in_window(elf_real))) << "english " << english;
    EXPECT_FALSE(overlap(draw, area_in_window(e_zokusei_mat))) << "english " << english;
  }
  reset_program();
}

TEST_F(PanelLayout, TopInputRowSizesTheValueEditsByTheWindowWidth) {
  struct Case {
    int width;
    bool label;
    int key_list, edit;  // the key list's and each value edit's width
  };
  // The key list is as wide as the progress bar (at least 150); the edits share what it has
  // beyond 170 in twentieths, rounded to the even neighbour at a half (900: 2.5 gives 2).
  const Case cases[] = {{780, false, 220, 34}, {900, true, 220, 34}, {1000, true, 250, 36}, {1280, true, 285, 38}};
  for (const Case& c : cases) {
    window(c.width, 700);
    EXPECT_EQ(Panel26.Visible, c.label) << c.width;
    EXPECT_EQ(para_combo.Left, c.label ? platform::right(Panel26) + 1 : Panel26.Left + 1) << c.width;
    EXPECT_EQ(para_combo.Width, c.key_list) << c.width;
    const platform::Edit* edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    int left = platform::right(para_combo);
    for (const platform::Edit* e : edits) {
      EXPECT_EQ(e->Width, c.edit) << c.width << " " << e->name();
      EXPECT_EQ(e->Left, left) << c.width << " " << e->name();
      left += c.edit;
    }
    EXPECT_EQ(Button8.Left, platform::right(Edit10) + 8);
    EXPECT_EQ(Button4.Left, platform::right(Button8));
    EXPECT_EQ(Button1.Left, platform::right(Button4));
    EXPECT_EQ(renzoku.Left, platform::right(Button1) + 7);
  }
  // With only the first edit in use the buttons follow it at 30.
  for (platform::Edit* e : {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10}) e->Hide();
  window(1000, 700);
  EXPECT_EQ(Button8.Left, platform::right(Edit1) + 30);
}

TEST_F(PanelLayout, AxisPanelShowsItsNumberRowOnlyAboveSevenHundred) {
  scr_csys_count = 1;
  window(1200, 700);
  EXPECT_FALSE(zahyou_suu_panel.Visible);
  EXPECT_EQ(zent_hyouji.Top, platform::bottom(entou_small));
  EXPECT_EQ(edit36.Left, platform::right(Entou_Large));
  window(1200, 701);
  EXPECT_TRUE(zahyou_suu_panel.Visible);
  EXPECT_EQ(zahyou_suu_panel.Top, platform::bottom(entou_small));
  EXPECT_EQ(zent_hyouji.Top, platform::bottom(zahyou_suu_panel));
  EXPECT_EQ(ent_hyouji.Top, zent_hyouji.Top);
  EXPECT_EQ(j_panel.Height, platform::bottom(zent_hyouji) + 2 * j_Panel_2.Top);
}

TEST_F(PanelLayout, SideColumnStandsOnTheLaunchPanel) {
  struct Case {
    int systems;
    bool volume_panel;
  };
  int height = 760;  // a new height each time, so that each case is a resize
  for (const Case c : {Case{0, false}, Case{0, true}, Case{2, false}, Case{2, true}}) {
    scr_csys_count = c.systems;
    taiseki_1.Visible = c.volume_panel;
    window(1200, ++height);
    const std::string at = std::to_string(c.systems) + (c.volume_panel ? " volume" : "");
    EXPECT_EQ(kyoyou_panel.Left, client_width() - j_panel.Width - 3) << at;
    EXPECT_EQ(platform::bottom(kyoyou_panel), platform::bottom(Macro_Panel)) << at;
    EXPECT_EQ(j_panel.Visible, c.systems > 0) << at;
    const int below_controls = c.systems > 0 ? j_panel.Top : kyoyou_panel.Top;
    EXPECT_EQ(platform::bottom(KI_panel_1), below_controls - 1) << at;
    if (c.volume_panel) {
      EXPECT_EQ(platform::right(kpanel), j_panel.Left - 1) << at;
      EXPECT_EQ(platform::bottom(taiseki_1),
                (c.systems > 0 ? std::min(KI_panel_1.Top, j_panel.Top) : KI_panel_1.Top) - 1)
          << at;
    } else {
      EXPECT_EQ(platform::bottom(kpanel), KI_panel_1.Top - 1) << at;
      EXPECT_EQ(kpanel.Left, j_panel.Left) << at;
    }
  }
  EXPECT_EQ(platform::bottom(Batch_Panel), Macro_Panel.Top - 2);
  EXPECT_EQ(Batch_Panel.Left, Macro_Panel.Left);
}

TEST_F(PanelLayout, TheLaunchPanelButtonAndTheComparisonColumnsFollowTheLayout) {
  struct Case {
    bool batch_panel;
    bool main_screen;  // BitBtn_ueue shown
  };
  int height = 760;
  for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
    Batch_Panel.Visible = c.batch_panel;
    BitBtn_ueue.Visible = c.main_screen;
    window(1200, ++height);
    const platform::Widget& below = c.batch_panel ? static_cast<platform::Widget&>(Batch_Panel) : Macro_Panel;
    EXPECT_EQ(BitBtn_KHYOUJI_1.Top, below.Top - BitBtn_KHYOUJI_1.Height - 12) << c.batch_panel;
    EXPECT_EQ(BitBtn_KHYOUJI_1.Visible, c.main_screen) << c.main_screen;
  }
  // The parameter comparison panel takes its column width, limited to 25..40, at every layout.
  sansho_para_panel.Show();
  edit_hika.Text = "99";
  window(1200, ++height);
  EXPECT_EQ(edit_hika.Text, "40");
  edit_hika.Text = "abc";
  window(1200, ++height);
  EXPECT_EQ(edit_hika.Text, "30");
}

TEST_F(PanelLayout, MeshRowNeedsRoomBesideTheFacePanel) {
  struct Case {
    bool sets_row;
    double kind;
    int width;
    bool shown;
  };
  const Case cases[] = {
      {false, 40.2, 1070, false}, {false, 40.2, 1071, true}, {true, 40.2, 1220, false},
      {true, 40.2, 1221, true},   {false, 25, 1005, false},  {false, 25, 1006, true},
  };
  for (const Case& c : cases) {
    face_p.Show();
    NodeElem_setp.Visible = c.sets_row;
    res_kind = c.kind;
    window(c.width, 700);
    EXPECT_EQ(mesh_h.Visible, c.shown) << c.sets_row << " " << c.kind << " " << c.width;
  }
  face_p.Hide();
  window(1400, 700);
  EXPECT_FALSE(mesh_h.Visible) << "no face row";
}

}  // namespace
}  // namespace rv::view_test
