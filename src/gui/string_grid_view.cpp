/*
 * Draws a grid widget as an FLTK table and passes input back to it. refresh() copies the grid's
 * dimensions and cells and asks for a redraw when they differ; draw_cell() takes the texts from
 * that copy but colours, font and current cell straight from the widget. handle() writes the
 * clicked cell back into the widget, and a later refresh() notices the move and repaints.
 */
#include "gui/string_grid_view.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "gui/fltk_style.h"
#include "gui/widget_mirror.h"

namespace rv::gui {

StringGridView::StringGridView(platform::Widget& grid) : Fl_Table_Row(0, 0, 1, 1), grid_(grid) {
  // The table's constructor leaves a group open; without this, widgets created next would become
  // its children.
  end();
  type(SELECT_SINGLE);
  col_width_all(grid_.DefaultColWidth);
  row_height_all(grid_.DefaultRowHeight);
}

void StringGridView::refresh() {
  // The remembered values start at -1, so the first call normally applies the sizes. Negative
  // counts are passed to FLTK as 0.
  if (grid_.ColCount != cols_ || grid_.RowCount != rows_ || grid_.DefaultColWidth != col_width_ ||
      grid_.DefaultRowHeight != row_height_) {
    cols_ = grid_.ColCount, rows_ = grid_.RowCount;
    col_width_ = grid_.DefaultColWidth, row_height_ = grid_.DefaultRowHeight;
    cols(cols_ > 0 ? cols_ : 0);
    rows(rows_ > 0 ? rows_ : 0);
    col_width_all(col_width_);
    row_height_all(row_height_);
  }
  if (grid_.Col != current_col_ || grid_.Row != current_row_) {
    current_col_ = grid_.Col, current_row_ = grid_.Row;
    redraw();
  }
  if (grid_.Cells != shown_) {
    shown_ = grid_.Cells;
    redraw();
  }
}

// The cell lists may be shorter than the grid's column and row counts; positions beyond them read
// as empty text.
const std::string& StringGridView::cell(int col, int row) const {
  static const std::string empty;
  if (col < 0 || col >= static_cast<int>(shown_.size())) return empty;
  const auto& column = shown_[col];
  return row >= 0 && row < static_cast<int>(column.size()) ? column[row] : empty;
}

void StringGridView::draw_cell(TableContext context, int row, int col, int x, int y, int w, int h) {
  if (context == CONTEXT_STARTPAGE) {
    // FLTK announces each drawing pass with this context, so the font is set once here and not for
    // every cell.
    fl_font(fl_font_of(grid_.Font), fl_size_of(grid_.Font));
    return;
  }
  if (context != CONTEXT_CELL) return;
  // Fixed wins over current: a fixed cell keeps its header look even at the current position.
  const bool fixed = row < grid_.FixedRows || col < grid_.FixedCols;
  const bool current = row == grid_.Row && col == grid_.Col;
  fl_push_clip(x, y, w, h);
  fl_draw_box(fixed ? FL_THIN_UP_BOX : FL_FLAT_BOX, x, y, w, h,
              fixed ? FL_BACKGROUND_COLOR : (current ? FL_SELECTION_COLOR : fl_colour(grid_.Color)));
  fl_color(FL_GRAY);
  fl_rect(x, y, w, h);
  fl_color(current && !fixed ? FL_WHITE : fl_colour(grid_.Font.Color));
  // The text is inset by 2 pixels on both sides, so a 64-pixel cell leaves 60. "@" is doubled
  // because fl_draw() would read it as a symbol.
  fl_draw(fl_label_text(cell(col, row)).c_str(), x + 2, y, w - 4, h, FL_ALIGN_LEFT | FL_ALIGN_CLIP);
  fl_pop_clip();
}

int StringGridView::handle(int event) {
  const bool taken = forward_event(grid_, *this, event);
  // A key the grid's handler took stops here, so the table does not also act on it; mouse events
  // go on to the table either way.
  if (event == FL_KEYBOARD && taken) return 1;
  const int r = Fl_Table_Row::handle(event);
  if (event == FL_RELEASE && Fl::event_inside(this)) {
    // The cell under the pointer becomes the grid's current cell before its click handler runs.
    int row = -1, col = -1;
    ResizeFlag flag = RESIZE_NONE;
    // A release on a fixed cell or outside the cells leaves the current cell alone, but Click()
    // still runs.
    if (cursor2rowcol(row, col, flag) == CONTEXT_CELL && row >= grid_.FixedRows && col >= grid_.FixedCols) {
      grid_.Col = col;
      grid_.Row = row;
    }
    grid_.Click();
  }
  return r;
}

}  // namespace rv::gui
