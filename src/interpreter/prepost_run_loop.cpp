// The run of the slot-6 routine-processing script: the file's lines walk the run loop from a
// hidden list, so that the script in the editor stays as it is; with the routine-processing
// run mode checked the view is not redrawn during the run and a chained file ends the run.
#include <string>

#include "interpreter/editor_text.h"
#include "interpreter/run_loop.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "platform/files.h"
#include "script_window/script_window.h"

namespace rv {

void TForm4::Trace_Memo_4(bool) {
  using words::J;
  platform::TextReadResult read = platform::read_text_lines(path_script);
  if (!read.ok) {
    TForm2::Write_Message(0, "ERROR  ERROR Script" + path_script + " cannot be read. " + read.error,
                          J("エラー 　ファイル　") + path_script + J(" を読めません ") + read.error);
    return;
  }
  script_text::HiddenText hidden(std::move(read.lines));
  TForm2::Trace_memo();
}

}  // namespace rv
