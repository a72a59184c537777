#include "script_window/field_view_row.h"

#include <cmath>
#include <cstdlib>

#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "script_window/script_window_services.h"
#include "script_window/guide_panel.h"

namespace rv::TForm2 {

std::array<int, 11> input_row_gap{};

namespace {

constexpr int kRowGap = 13;        // after fields 1 to 9
constexpr int kRowGapTenth = 18;   // after field 10
constexpr int kMarkedGap = 10;  // a gap this wide gets a group mark

std::array<platform::Edit*, 13> row_fields() {
  return {&ec0, &ec1, &ec2, &ec3, &ec4, &ec5, &ec6, &ec7, &ec8, &ec9, &ec10, &ec11, &ec12};
}

// The gaps of a command word's code: digit d = 1 .. 9 opens the gap after field d, digit 0
// the one after field 10. Returns their sum.
int set_gaps(int code) {
  input_row_gap.fill(0);
  for (int c = code; c > 0; c /= 10) {
    const int d = c % 10;
    if (d == 0) input_row_gap[10] = kRowGapTenth;
    else input_row_gap[d] = kRowGap;
  }
  int sum = 0;
  for (int k = 1; k <= 10; ++k) sum += input_row_gap[k];
  return sum;
}

// The group marks es2 .. es8 over the first four wide gaps, each showing the field number
// before its gap; es10 stays hidden.
void place_group_marks() {
  platform::Edit* marks[] = {&es2, &es4, &es6, &es8};
  for (platform::Edit* m : {&es2, &es4, &es6, &es8, &es10}) {
    m->Hide();
    m->Top = ec0.Top;
  }
  const auto f = row_fields();
  int used = 0;
  for (int k = 1; k <= 10 && used < 4; ++k) {
    if (input_row_gap[k] < kMarkedGap) continue;
    platform::Edit& m = *marks[used++];
    m.Text = std::to_string(k);
    m.Left = right(*f[k]);
    m.Show();
  }
}

}  // namespace

void text_resize(int) {
  const int code = TForm3::define_dd(platform::utf8_to_cp932(ec0.Text));
  const int sum = set_gaps(code);
  const auto& list = ListBox_Process;
  const int memo_bottom = memo_macro.Top + memo_macro.Height;
  int base = 0;
  if (vertical_style()) {
    ec0.Left = list.Left;
    ec0.Top = memo_bottom + 2;
    base = list.Width;
  } else {
    ec0.Left = memo_macro.Left;
    ec0.Top = memo_bottom + 1;
    base = right(list) - memo_macro.Left;
  }
  const int width = static_cast<int>(std::nearbyint((base - sum - 23) / 12.0));
  const auto f = row_fields();
  for (int k = 0; k <= 11; ++k) {
    f[k]->Width = width;
    f[k]->Top = ec0.Top;
  }
  ec1.Left = right(ec0);
  for (int k = 2; k <= 11; ++k) f[k]->Left = right(*f[k - 1]) + input_row_gap[k - 1];
  ec12.Top = ec0.Top;
  ec12.Left = right(ec11);
  ec12.Width = right(list) - ec12.Left;
  place_group_marks();
  for (int k = 1; k <= 12; ++k) f[k]->Visible = ec0.Visible;
}

void edit_sita_set(int j) {
  const int line = std::abs(j);
  if (j <= 0 || Edit_Num.Text != std::to_string(j)) {
    const auto& lines = memo_macro.Lines;
    const bool exists = line < static_cast<int>(lines.size());
    Define_buf2x(line, exists ? platform::utf8_to_cp932(lines[line]) : std::string());
    const std::string& word = scr_field[0] == words::J("要素属性番号") ? words::J("属性") : scr_field[0];
    Guido("*" + word.substr(0, std::min<std::size_t>(2, word.size())));
  }
  const auto f = row_fields();
  for (int k = 0; k <= 12; ++k) f[k]->Text = platform::cp932_to_utf8(scr_field[k]);
  text_resize(0);
}

}  // namespace rv::TForm2
