#include "params/param_picture_window.h"
#include "results/result_reading.h"

#include <cctype>
#include <cmath>

#include "decks/batch_slots.h"
#include "decks/command_line_run.h"
#include "decks/solver_code.h"
#include "heat_exchanger/hx_state.h"
#include "import/elf_files.h"
#include "import/import_messages.h"
#include "interpreter/run_reset.h"
#include "launchers/prepost_strip.h"
#include "params/param_window.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "results/abaqus_result.h"
#include "results/calculix_result.h"
#include "results/frontistr_result.h"
#include "results/openfoam_result.h"
#include "results/marc_result.h"
#include "results/nei_heat_result.h"
#include "results/nei_static_result.h"
#include "results/nisa_heat_result.h"
#include "results/nisa_static_result.h"
#include "results/post_panel.h"
#include "results/read_settings.h"
#include "results/result_kind.h"
#include "results/result_state.h"
#include "results/result_steps.h"
#include "runs/batch_panel.h"
#include "script_window/script_window.h"
#include "selection/selection_list_window.h"
#include "selection/strip_layout.h"
#include "shell/control_lock.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/settings_controls.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/view_fitting.h"
#include "view/view_layout.h"
#include "view/view_state.h"
#include "view/whole_model_view.h"

namespace rv {

namespace {

double pending_kind = 0;

int rounded(double k) { return static_cast<int>(std::lround(std::fabs(k))); }

bool frontistr(int k) { return k >= 55 && k <= 58; }

// The kind of path_data_file from its name, then (kinds up to 11) from its contents. The
// content check works on res_kind; its old value is put back.
double decide_kind() {
  const double before = res_kind;
  res_kind = TForm4::define_k10_f(path_data_file);
  if (res_kind <= 11) TForm1::Result_type_Pro();
  const double kind = res_kind;
  res_kind = before;
  return kind;
}

const char* data_type_text(int k) {
  switch (k) {
    case 1: case 2: case 3: return "NISA";
    case 11: case 12: return "NEi Nastran";
    case 20: return "Marc";
    case 25: return "ELF";
    case 30: return "Abaqus";
    case 40: case 41: return "CalculiX";
    case 55: case 56: case 57: case 58: return "FrontISTR";
    case 70: return "OpenFoam";
    default: return "";
  }
}

// Kinds whose reader this program has.
bool has_reader(int k) {
  return k == 1 || k == 2 || k == 3 || k == 11 || k == 12 || k == 20 || k == 25 || k == 30 || k == 40 || frontistr(k) || k == 70;
}

// An ELF result rebuilds its model from the ".mag" file, the scale of the ".meg" and the run
// time of the ".mao" beside it.
bool read_elf_result() {
  results::prepare_result_model();
  const import::DeckReadResult read = import::read_elf_mag_file(path_data_file);
  if (read.completed) return true;
  // The reader has shown its report; it is kept as the reason of the refusal.
  res_last_error_english = res_last_error_japanese = read.message;
  return false;
}

bool read_by_kind(int k) {
  if (k == 1) return TForm1::Read_Result_Nisa_Static();
  if (k == 2) return TForm1::Read_Result_Nisa_Heat();
  if (k == 3) return TForm1::Read_Result_Nisa_Heat3();
  if (k == 11) return TForm1::Read_result_NEi_Static(-1);
  if (k == 12) return TForm1::Read_Result_NEi_Heat();
  if (k == 20) return TForm1::Read_Result_Marc(-1);
  if (k == 25) return read_elf_result();
  if (k == 30) return TForm1::Read_Result_Abaqus();
  if (k == 40) return TForm3::Read_Result_CalculiX();
  if (k == 70) return TForm6::Read_result_Openfoam();
  return results::read_frontistr_result(path_data_file);
}

void refuse_kind(int k) {
  const std::string file = platform::cp932_to_utf8(TForm2::Aname_A(path_data_file));
  results::report_result_error(
      "The result file " + file + " (kind " + std::to_string(k) + ") cannot be read: this version has no reader for it",
      "結果ファイル " + file + " (種類 " + std::to_string(k) + ") は読めません: この版にはその読込機能がありません");
}

void set_status(platform::StatusBar& bar, std::size_t panel, const std::string& text) {
  if (bar.Panels.size() <= panel) bar.Panels.resize(panel + 1);
  bar.Panels[panel].Text = text;
}

// Whether the read under way has locked the panels (prepare_result_model) and not yet given
// them back.
bool read_locked = false;

// The panels a result read locked (the batch panel, the menus, the tool windows) given back:
// another batch slot's result can be read, and the work goes on.
void release_read_lock() {
  read_locked = false;
  TForm1::bpal_visi(1);
  TForm1::pal_visi(1);
}

// The post-processing state of the windows once a reader has loaded a model.
void post_setup(int kind) {
  TForm13::Data_path.Text = platform::cp932_to_utf8(path_data_file);
  TForm1::Define_EPmax();
  const std::string file = platform::cp932_to_utf8(TForm2::Aname_A(path_data_file));
  const std::string japanese = kind == 25 ? "デ-タ　" + file + "  計算時間" + TForm13::Total_Time.Text
                                          : "デ-タファイル 　" + file;
  set_status(TForm1::StatusBar1, 1, ui_english ? "Data File  " + file : japanese);
  TForm1::RfVorel.Hide();  // the companion data's menu: a result is no companion data
  TForm1::Output_1.Enabled = false;
  const bool elements = kind == 20 || kind == 30 || TForm11::Node_Elem.Enabled;
  TForm11::Node_Elem.Text = elements ? (ui_english ? "Elem" : "要素") : (ui_english ? "Node" : "節点");
  if (node_count >= 1 && !ui_stop) {
    view_mode = 1;
    for (std::int32_t i = 1; i <= node_count; ++i) node_flag.at(i, 1) = 1;
    for (std::int32_t e = 1; e <= elem_count; ++e) elem_flag.at(e, 1) = 1;
    TForm4::show_with_view_window();
    TForm11::Form.Enabled = true;
    TForm11::Form.Show();
    set_status(TForm1::StatusBar3, 0,
               ui_english ? "　Reading Result Data has Finished " : "　データ読み込み、モデル構築を完了。　");
    TForm1::Output_2.Enabled = false;
    TForm1::Button1.Hide();
    TForm1::Button4.Hide();
    TForm1::Button8.Hide();
  }
  release_read_lock();
  TForm1::Button_Draw();
  view_mode = 1;
  TForm11::Pset(kind);
  TForm3::define_Tolerance_idou_post();
  TForm11::iter_current = TForm11::iter_before;
}

// A model without elements: its nodes are shown and the view fitted to them.
void nodes_only_view() {
  for (std::int32_t i = 1; i <= node_count; ++i) node_flag.at(i, 1) = 1;
  view_mode = 1;
  TForm4::Auto_Focus();
  TForm4::Auto_Size();
  TForm1::byouga_x();
  release_read_lock();
  TForm1::Button_Draw();
}

}  // namespace

namespace results {

void prepare_result_model() {
  // The script window stays as the user left it, with the script in its editor.
  TForm18::Form.Hide();
  TForm6::Form.Hide();
  view_resort = true;
  TForm1::bpal_visi(2);
  read_locked = true;
  path_result_folder = TForm2::Dname_path_ya(path_data_file);
  TForm1::pane_set();
  TForm1::Button_shoukyo();
  TForm2::Trace_Shokica(false);
  hx_data_loaded = 0;
  TForm11::iter_current = TForm11::iter_previous = -1;
  TForm1::Form.Caption = (ui_english ? "RodarUvur  PostProcess " : "RodarUvur    ポスト処理 ") + platform::cp932_to_utf8(ui_version_text);
  TForm1::Button1.Hide();
  TForm1::Button4.Hide();
  TForm1::Button8.Hide();
  TForm1::Panel26.Hide();
  TForm11::Node_Elem.Enabled = false;
  res_shell_layers = 0;
  res_kind = pending_kind;
}

bool read_result_file(const std::string& path) {
  path_data_file = path;
  return TForm1::Read_Result();
}

bool wire_result_reading() {
  TForm1::Dread.OnClick = [](platform::Widget&) { TForm1::DreadClick(); };
  TForm1::ReadWhole.OnClick = [](platform::Widget&) { TForm1::ReadWholeClick(); };
  TForm1::ReadOneByeOne.OnClick = [](platform::Widget&) { TForm1::ReadOneByeOneClick(); };
  TForm1::Cal_Mar_Nei_Iter_read.OnClick = [](platform::Widget&) { TForm3::read_all_step_cal(); };
  for (int k = 1; k <= kBatchSlots; ++k) {
    const SlotRow r = slot_row(k);
    r.size.OnDblClick = r.time.OnDblClick = [k](platform::Widget&) { TForm1::Dread_k(k, 2); };
    r.batch.OnDblClick = r.info_time.OnDblClick = [k](platform::Widget&) { TForm1::Dread_k(k, 4); };
  }
  return true;
}

}  // namespace results

namespace TForm1 {

namespace {

// The reading stages a reader wrote into the process bar end in what became of the read.
void read_end_status(bool read) {
  if (StatusBar3.Panels.size() < 2) return;
  const std::string name = TForm2::Aname_A(path_data_file);
  if (read)
    StatusBar3.Panels[1].Text = platform::cp932_to_utf8(import::read_finished(name));
  else
    StatusBar3.Panels[1].Text = ui_english ? res_last_error_english : res_last_error_japanese;
}

bool read_and_set_up() {
  ui_stop = 0;
  res_last_error_english.clear();
  res_last_error_japanese.clear();
  TForm3::Form.Hide();
  TForm11::Panel5.BevelOuter = platform::Bevel::Raised;
  if (!platform::file_exists(path_data_file)) {
    const std::string name = platform::cp932_to_utf8(TForm2::Aname_A(path_data_file));
    results::report_result_error("Data " + name + " Does not Exist", "データ" + name + "が存在しません");
    return false;
  }
  pending_kind = decide_kind();
  const int kind = rounded(pending_kind);
  if (!has_reader(kind)) {
    refuse_kind(kind);
    return false;
  }
  ui_busy = 0;
  const bool read = read_by_kind(kind);
  if (!read) return false;
  TForm13::Data_Type.Text = data_type_text(rounded(res_kind));
  if (elem_count < 1) {
    nodes_only_view();
    TForm14::show_parametor_picture();
    return true;
  }
  post_setup(kind);
  TForm1::show_whole_model();
  TForm14::show_parametor_picture();
  return true;
}

}  // namespace

bool Read_Result() {
  read_locked = false;
  const bool read = read_and_set_up();
  // A reader that refused its file after the model was given up to it: what the read locked
  // is given back, and the main window is usable again.
  if (read_locked) release_read_lock();
  read_end_status(read);
  return read;
}

void DreadClick() { Dread_click_1(0); }

namespace {

// Deck and result extensions of the chosen solver, as the dialog offers them.
std::string result_extension() {
  if (rsol_nei.Checked || Rsol_Nis.Checked) return ".out";
  if (Rsol_Marc.Checked) return ".t19";
  if (Rsol_Front.Checked) return ".vis_psf.inp";
  if (Rsol_ABAQ.Checked) return ".dat";
  if (rsol_cal.Checked) return ".frd";
  if (rsol_elf.Checked) return ".mag";
  if (Rsol_Blue.Checked) return ".vtk";
  return ".frd";
}

// The dialog's filters for the result extension; a result of kind 57 (CalculiX or FrontISTR)
// offers both, whatever the solver choice.
std::vector<std::string> dialog_filters(const std::string& ext) {
  if (std::fabs(std::fabs(res_kind) - 57) < 0.2) return {"CalculiX files (*.frd)|*.frd", "Frontistr files (*.inp)|*.inp"};
  if (ext == ".frd") return {"CalculiX files (*.frd)|*.FRD"};
  if (ext == ".vis_psf.inp") return {"CalculiX files (*.frd)|*.frd", "Frontistr files (*.vis_psf.inp)|*.vis_psf.inp"};
  if (ext == ".vtk") return {"Vtk files (*.vtk)|*.vtk"};
  const std::string e = ext.size() > 4 ? ext.substr(ext.size() - 4) : ext;
  return {"Data files (*" + e + ")|*" + platform::ascii_lower(e)};
}

// An OpenFOAM result is a VTK file, a step's field file (U, p ...) or the controlDict: a name
// with an extension of letters is none of them.
bool openfoam_name_refused(const std::string& file) {
  const std::size_t n = file.size();
  if (n < 4 || platform::ascii_lower(file.substr(n - 4)) == ".vtk") return false;
  return file[n - 4] == '.' && !std::isdigit(static_cast<unsigned char>(file[n - 3]));
}

// The post panel's step buttons start again, and the data-save item goes with the post panel.
void post_panel_after_read() {
  TForm11::Iterb_reset();
  settings::ctl("Form1", "out_kiv_2").Enabled = TForm11::Form.Visible;
}

void after_read() {
  ui_busy = 0;
  hx_data_loaded = 0;
  show_en();
  post_panel_after_read();
}

// The emergency-stop buttons of a read go, and the script-fixing menu item comes back.
void end_of_read_menu() {
  for (platform::Widget* w : {static_cast<platform::Widget*>(&kinkyuu_panel_R1), static_cast<platform::Widget*>(&kinkyuu_panel_L1),
                              Form.find("kinkyuu_panel_ST"), static_cast<platform::Widget*>(&TForm2::kinkyuu_panel_4),
                              static_cast<platform::Widget*>(&TForm2::kinkyuu_panel_5),
                              static_cast<platform::Widget*>(&TForm17::kinkyuu_panel_3)})
    if (w) w->Hide();
  FIX1.Visible = true;
}

}  // namespace

void Dread_click_1(int code) {
  if (code == 70) Rsol_Blue.CheckRadio();
  platform::FileDialogRequest req;
  req.title = ui_english ? "Read result data" : "結果データ読込";
  if (path_data_file.size() > 5) req.initial_name = path_data_file;
  if (platform::dir_exists(path_result_folder)) req.initial_dir = path_result_folder;
  TForm14::Form.Close();
  req.filters = dialog_filters(result_extension());
  const auto chosen = platform::open_file_dialog(req);
  if (chosen && Rsol_Blue.Checked && openfoam_name_refused(*chosen)) {
    platform::message_box(ui_english ? "File name is not correct."
                                     : "● \\system\\controlDict 又は 各ステップのファイル(U,P等)　又は　Vtk ファイル 読込願います ●",
                          "", platform::MsgKind::Error);
    end_of_read_menu();
    return;
  }
  if (chosen) {
    path_data_file = *chosen;
    FIX1.Visible = false;
    Read_Result();
  }
  after_read();
  end_of_read_menu();
}

void Dread_k(int k, int j) {
  if (!batch_slot_exists(k) || (j != 2 && j != 4)) return;
  const std::string& file = run_slot_file[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
  if (B_teisi.Visible || Teisi.Visible || file.empty() || !platform::file_exists(file)) return;
  kinkyuu_panel_R1.Show();
  if (platform::Widget* stop = Form.find("kinkyuu_panel_ST")) stop->Show();
  TForm17::kinkyuu_panel_3.Show();
  FIX1.Visible = false;
  const std::uint8_t hx_loaded = hx_data_loaded;
  SlotRow r = slot_row(k);
  const bool second = j == 4;
  const bool finished = second ? (r.batch.Color == kSlotFinished || r.info.Color == kSlotFinished)
                               : (r.size.Color == kSlotFinished || r.name.Color == kSlotFinished);
  if (finished) {
    bpal_visi(2);
    const platform::TColor reading = platform::rgb(100, 180, 255);
    if (second) r.info.Color = r.batch.Color = r.info_time.Color = reading;
    else r.name.Color = r.size.Color = reading;
    for (int i = 1; i <= kBatchSlots; ++i) {
      SlotRow row = slot_row(i);
      row.time.Visible = row.size.Visible;
      row.time.Color = row.size.Color;
    }
    path_data_file = file;
    // A refused read gives the batch panel back as well: another slot can still be read.
    if (!Read_Result()) bpal_visi(1);
    ui_busy = 0;
    hx_data_loaded = hx_loaded;
    if (hx_loaded) {
      // The companion data stay loaded over the result: their menu comes back with them.
      RfVorel.Enabled = true;
      RfVorel.Show();
      TForm1::taiseki_1.Hide();
    }
    show_en();
    post_panel_after_read();
    if (second) r.info.Color = r.batch.Color = r.info_time.Color = kSlotFinished;
    else r.name.Color = r.size.Color = kSlotFinished;
    touroku_font_color_set((second ? 200 : 300) + k);
  }
  end_of_read_menu();
}

void ReadWholeClick() {
  Cal_Mar_Nei_Iter_read.ItemIndex = 0;
  TForm3::read_all_step_cal();
}

void ReadOneByeOneClick() {
  Cal_Mar_Nei_Iter_read.ItemIndex = 1;
  TForm3::read_all_step_cal();
}

}  // namespace TForm1

}  // namespace rv
