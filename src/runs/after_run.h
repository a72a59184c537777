// What a slot shows after its run: the output size, the run time and the deck-to-result
// label; and the run picture moved to its final name.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

extern std::uint32_t run_start_tick;  // millisecond tick just before a slot's batch started
extern std::uint32_t run_end_tick;    // millisecond tick when its run was seen finished

extern std::int32_t scr_total_time;  // milliseconds of the last solver run
// Result-file extension of the chosen solver (".out", ".frd" ...); empty: the extension of the
// slot's result file.
extern std::string run_result_ext;

// Puts the run times and the result extension back to their start values.
void reset_after_run();

// The millisecond tick of the clock (wraps at 2^32).
std::uint32_t run_tick();

}  // namespace rv

namespace rv::TForm1 {

bool ktemp_check(int k);  // the after-run display of slot k
void jpeg_make(int k);    // moves slot k's run picture to its final name

}  // namespace rv::TForm1

namespace rv::TForm3 {

// Output size in thousands of bytes from a completion-marker listing; 0 when there is none.
double youryou_ktdir(const std::string& listing_path);

}  // namespace rv::TForm3

namespace rv::TForm4 {

int Time_Time_sum(std::uint32_t later, std::uint32_t earlier);  // later - earlier, modulo 2^32
std::string Time_Time_S100(std::int32_t s);                       // elapsed-time text
void Delete_KTDir();                                              // deletes the completion marker
bool KTDir_check(const std::string& line);                        // the marker-line test
std::string KTDir_check_B(const std::string& batch_path);         // empty, or the refusal text

}  // namespace rv::TForm4
