// A widget put back to its design state, field by field, and the byte comparison that the
// put-back of plain program data uses.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/put_back.h"
#include "platform/widgets.h"

namespace rv::platform {

namespace {

bool same_panel(const StatusPanel& a, const StatusPanel& b) { return a.Width == b.Width && same_text(a.Text, b.Text); }

// Each field is put back only where it differs: the widgets a reset finds changed are mostly
// moved or retitled, and writing their lists and grids anew would copy every item.
using platform::put_back;

void put_back(std::vector<StatusPanel>& field, const std::vector<StatusPanel>& design) {
  if (field.size() != design.size() || !std::equal(field.begin(), field.end(), design.begin(), same_panel))
    field = design;
}

void put_back(FontSpec& font, const FontSpec& design) {
  put_back(font.Name, design.Name);
  font.Size = design.Size;
  font.Color = design.Color;
  font.Bold = design.Bold;
  font.Fixed = design.Fixed;
}

// A field added to the widget state must be put back below as well.
static_assert(sizeof(WidgetState) == 352, "put every field of WidgetState back in put_back_design");
static_assert(sizeof(FontSpec) == 48, "put every field of FontSpec back in put_back(FontSpec&)");

void put_back_design(WidgetState& s, const WidgetState& d) {
  put_back(s.Caption, d.Caption);
  put_back(s.Text, d.Text);
  put_back(s.Hint, d.Hint);
  s.Color = d.Color;
  put_back(s.Font, d.Font);
  s.BevelOuter = d.BevelOuter;
  s.BevelInner = d.BevelInner;
  s.BevelWidth = d.BevelWidth;
  s.Visible = d.Visible;
  s.Enabled = d.Enabled;
  s.Checked = d.Checked;
  s.ReadOnly = d.ReadOnly;
  s.Left = d.Left;
  s.Top = d.Top;
  s.Width = d.Width;
  s.Height = d.Height;
  s.ItemIndex = d.ItemIndex;
  put_back(s.Items, d.Items);
  put_back(s.Lines, d.Lines);
  s.SelStart = d.SelStart;
  s.SelLength = d.SelLength;
  s.ColCount = d.ColCount;
  s.RowCount = d.RowCount;
  put_back(s.Cells, d.Cells);
  s.Col = d.Col;
  s.Row = d.Row;
  s.DefaultColWidth = d.DefaultColWidth;
  s.DefaultRowHeight = d.DefaultRowHeight;
  s.FixedCols = d.FixedCols;
  s.FixedRows = d.FixedRows;
  s.Position = d.Position;
  s.Min = d.Min;
  s.Max = d.Max;
  put_back(s.Panels, d.Panels);
  s.TabIndex = d.TabIndex;
  s.Tag = d.Tag;
}

}  // namespace

void Widget::reset() { put_back_design(*this, design_); }

bool same_bytes(const void* a, const void* b, std::size_t size) {
  return bytes_alike(static_cast<const char*>(a), static_cast<const char*>(b), size);
}

}  // namespace rv::platform
