// Batch-making files: the user's templates from which the run batch of a slot is written.
//
// A template names in its first line whether the batch goes into the deck's folder
// ("nyuuryoku"), in its second line the batch file's name or full path, ignores its third
// line and holds from its fourth line on up to 20 batch lines, in which the placeholder words
// (henkan_marc_line) stand for the deck, its name and folder, the previous slot's deck and
// the solver program. A line beginning with "end" ends the template.
#include <string>
#include <vector>

#include "decks/bare_names.h"
#include "decks/batch_slots.h"
#include "interpreter/command_line.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/files.h"
#include "runs/batch_files.h"
#include "runs/batch_line_texts.h"
#include "runs/batch_placeholders.h"
#include "runs/run_texts.h"
#include "shell/file_names.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_layout.h"

namespace rv {

namespace {

using words::J;

constexpr std::size_t kMaxBatchLines = 20;
constexpr std::size_t kFirstBatchLine = 3;  // index of template line 4

// The default template of the solver family chosen in the solver settings; empty for ELF
// and OpenFOAM.
std::string family_template() {
  const std::string own = path_work + "RODARUVUR\\";
  const std::string root = path_drive.substr(0, 3) + "VEVUDUVID\\RODARUVUR\\";
  if (TForm1::Rsol_Marc.Checked) return own + "batch_make_marc.txt";
  if (TForm1::Rsol_Nis.Checked) return own + "batch_make_nisa.txt";
  if (TForm1::rsol_nei.Checked) return own + "batch_make_nei.txt";
  if (TForm1::rsol_cal.Checked) return root + "batch_make_calc.txt";
  if (TForm1::Rsol_ABAQ.Checked) return own + "batch_make_abaq.txt";
  if (TForm1::Rsol_Front.Checked) return root + "batch_make_front.txt";
  if (TForm1::Rsol_other.Checked) return own + "batch_make_other.txt";
  return {};
}

// The template named by item 3 of the statement on line i: a bare ".txt" file name in the
// "RODARUVUR" folder of the work folder. Writes the messages of a found or missing file.
std::string named_template(int i, const std::string& name) {
  if (!is_bare_file_name(name)) {
    TForm2::Write_Message(i, "ERROR ERROR Unaceptable file name " + name,
                          J("エラー　不適切な名称です（フォルダや記号を含まない名前として下さい） ") + name);
    return {};
  }
  const std::string path = path_work + "RODARUVUR\\" + name;
  if (platform::file_exists(path)) {
    if (i == 0) {
      const std::string m = J("計算用 バッチ編集ファイル　") + path + J("　存在を確認しました");
      runs::show_message(m, m);
    }
    TForm4::Define_Work_Folda(path);
  } else {
    const std::string m = J("計算用 バッチ編集ファイル") + path + J("が存在しません。") +
                          J("HELP/例題→スクリプトHELP→バッチ編集ファイルに従い、作成願います");
    runs::show_message(m, m);
    TForm1::Batch_Panel2.Visible = true;
    TForm1::Form1_resize_je();
  }
  return path;
}

// Lines 1 and 2 of a template: everything from the first "!" on is a comment.
std::string without_comment(const std::string& line) { return line.substr(0, line.find('!')); }

bool ends_template(const std::string& line) { return runs::begins_ci(line, "end"); }

// The template of slot k (1 to 8), or of the current model (10).
std::string template_of(int k) {
  if (batch_slot_exists(k)) return run_batch_make_file[static_cast<std::size_t>(k)];
  return k == 10 ? path_batch_make : std::string();
}

// The deck the batch of k belongs to, and the previous slot's deck.
std::string deck_of(int k) {
  if (batch_slot_exists(k)) return run_slot_file[static_cast<std::size_t>(k)][1];
  return k == 10 ? out_file_name[1] : std::string();
}
std::string previous_deck_of(int k) { return k >= 2 && k <= kBatchSlots ? run_slot_file[static_cast<std::size_t>(k - 1)][1] : std::string(); }

// Reads the template into the batch folder, the batch name and the converted batch lines.
// Returns the lines to write.
std::vector<std::string> batch_lines_from(const std::vector<std::string>& tmpl, const std::string& deck_folder_slashed,
                                          int ii, int k) {
  std::vector<std::string> out;
  for (std::size_t n = 0; n < tmpl.size(); ++n) {
    const std::string& line = tmpl[n];
    if (ends_template(line)) break;
    if (n == 0) {
      const std::string first = without_comment(line);
      if (runs::contains_ci(first, "nyuuryoku") || runs::contains_ci(first, "nyuryoku"))
        path_batch_folder = deck_folder_slashed;
    } else if (n == 1) {
      const std::string name = without_comment(line);
      if (name.size() < 4) continue;
      if (name.find('\\') != std::string::npos) {
        run_batch_file = name;
        path_batch_folder = TForm2::Dname_path_ya(name);
      } else {
        run_batch_file = path_batch_folder + name;
      }
    } else if (n >= kFirstBatchLine) {
      if (out.size() == kMaxBatchLines) {
        const std::string m = J("バッチファイルの行数は、20行が上限です");
        runs::show_message(m, m);
        break;
      }
      out.push_back(TForm1::henkan_marc_line(line, ii, k));
    }
  }
  if (out.empty()) out.emplace_back();
  return out;
}

}  // namespace

}  // namespace rv

namespace rv::TForm4 {

std::string Define_Batch_Make_file(int i) {
  const std::string field = scr_field[3];
  const bool named = field.size() >= 5 && runs::ends_ci(field, ".txt");
  const std::string path = named ? named_template(i, field) : family_template();
  runs::set_text(TForm1::Edit23, path);
  return path;
}

}  // namespace rv::TForm4

namespace rv::TForm1 {

void hozon_batch(int ii, int k, bool Rev) {
  path_batch_folder = path_work;
  const std::string deck = deck_of(k);
  const std::string folder = TForm2::Dname_EN_nashi(deck);
  const std::string tmpl = template_of(k);
  const bool readable = platform::file_exists(tmpl) && !folder.empty() && platform::dir_exists(folder);
  if (readable && runs::batch_texts_fit({deck, previous_deck_of(k)})) {
    const platform::TextReadResult read = platform::read_text_lines(tmpl);
    if (!read.ok) {
      runs::show_message(read.error, read.error);
    } else {
      const std::vector<std::string> lines = batch_lines_from(read.lines, TForm2::Dname_path_ya(deck), ii, k);
      run_batch_file_rev = runs::drop_tail(run_batch_file, 4) + "_rev.bat";
      if (batch_slot_exists(k)) run_slot_batch_file[static_cast<std::size_t>(k)] = run_batch_target(Rev);
      write_run_batch(Rev, lines);
    }
  }
  runs::set_text(Edit22, path_batch_folder);
}

}  // namespace rv::TForm1
