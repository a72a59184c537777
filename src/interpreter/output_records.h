// The output list: one record per output command of a run, in script order. Saving the
// model replays it through the card writers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rv {

// Kinds of output records (the card writer that a save calls for each).
enum OutputKind : std::int32_t {
  kOutFileStart = 0,    // start of the next output file
  kOutNodeSet = 1,      // node output set
  kOutNodeCard = 2,     // node card statement, first card
  kOutNodeCardMore = 3, // node card statement, card 2 to 6
  kOutDigits = 5,       // digits setting
  kOutFileRename = 7,   // output file name change
  kOutElemCard = 12,
  kOutElemCardMore = 13,
  kOutNisa = 14,
  kOutQuad4 = 15,
  kOutQuadr = 16,
  kOutCQuad4 = 17,
  kOutCQuadr = 18,
  kOutHexa8 = 19,
  kOutElfNode = 21,
  kOutPenta6 = 23,
  kOutPenta15 = 24,
  kOutHexa20 = 26,
  kOutTetra4 = 28,
  kOutTetra10 = 29,
  kOutAnsys = 50,
  kOutElfElem = 52,
  kOutAbaqus = 55,
  kOutAbaqusTemp = 56,
  kOutMarcFixed = 60,
  kOutMarcComma = 61,
  kOutMarcNodeCard = 62,
  kOutMarcElemCard = 63,
  kOutHeatTransfer = 121,
};

struct OutputRecord {
  std::int32_t kind = 0;
  std::int32_t line = 0;  // script line index of the command
  std::int32_t slot = 0;  // registered script slot
  std::int32_t file = 0;  // script file number (1: the main file)
  std::int32_t unit = 0;  // Marc element unit number
};

struct DigitFormat {
  std::int32_t real_digits = 12;
  std::int32_t exp_digits = 2;
  std::int32_t int_digits = 0;
};

extern std::vector<OutputRecord> out_list;  // records 1 to cap_out_file - 1
extern std::int32_t out_count;
extern std::int32_t out_file_number;
extern std::int32_t out_file_count;
extern std::int32_t out_rename_count;
extern std::int32_t out_set_count;
extern std::int32_t out_card_line_count;
extern std::int32_t out_real_digits, out_exp_digits, out_int_digits;
constexpr int kDigitFormats = 9;
extern std::array<DigitFormat, kDigitFormats + 1> out_digit_formats;  // entries 1 to 9
extern std::int32_t out_digit_format_count;

// The last record that fits: cap_out_file - 1.
std::int32_t out_list_limit();
bool out_list_full();

// Appends a record of the kind; with_place fills line, slot and file. Returns the record, or
// nullptr when the list is full (the caller refuses the line).
OutputRecord* append_output_record(std::int32_t kind, int line, bool with_place);

// Appends the current digit settings as the next digit format; false when all are taken.
bool append_digit_format();

// Start values of the output list (run start).
void reset_output_list();

}  // namespace rv
