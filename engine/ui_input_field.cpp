/*
 * Edits the text of a one-line field as whole UTF-8 characters, with its limit counted in UTF-16
 * units. Typed input reaches Type through OnUpdateSelected while the field is focused; Type works
 * on a copy, and text changes pass through Set, which cuts, compares and notifies. Selection and
 * focus are separate states: OnSelect and OnDeselect tie them together, but Return ends the focus
 * and leaves the selection.
 */
#include "engine/ui_input_field.h"

#include <cstddef>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/strings.h"
#include "engine/ui_event_system.h"

namespace engine {

namespace {

// Bytes of the UTF-8 sequence that starts with `lead`; a stray byte counts
// as one character.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Splits UTF-8 text into characters without reading past its end.
template <class F>
void ForEachCharacter(std::string_view text, F&& f) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
    // A sequence cut off by the end of the text is passed on short.
    if (i + n > text.size()) n = text.size() - i;
    f(text.substr(i, n));
    i += n;
  }
}

std::size_t Units(std::string_view text) { return Utf16Length(text); }

// The longest start of `text` within `limit` code units, never cutting a
// character in two.
std::string CutTo(std::string_view text, std::size_t limit) {
  std::string kept;
  std::size_t units = 0;
  bool full = false;
  ForEachCharacter(text, [&](std::string_view c) {
    // Once a character does not fit, full drops the rest too: "a😀b" cut to 2 units gives "a", not
    // "ab".
    if (full || units + Units(c) > limit) {
      full = true;
      return;
    }
    units += Units(c);
    kept += c;
  });
  return kept;
}

void RemoveLastCharacter(std::string& text) {
  std::size_t last = 0;
  ForEachCharacter(text, [&, at = std::size_t{0}](std::string_view c) mutable {
    last = at;
    at += c.size();
  });
  text.erase(last);
}

}  // namespace

void InputField::Set(std::string_view text, bool notify) {
  std::string next = limit_ > 0 ? CutTo(text, static_cast<std::size_t>(limit_)) : std::string(text);
  // Compared after the cut: setting "abcdef" on a field limited to 5 that holds "abcde" notifies
  // nobody.
  if (next == text_) return;
  text_ = std::move(next);
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  limit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

void InputField::Select() {
  if (isSelected()) {
    // The event system ignores selecting the same object again, so OnSelect would not run; the
    // focus is set here instead.
    ActivateInputField();
  } else {
    Selectable::Select();
  }
}

void InputField::Deselect() {
  if (isSelected()) scene().eventSystem().SetSelectedGameObject(nullptr);
}

void InputField::ActivateInputField() {
  if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so one that deactivates the field again does not set off a
  // second onEndEdit.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
  ActivateInputField();
  onSelect.Invoke(text_);
}

void InputField::OnDeselect() {
  DeactivateInputField();
  onDeselect.Invoke(text_);
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnUpdateSelected(const Input& input) {
  if (focused_ && !input.inputString().empty()) Type(input.inputString());
}

void InputField::Type(std::string_view typed) {
  std::string edited = text_;
  bool ended = false;
  ForEachCharacter(typed, [&](std::string_view c) {
    if (ended) return;
    if (c == "\b") {
      if (!edited.empty()) RemoveLastCharacter(edited);
    } else if (c == "\n" || c == "\r") {
      ended = true;
    } else if (static_cast<unsigned char>(c[0]) >= 0x20 &&
               (limit_ == 0 || Units(edited) + Units(c) <= static_cast<std::size_t>(limit_))) {
      edited += c;
    }
  });
  // One SetText for the whole input, so "\b\bX" notifies at most once. It comes before the edit
  // ends, so onEndEdit gets the new text.
  SetText(edited);
  if (ended) DeactivateInputField();
}

}  // namespace engine
