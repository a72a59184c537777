// The headless widget model.
//
// Widgets are plain state objects with the properties the program sets and reads back, and
// event slots that the program wires and the desktop backend (or a test) fires. Each widget
// knows its window and its parent. A window's widgets are objects in the window's namespace,
// defined in one source file in creation order, the Form first:
//
//   namespace rv::TForm1 {
//   platform::Form Form{"Form1", {.Caption = "RodarUvur", .Width = 900, .Height = 600}};
//   platform::Panel Teisi{Form, "Teisi", {.Caption = "停止", .Left = 4, .Width = 45}};
//   }
//
// The state given at construction is the design state: reset() puts it back. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rv::platform {

// Colour value: red in the low byte, then green, then blue, top byte 0.
using TColor = std::uint32_t;
constexpr TColor rgb(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr TColor clBlack = rgb(0, 0, 0);
constexpr TColor clWhite = rgb(255, 255, 255);
constexpr TColor clRed = rgb(255, 0, 0);
constexpr TColor clGreen = rgb(0, 128, 0);
constexpr TColor clLime = rgb(0, 255, 0);
constexpr TColor clBlue = rgb(0, 0, 255);
constexpr TColor clNavy = rgb(0, 0, 128);
constexpr TColor clYellow = rgb(255, 255, 0);
constexpr TColor clAqua = rgb(0, 255, 255);
constexpr TColor clFuchsia = rgb(255, 0, 255);
constexpr TColor clGray = rgb(128, 128, 128);
constexpr TColor clSilver = rgb(192, 192, 192);
constexpr TColor clMaroon = rgb(128, 0, 0);
constexpr TColor clBtnFace = rgb(240, 240, 240);
constexpr TColor clWindow = rgb(255, 255, 255);

enum class WidgetKind {
  Form, Panel, Label, Edit, Memo, RichEdit, ComboBox, ListBox, CheckBox, RadioButton,
  RadioGroup, GroupBox, Button, TrackBar, ProgressBar, StatusBar, StringGrid, TabControl,
  MainMenu, PopupMenu, MenuItem, Image, ScrollBar, ToolBar
};
const char* kind_name(WidgetKind kind);

enum class Bevel { None, Lowered, Raised };
enum class MouseButton { Left, Right, Middle };
struct ShiftState {
  bool shift = false, ctrl = false, alt = false;
};

struct FontSpec {
  std::string Name = "IPAGothic";
  int Size = 9;
  TColor Color = clBlack;
  bool Bold = false;
  bool Fixed = false;  // fixed pitch: every character as wide as its neighbours
  bool operator==(const FontSpec&) const = default;
};

struct StatusPanel {
  std::string Text;
  int Width = 50;
  bool operator==(const StatusPanel&) const = default;
};

// Every property a reset restores. Kinds use the fields that make sense for them.
struct WidgetState {
  std::string Caption;
  std::string Text;
  std::string Hint;
  TColor Color = clBtnFace;
  FontSpec Font;
  Bevel BevelOuter = Bevel::Raised;
  Bevel BevelInner = Bevel::None;
  int BevelWidth = 1;
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
  bool ReadOnly = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int ItemIndex = -1;                          // ComboBox, ListBox, RadioGroup
  std::vector<std::string> Items;              // ComboBox, ListBox, RadioGroup, TabControl tabs
  std::vector<std::string> Lines;              // Memo, RichEdit
  int SelStart = 0, SelLength = 0;             // Memo, RichEdit: selection in UTF-16 units,
                                               // a line break counting two
  int ColCount = 0, RowCount = 0;              // StringGrid
  std::vector<std::vector<std::string>> Cells; // StringGrid, Cells[col][row]
  int Col = 0, Row = 0;                        // StringGrid: the current cell (move_grid_cell)
  int DefaultColWidth = 64, DefaultRowHeight = 24;  // StringGrid
  int FixedCols = 0, FixedRows = 0;            // StringGrid: leading columns and rows drawn fixed
  int Position = 0, Min = 0, Max = 100;        // TrackBar, ProgressBar, ScrollBar
  std::vector<StatusPanel> Panels;             // StatusBar
  int TabIndex = -1;                           // TabControl
  int Tag = 0;
  bool operator==(const WidgetState&) const = default;
};

class Form;

class Widget : public WidgetState {
 public:
  // A widget of `form`, inside `parent` (nullptr: directly on the form).
  Widget(Form& form, std::string name, WidgetKind kind, WidgetState design = {},
         Widget* parent = nullptr);
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  const std::string& name() const { return name_; }
  WidgetKind kind() const { return kind_; }
  Form& form() const { return *form_; }
  Widget* parent() const { return parent_; }
  const WidgetState& design() const { return design_; }

  // Puts the design state back. Event slots stay wired.
  void reset();

  // The VCL-like shortcuts the program uses.
  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  void SetBounds(int left, int top, int width, int height);

  // Lists (ListBox, ComboBox): add an item; Memo: add a line.
  void Add(const std::string& utf8);
  void Clear();

  // Event slots. The program wires them; the desktop backend or a test fires them.
  std::function<void(Widget&)> OnClick;
  std::function<void(Widget&)> OnDblClick;
  std::function<void(Widget&)> OnChange;
  std::function<void(Widget&, MouseButton, ShiftState, int x, int y)> OnMouseDown;
  std::function<void(Widget&, MouseButton, ShiftState, int x, int y)> OnMouseUp;
  std::function<void(Widget&, ShiftState, int x, int y)> OnMouseMove;
  std::function<void(Widget&, char& key)> OnKeyPress;
  std::function<void(Widget&, int& key, ShiftState)> OnKeyDown;

  // True when the widget and every widget it sits in are visible and enabled, so that a user
  // can reach it.
  bool reachable() const;

  // What a user action does: fire the slot when the widget is visible and enabled (a hidden
  // or disabled control, or one inside a hidden or disabled panel, cannot be clicked).
  // Returns whether the slot ran.
  bool Click();
  bool DblClick();
  bool Change();

  // A user's click as the toolkit takes it: a check box turns its tick over and a radio button
  // becomes the checked one of the radio buttons that share its parent, then the click fires.
  // Returns whether the click did anything: the widget is reachable and a slot ran, or it is
  // a check box or radio button (whose state is the click's effect).
  bool UserClick();
  // A radio button checked by the program: the other radio buttons that share its parent go
  // unchecked, as the toolkit does.
  void CheckRadio();

 private:
  Form* form_;
  Widget* parent_;
  std::string name_;
  WidgetKind kind_;
  WidgetState design_;
};

// Widgets of one kind. The kind only tells the backend how to show the widget.
template <WidgetKind K>
class KindWidget : public Widget {
 public:
  KindWidget(Form& form, std::string name, WidgetState design = {}, Widget* parent = nullptr)
      : Widget(form, std::move(name), K, std::move(design), parent) {}
};

using Panel = KindWidget<WidgetKind::Panel>;
using Label = KindWidget<WidgetKind::Label>;
using Edit = KindWidget<WidgetKind::Edit>;
using Memo = KindWidget<WidgetKind::Memo>;
using RichEdit = KindWidget<WidgetKind::RichEdit>;
using ComboBox = KindWidget<WidgetKind::ComboBox>;
using ListBox = KindWidget<WidgetKind::ListBox>;
using CheckBox = KindWidget<WidgetKind::CheckBox>;
using RadioButton = KindWidget<WidgetKind::RadioButton>;
using RadioGroup = KindWidget<WidgetKind::RadioGroup>;
using GroupBox = KindWidget<WidgetKind::GroupBox>;
using Button = KindWidget<WidgetKind::Button>;
using TrackBar = KindWidget<WidgetKind::TrackBar>;
using ProgressBar = KindWidget<WidgetKind::ProgressBar>;
using StatusBar = KindWidget<WidgetKind::StatusBar>;
using StringGrid = KindWidget<WidgetKind::StringGrid>;
using TabControl = KindWidget<WidgetKind::TabControl>;
using MainMenu = KindWidget<WidgetKind::MainMenu>;
using PopupMenu = KindWidget<WidgetKind::PopupMenu>;
using MenuItem = KindWidget<WidgetKind::MenuItem>;
using Image = KindWidget<WidgetKind::Image>;
using ScrollBar = KindWidget<WidgetKind::ScrollBar>;
using ToolBar = KindWidget<WidgetKind::ToolBar>;

// The outer width or height of a window. Setting a new value resizes the window, and the
// window's OnResize runs, as the toolkit runs it for every change of size, whether the user
// or the program made it (headless too).
class WindowSize {
 public:
  WindowSize(Form& form, int WidgetState::*field) : form_(form), field_(field) {}
  WindowSize(const WindowSize&) = delete;
  operator int() const;
  WindowSize& operator=(int value);
  WindowSize& operator=(const WindowSize& other) { return *this = static_cast<int>(other); }
  WindowSize& operator+=(int d) { return *this = static_cast<int>(*this) + d; }
  WindowSize& operator-=(int d) { return *this = static_cast<int>(*this) - d; }

 private:
  Form& form_;
  int WidgetState::*field_;
};

// A window. Its Caption is the window title. Forms register themselves in creation order.
class Form : public Widget {
 public:
  explicit Form(std::string name, WidgetState design = {});
  ~Form() override;

  // The outer size; setting it fires OnResize (SetBounds does too, once).
  WindowSize Width{*this, &WidgetState::Width};
  WindowSize Height{*this, &WidgetState::Height};
  // The title bar and borders that the outer height holds; the client area below them is as
  // wide as the window.
  static constexpr int kFrameHeight = 27;
  int ClientHeight() const { return Height - kFrameHeight; }
  // Makes the client area `height` high (fires OnResize when the size changes).
  void SetClientHeight(int height) { Height = height + kFrameHeight; }

  // Showing a window opens it again after a Close; a hidden window that appears runs its
  // OnShow, as the toolkit does.
  void Show() {
    const bool was_visible = Visible;
    Visible = true;
    closed_ = false;
    if (!was_visible && OnShow) OnShow();
  }

  // Widgets of this window (the form itself excluded), in construction order.
  const std::vector<Widget*>& widgets() const { return widgets_; }
  // The widget of that name, or nullptr.
  Widget* find(std::string_view name) const;

  // Runs the creation handler (OnCreate) once; the program's main block calls it in the
  // fixed window order.
  void Create();
  bool created() const { return created_; }

  // Closing: OnCloseQuery may refuse (sets its argument to false), then OnClose runs and the
  // window is hidden and marked closed.
  bool Close();
  bool closed() const { return closed_; }

  // The Close item of the window's system menu, which the close button of its title bar and
  // Alt+F4 stand for. While it is greyed the user cannot close the window; the program still
  // can (Close).
  void EnableCloseItem(bool enabled) { close_item_enabled_ = enabled; }
  bool close_item_enabled() const { return close_item_enabled_; }
  // The user's close from the title bar: nothing happens while the Close item is greyed.
  bool CloseByUser() { return close_item_enabled_ && Close(); }

  // Restores the design state of the form and of every widget on it (the Close item enabled),
  // and forgets that it was created or closed.
  void reset_all();

  std::function<void()> OnCreate;
  std::function<void(bool& can_close)> OnCloseQuery;
  std::function<void()> OnClose;
  std::function<void()> OnShow;
  // The window's size changed (the user or the program resized it).
  std::function<void()> OnResize;
  // A resize to the proposed outer width and height is about to happen; the slot may change
  // both (never refuses).
  std::function<void(int& width, int& height)> OnCanResize;

 private:
  friend class Widget;
  friend class WindowSize;
  // Runs OnResize; a size set by the handler itself does not run it again.
  void resized();
  bool resizing_ = false;
  void add(Widget* w);
  void remove(Widget* w);
  std::vector<Widget*> widgets_;
  // Names hashed as views: a look-up by a name written in the program makes no string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, Widget*, NameHash, std::equal_to<>> by_name_;
  bool created_ = false;
  bool closed_ = false;
  bool close_item_enabled_ = true;
};

// Moves a grid's current cell as the toolkit does: to another cell it runs the grid's click
// handler, as a user's click would; to the cell it already has it runs nothing.
void move_grid_cell(Widget& grid, int col, int row);

// Every form in construction order.
const std::vector<Form*>& all_forms();
// The form whose name() is `name` ("Form1", "HELP" ...), or nullptr.
Form* find_form(std::string_view name);
// The form whose Caption (window title) is exactly `caption`, among forms not closed.
Form* find_form_by_caption(const std::string& caption);

}  // namespace rv::platform
