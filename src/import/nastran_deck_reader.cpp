/*
 * Reads a NASTRAN deck line by line into the node, element and set tables. read_nastran_deck sets
 * up a ReaderRun and a NastranDeckReader, whose read loop hands one line at a time to dispatch,
 * which picks a handler by the card name; a handler may pull continuation lines itself. Handlers
 * share the current line, the fixed or free form flag and the coordinate systems met so far, so
 * card order matters: a system must come before the GRID cards that use it. Materials are put on
 * the elements after the loop, from the property cards collected on the way.
 */
#include "import/nastran_deck_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

#include "import/deck_reader_run.h"
#include "import/deck_sets.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "shell/text_split.h"
#include "shell/ui_flags.h"
#include "shell/vec3.h"
#include "view/model_counts.h"

namespace rv {

// Rows 1 to 4 hold the materials of the same number and row 0 is not filled by material_line.
// Column 2 is the linear expansion coefficient.
std::array<std::array<double, 3>, 5> you_poa_bou{};

namespace {

// Must stay below you_poa_bou: the table is already zero when this object is built from it.
const StartValues kMaterialLineStart(you_poa_bou);

}  // namespace

void reset_you_poa_bou() { kMaterialLineStart.restore(); }

}  // namespace rv

namespace rv::import {

namespace {

using deck_text::FieldError;
using deck_text::LineError;
using words::J;
using words::num;

using Vec = std::array<double, 3>;

using vec3::cross;
using vec3::minus;
// The negated test also turns away a NaN length, so a caller gets no direction instead of a
// division by zero or by NaN.
std::optional<Vec> unit(const Vec& a) {
  const double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  if (!(n > 1e-300)) return std::nullopt;
  return Vec{a[0] / n, a[1] / n, a[2] / n};
}

// A carriage return is stripped at the end only, which lets lines of files with CR LF endings
// parse like the others.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Columns from..to (1-based, inclusive) of a line; empty past its end.
std::string_view columns(std::string_view line, std::size_t from, std::size_t to) {
  // Without this test substr would throw on a short line. A 9-character line asked for columns 9
  // to 16 gives its one last character.
  if (line.size() < from) return {};
  return line.substr(from - 1, std::min(to, line.size()) - from + 1);
}

// Field k (1 ..) of a fixed-form line, blanks trimmed.
std::string_view fixed_field(std::string_view line, int k) {
  // Fields are 8 columns wide and the card name takes columns 1 to 8, so field 1 is columns 9 to
  // 16 and field 8 is columns 65 to 72.
  return trim(columns(line, static_cast<std::size_t>(8 * k + 1), static_cast<std::size_t>(8 * k + 8)));
}

bool is_int(std::string_view s) {
  s = trim(s);
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  return deck_text::all_digits(s);
}

// Decided by trying the parse, so the test and to_real agree on what a number looks like; an empty
// field is refused before that.
bool is_real(std::string_view s) {
  s = trim(s);
  if (s.empty()) return false;
  try {
    deck_text::parse_real(s);
    return true;
  } catch (const LineError&) {
    return false;
  }
}

// Unlike to_real this does not trim, so callers pass fields already trimmed or compressed.
std::int32_t to_int32(std::string_view s) { return deck_text::parse_int32(s); }

double to_real(std::string_view s) { return deck_text::parse_real(trim(s)); }

// The comma-separated fields of a line with its blanks removed; field 0 is the card name.
std::vector<std::string> free_fields(std::string_view line) {
  // Blanks go before the split, so a line separated by blanks alone runs together into one field.
  // Such lines have to pass through blanks_to_commas first.
  std::string compressed;
  deck_text::compress_into(line, compressed);
  return split_at(compressed, ',');
}

// A line of blank-separated fields written with commas: every run of blanks between two
// fields becomes one comma.
std::string blanks_to_commas(std::string_view line) {
  // The comma is written when the next character arrives, not when the blank is seen, so a run of
  // blanks gives one comma: "GRID  7 0" becomes "GRID,7,0".
  std::string out;
  bool gap = false;
  for (const char c : trim(line)) {
    if (c == ' ' || c == '\t') {
      gap = true;
      continue;
    }
    if (gap) out += ',';
    gap = false;
    out += c;
  }
  return out;
}

// Field k of a card in either form (k from 1; the card name is field 0).
std::string card_field(std::string_view line, int k) {
  // One comma anywhere makes the line free form. A field past the end comes back empty in both
  // forms, so callers need no length check.
  if (line.find(',') == std::string_view::npos) return std::string(fixed_field(line, k));
  const auto f = free_fields(line);
  return static_cast<std::size_t>(k) < f.size() ? f[static_cast<std::size_t>(k)] : std::string();
}

// Element card kinds, in the order the names are tested.
enum class Card { None, Tria3, Rbar, Bar, Quad4, Triax6, Tria6, Penta, Hexa, Tetra };

// One row of the card table: a name in lower case, since it is compared with the lowered line, and
// how far right it may begin.
struct CardName {
  const char* name;
  std::size_t last_start;  // the name may begin at columns 1 .. last_start
  Card card;
};

// Several names share a kind where the nodes are stored alike: CROD, CBAR and CBEAM all become
// Bar, CTRIAR becomes Tria3 and CQUADR becomes Quad4.
constexpr CardName kElementCards[] = {
    {"ctria3", 3, Card::Tria3}, {"ctriar", 3, Card::Tria3}, {"rbar", 4, Card::Rbar},   {"crod", 4, Card::Bar},
    {"cbar", 4, Card::Bar},     {"cbeam", 3, Card::Bar},    {"cquad4", 3, Card::Quad4}, {"cquadr", 3, Card::Quad4},
    {"ctriax6", 3, Card::Triax6}, {"ctria6", 3, Card::Tria6}, {"cpenta", 3, Card::Penta}, {"chexa", 3, Card::Hexa},
    {"ctetra", 3, Card::Tetra},
};

// Tests the name as a prefix at each allowed start; with last_start 3 it may begin at column 1, 2
// or 3. What follows the name is not looked at.
bool name_at(std::string_view lower, std::string_view name, std::size_t last_start) {
  for (std::size_t s = 0; s < last_start && s < lower.size(); ++s)
    if (lower.compare(s, name.size(), name) == 0) return true;
  return false;
}

// The node count the fixed-form test is made with, and the result that means fixed form.
int test_count(Card c) {
  switch (c) {
    case Card::Tria3: return 3;
    // RBAR has no property field. Its label, GA and GB end at field 3, and element_card subtracts
    // 2 for label and property, which leaves 1.
    case Card::Rbar: return 1;
    case Card::Bar: return 2;
    case Card::Quad4: return 4;
    // Cards with six or more nodes hold six on the first line, the rest being on the continuation.
    default: return 6;
  }
}

// Which run of like cards a card belongs to: RBAR shares the run of the bars.
Card run_of(Card c) { return c == Card::Rbar ? Card::Bar : c; }

// A coordinate system of a CORD2R, CORD2C or CORD2S card: its axes from the points A, B
// and C, or (a CORD2C without its continuation) the origin A and the rotation angles B about
// x, y and z in degrees.
struct CoordSystem {
  // angles is used with angle_form alone, and ex, ey and ez without it; origin serves both.
  char kind = 'r';
  bool angle_form = false;
  Vec origin{}, angles{}, ex{}, ey{}, ez{};
};

// Holds the state of one read. Handlers return false, or leave run_ failed, to end the loop; a
// badly written card throws LineError, which leaves read altogether.
class NastranDeckReader {
 public:
  // The run is held by reference and must outlive the reader. With node_only the read ends at the
  // first element card.
  NastranDeckReader(ReaderRun& run, bool node_only) : run_(run), node_only_(node_only) {}
  void read();
  void finish_materials();

 private:
  bool next(std::string& line);
  // There is room for one line. That is enough because a line is pushed back only right after next
  // delivered it, when the slot is empty.
  void push_back(std::string line) { pushed_ = std::move(line), has_pushed_ = true; }
  bool dispatch();
  void material_block();
  void property_card();
  void coordinate_card(char kind);
  void set_card(bool spc);
  void pload2_card();
  void pload4_card();
  bool grid_card();
  bool node_fits(std::int64_t label);
  bool element_card(Card card);
  std::vector<std::int32_t> fixed_element(Card card, int nodes);
  std::vector<std::int32_t> free_first_line(const std::string& line, bool rbar);
  std::vector<std::int32_t> continuation_nodes();
  void store(Card card, const std::vector<std::int32_t>& fields);
  Vec global_point(std::int32_t cp, const Vec& local);
  Vec system_point(const CoordSystem& s, const Vec& local) const;
  int card_set(int& s, const char* name, int kind);
  std::int32_t node_of(std::string_view text) const;
  std::int32_t element_of(std::int64_t label);
  void data_fault(const std::string& text) { run_.fail(text, text); }

  ReaderRun& run_;
  bool node_only_;
  // line_ and lower_ hold the same card. Continuations are read into local strings, so both still
  // show the card's first line in messages and later tests.
  std::string line_, lower_, pushed_;
  bool has_pushed_ = false;
  bool fixed_ = false;  // the form flag GRID and element cards share
  bool grid_seen_ = false;
  // Starts as None, so the first element card has its form tested.
  Card run_card_ = Card::None;
  int run_nodes_ = 0;  // nodes on the first line of the run's first card (CTETRA: 4 or 6)
  // Keyed by system number; a later card with the same number replaces the earlier system for the
  // points that follow.
  std::unordered_map<std::int32_t, CoordSystem> systems_;
  std::unordered_map<std::int32_t, std::int32_t> property_material_;
  // Counts cards whose number was over the limit too; finish_materials asks only whether it is
  // zero.
  int property_cards_ = 0;
  // Set numbers of the sets made from load and constraint cards, 0 until card_set makes the set.
  int spc_ = 0, force_ = 0, pload2_ = 0, pload4e_ = 0, pload4n_ = 0;
};

bool NastranDeckReader::next(std::string& line) {
  if (has_pushed_) {
    line = std::move(pushed_);
    has_pushed_ = false;
    return true;
  }
  return run_.next(line);
}

void NastranDeckReader::read() {
  while (next(line_)) {
    lower_ = words::lower(line_);
    if (!dispatch()) return;
  }
}

// Returns false to end the read. Lines that match no test are passed over with true, so
// unsupported cards do not stop a deck.
bool NastranDeckReader::dispatch() {
  const std::string_view l = lower_;
  if (!l.empty() && l.front() == '$') {
    // Lines beginning with "$" are comments, except this one mark, which carries material data.
    if (l.compare(1, 9, "youpoaexp") == 0) material_block();
    return true;
  }
  if (words::begins(l, "pshell") || words::begins(l, "psolid") || words::begins(l, "pbar")) {
    property_card();
    return true;
  }
  for (const auto& [name, kind] : {std::pair{"cord2r", 'r'}, std::pair{"cord2c", 'c'}, std::pair{"cord2s", 's'}})
    if (words::begins(l, name)) {
      coordinate_card(kind);
      return !run_.failed();
    }
  // The "=" test keeps case control lines such as "SPC = 1" out, since they select a set and name
  // no nodes.
  if (l.find('=') == std::string_view::npos && (words::begins(l, "spc") || words::begins(l, "force"))) {
    set_card(words::begins(l, "spc"));
    // set_card returns nothing, so a failure inside it is picked up from the run.
    return !run_.failed();
  }
  if (words::begins(l, "pload2")) {
    pload2_card();
    return !run_.failed();
  }
  if (words::begins(l, "pload4")) {
    pload4_card();
    return !run_.failed();
  }
  if (name_at(l, "grid", 5)) return grid_card();
  for (const CardName& c : kElementCards)
    if (name_at(l, c.name, c.last_start)) return element_card(c.card);
  return true;
}

// "$youpoaexp" and the three lines after it: materials 1 to 4.
void NastranDeckReader::material_block() {
  // The mark line itself holds the values of material 1, so it is passed on before further lines
  // are read.
  TForm3::read_you_poa_bou(line_, 1);
  for (int kx = 2; kx <= 4; ++kx) {
    std::string l;
    // At the end of the file the remaining materials keep the values they had.
    if (!next(l)) return;
    TForm3::read_you_poa_bou(l, kx);
  }
}

void NastranDeckReader::property_card() {
  const auto f = free_fields(line_);
  // The fields needed are the name, the property number and the material number.
  if (f.size() < 3) return;
  const std::int32_t p = to_int32(f[1]), m = to_int32(f[2]);
  ++property_cards_;
  // A number at or over the limit is reported and left out of the map, and the read goes on.
  if (p < cap_count) {
    property_material_[p] = m;
  } else {
    report("Exceed Limitation of Realconstunt", J("属性番号定義総数が、制限を越えています"), true);
  }
}

// A continuation line: it begins with "+", "*", "," or a blank.
bool continuation(std::string_view l) {
  return !l.empty() && (l.front() == '+' || l.front() == '*' || l.front() == ',' || l.front() == ' ' || l.front() == '\t');
}

// The fields of a continuation line after its mark (free: after its first comma; fixed:
// from column 9).
std::vector<std::string> continuation_fields(std::string_view l) {
  std::vector<std::string> out;
  // Everything up to the first comma is the mark and is dropped, even when it is empty.
  if (l.find(',') != std::string_view::npos) {
    auto f = free_fields(l);
    out.assign(f.begin() + 1, f.end());
  } else {
    for (int k = 1; k <= 8; ++k) out.emplace_back(fixed_field(l, k));
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  // Empty fields at the end have been removed, so the size tells how far the line is filled and
  // the caller can test it for three coordinates.
  return out;
}

// Builds a system from one card and its optional continuation and stores it under its number.
// Nothing is stored when a point or an axis cannot be worked out.
void NastranDeckReader::coordinate_card(char kind) {
  std::vector<std::string> f;
  const bool free = line_.find(',') != std::string::npos;
  if (free) {
    const auto all = free_fields(line_);
    f.assign(all.begin() + 1, all.end());
  } else {
    for (int k = 1; k <= 8; ++k) f.emplace_back(fixed_field(line_, k));
  }
  // Fixed form has just filled eight entries, so this can fail for comma-separated cards only.
  if (f.size() < 8)
    throw LineError("A coordinate system card needs CID, RID, A1 to A3 and B1 to B3: " + line_,
                    J("座標系カードには CID, RID, A1 - A3, B1 - B3 が必要です: ") + line_);
  const std::int32_t cid = to_int32(f[0]);
  // A blank RID means the points are given in global coordinates.
  const std::int32_t rid = trim(f[1]).empty() ? 0 : to_int32(f[1]);
  Vec a{to_real(f[2]), to_real(f[3]), to_real(f[4])}, b{to_real(f[5]), to_real(f[6]), to_real(f[7])};
  std::optional<Vec> c;
  std::string cont;
  // Whether point C is there shows only in the next line. A line that is not a continuation is a
  // card of its own and goes back for the main loop.
  if (next(cont)) {
    if (continuation(cont)) {
      const auto cf = continuation_fields(cont);
      if (cf.size() < 3)
        throw LineError("The continuation of a coordinate system card needs C1 to C3: " + cont,
                        J("座標系カードの継続行には C1 - C3 が必要です: ") + cont);
      c = Vec{to_real(cf[0]), to_real(cf[1]), to_real(cf[2])};
    } else {
      push_back(std::move(cont));
    }
  }
  if (cid < 1) throw LineError("Coordinate system number " + num(cid) + " is not valid", J("座標系番号 ") + num(cid) + J(" は無効です"));
  CoordSystem s;
  s.kind = kind;
  if (!c) {
    if (kind != 'c')
      throw LineError("The coordinate system " + num(cid) + " lacks its point C (the continuation line)",
                      J("座標系 ") + num(cid) + J(" に点 C (継続行) がありません"));
    // The program's own form: origin and rotation angles.
    s.angle_form = true;
    s.origin = a;
    s.angles = b;
    systems_[cid] = s;
    return;
  }
  // The three points are turned into global ones first, so the stored axes are global and
  // system_point needs no chain of systems. The system RID must therefore have been read already.
  if (rid != 0) {
    a = global_point(rid, a);
    b = global_point(rid, b);
    *c = global_point(rid, *c);
    // global_point hands back the unchanged point on failure, so axes made from it must not be
    // stored.
    if (run_.failed()) return;
  }
  // z runs from A to B, y is z cross (C - A), and x is y cross z. With A (0,0,0), B (0,0,1) and C
  // (1,0,0) this gives y = (0,1,0) and x = (1,0,0). No axes result when A and B coincide or C lies
  // on the line AB.
  const auto ez = unit(minus(b, a));
  const auto ey = ez ? unit(cross(*ez, minus(*c, a))) : std::nullopt;
  if (!ez || !ey)
    throw LineError("The points A, B and C of coordinate system " + num(cid) + " do not make axes",
                    J("座標系 ") + num(cid) + J(" の点 A, B, C からは座標軸が決まりません"));
  s.origin = a;
  s.ez = *ez;
  s.ey = *ey;
  // Needs no scaling, since ey and ez are unit vectors at right angles.
  s.ex = cross(*ey, *ez);
  systems_[cid] = s;
}

Vec NastranDeckReader::system_point(const CoordSystem& s, const Vec& p) const {
  constexpr double kDegree = 3.14159265358979323846 / 180.0;
  if (s.angle_form) {
    // The conversion works through the global input system, so the current setting is kept and put
    // back; otherwise the read would change it. The result is taken from scr_csys_out, elements 1
    // to 3.
    const InputSystem saved = scr_csys;
    scr_csys.kind = 11;
    scr_csys.origin = s.origin;
    scr_csys.angle = s.angles;
    TForm2::Define_xyz(p[0], p[1], p[2]);
    scr_csys = saved;
    return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
  }
  Vec l = p;
  // Radius, angle in degrees and height become Cartesian: (2, 90, 5) gives (0, 2, 5). The
  // spherical case below takes radius, angle from z and angle about z, so (1, 90, 0) gives (1, 0,
  // 0).
  if (s.kind == 'c') l = {p[0] * std::cos(p[1] * kDegree), p[0] * std::sin(p[1] * kDegree), p[2]};
  if (s.kind == 's')
    l = {p[0] * std::sin(p[1] * kDegree) * std::cos(p[2] * kDegree), p[0] * std::sin(p[1] * kDegree) * std::sin(p[2] * kDegree),
         p[0] * std::cos(p[1] * kDegree)};
  // Origin plus the local coordinates measured along the three global axis vectors.
  Vec g = s.origin;
  for (int k = 0; k < 3; ++k) g[k] += l[0] * s.ex[k] + l[1] * s.ey[k] + l[2] * s.ez[k];
  return g;
}

// The global point of coordinates given in system cp (0: global).
Vec NastranDeckReader::global_point(std::int32_t cp, const Vec& local) {
  // System 0 needs no entry in the map.
  if (cp == 0) return local;
  const auto it = systems_.find(cp);
  if (it == systems_.end()) {
    // Fails the run but still returns a point, so callers must ask run_.failed() before using the
    // result.
    data_fault(ui_english ? "ERROR  Coordinate system " + num(cp) + " is not defined before it is used: " + line_
                          : J("エラー　座標系 ") + num(cp) + J(" が定義されていません: ") + line_);
    return local;
  }
  return system_point(it->second, local);
}

// The set of a card, made at the first card that needs it; 0 when the set table is full.
int NastranDeckReader::card_set(int& s, const char* name, int kind) {
  // s is one of the reader's set fields. While it stays 0, the next card of that type tries again.
  if (s == 0) s = append_named_set(name, kind);
  return s;
}

std::int32_t NastranDeckReader::node_of(std::string_view text) const {
  text = trim(text);
  // Gives 0 for an empty field, for text that is no integer and for more than 10 characters, so
  // the parse below sees short whole numbers only.
  if (text.empty() || !is_int(text) || text.size() > 10) return 0;
  return mesh::node_slot(deck_text::parse_int(text));
}

std::int32_t NastranDeckReader::element_of(std::int64_t label) {
  // The label index is rebuilt when the element count has changed since it was built, so load
  // cards standing between element cards find the elements read so far.
  if (deck_sets::elem_index_built_for != elem_count) deck_sets::build_elem_label_index();
  return deck_sets::elem_index(label);
}

// SPC, SPC1 and FORCE: their nodes join the set "SPC" or "Force".
void NastranDeckReader::set_card(bool spc) {
  const int s = spc ? card_set(spc_, "SPC", 1) : card_set(force_, "Force", 1);
  // Without a set the card is skipped and the read continues.
  if (s == 0) return;
  const bool spc1 = words::begins(lower_, "spc1");
  if (!spc1) {
    // The node is field 2 in both SPC and FORCE. An SPC card can hold a second node in field 5,
    // after the component and value of the first.
    add_member(s, node_of(card_field(line_, 2)));
    if (spc) add_member(s, node_of(card_field(line_, 5)));
    return;
  }
  // SPC1 SID C G1 G2 ... or SPC1 SID C G1 THRU G2.
  if (words::lower(card_field(line_, 4)) == "thru") {
    const std::string from = card_field(line_, 3), to = card_field(line_, 5);
    // A range with a bound that is no number adds nothing.
    if (!is_int(from) || !is_int(to)) return;
    for_nodes_numbered(deck_text::parse_int(trim(from)), deck_text::parse_int(trim(to)), [&](std::int32_t n) { add_member(s, n); });
    return;
  }
  // A plain list begins in field 3, after the set number and the components.
  for (int k = 3; k <= 8; ++k) add_member(s, node_of(card_field(line_, k)));
}

void NastranDeckReader::pload2_card() {
  const int s = card_set(pload2_, "PLOAD2", 2);
  if (s == 0) return;
  // Layout: set number, pressure, first element, "THRU", last element.
  const std::string e1 = card_field(line_, 3), word = words::lower(card_field(line_, 4)), e2 = card_field(line_, 5);
  if (is_int(e1) && trim(e1).size() <= 10) add_member(s, element_of(deck_text::parse_int(trim(e1))));
  if (!is_int(e2) || trim(e2).size() > 10) return;
  const std::int64_t last = deck_text::parse_int(trim(e2));
  if (last < 1) return;
  add_member(s, element_of(last));
  // Both ends are already in the set here; the range between them is added only when THRU is
  // written. "PLOAD2,1,0.5,10,THRU,20" adds 10, then 20, then the elements numbered 10 to 20.
  if (word.find("thru") == std::string::npos || !is_int(e1) || trim(e1).size() > 10) return;
  for_elements_numbered(deck_text::parse_int(trim(e1)), last, [&](std::int32_t e) { add_member(s, e); });
}

void NastranDeckReader::pload4_card() {
  const int s = card_set(pload4e_, "PLOAD4E", 2);
  if (s == 0) return;
  const std::string eid = card_field(line_, 2);
  if (is_int(eid) && trim(eid).size() <= 10) add_member(s, element_of(deck_text::parse_int(trim(eid))));
  // Fields 7 and 8 name nodes of the loaded face, after the four pressures in fields 3 to 6.
  for (const int k : {7, 8}) {
    const std::int32_t node = node_of(card_field(line_, k));
    if (node == 0) continue;
    // Made here and not at the top, so a deck whose PLOAD4 cards name no nodes gets no PLOAD4N
    // set.
    const int n = card_set(pload4n_, "PLOAD4N", 1);
    if (n == 0) return;
    add_member(n, node);
  }
}

// Whether the first GRID card of a read into an empty model is in fixed form.
bool fixed_grid(std::string_view line) {
  if (line.find(',') != std::string_view::npos) return false;
  // The number may stand in field 1 or in columns 6 to 10. The coordinates must also parse in
  // their fixed columns, which tells fixed form from blank-separated fields.
  const bool number = is_int(fixed_field(line, 1)) || is_int(columns(line, 6, 10));
  return number && is_real(fixed_field(line, 3)) && is_real(fixed_field(line, 4)) && is_real(fixed_field(line, 5));
}

// Free-form GRID fields after the name: node number, CP, X1, X2, X3 (an empty field is 0);
// fewer than five fields: none.
std::optional<std::vector<std::string>> free_grid_fields(std::string_view line) {
  auto f = free_fields(line);
  std::vector<std::string> out;
  for (std::size_t k = 1; k < f.size() && out.size() < 5; ++k)
    if (f[k].size() <= 19) out.push_back(f[k].empty() ? "0" : f[k]);
  // Empty fields count but missing ones do not: "GRID,7,,1.,2.,3." gives 7, 0, 1., 2., 3., while
  // "GRID,7,,1.,2." has four fields and gives none.
  if (out.size() < 5) return std::nullopt;
  return out;
}

bool NastranDeckReader::grid_card() {
  // The first eight columns are searched because the name may begin at any of columns 1 to 5.
  if (columns(lower_, 1, 8).find("grid*") != std::string_view::npos)
    throw LineError("Large-field cards (GRID*) are not read; write the deck in small or free fields: " + line_,
                    J("ラージフィールドのカード (GRID*) は読めません。スモールフィールドかフリーフィールドで書いてください: ") + line_);
  // The first GRID card of the deck decides the form of the GRID cards before the first
  // element card, whatever the model held before the read.
  if (!grid_seen_) fixed_ = fixed_grid(line_);
  grid_seen_ = true;
  std::int64_t label = 0;
  std::int32_t cp = 0;
  Vec x{};
  if (fixed_) {
    label = deck_text::parse_int(fixed_field(line_, 1));
    const std::string_view cp_field = fixed_field(line_, 2);
    cp = cp_field.empty() ? 0 : to_int32(cp_field);
    for (int k = 0; k < 3; ++k) {
      // A blank coordinate is refused in fixed form, while free form reads an empty field as 0.
      const std::string_view field = fixed_field(line_, 3 + k);
      if (field.empty())
        throw LineError("Coordinate X" + num(k + 1) + " of the GRID card is blank: " + line_,
                        J("GRID カードの座標 X") + num(k + 1) + J(" が空欄です: ") + line_);
      x[k] = to_real(field);
    }
  } else {
    auto f = free_grid_fields(line_);
    // A line without commas gives too few fields the first time and is split again at its blanks.
    if (!f) f = free_grid_fields(blanks_to_commas(line_));
    if (!f) {
      // Too few fields: no node. Said, since the elements naming it then lack their node.
      report("WARNING  The GRID card has fewer than five fields (node number, CP, X1, X2, X3): no node is added: " + line_,
             J("注意　GRID カードの項目が 5 個 (節点番号, CP, X1, X2, X3) に足りません: 節点を追加しません: ") + line_);
      return true;
    }
    label = deck_text::parse_int((*f)[0]);
    cp = to_int32((*f)[1]);
    for (int k = 0; k < 3; ++k) x[k] = to_real((*f)[2 + k]);
  }
  if (cp < 0) throw LineError("Coordinate system " + num(cp) + " is not valid: " + line_, J("座標系 ") + num(cp) + J(" は無効です: ") + line_);
  const Vec g = global_point(cp, x);
  // Comes before the node is added: after a failed lookup g still holds the local coordinates.
  if (run_.failed()) return false;
  if (!node_fits(label)) return false;
  if (!append_node(label, g[0], g[1], g[2])) return false;
  // Takes the count of the node table, not a count of the GRID cards.
  run_deck_node_count = node_count;
  return true;
}

// A node number below the limit of node numbers and room in the node table; otherwise the
// read ends with the limit's message.
bool NastranDeckReader::node_fits(std::int64_t label) {
  // The limit itself is refused too; the largest number accepted is one below it.
  if (label >= cap_node_label) {
    const std::string text = J("エラー　節点番号上限 ") + num(cap_node_label) + J(" を超えました");
    run_.fail(text, text);
    return false;
  }
  if (node_count >= mesh::last_node_slot()) {
    const std::string text = J("エラー　節点番号総数が　上限 ") + num(cap_count) + J(" を超えました");
    run_.fail(text, text);
    return false;
  }
  return true;
}

// The fields of a fixed-form element card (label, property, nodes; RBAR: label, GA, GB) and
// the nodes of its continuation line.
std::vector<std::int32_t> NastranDeckReader::fixed_element(Card card, int nodes) {
  std::vector<std::int32_t> f;
  // At most six nodes fit on the first line beside label and property. An eight-node CHEXA takes 8
  // fields here and 2 from the continuation; a ten-node CTETRA takes 8 and 4.
  const int first_line = card == Card::Rbar ? 3 : 2 + std::min(nodes, 6);
  for (int k = 1; k <= first_line; ++k) f.push_back(to_int32(fixed_field(line_, k)));
  if (nodes > 6) {
    std::string cont;
    if (!next(cont)) throw LineError("The continuation line of the element card is missing", J("要素カードの継続行がありません"));
    for (int k = 1; k <= nodes - 6; ++k) f.push_back(to_int32(fixed_field(cont, k)));
  }
  return f;
}

// The integer fields of a free-form first line: label, property and up to six nodes (RBAR:
// label, GA, GB); parsing stops at the first field that is not an integer.
std::vector<std::int32_t> NastranDeckReader::free_first_line(const std::string& line, bool rbar) {
  const auto parse = [&](std::string_view l) {
    std::vector<std::int32_t> out;
    const auto f = free_fields(l);
    const std::size_t most = rbar ? 3 : 8;
    for (std::size_t k = 1; k < f.size() && out.size() < most; ++k) {
      // Eleven characters are a sign and the ten digits of the largest 32-bit number.
      if (f[k].empty() || f[k].size() > 11) continue;
      // Stops at the orientation vector of a bar, for example: "CBAR,5,1,10,11,0.,0.,1." gives 5,
      // 1, 10, 11.
      if (!is_int(f[k])) break;
      out.push_back(to_int32(f[k]));
    }
    return out;
  };
  auto out = parse(line);
  // Fewer than two nodes found means the commas are probably not there, so the line is split at
  // its blanks instead.
  if (out.size() <= (rbar ? 2u : 3u)) out = parse(blanks_to_commas(line));
  return out;
}

// Nodes 7 onward from the continuation line of a free-form card.
std::vector<std::int32_t> NastranDeckReader::continuation_nodes() {
  std::string cont;
  if (!next(cont)) throw LineError("The continuation line of the element card is missing", J("要素カードの継続行がありません"));
  std::vector<std::string> f;
  if (cont.find(',') != std::string::npos) {
    f = free_fields(cont);
    f.erase(f.begin());  // the continuation mark
  } else {
    f = free_fields(blanks_to_commas(cont));
    // A line that starts with blanks has no mark, so the first field is dropped only when it is no
    // integer: "+A1 7 8" and "   7 8" both give 7 and 8.
    if (!f.empty() && !is_int(f.front())) f.erase(f.begin());
  }
  std::vector<std::int32_t> out;
  for (const std::string& field : f)
    if (!field.empty() && is_int(field)) out.push_back(to_int32(field));
  return out;
}

// Settles the form at the start of a run of like cards, collects label, property and nodes in that
// form, and passes them to store. Later cards of the run reuse fixed_ and run_nodes_.
bool NastranDeckReader::element_card(Card card) {
  if (node_only_) return false;
  const int n = test_count(card);
  // The six-node triangles are tested on each card, the other kinds when the run changes.
  const bool decide = card == Card::Tria6 || card == Card::Triax6 || run_of(card) != run_card_;
  if (decide) {
    // The fixed-form test: the last of fields 1 .. n + 2 that holds an integer.
    int c = 0;
    for (int k = 1; k <= n + 2; ++k)
      if (is_int(fixed_field(line_, k))) c = k;
    // A comma makes the result negative, so it cannot equal n. A fixed CTRIA3 has its last integer
    // in field 5, giving 5 - 2 = 3, the count of test_count. CTETRA is accepted with 4 or 6.
    const int result = (line_.find(',') != std::string::npos ? -1 : 1) * std::max(c - 2, 0);
    const bool fixed = card == Card::Tetra ? (result == 4 || result == 6) : result == n;
    int nodes = fixed ? result : 0;
    if (!fixed) {
      const auto f = free_first_line(line_, card == Card::Rbar);
      // Label and property are taken off the field count; RBAR has the label alone.
      nodes = card == Card::Rbar ? static_cast<int>(f.size()) - 1 : static_cast<int>(f.size()) - 2;
      bool ok = false;
      switch (card) {
        // More integers than nodes are allowed for the short cards, since other integer fields may
        // follow the nodes.
        case Card::Tria3: ok = nodes >= 3; break;
        case Card::Rbar: case Card::Bar: ok = nodes >= 2; break;
        case Card::Quad4: ok = nodes >= 4; break;
        case Card::Tetra: ok = nodes == 4 || nodes == 6; break;
        default: ok = nodes == 6; break;
      }
      if (!ok) {
        const std::string head = J("データ形式に問題があります");
        data_fault(card == Card::Hexa || card == Card::Tetra ? head + line_ : head + " fixi=" + num(result) + " " + line_);
        return false;
      }
    }
    // GRID cards that come after this element card are read in this form as well.
    fixed_ = fixed;
    run_card_ = run_of(card);
    run_nodes_ = nodes;
  }
  int nodes = n;
  if (card == Card::Hexa) nodes = 8;
  // Six nodes on the first line mean the other four are on a continuation.
  if (card == Card::Tetra) nodes = run_nodes_ == 6 ? 10 : 4;
  if (card == Card::Rbar || card == Card::Bar) nodes = 2;
  std::vector<std::int32_t> f;
  if (fixed_) {
    f = fixed_element(card, nodes);
  } else {
    f = free_first_line(line_, card == Card::Rbar);
    if (nodes > 6) {
      // Fills a short first line with zeros, so the continuation's nodes start at index 8, where
      // store looks for node 7.
      f.resize(8, 0);
      const auto more = continuation_nodes();
      f.insert(f.end(), more.begin(), more.end());
    }
  }
  store(card, f);
  // The Stop button is looked at after each stored element.
  return !ui_stop;
}

void NastranDeckReader::store(Card card, const std::vector<std::int32_t>& f) {
  // Missing fields read as 0, so a short card cannot index past the end.
  const auto at = [&](std::size_t k) { return k < f.size() ? f[k] : 0; };
  const bool rbar = card == Card::Rbar;
  const std::int32_t label = at(0);
  // Nodes start at index 2, after label and property, but at index 1 for RBAR, which has no
  // property.
  const auto node = [&](int k) { return at(static_cast<std::size_t>(rbar ? k : k + 1)); };
  std::vector<std::int32_t> slots;
  switch (card) {
    // A triangle is stored as a quadrilateral whose third node is repeated.
    case Card::Tria3: slots = {node(1), node(2), node(3), node(3)}; break;
    case Card::Rbar: case Card::Bar: slots = {node(1), node(2)}; break;
    case Card::Quad4: slots = {node(1), node(2), node(3), node(4)}; break;
    // Four corner slots with the third repeated, then the three midside nodes: seven in all.
    case Card::Tria6: slots = {node(1), node(2), node(3), node(3), node(4), node(5), node(6)}; break;
    // This card lists corners and midside nodes in turn, so 1, 3, 5 are the corners and 2, 4, 6
    // the midsides; the slots end up in the CTRIA6 order.
    case Card::Triax6: slots = {node(1), node(3), node(5), node(5), node(2), node(4), node(6)}; break;
    // Each triangular face repeats its third node, which makes eight slots as for a CHEXA.
    case Card::Penta: slots = {node(1), node(2), node(3), node(3), node(4), node(5), node(6), node(6)}; break;
    case Card::Hexa: for (int k = 1; k <= 8; ++k) slots.push_back(node(k)); break;
    case Card::Tetra:
      // A four-node card has six fields with label and property.
      for (int k = 1; k <= (f.size() > 6 ? 10 : 4); ++k) slots.push_back(node(k));
      break;
    case Card::None: return;
  }
  const std::int32_t e = append_element(label, slots);
  if (e == 0) return;
  // For RBAR field 1 is the node GA, so it must not be stored as a property.
  if (!rbar) elem_rec[e].property = at(1);
  // A four-node CTETRA fills as many slots as a CQUAD4; the negative property number sets it
  // apart.
  if (card == Card::Tetra) elem_rec[e].property = -std::abs(elem_rec[e].property);
}

void NastranDeckReader::finish_materials() {
  // Runs after the whole read, so property cards may stand before or after their elements. A deck
  // without them leaves the materials as they are.
  if (property_cards_ == 0) return;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    // The sign is dropped because CTETRA properties are stored negative.
    const auto it = property_material_.find(std::abs(elem_rec[e].property));
    if (it != property_material_.end() && it->second >= 1) elem_rec[e].material = it->second;
  }
}

void material_line(std::string_view buf, int kx) {
  if (kx < 1 || kx > 4) return;
  while (!buf.empty() && (buf.back() == '\r' || buf.back() == '\n')) buf.remove_suffix(1);
  // A line of 20 characters or fewer clears the whole table, the rows of other materials included.
  if (buf.size() <= 20) {
    you_poa_bou = {};
    return;
  }
  // Field 1 runs from the second character to the first "#", each further one to the next.
  std::vector<std::string_view> fields;
  // Each field must be closed by "#". "$youpoaexp#2.1e5#0.3#1.2e-5#" gives "youpoaexp", "2.1e5",
  // "0.3" and "1.2e-5".
  std::size_t start = 1;
  for (std::size_t mark; (mark = buf.find('#', start)) != std::string_view::npos; start = mark + 1)
    fields.push_back(buf.substr(start, mark - start));
  // Field 0 is the mark and is skipped; the next three go to columns 0 to 2. Values the line does
  // not give stay as they were.
  for (std::size_t k = 1; k <= 3 && k < fields.size(); ++k) {
    const std::string_view value = trim(fields[k]);
    try {
      you_poa_bou[static_cast<std::size_t>(kx)][k - 1] = deck_text::parse_real(value);
    } catch (const deck_text::FieldError&) {
      throw LineError("Material " + num(kx) + ": '" + std::string(value) + "' is not a number",
                      J("材料 ") + num(kx) + ": '" + std::string(value) + J("' は数値ではありません"));
    }
  }
  // Reported but not refused: the zero stays in the table and the read goes on.
  if (you_poa_bou[static_cast<std::size_t>(kx)][2] == 0) {
    const std::string text = J("線膨張係数０は設定できません");
    report(text, text);
  }
}

}  // namespace

DeckReadResult read_nastran_deck(const std::string& path, bool node_only) {
  ReaderRun run(J("NASTRAN入力ファイル 　"));
  run.refuse_duplicate_nodes();
  NastranDeckReader reader(run, node_only);
  // Forces the label index to be built anew, since an index from an earlier model could have the
  // same element count.
  deck_sets::elem_index_built_for = -1;
  run_deck_node_count = 0;
  run.attempt([&] {
    if (run.open(path)) reader.read();
  });
  // Stands outside the attempt, so it also runs when the read ended early.
  reader.finish_materials();
  TForm1::Define_EPmax();
  return run.finish();
}

}  // namespace rv::import

namespace rv {

// The result is not handed on; a caller that needs it calls read_nastran_deck directly.
void TForm1::Read_NEi_file(const std::string& NEiFile, bool node_only) { import::read_nastran_deck(NEiFile, node_only); }

void TForm3::read_you_poa_bou(std::string_view buf, int kx) { import::material_line(buf, kx); }

}  // namespace rv
