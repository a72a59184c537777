// The array commands: declaration, element assignment and sort.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/name_checks.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "selection/node_arrays.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::J;
using words::num;

// Field numbers outside the table count as empty, so the layout search can look ahead without its
// own bounds check.
bool filled(int field) { return field >= 1 && field < kFieldCells && !scr_field[field].empty(); }

// Where the names and sizes of a declaration stand.
struct DeclarationLayout {
  int names = 1;       // fields 1 .. names
  int first_size = 2;  // fields first_size .. first_size + 2
};

// Several names are followed by one empty field; false for nine names or more.
bool declaration_layout(DeclarationLayout& layout) {
  // Field 9 filled, 10 empty and 11 filled means nine names before the sizes, one more than the
  // search below handles.
  if (filled(9) && !filled(10) && filled(11)) return false;
  // Searched from the right for a filled field, an empty one and a filled one. Fields A, B, empty,
  // 10, 5 match at n = 2, giving two names and sizes from field 4.
  for (int n = 8; n >= 1; --n) {
    if (filled(n) && !filled(n + 1) && filled(n + 2)) {
      layout = {n, n + 2};
      return true;
    }
  }
  // No separating gap: one name with its sizes right behind it, as in A, 10, 5.
  layout = {1, 2};
  return true;
}

void too_many_arrays(int i) {
  TForm2::Write_Message(i, english_ui() ? "ERROR ERROR  Number of defined dimension exceed " + num(kMaxScriptArrays + 1)
                                : J("エラー、") + num(kMaxScriptArrays + 1) + J("個以上の配列定義は出来ません"));
}

// The two name helpers answer in opposite senses: true from dame_name_buf refuses the name, while
// bufcheck_e must return true to accept it.
bool declaration_name_ok(int i, const std::string& name) {
  if (name.empty() || name == "0") {
    TForm2::Write_Message(i,
                          english_ui() ? std::string("ERROR ERROR  wrong statement .") : J("エラー　不適切な設定です"));
    return false;
  }
  if (TForm2::dame_name_buf(name, i) || !TForm2::bufcheck_e(name, i)) return false;
  // Intcheck sees just the first character and Floatcheck the whole name, so a name can be refused
  // for how it begins. The empty name was turned away above.
  if (TForm2::Intcheck(name.substr(0, 1)) || TForm2::Floatcheck(name)) {
    TForm2::Write_Message(i, english_ui() ? std::string("Error please do not set Number.")
                                  : J("エラー　配列設定、数値でなく、適切な文字列を入力して下さい。"));
    return false;
  }
  return true;
}

// Looks the name up in the arrays, then the variables, then the parameters, and reports the first
// clash. The lookups return 0 for no match, which is what lets the if initialisers work as tests.
bool name_unused(int i, const std::string& name) {
  if (const std::int32_t a = find_array(name, true)) {
    TForm2::Write_Message(i, english_ui() ? "ERROR ERROR   Dimension " + var_array_name[a] + " has already defined."
                                  : J("エラー、配列２重定義です。既に") + num(a) + J("回目で、宣言されています。　既定義数=") +
                                        num(var_array_count));
    return false;
  }
  if (const std::int32_t v = find_variable(name)) {
    const std::string file = script_file_name(var_def_at[v].file), line = num(var_def_at[v].line);
    TForm2::Write_Message(i, english_ui()
                                 ? "ERROR ERROR  " + name + " has already defined. Temporary (File name=" + file +
                                       ") Line number= " + line
                                 : J("エラー 配列 ") + name + J(" 　は、  変数で既に定義されています。(ファイル名=") +
                                       file + ") " + line + J(" 行目でも定義されてます。"));
    return false;
  }
  if (const std::int32_t p = find_parameter(name); p && param_def_at[p].line >= 1) {
    const std::string file = script_file_name(param_def_at[p].file), line = num(param_def_at[p].line);
    TForm2::Write_Message(i, english_ui() ? "Error" + name + "  has already defined. Constunt  (File name=" + file +
                                        ")     Line number=" + line
                                  : J("エラー ") + name + J(" 　は、  パラメータで既に定義されています。(ファイル名=") + file +
                                        ") " + line + J(" 行目でも定義されてます。"));
    return false;
  }
  return true;
}

// Runs before Set_Hairetu_define touches a table, so a refusal here leaves no array of the line
// half declared.
bool declaration_checks_pass(int i, const DeclarationLayout& layout) {
  if (any_loop_active()) {
    TForm2::Write_Message(i, english_ui() ? std::string("ERROR   Canot be defined at loop sentence. ")
                                  : J("エラー 繰り返しLoop内では配列定義できません"));
    return false;
  }
  for (int n = 1; n <= layout.names; ++n)
    if (!declaration_name_ok(i, scr_field[n])) return false;
  // Empty size fields are passed over, and declared_dims leaves their size at 0. A size of 0 is
  // accepted; negative ones are not.
  for (int f = layout.first_size; f < layout.first_size + 3; ++f) {
    if (filled(f) && TForm2::Buf_to_Int(i, scr_field[f]) < 0) {
      TForm2::Write_Message(i, english_ui() ? std::string("ERROR ERROR     integer less than 0  cannot be applyed")
                                    : J("エラー、配列数は、０以上の値を、入力して下さい。"));
      return false;
    }
  }
  for (int n = 1; n <= layout.names; ++n)
    if (!name_unused(i, scr_field[n])) return false;
  // Catches a table that is already full. Whether the names of this line still fit is tested by
  // the caller.
  if (var_array_count >= kMaxScriptArrays) {
    too_many_arrays(i);
    return false;
  }
  // A filled field behind the three sizes would be a fourth dimension. With one name and sizes in
  // fields 2 to 4, fields 5 to 8 are tested.
  for (int f = layout.first_size + 3; f <= 8; ++f) {
    if (filled(f)) {
      TForm2::Write_Message(i, english_ui() ? std::string("ERROR ERROR DImension must be less than 3 ")
                                    : J("エラー、配列の次数は、最大３です。"));
      return false;
    }
  }
  return true;
}

// The number of dimensions is the position of the last filled size field: sizes 10 and 5 give
// size[1] = 10, size[2] = 5 and dims = 2. No size at all gives dims = 0.
ScriptArrayDims declared_dims(int i, const DeclarationLayout& layout) {
  ScriptArrayDims d;
  for (int k = 1; k <= 3; ++k) {
    const int f = layout.first_size + k - 1;
    if (!filled(f)) continue;
    d.size[k] = TForm2::Buf_to_Int(i, scr_field[f]);
    d.dims = k;
  }
  return d;
}

}  // namespace

// Finds the layout, checks the names and sizes, then gives all names of the line the same
// dimensions and a zeroed block of storage.
void TForm2::Set_Hairetu_define(int i) {
  DeclarationLayout layout;
  if (!declaration_layout(layout)) {
    Write_Message(i, english_ui() ? std::string("Error number of array setting at one line must be less than 8.")
                          : J("エラー　一行で８個まで設定可能です　９位以上の場合２行に分けて記述願います"));
    return;
  }
  // With the script window hidden and no provisional run these checks are skipped, so the limit
  // test that follows must stand on its own to keep the table writes in bounds.
  if ((script_window_shown() || scr_provisional) && !declaration_checks_pass(i, layout)) return;
  // Counts the whole line at once: with 48 arrays declared, three more names make 51 and none of
  // them is created.
  if (var_array_count + layout.names > kMaxScriptArrays) {
    too_many_arrays(i);
    return;
  }
  const ScriptArrayDims dims = declared_dims(i, layout);
  std::string names = " ";
  for (int n = 1; n <= layout.names; ++n) {
    const std::int32_t a = ++var_array_count;
    var_array_name[a] = scr_field[n];
    var_array_dims[a] = dims;
    // The block has the full 15101 positions whatever the declared sizes, and refilling it clears
    // values left in this slot by an earlier run.
    var_array_value[a].assign(kArrayLastPosition + 1, 0.0);
    names += scr_field[n] + " ";
  }
  // Indices may equal the declared size, so the sizes used as indices give the highest position:
  // 100 by 150 gives 100*150 + 150 = 15150, which is over 15100. The names share their dimensions,
  // so testing the last array is enough. It comes after the loop because set_hairetu_j reads the
  // sizes from the table.
  const std::int32_t largest =
      TForm4::set_hairetu_j(var_array_count, dims.dims, dims.size[1], dims.size[2], dims.size[3]);
  if (largest > kArrayLastPosition) {
    Write_Message(i, english_ui() ? "ERROR ERROR Dimension number is too big. " + num(largest)
                          : J("エラー、配列数が大き過ぎます。 0も利用された上で上限15000となります。") + num(largest));
    return;
  }
  const std::string sizes =
      " [ " + num(dims.size[1]) + " " + num(dims.size[2]) + " " + num(dims.size[3]) + " ]";
  Write_Message(i, english_ui() ? "Define Dimension " + names + " Dimension Number=" + num(dims.dims) + sizes
                        : J("配列宣言、") + names + J(" 　次元＝") + num(dims.dims) + sizes + J("  定義数=") +
                              num(var_array_count));
}

namespace {

// An element reference of an assignment, read from left to right.
struct ElementRef {
  // The whole reference in lower case, kept for the messages.
  std::string lowered;
  std::string name;
  std::vector<std::int32_t> index;
  int opens = 0, closes = 0;
  // Set at an opening bracket and cleared at the next closing one; still true at the end when a
  // group was left open.
  bool left_open = false;
  bool ends_closed = false;
};

// Splits the text without judging it; element_fault does that afterwards from the counts and
// flags. Tbl[2][3] gives the name tbl, two opens, two closes and the indices 2 and 3. Without a
// bracket the name is the whole text.
ElementRef read_element(int i, const std::string& field) {
  ElementRef ref;
  ref.lowered = words::lower(field);
  const std::string& t = ref.lowered;
  ref.name = t.substr(0, t.find('['));
  std::size_t start = 0;
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k] == '[') {
      ++ref.opens;
      ref.left_open = true;
      start = k + 1;
    } else if (t[k] == ']') {
      ++ref.closes;
      // A closing bracket with no open group is counted but adds no index.
      if (ref.left_open) ref.index.push_back(TForm2::Buf_to_Int(i, t.substr(start, k - start)));
      ref.left_open = false;
    }
  }
  ref.ends_closed = !t.empty() && t.back() == ']';
  return ref;
}

// Indices 2 and 3 give "(2, 3, )"; the trailing comma stays in the message.
std::string index_text(const ElementRef& ref) {
  std::string text = "(";
  for (std::int32_t v : ref.index) text += num(v) + ", ";
  return text + ")";
}

// The message of the first fault of the reference against array a, empty when it is sound.
std::string element_fault(const ElementRef& ref, std::int32_t a) {
  if (ref.opens != ref.closes) return J("エラー、配列定義に誤りがあります。");
  // Array number 0 has to be refused before its dimensions are read further down.
  if (a == 0) return J("エラー、") + ref.name + J(" は、配列宣言されていません。");
  const int n = static_cast<int>(ref.index.size());
  if (n == 0) return J("エラー、配列宣言が不適切です。 ") + ref.lowered;
  if (n >= 4) return J("エラー、配列宣言が不適切です。配列個数は３までです。 ") + ref.lowered;
  const ScriptArrayDims& d = var_array_dims[a];
  // The index count must match the declaration exactly. Together with the limit of three above,
  // this keeps the reads of d.size within its slots 1 to 3.
  if (n != d.dims) return J("エラー、") + ref.name + J(" は、配列数に問題があります。宣言配列数をオーバーしてます。");
  if (ref.left_open) return J("エラー、配列宣言が不適切です。") + ref.lowered;
  if (!ref.ends_closed) return J("エラー、配列宣言が不適切です。 ") + ref.lowered;
  // An index equal to the declared size is accepted, so size 10 allows 0 to 10 in the first
  // dimension.
  for (int k = 0; k < n; ++k)
    if (ref.index[k] > d.size[k + 1]) return J("エラー、配列数が、定義された値をオーバーしています。") + index_text(ref);
  for (int k = 0; k < n; ++k)
    if (ref.index[k] < 0) return J("エラー、配列は、０以上の値でなければなりません。");
  // Index 0 of a later dimension would share its storage with the last element of the row
  // before it.
  for (int k = 1; k < n; ++k) {
    // With s2 = 5, (1, 5) and (2, 0) would both land on position 10.
    if (ref.index[k] == 0)
      return english_ui() ? "ERROR ERROR index 0 of dimension " + num(k + 1) + " is not acceptable. " + index_text(ref)
                  : J("エラー、２次元目以降の配列番号は、１以上の値でなければなりません。") + index_text(ref);
  }
  return {};
}

}  // namespace

// Evaluates the right side, checks the reference on the left, and stores the value after the
// message is written. Each fault returns before the store, so the array keeps its old contents.
void TForm2::Set_Hairetu(int i) {
  if (dame_name(i)) return;
  const std::string lowered = words::lower(scr_field[1]);
  // These two endings move data between an array and the node selection, one in each direction.
  // They are caught first because the text in the brackets is not an index that read_element could
  // evaluate.
  if (words::ends(lowered, "[nsel]") || words::ends(lowered, "[-nsel]")) {
    const std::string hai = scr_field[1].substr(0, scr_field[1].find('['));
    words::ends(lowered, "[nsel]") ? TForm4::nsel_to_Hairetu(i, hai) : TForm4::Hairetu_to_nsel(i, hai);
    return;
  }
  const ElementRef ref = read_element(i, scr_field[1]);
  const std::string& value_text = scr_field[2];
  if (value_text_broken(value_text)) {
    Write_Message(i, J("エラー　変数 ") + value_text + J(" に問題があります。"));
    return;
  }
  double value = assignment_value(i, value_text);
  // Tested after the evaluation and before the store: if Edit11 is visible by now, the command
  // ends with the element unchanged.
  if (TForm1::Edit11.Visible) return;
  // Takes the last of equal names, so a later declaration hides an earlier one.
  const std::int32_t a = find_array(ref.name, false);
  if (const std::string fault = element_fault(ref, a); !fault.empty()) {
    Write_Message(i, fault);
    return;
  }
  std::string label = english_ui() ? "(Real) " : J("(実数) ");
  // The name decides the type: for an integer name the value is rounded before it is shown and
  // stored.
  if (is_integer_name(ref.name)) {
    value = Roundoff(i, value_text, value);
    label = english_ui() ? "(Integer) " : J("(整数) ");
  }
  std::string joined;
  for (std::size_t k = 0; k < ref.index.size(); ++k) joined += (k ? "][" : "") + num(ref.index[k]);
  const std::string e = index_text(ref) + ref.name + "[ " + joined + " ]";
  const std::int32_t n = static_cast<std::int32_t>(ref.index.size());
  // element_fault has already refused a reference without indices, so index[0] exists. Missing
  // later indices are passed as 0.
  const std::int32_t position = TForm4::set_hairetu_j(a, n, ref.index[0], n > 1 ? ref.index[1] : 0, n > 2 ? ref.index[2] : 0);
  // Read before the store, because the message also reports the previous value.
  const double old = array_element(a, position);
  Write_Message(i, english_ui() ? "Aray " + label + " " + e + " has been set to " + general_real_text(value)
                        : J("配列") + label + " " + e + J(" を、") + general_real_text(value) + J(" に再設定しました。以前の値=") +
                              general_real_text(old));
  set_array_element(a, position, value);
}

namespace {

// Up to eight values as the sort message shows them.
std::string first_values(const std::vector<double>& values) {
  std::string text;
  for (std::size_t k = 0; k < values.size() && k < 8; ++k)
    text += " " + TForm1::henkan_xxx_keta_e2(values[k], values[k] < 0 ? 6 : 5, 0);
  if (values.size() > 8) text += J("…");
  return text;
}

}  // namespace

// Sorts positions first to last of a one-dimensional array in place; order 1 is ascending and -1
// descending. The rest of the array is not touched.
void TForm2::Set_Hairetu_narabi(int i) {
  const std::string& name = scr_field[1];
  const std::int32_t a = find_array(name, false);
  if (a == 0) {
    Write_Message(i, english_ui() ? std::string("ERROR wrong dimension")
                          : J("エラー　設定にミスがあります　配列") + name + J("は定義されていません"));
    return;
  }
  const ScriptArrayDims& d = var_array_dims[a];
  // An array declared without a size has dims 0 and passes here, but its size of 0 makes the upper
  // limit test below refuse it.
  if (d.dims > 1) {
    Write_Message(i, english_ui() ? std::string("ERROR wrong dimension")
                          : J("エラー　並替機能は　一次元配列のみ利用可能です") + name + J("の　ディメンションは") + num(d.dims) +
                                J("です"));
    return;
  }
  const std::int32_t order = Buf_to_Int(i, scr_field[2]), first = Buf_to_Int(i, scr_field[3]),
                     last = Buf_to_Int(i, scr_field[4]);
  // The tests form one chain, so just the first fault is reported. The first position must be at
  // least 1, which keeps position 0 out of the sort.
  std::string fault;
  if (order != 1 && order != -1) {
    fault = english_ui() ? J("ERROR wrong setting　set to 1 othewise -1")
                         : J("エラー　設定ミスです　2番目は　1 または　-1　と設定して下さい");
  } else if (first < 1 || last < first) {
    fault = english_ui() ? std::string("ERROR wrong dimension")
                         : J("エラー　設定にミスがあります　入力項目3番目　4番目が間違っています");
  } else if (last > d.size[1] || last > kArrayLastPosition) {
    fault = english_ui() ? std::string("ERROR wrong dimension")
                 : J("エラー　4番目が上限を超えています　配列") + name + J("の　配列数は") + num(d.size[1]) + J("です");
  }
  if (!fault.empty()) {
    Write_Message(i, fault);
    return;
  }
  std::vector<double>& values = var_array_value[a];
  // Copied before sorting for the before-and-after message. The end iterator is exclusive, hence
  // last + 1; the limit on last keeps it within the 15101 stored values. Values 9, 3, 7 at
  // positions 2 to 4 become 3, 7, 9 with order 1.
  const std::vector<double> before(values.begin() + first, values.begin() + last + 1);
  // Only the values move, so the order among equal values cannot be seen.
  if (order == 1) {
    std::sort(values.begin() + first, values.begin() + last + 1);
  } else {
    std::sort(values.begin() + first, values.begin() + last + 1, std::greater<double>());
  }
  const std::vector<double> after(values.begin() + first, values.begin() + last + 1);
  Write_Message(i, J("並替　") + num(first) + J("～") + num(last) + J("　") + first_values(before) +
                       (english_ui() ? " -->" : J(" →")) + first_values(after));
}

}  // namespace rv
