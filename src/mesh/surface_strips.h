// Surface strips: a line of selected nodes, cleared of coincident duplicates and ordered from
// an extreme node by nearest neighbours, swept step by step along a vector, the swept band
// covered with quadrilaterals. Two command forms with the same result: "面要素作成"
// (Set_men_mk, messages in both languages, its own scratch line) and "flatsurface" (Set_men,
// Japanese messages, the line kept in edge list column 1).
#pragma once

#include <cstdint>
#include <vector>

namespace rv::mesh {

// Removes coincident entries from positions 1 .. n of `line` (node slots): of every pair
// whose squared distance over coordinates kk1 .. kk2 (1 x to 3 z) is below delt² (at most
// delt² with `inclusive`), the entry of the larger node number goes (the later one on equal
// numbers). The kept entries move to the front in their order; the positions after them keep
// what they held. Returns the number kept.
std::int32_t remove_coincident(std::vector<std::int32_t>& line, std::int32_t n, int kk1, int kk2, double delt,
                               bool inclusive);

// Orders positions 1 .. n of `line` as a nearest-neighbour path that starts at the entry of
// the largest coordinate |kkx| (kkx >= 0) or the smallest (kkx < 0), the first on ties; with
// no such axis (kkx 0 or beyond 3) at the first entry.
void order_line_from_end(std::vector<std::int32_t>& line, std::int32_t n, int kkx);

}  // namespace rv::mesh

namespace rv::TForm2 {

// The commands (declared with the command routines): Set_men_mk(int i), Set_men(int i).

// The same two steps on column kk (1 to 3) of the edge list, over its row count.
void kasanari_shoukyo(int kk, int kk1, double delt, int kk2);
void narabi_kae_3(int kk, int kkx);

}  // namespace rv::TForm2
