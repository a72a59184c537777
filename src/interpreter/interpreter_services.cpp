#include "interpreter/interpreter_services.h"

#include <algorithm>

#include "interpreter/words.h"
#include "script_window/script_window.h"
#include "shell/model_tables.h"
#include "shell/text_checks.h"

namespace rv {

namespace {

using words::J;

bool one_of(const std::string& s, std::initializer_list<const char*> list) {
  for (const char* item : list)
    if (s == J(item)) return true;
  return false;
}

// Bytes from..from+3 (numbered from 1) of `w` equal the two-character literal.
bool bytes_at(const std::string& w, std::size_t from, const char* lit) {
  const std::string& l = J(lit);
  return w.size() >= from - 1 + l.size() && w.compare(from - 1, l.size(), l) == 0;
}

int digit_box(const std::string& text) {
  if (text.empty() || text.size() > 6 || !TForm1::Intcheck_s(text)) return 0;
  return std::stoi(text);
}

}  // namespace

int TForm4::num_buf(int, const std::string& bufm, const std::string& buf) {
  if (buf.empty() || buf.size() > bufm.size()) return 0;
  const std::string line = words::lower(bufm), word = words::lower(buf);
  int count = 0;
  bool seen = false;
  for (std::size_t k = 0; k + word.size() <= line.size(); ++k) {
    if (line[k] == '!' && !seen) return 0;
    if (line.compare(k, word.size(), word) == 0) {
      ++count;
      seen = true;
    }
  }
  return count;
}

std::string TForm4::buf_short(const std::string& buf) {
  std::string out;
  std::copy_if(buf.begin(), buf.end(), std::back_inserter(out), [](char c) { return c != ' '; });
  return out;
}

int TForm4::num_nsel(int) {
  int count = 0;
  const int last = std::min<std::int64_t>(node_count, static_cast<std::int64_t>(node_flag.rows()) - 1);
  for (int s = 1; s <= last; ++s)
    if (node_flag.at(s, 2) == 1) ++count;
  return count;
}

double TForm4::Tetra_taiseki_nxyz(int k0, int k1, int k2, double xx, double yy, double zz) {
  const auto p = [](int k, int c) { return node_xyz.at(k, c); };
  const double ax = p(k0, 1), ay = p(k0, 2), az = p(k0, 3);
  const double bx = p(k1, 1) - ax, by = p(k1, 2) - ay, bz = p(k1, 3) - az;
  const double cx = p(k2, 1) - ax, cy = p(k2, 2) - ay, cz = p(k2, 3) - az;
  const double nx = by * cz - bz * cy, ny = bz * cx - bx * cz, nz = bx * cy - by * cx;
  return (nx * (xx - ax) + ny * (yy - ay) + nz * (zz - az)) / 3.0;
}

int TForm3::define_dd(const std::string& buf) {
  const std::string lw = words::lower(buf);
  const std::string l6 = lw.substr(0, 6);
  const bool kaba = bytes_at(buf, 2, "カバ") || bytes_at(buf, 3, "カバ");
  if (one_of(buf, {"節点選択", "要素選択"}) || l6 == "nodese" || l6 == "elemse") return 258;
  if (one_of(buf, {"全体系", "円筒系", "円筒座標"}) || l6 == "grobal" || l6 == "global") return 36;
  if (buf == J("桁設定")) return 4;
  if (one_of(buf, {"要素", "節点"}) || lw == "element" || lw == "node") return 48;
  if (one_of(buf, {"変数", "パラメータ", "パラメータ警告"}) || lw == "temp") return 258;
  if (bytes_at(buf, 5, "削除") || l6 == "nodede" || l6 == "elemde") return 1;
  if (l6 == "parame") return 258;
  if (bytes_at(buf, 5, "出力") || lw.find("outpu") != std::string::npos) return 2;
  if (lw == "if") return 135;
  if (kaba && words::ends(buf, J("分割数"))) return 2;
  if (kaba) return 479;
  if (words::begins(buf, J("節点コ")) || words::begins(buf, J("節点のコ")) || l6 == "nodeco") return 258;
  if (words::begins(buf, J("節点補")) || l6 == "nodefi") return 368;
  if (words::begins(buf, J("要素コ")) || l6 == "elemco") return 246;
  if (words::begins(buf, J("節点マ")) || l6 == "nodeme") return 2;
  return 369;
}

void TForm3::quit_up_doun(int j) {
  int number = 10 * digit_box(TForm2::quit_1kt.Text) + digit_box(TForm2::quit_2kt.Text);
  if (j == -1) number -= 1;
  else if (j == 1) number += 1;
  else number = 0;
  number = std::max(number, 1);
  const int tens = number / 10, units = number % 10;
  TForm2::quit_1kt.Text = std::to_string(tens);
  if (tens <= 9) TForm2::quit_1kt.ItemIndex = tens;
  TForm2::quit_2kt.Text = std::to_string(units);
}

bool TForm3::progra_check(const std::string&) { return false; }

}  // namespace rv
