/*
 * Copies nodes to their mirror images in a coordinate plane, or moves them there in place. Both
 * commands read the plane from fields 4 to 6, list the images as pairs of source slot and new
 * number, and hand the list to write_images, which checks all numbers and the room before it
 * changes a node. Positions are read while writing, not while listing, so the order of the list
 * matters when new numbers fall on source nodes.
 */
#include "mesh/mirror_copy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "mesh/progress.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;

// The plane of fields 4 to 6: its component and value, and the reflection system.
struct Plane {
  // Component 0 to 2, read from field c + 4.
  int c = 0;
  double value = 0;
  bool cylindrical = false;
};

// Exactly one of fields 4 to 6 must be given.
bool read_plane(int i, Plane& plane, double field7) {
  int given[3], count = 0;
  for (int c = 0; c < 3; ++c)
    if (!scr_field[c + 4].empty()) given[count++] = c;
  // given is filled in rising order, so its first two entries always pick a filled cell of pairs;
  // with three values set, the message names the first two.
  if (count >= 2) {
    static const char* const pairs[3][3] = {{"", "エラー　４、５番目の値、どちらかを空欄にして下さい。", "エラー　４、６番目の値、どちらかを空欄にして下さい。"},
                                            {"", "", "エラー　５、６番目の値、どちらかを空欄にして下さい。"},
                                            {"", "", ""}};
    say(i, "ERROR ERROR  2 of 4th 5th 6th Input must be blunk ", J(pairs[given[0]][given[1]]));
    return false;
  }
  if (count == 0) {
    say(i, "ERROR ERROR  One of 4th 5th 6th Input must be set ", J("エラー　４、５、６番目の値のどれかを設定して下さい。"));
    return false;
  }
  plane.c = given[0];
  plane.value = TForm2::Buf_To_Float(i, scr_field[plane.c + 4]);
  // A field 7 of -1 or less forces the mirror in global coordinates even while the input system is
  // cylindrical.
  plane.cylindrical = std::lround(scr_csys.kind) == 11 && field7 > -1;
  if (!std::isfinite(plane.value)) {
    say(i, "ERROR ERROR  plane is not a number: " + scr_field[plane.c + 4],
        J("エラー　対称面の値が数値になりません: ") + scr_field[plane.c + 4]);
    return false;
  }
  return true;
}

// The text ends with the bracket that the callers' messages open.
std::string plane_text_english(const Plane& p) {
  static const char* const axis[] = {"　 X=", "　 Y=", "　 Z="};
  return J(axis[p.c]) + real(p.value) + ")";
}

// One planned image: source slot, new number.
struct Image {
  std::int32_t source;
  std::int64_t label;
};

// Labels stay 64-bit until they pass here, so a large offset is refused rather than wrapped when
// narrowed to a node number.
bool say_label_errors(int i, const std::vector<Image>& images) {
  for (const Image& im : images) {
    if (im.label >= cap_node_label) {
      TForm2::Write_Message(i, J("エラー　節点番号上限 ") + num(cap_node_label) + J(" を超えました"));
      return false;
    }
    if (im.label < 1) {
      say(i, "Error Error   Node Number must be greater than 1", J("エラー　節点番号は正の整数でなくてはなりません。"));
      return false;
    }
  }
  return true;
}

// Writes the images in order after the numbers and the room were checked; new nodes are
// not selected.
bool write_images(int i, const std::vector<Image>& images, const Plane& plane) {
  if (!say_label_errors(i, images)) return false;
  std::int64_t fresh = 0;
  // Only numbers without a node need a new slot; an image on an existing number moves that node.
  for (const Image& im : images) fresh += mesh::node_slot(im.label) == 0;
  if (!mesh::node_room(fresh)) {
    TForm2::Write_Message(i, J("エラー　節点数が") + num(cap_count) + J("を超えています。"));
    return false;
  }
  for (const Image& im : images) {
    const auto p = mesh::mirror_image(mesh::node_position(im.source), plane.c, plane.value, plane.cylindrical);
    // Must be asked before take_node_slot, after which a new number has a slot too. An existing
    // node keeps its selection.
    const bool is_new = mesh::node_slot(im.label) == 0;
    const std::int32_t s = mesh::take_node_slot(static_cast<std::int32_t>(im.label));
    if (is_new) node_flag.at(s, 2) = 0;
    mesh::set_node_position(s, p);
  }
  return true;
}

}  // namespace

std::array<double, 3> mesh::mirror_image(const std::array<double, 3>& p, int c, double plane, bool cylindrical) {
  if (!cylindrical) {
    std::array<double, 3> q = p;
    // The plane lies midway between point and image: with the plane at 5, a coordinate of 2
    // becomes 8.
    q[c] = 2 * plane - q[c];
    return q;
  }
  TForm2::Define_r_the(p[0], p[1], p[2]);
  // Both conversions answer through scr_csys_out, so the first result is copied out before
  // Define_xyz overwrites it.
  std::array<double, 3> rtz{scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
  rtz[c] = 2 * plane - rtz[c];
  TForm2::Define_xyz(rtz[0], rtz[1], rtz[2]);
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

void TForm2::Set_Node_SymCopy(int i) {
  std::int64_t n1 = Buf_to_Int(i, scr_field[1]);
  std::int64_t n2 = Buf_to_Int(i, scr_field[2]);
  const std::int64_t add = Buf_to_Int(i, scr_field[3]);
  const double f7 = Buf_To_Float(i, scr_field[7]);
  if (scr_error_stop) return;
  // Two negative ends select consecutive numbering, where field 3 is the first new number instead
  // of an offset. One negative end alone is refused.
  const bool consecutive = n1 < 0 && n2 < 0;
  if (consecutive) {
    if (add < 1) {
      say(i, "ERROR ERROR  3rd figue must be greater than 1 ", J("エラー　3番目は、作成される節点番号の最初の値です。正であないといけません"));
      return;
    }
    n1 = -n1;
    n2 = -n2;
  } else if (n1 < 0 || n2 < 0) {
    say(i, n1 < 0 ? "ERROR ERROR  Value of 1st 2nd  Input is wrong " : "ERROR ERROR  Value of the 1 st 2nd  Input is wrong ",
        J("エラー　1番目2番目が誤りです"));
    return;
  }
  Plane plane;
  if (!read_plane(i, plane, f7) || scr_error_stop) return;
  mesh::ensure_node_index();
  // With n1 <= n2 and a positive offset, overlapping numbers are read before they are overwritten:
  // for 1 to 10 with offset 1, node 10 goes to 11 before 9 goes to 10. A negative offset needs the
  // ends given the other way round, or a node already mirrored would be mirrored again.
  const std::int64_t step = n1 <= n2 ? -1 : 1;  // from the field-2 end towards the field-1 end
  std::vector<Image> images;
  const std::int64_t length = std::llabs(n2 - n1) + 1;
  const std::int64_t every = std::max<std::int64_t>(length / 4, 2);  // the bar moves every quarter
  mesh::progress_start(length);
  std::int64_t walked = 0;
  // The end test sits at the bottom so that n1 is handled too, also when both ends are equal.
  for (std::int64_t label = n2;; label += step, ++walked) {
    if (walked % every == every - 1) mesh::progress_pump(walked + 1);
    // walked counts missing labels as well, so a gap in the range leaves a gap in the new numbers.
    // For fields -1, -3, 101 the nodes 3, 2, 1 become 101, 102, 103; without node 2, number 102
    // stays unused.
    if (const std::int32_t s = mesh::node_slot(label)) images.push_back({s, consecutive ? add + walked : label + add});
    if (label == n1) break;
  }
  mesh::progress_end();
  // Any nonzero field 7 lets a range without nodes go on with an empty list.
  if (images.empty() && f7 == 0) {
    Write_Message(i, J("エラー　コピー元、節点") + num(n1) + J("～") + num(n2) +
                         J("が存在しません。 入力7番目が-1なら、コピーせず処理を飛ばします"));
    return;
  }
  if (!write_images(i, images, plane)) return;
  static const char* const axis_ja[] = {"  対称軸 X= ", "  対称軸 Y= ", "  対称軸 Z= "};
  say(i, "Symmetric Copy  (Node number" + num(n1) + "-->" + num(n2) + " add=" + num(add) + plane_text_english(plane),
      J("節点対称コピー（節点=") + num(n1) + J("～") + num(n2) + J(" 節点増分＝") + num(add) + J(axis_ja[plane.c]) +
          real(plane.value) + J("　) で、コピー"));
}

void TForm2::Set_Node_SymCopy_s(int i) {
  mesh::ensure_node_index();
  const std::int64_t add = Buf_to_Int(i, scr_field[3]);
  const double f7 = Buf_To_Float(i, scr_field[7]);
  if (scr_error_stop) return;
  Plane plane;
  if (!read_plane(i, plane, f7) || scr_error_stop) return;
  // With offset 0 each selected node is its own image, so it is moved directly, with no number or
  // room to check.
  if (add == 0) {
    for (std::int32_t s = 1; s <= node_count; ++s)
      if (node_flag.at(s, 2))
        mesh::set_node_position(s, mesh::mirror_image(mesh::node_position(s), plane.c, plane.value, plane.cylindrical));
  } else {
    std::vector<Image> images;
    // Walking from the last slot down reads sources before they are overwritten when labels rise
    // with the slots and the offset is positive.
    for (std::int32_t s = node_count; s >= 1; --s)
      if (node_flag.at(s, 2)) images.push_back({s, node_label[s] + add});
    if (!write_images(i, images, plane)) return;
  }
  static const char* const axis_ja[] = {"　 対称軸 X＝ ", "　 対称軸 Y＝ ", "　 対称軸 Z＝ "};
  say(i, "Symmetric Copy  (Node number add=" + num(add) + plane_text_english(plane),
      J("節点対称コピー   （節点番号　　節点増分＝") + num(add) + J(axis_ja[plane.c]) + real(plane.value) +
          J("　) で、コピーしました。"));
}

}  // namespace rv
