// Range selectors: node number ranges, node coordinate ranges, nodes made by the current
// script file, element number and attribute ranges, and the overlap check of repeated
// number ranges. Each applies one criterion, taken over all its repeats as one match set,
// to the selected flags by sel_mode (see selection_model.h).
#pragma once

#include <cstdint>
#include <string>

#include "shell/model_tables.h"

namespace rv::selection {

// Field k of an element record: 0 kind, 1 property, 2 material, 3 type, 4 element number.
std::int32_t elem_field(const ElemRecord& r, int k);

// A script-array element reference: text ending in "]" whose "[" is followed by an index
// of one to three digits. name and index receive the parts.
bool array_reference(const std::string& item, std::string& name, std::int32_t& index);

}  // namespace rv::selection

namespace rv::TForm4 {
// Node number range from the range registers (items 8 and 9 of line i: outer repeats).
void set_nselm_n(int i);
// Node coordinate range along axis kx (1-3; 31-33 array form) in system iw (0, 11, 12),
// shifted by add per repeat.
void setten_zahyou_sel(int i, int kx, int iw, double add);
// Nodes made by the current script file (byte [4] clear).
void set_nselm_v(int i);
// Element range over the slot index (kpr 0) or |field kpr| of the element record.
void set_eselm(int i, int kpr);
}  // namespace rv::TForm4

namespace rv::TForm3 {
// True when the repeats of a number range may run: repeated ranges with step ±1 must not
// overlap.
bool add_hantei(int i, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t iter7,
                std::int32_t add1, std::int32_t nrep, std::int32_t add2);
}  // namespace rv::TForm3
