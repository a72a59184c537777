// Items of the parameter table: the items command names up to seven groups of table rows,
// which the parameter window shows as tabs ("ALL" and one tab per item).
#pragma once

#include <array>
#include <string>

namespace rv::TForm2 {

constexpr int kParamItems = 7;
// Item names 1..7 (program text); an empty name shows as "Item-" and its number.
extern std::array<std::string, kParamItems + 1> Koumoku;

}  // namespace rv::TForm2

namespace rv::TForm5 {

// The items command on script line i: names from fields 1..7, surrounding quotes removed;
// an empty field keeps the name.
void set_koumoku(int i);
// The parameter window's item tabs rebuilt from the names and the largest item number.
void koumoku_set();
// True when a row of item number kx shows under tab j4 (tab 0 shows every row).
bool cjyousuu_on(int j4, int kx);

}  // namespace rv::TForm5

namespace rv {
void reset_item_tabs();
}  // namespace rv
