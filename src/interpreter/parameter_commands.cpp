/*
 * Turns the parameter commands of a script into tables that outlive the statement, each routine
 * taking its input from scr_field and reporting through Write_Message. Define_param checks a file
 * suffix and stores it, moving a matching earlier suffix into the second slot. Set_Combobx
 * extracts an item count from the command word and passes it to Set_Combob, which claims a table
 * row, shows its key, checks the names and fills the positions. Set_Tikan compares a table
 * parameter with a reference and records an entry when the two differ. Rows and entries count from
 * 1, and reset_parameter_commands must have sized the tables before they are indexed.
 */
#include "interpreter/parameter_commands.h"

#include <algorithm>
#include <unordered_set>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "params/param_comparison.h"
#include "platform/encoding.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/information_window.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_layout.h"
#include "shell/refill.h"

namespace rv {

std::string param_file_path;
std::string param_sub_file_path;
bool param_values_set = false;
std::vector<std::array<double, kParamTablePositions + 1>> param_table_value;
std::vector<double> param_table_items;
std::vector<std::array<std::array<double, kParamDrawSettings>, kParamTablePositions + 1>> param_draw_setting;
std::vector<std::array<std::string, kParamTablePositions + 1>> param_draw_text;
std::int32_t param_subst_count = 0;
std::vector<std::string> param_subst_name;
std::vector<double> param_subst_value;

// Each table gets one element more than its limit because rows and entries are indexed from 1;
// slot 0 of param_table_items is used as well, for the largest count. The key box is emptied
// together with the row counter, since item r has to belong to row r.
void reset_parameter_commands() {
  param_file_path.clear();
  param_sub_file_path.clear();
  param_values_set = false;
  param_table_rows = 0;
  refill(param_table_name, kParamTableRows + 1, {});
  refill(param_table_value, kParamTableRows + 1, {});
  refill(param_table_items, kParamTableRows + 1, 0.0);
  TForm1::para_combo.Items.clear();
  refill(param_draw_setting, kParamTableRows + 1, {});
  refill(param_draw_text, kParamTableRows + 1, {});
  param_subst_count = 0;
  refill(param_subst_name, kParamWarnings + 1, {});
  refill(param_subst_value, kParamWarnings + 1, 0.0);
}

// Walks the bytes as CP932 text, so the second byte of a double-byte character is not mistaken for
// a separator. A lead byte that ends the text has no partner and is tested like a single byte. An
// empty text passes, so callers that need a name must test for that themselves.
bool is_bare_file_suffix(const std::string& text) {
  if (text.find("..") != std::string::npos) return false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const unsigned char b = static_cast<unsigned char>(text[k]);
    if (platform::is_cp932_lead(b) && k + 1 < text.size()) {
      ++k;  // a double-byte character; its second byte may be 0x5C or 0x7C
      continue;
    }
    if (b < 0x20 || b == 0x7F) return false;
    if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(b)) != std::string_view::npos) return false;
  }
  return true;
}

// Cuts exactly four characters, which presumes a dot and a three-letter extension: "model.dat"
// with "_param.txt" becomes "model_param.txt". The suffix is checked again here although
// Define_param has already done so, because this function accepts any caller's text.
std::string parameter_file_of_deck(const std::string& deck_path, const std::string& suffix) {
  if (suffix.empty() || deck_path.size() < 4 || !is_bare_file_suffix(suffix)) return {};
  return deck_path.substr(0, deck_path.size() - 4) + suffix;
}

namespace {

using words::J;

bool ends_txt_or_csv(const std::string& text) {
  const std::string lower = words::lower(text);
  return words::ends(lower, ".txt") || words::ends(lower, ".csv");
}

// ---- parameter file ----

// The first failing check's refusal; true when the suffix is accepted.
bool suffix_accepted(int i, const std::string& text) {
  // The empty test has to come first, since text[0] is read right after it. The checks run from
  // the first character to the whole text, and only the first failure is reported.
  if (text.empty() || (text[0] != '-' && text[0] != '_')) {
    TForm2::Write_Message(i, J("ERROR ERROR. Parametor Ansistring is not proper. lFirst part of the Ansistring must be -　or _ ."),
            J("エラー　パラメータファイル文字列が不適切です。一番目は　\"-\"　もしくは　\"_\"　でなければなりません。"));
    return false;
  }
  if (!ends_txt_or_csv(text)) {
    TForm2::Write_Message(i,
            J("ERROR ERROR. Parametor Ansistring is not proper.  Later part of the Ansistring must be .txt　or　.csv  ."),
            J("エラー　パラメータファイル文字列が不適切です。最後4文字を.txt　または　.csv　に設定してください"));
    return false;
  }
  // Length is counted in bytes and includes the extension: "_para.txt" has 9 and just passes,
  // "_par.txt" has 8 and is refused. A double-byte character counts as two.
  if (text.size() < 9 || text.size() > 31) {
    TForm2::Write_Message(i,
            "ERROR ERROR. Parametor Ansistring is not proper.  It must be 9 to 31 characters long including the "
            "extension .",
            J("エラー　パラメータファイル文字列が不適切です。拡張子を含めて　9～31　文字にしてください"));
    return false;
  }
  // The suffix becomes part of file paths that saves write and delete: it may name a file
  // beside the deck only.
  if (!is_bare_file_suffix(text)) {
    TForm2::Write_Message(i,
            "ERROR ERROR. Parametor Ansistring is not proper.  Folders, drives and \"..\" are not acceptable .",
            J("エラー　パラメータファイル文字列が不適切です。フォルダ、ドライブ、\"..\"　は指定できません"));
    return false;
  }
  return true;
}

// The previous suffix with its extension letters in the case field 3 asks for, or empty.
std::string sub_file_from(int i, const std::string& previous, const std::string& text) {
  // Only the length and the extension of the earlier suffix are compared, not its name. With
  // "_param.txt" stored and "_param.csv" given, the result is "_param.txt", or "_param.TXT" when
  // field 3 is 10. The first command after a reset finds an empty earlier suffix, so the lengths
  // differ and nothing is returned.
  if (previous.size() != text.size() || !ends_txt_or_csv(previous)) return {};
  const bool keep = TForm2::Buf_to_Int(i, scr_field[3]) == 10;
  const bool csv = words::ends(words::lower(previous), ".csv");
  const std::string letters = csv ? (keep ? "CSV" : "csv") : (keep ? "TXT" : "txt");
  return previous.substr(0, previous.size() - 3) + letters;
}

// The parameter-file text on show in the information window; parameters can be read back
// from saved data from now on.
void show_parameter_file(const std::string& text) {
  constexpr platform::TColor back = platform::rgb(255, 210, 210);
  // Script texts are held in CP932 while the window controls take UTF-8, hence the conversion.
  TForm13::Para_Edit_E.Text = platform::cp932_to_utf8(text);
  TForm13::Para_Edit_E.Color = back;
  TForm13::Para_Edit_E.Font.Color = platform::rgb(155, 0, 0);
  TForm13::Para_Panel.Color = back;
  // The values can be compared with a saved parameter file where the window has the room.
  if (TForm1::client_height() > 400) TForm1::sansho_para_panel.Show();
  TForm1::Read_para_Kivun.Enabled = true;
  TForm3::para_style_x();
}

// ---- parameter change ----

// Item r of the key box becomes the key text of row r; the value edits give way to it.
void show_key(int r, const std::string& key) {
  auto& items = TForm1::para_combo.Items;
  // Growing to r + 1 items makes index r valid even when the box holds fewer items than there are
  // rows; existing items keep their places.
  if (static_cast<int>(items.size()) <= r) items.resize(r + 1);
  items[r] = platform::cp932_to_utf8(key);
  for (platform::Edit* edit : {&TForm1::Edit1, &TForm1::Edit2, &TForm1::Edit3, &TForm1::Edit4, &TForm1::Edit5,
                               &TForm1::Edit6, &TForm1::Edit7, &TForm1::Edit8, &TForm1::Edit9, &TForm1::Edit10})
    edit->Hide();
}

int quote_count(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '"')); }

void refuse_duplicate(int i, const std::string& name, const char* which) {
  TForm2::Write_Message(i, "Error Duplicate setting of " + name + which, J("エラー、") + name + J("　が重複設定されています。") + which);
}

// The first name among fields 2..n+1 that an earlier row (1) or another field of this line
// (2) already holds; false after its refusal.
bool names_unique(int i, int row, int n) {
  // Names are compared in lower case, so "Width" and "width" clash. Position p is read from field
  // p + 1 because field 1 holds the key. Empty positions are skipped, so several of them never
  // count as duplicates.
  std::unordered_set<std::string> earlier;
  for (int r = 1; r < row; ++r)
    for (int p = 1; p <= n; ++p)
      if (!param_table_name[r][p].empty()) earlier.insert(words::lower(param_table_name[r][p]));
  std::unordered_set<std::string> seen;
  for (int p = 1; p <= n; ++p) {
    const std::string& name = scr_field[p + 1];
    if (name.empty()) continue;
    if (earlier.count(words::lower(name))) {
      refuse_duplicate(i, name, "  (1)");
      return false;
    }
  }
  // Runs as a second pass so that a clash with an earlier row, "(1)", is reported ahead of a
  // repeat within the line, "(2)", wherever the two stand.
  for (int p = 1; p <= n; ++p) {
    const std::string& name = scr_field[p + 1];
    if (name.empty()) continue;
    if (!seen.insert(words::lower(name)).second) {
      refuse_duplicate(i, name, "  (2)");
      return false;
    }
  }
  return true;
}

// Field 12 limits how many positions the line uses. Left empty it gives all 10, a number from 1 to
// 10 is taken as it is, and anything else, such as 0 or 11, gives 9.
int positions_of(int i) {
  if (scr_field[12].empty()) return kParamTablePositions;
  const int n = TForm2::Buf_to_Int(i, scr_field[12]);
  return n >= 1 && n <= kParamTablePositions ? n : 9;
}

// Fills positions 1..n of row r; false after the refusal of a name that is no parameter.
bool fill_positions(int i, int r, int n, std::string& pattern, std::string& listed) {
  // Builds one pattern character per position: with n = 4 and names only in fields 2 and 4 the
  // pattern is "1010". A refusal at position p leaves the positions before it filled and their
  // parameters marked in param_in_table; the caller stores the pattern only after success.
  for (int p = 1; p <= n; ++p) {
    const std::string& name = scr_field[p + 1];
    if (name.empty()) {
      pattern += '0';
      param_table_name[r][p].clear();
      continue;
    }
    pattern += '1';
    const std::int32_t k = find_parameter(name);
    if (k <= 0) {
      TForm2::Write_Message(i, "ERROR ERROR  " + name + "  has not Defined",
              J("エラー ") + name + J("  は、パラメータ　として使用されていません。"));
      return false;
    }
    param_table_name[r][p] = name;
    param_table_value[r][p] = TForm2::Buf_To_Float(i, name);
    // The drawing settings of the position are cleared along with the new name, so none left from
    // earlier use of the slot apply to this parameter.
    param_draw_setting[r][p] = {};
    param_draw_text[r][p].clear();
    param_in_table[k] = 1;
    listed += " " + name + " ";
  }
  return true;
}

// ---- parameter warning ----

struct WarningSide {
  // Both flags can be set for one field; Set_Tikan then decides which role the field plays.
  bool table_parameter = false;
  double parameter_value = 0;
  bool variable = false;
  double variable_value = 0;
};

WarningSide side_of(int i, const std::string& field) {
  WarningSide side;
  if (TForm2::jtarget_j(field, 1) > 0) {
    side.table_parameter = true;
    side.parameter_value = TForm2::Buf_To_Float(i, field);
  }
  // The lookup result doubles as the index into var_value, so it is used only when it is above 0.
  if (const std::int32_t v = TForm2::jtarget_j(field, 3); v > 0) {
    side.variable = true;
    side.variable_value = var_value[v];
  }
  return side;
}

// Records or updates the warning of `name`; returns the status text of the change.
std::string record_warning(const std::string& name, double reference, bool* full) {
  // The key is stored in lower case, so a repeated name in other letter case updates its old entry
  // and the list does not grow.
  const std::string key = words::lower(name);
  int entry = 0;
  for (int k = 1; k <= param_subst_count; ++k)
    if (param_subst_name[k] == key) entry = k;
  if (entry > 0) {
    param_subst_value[entry] = reference;
    return J("*警告表示あり* (既設定変更) ") + name + J(" 置換数= ") + words::num(entry);
  }
  // A new name is dropped when all 110 entries are taken, while changing an existing one still
  // works. The test after the insertion sets full as soon as the 110th entry is stored, so that
  // entry is kept and reported with the limit message.
  if (param_subst_count >= kParamWarnings) {
    *full = true;
    return {};
  }
  ++param_subst_count;
  param_subst_name[param_subst_count] = key;
  param_subst_value[param_subst_count] = reference;
  if (param_subst_count >= kParamWarnings) *full = true;
  return J("*警告表示あり* (新規設定) ") + name + J(" 置換数= ") + words::num(param_subst_count);
}

}  // namespace

void TForm2::Define_param(int i) {
  // The reference strips the enclosing quotes in scr_field itself, so later readers of field 1 see
  // the bare text. The size test keeps a lone quote from counting as both the opening and the
  // closing one.
  std::string& field = scr_field[1];
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
  const std::string text = field;
  if (!suffix_accepted(i, text)) return;
  // Must run before param_file_path is overwritten, because it works on the suffix stored so far.
  // When it returns nothing, the second suffix keeps its previous value.
  const std::string sub = sub_file_from(i, param_file_path, text);
  if (!sub.empty()) param_sub_file_path = sub;
  param_file_path = text;
  show_parameter_file(text);
  std::string english = J("Parametor string has set to　") + text + " .";
  std::string japanese = J("パラメ-タファイル文字列を　") + text + J(" と設定。 保存デ-タから、パラメ-タ復元可能。");
  if (!sub.empty()) {
    english += " Parametor File name " + sub + " has setto as Second parametor File .";
    japanese += J("  登録済文字列　") + sub + J("　サブパラメ-タに設定　") +
                (Buf_to_Int(i, scr_field[3]) == 10 ? J(" 保存時、サブパラメ-タファイルが存在しても消さない")
                                                   : J(" 保存時、サブパラメ-タファイルあれば消去  ④が10なら消去しない"));
  }
  TForm2::Write_Message(i, english, japanese);
}

// A word that ends in the change word means one item. Otherwise the last character is the count,
// with an optional "_" or "-" before it, so endings "3", "_3" and "-3" after the change word all
// give 3. Words of another shape are left without a message.
void TForm2::Set_Combobx(int i) {
  const std::string& word = scr_field[0];
  const std::string& change = J("変更");
  if (words::ends(word, change)) {
    Set_Combob(i, 1);
    return;
  }
  // Guarantees at least one character beyond the change word, so that the substr calls below
  // cannot run on an empty word.
  if (word.size() < change.size() + 1) return;
  const std::string head = word.substr(0, word.size() - 1);
  if (!words::ends(head, change) && !words::ends(head, change + "_") && !words::ends(head, change + "-")) return;
  const std::string digit = word.substr(word.size() - 1);
  if (!TForm1::Intcheck_s1(digit)) {
    TForm2::Write_Message(i, "ERROR ERROR  " + word + "  item count must be a digit",
            J("エラー　") + word + J("　項目数は数字で指定してください"));
    return;
  }
  Set_Combob(i, digit[0] - '0');
}

// Tables that were never sized are set up by a full reset, which also clears the stored file
// suffixes and the warning entries.
void TForm2::Set_Combob(int i, int kx) {
  if (param_table_name.size() < kParamTableRows + 1 || param_table_value.size() < kParamTableRows + 1)
    reset_parameter_commands();
  // Item 0 is a blank filler, so that the index of a key in the box equals its row number.
  if (param_table_rows == 0) TForm1::para_combo.Items.assign(1, " ");
  // The row is claimed before any check. Only the overflow branch takes the number back; the later
  // refusals leave the row counted, so the next command uses the following one.
  const int r = ++param_table_rows;
  const int n = positions_of(i);
  if (r > kParamTableRows) {
    param_table_rows = kParamTableRows;
    TForm2::Write_Message(i, "ERROR ERROR Exceed Limitation", J("エラー、使用上限(100)を超えています　"));
    return;
  }
  if (param_count == 0) {
    TForm2::Write_Message(i, "ERROR ERROR  No contsant defined", J("エラー、パラメータ　が未設定です"));
    return;
  }
  // A key without quotes is wrapped in a pair and one with two is kept, so buf_to_buf receives
  // exactly two. One, three or more are refused.
  std::string key = scr_field[1];
  const int quotes = quote_count(key);
  if (quotes == 0) {
    key = "\"" + key + "\"";
  } else if (quotes != 2) {
    TForm2::Write_Message(i, "ERROR ERROR unacceptable use of \"", J("エラー、ダブルクオテーションの使い方が不適切です"));
    return;
  }
  key = buf_to_buf(i, key);
  show_key(r, key);
  if (!names_unique(i, r, n)) return;
  std::string pattern, listed;
  if (!fill_positions(i, r, n, pattern, listed)) return;
  param_table_name[r][0] = pattern;
  param_table_items[r] = kx;
  // Slot 0 keeps the running maximum over the rows, and the limit is tested on that maximum: 7 is
  // the highest count that passes. A count of 0 leaves the maximum alone.
  if (kx >= 1) param_table_items[0] = std::max(param_table_items[0], static_cast<double>(kx));
  if (param_table_items[0] >= 8) {
    TForm2::Write_Message(i, "ERROR ERROR Exceed limitation " + words::num(kx), J("エラー　項目数オーバーです") + words::num(kx));
    return;
  }
  TForm1::para_combo.Text = platform::cp932_to_utf8(J("パラメータ変更"));
  TForm2::Write_Message(i, "  Parametor Change has set   " + key + "   " + listed + "  Item(s)=" + words::num(kx),
          J("パラメータ変更　を設定しました。") + key + "   " + listed + J("   項目=") + words::num(kx));
}

void TForm2::Set_Tikan(int i) {
  const std::string f1 = scr_field[1], f2 = scr_field[2];
  if (f1.empty() || f2.empty()) {
    TForm2::Write_Message(i, "Error error sentence wrong!", J("エラー。置換文字列を入力してください。"));
    return;
  }
  // Both fields are examined because the parameter may stand on either side. If both are table
  // parameters, the first is the one watched and the second supplies the reference.
  const WarningSide s1 = side_of(i, f1), s2 = side_of(i, f2);
  // Which field is the table parameter, and the reference the other field gives.
  const bool first_is_parameter = s1.table_parameter;
  const bool second_is_parameter = !first_is_parameter && s2.table_parameter;
  if (!first_is_parameter && !second_is_parameter) {
    TForm2::Write_Message(i, "Error error sentence wrong!",
            J("エラー、パラメータ設定がされていません　　　　") + f1 + " " + f2 + J("　いずれかが不適切です"));
    return;
  }
  const std::string& name = first_is_parameter ? f1 : f2;
  const std::string& other = first_is_parameter ? f2 : f1;
  const WarningSide& ref_side = first_is_parameter ? s2 : s1;
  const double value = first_is_parameter ? s1.parameter_value : s2.parameter_value;
  // A variable's stored value takes precedence; any other field is evaluated as an expression.
  const double reference = ref_side.variable ? ref_side.variable_value : Buf_To_Float(i, other);
  std::string status;
  bool full = false;
  // The comparison is exact, without a tolerance. A parameter of 5 against a reference of 3
  // records 3 under its name; 3 against 3 records nothing and leaves an earlier entry for that
  // name unchanged.
  if (value == reference) {
    status = (ui_english ? "  No Warning Value=" : J("  *警告表示なし* 　設定パラメータ値=")) + general_real_text(value);
  } else {
    status = "   " + record_warning(name, reference, &full);
  }
  std::string english = "If " + name + "is not equal to " + other + J("　show warnig mark ** at main graphic window.") + status;
  std::string japanese = first_is_parameter
                             ? J("パラメータ　") + f1 + J("　が　") + f2 + J("　と、同一値でない場合、警告を出します。") + status
                             : J("パラメータ ") + f2 + J("　が　") + f1 + J(" と、同一値でない時、警告を表示。") + status;
  if (full) {
    english = "ERROR ERROR (Exceed Limitation) " + english;
    japanese = J("エラー (設定上限オーバー）") + japanese;
  }
  TForm2::Write_Message(i, english, japanese);
}

}  // namespace rv
