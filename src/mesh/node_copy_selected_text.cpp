/*
 * Handles the coordinate items of the selected-node copies and words their messages. keep_letters
 * cuts the item letters down to those a form allows and derives the mode flags again.
 * evaluate_items_in_copy works out the unlettered items while the copy runs, once the caller has
 * set the variables of the current source. The other functions turn placing errors, numbers and
 * the finished items into text and change no items.
 */
#include "mesh/node_copy_selected_text.h"

#include <array>

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "shell/capacities.h"
#include "shell/number_text.h"

namespace rv::mesh {

void keep_letters(CopyItems& items, const std::string& allowed) {
  bool dropped = false;
  for (char& l : items.letter)
    if (l != 0 && allowed.find(l) == std::string::npos) l = 0, dropped = true;
  // With no letter removed, the flags still match the letters and stay as they were read.
  if (!dropped) return;
  // The flags may rest on a letter just removed, so they are rebuilt from the remaining ones. If
  // "i" is dropped from "i", "k", 5, mirror is cleared and only the end increment is left.
  items.end_value = items.all_axes;
  items.end_increment = items.mirror = items.normal = false;
  items.c = items.all_axes ? 0 : 1;
  for (char l : items.letter) {
    if (l == 'm') items.end_value = true, items.c = 0;
    if (l == 'k') items.end_increment = true, items.c = 1;
    if (l == 'i') items.mirror = true, items.c = 1;
    if (l == 'n') items.normal = true;
  }
  const char kept = items.end_value ? 'm' : items.end_increment ? 'k' : items.mirror ? 'i' : 0;
  // An axis counts as kept only when a single mode is in use and the axis carries its letter. For
  // "m", 50, "m" that is x and z.
  for (int a = 0; a < 3; ++a) items.keep[a] = items.modes_used() == 1 && kept != 0 && items.letter[a] == kept;
}

bool evaluate_items_in_copy(int i, CopyItems& items) {
  // A stop that was already set on entry is not taken as a failure of these items.
  const bool earlier = scr_error_stop != 0;
  for (int a = 0; a < 3; ++a) {
    // Axes with a letter have no number to evaluate, so their value is left alone.
    if (items.letter[a] != 0) continue;
    items.value[a] = items.text[a].empty() ? 0.0 : TForm2::Buf_To_Float(i, items.text[a]);
    if (scr_error_stop && !earlier) return false;
  }
  return true;
}

// The flag selects the wording only: with it, the number-limit message is Japanese in both
// languages and the full-table message goes straight to Write_Message.
void say_selected_place_error(int i, PlaceError e, bool cylindrical) {
  using words::J;
  switch (e) {
    case PlaceError::none: return;
    case PlaceError::label_too_high: {
      const std::string ja = J("エラー　節点番号上限 ") + num(cap_node_label) + J(" を超えました");
      say(i, cylindrical ? ja : "ERROR. Exceed limitation node number " + num(cap_node_label), ja);
      return;
    }
    case PlaceError::label_not_positive:
      say(i, "Error error node number must be greater than zer0", J("エラー　節点番号は正の整数でなくてはなりません。"));
      return;
    case PlaceError::table_full:
      if (cylindrical) TForm2::Write_Message(i, J("エラー　節点数が上限 ") + num(cap_count) + J(" を超えました"));
      else
        say(i, "Error Error Total number of nodes exceed limitation ", J("エラー　節点数が") + num(cap_count) + J("を超えています。"));
      return;
  }
}

std::string copy_number_text(double value) { return TForm1::henkan_xxx_keta_e2(value, 10, 2); }

// Appends to both texts rather than replacing them. The kept test comes first in the loop because
// a kept axis has no value of its own to show.
void describe_row_items(const CopyItems& items, std::string& english, std::string& japanese) {
  using words::J;
  static const char* const axis[] = {"X", "Y", "Z"};
  english += "Coordinate ";
  if (!items.letter_mode()) {
    english += "(X,Y,Z) Add (Coordinate ";
    japanese += J(" 座標増分=(");
    for (int a = 0; a < 3; ++a) {
      english += copy_number_text(items.value[a]) + ",";
      japanese += copy_number_text(items.value[a]) + ",";
    }
    english += ") at Each Copy ";
    japanese += ")";
    return;
  }
  for (int a = 0; a < 3; ++a) {
    const std::string x = axis[a];
    if (items.keep[a]) {
      english += x + " Original ";
      japanese += x + J("座標は元の値 ");
      continue;
    }
    const std::string v = copy_number_text(items.value[a]) + "  ";
    if (items.end_value) {
      english += x + " " + v;
      japanese += x + J("座標は") + v;
    } else if (items.mirror) {
      english += x + " Mirror at " + v;
      japanese += x + J("座標対称値は") + v;
    } else {
      english += x + " add " + v;
      japanese += J("最終") + x + J("座標増分 ") + v;
    }
  }
}

}  // namespace rv::mesh
