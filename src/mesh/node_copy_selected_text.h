// Pieces the copies of the selected nodes share on top of the node copy core: the letters each
// form knows, the evaluation of the items while a copy runs, the description of the items and
// the run messages of the node writer's errors.
#pragma once

#include <string>

#include "mesh/node_copy_core.h"

namespace rv::mesh {

// Keeps only the letters in `allowed` (of "mkin"); a cell with another letter is an
// expression like any other item. The modes, c and the keep flags follow the letters kept.
void keep_letters(CopyItems& items, const std::string& allowed);

// Evaluates the items of the axes without a letter while a copy runs. An error written before
// (a coincidence in the node line, which lets the command go on) does not stop it; a new
// expression error does (false).
bool evaluate_items_in_copy(int i, CopyItems& items);

// The description of the items of a row copy: "Coordinate " and the kept axes, end values,
// mirror planes, end increments or increments, in English and in Japanese.
void describe_row_items(const CopyItems& items, std::string& english, std::string& japanese);

// The run messages of the node writer's errors in the copies of the selected nodes; the
// cylindrical copy writes some of them in Japanese in both languages.
void say_selected_place_error(int i, PlaceError e, bool cylindrical);

// A number in the copy reports: ten characters with two exponent digits.
std::string copy_number_text(double value);

}  // namespace rv::mesh
