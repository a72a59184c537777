// Conversions between shells and solids by the element copy: a shell on a chosen face of each
// eight-slot solid ("solidshell" + four slot digits, or "...nnnn" for the face whose corners
// are selected), solids extruded from four-slot shells towards the nodes numbered an increment
// higher ("shells", with the node order of the order code), and a shell on every face of an
// eight-slot solid whose four corners are selected ("nodeshell"). Each either completes or,
// in add mode, appends nothing: every node is checked and the room asked for first.
#include <array>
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
#include "mesh/element_attributes.h"
#include "mesh/element_copy.h"
#include "mesh/element_copy_order.h"
#include "mesh/element_measures.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "mesh/shell_solid_conversions.h"
#include "shell/model_tables.h"
#include "platform/encoding.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

// Corner slots of the six faces of an eight-slot solid. Row 0 is a filler, so that faces are
// numbered from 1 and 0 can stand for no face.
constexpr std::array<std::array<int, 4>, 7> kFaces{{{0, 0, 0, 0}, {1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                                    {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}}};

// A label without a node gives slot 0 and counts as not selected, so an unknown corner keeps a
// face from matching.
bool node_selected(std::int32_t label) {
  const std::int32_t s = mesh::node_slot(std::abs(label));
  return s != 0 && node_flag.at(s, 2) != 0;
}

// A wedge that repeats slots 3 and 7 in slots 4 and 8 passes like a hexahedron.
bool eight_slot_solid(std::int32_t e) {
  for (std::size_t c = 4; c <= 8; ++c)
    if (elem_conn.at(e, c) < 1) return false;
  return true;
}
// Only slots are tested, so a triangle with slot 3 repeated in slot 4 passes too. A row with slots
// 5 and 8 both filled, such as an eight-node one, is turned away.
bool four_slot_shell(std::int32_t e) {
  return elem_conn.at(e, 3) >= 1 && elem_conn.at(e, 4) >= 1 && !(elem_conn.at(e, 5) >= 1 && elem_conn.at(e, 8) >= 1);
}

// Tells the callers which report to give. Selected may come with an empty list, whereas None means
// that the fields named no valid elements or that their evaluation stopped.
enum class Sources { None, Selected, LastN, Range };

// The sources of field 3 ("sall", -N or a range with field 4); None when they name nothing.
Sources sources_of(int i, std::vector<std::int32_t>& out, std::int64_t& first, std::int64_t& last, bool auto_last = false) {
  out.clear();
  if (platform::ascii_lower(scr_field[3]) == "sall") {
    for (std::int32_t e = 1; e <= elem_count; ++e)
      if (elem_flag.at(e, 2)) out.push_back(e);
    return Sources::Selected;
  }
  first = TForm2::Buf_to_Int(i, scr_field[3]);
  // An empty field 4 gives 0, which fails the range test below, unless auto_last makes a single
  // element of it. With 12 in field 3 and nothing in field 4, solid to shell finds no source,
  // while shell to solid takes element 12.
  last = auto_last ? first : scr_field[4].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[4]);
  if (scr_error_stop) return Sources::None;
  if (first < 0 && -first <= elem_count) {
    // Counts down from the newest element: -3 with 50 elements gives 50, 49, 48. A count above the
    // number of elements falls through to None.
    for (std::int64_t k = 0; k < -first; ++k) out.push_back(static_cast<std::int32_t>(elem_count - k));
    return Sources::LastN;
  }
  if (first > 0 && last >= first && last <= elem_count) {
    for (std::int64_t e = first; e <= last; ++e) out.push_back(static_cast<std::int32_t>(e));
    return Sources::Range;
  }
  return Sources::None;
}

// Writes a row of `count` nodes at `target` (a new element copies the source's attributes).
void put_converted_row(std::int32_t target, std::int32_t source, const std::int32_t* nodes, int count) {
  // Columns after the last node are cleared, so a solid turned into a shell in place loses its
  // slots 5 to 8. The nodes have to come from the caller's own array, not from the row being
  // written.
  for (std::size_t c = 1; c < elem_conn.width(); ++c)
    elem_conn.at(target, c) = static_cast<int>(c) <= count ? nodes[c - 1] : 0;
  // In place, the element keeps its attributes and its selection. A new element starts unselected,
  // so the selection still means the sources after an add.
  if (target == source) return;
  ElemRecord& r = elem_rec[target];
  r.property = elem_rec[source].property;
  r.material = elem_rec[source].material;
  r.type = elem_rec[source].type;
  elem_flag.at(target, 2) = 0;
}

bool defined(std::int64_t label) { return mesh::label_in_range(label) && mesh::node_slot(label) != 0; }

}  // namespace

// Finds the face of element k whose four corners are selected: its number for i = 0, or for i from
// 1 to 4 the slot, not the node, of that corner. The loop does not stop at a match, so the highest
// face wins; with all eight nodes selected that is face 6. Without a match the result is 0.
std::int32_t TForm3::elem_node_sel(std::int32_t k, int i) {
  int face = 0;
  for (int f = 1; f <= 6; ++f) {
    bool all = true;
    for (int c : kFaces[static_cast<std::size_t>(f)]) all = all && node_selected(elem_conn.at(k, static_cast<std::size_t>(c)));
    if (all) face = f;
  }
  if (i == 0) return face;
  return face == 0 ? 0 : kFaces[static_cast<std::size_t>(face)][static_cast<std::size_t>(i - 1)];
}

// Works in two stages: the first loop checks the sources and collects the shells' nodes, the
// second writes rows, so an error in the first leaves the element table as it was. In add mode the
// shells are appended; otherwise they replace their solids.
void TForm2::Set_Elem_Copy_solid_shell(int i) {
  mesh::refresh_node_index();
  const std::string word = platform::ascii_lower(scr_field[1]);
  const bool by_selection = word.size() >= 4 && word.compare(word.size() - 4, 4, "nnnn") == 0;
  std::array<int, 4> corner_slots{};
  if (!by_selection) {
    // The word is ten letters and four digits. "solidshell1265" picks slots 1, 2, 6 and 5, which
    // is face 3; "solidshell1233" repeats slot 3 and so makes a triangle.
    bool digits = word.size() == 14;
    for (std::size_t k = 10; digits && k < 14; ++k) digits = word[k] >= '1' && word[k] <= '8';
    if (!digits) {
      say(i, "ERROR Error urong usage of solidshell", J("エラー、記述が不適切です ") + scr_field[1]);
      return;
    }
    for (std::size_t k = 0; k < 4; ++k) corner_slots[k] = word[10 + k] - '0';
  }
  const double real_increment = scr_field[2].empty() ? 0.0 : Buf_To_Float(i, scr_field[2]);
  if (scr_error_stop) return;
  const std::int64_t increment = std::llround(real_increment);
  const std::string f5 = platform::ascii_lower(scr_field[5]);
  // A non-zero increment implies add mode, so the solid stays when the shell is put on other
  // nodes. The test uses the value before rounding: 0.3 adds the shell although its increment
  // rounds to 0.
  const bool add = f5 == "a" || f5 == "add" || platform::ascii_lower(scr_field[6]) == "add" || real_increment != 0;
  std::vector<std::int32_t> sources;
  std::int64_t first = 0, last = 0;
  const Sources kind = sources_of(i, sources, first, last);
  if (kind == Sources::None) return;
  // One row per source is the upper limit, since a solid without a selected face makes no shell.
  if (add && !mesh::elem_room(static_cast<std::int64_t>(sources.size()))) {
    mesh::say_elem_table_full(i);
    return;
  }
  struct Made {
    std::int32_t source;
    std::array<std::int32_t, 4> nodes;
  };
  std::vector<Made> made;
  for (std::int32_t e : sources) {
    if (!eight_slot_solid(e)) {
      say(i, "ERROR Original element must be shell but not shell Element. Element Numbae=" + num(e),
          J(kind == Sources::Selected ? "エラー、コピー元要素がソリッド要素でありません。要素番号＝" : "エラー、コピー元要素がシェル要素でありません。要素番号＝") + num(e));
      return;
    }
    std::array<int, 4> slots = corner_slots;
    if (by_selection) {
      if (TForm3::elem_node_sel(e, 0) == 0) continue;  // no face with its four corners selected
      for (int c = 1; c <= 4; ++c) slots[static_cast<std::size_t>(c - 1)] = TForm3::elem_node_sel(e, c);
    }
    Made m{e, {}};
    for (std::size_t c = 0; c < 4; ++c) {
      // The sum is taken in 64 bits, so a result past the 32-bit range reaches the range test
      // unwrapped. A slot holding 206 with an increment of 1000 asks for node 1206.
      const std::int64_t label = static_cast<std::int64_t>(elem_conn.at(e, static_cast<std::size_t>(slots[c]))) + increment;
      if (!defined(label)) {
        say(i, "ERROR ERROR  Node" + num(label) + " is not defined",
            kind == Sources::Selected ? J("エラー、ソリッド構築に必要な節点番号 ") + num(label) + J(" が定義されていません  要素節点番号=") +
                                            num(slots[c]) + J(" 要素番号=") + num(e)
                                      : J("エラー、節点番号 ") + num(label) + J(" が定義されていません"));
        return;
      }
      m.nodes[c] = static_cast<std::int32_t>(label);
    }
    made.push_back(m);
  }
  for (const Made& m : made) put_converted_row(add ? ++elem_count : m.source, m.source, m.nodes.data(), 4);
  const std::string D_en = add ? "  Excanget to Solid Elements and add to Original model" : "";
  const std::string D_jp = add ? J("　変換した要素を元のモデルに追加") : "";
  switch (kind) {
    case Sources::LastN:
      say(i, "Shell element has change to solid element. " + D_en,
          J("最後に生成された要素から順に、　シェル要素を、ソリッド要素に変換しました。変換個数＝") + scr_field[3] + D_jp);
      break;
    case Sources::Range:
      say(i, "Shell element number " + num(first) + " to " + num(last) + " has changed to solid element.",
          J("シェル要素を、要素番号") + num(first) + J("～") + num(last) + J(" を、ソリッド要素に変換しました") + D_jp);
      break;
    default:
      say(i, "Shell element has change to solid element. " + std::string(add ? " ADD " : " Not ADD ") + J("　add=") + num(increment),
          J("ソリッド要素を、シェル要素に変換しました。　") + J(add ? " （追加） " : " （追加しない） ") + J("　節点増分=") + num(increment) +
              J("　総数=") + num(static_cast<long long>(made.size())));
  }
}

// Builds each solid from the shell's four corners and the nodes whose numbers differ from them by
// the increment, which may be negative. As in the reverse conversion, the sources are all checked
// before the first row is written.
void TForm2::Set_Elem_Copy_shell_solid(int i, bool /*rev*/) {
  mesh::refresh_node_index();
  const std::int64_t increment = scr_field[2].empty() ? 0 : Buf_to_Int(i, scr_field[2]);
  if (scr_error_stop) return;
  if (increment == 0) {
    say(i, "ERROR ERROR 2nd Item must be Greater than 1", J("エラー、2番目の設定値が不適切です。"));
    return;
  }
  const std::string f4 = platform::ascii_lower(scr_field[4]), f5 = platform::ascii_lower(scr_field[5]), f6 = platform::ascii_lower(scr_field[6]);
  const bool orient = f4 == "auto" || f5 == "auto";
  const bool add = f5 == "a" || f5 == "add" || f6 == "a" || f6 == "add";
  // With "-1" in field 5 an empty selection is reported as a conversion of 0 elements instead of
  // an error, but not together with auto or add.
  const bool empty_allowed = !orient && !add && !scr_field[5].empty() && scr_field[5] == "-1";
  // Checked ahead of sources_of, which answers None for these values without a message of its own.
  // Negative counts from the end pass through here.
  if (platform::ascii_lower(scr_field[3]) != "sall") {
    const std::int64_t first = Buf_to_Int(i, scr_field[3]);
    const std::int64_t last = f4 == "auto" || scr_field[4].empty() ? first : Buf_to_Int(i, scr_field[4]);
    if (scr_error_stop) return;
    if (first == 0) {
      say(i, "Error value of 3rd input is wrong.", J("エラー、3番目の設定値が不適切です。"));
      return;
    }
    if (first > 0 && last < first) {
      say(i, "Error value of 3rd and 4th inputis wrong.", J("エラー、3番目,4番目の設定値が不適切です。"));
      return;
    }
  }
  std::vector<std::int32_t> sources;
  std::int64_t first = 0, last = 0;
  const Sources kind = sources_of(i, sources, first, last, f4 == "auto" || scr_field[4].empty());
  if (scr_error_stop) return;
  if (add && !mesh::elem_room(static_cast<std::int64_t>(sources.size()))) {
    mesh::say_elem_table_full(i);
    return;
  }
  struct Made {
    std::int32_t source;
    std::array<std::int32_t, 8> nodes;
  };
  std::vector<Made> made;
  for (std::int32_t e : sources) {
    if (!four_slot_shell(e)) {
      say(i, std::string("ERROR Original element must be shell but not shell Element. ") + (kind == Sources::Selected ? "Element Numbae=" : "Element Number=") + num(e),
          J("エラー、コピー元要素がシェル要素でありません。要素番号＝") + num(e));
      return;
    }
    // Indices 1 to 4 are the shell's corners and 5 to 8 their partners: corners 1, 2, 12, 11 with
    // an increment of 100 give 101, 102, 112, 111.
    std::array<std::int64_t, 9> value{};
    for (int c = 1; c <= 4; ++c) {
      value[static_cast<std::size_t>(c)] = elem_conn.at(e, static_cast<std::size_t>(c));
      value[static_cast<std::size_t>(c + 4)] = value[static_cast<std::size_t>(c)] + increment;
      if (!defined(value[static_cast<std::size_t>(c + 4)])) {
        say(i, "ERROR ERROR  Node" + num(value[static_cast<std::size_t>(c + 4)]) + " is not defined",
            kind == Sources::Selected ? J("エラー、ソリッド構築に必要な節点番号 ") + num(value[static_cast<std::size_t>(c + 4)]) + J(" が定義されていません")
                                      : J("エラー、節点番号 ") + num(value[static_cast<std::size_t>(c + 4)]) + J(" が定義されていません"));
        return;
      }
    }
    Made m{e, {}};
    for (std::size_t s = 1; s <= 8; ++s) {
      // Slot s takes the node at position scr_copy_perm[s]; an entry outside 1 to 8 leaves the
      // slot its own position. An entry of 5 for slot 1, for example, starts the row with the
      // first partner node.
      const std::int32_t from = scr_copy_perm[s] >= 1 && scr_copy_perm[s] <= 8 ? scr_copy_perm[s] : static_cast<std::int32_t>(s);
      m.nodes[s - 1] = static_cast<std::int32_t>(value[static_cast<std::size_t>(from)]);
    }
    made.push_back(m);
  }
  bool reversed = false;
  for (const Made& m : made) {
    const std::int32_t target = add ? ++elem_count : m.source;
    put_converted_row(target, m.source, m.nodes.data(), 8);
    // Both calls are given only the element number, so the row has to be written before them.
    if (orient && TForm3::Hexa_taiseki(target) < 0) {
      TForm3::solid_kaiten_rev(target);
      reversed = true;
    }
  }
  const auto count = static_cast<long long>(made.size());
  // Also reached when sources_of returned None, as that leaves the list empty.
  if (count == 0 && !empty_allowed) {
    say(i, "Error No elements sellected", J("エラー　選択要素がありません"));
    return;
  }
  std::string T_en = add ? "  Excanget to Solid Elements and add to Original model" : "";
  std::string T_jp = add ? J("　ソリッドに変換した要素を元のモデルに追加") : "";
  if (reversed) T_en = T_jp = J("　（底面-上面　自動反転）");
  std::string en, jp;
  switch (kind) {
    case Sources::LastN:
      en = "Shell element has change to solid element. " + T_en + " Num. of transported elements=" + num(count);
      jp = J("最後に生成された要素から順に、　シェル要素を、ソリッド要素に変換しました。変換個数＝") + scr_field[3] + T_jp;
      break;
    case Sources::Range:
      en = "Shell element number " + num(first) + " to " + num(last) + J(" has changed to solid element.　 Num. of transported elements=") + num(count);
      jp = J("シェル要素を、要素番号") + num(first) + J("～") + num(last) + J(" を、ソリッド要素に変換しました") + T_jp + J("  変換要素数=") + num(count);
      break;
    default:
      en = "Selected Shell element has change to solid element. " + T_en + " Num. of transported elements=" + num(count);
      jp = J("選択されたシェル要素を、ソリッド要素に変換しました。　") + T_jp + J("  変換要素数=") + num(count);
  }
  if (add) {
    en += " " + num(count) + " of Elements has added";
    jp += J(" 追加要素数=") + num(count);
  }
  say(i, en, jp);
}

// Unlike the selection form of solid to shell, this makes a shell for each matching face, up to
// six for one solid, and a face shared by two solids gives one from each. Shells are collected
// first, so the room is asked for the exact number before a row is added.
void TForm3::set_elemcopy_nodeshell(int i) {
  std::int64_t selected = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) selected += node_flag.at(s, 2) ? 1 : 0;
  if (selected == 0) {
    // Field 3 set to "-1" reports an empty selection in plain words rather than as an error.
    const bool quiet = scr_field[3] == "-1";
    TForm2::Write_Message(i, quiet ? "Number of Nodes sellected = 0 " : "ERROR Number of Nodes sellected = 0 ",
                          quiet ? J("選択節点数 = ") + "0 " : J("エラー  選択節点数 = ") + "0 ");
    return;
  }
  std::vector<std::array<std::int32_t, 4>> shells;
  const std::int32_t existing = elem_count;
  for (std::int32_t e = 1; e <= existing; ++e) {
    if (mesh::copied_slot_count(e) != 8) continue;
    for (int f = 1; f <= 6; ++f) {
      std::array<std::int32_t, 4> corners{};
      bool all = true;
      for (std::size_t c = 0; c < 4; ++c) {
        corners[c] = std::abs(elem_conn.at(e, static_cast<std::size_t>(kFaces[static_cast<std::size_t>(f)][c])));
        all = all && node_selected(corners[c]);
      }
      if (all) shells.push_back(corners);
    }
  }
  if (!mesh::elem_room(static_cast<std::int64_t>(shells.size()))) {
    mesh::say_elem_table_full(i);
    return;
  }
  for (const auto& corners : shells) {
    const std::int32_t e = ++elem_count;
    for (std::size_t c = 1; c < elem_conn.width(); ++c) elem_conn.at(e, c) = c <= 4 ? corners[c - 1] : 0;
    // The shells take the default attributes, not those of the solid they lie on.
    elem_rec[e].property = elem_default_attr[1];
    elem_rec[e].material = elem_default_attr[2];
    elem_rec[e].type = elem_default_attr[3];
    elem_flag.at(e, 2) = 0;
  }
  const std::string made = num(static_cast<long long>(shells.size()));
  TForm2::Write_Message(i, "Number of Nodes sellected = " + num(selected) + " " + "Number of Elements generateded = " + made,
                        J("選択節点数 = ") + num(selected) + " " + J("作成要素数 = ") + made);
}

}  // namespace rv
