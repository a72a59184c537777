// The parameter title line: the values of a heat-exchanger model in one compact,
// letter-tagged line beginning " Xq,", which an output text gets in place of "rv_tit".
#pragma once

#include <string>

namespace rv::TForm1 {
std::string Title_quelbarn();
}  // namespace rv::TForm1
