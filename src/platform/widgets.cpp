#include "platform/widgets.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace rv::platform {

namespace {

// Every form in construction order. Function-local so that forms defined in any source
// file can register during static initialisation.
std::vector<Form*>& form_registry() {
  static std::vector<Form*> forms;
  return forms;
}

// The hash of a window's name. A hash of its own makes the table hash even when it holds few
// windows (the standard one compares the key with every entry of a table of up to 20).
struct NameHash {
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The first form of each name in construction order (find_form's answer), keyed by the form's
// own name: the settings look a control up by its window's name hundreds of times a read.
std::unordered_map<std::string_view, Form*, NameHash>& first_form_of_name() {
  static std::unordered_map<std::string_view, Form*, NameHash> forms;
  return forms;
}

// `form` gone from the names: the next form of its name, if any, takes its place.
void forget_form_name(const Form* form) {
  auto& first = first_form_of_name();
  const auto at = first.find(form->name());
  if (at == first.end() || at->second != form) return;
  first.erase(at);
  for (Form* f : form_registry())
    if (f != form && f->name() == form->name()) {
      first.emplace(f->name(), f);
      return;
    }
}

bool is_list_kind(WidgetKind kind) {
  return kind == WidgetKind::ListBox || kind == WidgetKind::ComboBox ||
         kind == WidgetKind::RadioGroup || kind == WidgetKind::TabControl;
}

bool is_text_kind(WidgetKind kind) {
  return kind == WidgetKind::Memo || kind == WidgetKind::RichEdit;
}

}  // namespace

const char* kind_name(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Form: return "Form";
    case WidgetKind::Panel: return "Panel";
    case WidgetKind::Label: return "Label";
    case WidgetKind::Edit: return "Edit";
    case WidgetKind::Memo: return "Memo";
    case WidgetKind::RichEdit: return "RichEdit";
    case WidgetKind::ComboBox: return "ComboBox";
    case WidgetKind::ListBox: return "ListBox";
    case WidgetKind::CheckBox: return "CheckBox";
    case WidgetKind::RadioButton: return "RadioButton";
    case WidgetKind::RadioGroup: return "RadioGroup";
    case WidgetKind::GroupBox: return "GroupBox";
    case WidgetKind::Button: return "Button";
    case WidgetKind::TrackBar: return "TrackBar";
    case WidgetKind::ProgressBar: return "ProgressBar";
    case WidgetKind::StatusBar: return "StatusBar";
    case WidgetKind::StringGrid: return "StringGrid";
    case WidgetKind::TabControl: return "TabControl";
    case WidgetKind::MainMenu: return "MainMenu";
    case WidgetKind::PopupMenu: return "PopupMenu";
    case WidgetKind::MenuItem: return "MenuItem";
    case WidgetKind::Image: return "Image";
    case WidgetKind::ScrollBar: return "ScrollBar";
    case WidgetKind::ToolBar: return "ToolBar";
  }
  return "Widget";
}

// ---- Widget ----

Widget::Widget(Form& form, std::string name, WidgetKind kind, WidgetState design,
               Widget* parent)
    : WidgetState(design),
      form_(&form),
      parent_(parent),
      name_(std::move(name)),
      kind_(kind),
      design_(std::move(design)) {
  // A form's own base is built before the form's members: it does not register in itself.
  if (kind_ != WidgetKind::Form) form_->add(this);
}

Widget::~Widget() {
  if (kind_ != WidgetKind::Form) form_->remove(this);
}


void Widget::SetBounds(int left, int top, int width, int height) {
  const bool resized = Width != width || Height != height;
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  if (resized && kind_ == WidgetKind::Form) static_cast<Form*>(this)->resized();
}

void Widget::Add(const std::string& utf8) {
  if (is_text_kind(kind_))
    Lines.push_back(utf8);
  else
    Items.push_back(utf8);
}

void Widget::Clear() {
  if (is_text_kind(kind_)) {
    Lines.clear();
    return;
  }
  if (is_list_kind(kind_)) {
    Items.clear();
    ItemIndex = -1;
  }
  if (kind_ == WidgetKind::Edit || kind_ == WidgetKind::ComboBox) Text.clear();
}

bool Widget::reachable() const {
  for (const Widget* w = this; w != nullptr; w = w->parent_) {
    if (!w->Visible || !w->Enabled) return false;
  }
  return true;
}

namespace {
bool fire(Widget& w, const std::function<void(Widget&)>& slot) {
  if (!slot || !w.reachable()) return false;
  slot(w);
  return true;
}
}  // namespace

bool Widget::Click() { return fire(*this, OnClick); }

bool Widget::UserClick() {
  if (!reachable()) return false;
  if (kind_ == WidgetKind::CheckBox) {
    Checked = !Checked;
  } else if (kind_ == WidgetKind::RadioButton) {
    CheckRadio();
  }
  const bool fired = Click();
  return fired || kind_ == WidgetKind::CheckBox || kind_ == WidgetKind::RadioButton;
}

void Widget::CheckRadio() {
  for (Widget* other : form_->widgets())
    if (other != this && other->kind() == WidgetKind::RadioButton && other->parent() == parent_) other->Checked = false;
  Checked = true;
}

void move_grid_cell(Widget& grid, int col, int row) {
  if (grid.Col == col && grid.Row == row) return;
  grid.Col = col;
  grid.Row = row;
  if (grid.OnClick) grid.OnClick(grid);
}
bool Widget::DblClick() { return fire(*this, OnDblClick); }
bool Widget::Change() { return fire(*this, OnChange); }

// ---- WindowSize ----

WindowSize::operator int() const { return static_cast<const WidgetState&>(form_).*field_; }

WindowSize& WindowSize::operator=(int value) {
  int& size = static_cast<WidgetState&>(form_).*field_;
  if (size == value) return *this;
  size = value;
  form_.resized();
  return *this;
}

// ---- Form ----

void Form::resized() {
  if (!OnResize || resizing_) return;
  struct Guard {
    bool& on;
    ~Guard() { on = false; }
  } guard{resizing_ = true};
  OnResize();
}

Form::Form(std::string name, WidgetState design)
    : Widget(*this, std::move(name), WidgetKind::Form, std::move(design)) {
  form_registry().push_back(this);
  first_form_of_name().try_emplace(this->name(), this);
}

Form::~Form() {
  forget_form_name(this);
  auto& forms = form_registry();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

namespace {

// The windows in which two widgets were given one name (kept to the end, never freed: the
// widgets leave their windows at the program's end).
std::unordered_set<const Form*>& forms_with_shared_names() {
  static auto* forms = new std::unordered_set<const Form*>;
  return *forms;
}

}  // namespace

void Form::add(Widget* w) {
  widgets_.push_back(w);
  // The first widget of a name wins.
  if (!by_name_.try_emplace(w->name(), w).second) forms_with_shared_names().insert(this);
}

void Form::remove(Widget* w) {
  // Widgets mostly go in the reverse order of their making (the program's end): the search
  // starts at the last one.
  const auto last = std::find(widgets_.rbegin(), widgets_.rend(), w);
  if (last != widgets_.rend()) widgets_.erase(std::next(last).base());
  auto it = by_name_.find(w->name());
  if (it == by_name_.end() || it->second != w) return;
  by_name_.erase(it);
  if (!forms_with_shared_names().contains(this)) return;
  // Another widget of the same name, if any, becomes the one found.
  for (Widget* other : widgets_) {
    if (other->name() == w->name()) {
      by_name_.emplace(other->name(), other);
      break;
    }
  }
}

Widget* Form::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

void Form::Create() {
  if (created_) return;
  created_ = true;
  if (OnCreate) OnCreate();
}

bool Form::Close() {
  bool can_close = true;
  if (OnCloseQuery) OnCloseQuery(can_close);
  if (!can_close) return false;
  if (OnClose) OnClose();
  Visible = false;
  closed_ = true;
  return true;
}

void Form::reset_all() {
  reset();
  for (Widget* w : widgets_) w->reset();
  created_ = false;
  closed_ = false;
  close_item_enabled_ = true;
}

// ---- the registry ----

const std::vector<Form*>& all_forms() { return form_registry(); }

Form* find_form(std::string_view name) {
  const auto& first = first_form_of_name();
  const auto at = first.find(name);
  return at == first.end() ? nullptr : at->second;
}

Form* find_form_by_caption(const std::string& caption) {
  for (Form* f : form_registry()) {
    if (!f->closed() && f->Caption == caption) return f;
  }
  return nullptr;
}

}  // namespace rv::platform
