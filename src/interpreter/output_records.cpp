/*
 * Keeps the growing list of output records together with the counters and digit settings that go
 * with it. Records and digit formats are both stored from index 1, with the count equal to the
 * last index in use. Appending refuses when the capacity is reached, and a reset restores the
 * counters and formats without touching the record storage.
 */
#include "interpreter/output_records.h"

#include <algorithm>

#include "interpreter/run_state.h"
#include "shell/capacities.h"
#include "shell/start_values.h"

namespace rv {

std::vector<OutputRecord> out_list;
std::int32_t out_count = 0;
std::int32_t out_file_number = 0;
std::int32_t out_file_count = 0;
std::int32_t out_rename_count = 0;
std::int32_t out_set_count = 0;
std::int32_t out_card_line_count = 0;
std::int32_t out_real_digits = 12, out_exp_digits = 2, out_int_digits = 0;
std::array<DigitFormat, kDigitFormats + 1> out_digit_formats{};
std::int32_t out_digit_format_count = 0;

namespace {

// Has to stand after the variables it lists, since initialisation within a source file follows
// definition order and their starting values must be set first.
const StartValues kOutputListStart(out_count, out_file_number, out_file_count, out_rename_count,
                                   out_set_count, out_card_line_count, out_real_digits,
                                   out_exp_digits, out_int_digits, out_digit_formats,
                                   out_digit_format_count);

}  // namespace

std::int32_t out_list_limit() { return cap_out_file - 1; }

bool out_list_full() { return out_count >= out_list_limit(); }

// The pointer is valid until a later append enlarges the vector, which may move the records;
// nullptr means the list is full.
OutputRecord* append_output_record(std::int32_t kind, int line, bool with_place) {
  if (out_list_full()) return nullptr;
  // Grown as records come (up to the capacity), so a short script touches only its records.
  const auto need = static_cast<std::size_t>(out_count) + 2;
  if (out_list.size() < need)
    out_list.resize(std::min(std::max(need, 2 * out_list.size()), static_cast<std::size_t>(std::max(cap_out_file, 2))));
  ++out_count;
  OutputRecord& r = out_list[out_count];
  // After a reset the storage is reused, so old contents must be cleared; without with_place the
  // place fields keep their defaults.
  r = {};
  r.kind = kind;
  if (with_place) {
    r.line = line;
    r.slot = scr_slot;
    r.file = scr_file_count;
  }
  return &r;
}

bool append_digit_format() {
  if (out_digit_format_count >= kDigitFormats) return false;
  out_digit_formats[++out_digit_format_count] = {out_real_digits, out_exp_digits, out_int_digits};
  return true;
}

void reset_output_list() { kOutputListStart.restore(); }

}  // namespace rv
