/*
 * Walks the forms, then each one's widgets, comparing state with design so that untouched ones
 * skip the reset.
 */
#include "widget_restore.h"

#include "platform/widgets.h"

namespace rv::fuzz {

void restore_changed_widgets() {
  for (platform::Form* form : platform::all_forms()) {
    if (form->created() || form->closed()) {
      form->reset_all();
      continue;
    }
    // The cast limits the comparison to the WidgetState part.
    if (!(static_cast<const platform::WidgetState&>(*form) == form->design())) form->reset();
    for (platform::Widget* widget : form->widgets())
      if (!(static_cast<const platform::WidgetState&>(*widget) == widget->design())) widget->reset();
  }
}

}  // namespace rv::fuzz
