/*
 * Replaces five-letter words in a batch line with the paths, names and folders of a deck, or with
 * the solver's executable. henkan_marc_line scans the line once from left to right and asks a
 * Converter, built for that line, about each position. The number k chooses both the deck and the
 * groups of words that are converted; a word outside those groups stays in the line as ordinary
 * text.
 */
#include "runs/batch_placeholders.h"

#include <array>
#include <cmath>
#include <string_view>

#include "decks/batch_slots.h"
#include "decks/solver_code.h"
#include "interpreter/command_line.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "runs/batch_line_texts.h"
#include "shell/file_names.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

namespace {

constexpr std::size_t kWordLength = 5;

// The parts of one deck path the words stand for.
struct DeckParts {
  std::string path;  // <P>
  std::string name;  // <N>: the file part
  std::string folder;          // <D>
  std::string folder_slashed;  // <D\>
};

using runs::drop_tail;

// The name is what follows the folder text by length, so Dname_path_ya has to return a leading
// part of the path. If its text were longer than the path, substr would throw.
DeckParts parts_of(const std::string& path) {
  DeckParts d;
  d.path = path;
  d.folder_slashed = TForm2::Dname_path_ya(path);
  d.folder = TForm2::Dname_EN_nashi(path);
  d.name = path.substr(d.folder_slashed.size());
  return d;
}

std::string slot_deck(int k) {
  return batch_slot_exists(k) ? run_slot_file[static_cast<std::size_t>(k)][1] : std::string();
}

// The deck <P> of a line for k.
std::string deck_for(int k) {
  if (batch_slot_exists(k)) return slot_deck(k);
  if (k == 10 || (k >= 21 && k <= 24)) return out_file_name[1];
  if (k >= 31 && k <= 34) return out_file_name[2];
  return {};
}

// Field texts are UTF-8 while the batch lines are CP932, so they are converted before being put
// in.
std::string field_text(const platform::Edit& field) { return platform::utf8_to_cp932(field.Text); }

// slv_a: the executable of the current model's solver.
std::string solver_executable() {
  // A kind not listed gives an empty text, so slv_a then disappears from the line.
  switch (std::lround(res_kind)) {
    case 11: return field_text(TForm1::e_NEi) + "\\NASTRAN.EXE";
    case 30: return field_text(TForm1::E_ABAQ);
    case 40: return field_text(TForm1::E_CAL);
    case 55: case 56: case 500: return field_text(TForm1::E_Front);
    default: return {};
  }
}

// Which words a class k converts.
struct Allowed {
  bool solver = true, aat = true, dname = true, others = true;
};

Allowed allowed_for(int k) {
  // The last digit selects the group for 21 to 34, so 22 and 32 both convert just the aat words.
  // Numbers outside that range, and 30, become 0 and convert everything, as do 25 to 29.
  switch (k % 10 == 0 || k < 21 || k > 34 ? 0 : k % 10) {
    case 1: return {true, true, true, false};
    case 2: return {false, true, false, false};
    case 3: return {false, false, true, false};
    case 4: return {true, false, false, false};
    default: return {};
  }
}

// Takes both decks apart once, so that testing a word at each position of the line does not split
// the paths again.
class Converter {
 public:
  Converter(int ii, int k) : ii_(ii), k_(k), allowed_(allowed_for(k)), deck_(parts_of(deck_for(k))) {
    // Slots 2 to 8 have a predecessor; for other numbers previous_ keeps its empty parts.
    if (k >= 2 && k <= kBatchSlots) previous_ = parts_of(slot_deck(k - 1));
  }

  // The value of `word` (five letters, lower case), or false when it is no word converted here.
  bool value(std::string_view word, std::string& out) const {
    const std::string q = "\"", a = ui_apostrophe;
    const DeckParts& p = deck_;
    if (allowed_.solver && word == "slv_a") return set(out, solver_executable());
    if (allowed_.aat) {
      if (word == "aat_1") return set(out, q + p.path + q);
      if (word == "aat_2") return set(out, q + drop_tail(p.path, 4) + q);
      if (word == "aat_3") return set(out, q + p.name + q);
      if (word == "aat_4") return set(out, q + drop_tail(p.name, 4) + q);
    }
    if (allowed_.dname) {
      // The folder comes out between doubled quotes, as in ""C:\work"".
      if (word == "dname") return set(out, q + q + p.folder + q + q);
      if (word == "dnamy") return set(out, q + q + p.folder_slashed + q + q);
    }
    if (!allowed_.others) return false;
    // Drops five characters, the extension and the last letter of the stem, and adds the word's
    // own last letter: for "beamx.inp", aat4h gives "beamh" in quotes.
    if (word == "aat2h" || word == "aat2s") return set(out, q + drop_tail(p.path, 5) + word[4] + q);
    if (word == "aat4h" || word == "aat4s") return set(out, q + drop_tail(p.name, 5) + word[4] + q);
    if (word.starts_with("bbt")) return previous(word, out);
    static constexpr std::array<std::string_view, 4> aaq = {"aaq_1", "aaq_2", "aaq_3", "aaq_4"};
    static constexpr std::array<std::string_view, 4> aaw = {"aaw_1", "aaw_2", "aaw_3", "aaw_4"};
    for (std::size_t n = 0; n < 4; ++n) {
      if (word == aaq[n]) return set(out, a + deck_text(p, n) + a);
      if (word == aaw[n]) return set(out, q + deck_text(p, n) + q);
    }
    if (word == "qname") return set(out, a + p.folder + a);
    if (word == "qnamy") return set(out, a + p.folder_slashed + a);
    if (word == "wname") return set(out, q + q + p.folder + q + q);
    if (word == "wnamy") return set(out, q + q + p.folder_slashed + q + q);
    return false;
  }

 private:
  static bool set(std::string& out, const std::string& v) {
    out = v;
    return true;
  }
  // <P>, <P4>, <N>, <N4> for n = 0 .. 3.
  static std::string deck_text(const DeckParts& p, std::size_t n) {
    switch (n) {
      case 0: return p.path;
      case 1: return drop_tail(p.path, 4);
      case 2: return p.name;
      default: return drop_tail(p.name, 4);
    }
  }
  // The bbt words: the previous slot's deck, without quotes.
  bool previous(std::string_view word, std::string& out) const {
    const DeckParts& b = previous_;
    std::string v;
    if (word == "bbt_1") v = b.path;
    else if (word == "bbt_2") v = drop_tail(b.path, 4);
    else if (word == "bbt2h" || word == "bbt2s") v = drop_tail(b.path, 5) + word[4];
    else if (word == "bbt_3") v = b.name;
    else if (word == "bbt_4") v = drop_tail(b.name, 4);
    else if (word == "bbt4h" || word == "bbt4s") v = drop_tail(b.name, 5) + word[4];
    else return false;
    // Slot 1 has no previous deck, so a message is written and the word is replaced by nothing. It
    // still counts as converted, so it does not remain in the line.
    if (k_ == 1) {
      TForm2::Write_Message(ii_, words::J("エラー　1番目の実行で　bbtは利用できません。"));
      v.clear();
    }
    return set(out, v);
  }

  int ii_;
  int k_;
  Allowed allowed_;
  DeckParts deck_;
  DeckParts previous_;
};

}  // namespace

// Inserted values are not scanned again, so a folder that happens to contain "dname" stays intact.
// A word is found anywhere, even inside longer text: "xaat_1" keeps its x and converts the rest. A
// line shorter than five characters is returned unchanged.
std::string TForm1::henkan_marc_line(const std::string& Line, int ii, int k) {
  if (Line.size() < kWordLength) return Line;
  const Converter converter(ii, k);
  std::string out;
  out.reserve(Line.size());
  std::size_t p = 0;
  while (p < Line.size()) {
    if (p + kWordLength <= Line.size()) {
      std::string value;
      // Only the lookup is in lower case, so AAT_1 matches too, while text that is no word is
      // copied from the line in its own case.
      if (converter.value(words::lower(Line.substr(p, kWordLength)), value)) {
        out += value;
        p += kWordLength;
        continue;
      }
    }
    // A double-byte character is copied whole: its second byte never starts a word.
    const std::size_t n = platform::is_cp932_lead(static_cast<unsigned char>(Line[p])) && p + 1 < Line.size() ? 2 : 1;
    // A lead byte at the very end of the line has no partner and is copied alone.
    out.append(Line, p, n);
    p += n;
  }
  return out;
}

}  // namespace rv
