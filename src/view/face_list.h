// The face list of the model view: one entry per element face of the evaluation region with
// a colour key, four corner node slots and a mark; bars become eight-sided tubes; faces
// shared by two solids and solid faces turned away are removed by the outer-face reduction;
// the axis frame is appended so that it takes part in the depth sort.
#pragma once

#include <cstdint>
#include <vector>

#include "view/face_list_cache.h"

namespace rv::TForm1 {

// Builder with attribute keys and selection marks: mm 0 twin search, 1 standard,
// 2 selected elements, 4 elements made by the current script file.
void men_make_mac(int mm);
// Builder for face displays: marks faces whose corner nodes are all shown; solid keys are
// solver face numbers.
void Men_make_px3();
// Builder for attribute colouring; solid keys are solver face numbers.
void men_make_px2f();
// Builder of the face-number mesh display: one face per element, no reduction.
void Men_make_px2t();
// Rebuilds the list with the builder the display state asks for.
void byouga_byouga();
// Appends the 3 × view_axis_divisions + 14 axis-frame entries after face_count (false, and
// nothing appended, when the list has no room for them).
bool men_make_jiku();
// Number of axis-frame entries.
std::int32_t axis_entry_count();
// Entries the face list holds (the size of the face capacity, whatever its sign).
std::int32_t face_capacity();

}  // namespace rv::TForm1

namespace rv::TForm3 {

// Outer-face reduction, and its variant for face displays.
void mele_redu_all();
void mele_redu_all3();
// The reduction in two steps: the entries of a fresh build that it keeps whatever the view
// (attribute faces; solid faces without a twin or between a marked and an unmarked element),
// then the ones of those that it keeps in this view, written to entries 1 .. face_count.
std::vector<TForm1::KeptFace> faces_kept_whatever_the_view();
void keep_facing(const std::vector<TForm1::KeptFace>& kept);
// Quadratic shells: 1 puts their second four nodes into slots 1-4 (keeping the row in the
// shadow row elem_count + i), 2 puts the first four back.
void shell_shell_change(int jj);

}  // namespace rv::TForm3
