// OpenFOAM runs from the OpenFOAM panel: the cavity tutorial, copied without its mesh, is
// registered, meshed by blockMesh, solved by icoFoam and converted by foamToVTK through the
// panel's buttons; each batch is carried out by the program's batch runner with OpenFOAM's
// environment, and the completion marker ends each wait. The case is run once for the binary.
#include <gtest/gtest.h>

#include <cmath>

#include "decks/solver_code.h"
#include "import/openfoam_case.h"
#include "openfoam_cavity.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "results/openfoam_result.h"
#include "results/result_reading.h"
#include "results/contour_range.h"
#include "results/contour_settings.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "platform/image_io.h"
#include "selection/selection_strip.h"
#include "view/view_fitting.h"
#include "view/view_state.h"
#include "runs/batch_writer_test_support.h"
#include "runs/openfoam_runs.h"
#include "platform/application.h"
#include "view/view_layout.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

std::string prog(const fs::path& host) { return cavity_program_path(host); }

std::string file_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OpenFoamRunsTest : public BatchWriterTest {
 protected:
  void SetUp() override {
    BatchWriterTest::SetUp();
    cap_count = 5000;
    cap_node_label = 100000;
    cap_result = 5000;
    cap_face = -4 * cap_count;
    TForm1::Set_array();
    ui_english = 1;
    openfoam_environment();
    TForm1::E_Blue.Text = prog(kOpenFoamFolder);
    platform::clear_dialog_log();
  }
  void TearDown() override {
    reset_model_tables();
    reset_capacities();
    BatchWriterTest::TearDown();
  }
  // Registers the case through the panel's strip, choosing a file of its system folder.
  static void register_case(const fs::path& c) {
    TForm1::SVTK.Click();
    platform::queue_file_answer(prog(c / "system/controlDict"));
    TForm1::vtks_panel.Click();
  }
  static std::string batch() { return written(path_work + "kivun_bat.bat"); }
};

TEST_F(OpenFoamRunsTest, CavityIsMeshedSolvedConvertedAndRead) {
  const fs::path c = copy_cavity(home_ / "cases");
  register_case(c);
  EXPECT_EQ(TForm1::VTK_E2.Text, prog(c));
  EXPECT_EQ(TForm1::foam_mesh_app.Caption, "blockMesh");
  EXPECT_EQ(TForm1::Foa_sol_panel.Caption, "icofoam");
  EXPECT_FALSE(TForm1::foam_s.Enabled);  // no mesh yet

  TForm1::Foam_mesh_makeB.Click();
  ASSERT_TRUE(fs::exists(c / "constant/polyMesh/points")) << batch();
  EXPECT_TRUE(platform::file_exists(path_work + "ktdir.out"));
  EXPECT_TRUE(TForm1::foam_s.Enabled);
  const std::string mesh = batch();
  EXPECT_NE(mesh.find("Z:\r\ncd \"" + prog(c) + "\"\r\n"), std::string::npos) << mesh;
  EXPECT_NE(mesh.find("set WM_PROJECT_DIR=/usr/share/openfoam\r\n"), std::string::npos) << mesh;
  EXPECT_NE(mesh.find("\r\nblockMesh\r\ndir \"" + prog(c) + "\\constant\\polyMesh\\faces\" > \"" + path_work + "ktdir.out\"\r\n"),
            std::string::npos)
      << mesh;
  EXPECT_FALSE(TForm1::Teisi.Visible);

  TForm1::foam_s.Click();
  EXPECT_TRUE(fs::exists(c / "0.5/U")) << batch();
  EXPECT_NE(batch().find("\r\nicoFoam\r\n"), std::string::npos);

  TForm1::VTK_S.Click();  // the latest time only, as the time choice starts
  EXPECT_NE(batch().find("\r\nfoamToVTK -legacy -ascii -latestTime\r\n"), std::string::npos);
  ASSERT_TRUE(fs::exists(c / "VTK/cavity_100.vtk"));
  EXPECT_FALSE(fs::exists(c / "VTK/cavity_0.vtk"));
  EXPECT_TRUE(TForm1::Read_VTKG2.Visible);

  ASSERT_TRUE(results::read_result_file(prog(c / "VTK/cavity_100.vtk"))) << res_last_error_english;
  EXPECT_EQ(std::lround(res_kind), 70);
  EXPECT_EQ(node_count, foam_list_count(c / "constant/polyMesh/points"));
  EXPECT_EQ(elem_count, foam_note_value(c / "constant/polyMesh/owner", "nCells"));
  double speed = 0;
  for (std::int32_t i = 1; i <= node_count; ++i) speed = std::max(speed, std::fabs(res_node_vec.at(i, 1)));
  EXPECT_DOUBLE_EQ(speed, 1.0);

  // The velocity arrows, looking onto the x-y plane of the flow.
  ASSERT_TRUE(TForm11::Form.Visible);
  view_rot_x = view_rot_y = view_rot_z = 0;
  TForm1::Displacement_OF.Checked = true;  // velocities are no displacements to centre on
  TForm4::Auto_Focus_m(1);
  TForm4::Auto_Size_m(1);
  view_scale *= 0.6;  // room round the cavity for the lid's arrows
  TForm4::Auto_Focus_m(1);
  TForm11::post_koumoku_combo.Text = "Velocity";
  TForm11::n_atai_set(11);
  EXPECT_FLOAT_EQ(res_value[1], 0.0f);  // the still corner at the origin
  [[maybe_unused]] void (*volatile link_panel)() = &TForm11::Bunpu_button;  // the panel's button handlers
  TForm11::post_koumoku_combo.Text = "Velocity-vector";
  ASSERT_TRUE(TForm11::BitBtn16.Click());  // automatic range
  ASSERT_TRUE(TForm11::b_button.Click());
  EXPECT_DOUBLE_EQ(cont_set[9], 1.0);  // the lid's speed
  EXPECT_TRUE(res_contour_shown);
  ASSERT_TRUE(platform::save_png(TForm1::BakBMP, prog(home_ / "cavity_arrows.png")));
  if (const char* keep = std::getenv("RV_KEEP_PICTURE"))
    fs::copy_file(home_ / "cavity_arrows.png", keep, fs::copy_options::overwrite_existing);
  // The lid's arrows are 40 pixels long in the top colour, pointing along +x from their nodes
  // (to the left: the view looks at the x-y plane from behind).
  const platform::TColor top = TForm1::BColor_f(cont_set[6]);
  int lid_arrows = 0;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    if (res_node_vec.at(i, 1) != 1.0 || node_xyz.at(i, 3) != 0.0) continue;
    const int x = static_cast<int>(std::lround(node_xyz.at(i, 4))), y = static_cast<int>(std::lround(node_xyz.at(i, 5)));
    if (TForm1::BakBMP.Canvas.Pixels(x - 20, y) == top && TForm1::BakBMP.Canvas.Pixels(x - 39, y) == top) ++lid_arrows;
  }
  EXPECT_GE(lid_arrows, 15);
}

TEST_F(OpenFoamRunsTest, RefusedActionsStartNothing) {
  const fs::path c = copy_solved_cavity(home_ / "cases");
  register_case(c);
  ASSERT_TRUE(TForm1::foam_s.Enabled);

  // An application the program does not run: the notice, and no batch.
  std::string dict = file_text(c / "system/controlDict");
  dict.replace(dict.find("icoFoam;"), 8, "interFoam;");
  std::ofstream(c / "system/controlDict", std::ios::binary) << dict;
  TForm1::foam_s.Click();
  EXPECT_EQ(batch(), "(missing)");
  EXPECT_EQ(TForm1::Foa_sol_panel.Caption, "***");
  EXPECT_FALSE(TForm1::Teisi.Visible);

  // The restart toggle decides the controlDict's startFrom that the run writes.
  TForm1::Retry.Font.Color = platform::clBlack;
  TForm1::Retry.Click();  // white: compute from the start time
  dict.replace(dict.find("interFoam;"), 10, "icoFoam;");
  dict.replace(dict.find("startTime;"), 10, "latestTime;");
  std::ofstream(c / "system/controlDict", std::ios::binary) << dict;
  fs::remove(c / "0/p");  // the run then fails: its marker line lists 0\p
  TForm1::foam_s.Click();
  EXPECT_NE(file_text(c / "system/controlDict").find("startFrom       startTime;"), std::string::npos);
  EXPECT_FALSE(platform::file_exists(path_work + "ktdir.out"));
  EXPECT_FALSE(TForm1::Teisi.Visible);

  // An OpenFOAM folder without its bashrc: nothing runs.
  TForm1::E_Blue.Text = prog(home_);
  platform::remove_file(path_work + "kivun_bat.bat");
  TForm1::VTK_S.Click();
  EXPECT_EQ(batch(), "(missing)");
}

TEST_F(OpenFoamRunsTest, PanelWidthsFollowTheScreenWidth) {
  struct Case {
    int screen;
    int case_folder, buttons, read_choice, application, restart;
    int blue_width, panel_width;  // VTK_E1 (the first three controls of row 2), VTK_PANEL
  };
  const Case cases[] = {
      {1920, 400, 68, 75, 50, 40, 197, 767},
      {1281, 400, 68, 75, 50, 40, 197, 767},
      {1280, 350, 62, 70, 48, 36, 192, 700},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.screen);
    platform::set_screen_size({k.screen, 1024});
    TForm1::Foa_sol_panel.Caption = "***";
    TForm1::DEL_VTK.Click();
    ASSERT_TRUE(TForm1::SVTK.Click());
    using namespace TForm1;
    EXPECT_EQ(VTK_E2.Width, k.case_folder);
    EXPECT_EQ(foam_s.Width, k.buttons);
    EXPECT_EQ(VTK_S.Width, k.buttons);
    EXPECT_EQ(vtk_combo.Width, k.read_choice);
    EXPECT_EQ(Foa_sol_panel.Width, k.application);
    EXPECT_EQ(Retry.Width, k.restart);
    EXPECT_EQ(VTK_E1.Width, k.blue_width);
    EXPECT_EQ(VTK_PANEL.Width, k.panel_width);
    // Row 1 runs on from the blueCFD field; row 2 ends under the run button.
    EXPECT_EQ(VTK_E2.Left, 6 + k.blue_width);
    EXPECT_EQ(foam_s.Left + foam_s.Width + 6, k.panel_width);
    EXPECT_EQ(ControlDict_B.Left, 6 + k.blue_width);
    EXPECT_EQ(VTK_S.Left, foam_s.Left);
    EXPECT_EQ(vtk_tcombo.Left + vtk_tcombo.Width, foam_s.Left);
    EXPECT_EQ(vtk_tcombo.Width, k.restart + k.application);
    EXPECT_EQ(VTK_PANEL.Height, VTK_S.Top + VTK_S.Height + 6);
    // Without a solver application the status strip reaches the run button.
    EXPECT_FALSE(vtk_tcombo.Visible);
    EXPECT_EQ(vtks_panel.Left + vtks_panel.Width, foam_s.Left);
    // The mesh panel: as high as the OpenFOAM panel, 3 pixels right of it.
    EXPECT_EQ(foam_mesh_panel.Left, VTK_PANEL.Left + k.panel_width + 3);
    EXPECT_EQ(foam_mesh_panel.Top, VTK_PANEL.Top);
    EXPECT_EQ(foam_mesh_panel.Width, 132);
    EXPECT_EQ(foam_mesh_panel.Height, VTK_PANEL.Height);
    EXPECT_EQ(Foam_mesh_ReadB.Left + Foam_mesh_ReadB.Width, foam_mesh_app.Left + foam_mesh_app.Width);
    // A known application: the time choice stands between the strip and the run button.
    Foa_sol_panel.Caption = "icofoam";
    Retry.Click();
    EXPECT_TRUE(vtk_tcombo.Visible);
    EXPECT_EQ(vtks_panel.Left + vtks_panel.Width, vtk_tcombo.Left);
    EXPECT_EQ(Retry.Color, Retry.Font.Color == platform::clWhite ? platform::rgb(0, 0, 55) : VTK_E1.Color);
  }
  platform::set_screen_size({});
}

TEST_F(OpenFoamRunsTest, DraggingEitherPanelMovesBoth) {
  using namespace TForm1;
  Form.Width = 1400;  // room for both panels to move right
  ASSERT_TRUE(SVTK.Click());
  const auto press = [](platform::Widget& w, int x, int y) { w.OnMouseDown(w, platform::MouseButton::Left, {}, x, y); };
  const auto move = [](platform::Widget& w, int x, int y) { w.OnMouseMove(w, {}, x, y); };
  const auto release = [](platform::Widget& w) { w.OnMouseUp(w, platform::MouseButton::Left, {}, 0, 0); };
  const int right_most = client_width() - VTK_PANEL.Width - foam_mesh_panel.Width - 2;
  const int low_most = Macro_Panel.Top - VTK_PANEL.Height - 6;
  ASSERT_GT(right_most, 200);
  ASSERT_GT(low_most, 200);
  struct Case {
    const char* what;
    platform::Widget* by;
    int to_x, to_y;  // the pointer, in the pressed control, after a press at (10, 5)
    int left, top;   // where VTK_PANEL ends
  };
  const Case cases[] = {
      {"the OpenFOAM panel", &VTK_PANEL, 110, 45, 130, 200},
      {"the solver caption", &Foa_sol_panel, -10, 25, 10, 180},
      {"the mesh panel", &foam_mesh_panel, 60, -15, 80, 140},
      {"the mesh application", &foam_mesh_app, 20, 15, 40, 170},
      {"up and left: the window's top strip and left edge", &VTK_PANEL, -1000, -1000, 2, 26},
      {"down and right: the window's width and the launch panel", &VTK_PANEL, 5000, 5000, right_most, low_most},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    VTK_PANEL.Left = 30;
    VTK_PANEL.Top = 160;
    VTK_PANEL.Hide();  // a press on the mesh panel shows it again
    if (k.by == &VTK_PANEL || k.by == &Foa_sol_panel) VTK_PANEL.Show();
    press(*k.by, 10, 5);
    press(*k.by, 50, 50);  // a second press does not restart the drag
    move(*k.by, k.to_x, k.to_y);
    EXPECT_TRUE(VTK_PANEL.Visible);
    EXPECT_EQ(VTK_PANEL.Left, k.left);
    EXPECT_EQ(VTK_PANEL.Top, k.top);
    EXPECT_EQ(foam_mesh_panel.Left, k.left + VTK_PANEL.Width + 3);
    EXPECT_EQ(foam_mesh_panel.Top, k.top);
    release(*k.by);
    EXPECT_EQ(ui_panel_drag_x + ui_panel_drag_y, 0);
    move(*k.by, k.to_x + 50, k.to_y + 50);  // no drag after the release
    EXPECT_EQ(VTK_PANEL.Left, k.left);
  }
  // A registration ends a drag that lost its release.
  press(VTK_PANEL, 10, 5);
  platform::queue_file_answer("");
  vtks_panel.Click();
  EXPECT_EQ(ui_panel_drag_x + ui_panel_drag_y, 0);
}

}  // namespace
}  // namespace rv
