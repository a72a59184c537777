/*
 * Composes and runs the batches that make a mesh, run a solver or convert results with foamToVTK,
 * and handles the clicks on the OpenFOAM panel. A Make_BatchFile_start function gets the case
 * folder and the environment, lets mesh_batch, run_batch or vtk_batch compose the lines and passes
 * them to run_and_wait, which keeps the window alive until the batch ends. An empty list of lines
 * stands for a refusal and starts nothing. Teisi is visible while a run is on, and most click
 * handlers return at once when they see it.
 */
#include "runs/openfoam_runs.h"

#include <optional>

#include "import/import_entry.h"
#include "import/openfoam_case.h"
#include "interpreter/waits.h"
#include "platform/application.h"
#include "platform/batch_runner.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "results/openfoam_result.h"
#include "results/result_reading.h"
#include "results/result_state.h"
#include "runs/after_run.h"
#include "runs/batch_files.h"
#include "runs/batch_line_texts.h"
#include "runs/openfoam_environment.h"
#include "runs/openfoam_panel.h"
#include "runs/run_sequence.h"
#include "runs/run_texts.h"
#include "script_window/editor_panel.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv::openfoam {

namespace {

using platform::sjis;

// The dir line that lists `listed` into the completion marker.
std::string marker_line(const std::string& listed) {
  return "dir \"" + listed + "\" > \"" + path_work + "ktdir.out\"";
}

// The drive line comes first because cd alone does not change the current drive: C:\case gives
// "C:" and then the cd line. The environment must stand before the tool that needs it, so callers
// append the tool afterwards.
std::vector<std::string> head_lines(const std::string& folder, const std::vector<std::string>& environment) {
  std::vector<std::string> lines{folder.substr(0, 2), "cd \"" + folder + "\""};
  lines.insert(lines.end(), environment.begin(), environment.end());
  return lines;
}

// The mesh tools the program runs, by the mesh application the panel shows.
std::optional<std::string> mesh_tool_line(const std::string& folder, const std::string& app) {
  // The caption is only compared, without regard to case, and the line is written in the tool's
  // own spelling: BLOCKMESH gives blockMesh. An unknown caption gives nullopt and so never becomes
  // a command.
  const std::string a = platform::ascii_lower(app);
  if (a == "blockmesh") return std::string("blockMesh");
  // The mesh file is named after the case and given without a folder; the cd line of head_lines
  // makes it resolve inside the case folder.
  if (a == "fluentmeshtofoam")
    return "fluentMeshToFoam \"" + case_name(folder) + ".msh\"";
  return std::nullopt;
}

}  // namespace

std::vector<std::string> mesh_batch(const std::string& folder, const std::string& mesh_app,
                                    const std::vector<std::string>& environment) {
  const auto tool = mesh_tool_line(folder, mesh_app);
  if (!tool) {
    runs::show_message("The mesh application " + mesh_app + " is not one the program runs (blockMesh, fluentMeshToFoam)",
                       sjis("メッシュ作成アプリ ") + mesh_app + sjis(" は実行できません (blockMesh, fluentMeshToFoam)"));
    return {};
  }
  if (!runs::batch_texts_fit({folder, path_work})) return {};
  std::vector<std::string> lines = head_lines(folder, environment);
  lines.push_back(*tool);
  lines.push_back(marker_line(folder + "\\constant\\polyMesh\\faces"));
  return lines;
}

// An empty program gives an empty list without a message here; the caller has already told the
// user.
std::vector<std::string> run_batch(const std::string& folder, const std::string& program,
                                   const std::vector<std::string>& environment) {
  if (program.empty() || !runs::batch_texts_fit({folder, path_work})) return {};
  std::vector<std::string> lines = head_lines(folder, environment);
  lines.push_back(program);
  // The listed file belongs to the start time of the case, so the marker tells that the batch
  // reached its last line, not that the solver converged.
  lines.push_back(marker_line(folder + "\\0\\p"));
  return lines;
}

std::vector<std::string> vtk_batch(const std::string& folder, bool latest_only, const std::vector<std::string>& environment) {
  if (!runs::batch_texts_fit({folder, path_work})) return {};
  std::vector<std::string> lines = head_lines(folder, environment);
  lines.push_back(latest_only ? "foamToVTK -legacy -ascii -latestTime" : "foamToVTK -legacy -ascii");
  lines.push_back(marker_line(folder + "\\constant\\polyMesh\\points"));
  return lines;
}

}  // namespace rv::openfoam

namespace rv::TForm1 {

namespace {

using platform::sjis;
using runs::text_of;

// Widget texts are UTF-8, while the paths and batch lines here are CP932.
std::string install_folder() { return platform::utf8_to_cp932(E_Blue.Text); }

// The case folder of the panel when a batch can run in it: an existing folder on a drive.
std::optional<std::string> usable_case() {
  const std::string folder = openfoam::case_folder();
  // The length is tested before the second character is read. head_lines takes the first two
  // characters as the drive, so a folder without one must not get past here.
  if (folder.size() < 3 || folder[1] != ':' || !platform::dir_exists(folder)) return std::nullopt;
  return folder;
}

// Wraps the function of the same name in rv::openfoam: it probes the installation chosen on the
// panel and shows the reason when that fails, so callers only need to stop.
std::optional<std::vector<std::string>> environment_lines() {
  std::string why;
  const auto env = openfoam::environment_of(install_folder(), &why);
  if (!env) {
    runs::show_message(why, why);
    return std::nullopt;
  }
  return openfoam::environment_lines(*env);
}

// Writes the batch, runs it and waits until it has ended or Stop was pressed. True when the
// batch ran to its end and wrote the completion marker.
bool run_and_wait(const std::string& batch, const std::vector<std::string>& lines) {
  // The function that composed the lines refused; no further message is added.
  if (lines.empty()) return false;
  std::string error;
  if (!platform::write_text_file(batch, lines, &error)) {
    runs::show_message("The batch file was not written: " + error, sjis("バッチファイルを書けません: ") + error);
    return false;
  }
  TForm4::WaitTime_2(-0.2);
  Teisi.Show();
  // Must come before the start: a ktdir.out of an earlier run would count as this run's completion
  // in the test below.
  TForm4::Delete_KTDir();
  std::optional<platform::BatchRun> run = platform::BatchRun::start(batch, &error);
  if (!run) {
    runs::show_message(error, error);
    return false;
  }
  // While run_active is set, Delete_temp leaves the files of the work folder alone, among them
  // this batch and its marker.
  run_active = ui_busy = 1;
  // Polls every 100 ms. Handling the messages in between is what lets a press of Stop set ui_stop,
  // but it lets other clicks in too, hence the tests of Teisi in the click handlers. Callers must
  // zero ui_stop first, or the loop ends at once.
  while (!ui_stop && run->poll()) {
    platform::clock().sleep_ms(100);
    platform::ProcessMessages();
  }
  if (ui_stop) run->stop();
  run_active = ui_busy = 0;
  const bool done = run->succeeded() && platform::file_exists(path_work + "ktdir.out");
  // A run the user stopped is not reported as a failure.
  if (!done && !ui_stop) runs::show_message(run->failure(), run->failure());
  return done;
}

void show_panels() {
  Teisi.Hide();
  VTK_PANEL.Show();
  foam_mesh_panel.Show();
}

// The controlDict goes through the editor panel, which sets its startFrom by the restart
// toggle, and is read back for the solver application.
void rewrite_control_dict(const std::string& folder) {
  const std::string path = folder + "\\system\\controlDict";
  const platform::TextReadResult read = platform::read_text_lines(path);
  Memo_macro_2.Lines.clear();
  for (const std::string& l : read.lines) Memo_macro_2.Lines.push_back(platform::cp932_to_utf8(l));
  if (StatusBar4.Panels.empty()) StatusBar4.Panels.resize(1);
  StatusBar4.Panels[0].Text = platform::cp932_to_utf8(path);
  TForm4::WaitTime_2(-0.2);
  // After a failed read the memo is empty, and saving it would replace the controlDict with
  // nothing.
  if (read.ok) Save_macro_2Con(path);
  TForm4::WaitTime_2(-0.2);
  // Comes after the save so that the values read are those the solver will find.
  TForm6::Read_controlDict(path);
}

}  // namespace

bool blue_check() {
  const std::string folder = install_folder();
  const bool ok = !folder.empty() && platform::dir_exists(folder) && platform::file_exists(folder + "\\etc\\bashrc");
  if (!ok) {
    // The proposed folder is on the drive of the work folder: a work folder on D: gives
    // D:\blueCFD.
    const std::string drive = path_work.substr(0, 2);
    runs::show_message("Please install blueCFD to the folda " + drive + "\\blueCFD" + " and set Solver blueCFD",
                       sjis("blueCFD インスト-ルが必要。推奨インスト-ル先は") + drive + "\\blueCFD" + sjis(" です"));
  }
  return ok;
}

void Make_BatchFile_start_Blockmesh(int /*k*/) {
  ui_stop = 0;
  ui_panel_drag_x = ui_panel_drag_y = 0;
  Teisi.Show();
  TForm4::Delete_KTDir();
  const std::string batch = path_work + "kivun_bat.bat";
  run_batch_file = batch;
  const auto folder = usable_case();
  // The environment is probed only for a usable case; without one the function goes straight to
  // show_panels and no batch is written.
  const auto env = folder ? environment_lines() : std::nullopt;
  if (folder && env &&
      run_and_wait(batch, openfoam::mesh_batch(*folder, platform::utf8_to_cp932(foam_mesh_app.Caption), *env))) {
    TForm4::WaitTime_2(-0.2);
    TForm3::check_polymesh(*folder + "\\constant\\polyMesh\\");
    runs::set_caption(vtks_panel, text_of("Batch File ", sjis("バッチファイル ")) + batch);
    runs::set_status(StatusBar3, 1, text_of("Batch File=", sjis(" バッチ処理ファイル=")) + batch);
  }
  // Reached on success, failure and stop alike, since it hides Teisi again; left visible, Teisi
  // would block the other buttons.
  show_panels();
}

// k of 1 or more runs the solver, 0 converts the results to VTK. Both share the batch file name,
// the marker and the waiting.
void Make_BatchFile_start_Vtk(int k) {
  ui_stop = 0;
  ui_panel_drag_x = ui_panel_drag_y = 0;
  const auto folder = usable_case();
  if (folder) {
    const std::string batch = path_work + "kivun_bat.bat";
    run_batch_file = batch;
    TForm4::Delete_KTDir();
    std::string caption_suffix = text_of("  Making VTK", sjis("  VTK作成")), status_suffix = caption_suffix;
    std::string program;
    bool go = true;
    if (k >= 1) {
      // Without the history wrapper of the command processor the residuals are not kept.
      caption_suffix = text_of("   Residual cannot be output.", sjis("   残差履歴は出力されません"));
      status_suffix = text_of("      Residual cannot be output.", sjis("      残差履歴は出力されません"));
      // Must precede the look at the solver caption below, as this step reads the controlDict back
      // for the application.
      rewrite_control_dict(*folder);
      program = openfoam::solver_program(Foa_sol_panel.Caption);
      // An empty program means the application is not supported: the notice is shown and go stays
      // false, so neither the probe nor the batch is started.
      if (program.empty()) {
        const std::string notice = sjis("対応シルバーは　simpleFoam icofoam pimpleFoam boundaryFoam  対応をお待願います。");
        runs::show_message(notice, notice);
        go = false;
      }
    }
    if (go) {
      runs::set_caption(vtks_panel, text_of("Batch File ", sjis("バッチ ")) + batch + caption_suffix);
      runs::set_status(StatusBar3, 1, text_of("Batch File=", sjis("バッチ処理ファイル=")) + batch + status_suffix);
      const bool latest = vtk_tcombo.ItemIndex == 0 || vtk_tcombo.Text.starts_with("最");
      // The environment comes last because a first probe of an installation can take seconds. If
      // it fails, its message has been shown and nothing runs.
      if (const auto env = environment_lines())
        run_and_wait(batch, k >= 1 ? openfoam::run_batch(*folder, program, *env) : openfoam::vtk_batch(*folder, latest, *env));
    }
  }
  TForm3::show_vtk_button();
  show_panels();
}

void touroku_foam() {
  ui_panel_drag_x = ui_panel_drag_y = 0;
  if (!blue_check() || Teisi.Visible) return;
  // The mark is on for this one read only and is taken back right after it.
  Read_Foam.Checked = true;
  node_label_offset = 0;
  read_nisa_nas_rr(".**");
  Read_Foam.Checked = false;
  TForm3::show_vtk_button();
}

void Foam_mesh_makeBClick() {
  // An empty caption or one that starts with an asterisk names no mesh application, so the click
  // does nothing.
  if (!foam_mesh_app.Caption.empty() && foam_mesh_app.Caption[0] != '*') Make_BatchFile_start_Blockmesh(0);
}

void foam_sClick() {
  // blue_check stands first, so a missing installation is reported before anything else is tested.
  if (!blue_check() || Teisi.Visible || !TForm3::check_3files()) return;
  Make_BatchFile_start_Vtk(1);
  TForm3::show_vtk_button();
  if (Read_VTKG2.Visible) {
    // Chooses the entry after the mesh one, so the next click on Read_VTKG2 reads results. Needs
    // at least two entries in Items.
    vtk_combo.ItemIndex = 1;
    vtk_combo.Text = vtk_combo.Items[1];
  }
}

void VTK_SClick() {
  if (!blue_check() || Teisi.Visible || !TForm3::check_3files()) return;
  Make_BatchFile_start_Vtk(0);
  TForm3::show_vtk_button();
}

void Foam_mesh_ReadBClick() {
  ui_panel_drag_x = ui_panel_drag_y = 0;
  const std::string folder = openfoam::case_folder();
  const std::string mesh = folder + "\\constant\\polyMesh";
  // The message appears only when the case folder exists but holds no mesh; without a case folder
  // the click ends silently on the next test.
  if (!platform::dir_exists(mesh) && platform::dir_exists(folder))
    runs::show_message("Grid File does not exist", sjis("メッシュ　ファイルが存在しません"));
  if (!platform::dir_exists(mesh) || !platform::dir_exists(folder)) return;
  // The reader takes its folder from path_input_folder, so the user's folder is set aside for the
  // read and put back afterwards. The trailing backslash is part of the value.
  const std::string remembered = path_input_folder;
  path_input_folder = mesh + "\\";
  node_label_offset = 0;
  read_nisa_nas_rr(".**");
  path_input_folder = remembered;
}

void Read_VTKG2Click() {
  if (Teisi.Visible) return;
  const std::string folder = openfoam::case_folder();
  const std::string vtk = folder + "\\VTK";
  if (platform::dir_exists(folder) && !platform::dir_exists(vtk))
    runs::show_message("Vtk File does not exist", sjis("VTK ファイルが存在しません"));
  if (!platform::dir_exists(vtk)) return;
  // Results are read only when both tests agree; entry 0 or a text that starts with メ leads to the
  // mesh read below. The two branches borrow different folders: path_result_folder here,
  // path_input_folder there.
  if (vtk_combo.ItemIndex != 0 && !vtk_combo.Text.starts_with("メ")) {
    const std::string remembered = path_result_folder;
    path_result_folder = vtk + "\\";
    Dread_click_1(70);
    path_result_folder = remembered;
    return;
  }
  const std::string remembered = path_input_folder;
  path_input_folder = vtk + "\\";
  Read_VTKGClick();
  path_input_folder = remembered;
}

void SVTKClick() {
  if (VTK_PANEL.Visible || Teisi.Visible) return;
  if (a_panel.Visible || Set_Whole_Style.Visible || macro_h2.Checked) {
    runs::show_message("Please Finish Setting", sjis("設定を終了願います"));
    return;
  }
  // The position is set before vtk_wset because the mesh panel's place follows from it: with the
  // narrow widths the panel is 700 wide, so the mesh panel goes to 30 + 700 + 3 = 733.
  VTK_PANEL.Left = 30;
  VTK_PANEL.Top = 160;
  vtk_wset();
  VTK_PANEL.Show();
  foam_mesh_panel.Show();
  Retry.BevelOuter = platform::Bevel::Lowered;
}

void DEL_VTKClick() {
  if (Teisi.Visible) return;
  VTK_PANEL.Hide();
  foam_mesh_panel.Hide();
}

// Flips the restart state, which lives in the font colour: white for the whole calculation, the
// other colour for going on from the last saved step. vtk_wset then sets the matching background.
void RetryClick() {
  if (Retry.Font.Color == platform::clWhite) {
    Retry.Font.Color = platform::rgb(155, 155, 255);
    runs::set_caption(vtks_panel, text_of("Do from saved time step", sjis("保存された最終ステップから計算を実施します")));
  } else {
    Retry.Font.Color = platform::clWhite;
    runs::set_caption(vtks_panel, text_of("Do Whole Calcuration", sjis("最初から再計算を実施します")));
  }
  vtk_wset();
}

}  // namespace rv::TForm1

namespace rv::openfoam {

void wire_openfoam_panel() {
  TForm1::Foam_mesh_makeB.OnClick = [](platform::Widget&) { TForm1::Foam_mesh_makeBClick(); };
  TForm1::foam_s.OnClick = [](platform::Widget&) { TForm1::foam_sClick(); };
  TForm1::VTK_S.OnClick = [](platform::Widget&) { TForm1::VTK_SClick(); };
  TForm1::Foam_mesh_ReadB.OnClick = [](platform::Widget&) { TForm1::Foam_mesh_ReadBClick(); };
  TForm1::Read_VTKG2.OnClick = [](platform::Widget&) { TForm1::Read_VTKG2Click(); };
  TForm1::vtks_panel.OnClick = [](platform::Widget&) { TForm1::touroku_foam(); };
  TForm1::VTK_E2.OnClick = [](platform::Widget&) { TForm1::touroku_foam(); };
  // A double click here, because a single press on this caption already starts a drag.
  TForm1::foam_mesh_app.OnDblClick = [](platform::Widget&) { TForm1::touroku_foam(); };
  TForm1::SVTK.OnClick = [](platform::Widget&) { TForm1::SVTKClick(); };
  TForm1::DEL_VTK.OnClick = [](platform::Widget&) { TForm1::DEL_VTKClick(); };
  TForm1::Retry.OnClick = [](platform::Widget&) { TForm1::RetryClick(); };
  wire_openfoam_drags();
}

}  // namespace rv::openfoam
