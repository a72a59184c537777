/*
 * Converts program text from CP932 to UTF-8 for the message box; tell stays silent in a
 * command-line run.
 */
#include "heat_exchanger/hx_messages.h"

#include "decks/command_line_run.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"

namespace rv::hx {

void show_message(const std::string& program_text) { platform::message_box(platform::cp932_to_utf8(program_text)); }

void tell(const std::string& program_text) {
  if (!command_line_run()) show_message(program_text);
}

}  // namespace rv::hx
