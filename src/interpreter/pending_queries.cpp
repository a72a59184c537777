#include "interpreter/pending_queries.h"

#include "interpreter/pending_services.h"

#define RV_STAND_IN __attribute__((weak))

namespace rv::TForm3 {
RV_STAND_IN double solid_taiseki_all(int i, int, int) {
  pending::not_built(i, "TForm3.solid_taiseki_all");
  return 0;
}
RV_STAND_IN double solid_shell_menseki_all(int i, int, int, int) {
  pending::not_built(i, "TForm3.solid_shell_menseki_all");
  return 0;
}
}  // namespace rv::TForm3

namespace rv::TForm4 {
RV_STAND_IN std::int32_t elem_sel_near(int i, int, int, double, double, double) {
  pending::not_built(i, "TForm4.elem_sel_near");
  return 0;
}
}  // namespace rv::TForm4

namespace rv::TForm5 {
RV_STAND_IN double setten_sel_near(int i, int, int, int, double, double, double) {
  pending::not_built(i, "TForm5.setten_sel_near");
  return 0;
}
}  // namespace rv::TForm5
