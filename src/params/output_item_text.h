// Script-side text services of the output commands: the quote check of an output text, the
// final text of an output item, and the file name that an output-file change gives.
#pragma once

#include <string>

namespace rv {

extern std::string out_title;       // the deck title that "mtitle" stands for
extern std::string path_data_name;  // name of the current model data file ("data_name")

// Puts the two texts back to their start values.
void reset_output_texts();

}  // namespace rv

namespace rv::TForm4 {

// True when the double quotes of the text are balanced before any "!" outside quotes;
// otherwise writes "No sentence" against line i and returns false.
bool bufcheck(int i, const std::string& text);

// The file name for a file-change entry (new name followed by its code in three characters):
// a full path unchanged; code -10 to 10 replaces the tail of `deck`; 99 and 999 put the name
// into the folder of `deck`; any other code keeps `deck`.
std::string Change_output_name(const std::string& deck, const std::string& entry);

}  // namespace rv::TForm4

namespace rv::TForm5 {

// The final text of output item `buf` of the command on line i: variables substituted, the
// title keywords replaced, a single quoted text taken as it stands, anything else evaluated
// as a text expression. Errors are run messages against line i.
std::string shutu_buf_to_buf(int i, const std::string& buf);

}  // namespace rv::TForm5
