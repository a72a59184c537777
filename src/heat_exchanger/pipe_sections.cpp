/*
 * Works out where the nodes of a round or oval pipe section lie and writes them into the node
 * table. Radii come from the companion data or the command's fields, daen_define2 turns them into
 * sixteen angles in the shared table pipe_oval_angle, and the commands turn angles into x and y.
 * The table must be refilled for a row before its angles are read, because each filling replaces
 * the last one. set_pipe creates or moves nodes by label, while set_pipe_shusei moves nodes that
 * already exist.
 */
#include "heat_exchanger/pipe_sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "platform/encoding.h"
#include "results/contour_settings.h"
#include "shell/model_tables.h"

namespace rv {

std::array<std::array<double, 19>, 5> pipe_oval_angle{};

namespace {

constexpr double kPi = std::numbers::pi;
using words::J;
bool loaded() { return hx_data_loaded == 1; }

// The fin collar a radius of row k takes: negative k with collar-free fins of new data.
double collar(int k) {
  if (k < 0 && hx_fin_thickness() < -0.01 && std::abs(hx_data_version()) >= 2.95375) return std::abs(hx_fin_thickness());
  return 0;
}

// k must lie in -2 .. 2, as nothing is checked here. Rows k and -k have separate angles, so
// filling row 1 leaves row -1 as it was.
std::array<double, 19>& angles(int k) { return pipe_oval_angle[static_cast<std::size_t>(k + 2)]; }

// The angle of node position w (any whole number from -31 to 48) of row k.
double angle_at(int k, int w) { return angles(k)[static_cast<std::size_t>(((w - 1) % 16 + 16) % 16 + 1)]; }

using mesh::real;

// The first position of the angle form: the highest j whose angle lies within 5.5 degrees
// of s, s + 360 or s - 360; 0 when none does.
int position_of_angle(int s) {
  // The windows are 11 degrees wide and 22.5 apart, so at most one j fits. For s = 35, j = 2
  // (33.75) matches; s = -10 matches j = 16 (348.75) through the 360 shift; s = 22 falls between
  // two windows and gives 0.
  int found = 0;
  for (int j = 1; j <= 16; ++j) {
    const double a = (j - 1) * 22.5 + 11.25;
    for (double shift : {0.0, 360.0, -360.0})
      if (std::abs(a - (s + shift)) <= 5.5) found = j;
  }
  return found;
}

bool refuse_section(int i, const std::string& text) {
  TForm2::Write_Message(i, text);
  return false;
}

}  // namespace

// Values 2 and 14 are halved as diameters. A k other than 1 or -1 is treated as the upper row.
double TForm4::define_tankei(int k) {
  if (!loaded()) return 0;
  const double r = 0.5 * hx::sv(std::abs(k) == 1 ? 2 : 14);
  return r + collar(k);
}

double TForm4::define_choukei(int k) {
  if (!loaded()) return 0;
  const double d = hx::sv(935 + std::abs(k));
  // Below 10 the long diameter counts as not given and the section becomes round. define_tankei
  // has already added the collar, so it must not be added again.
  if (d < 10) return define_tankei(k);
  return 0.5 * d + collar(k);
}

bool TForm3::daen_define2(int k, double rf1, double rf2) {
  auto& a = angles(k);
  // Even spacing from 191.25 degrees in steps of 22.5 is written first, so a false return still
  // leaves usable angles.
  for (int i = 1; i <= 18; ++i) a[static_cast<std::size_t>(i)] = kPi + kPi / 16 + (i - 1) * kPi / 8;
  if (!loaded() || std::abs(rf1 - rf2) < 0.05 || rf1 < 5) return false;
  constexpr int kSteps = 1024;
  const double step = 2 * kPi / kSteps;
  auto point = [rf1, rf2](double phi) { return std::array<double, 2>{rf1 * std::sin(phi), rf2 * std::cos(phi)}; };
  auto chord = [&point](double p0, double p1) {
    const auto a0 = point(p0), a1 = point(p1);
    return std::hypot(a1[0] - a0[0], a1[1] - a0[1]);
  };
  double perimeter = 0;
  for (int n = 1; n <= kSteps; ++n) perimeter += chord(kPi + (n - 1) * step, kPi + n * step);
  double s = 0;
  int v = 1;
  for (int n = 1; n <= kSteps && v <= 16; ++n) {
    const double prev = kPi + (n - 1) * step, phi = kPi + n * step;
    const double l = chord(prev, phi);
    s += l;
    const double target = (v - 1) * perimeter / 16 + perimeter / 32;
    // One target per step is enough, since a chord is far shorter than a sixteenth of the
    // perimeter. The angle is interpolated along the chord: with l = 0.4 and the target 0.1 past
    // its start, it lies a quarter of the way from prev to phi.
    if (s >= target) {
      a[static_cast<std::size_t>(v)] = ((target - (s - l)) * phi + (s - target) * prev) / l;
      ++v;
    }
  }
  a[17] = a[1];
  a[18] = a[2];
  return true;
}

double TForm3::define_upipe_xy(int, int j, int kx) {
  using hx::sv;
  const double r = sv(16) == 0 ? sv(1) : sv(16);
  const int gaps = std::clamp(static_cast<int>(std::nearbyint(sv(12) - 1)), 0, 13);
  std::vector<double> c(static_cast<std::size_t>(gaps) + 2, 0.0);
  for (int g = 1; g <= gaps; ++g) {
    const double own = sv(959 + g);
    const double width = hx_line_kind[82] >= 1 && own >= 10 ? own : sv(13);
    c[static_cast<std::size_t>(g + 1)] = c[static_cast<std::size_t>(g)] + width;
  }
  // Half of what the pipes leave free on each side, which centres the row. With sv(0) = 11, sv(1)
  // = 20 and three pipes 50 apart, w = (200 - 100) / 2 = 50, and pipe 2 sits at 100.
  const double w = ((sv(0) - 1) * sv(1) - c[static_cast<std::size_t>(gaps + 1)]) * 0.5;
  if (kx == 1) return j >= 1 && j <= gaps + 1 ? w + c[static_cast<std::size_t>(j)] : w;
  // The height at which a slant of length r spans w sideways: r = 65 and w = 50 give about 41.5.
  // No height exists when r is shorter than w.
  if (r * r - w * w >= 0) return std::sqrt(r * r - w * w);
  TForm2::Write_Message(0, J("エラー　ピッチが短いため、配置困難です"));
  return 0;
}

void TForm4::set_pipe(int i) {
  if (words::lower(scr_field[7]).substr(0, 3) == "shu") {
    set_pipe_shusei(i);
    return;
  }
  int k = TForm2::Buf_to_Int(i, scr_field[1]);
  const double cx = TForm2::Buf_To_Float(i, scr_field[7]);
  const double cy = TForm2::Buf_To_Float(i, scr_field[8]);
  const bool keep_z = words::lower(scr_field[9]) == "m";
  const double cz = keep_z ? 0 : TForm2::Buf_To_Float(i, scr_field[9]);
  if (k == 0) k = cy >= 10 ? 2 : 1;
  if (std::abs(k) != 1 && std::abs(k) != 2) {
    refuse_section(i, J("エラー　1か２を設定します　下段が１　上段は２"));
    return;
  }
  double a = 0, b = 0;
  if (!scr_field[10].empty() || !scr_field[11].empty()) {
    a = TForm2::Buf_To_Float(i, scr_field[10]);
    b = TForm2::Buf_To_Float(i, scr_field[11]);
  } else {
    // The sign is turned because the collar belongs to negative rows: a command with k = 1
    // includes it, one with k = -1 leaves it out.
    a = define_tankei(-k);
    b = define_choukei(-k);
  }
  const std::string radii = " " + real(a) + "," + real(b) + " ";
  if (mesh::run_stopped()) return;
  // Round sections place no nodes, but the angles of row k are still refreshed.
  if (std::abs(a - b) < 0.01 || !loaded()) {
    TForm3::daen_define2(k, a, b);
    TForm2::Write_Message(i, J("処理を省略") + radii);
    return;
  }
  const int s = TForm2::Buf_to_Int(i, scr_field[2]), e = TForm2::Buf_to_Int(i, scr_field[3]);
  int p = 0, q = 0, c = 0;
  // Small numbers are node positions, others are degrees.
  if (e <= 18.1 && s >= 0.9) {
    p = s;
    q = e;
    c = std::abs(q - p) + 1;
  } else {
    c = static_cast<int>(std::nearbyint(std::abs(static_cast<double>(e) - s) / 22.5)) + 1;
    p = position_of_angle(s);
    if (p == 0) {
      refuse_section(i, J("エラー　開始角度が節点位置（11.25度＋22.5度の倍数）の±5.5度以内にありません　角度=") +
                            std::to_string(s));
      return;
    }
    // For degrees, q merely carries the direction: a larger end angle runs the positions
    // downwards. From 35 to 125, c = 5 and p = 2, so the positions are 2, 1, 0, -1, -2, which
    // angle_at wraps to 2, 1, 16, 15, 14.
    q = e >= s ? p - c : p + c;
  }
  const int last = q >= p ? p + (c - 1) : p - (c - 1);
  if (std::min(p, last) < -31 || std::max(p, last) > 48) {
    refuse_section(
        i, J("エラー　節点位置の範囲が広すぎます（-31～48）　") + std::to_string(p) + "-" + std::to_string(last));
    return;
  }
  const std::int32_t l0 = TForm2::Buf_to_Int(i, scr_field[4]);
  TForm2::Buf_To_Float(i, scr_field[5]);
  const std::int32_t d = TForm2::Buf_to_Int(i, scr_field[6]);
  if (mesh::run_stopped()) return;
  if (l0 <= 0) {
    refuse_section(i, J("エラー　kp　k1～k2　常に増分１を設定します nst=") + std::to_string(l0) + radii);
    return;
  }
  // Every number in range and room for the new nodes before anything is written.
  std::int64_t fresh = 0;
  for (int t = 1; t <= c; ++t) {
    // Summed in 64 bits so that a large increment cannot wrap before the range check; the 32-bit
    // sum in the writing loop relies on this.
    const std::int64_t label = static_cast<std::int64_t>(l0) + static_cast<std::int64_t>(t - 1) * d;
    if (!mesh::label_in_range(label)) {
      mesh::say_node_number_range(i);
      return;
    }
    if (mesh::node_slot_refreshed(label) == 0) ++fresh;
  }
  if (!mesh::node_room(fresh)) {
    mesh::say_node_table_full(i);
    return;
  }
  TForm3::daen_define2(k, a, b);
  std::string text = J("数=") + std::to_string(c) + " " + std::to_string(k);
  for (int t = 1; t <= c; ++t) {
    const int w = q >= p ? p + (t - 1) : p - (t - 1);
    const std::int32_t label = l0 + (t - 1) * d;
    // Asked before the slot is taken, as the label would be found afterwards.
    const bool fresh_node = mesh::node_slot_refreshed(label) == 0;
    const std::int32_t slot = mesh::take_node_slot(label);
    const double th = angle_at(k, w);
    // A new node kept at "m" has no z of its own: it takes 0.
    auto pos = fresh_node ? std::array<double, 3>{} : mesh::node_position(slot);
    pos[0] = cx + a * std::sin(th);
    pos[1] = cy + b * std::cos(th);
    if (!keep_z) pos[2] = cz;
    mesh::set_node_position(slot, pos);
    text += " " + std::to_string(label) + "(" + TForm11::Sishago(pos[0], 2) + "," + TForm11::Sishago(pos[1], 2) + "," +
            TForm11::Sishago(pos[2], 2) + ")";
  }
  TForm2::Write_Message(i, text + radii);
}

void TForm4::set_pipe_shusei(int i) {
  const std::int32_t l1 = TForm2::Buf_to_Int(i, scr_field[1]), l2 = TForm2::Buf_to_Int(i, scr_field[2]);
  const std::int32_t d = TForm2::Buf_to_Int(i, scr_field[3]);
  const double xp = TForm2::Buf_To_Float(i, scr_field[4]), yp = TForm2::Buf_To_Float(i, scr_field[5]);
  const bool backwards = !scr_field[7].empty() && (scr_field[7].back() == 'h' || scr_field[7].back() == 'H');
  const double fallback = TForm2::Buf_To_Float(i, scr_field[8]), dr = TForm2::Buf_To_Float(i, scr_field[9]);
  if (mesh::run_stopped()) return;
  if (d == 0) {
    refuse_section(i, J("エラー　節点番号の増分が0です"));
    return;
  }
  const int c = static_cast<int>(std::nearbyint(std::abs(static_cast<double>(l2 - l1) / d))) + 1;
  const int r = yp >= 10 ? 2 : 1;
  double a = define_tankei(-r), b = define_choukei(-r);
  // Without loaded data both radii are 0, and the command's own radius gives a round section.
  if (a < 0.1) a = b = fallback;
  a += dr;
  b += dr;
  TForm3::daen_define2(r, a, b);
  // Two rings of 16 nodes are the most this handles.
  if (c >= 33) {
    TForm2::Write_Message(i, J("吸熱パイプ作成エラー"));
    return;
  }
  std::vector<std::int32_t> slots;
  for (int t = 1; t <= c; ++t)
    if (const std::int32_t s = mesh::node_slot_refreshed(static_cast<std::int64_t>(l1) + static_cast<std::int64_t>(t - 1) * d)) slots.push_back(s);
  // All labels must exist, otherwise no node is moved.
  if (static_cast<int>(slots.size()) != c) {
    const std::string n = std::to_string(slots.size());
    TForm2::Write_Message(i, (slots.empty() ? std::string() : J("エラー　")) + J("処理を実施しません　　選択点 = ") + n);
    return;
  }
  std::string text = "kp=" + std::to_string(r) + " rf1,2=" + real(a) + "," + real(b) + "  xp=" + real(xp) + " yp=" + real(yp) + " ";
  int nearest = 1;
  for (int t = 1; t <= std::min(c, 16); ++t) {
    const std::int32_t s = slots[static_cast<std::size_t>(t - 1)];
    auto pos = mesh::node_position(s);
    // The first node decides where the ring starts, so its old position must be compared before it
    // is overwritten. x is mirrored here compared with set_pipe, hence the minus sign before a.
    if (t == 1) {
      double best = 1e10;
      for (int l = 1; l <= 16; ++l) {
        const double th = angle_at(r, l);
        const double dx = xp - a * std::sin(th) - pos[0], dy = yp + b * std::cos(th) - pos[1];
        if (dx * dx + dy * dy < best) {
          best = dx * dx + dy * dy;
          nearest = l;
        }
      }
    }
    // Both directions start at nearest and wrap within 1 .. 16. Backwards from 3, f runs 19, 18,
    // 17, 16, which becomes 3, 2, 1, 16.
    int f = backwards ? nearest - t + 17 : t + nearest - 1;
    if (f > 16) f %= 16;
    if (f == 0) f = 16;
    const double th = angle_at(r, f);
    pos[0] = xp - a * std::sin(th);
    pos[1] = yp + b * std::cos(th);
    mesh::set_node_position(s, pos);
    if (t <= 10) text += " " + std::to_string(f) + "(" + TForm11::Sishago(th * 180 / kPi, 2) + ")";
    // Nodes past the sixteenth follow their partner 16 labels lower in x and y and keep their own
    // z; with c = 20 this applies to t = 1 .. 4.
    if (c >= t + 16)
      if (const std::int32_t twin = mesh::node_slot_refreshed(static_cast<std::int64_t>(node_label[s]) + 16)) {
        auto tp = mesh::node_position(twin);
        tp[0] = pos[0];
        tp[1] = pos[1];
        mesh::set_node_position(twin, tp);
      }
  }
  TForm2::Write_Message(i, text);
}

}  // namespace rv
