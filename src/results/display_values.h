// Display values: the one value per node that contours, value lists and extreme-value marks
// show, made from the result tables for the post panel's item, layer, node/element choice and
// step. Each solver family has one routine, entered in the dispatch table of
// display_values.cpp by the rounded result kinds it serves; the panel's dispatcher calls the
// routine of the loaded result, lets a per-node expression item replace the values, and then
// finds the extreme values and the ranking.
//
// A node that the routine does not reach has no value for the item (a stress item at a node of
// an element family without stresses): it is left out of the range, the ranking and the bands,
// rather than showing the previous item's value.
#pragma once

#include <cstdint>

namespace rv::results {

// A value routine fills res_value for the panel's current choices through put_value (or writes
// res_value for every node and calls put_all_values).
// Value v for node slot i, which then has a value.
void put_value(std::int32_t i, double v);
// Every node slot 1 .. node_count has a value (the routine wrote res_value for all of them).
void put_all_values();
// Whether node slot i has a value of the item shown.
bool has_value(std::int32_t i);

// The rounded result kind whose routine fills the values (57 with an .frd file counts as 40).
int display_kind();

void reset_display_values();

}  // namespace rv::results

namespace rv::TForm11 {

// Fills res_value for the current item, layer, node/element choice and step. jj 11 (drawing):
// then the extreme values and the ranking; any other jj (the listing window's 6) skips them and
// evaluates an expression item over the selected nodes instead of the shown ones.
void n_atai_set(int jj);

// Value routines of the general families: the temperature column (NISA heat, FrontISTR heat).
void Nisa_Heat_set();
// CalculiX and FrontISTR results: node values by item.
void CalculiX_set();
void CalculiX_Static_set_node();

}  // namespace rv::TForm11
