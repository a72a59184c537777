/*
 * Carries out one file-input line of a script: it checks the fields, works out which file is
 * meant, picks a reader and reports the outcome against that line. Fields 1 and 2 give the name
 * and extension, field 3 the solver or data kind, and field 4 an extra option whose meaning
 * depends on the kind. TForm2::input_infile handles table files first and returns, then settles
 * the path, by dialog if asked, and hands over to read_kind. Decks and meshes go through
 * read_with, which stages them; temperatures are written straight into res_node_vec.
 */
#include "import/file_input_command.h"

#include "decks/save_flows.h"
#include "import/abaqus_deck_reader.h"
#include "import/adventure_mesh_reader.h"
#include "import/atlas_reader.h"
#include "import/deck_text.h"
#include "import/frontistr_mesh_reader.h"
#include "import/import_entry.h"
#include "import/import_messages.h"
#include "import/marc_deck_reader.h"
#include "import/model_stage.h"
#include "import/nastran_deck_reader.h"
#include "import/nisa_deck_reader.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/table_files.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "params/param_picture_window.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "results/frontistr_result.h"
#include "results/post_panel.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/work_folder.h"

namespace rv {

namespace {

using words::begins;
using words::ends;
using words::J;
using words::num;

// A field without the double quotes or apostrophes that enclose it.
std::string unquoted(std::string f) {
  // Each kind of mark is tried once at each end, and the ends are tested separately, so a mark
  // without its partner is removed too.
  for (const std::string& q : {std::string("\""), ui_apostrophe}) {
    if (q.empty()) continue;
    if (begins(f, q)) f.erase(0, q.size());
    if (ends(f, q)) f.erase(f.size() - q.size());
  }
  return f;
}

bool temperature_option(const std::string& option) {
  // The option must already be in lower case, as input_infile passes it; "node_temp" and
  // "node_ondo" both qualify.
  return option.size() >= 4 && begins(option, "node") && (ends(option, "ondo") || ends(option, "temp"));
}

// Whether the script shown is the first script of the run or a registered one.
bool in_first_script() {
  if (path_script == scr_slot_path[1]) return true;
  // Empty slots are skipped so that an unused one cannot match an empty script path.
  for (int s = 2; s <= 5; ++s)
    if (!scr_slot_path[s].empty() && path_script == scr_slot_path[s]) return true;
  return false;
}

bool table_file(const std::string& name, const std::string& ext) {
  return (ext == ".txt" || ext == ".csv") && words::lower(name).find("table") != std::string::npos;
}

// The solver words in front of the dialog's filter description.
std::string dialog_words(const std::string& ext, const std::string& name, const std::string& o3, const std::string& o4) {
  const std::string n = words::lower(name);
  // A later match replaces an earlier one, so "marc" in field 3 or 4 overrides the words chosen
  // from the extension and the name.
  std::string w;
  if (ext == ".nis") w = "Nisa ";
  if (ext == ".nas") w = "Nastran ";
  if (ext == ".msh" && begins(n, "front")) w = "FrontISTR ";
  if (ext == ".msh" && begins(n, "adv")) w = "Adventure ";
  if (ext == ".inp" && begins(n, "aba")) w = "Abaqus ";
  if (ext == ".inp" && begins(n, "cal")) w = "CalculiX ";
  if (ext == ".inp" && begins(n, "fro")) w = "Frontistr ";
  if (o3 == "marc" || o4 == "marc") w = "Marc ";
  return w;
}

// A deck or mesh added to the model by `read`, reporting to the run messages of line i. The
// file's nodes, elements and sets join the model only when the whole file is accepted.
template <class Read>
bool read_with(int i, const std::string& file, Read read) {
  import::ReportToRun to_run(i);
  import::ModelStage stage(import::ModelStage::Mode::Add);
  // read() runs while both objects above are alive, so its messages go to line i and its data goes
  // to the stage; settle_read then turns the reader's result into the accept or reject answer.
  return import::settle_read(stage, read(), file);
}

// Reads the file with the reader of its kind; false when the command ends without the final
// report.
bool read_kind(int i, const std::string& file, const std::string& ext, const std::string& o3, bool front_result) {
  if (front_result) {
    import::ReportToRun to_run(i);
    // This path fills no ModelStage: the result reader works directly, and only its success sets
    // the data type shown and scr_file_input_used.
    if (!TForm3::Read_Front_Datafile_a(file)) return false;
    TForm13::Data_Type.Text = "FrontISTR";
    scr_file_input_used = 1;
    return true;
  }
  const auto abaqus = [&] { return import::read_abaqus_deck(file, false); };
  // The extension alone decides here, so an .inp file goes to the Abaqus reader whatever solver
  // its name suggests, unless front_result was set.
  if (ext == ".inp") return read_with(i, file, abaqus);
  if (ext == ".nis") return read_with(i, file, [&] { return import::read_nisa_deck(file, false); });
  if (ext == ".nas") return read_with(i, file, [&] { return import::read_nastran_deck(file, false); });
  if (ext == ".dat") return read_with(i, file, [&] { return import::read_marc_deck(file); });
  // The extension .msh is shared by several programs, so field 3 has to name one: "front", "adv"
  // or "cal" at its start. Anything else is reported and ends the command.
  if (ext == ".msh" && begins(o3, "front")) return read_with(i, file, [&] { return import::read_frontistr_mesh(file, false); });
  else if (ext == ".msh" && begins(o3, "adv")) return read_with(i, file, [&] { return import::read_adventure_mesh(file); });
  else if (ext == ".msh" && begins(o3, "cal")) return read_with(i, file, abaqus);
  else if (ext == ".msh")
    TForm2::Write_Message(i, "ERROR ERROR    3rd item must be set to  Frontsitr otherwise Adventure",
                          J("エラー、入力3番目で　Frontsitr Adventure　指定願います"));
  else if (o3 == "atlas") return read_with(i, file, [&] { return import::read_atlas_mesh(file); });
  else if (temperature_option(o3)) {
    // read_Temperature returns nothing, so scr_error_stop is what tells whether the final report
    // may follow.
    TForm3::read_Temperature(i, file);
    return !scr_error_stop;
  }
  return false;
}

}  // namespace

void TForm2::input_infile(int i) {
  const std::string f1 = unquoted(scr_field[1]), f2 = unquoted(scr_field[2]);
  if (scr_field[1].find('.') != std::string::npos) {
    Write_Message(i, "ERROR ERROR use of period is not acceptable " + scr_field[1] + " " + scr_field[2],
                  J("エラー(1) スペルに問題があります ピリオド使用不可です") + scr_field[1] + " " + scr_field[2]);
    return;
  }
  if (!in_first_script()) {
    Write_Message(i, "ERROR ERROR input_File can be used only at 1st Script file  " + path_script,
                  J("エラー(2) 　「ファイル入力」　は、一番目のスクリプトファイル以外に記述できません。") + path_script + " " +
                      scr_slot_path[1]);
    return;
  }
  const std::string o3raw = unquoted(scr_field[3]);
  const std::string ext = words::lower(f2), o3 = words::lower(o3raw), o4 = words::lower(scr_field[4]);
  // An Atlas mesh is named without an extension: field 2 is empty or "*", and is then left out of
  // the path.
  const bool atlas = o3 == "atlas" && (ext.empty() || ext == "*");
  std::string file = path_script_folder + "\\" + f1 + (atlas ? std::string() : f2);
  // This test comes before the temperature option is looked at, so a .txt file with "table" in its
  // name is read as a table file even when field 3 asks for node temperatures.
  if (table_file(f1, ext)) {
    if (o3 == "work") file = path_work + "rodaruvur\\" + f1 + f2;
    if (platform::file_exists(file)) {
      TForm5::Read_table(i, file);
    } else {
      // A "1" in field 4 marks the table as optional: the message then lacks the word "Error", but
      // the reading is left out in both cases.
      const bool allowed = scr_field[4] == "1";
      Write_Message(i, std::string(allowed ? "" : "Error ") + "Omit Reading data file. Because of no Table Data File " + file,
                    (allowed ? std::string() : J("エラー ")) + J("Tableファイル") + file + J("が存在しないので、処理を飛ばします"));
    }
    return;
  }
  bool front_result = false;
  if (o3 == "gui" || o4 == "gui") {
    platform::FileDialogRequest request;
    if (!path_data_folder.empty() && platform::dir_exists(path_data_folder)) request.initial_dir = path_data_folder;
    request.filters = {platform::cp932_to_utf8(dialog_words(ext, f1, o3, o4)) + "Input files (*" + f2 + ")|*" + f2};
    const auto chosen = platform::open_file_dialog(request);
    if (!chosen) {
      Write_Message(i, "ERROR ERROR File Please Sellect Data File", J("エラー、GUI　でデータを指定願います"));
      return;
    }
    // Only the path is replaced. The reader is still picked from fields 2 and 3, so the extension
    // of the file chosen in the dialog has no say in it.
    file = *chosen;
    // Result files are reached through the dialog only; the same "fro" name with .inp and no "gui"
    // is read as a deck.
    front_result = ext == ".inp" && begins(words::lower(f1), "fro");
  }
  if (!platform::file_exists(file)) {
    Write_Message(i, "ERROR ERROR File " + file + " does not exist", J("エラー、(3) ファイル ") + file + J(" が存在しません。"));
    return;
  }
  const bool accepted = ext == ".nis" || ext == ".nas" || ext == ".dat" || ext == ".inp" || ext == ".msh" || atlas ||
                        (ext == ".txt" && temperature_option(o3));
  if (!accepted) {
    Write_Message(i, "ERROR ERROR File name does not proper", J("エラー、拡張子指定が不適切です"));
    return;
  }
  if (!read_kind(i, file, ext, o3, front_result)) return;
  TForm3::neset_visible();
  Write_Message(i, import::read_finished_english(file), import::read_finished_japanese(file));
}

void TForm3::read_Temperature(int i, const std::string& Tname) {
  const auto text = platform::read_text_lines(Tname);
  std::int64_t lines = 0;
  if (text.ok) {
    const std::string& f4 = scr_field[4];
    // Field 4 counts header lines only when it is all digits; with other text the reading starts
    // at the first line.
    const int skip = deck_text::all_digits(f4) ? TForm2::Buf_to_Int(i, f4) : 0;
    mesh::refresh_node_index();
    for (std::size_t k = static_cast<std::size_t>(std::max(skip, 0)); k < text.lines.size(); ++k) {
      const std::string& line = text.lines[k];
      ++lines;
      // The line is taken from both ends: leading digits are the node number, and the value is
      // searched backwards from the end. In "12,20.0,35.5" the number is 12 and the search stops
      // at the second comma, giving 35.5.
      std::size_t digits = 0;
      while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
      // The value: the last run of characters that a number is written with.
      std::size_t start = line.size();
      while (start > digits && std::string_view("0123456789.+-eE ").find(line[start - 1]) != std::string_view::npos) --start;
      std::string value = line.substr(start);
      while (!value.empty() && value.front() == ' ') value.erase(0, 1);
      while (!value.empty() && value.back() == ' ') value.pop_back();
      const auto temperature = parse_plain_number(value);
      // At most ten digits keeps std::stoll below within range. An empty line fails this test as
      // well, and values stored from earlier lines stay in the table.
      if (digits == 0 || digits > 10 || !temperature || start == digits) {
        TForm2::Write_Message(i, "ERROR  Temperature table " + Tname + " line " + num(static_cast<long long>(k + 1)) +
                                     ": a node number and a value are expected: " + line,
                              J("エラー　温度テーブル ") + Tname + " " + num(static_cast<long long>(k + 1)) +
                                  J(" 行目: 節点番号と値が必要です: ") + line);
        return;
      }
      const std::int32_t s = mesh::node_slot(std::stoll(line.substr(0, digits)));
      // A node that is not in the model is passed over without a message, yet its line has been
      // counted.
      if (s > 0 && static_cast<std::size_t>(s) < res_node_vec.rows()) res_node_vec.at(static_cast<std::size_t>(s), 4) = *temperature;
    }
  }
  // The windows are switched only if the number of lines read equals the number of nodes; a line
  // that fails returns before this point.
  if (lines == node_count) {
    TForm11::Form.Show();
    TForm14::Form.Hide();
  }
}

}  // namespace rv
