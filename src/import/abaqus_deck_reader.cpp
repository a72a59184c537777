#include "import/abaqus_deck_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "import/deck_lines.h"
#include "import/deck_reader_run.h"
#include "import/deck_records.h"
#include "import/deck_sets.h"
#include "import/deck_text.h"
#include "import/element_headers.h"
#include "import/import_messages.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/element_order.h"
#include "mesh/node_table.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "selection/named_sets.h"
#include "shell/capacities.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/set_draw_buttons.h"

namespace rv::import {

namespace {

using words::begins;
using words::J;
using words::num;

constexpr int kIncludeDepth = 16;

// The element type of a compressed *ELEMENT header, upper case ("C3D8"), or empty.
std::string element_type(std::string_view header) {
  const std::size_t at = header.find("type=");
  if (at == std::string_view::npos) return {};
  std::string type(header.substr(at + 5, header.find(',', at) == std::string_view::npos ? std::string_view::npos
                                                                                       : header.find(',', at) - at - 5));
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return type;
}

DeckReadResult last_result;

class AbaqusDeckReader {
 public:
  AbaqusDeckReader(std::string path, bool node_only)
      : run_(J("ABAQUS入力ファイル 　")), deck_(std::move(path)), node_only_(node_only) {}
  DeckReadResult run();

 private:
  // Lines.
  void read();
  bool read_line() { return run_.next(raw_); }
  bool next_data_line();
  bool comment() const { return raw_.size() >= 2 && raw_[0] == '*' && raw_[1] == '*'; }
  // Dispatch and blocks.
  bool dispatch();
  bool include();
  bool node_block();
  bool element_block();
  bool named_set_block();
  bool surface_block();
  bool load_set_block(bool cload);
  bool dload_block();
  void skip_block();
  // Helpers.
  void shape_element(std::int32_t e, int count, bool solid);
  int open_set(int kind, bool generous);
  void ensure_elem_index();
  bool face_set_room();
  int new_face_set(const std::string& name);
  bool end_on_full_faces(int previous);

  ReaderRun run_;
  std::string deck_;
  bool node_only_;
  std::string_view raw_;
  std::string line_;  // compressed form of raw_
  bool pending_ = false;  // line_ holds a keyword line still to dispatch
  bool included_ = false;
  int cloads_ = 0, bounds_ = 0, dloads_ = 0;
  std::int32_t face_pos_ = 0;
};

// The next line of a data block: false at a keyword line (left to dispatch) or at the end.
// An include line stands for the lines of its file, so a block goes on in the included file.
bool AbaqusDeckReader::next_data_line() {
  while (read_line()) {
    if (comment()) continue;
    deck_text::compress_into(raw_, line_);
    if (begins(line_, "*include")) {
      if (!include()) return false;
      continue;
    }
    if (!line_.empty() && line_.front() == '*') {
      pending_ = true;
      return false;
    }
    return true;
  }
  return false;
}

DeckReadResult AbaqusDeckReader::run() {
  deck_sets::elem_index_built_for = -1;
  deck_sets::face_entries_full = false;
  run_.attempt([this] { read(); });
  const DeckReadResult result = run_.finish();
  if (included_ && TForm2::cal_copy() && interactive_start() && TForm1::Batch_Panel.Visible)
    report("Using both include & copy is not aceptable.  Please Set CalculiX copy_time to no_copy_method at batch calculation",
           J("include 使用のため、ワ-クにコピ-する設定では計算不可。　設定/スクリプ登録⇒ソルバ設定⇒待時間(Copyしない) 設定変更必要。"));
  return result;
}

void AbaqusDeckReader::read() {
  if (!run_.open(deck_, "deck")) return;
  // Nodes of the model so far can be named by the deck's sets and loads.
  mesh::refresh_node_index();
  face_pos_ = deck_sets::face_entries_stored();
  keyword_lines(run_, raw_, line_, pending_, [this](std::string_view) { return comment(); }, [this] { return dispatch(); });
}

bool AbaqusDeckReader::dispatch() {
  const std::string_view l = line_;
  const auto followed_by_comma_or_end = [&](std::string_view key) {
    return begins(l, key) && (l.size() == key.size() || l[key.size()] == ',');
  };
  if (begins(l, "*include")) return include();
  if (followed_by_comma_or_end("*surface")) return surface_block();
  if (begins(l, "*cload")) return load_set_block(true);
  if (begins(l, "*bound")) return load_set_block(false);
  if (begins(l, "*dload")) return dload_block();
  if (begins(l, "*elset") || begins(l, "*nset")) return named_set_block();
  if (begins(l, "*node") && l.compare(5, 2, "pr") != 0) return node_block();
  if (followed_by_comma_or_end("*element")) return element_block();
  if (begins(l, "*ori")) {
    skip_block();
    return true;
  }
  if (begins(l, "*endstep")) return false;
  return true;
}

bool AbaqusDeckReader::include() {
  const std::string name = TForm3::Input_file_front_check(deck_, raw_);
  if (name == "*") return true;
  const std::string found = find_file_any_case(name);
  if (found.empty()) {
    report("Include file " + name + " does not exist; the include line is skipped",
           J("インクルードファイル ") + name + J(" が存在しません。この行を飛ばします"));
    return true;
  }
  if (static_cast<int>(run_.depth()) >= kIncludeDepth) {
    run_.fail("ERROR  Includes nested more than " + num(kIncludeDepth) + " deep: " + found,
              J("エラー　インクルードの入れ子が深すぎます: ") + found);
    return false;
  }
  if (!run_.include(found, false)) return false;
  included_ = true;
  return true;
}

// The set a header names: the set of that name and kind read before (its lines add to it),
// or a new one. generous: a new set may take the last number (node and element blocks);
// otherwise a set reaching cap_set ends the read. 0 when none.
int AbaqusDeckReader::open_set(int kind, bool generous) {
  const std::string name = deck_sets::last_header_name();
  if (const int s = named_set_of(name, kind)) return s;
  if (!generous && set_count + 1 >= cap_set) {
    ++set_count;
    limit_message("ERROR EXCEED LIMITATION LIMITATIO=" + num(cap_set),
                  J("エラー　節点・要素セットが　上限を超えています。  上限=") + num(cap_set));
    --set_count;
    run_.end_reported();
    return -1;
  }
  return new_named_set(name, kind);
}

bool AbaqusDeckReader::node_block() {
  std::string header = line_;
  if (header.back() != ',') header += ',';
  const int k = TForm3::define_nesett_fromb(header);
  const int s = k != 0 ? open_set(std::abs(k), true) : 0;
  if (header.size() < 6 || header[5] != ',') return true;
  status_text(TForm1::StatusBar3, 1, J("　節点データ　読み込み中"));
  deck_records::PlainNode node;
  for (;;) {
    const std::int32_t before = node_count;
    if (DeckLineFile* file = run_.line_file()) {
      // A plain line is read where it stands, without its compressed copy.
      const char* const text_end = deck_records::plain_node_line(file->unread_begin(), file->unread_end(), node);
      if (const char* const next_line = text_end ? file->line_after(text_end) : nullptr) {
        file->take_line(next_line);
        if (!run_.count_line()) break;
        append_node(node.label, node.xyz[0], node.xyz[1], node.xyz[2], true);
        if (ui_stop) return false;
        if (s > 0 && node_count > before) add_member(s, node_count);
        continue;
      }
    }
    if (!next_data_line()) break;
    TForm3::set_nodex(line_);
    if (ui_stop) return false;
    if (s > 0 && node_count > before) add_member(s, node_count);
  }
  run_deck_node_count = node_count;
  return !node_only_;
}

bool AbaqusDeckReader::element_block() {
  const std::string header = line_;
  const int k = TForm3::define_nesett_fromb(header);
  const int s = k != 0 ? open_set(std::abs(k), true) : 0;
  const int count = TForm3::youso_setten_checkx(header);
  const bool solid = TForm3::solid_check_cal(header);
  const std::string type = solid ? element_type(header) : std::string();
  std::int64_t values[deck_records::kPlainFields];
  for (;;) {
    const std::int32_t before = elem_count;
    bool open_end = false;
    int n = 0;
    DeckLineFile* file = run_.line_file();
    int fields = 0;
    // A plain line is read where it stands, without its compressed copy.
    const char* const text_end =
        file ? deck_records::plain_element_line(file->unread_begin(), file->unread_end(), values, fields, open_end) : nullptr;
    if (const char* const next_line = text_end ? file->line_after(text_end) : nullptr) {
      file->take_line(next_line);
      if (!run_.count_line()) break;
      n = deck_records::append_plain_element(values, fields);
    } else {
      if (!next_data_line()) break;
      if (line_.empty()) continue;
      open_end = line_.back() == ',';
      n = TForm3::set_elemx(line_);
    }
    if (ui_stop) return false;
    if (elem_count == before) continue;
    if (s > 0) add_member(s, elem_count);
    // An element goes on on the next line while it lacks nodes and its line is full or ends
    // open (a C3D20 written eight nodes a line takes three lines).
    int filled = n, on_line = n + 1;
    bool open = open_end;
    while (filled >= 1 && filled < count && (open || on_line >= 16) && next_data_line() && !line_.empty()) {
      open = line_.back() == ',';
      on_line = TForm3::set_elem2x(line_, filled);
      filled += on_line;
    }
    // A solid's record cut short (the deck ends inside it) is refused, not stored as a
    // smaller element; the node count of a solid type is known from its name.
    if (solid) require_element_nodes(elem_rec[elem_count].label, filled, count, type);
    shape_element(elem_count, count, solid);
    if (pending_) break;
  }
  status_text(TForm1::StatusBar3, 1, J("　要素データ　読み込み中"));
  return true;
}

// The row of element e by the node count and solid character of its block: wedges and
// six-node triangles in the eight-slot form 1 2 3 3 4 5 6 6, corner nodes only for quadratic
// solids, signs for tetrahedra and quadratic shells, the third node repeated for triangles.
void AbaqusDeckReader::shape_element(std::int32_t e, int count, bool solid) {
  const auto slot = [&](int c) -> std::int32_t& { return elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c)); };
  const auto wedge_form = [&] { deck_records::wedge_to_eight_slots(e); };
  ElemRecord& rec = elem_rec[e];
  if (count == 6) wedge_form();
  if (solid && (count == 4 || count == 10)) rec.property = -std::abs(rec.property);
  if (solid && count == 15) {
    wedge_form();
    slot(9) = slot(10) = 0;
  }
  if (solid && count == 20) slot(9) = slot(10) = 0;
  if (!solid && count == 3) slot(4) = slot(3);
  if (!solid && (count == 8 || count == 6)) rec.type = -std::abs(rec.type);
}

// The element-label index for the elements read so far, in label order; rebuilt whenever
// elements were added since it was built.
void AbaqusDeckReader::ensure_elem_index() {
  if (deck_sets::elem_index_built_for == elem_count) return;
  TForm2::elem_reorder();
  deck_sets::build_elem_label_index();
}

bool AbaqusDeckReader::named_set_block() {
  const int k = TForm3::define_nesett_fromb(line_);
  if (begins(line_, "*elset")) ensure_elem_index();
  int s = 0;
  if (k != 0) {
    s = open_set(std::abs(k), false);
    if (s < 0) return false;
  }
  std::int64_t labels[deck_records::kPlainFields];
  for (;;) {
    DeckLineFile* file = (k == 1 || k == 2) ? run_.line_file() : nullptr;
    int count = 0;
    // A plain list line is read where it stands, without its compressed copy.
    const char* const text_end = file ? deck_records::plain_label_line(file->unread_begin(), file->unread_end(), labels, count) : nullptr;
    if (const char* const next_line = text_end ? file->line_after(text_end) : nullptr) {
      file->take_line(next_line);
      if (!run_.count_line()) break;
      deck_sets::mark_set_labels(s, k == 2, std::span<const std::int64_t>(labels, static_cast<std::size_t>(count)));
      continue;
    }
    if (!next_data_line()) break;
    if (k == 1 || k == -1) TForm5::set_nsetx(0, s, line_, k < 0);
    else if (k == 2 || k == -2) TForm5::set_esetx(0, s, line_, k < 0);
  }
  return true;
}

bool AbaqusDeckReader::face_set_room() {
  if (face_set_count < cap_set + 1) return true;
  limit_message("ERROR EXCEED LIMITATION LIMITATION=" + num(cap_set),
                J("エラー　要素面セット　要素総数が　上限を超えています  上限=") + num(cap_set));
  return false;
}

int AbaqusDeckReader::new_face_set(const std::string& name) {
  const int f = ++face_set_count;
  face_set_name[static_cast<std::size_t>(f)] = name;
  face_set_size[static_cast<std::size_t>(f)] = 0;
  TForm1::refill_face_set_list(f);
  return f;
}

// After a line whose entries did not all fit: the read ends with the message of a full table.
bool AbaqusDeckReader::end_on_full_faces(int previous) {
  if (!deck_sets::face_entries_full) return false;
  limit_message("ERROR EXCEED LIMITATION LIMITATION of Surface Set   Max total Num. =" + num(cap_count),
                J("エラー　要素表面セットが　上限を超えています  上限総数=") + num(cap_count) + "  J2=" + num(previous));
  run_.end_reported();
  return true;
}

bool AbaqusDeckReader::surface_block() {
  const int k = TForm3::define_faceset_fromb(line_);
  if (k == 0) return true;
  if (!face_set_room()) return true;
  new_face_set(deck_sets::last_header_name());
  ensure_elem_index();
  int previous = 0;
  while (next_data_line()) {
    if (k != 1) continue;
    previous = TForm3::set_facesetx(face_pos_, line_);
    face_pos_ += previous;
    if (end_on_full_faces(previous)) return false;
  }
  return true;
}

bool AbaqusDeckReader::load_set_block(bool cload) {
  if (set_count >= cap_set) {
    limit_message("ERROR EXCEED LIMITATION LIMITATION=" + num(cap_set),
                  J("エラー　要素面セット　要素総数が　上限を超えています  上限=") + num(cap_set));
    return true;
  }
  const int s = new_named_set(cload ? "*CLOAD_" + num(++cloads_) : "*BOUND_" + num(++bounds_), 1);
  while (next_data_line()) {
    const std::size_t comma = line_.find(',');
    if (comma == std::string::npos || line_.front() < '0' || line_.front() > '9') continue;
    const std::string_view label = std::string_view(line_).substr(0, comma);
    if (!deck_text::all_digits(label) || label.size() > 10) continue;
    const std::int32_t node = mesh::node_slot(deck_text::parse_int(label));
    if (node > 0) add_member(s, node);
  }
  return true;
}

bool AbaqusDeckReader::dload_block() {
  if (!face_set_room()) return true;
  const int f = new_face_set("*DLOAD_" + num(++dloads_));
  ensure_elem_index();
  const std::int32_t first = face_pos_;
  while (next_data_line()) {
    if (line_.size() < 3) continue;
    const std::size_t c1 = line_.find(',');
    const std::size_t c2 = c1 == std::string::npos ? c1 : line_.find(',', c1 + 1);
    const std::string_view head = std::string_view(line_).substr(0, c1);
    const std::string_view type = c1 == std::string::npos
                                      ? std::string_view()
                                      : std::string_view(line_).substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
    if (c2 == std::string::npos) continue;
    int face = -1;
    if (type == "p") face = 0;
    else if (type.size() == 2 && type[0] == 'p' && type[1] >= '1' && type[1] <= '6') face = type[1] - '0';
    else if (type.size() >= 4 && begins(type, "grav")) {
      face = 0;
      const std::string grav = "*DLOAD_" + num(dloads_) + "_GRAV";
      face_set_name[static_cast<std::size_t>(f)] = grav;
      TForm1::refill_face_set_list(f);
    }
    if (face < 0) continue;
    int added = 0;
    if (deck_text::all_digits(head)) {
      const std::int32_t e = head.size() <= 10 ? deck_sets::elem_index(deck_text::parse_int(head)) : 0;
      if (e > 0) {
        if (face_pos_ + 1 > deck_sets::face_entry_limit()) deck_sets::face_entries_full = true;
        else face_set_entry[static_cast<std::size_t>(face_pos_ + 1)] = e + face / 100.0, added = 1;
      }
    } else {
      added = TForm3::sum_of_men(head, face_pos_, face / 100.0);
    }
    face_pos_ += added;
    if (static_cast<std::size_t>(face_pos_ + 1) < face_set_entry.size()) face_set_entry[static_cast<std::size_t>(face_pos_ + 1)] = 0.0;
    face_set_size[static_cast<std::size_t>(f)] = face_pos_ - first;
    if (end_on_full_faces(added)) return false;
  }
  return true;
}

void AbaqusDeckReader::skip_block() {
  while (next_data_line()) {
  }
}

}  // namespace

DeckReadResult read_abaqus_deck(const std::string& path, bool node_only) {
  AbaqusDeckReader reader(path, node_only);
  last_result = reader.run();
  return last_result;
}

const DeckReadResult& last_deck_read() { return last_result; }

}  // namespace rv::import

namespace rv {

void TForm1::Read_aba_file(const std::string& NISAFile, bool node_only) { import::read_abaqus_deck(NISAFile, node_only); }

}  // namespace rv
