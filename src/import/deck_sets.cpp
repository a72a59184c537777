/*
 * Turns the header and data lines of keyword decks into node sets, element sets and face sets. A
 * header leaves its kind and name in the slot one past the current set count; the data lines after
 * it look labels up and raise flags in set_member, or append combined element and face values to
 * face_set_entry. Element labels are resolved through elem_index_of_label, so
 * build_elem_label_index has to run after the elements are read and before a line that names them.
 * Once the sets are filled, property and material numbers can be taken from set names.
 */
#include "import/deck_sets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "import/deck_text.h"
#include "import/import_messages.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "selection/named_sets.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

std::vector<std::int32_t> elem_index_of_label;
std::int32_t run_deck_node_count = 0;

namespace deck_sets {
std::int32_t elem_index_built_for = -1;
bool face_entries_full = false;
}  // namespace deck_sets

namespace {

using deck_text::all_digits;
using deck_text::field_at;
using words::J;
using words::num;

// Shared by the node, element and face set headers, so a name has to be fetched through
// last_header_name before the next header of either kind is parsed.
std::string header_name;


// Calls f with every comma-separated field of the line, in one pass.
template <class F>
void for_each_field(std::string_view line, F f) {
  // The bound is <= so that an empty line still gives one empty field and a trailing comma a last
  // empty one: "1,2," calls f with "1", "2" and "".
  for (std::size_t pos = 0; pos <= line.size();) {
    const std::size_t comma = line.find(',', pos);
    f(line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
}

bool in_table(std::int32_t s, std::size_t size) { return s >= 0 && static_cast<std::size_t>(s) < size; }

// Row 0 is what node_index and elem_index return for an unknown label; dropping it here lets
// callers pass their result on unchecked.
void mark(std::int32_t row, int column) {
  if (row >= 1 && static_cast<std::size_t>(row) < set_member.rows() && column >= 1 &&
      static_cast<std::size_t>(column) < set_member.width())
    set_member.at(static_cast<std::size_t>(row), static_cast<std::size_t>(column)) = 1;
}

bool member(std::int32_t row, int column) {
  return row >= 1 && static_cast<std::size_t>(row) < set_member.rows() && column >= 1 &&
         static_cast<std::size_t>(column) < set_member.width() &&
         set_member.at(static_cast<std::size_t>(row), static_cast<std::size_t>(column)) != 0;
}

// The check back against node_label turns away an index entry that does not belong to this label,
// for example a stale one. 0 means no such node.
std::int32_t node_index(std::int64_t label) {
  if (label < 1 || label > static_cast<std::int64_t>(cap_node_label) - 2 ||
      static_cast<std::size_t>(label) >= node_index_of_label.size())
    return 0;
  const std::int32_t s = node_index_of_label[static_cast<std::size_t>(label)];
  return s >= 1 && s <= node_count && node_label[s] == label ? s : 0;
}

// "ERROR EXCEED LIMITATION LIMITATION=" with the face-set limit, to the run messages and the
// message field.
void face_sets_full_message() {
  import::limit_message("ERROR EXCEED LIMITATION LIMITATION=" + num(cap_set),
                        J("エラー　要素面セット　要素総数が　上限を超えています  上限=") + num(cap_set));
}

// Stores one face entry at slot `at`; false (and the full flag) when there is no room.
bool store_face_entry(std::int32_t at, double value) {
  // The limit stays at least three below the table size, which leaves room for the two zeros
  // close_face_entries writes after the last entry.
  if (at > deck_sets::face_entry_limit()) {
    deck_sets::face_entries_full = true;
    return false;
  }
  face_set_entry[static_cast<std::size_t>(at)] = value;
  return true;
}

// Ends the entries of the current face set after slot `last` and counts them.
void close_face_entries(std::int32_t last, int added) {
  // The zero after the last entry is what stops face_entries_stored; without it, values left from
  // earlier use would count as entries.
  for (std::int32_t s = last + 1; s <= last + 2; ++s)
    if (in_table(s, face_set_entry.size())) face_set_entry[static_cast<std::size_t>(s)] = 0.0;
  // Adds instead of assigning, because a face set may be spread over several data lines, each
  // closed in turn. The next set's size is zeroed below so that its own additions start from 0.
  if (in_table(face_set_count, face_set_size.size())) face_set_size[static_cast<std::size_t>(face_set_count)] += added;
  if (face_set_count <= cap_set && in_table(face_set_count + 1, face_set_size.size()))
    face_set_size[static_cast<std::size_t>(face_set_count + 1)] = 0;
}

// Sets the property (material) of the members of set s to value, keeping each one's sign.
void number_members(int s, std::int32_t value, bool property) {
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!member(e, s)) continue;
    std::int32_t& field = property ? elem_rec[e].property : elem_rec[e].material;
    // With value 4, a field of 1 becomes 4, -1 becomes -4 and 0 stays 0.
    field = field > 0 ? value : field < 0 ? -value : 0;
  }
}

// The number after a prefix when the rest is all digits and the name longer than `min_length`.
bool numbered(std::string_view name, std::string_view prefix, std::size_t min_length, std::int32_t& value) {
  if (name.size() <= min_length || !words::begins(name, prefix)) return false;
  const std::string_view rest = name.substr(prefix.size());
  // Nine digits are the most that fit an int32 whatever they are, so a longer number is treated as
  // no match instead of overflowing.
  if (!all_digits(rest) || rest.size() > 9) return false;
  value = static_cast<std::int32_t>(deck_text::parse_int(rest));
  return true;
}

// A set line refused because the set table is full: the message (Japanese text by set kind).
bool set_table_full(const std::string& japanese) {
  if (set_count < cap_set) return false;
  import::limit_message("ERROR EXCEED LIMITATION LIMITATIO=" + num(set_count), japanese + num(cap_set));
  return true;
}

// Marks the member of label l (from 1 up to last_label, found through index_of).
template <class IndexOf>
void mark_label(int jtarget, std::int64_t l, std::int64_t last_label, IndexOf index_of) {
  if (l >= 1 && l <= last_label) mark(index_of(l), jtarget);
}

// The same upper bound node_index applies, so a generate range stops where lookups would start to
// fail.
std::int64_t last_node_label() { return static_cast<std::int64_t>(cap_node_label) - 2; }
// An index that was not built has size 0 and gives -1 here, so no label passes the range tests.
std::int64_t last_elem_label() { return static_cast<std::int64_t>(elem_index_of_label.size()) - 1; }

// Marks the members a set line names: "start,end[,step]" (all) or a list of labels, each up
// to last_label and found through index_of; fields that are not labels are skipped.
template <class IndexOf>
void mark_set_line(int jtarget, std::string_view buf, bool all, std::int64_t last_label, IndexOf index_of) {
  const auto label = [](std::string_view f, std::int64_t otherwise) {
    // The length test comes before parse_int, which throws on a number too long for 64 bits; a
    // field refused here takes the fallback value instead.
    return all_digits(f) && f.size() <= 10 ? deck_text::parse_int(f) : otherwise;
  };
  if (all) {
    if (buf.find(',') == std::string_view::npos) return;
    const std::int64_t start = label(field_at(buf, 0), 0), end = label(field_at(buf, 1), 0);
    // A step of at least 1 keeps the loop below from running forever on "10,20,0". A missing or
    // non-numeric step counts as 1.
    const std::int64_t step = std::max<std::int64_t>(label(field_at(buf, 2), 1), 1);
    // Clipping the end to last_label keeps a huge end label from spinning through labels that
    // cannot exist. "10,20,5" marks 10, 15 and 20; an end that is not a label reads as 0, so
    // "10,x" marks nothing.
    for (std::int64_t l = start; l <= std::min(end, last_label); l += step) mark(index_of(l), jtarget);
    return;
  }
  for_each_field(buf, [&](std::string_view f) { mark_label(jtarget, label(f, 0), last_label, index_of); });
}

}  // namespace

const std::string& deck_sets::last_header_name() { return header_name; }

std::string deck_sets::item_text(const std::string& name) { return platform::cp932_to_utf8(name); }

bool deck_sets::tables_ready() {
  // Two more than the capacity: slot 0 is unused and headers write their name at count + 1, which
  // reaches cap_set + 1 when the table is full. The membership table needs one column less, since
  // its columns end at cap_set.
  const auto sets = static_cast<std::size_t>(std::max(cap_set, 0)) + 2;
  return set_name.size() >= sets && set_kind.size() >= sets && face_set_name.size() >= sets &&
         face_set_size.size() >= sets && set_member.width() + 1 >= sets &&
         node_index_of_label.size() >= static_cast<std::size_t>(std::max(cap_node_label, 0)) &&
         !node_label.empty() && !elem_rec.empty();
}

void deck_sets::build_elem_label_index() {
  // Widened to 64 bits before abs, because the negation of the smallest 32-bit value would
  // overflow.
  const std::size_t size = static_cast<std::size_t>(std::abs(static_cast<std::int64_t>(cap_face))) + 1;
  elem_index_of_label.assign(size, 0);
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const std::int32_t label = elem_rec[e].label;
    // Labels outside the table are left out and elem_index answers 0 for them. When two elements
    // share a label, the later one wins.
    if (label >= 0 && static_cast<std::size_t>(label) < size) elem_index_of_label[static_cast<std::size_t>(label)] = e;
  }
  // Lets a reader compare with elem_count and see whether elements were appended since; those are
  // not found until the index is rebuilt.
  elem_index_built_for = elem_count;
}

std::int32_t deck_sets::elem_index(std::int64_t label) {
  if (label < 0 || static_cast<std::uint64_t>(label) >= elem_index_of_label.size()) return 0;
  const std::int32_t e = elem_index_of_label[static_cast<std::size_t>(label)];
  // An index built for more elements than exist now may still hold higher numbers, which this test
  // turns into 0.
  return e >= 1 && e <= elem_count ? e : 0;
}

// Needed before the first data line of a set, because mark only sets flags and members left in a
// reused column would join the new set.
void deck_sets::clear_set_column(std::int32_t s) {
  if (s < 1 || static_cast<std::size_t>(s) >= set_member.width()) return;
  set_member.zero_rows(1, set_member.rows(), static_cast<std::size_t>(s), static_cast<std::size_t>(s) + 1);
}

std::int32_t deck_sets::face_entry_limit() {
  const std::int64_t by_capacity = static_cast<std::int64_t>(cap_count) - 10;
  // The highest slot is size - 1 and two closing zeros follow the last entry, so entries end at
  // size - 3. With cap_count 1000 and a table of 1000 slots the limit is min(990, 997) = 990.
  const std::int64_t by_table = static_cast<std::int64_t>(face_set_entry.size()) - 3;
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, std::min(by_capacity, by_table)));
}

// Scans from slot 1 on every call, so the cost grows with the entries already stored; passing a
// non-zero j1 to set_facesetx avoids it.
std::int32_t deck_sets::face_entries_stored() {
  std::int32_t n = 0;
  while (in_table(n + 1, face_set_entry.size()) && face_set_entry[static_cast<std::size_t>(n + 1)] != 0.0) ++n;
  return n;
}

bool TForm3::itti_Combo_NE(std::string_view buf) {
  // Converted to UTF-8 before lowering, so that both sides of the comparison are in the selector's
  // encoding.
  const std::string wanted = words::lower(platform::cp932_to_utf8(std::string(buf)));
  for (const std::string& item : TForm1::Combo_NE.Items)
    if (!item.empty() && words::lower(item) == wanted) return true;
  return false;
}

int TForm3::define_nesett_fromb(std::string_view buf) {
  static constexpr struct {
    std::string_view key;
    int kind;
  } kKeys[] = {{"nset=", 1}, {"elset=", 2}, {"ngrp=", 1}, {"egrp=", 2}, {"ngroup", 1}, {"egroup", 2}};
  const bool generate = buf.find("generate") != std::string_view::npos;
  // The key that starts rightmost names the set.
  const auto [key, at] = deck_text::rightmost_key(buf, kKeys);
  // The rightmost key matters for a line such as "!ngroup,ngrp=fix", where the keyword itself
  // matches "ngroup" but the name follows "ngrp=". Keys are matched in lower case, so the line has
  // to be compressed first.
  const int kind = key ? key->kind : 0;
  std::string_view name = key ? buf.substr(at + key->key.size()) : std::string_view();
  if (kind != 0) {
    const std::size_t comma = name.find(',');
    if (comma != 0 && comma != std::string_view::npos) name = name.substr(0, comma);
    header_name.assign(name);
    // The set is only prepared here: set_count is not raised, so another header before that would
    // overwrite the slot. A name Combo_NE lists leaves the slot alone, yet header_name still holds
    // it.
    if (!itti_Combo_NE(name) && in_table(set_count + 1, set_kind.size()) && in_table(set_count + 1, set_name.size())) {
      set_kind[static_cast<std::size_t>(set_count + 1)] = kind;
      set_name[static_cast<std::size_t>(set_count + 1)] = header_name;
    }
  } else {
    header_name.clear();
  }
  return generate ? -kind : kind;
}

int TForm3::define_faceset_fromb(std::string_view buf) {
  const bool generate = buf.find("generate") != std::string_view::npos;
  int keys = 0;
  std::string_view rest = buf;
  for (;;) {
    const std::size_t a = rest.find("name="), b = rest.find("sgrp=");
    // npos is the largest value, so min picks whichever key is present, or the earlier of two.
    // Both keys are five characters long, which is why one skip of 5 below serves either.
    const std::size_t at = std::min(a, b);
    if (at == std::string_view::npos) break;
    ++keys;
    rest = rest.substr(at + 5);
  }
  header_name.clear();
  // After exactly one key, rest starts at its name: "*surface,type=element,name=top" gives "top".
  // With none or several the name stays empty and no slot is written.
  if (keys == 1) {
    header_name.assign(rest.substr(0, rest.find(',')));
    if (in_table(face_set_count + 1, face_set_name.size()))
      face_set_name[static_cast<std::size_t>(face_set_count + 1)] = header_name;
  }
  return generate ? -keys : keys;
}

double TForm3::define_men_calx_aba(std::string_view buf) {
  int face = 0;
  for (std::size_t p = 0; p + 1 < buf.size(); ++p) {
    const char s = buf[p] == 'S' ? 's' : buf[p];
    // No break, so a later identifier replaces an earlier one. "S3" gives face 3 and the result
    // 0.03.
    if (s == 's' && buf[p + 1] >= '1' && buf[p + 1] <= '6') face = buf[p + 1] - '0';
  }
  return face / 100.0;
}

int TForm3::define_k_ne(std::string_view buf) {
  const std::string name = words::lower(buf);
  if (name.empty()) return -1;
  int found = 0;
  for (std::int32_t s = 1; s <= set_count && in_table(s, set_name.size()); ++s)
    if (words::lower(set_name[static_cast<std::size_t>(s)]) == name) found = s;
  if (found == 0) return -1;
  // The sign carries the kind, so callers that need elements test for a result above 0. Node set 1
  // also gives -1, the value for not found, so the two cannot be told apart.
  return set_kind[static_cast<std::size_t>(found)] == 2 ? found : -found;
}

int TForm3::set_facesetx(int j1, std::string_view buf) {
  if (face_set_count >= cap_set + 1) {
    face_sets_full_message();
    return 0;
  }
  if (!buf.empty() && buf.front() == ',') buf.remove_prefix(1);
  if (buf.find(',') == std::string_view::npos && buf.empty()) return 0;
  const std::string first = words::lower(field_at(buf, 0));
  const std::string second = words::lower(field_at(buf, 1));
  // 0 asks for the end of everything stored; a caller that tracks its position passes that
  // instead.
  if (j1 == 0) j1 = deck_sets::face_entries_stored();
  const double face = define_men_calx_aba(second);
  int added = 0;
  if (all_digits(first)) {
    // 0.008 lies just under 0.01, the smallest face value, so the test asks whether a face
    // identifier was found without comparing doubles for equality. Element index 12 with S3 is
    // stored as 12.03.
    if (face >= 0.008 && first.size() <= 10 &&
        store_face_entry(j1 + 1, deck_sets::elem_index(deck_text::parse_int(first)) + face))
      added = 1;
  } else {
    const int k = define_k_ne(first);
    if (k > 0 && face >= 0.008)
      for (std::int32_t e = 1; e <= elem_count; ++e)
        if (member(e, k)) {
          // When the table fills up, the entries stored so far remain and are still closed and
          // counted below.
          if (!store_face_entry(j1 + added + 1, e + face)) break;
          ++added;
        }
  }
  close_face_entries(j1 + added, added);
  return added;
}

// Unlike set_facesetx, this neither writes the closing zeros nor adds to face_set_size; the
// returned count is what the caller has to go on. Node sets and unknown names give 0.
int TForm3::sum_of_men(std::string_view buf, int start, double mend) {
  const int k = define_k_ne(buf);
  if (k <= 0) return 0;
  int added = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (member(e, k)) {
      if (!store_face_entry(start + added + 1, e + mend)) break;
      ++added;
    }
  return added;
}

// Empty fields are skipped before pairing, so "5,,2" is still label 5 with face 2, and a label
// left without a face is dropped. parse_int throws on a field that is not a number, and pairs
// stored before it stay in the table. The entries are not closed or counted in face_set_size here.
int TForm3::set_men_front(int j1, std::string_view buf) {
  std::string_view label_text;
  bool have_label = false;
  int pairs = 0;
  for (std::size_t pos = 0; pos <= buf.size();) {
    const std::size_t comma = buf.find(',', pos);
    const std::string_view f = buf.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    pos = comma == std::string_view::npos ? buf.size() + 1 : comma + 1;
    if (f.empty()) continue;
    if (!have_label) {
      label_text = f;
      have_label = true;
      continue;
    }
    have_label = false;
    const std::int64_t label = deck_text::parse_int(label_text);
    const std::int64_t face = deck_text::parse_int(f);
    const std::int32_t e = label > static_cast<std::int64_t>(cap_count) - 2 ? 0 : deck_sets::elem_index(label);
    if (!store_face_entry(j1 + pairs + 1, e + face / 100.0)) break;
    ++pairs;
  }
  return pairs;
}

void TForm5::set_nsetx(int, int jtarget, std::string_view buf, bool all) {
  if (set_table_full(J("エラー　節点セットが　上限を超えています  上限="))) return;
  mark_set_line(jtarget, buf, all, last_node_label(), node_index);
}

void TForm5::set_esetx(int, int jtarget, std::string_view buf, bool all) {
  if (set_table_full(J("エラー　要素セットが　上限を超えています  上限 ="))) return;
  mark_set_line(jtarget, buf, all, last_elem_label(), deck_sets::elem_index);
}

// The capacity test runs once for the line, as in set_nsetx and set_esetx, so a full table gives
// one message instead of one for each label.
void deck_sets::mark_set_labels(int jtarget, bool elements, std::span<const std::int64_t> labels) {
  if (elements) {
    if (set_table_full(J("エラー　要素セットが　上限を超えています  上限 ="))) return;
    const std::int64_t last = last_elem_label();
    for (const std::int64_t l : labels) mark_label(jtarget, l, last, deck_sets::elem_index);
  } else {
    if (set_table_full(J("エラー　節点セットが　上限を超えています  上限="))) return;
    const std::int64_t last = last_node_label();
    for (const std::int64_t l : labels) mark_label(jtarget, l, last, node_index);
  }
}

// Sets are taken in ascending number, so an element in two numbered sets ends up with the number
// of the later one.
void TForm5::rv_group_to_real_msh() {
  if (elem_count == 0 || set_count == 0) return;
  for (std::int32_t s = 1; s <= set_count && in_table(s, set_kind.size()) && in_table(s, set_name.size()); ++s) {
    if (set_kind[static_cast<std::size_t>(s)] != 2) continue;
    const std::string name = words::lower(set_name[static_cast<std::size_t>(s)]);
    std::int32_t value = 0;
    // The length limits ask for at least one character after the prefix: "pshell_4" has eight and
    // gives property 4, while "pshell_" is passed over.
    if (numbered(name, "pshell_", 7, value) || numbered(name, "psolid_", 7, value) ||
        numbered(name, "shell_", 6, value) || numbered(name, "solid_", 6, value))
      number_members(s, value, true);
    else if (numbered(name, "material_", 9, value) || (name.size() >= 5 && numbered(name, "mat_", 3, value)))
      number_members(s, value, false);
  }
}

}  // namespace rv
