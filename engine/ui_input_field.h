#pragma once
// A one-line text field. Selecting it focuses it; while focused it takes the
// typed text from Input: characters are added up to the character limit,
// a backspace removes the last character, Return or keypad Enter ends the
// edit. Losing the selection ends the edit too. Lengths are counted in
// UTF-16 code units, as the game counts characters.
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_event.h"
#include "engine/ui_handlers.h"
#include "engine/ui_selectable.h"

namespace engine {

class InputField : public Selectable, public IUpdateSelectedHandler {
 public:
  // Each listener gets the text as it was when the event began.
  UIEvent<std::string> onValueChanged;
  // The edit is over: Return, or the field lost focus.
  UIEvent<std::string> onEndEdit;
  UIEvent<std::string> onSelect;
  UIEvent<std::string> onDeselect;

  const std::string& text() const { return text_; }
  // Cut to the character limit; notifies when the text changes.
  void SetText(std::string_view text) { Set(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
  // 0: no limit. A lower limit cuts the text at once.
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  void Select() override;
  // Gives up the selection, if it has it.
  void Deselect();
  // Focus without changing the selection, and its end.
  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected(const Input& input) override;
  void OnDisable() override;

 private:
  void Set(std::string_view text, bool notify);
  void Type(std::string_view typed);

  std::string text_;
  int limit_ = 0;
  bool focused_ = false;
};

// What was typed into a field the scene may lack or have destroyed; "" without one.
inline std::string FieldText(const Ref<InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace engine
