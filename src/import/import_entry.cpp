/*
 * Turns a read menu click into a displayed model. A click handler zeroes node_label_offset and
 * calls read_nisa_nas_rr with a tag; the tag picks the dialog filter, and tag and extension
 * together pick the reader. Deck readers work under a ModelStage that settle_read accepts or
 * rejects, while the polyMesh and VTK readers fill an object of their own first, so in both routes
 * the reset comes after the reading. show_read_model then rebuilds the lookup and the view. Result
 * files leave this path early and go to the result reader. The handlers and readers share ui_busy,
 * the import::last_report text and the Checked marks of two menu items.
 */
#include "import/import_entry.h"

#include <cmath>
#include <utility>
#include <vector>

#include "decks/deck_recognition.h"
#include "decks/solver_code.h"
#include "import/abaqus_deck_reader.h"
#include "import/deck_sets.h"
#include "import/legacy_vtk.h"
#include "import/openfoam_case.h"
#include "import/polymesh_reader.h"
#include "import/face_numbering.h"
#include "import/face_set_display.h"
#include "import/import_messages.h"
#include "import/marc_deck_reader.h"
#include "import/nastran_deck_reader.h"
#include "import/nisa_deck_reader.h"
#include "import/universal_file_reader.h"
#include "import/mesh_import_entry.h"
#include "import/model_stage.h"
#include "shell/start_values.h"
#include "view/view_window.h"
#include "params/param_push.h"
#include "interpreter/run_reset.h"
#include "interpreter/script_variables.h"
#include "interpreter/words.h"
#include "params/param_picture_window.h"
#include "params/param_window.h"
#include "results/openfoam_result.h"
#include "results/result_reading.h"
#include "selection/strip_column_model.h"
#include "shell/capacities.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "selection/element_kinds.h"
#include "selection/named_sets.h"
#include "shell/control_lock.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/view_fitting.h"
#include "view/view_state.h"
#include "view/whole_model_view.h"
#include "runs/solver_settings.h"

namespace rv {

std::string path_input_folder;
std::string path_data_file;
std::int32_t node_label_offset = 0;

namespace {

// Must stay below the three variables: objects of one source file are initialized in order of
// definition, and this one takes them as constructor arguments.
const StartValues kImportEntryStart(path_input_folder, path_data_file, node_label_offset);

}  // namespace

void reset_import_entry() {
  kImportEntryStart.restore();
  import::reset_face_set_display();
  import::reset_import_messages();
}

std::string import::path_extension(const std::string& path) {
  // The length test keeps size() - 4 from wrapping below zero, which would make substr throw; a
  // shorter path comes back whole. The cut is by position, not by the dot: "model.inp" gives
  // ".inp", but "mesh.h5" gives "h.h5" and so matches none of the kinds.
  return words::lower(path.size() >= 4 ? path.substr(path.size() - 4) : path);
}

void import::entry_message(const std::string& english, const std::string& japanese, bool only_interactive) {
  // Both texts are expected in CP932 and are converted once, at the message box, so callers must
  // not pass text already in UTF-8.
  const std::string& text = ui_english ? english : japanese;
  if (!only_interactive || import::interactive_start()) platform::message_box(platform::cp932_to_utf8(text));
}

namespace {

using words::J;

std::string utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

// The file part of a path.
std::string file_name(const std::string& path) { return path.substr(TForm2::Dname_path_ya(path).size()); }

// "desc|pattern|desc|pattern" as the dialog's "desc|pattern" pairs.
std::vector<std::string> filter_pairs(const std::string& filter) {
  // Splits at each bar, then joins the pieces two by two: "CalculiX files (*.inp)|*.inp|Data files
  // (*.frd)|*.frd" gives four pieces and two pairs.
  std::vector<std::string> pieces, pairs;
  std::size_t start = 0;
  for (std::size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
    pieces.push_back(filter.substr(start, bar - start));
  // The loop stores a piece when it meets the bar behind it, so the text after the last bar, which
  // is the last pattern, has to be added here.
  pieces.push_back(filter.substr(start));
  // Testing k + 1 keeps the access within the pieces; a description left without a pattern is
  // dropped.
  for (std::size_t k = 0; k + 1 < pieces.size(); k += 2) pairs.push_back(pieces[k] + "|" + pieces[k + 1]);
  return pairs;
}

// Closing steps of every entry that got past its start.
void close_entry() {
  // Undoes the ui_busy = 1 of read_nisa_nas_rr, so a return after that point has to come through
  // here or the program stays marked as busy.
  ui_busy = 0;
  TForm1::Teisi.Hide();
  TForm1::kinkyuu_panel_R1.Hide();
}

// The result kind of a result file chosen in a read dialog, 0 for a model file.
int result_kind_of(const std::string& path) {
  // The number becomes res_kind in read_result_choice. Zero has to stay reserved for "not a result
  // file", because read_nisa_nas_rr uses the value directly as its condition.
  const std::string ext = import::path_extension(path);
  if (ext == ".t19") return 20;
  if (ext == ".mag") return 25;
  if (ext == ".frd") return 40;
  if (ext == ".out") return 11;
  return 0;
}

// A result file goes to the result reader, which rebuilds the model it belongs to.
void read_result_choice(const std::string& path, int kind) {
  // Set ahead of the call, since read_result_file gets just the path as its argument.
  res_kind = kind;
  const bool read = results::read_result_file(path);
  if (read && kind == 25)
    import::entry_message("Reading Result has finished", J("■■　Elf 結果ファイルを読みました　■■"), true);
}

// Whether the chosen file is a deck this entry reads, asked before anything is cleared.
bool readable_kind(const std::string& path, const std::string& tag) {
  // Goes from the cheapest test to the ones that look at the file. Result files pass on their
  // extension alone.
  if (result_kind_of(path) != 0) return true;
  // An empty optional means the mesh side has no opinion and the tests below decide; a value, true
  // or false, is final.
  if (const auto mesh = import::mesh_kind_readable(path, tag)) return *mesh;
  const std::string ext = import::path_extension(path);
  if (ext == ".inp") {
    // The deck type is checked for the two solver tags alone; an .inp file that gets here under
    // another tag is accepted by its extension.
    if (tag != ".inpc" && tag != ".inpa") return true;
    const double code = TForm2::Input_type(path);
    // Accepts code 30 and the codes from 39.9 to 40.3. The added 1e-9 keeps the two ends inside
    // the range, because a difference such as 40.1 - 39.9 can come out slightly above 0.2 in
    // binary arithmetic.
    if (code == 30 || std::fabs(code - 40.1) <= 0.2 + 1e-9) return true;
    import::entry_message("Input Data Type= " + general_real_text(code), "Input Data Type= " + general_real_text(code),
                          true);
    return false;
  }
  // Files of an OpenFOAM case have no telling extension, so this tag accepts whatever was chosen
  // and leaves the judgement to read_foam_choice. It has to come before the .dat test and the
  // refusal at the end.
  if (tag == ".**" || ext == ".vtk") return true;
  if (ext == ".nis" || ext == ".nas" || ext == ".unv") return true;
  if (ext == ".dat") {
    // .dat is a common extension, so the content has to confirm that it is a Marc deck.
    if (TForm5::check_Marc(path)) return true;
    import::entry_message(J("Marc 入力ファイル形式でありません"), J("Marc 入力ファイル形式でありません"));
    return false;
  }
  // Readers of the other kinds come with their own menu items.
  import::entry_message(file_name(path) + " : this kind of file cannot be read here",
                        file_name(path) + J(" : この種類のファイルは読めません"));
  return false;
}

void status_panel_2(const std::string& tag, const std::string& path) {
  std::string text;
  if (tag == ".inpc") text = "CalculiX Input File  ";
  else if (tag == ".inpa") text = "Abaqus Input File  ";
  else if (tag == ".nas") text = "Nastran Input File  ";
  else if (tag == ".msh") text = "FrontISTR Input File  ";
  else return;
  // The text depends on the tag the read was started with, not on the extension; tags without a
  // text of their own, such as ".cmsh", have returned above and leave the panel as it was.
  if (TForm1::StatusBar1.Panels.size() > 2) TForm1::StatusBar1.Panels[2].Text = utf8(text + file_name(path));
}

// The reading stages the readers wrote into the process bar end in what became of the read:
// the last thing a reader reported, or that the file was read.
void read_end_status(const std::string& path) {
  if (TForm1::StatusBar3.Panels.size() < 2) return;
  const std::string name = file_name(path);
  // last_report is emptied just before the reader is chosen, so a text found here belongs to this
  // read and not to an earlier one.
  const std::string text = !import::last_report.empty() ? import::last_report : import::read_finished(name);
  TForm1::StatusBar3.Panels[1].Text = utf8(text);
}

}  // namespace

void import::reset_model_for_read(bool keep_variables) {
  // (A read from the continuous-processing list keeps the run state; that list is not built.)
  const std::int32_t variables = var_count;
  // The variable count is saved before these two resets and written back after them, so with
  // keep_variables it survives whatever they do to it. Just the count is put back, not the values
  // of the variables.
  TForm1::Button_shoukyo_x();
  TForm2::Trace_Shokica(true);
  if (keep_variables) var_count = variables;
  node_count = elem_count = set_count = 0;
  ui_stop = 0;
}

void import::show_read_model() {
  TForm1::ProgressBar1.Hide();
  TForm1::Define_EPmax();
  if (node_count >= 1) {
    // Rebuilds the way from label to index, counting from 1: if the third node has label 120,
    // entry 120 becomes 3. Labels must lie within the table, and if two nodes share a label the
    // later one wins.
    for (std::int32_t i = 1; i <= node_count; ++i) node_index_of_label[static_cast<std::size_t>(node_label[i])] = i;
    selection::define_kinds();
    TForm1::Output.Enabled = false;
    TForm4::Form4_True(1);
    TForm4::Auto_Focus_Size_shown();
    TForm7::Form7_True(true);
    view_mode = 1;
    TForm1::kekka_hyouji();
  }
  // The view shows the model read (or, when the read found nothing, an empty view), never
  // the picture of the model it replaced.
  TForm1::show_whole_model();
}

namespace {

// The polyMesh folder a chosen file of an OpenFOAM case leads to (empty: nothing to read).
std::string polymesh_folder_of(const std::string& path) {
  const double c = TForm3::check_polymesh(path);
  const std::string folder = TForm2::Dname_path_ya(path);
  // The file lies in the case folder itself; the folder counts as a case only if it holds
  // system\controlDict.
  if (c == -108) return platform::file_exists(folder + "system\\controlDict") ? folder + "constant\\polyMesh\\" : std::string();
  if (c == -100) return folder;
  if (c == -105) return folder + "polyMesh\\";
  if (c == -200) {
    if (platform::file_exists(folder + "controlDict")) TForm6::Read_controlDict(folder + "controlDict");
    return TForm2::Dname_path_ya(TForm2::Dname_EN_nashi(folder)) + "constant\\polyMesh\\";
  }
  // A positive code is a time folder, which lies beside constant, so the same step up applies.
  if (c > 0) return TForm2::Dname_path_ya(TForm2::Dname_EN_nashi(folder)) + "constant\\polyMesh\\";
  return {};
}

// An OpenFOAM case read from a chosen file of it: the panel is filled with the case, its mesh
// application and its solver application, and the polyMesh becomes the model.
void read_openfoam_case(const std::string& path) {
  const std::string mesh = polymesh_folder_of(path);
  if (mesh.empty()) return;
  const std::string case_folder = mesh.substr(0, mesh.size() - 19);
  TForm1::VTK_E2.Text = utf8(case_folder);
  TForm1::foam_mesh_app.Caption = "***";
  if (platform::file_exists(case_folder + "\\Allrun")) TForm1::foam_mesh_app.Caption = TForm3::check_allrun(case_folder + "\\Allrun");
  // Comes after the Allrun test on purpose: with both files present, blockMesh replaces what
  // check_allrun found. The "***" set at first means that neither gave an application, and it
  // keeps the mesh button disabled.
  if (platform::file_exists(case_folder + "\\system\\blockMeshDict")) TForm1::foam_mesh_app.Caption = "blockMesh";
  TForm1::Foam_mesh_makeB.Enabled = TForm1::foam_mesh_app.Caption != "***";
  import::PolyMeshError error, notice;
  // Reads into an object of its own before the reset, so a failed read leaves the present model
  // untouched. std::max keeps the size limit from going negative when cap_count is below 2.
  const auto read = import::read_polymesh(mesh, std::max(0, cap_count - 2), &error, &notice);
  if (read) {
    import::reset_model_for_read();
    import::put_polymesh(*read);
    if (!notice.english.empty()) import::report(notice.english, notice.japanese);
    // Read_FoamClick sets this mark for the length of its read; a case read started in another way
    // leaves the solver family alone.
    if (TForm1::Read_Foam.Checked) TForm1::select_openfoam_family();
  } else {
    // A case without its mesh yet is still registered, so that its mesh can be made.
    const std::string hint = error.english.starts_with("Node File") ? import::mesh_hint() : std::string();
    import::report(error.english + hint, error.japanese + hint);
  }
  // Done with or without a mesh, so the panel is filled for a case that still has to be meshed.
  // The return value of check_polymesh is not used here; the call is made for what it does
  // besides.
  TForm6::Read_controlDict(case_folder + "\\system\\controlDict");
  TForm3::check_polymesh(case_folder + "\\constant\\polyMesh\\");
  // Without a mesh the reset was not reached, so the model of before is still in place and needs
  // no new display.
  if (!read) return;
  TForm1::face_label.Text = utf8(J("Abaqus 面番号"));
  import::show_read_model();
}

// A legacy VTK file read as a model (its mesh only).
void read_vtk_mesh(const std::string& path) {
  import::VtkError error;
  // As with the polyMesh, the file is complete in its own object before the model is cleared, and
  // an error returns with the old model kept.
  const auto file = import::read_legacy_vtk(path, true, std::max(0, cap_count - 2), std::max(0, cap_count - 1), &error);
  if (!file) {
    import::report(error.english, error.japanese);
    return;
  }
  import::reset_model_for_read();
  import::put_legacy_vtk(*file, false);
  // The mark separates the VTK menu item from a .vtk file picked under another tag; just the menu
  // item switches the solver family.
  if (TForm1::Read_VTKG.Checked) TForm1::select_openfoam_family();
  TForm1::face_label.Text = utf8(J("Abaqus 面番号"));
  TForm13::edit_ver.Text = "VTK File";
  import::show_read_model();
}

// OpenFOAM mode: a VTK file of the case's VTK folder stands for the case; any other file
// needs no extension, being a file of the polyMesh, constant, system or a time folder.
void read_foam_choice(std::string path) {
  // Climbs from the VTK folder to the case and names a file in system, which polymesh_folder_of
  // can resolve: C:\run\VTK\a.vtk becomes C:\run\system\blockMeshDict.
  if (import::path_extension(path) == ".vtk")
    path = TForm2::Dname_path_ya(TForm2::Dname_EN_nashi(TForm2::Dname_path_ya(path))) + "system\\blockMeshDict";
  if (path.size() >= 4 && path[path.size() - 4] == '.') {
    import::entry_message("File name is not correct.", J("● \\constant\\polyMesh内のファイルを読んで下さい ●"));
    return;
  }
  read_openfoam_case(path);
}

}  // namespace

std::string import::import_filter(const std::string& tag) {
  static const std::pair<const char*, const char*> kFilters[] = {
      {".vtk", "VTK files (*.vtk)|*.Vtk"},
      {".**", "Openfoam Polymesh (*)|*|Result files (*)|*"},
      {".cel", "StarCD Inputfiles Ver3 (*.cel)|*.Cel"},
      {".unv", "Ideas Universal files (*.unv)|*.Unv"},
      {".nis", "NISA Input files (*.nis)|*.Nis"},
      {".nas", "Nastran files (*.nas)|*.nas|Output files (*.out)|*.out"},
      {".dat", "Marc dat files (*.dat)|*.dat|Result files (*.t19)|*.t19"},
      {".inpa", "Abacus Input files (*.inp)|*.Inp"},
      {".inpc", "CalculiX files (*.inp)|*.inp|Data files (*.frd)|*.frd"},
      {".msh", "FrontISTR file flormat (*.msh)|*.Msh"},
      {".cmsh", "CalculiX files (*.inp)|*.inp|Data files (*.msh)|*.msh"},
      {".meg", "ELF MEG files (*.meg)|*.meg|ELF MAG files (*.mag)|*.mag"},
      {".*", "Atlas file flormat (*)|*"},
  };
  for (const auto& [t, filter] : kFilters)
    if (tag == t) return filter;
  // read_nisa_nas_rr takes the empty text as an unknown tag and stops with a message before
  // opening the dialog.
  return {};
}

void TForm3::neset_visible() {
  // Both blocks act on a positive count alone; after a read without sets the selectors stay as
  // they were.
  if (set_count > 0) {
    TForm1::NodeElem_setp.Visible = TForm1::Combo_NE.Enabled;
    TForm1::Combo_NE.Text = ui_english ? "Node_Elm_Set" : "節点・要素セット";
  }
  if (face_set_count > 0) {
    TForm1::men_setp.Show();
    TForm1::Combo_men.Text = ui_english ? "Elm_Surface_Set" : "要素面セット";
  }
}

// A NISA deck or an I-DEAS universal file read and, when the whole file is accepted, shown in
// place of the model.
static void read_nisa_or_universal(const std::string& data) {
  const bool nisa = import::path_extension(data) == ".nis";
  import::ModelStage stage(import::ModelStage::Mode::Replace);
  const import::DeckReadResult result = nisa ? import::read_nisa_deck(data, false) : import::read_universal_file(data);
  TForm1::E_CAL.Font.Color = platform::clBlack;
  // The reset is handed over as a callback instead of being called here, so the result can be
  // judged before the model goes. On false the captions and the view are left alone.
  if (!import::settle_read(stage, result, data, [] { import::reset_model_for_read(); })) return;
  TForm1::face_label.Text = utf8(nisa ? J("Nisa 面番号") : J("Abaqus 面番号"));
  TForm13::edit_ver.Text = nisa ? "Nisa" : "Ideas UniversalFile";
  import::show_read_model();
}

void TForm1::Read_aba_Draw(const std::string& data) {
  // Mesh kinds get the first chance; true means the file was dealt with there, and the deck
  // readers below must not read it again.
  if (import::read_mesh_and_draw(data)) return;
  if (!platform::file_exists(data)) return;
  if (import::path_extension(data) == ".nis" || import::path_extension(data) == ".unv") {
    read_nisa_or_universal(data);
    return;
  }
  if (import::path_extension(data) != ".inp") return;
  import::ModelStage stage(import::ModelStage::Mode::Replace);
  const import::DeckReadResult result = import::read_abaqus_deck(data, false);
  E_CAL.Font.Color = platform::clBlack;
  if (!import::settle_read(stage, result, data, [] { import::reset_model_for_read(); })) return;
  face_label.Text = utf8(J("Abaqus 面番号"));
  // Skipped for a deck with nodes but no elements.
  if (elem_count >= 1) TForm5::rv_group_to_real_msh();
  TForm13::edit_ver.Text = "Abaqus CalculiX";
  import::show_read_model();
}

void TForm1::Read_Nei_Draw(const std::string& data) {
  if (import::path_extension(data) != ".nas") return;
  import::ModelStage stage(import::ModelStage::Mode::Replace);
  const import::DeckReadResult result = import::read_nastran_deck(data, false);
  // Unlike the other deck readers, this one passes true, so the count of script variables outlives
  // the reset.
  if (!import::settle_read(stage, result, data, [] { import::reset_model_for_read(true); })) return;
  import::show_read_model();
}

void TForm1::Read_Marc_Draw(const std::string& data) {
  // Repeats the test of readable_kind because this function can also be called directly, without
  // the dialog.
  if (import::path_extension(data) != ".dat" || !TForm5::check_Marc(data)) {
    import::entry_message(J("Marc 入力ファイル形式でありません"), J("Marc 入力ファイル形式でありません"));
    return;
  }
  import::ModelStage stage(import::ModelStage::Mode::Replace);
  const import::DeckReadResult result = import::read_marc_deck(data);
  if (!import::settle_read(stage, result, data, [] { import::reset_model_for_read(); })) return;
  face_label.Text = utf8(J("Marc 面番号"));
  TForm13::edit_ver.Text = "Marc";
  import::show_read_model();
  Button_shoukyo_x();
}

void TForm1::read_nisa_nas_rr(const std::string& kaku) {
  // Does nothing while Teisi is showing, and returns without close_entry, which would hide it.
  if (Teisi.Visible) return;
  platform::FileDialogRequest request;
  // The remembered folder may have been removed since the last read, so it is offered only if it
  // still exists.
  if (!path_input_folder.empty() && platform::dir_exists(path_input_folder)) request.initial_dir = path_input_folder;
  TForm14::Form.Hide();
  ui_stop = 0;
  const std::string filter = import::import_filter(kaku);
  if (filter.empty()) {
    import::entry_message(kaku + J(" は不適切な拡張子です。ファイルを正しく指定してください。"),
                          kaku + J(" は不適切な拡張子です。ファイルを正しく指定してください。"));
    close_entry();
    return;
  }
  request.filters = filter_pairs(filter);
  import::last_read_filter = filter;
  E_CAL.Font.Color = platform::clBlack;
  const auto chosen = platform::open_file_dialog(request);
  if (!chosen) {
    show_en();
    close_entry();
    return;
  }
  const std::string path = *chosen;
  if (!platform::file_exists(path)) {
    import::entry_message(file_name(path) + J(" が存在しません。"), file_name(path) + J(" が存在しません。"));
  } else if (readable_kind(path, kaku)) {
    // From here on the choice is accepted. Cancelling, a missing file or a refused kind never gets
    // this far, so path_data_file keeps its value in those cases.
    path_data_file.clear();
    TForm17::Form.Hide();
    ui_busy = 1;
    // A result file skips the status, set selector and folder steps below, so this function does
    // not remember its folder as path_input_folder.
    if (const int kind = result_kind_of(path)) {
      read_result_choice(path, kind);
      close_entry();
      return;
    }
    import::last_report.clear();
    // The tag is tested before the extension: a .vtk file chosen under ".**" stands for its
    // OpenFOAM case and must not be read as a plain VTK mesh.
    if (kaku == ".**") read_foam_choice(path);
    else if (kaku == ".*") Read_aba_Draw(import::mesh_read_path(path, kaku));
    else if (import::path_extension(path) == ".vtk") read_vtk_mesh(path);
    else if (import::path_extension(path) == ".nas") Read_Nei_Draw(path);
    else if (import::path_extension(path) == ".dat") Read_Marc_Draw(path);
    else Read_aba_Draw(path);
    status_panel_2(kaku, path);
    read_end_status(path);
    Define_EPmax();
    TForm3::neset_visible();
    TForm13::show_info_Predata(path);
    // Runs even if the reader rejected the content, so the next dialog opens in the folder of the
    // file just tried.
    path_input_folder = TForm2::Dname_path_ya(path);
  } else {
    close_entry();
    return;
  }
  show_en();
  close_entry();
}

void TForm1::Read_ABAQClick() {
  // The offset is added to node numbers as they are read; one left over from an addition, say
  // 1000, would turn node 5 into 1005.
  node_label_offset = 0;
  read_nisa_nas_rr(Rsol_ABAQ.Checked ? ".inpa" : ".inpc");
}

void TForm1::Read_AdvClick() {
  node_label_offset = 0;
  read_nisa_nas_rr(".cmsh");
}

void TForm1::Read_VTKGClick() {
  node_label_offset = 0;
  // Read by read_vtk_mesh during the call below. The call returns after the whole read, or at once
  // on a cancelled dialog, so the mark is taken off again either way.
  Read_VTKG.Checked = true;
  read_nisa_nas_rr(".vtk");
  Read_VTKG.Checked = false;
}

void TForm1::Read_FoamClick() {
  node_label_offset = 0;
  // The same kind of mark for read_openfoam_case, valid during this one call.
  Read_Foam.Checked = true;
  read_nisa_nas_rr(".**");
  Read_Foam.Checked = false;
}

void TForm1::Read_NisaClick() {
  node_label_offset = 0;
  read_nisa_nas_rr(".nis");
}

void TForm1::Read_nasClick() {
  node_label_offset = 0;
  read_nisa_nas_rr(".nas");
}

void TForm1::Read_MarcClick() {
  node_label_offset = 0;
  read_nisa_nas_rr(".dat");
}

void TForm1::Read_univClick() {
  node_label_offset = 0;
  read_nisa_nas_rr(".unv");
}

// Also wires surface_blue, surface_red and face_label, which are not read items. The lambdas
// capture nothing and ignore the widget they are given, so they depend on no object's lifetime.
void import::wire_read_menus() {
  import::wire_mesh_read_menus();
  TForm1::Read_VTKG.OnClick = [](platform::Widget&) { TForm1::Read_VTKGClick(); };
  TForm1::Read_Foam.OnClick = [](platform::Widget&) { TForm1::Read_FoamClick(); };
  TForm1::surface_blue.OnClick = [](platform::Widget&) { TForm1::surface_blueClick(); };
  TForm1::surface_red.OnClick = [](platform::Widget&) { TForm1::surface_redClick(); };
  TForm1::face_label.OnChange = [](platform::Widget&) { TForm1::face_labelClick(); };
  TForm1::Read_Nisa.OnClick = [](platform::Widget&) { TForm1::Read_NisaClick(); };
  TForm1::Read_nas.OnClick = [](platform::Widget&) { TForm1::Read_nasClick(); };
  TForm1::Read_Marc.OnClick = [](platform::Widget&) { TForm1::Read_MarcClick(); };
  TForm1::Read_univ.OnClick = [](platform::Widget&) { TForm1::Read_univClick(); };
  TForm1::Read_ABAQ.OnClick = [](platform::Widget&) { TForm1::Read_ABAQClick(); };
  TForm1::Read_Adv.OnClick = [](platform::Widget&) { TForm1::Read_AdvClick(); };
}

}  // namespace rv
