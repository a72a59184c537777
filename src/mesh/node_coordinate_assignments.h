// Node coordinates assigned by the variable command when its name is a node reference: the
// period form (12.xyz) and the function forms (xxn(12), xyzj(12) ...). Values come from
// fields 2 to 4, in the current input system or in global coordinates as each form says.
#pragma once

#include <string>

namespace rv::TForm3 {

// The period form node.component: sets the named components of the node (created when
// missing); returns the number of periods in the name (the statement ends when it is 1 or
// more).
int period_check_set(int i, const std::string& name);

// The function forms xxn/yyn/zzn/xyzn (current system) and xxj/yyj/zzj/xyzj (global):
// false when the name is no such form or its node is missing (the caller reports it).
bool xxn_set(int i, const std::string& name);

}  // namespace rv::TForm3
