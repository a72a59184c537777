/*
 * Reads a Marc input deck line by line into the model tables. A keyword line selects the current
 * block, and each following line goes to that block's handler until another keyword comes. The
 * columns of node and element lines are not fixed in advance but measured on the first data line
 * and then reused. Sets and material lists refer to labels, so they find only nodes and elements
 * read before them. read_marc_deck runs the whole inside a ReaderRun, and ui_stop, a failed run or
 * ended_ ends the loop after the current line.
 */
#include "import/marc_deck_reader.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "import/deck_lines.h"
#include "import/deck_reader_run.h"
#include "import/deck_sets.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "platform/encoding.h"
#include "selection/named_sets.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/set_draw_buttons.h"

namespace rv::import {

namespace {

using platform::is_ascii_digit;

using deck_text::LineError;
using words::begins;
using words::J;
using words::num;

// Which handler gets a line without a keyword; with None such lines are ignored.
enum class Block { None, Coordinates, Connectivity, NodeSet, ElementSet, FaceSet };

std::string_view trim_blanks(std::string_view s) { return deck_text::trimmed(s); }

std::int64_t integer(std::string_view text) { return deck_text::parse_int(text); }
double real(std::string_view text) { return deck_text::parse_real(trim_blanks(text)); }

using deck_text::comma_fields;
std::vector<std::string_view> words_of(std::string_view line) { return deck_text::blank_fields(line); }

// A set data line without its continuation mark (" c", " c,", "c", "c,"); `comma` tells
// whether the line is written with commas.
std::string_view without_continuation(std::string_view line, bool& comma) {
  comma = line.find(',') != std::string_view::npos;
  const auto ends_with = [&](std::string_view mark) {
    if (line.size() < mark.size()) return false;
    return words::lower(std::string(line.substr(line.size() - mark.size()))) == mark;
  };
  // Each mark is tried on what the earlier ones left, so "10 11 12 c" and "10 11 12 c," both end
  // as "10 11 12".
  for (const std::string_view mark : {" c", " c,", "c", "c,"})
    if (ends_with(mark)) line.remove_suffix(mark.size());
  return line;
}

// Whether a set or material list line goes on on the next line.
bool continues(std::string_view line) {
  line = trim_blanks(line);
  // One closing comma is allowed after the continuation letter, as in "12 c,".
  if (!line.empty() && line.back() == ',') line.remove_suffix(1);
  return !line.empty() && (line.back() == 'c' || line.back() == 'C');
}

class MarcDeckReader {
 public:
  explicit MarcDeckReader(ReaderRun& run) : run_(run) {}
  void read();

 private:
  void read_blocks();
  void read_line(std::string& skipped);
  void begin_coordinates(const std::string& parameters);
  void end_coordinates();
  bool next(std::string& line);
  bool define_set(const std::string& lower);
  void node_line(const std::string& line);
  void element_line(const std::string& line);
  void set_line(const std::string& line);
  void face_line(const std::string& line);
  void isotropic_block();
  void material_list(const std::string& line, std::int32_t material);
  template <class F>
  void labels_of(std::string_view line, bool nodes, F member);
  void ensure_elem_index();

  ReaderRun& run_;
  Block block_ = Block::None;
  std::string line_;
  // Node layout, found on the first node line of the read.
  bool node_layout_ = false, node_commas_ = false;
  // Widths in characters; 0 means not found yet. coord_fields_ is the number of coordinates a
  // fixed-column line supplies, at most 3.
  std::size_t label_width_ = 0, field_width_ = 0, coord_fields_ = 0;
  // Element layout, found on the first element line after a connectivity header.
  bool elem_layout_ = false, elem_commas_ = false;
  std::size_t elem_width_ = 0;
  int set_ = 0, face_set_ = 0;
  std::int32_t face_pos_ = 0;
  bool isotropic_read_ = false;
  bool ended_ = false;  // "initial", "parameter" or a full set table ended the read
  // The coordinates block: its parameter line, the node count it gives (-1: none) and the
  // nodes before it.
  bool coords_pending_ = false;
  // The parameter line's own number is kept because the warning comes only when the block has
  // ended, many lines later.
  std::int64_t coords_line_ = 0, coords_expected_ = -1;
  std::int32_t coords_nodes_before_ = 0;
};

// The next line that is not a comment ("$" in column 1).
bool MarcDeckReader::next(std::string& line) {
  // Empty lines are passed on; only comments are skipped.
  do {
    if (!run_.next(line)) return false;
  } while (!line.empty() && line.front() == '$');
  return true;
}

void MarcDeckReader::read() {
  read_blocks();
  // read_blocks checks a block when a later line closes it. This covers a block still open at the
  // end of the file or when "initial" or "parameter" stops the read.
  if (block_ == Block::Coordinates) end_coordinates();
}

// The parameter line of a coordinates block: its second number is the count of node lines.
void MarcDeckReader::begin_coordinates(const std::string& parameters) {
  coords_line_ = run_.line_number();
  // Lets a second coordinates block be counted by itself, without the nodes stored before it.
  coords_nodes_before_ = node_count;
  coords_expected_ = -1;
  std::string text = parameters;
  // Commas become blanks so that one split serves both ways of writing the line.
  std::replace(text.begin(), text.end(), ',', ' ');
  const auto w = words_of(text);
  // The count as the digit check sees it: without the control characters around it.
  const std::string_view count = w.size() >= 2 ? deck_text::trimmed(w[1]) : std::string_view{};
  // For "3 1200 0 1" the expected count is 1200. Anything but a plain number of up to 9 digits
  // leaves -1, which switches the comparison off.
  if (deck_text::all_digits(count) && count.size() <= 9) coords_expected_ = deck_text::parse_int(count);
}

// The coordinates block ended: a node count on its parameter line that its lines do not
// match is said (the lines are read as they stand).
void MarcDeckReader::end_coordinates() {
  const std::int64_t read = node_count - coords_nodes_before_;
  // Silent when no count was given, when it matches, or when the read has failed and the block is
  // incomplete anyway.
  if (coords_expected_ < 0 || read == coords_expected_ || run_.failed()) return;
  report("WARNING  The coordinates block says " + num(coords_expected_) + " nodes on its parameter line (line " +
             num(coords_line_) + ") and holds " + num(read),
         J("注意　coordinates ブロックのパラメータ行 (") + num(coords_line_) + J(" 行目) の節点数 ") + num(coords_expected_) +
             J(" に対し、節点行は ") + num(read) + J(" 個です"));
}

void MarcDeckReader::read_blocks() {
  std::string skipped;
  while (next(line_)) {
    // Noted before read_line, which may change the block.
    const bool in_coordinates = block_ == Block::Coordinates;
    read_line(skipped);
    // A coordinates header straight after another coordinates block leaves block_ unchanged, so
    // the header line itself is tested as well. The old block must be checked before
    // begin_coordinates overwrites its expected count; that is why read_line only sets
    // coords_pending_.
    if (in_coordinates && (block_ != Block::Coordinates || begins(words::lower(line_), "coordinat"))) end_coordinates();
    if (block_ == Block::Coordinates && coords_pending_) {
      coords_pending_ = false;
      begin_coordinates(skipped);
    }
    if (ui_stop || run_.failed() || ended_) return;
  }
}

void MarcDeckReader::read_line(std::string& skipped) {
  const std::string lower = words::lower(line_);
  // Tested before the other keywords because it matches anywhere in the line, while those must
  // stand at its start.
  if (lower.find("define") != std::string::npos && lower.find(" set") != std::string::npos &&
      (lower.find(" face") != std::string::npos || lower.find(" node") != std::string::npos ||
       lower.find(" elem") != std::string::npos)) {
    // False means that a set table is full, which ends the read.
    if (!define_set(lower)) ended_ = true;
    return;
  } else if (begins(lower, "coordinat")) {
    block_ = Block::Coordinates;
    status_text(TForm1::StatusBar3, 1, J("　節点データ　読み込み中"));
    skipped.clear();
    // The parameter line is taken here so that it cannot be read as a node.
    next(skipped);
    coords_pending_ = true;
  } else if (begins(lower, "connect")) {
    block_ = Block::Connectivity;
    // Element columns are measured anew for each connectivity block; the node layout is kept for
    // the whole read.
    elem_layout_ = false;
    status_text(TForm1::StatusBar3, 1, J("　要素データ　読み込み中"));
    // The parameter line of the connectivity block is read and dropped.
    next(skipped);
  } else if (begins(lower, "initial") || begins(lower, "parameter")) {
    // Nothing after this line is read, whatever blocks follow.
    ended_ = true;
    return;
  } else if (begins(lower, "isotropic")) {
    block_ = Block::None;
    // Only the first isotropic block assigns materials; later ones just close the block before
    // them.
    if (!isotropic_read_) isotropic_block();
    isotropic_read_ = true;
  } else {
    switch (block_) {
      case Block::Coordinates: node_line(line_); break;
      case Block::Connectivity: element_line(line_); break;
      case Block::NodeSet: case Block::ElementSet: set_line(line_); break;
      case Block::FaceSet: face_line(line_); break;
      case Block::None: break;
    }
  }
}

// "define <kind> set <name>": the kind is the word after "define", the name the last word.
bool MarcDeckReader::define_set(const std::string& lower) {
  // Reset first, so the data lines of a set of another kind are ignored and not added to the
  // previous set.
  block_ = Block::None;
  const auto w = words_of(lower);
  const auto define = std::find_if(w.begin(), w.end(), [](std::string_view x) { return begins(x, "define"); });
  const std::string_view kind = define != w.end() && define + 1 != w.end() ? *(define + 1) : std::string_view();
  // The name is taken from the line as written, to keep its upper and lower case.
  const auto original = words_of(line_);
  const std::string name = original.empty() ? std::string() : std::string(trim_blanks(original.back()));
  if (begins(kind, "face")) {
    if (face_set_count >= cap_set + 1) {
      limit_message("ERROR EXCEED LIMITATION LIMITATION=" + num(cap_set),
                    J("エラー　要素面セット　要素総数が　上限を超えています  上限=") + num(cap_set));
      ui_stop = 1;
      return false;
    }
    face_set_ = ++face_set_count;
    face_set_name[static_cast<std::size_t>(face_set_)] = name;
    face_set_size[static_cast<std::size_t>(face_set_)] = 0;
    TForm1::refill_face_set_list(face_set_);
    // The face entries of all sets share one array, one set after another, so a new set starts
    // behind those already stored.
    face_pos_ = deck_sets::face_entries_stored();
    block_ = Block::FaceSet;
    status_text(TForm1::StatusBar3, 1, J("　要素面　データセット　読み込み中"));
    return true;
  }
  const bool node = begins(kind, "node");
  // Another kind of set is no failure: its lines are skipped and the read goes on.
  if (!node && !begins(kind, "elem")) return true;
  set_ = append_named_set(name, node ? 1 : 2);
  if (set_ == 0) return false;
  block_ = node ? Block::NodeSet : Block::ElementSet;
  // The index is brought up to date before the set's lines look up node labels in it.
  if (node) mesh::refresh_node_index();
  status_text(TForm1::StatusBar3, 1, node ? J("　節点　データセット　読み込み中") : J("　要素　データセット　読み込み中"));
  return true;
}

void MarcDeckReader::ensure_elem_index() {
  // The index is rebuilt only when the element count differs from the one it was built for, so
  // calling this for every face line costs little.
  if (deck_sets::elem_index_built_for != elem_count) deck_sets::build_elem_label_index();
}

// Calls member(slot) for the node (nodes: true) or element of every number of a set or
// material list line and of every number of a "to" range between two numbers.
template <class F>
void MarcDeckReader::labels_of(std::string_view line, bool nodes, F member) {
  bool comma = false;
  line = without_continuation(line, comma);
  const auto tokens = comma ? comma_fields(line) : words_of(line);
  // For "1 to 5 9" the calls cover 1 to 1, then 2 to 5, then 9 to 9. A range begins one past the
  // previous number because that one has been handled already.
  std::int64_t previous = 0;
  bool have_previous = false, range = false;
  for (const std::string_view t : tokens) {
    // A token without a digit is either the range word or something to ignore.
    if (!TForm3::exist0_9(t)) {
      if (words::lower(std::string(t)).find("to") != std::string::npos) range = true;
      continue;
    }
    const std::int64_t label = integer(t);
    // A "to" with no number before it has no effect: the number after it stands alone.
    const std::int64_t from = have_previous && range ? previous + 1 : label;
    if (nodes) for_nodes_numbered(from, label, member);
    else for_elements_numbered(from, label, member);
    previous = label;
    have_previous = true;
    range = false;
  }
}

void MarcDeckReader::set_line(const std::string& line) {
  labels_of(line, block_ == Block::NodeSet, [&](std::int32_t row) { add_member(set_, row); });
}

// "element:face" pairs, blank- or comma-separated.
void MarcDeckReader::face_line(const std::string& line) {
  ensure_elem_index();
  bool comma = false;
  const std::string_view l = without_continuation(line, comma);
  const auto tokens = comma ? comma_fields(l) : words_of(l);
  for (const std::string_view t : tokens) {
    const std::size_t colon = t.find(':');
    // Tokens without a colon are passed over, but a colon with no digit after it stops the line
    // with an error.
    if (colon == std::string_view::npos) continue;
    const std::int64_t label = integer(t.substr(0, colon));
    const std::string_view face = trim_blanks(t.substr(colon + 1));
    if (face.empty() || !is_ascii_digit(face.front()))
      throw LineError("A face is written element:face: '" + std::string(t) + "'", J("面は 要素:面 の形で書きます: '") + std::string(t) + "'");
    const std::int32_t e = deck_sets::elem_index(label);
    // A label that belongs to no element is left out without a message.
    if (e == 0) continue;
    // Checked before writing, so a full table keeps the entries it has; ui_stop then ends the
    // read.
    if (face_pos_ + 1 > deck_sets::face_entry_limit()) {
      limit_message("ERROR EXCEED LIMITATION LIMITATION of Surface Set   Max total Num. =" + num(cap_count),
                    J("エラー　要素表面セットが　上限を超えています  上限総数=") + num(cap_count));
      ui_stop = 1;
      return;
    }
    // Element and face share one number: face 3 of the element in slot 12 is stored as 12.03. Only
    // the first digit of the face is used.
    face_set_entry[static_cast<std::size_t>(++face_pos_)] = e + (face.front() - '0') / 100.0;
    // A zero always follows the last entry; the next face overwrites it.
    face_set_entry[static_cast<std::size_t>(face_pos_ + 1)] = 0.0;
    ++face_set_size[static_cast<std::size_t>(face_set_)];
  }
}

// A node line: the label in the first label-width columns, then up to three coordinates of
// the field width (or between commas).
void MarcDeckReader::node_line(const std::string& line) {
  // In a right-aligned label field the last column holds a digit. A line without one there is no
  // node line, so it ends the block. Labels narrower than 5 columns are not tested this way.
  if (node_layout_ && label_width_ >= 5 && (line.size() < label_width_ || !is_ascii_digit(line[label_width_ - 1]))) {
    block_ = Block::None;
    return;
  }
  // Lines of up to 30 characters are skipped and leave the block open.
  if (line.size() <= 30) return;
  if (!node_layout_) {
    node_layout_ = true;
    node_commas_ = line.find(',') != std::string::npos;
    std::vector<std::size_t> dots;
    for (std::size_t k = 0; k < line.size(); ++k)
      if (line[k] == '.') dots.push_back(k);
    coord_fields_ = std::min<std::size_t>(dots.size(), 3);
    if (!node_commas_) {
      if (dots.size() >= 3) {
        // The distance between decimal points gives the field width. With points at columns 12, 32
        // and 52 of a line of 70 characters, the width is 20 and the label gets the remaining 70 -
        // 60 = 10.
        const long d1 = static_cast<long>(dots[1] - dots[0]), d2 = static_cast<long>(dots[2] - dots[1]);
        long width = 0;
        // The distances may differ by 1, and a difference of 2 is settled on the middle value.
        // Anything more uneven leaves the width at 0, which ends in the error below.
        if (std::abs(d1 - d2) <= 1) width = d1;
        else if (d1 == d2 + 2) width = d1 - 1;
        else if (d2 == d1 + 2) width = d1 + 1;
        field_width_ = static_cast<std::size_t>(width);
        if (field_width_ * dots.size() < line.size()) label_width_ = line.size() - field_width_ * dots.size();
      }
      // Used when the decimal points gave no label width: the label ends at the first digit
      // followed by a blank or minus sign, and the rest is split in three. A label ending in
      // column 5 of a line of 65 characters gives fields of 20.
      if (label_width_ == 0) {
        for (std::size_t c = 0; c + 1 < line.size() && c < 20; ++c)
          if (is_ascii_digit(line[c]) && (line[c + 1] == ' ' || line[c + 1] == '-')) {
            label_width_ = c + 1;
            break;
          }
        field_width_ = label_width_ > 0 ? (line.size() - label_width_) / 3 : 0;
      }
      if (label_width_ == 0 || field_width_ == 0)
        throw LineError("The columns of the node line cannot be found (label and three coordinates with decimal points): " + line,
                        J("節点行の桁位置が見つかりません (節点番号と小数点のある座標 3 つ): ") + line);
    }
  }
  std::int64_t label = 0;
  double xyz[3] = {0, 0, 0};
  if (node_commas_) {
    const auto f = comma_fields(line);
    label = integer(f[0]);
    // Coordinates missing from the line stay 0.
    for (std::size_t k = 0; k < 3 && k + 1 < f.size(); ++k) xyz[k] = real(f[k + 1]);
  } else {
    label = integer(std::string_view(line).substr(0, label_width_));
    for (std::size_t k = 0; k < coord_fields_; ++k) {
      const std::size_t start = label_width_ + k * field_width_;
      // A line cut short keeps 0 for the coordinates it does not reach.
      if (start >= line.size()) break;
      xyz[k] = real(std::string_view(line).substr(start, field_width_));
    }
  }
  if (node_count % 1000 == 1) status_text(TForm1::StatusBar1, 0, J(" 節点データ　読み込み中　　節点数＝") + num(node_count));
  append_node(label, xyz[0], xyz[1], xyz[2]);
}

// An element line: label, Marc element type, nodes; fixed columns of the label's width or
// fields between commas.
void MarcDeckReader::element_line(const std::string& line) {
  // Lines of up to 22 characters are taken as no element and skipped.
  if (line.size() <= 22) return;
  if (!elem_layout_) {
    elem_layout_ = true;
    elem_commas_ = line.find(',') != std::string::npos;
    std::size_t end = 0;
    while (end < line.size() && !is_ascii_digit(line[end])) ++end;
    while (end < line.size() && is_ascii_digit(line[end])) ++end;
    // The first number with its leading blanks sets the width of all fields: a label ending in
    // column 10 means fields of 10 characters.
    elem_width_ = end;
  }
  std::vector<std::string_view> f;
  if (elem_commas_) {
    f = comma_fields(line);
  } else {
    const std::string_view l = line;
    for (std::size_t start = 0; elem_width_ > 0 && start < l.size(); start += elem_width_) {
      const std::string_view piece = trim_blanks(l.substr(start, elem_width_));
      // Blank columns are dropped, so padding at the end of the line adds no nodes.
      if (!piece.empty()) f.push_back(piece);
    }
  }
  while (!f.empty() && trim_blanks(f.back()).empty()) f.pop_back();
  // An element needs its label, its type and at least two nodes.
  if (f.size() < 4) return;
  const std::int64_t label = integer(f[0]);
  const std::int64_t type = integer(f[1]);
  std::vector<std::int32_t> slots;
  // Nodes past the tenth are not read.
  for (std::size_t k = 2; k < f.size() && slots.size() < 10; ++k) {
    const std::int32_t node = deck_text::parse_int32(f[k]);
    // A negative node number ends in an error, but 0 is let through.
    if (node < 0) throw deck_text::FieldError(std::string(trim_blanks(f[k])), true);
    slots.push_back(node);
  }
  if (type == 136 || type == 137) {
    // Brought to exactly six first, so the indices used next exist even when the line gave fewer
    // nodes.
    slots.resize(6, 0);
    // The six nodes 1 to 6 become 1 2 3 3 4 5 6 6, the doubled form that legacy VTK wedges get
    // too.
    slots = {slots[0], slots[1], slots[2], slots[2], slots[3], slots[4], slots[5], slots[5]};
  } else if (slots.size() == 3) {
    slots.push_back(slots[2]);  // a triangle repeats its third node
  }
  // Checked before the element is appended, so a type that does not fit 32 bits leaves no
  // half-filled element behind.
  if (type < -2147483647 || type > 2147483647) throw deck_text::FieldError(std::string(trim_blanks(f[1])), true);
  const std::int32_t e = append_element(label, slots);
  // Without a slot there is no record to write the type into.
  if (e == 0) return;
  elem_rec[e].type = static_cast<std::int32_t>(type);
  if (type == 134 || type == 135 || type == 164 || type == 127 || type == 130 || type == 133) elem_rec[e].property = -1;
  if (elem_count % 10000 == 1) status_text(TForm1::StatusBar1, 0, J(" 要素データ　読み込み中　　要素数＝") + num(elem_count));
}

// The first material set of an isotropic block: its material number goes to the elements of
// its element list.
void MarcDeckReader::isotropic_block() {
  ensure_elem_index();
  std::string l;
  // The first line after the header is skipped and the second holds the material number. Here and
  // below, the end of the file simply ends the block.
  if (!next(l) || !next(l)) return;
  std::int32_t material = 1;
  // The number is looked for in columns 5 to 10, growing by one column at a time: for 12 in
  // columns 9 and 10 the material is first 1, then 12. A digit followed by a blank ends the
  // search, and without any number the material stays 1.
  for (std::size_t c = 5; c <= 10 && c <= l.size(); ++c) {
    if (!is_ascii_digit(l[c - 1])) continue;
    const std::string_view head = trim_blanks(std::string_view(l).substr(0, c));
    if (deck_text::all_digits(head) && head.size() <= 9) material = static_cast<std::int32_t>(integer(head));
    if (c < l.size() && l[c] == ' ') break;
  }
  // Two lines skipped; a line with "." is material data, which is followed by one more line.
  if (!next(l) || !next(l) || !next(l)) return;
  // After material data one line is skipped, and the next becomes the element list.
  if (l.find('.') != std::string::npos && (!next(l) || !next(l))) return;
  for (;;) {
    material_list(l, material);
    if (!continues(l) || !next(l)) return;
    // Material data may also stand between continued list lines, so it is passed over in the same
    // way.
    if (l.find('.') != std::string::npos && (!next(l) || !next(l))) return;
  }
}

void MarcDeckReader::material_list(const std::string& line, std::int32_t material) {
  // An element named again takes the material of the later list.
  labels_of(line, false, [&](std::int32_t e) { elem_rec[e].material = material; });
}

}  // namespace

DeckReadResult read_marc_deck(const std::string& path) {
  ReaderRun run(J("MARC入力ファイル 　"));
  // No element count equals -1, so the index is built afresh even when an earlier model had just
  // as many elements.
  deck_sets::elem_index_built_for = -1;
  run.attempt([&] {
    if (!run.open(path)) return;
    MarcDeckReader reader(run);
    reader.read();
  });
  // Done after a failed read too, so the index matches whatever nodes were stored.
  mesh::refresh_node_index();
  return run.finish();
}

}  // namespace rv::import

namespace rv {

bool TForm5::check_Marc(const std::string& data) {
  import::DeckLineFile file;
  if (!file.open(data, nullptr)) return false;
  // A file counts as a Marc deck when four of its first 25 lines start with one of these words; a
  // repeated word counts each time.
  int counted = 0;
  std::string_view line;
  for (int n = 0; n < 25 && file.next(line); ++n) {
    // Five characters are enough to tell the words apart, and a shorter line is simply taken
    // whole.
    const std::string head = words::lower(std::string(line.substr(0, 5)));
    if (head == "alloc" || head == "sizin" || head == "eleme" || head == "solve") ++counted;
    if (counted == 4) return true;
  }
  return false;
}

void TForm1::Read_Marc_file(const std::string& MarcFile) { import::read_marc_deck(MarcFile); }

bool TForm3::exist0_9(std::string_view buf) {
  // A single digit anywhere is enough, so a mixed token such as "a7" counts as a number for
  // labels_of.
  return std::any_of(buf.begin(), buf.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace rv
