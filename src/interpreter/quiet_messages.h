// Messages that rapid mode drops: a statement that would make a long text only to have it
// dropped asks first.
#pragma once

namespace rv::TForm2 {

// For a text that is no error or warning: true when Write_Message would only count it and drop
// it (a negative line, or rapid mode before any stop); the call is then counted here, so a
// caller can leave the text unmade.
bool drop_plain_message(int i);

}  // namespace rv::TForm2
