/*
 * Each query passes its line index and its own name to pending::not_built, then returns 0 so the
 * caller has a defined number while the run stops.
 */
#include "interpreter/pending_queries.h"

#include "interpreter/pending_services.h"

namespace rv::TForm3 {
double solid_taiseki_all(int i, int, int) {
  pending::not_built(i, "TForm3.solid_taiseki_all");
  return 0;
}
double solid_shell_menseki_all(int i, int, int, int) {
  pending::not_built(i, "TForm3.solid_shell_menseki_all");
  return 0;
}
}  // namespace rv::TForm3

namespace rv::TForm4 {
std::int32_t elem_sel_near(int i, int, int, double, double, double) {
  pending::not_built(i, "TForm4.elem_sel_near");
  return 0;
}
}  // namespace rv::TForm4

