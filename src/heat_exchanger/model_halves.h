// The two halves of a heat exchanger: a copy of the current model kept aside and restored,
// the kept body of the import panel, the information table that measures both, and the fit
// check between them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "heat_exchanger/half_output_sets.h"
#include "shell/model_tables.h"

namespace rv {

namespace hx {

// A body taken from the model tables: nodes (label, x, y, z, node value 4) and elements
// (eight node slots, record, two element values).
struct BodyCopy {
  std::vector<std::int32_t> label;
  std::vector<std::array<double, 3>> xyz;
  std::vector<double> value4;
  std::vector<std::array<std::int32_t, 8>> conn;
  std::vector<ElemRecord> rec;
  std::vector<std::array<double, 2>> evals;
  HalfSets sets;  // its output sets
  std::int32_t nodes() const { return static_cast<std::int32_t>(label.size()); }
  std::int32_t elems() const { return static_cast<std::int32_t>(conn.size()); }
  void clear() { *this = BodyCopy{}; }
};

// The current model as a copy (slots 1 .. node_count and 1 .. elem_count).
BodyCopy copy_of_model();

}  // namespace hx

// Reference values: column 0 the current model, 1 the kept body. 0 body mesh count nd4,
// 1 nodes, 2 elements, 3 fin base label, 4 heat-exchanger length, 5 fin count, 6 the
// command's offset, 7 number of B points.
extern std::array<std::array<double, 8>, 2> hx_ref_values;
extern hx::BodyCopy hx_model_copy;  // the panel backup
// True while the model in the tables is a join of the panel backup and the kept body.
extern bool hx_model_joined;
// The kept body, its pipe section values (rows 1 .. 19) and the script value "ddou_t".
extern hx::BodyCopy hx_kept_body;
extern std::array<double, 20> hx_kept_pipe_values;
extern double hx_kept_ddou_t;
// Half positions, entries 1 (current model) and 2 (kept body).
extern std::array<double, 3> hx_half_xmin, hx_half_xmax, hx_half_pipe;
// The information table: rows 0 (captions) .. 2, columns 0 .. 9 (program text).
extern std::array<std::array<std::string, 10>, 3> hx_info_table;

void reset_model_halves();

}  // namespace rv

namespace rv::TForm4 {
bool elem_node_keep();
void elem_node_modoshi();
void elem_node_info(int m);
bool buffa_check(bool show);
void elem_to_node();
double define_uer();
double define_migi(bool migi);
double define_pipe();
}  // namespace rv::TForm4
