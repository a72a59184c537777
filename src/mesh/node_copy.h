// The node copy command over a numbered range of nodes and the forms it hands over to: the
// renumbering copy (count -2), the normal-offset copy ("n" on y and z), the arc copy keeping
// the width ("j"/"jw" in cell 8) and the array copy ("a[]" in one of cells 6 to 8).
#pragma once

#include <cstdint>
#include <string>

namespace rv::TForm2 {

// Declared with the command routines: void Set_Node_Copy(int i).

// The renumbering copy of line i: the range once, under consecutive numbers.
void Set_Node_Copy_m2(int i);
// The normal-offset copy: ngen rows offset by up to hh along the in-plane normal of the
// source row n1..n2 (step nstep), towards the axis of the cylindrical system; rows numbered
// by zoub, joined by element form n12.
void Set_Node_copy_n(int i, int ngen, int zoub, int n1, int n2, int nstep, int n12, double hh);

}  // namespace rv::TForm2

namespace rv::TForm3 {

// The arc copy keeping the width, range form and selected-nodes form ("sall" in cell 3).
void Set_Node_copy_r(int i);
// Declared with the command routines: void Set_Node_copy_h(int i) (the array copy).

}  // namespace rv::TForm3

namespace rv::mesh {

// A numbered range of source nodes: n1, n1 + h, ..., n2.
struct SourceRange {
  std::int64_t n1 = 0, n2 = 0, h = 1;
  std::int64_t places() const;                       // |n2 - n1| / |h| + 1
  std::int64_t number(std::int64_t k) const { return n1 + (k - 1) * h; }  // place k from 1
};

// Texts of the step refusals, which differ a little between the forms.
struct RangeTexts {
  const char* plus_en;       // h > 0 with n2 < n1
  const char* plus_ja_tail;  // after "…正(" h
  const char* minus_en;      // h < 0 with n1 < n2
  const char* minus_ja_tail; // after "…負(" h
  const char* divide_en; // |n2 - n1| not divisible by |h|
  const char* divide_ja;
};
extern const RangeTexts kCopyRangeTexts;

// The step checks of a range; writes the refusal and returns false.
bool check_range_steps(int i, const SourceRange& r, const RangeTexts& texts);

// True when at least one number of the range names an existing node; refuses with the
// "does not exist" message otherwise.
bool range_has_sources(int i, const SourceRange& r);

// True when the quadrilateral bands of element form n12 over ngen rows of the range fit the
// element table (checked before a copy writes anything); refuses with the table message.
bool band_room(int i, int ngen, const SourceRange& r, int n12);

}  // namespace rv::mesh
