// Flat face painting: the depth-ordered faces of the face list painted back to front into
// the back buffer in flat colours, with the axis-frame lines in the same order; and the
// colour ramp that turns a colour key into blue, cyan, yellow or red.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/widgets.h"

namespace rv {

// Rank of each attribute value in use: 1, 2, 3 ... in ascending order of the values. Any
// value may be ranked (no upper limit on the values); a value not in use has rank 0.
class AttributeRank {
 public:
  // The values in use, in any order, repeats allowed.
  void assign(std::vector<std::int64_t> values);
  double operator[](std::int64_t value) const;

 private:
  std::vector<std::int64_t> values_;  // sorted, unique
};
extern AttributeRank view_attr_rank;
// Puts the ranks of the attribute values back to their start (none).
void reset_attribute_rank();

}  // namespace rv

namespace rv::TForm4 {

extern double akarusa;  // brightness of the ramp colours, 0 to 1

// Puts the brightness back to its start value.
void reset_brightness();

// Ramp colour of colour key atai (callers pass the absolute value of a key).
platform::TColor BColor_Pro(std::int64_t atai);

}  // namespace rv::TForm4

namespace rv::TForm1 {

// Paints faces and axis-frame entries in the order of face_order; doushoku: shell faces seen
// from the back take the front colour.
void Byouga_em(bool doushoku);
// Draws axis-frame entry e of the face list (after face_count) as the painters do, with
// filled arrowheads when the axis dialog asks for them, or as `filled_heads` says.
void Byouga_axis_entry(std::int32_t e);
void Byouga_axis_entry(std::int32_t e, bool filled_heads);
// After a face painting: the status text (or the no-selection message) and the copy of the
// back buffer to the window.
void report_face_selection(bool found);
// The no-selection message, in the status bar and as the first line of the element list.
void report_no_selected_elements();

}  // namespace rv::TForm1
