// Operations on the node chains of the edge list (column c of rows 1 .. its row count is chain
// c, node slots in order): the height of an arc over a chain node, a point at a distance from
// chain 1, a band of shells between chains 1 and 2, the nearest-neighbour reordering of a
// chain, and the sign function. No command word leads to them; the script window's
// routines call them.
#pragma once

#include <cstdint>

namespace rv::TForm2 {

// 1 when x1 is 0 or more, else -1.
int Sgn(double x1);

// Height above the chord of a circle of radius r that touches the chain-1 node of row k, at
// the distance of node slot nn from that node: sqrt(r² - u²) Sgn(r), u = max(0, r - d).
double Define_z(int i, std::int32_t nn, std::int32_t k, double r);

// The point at distance haba from the chain-1 node of row kk on the line towards (xp, yp,
// zp), refined four times on the nearest chain-1 node (whose slot goes to column 3 of row
// kk); the point goes to scr_csys_out[1..3].
void Define_xyz_haba(double xp, double yp, double zp, double haba, std::int32_t kk);

// kosu + 2 new nodes per row on the line from the chain-1 node to the chain-2 node of the
// row (numbers from istart on, row by row), spaced by the values of work_value (entries 0 ..
// kosu + 1; the reference values h and o in entries 20,000 and 20,001), and four-node shells
// between neighbouring rows, the last row joined to the first when both chains are rings.
void Aida_sakusei(int i, std::int32_t istart, std::int32_t kosu);

// Reorders chain kk (1 to 3) into a nearest-neighbour path from its node nearest to (xp, yp,
// zp).
void narabi_kae_z(int kk, double xp, double yp, double zp);

}  // namespace rv::TForm2
