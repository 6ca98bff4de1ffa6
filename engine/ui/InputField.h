#pragma once
// InputField: an editable text line. A press focuses it and raises the on-screen keyboard (status
// Visible); typed text arrives through UiSystem::TypeText and the editing keys. Return ends the edit
// with Done, Escape with Canceled, focus moving away with LostFocus. A cancelled edit puts back the
// text the field had when the edit began (without a value-changed call), then ends the edit.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

class Text;
class Graphic;

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber };
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  ///< 0: no limit (counted in characters, not bytes)

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  UiEvent<KeyboardStatus> onTouchScreenKeyboardStatusChanged;

  [[nodiscard]] const std::string& text() const noexcept { return text_; }
  /// Sets the text (filtered by contentType); onValueChanged when it changed.
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);

  /// The label that shows the text and the one shown while it is empty.
  void SetTextComponent(Text* t);
  [[nodiscard]] Text* textComponent() const;
  void SetPlaceholder(Graphic* g);
  [[nodiscard]] Graphic* placeholder() const;

  [[nodiscard]] bool isFocused() const noexcept { return focused_; }
  [[nodiscard]] KeyboardStatus keyboardStatus() const noexcept { return status_; }

  void ActivateInputField();
  /// Ends the edit with this keyboard status (Done, Canceled or LostFocus).
  void DeactivateInputField(KeyboardStatus why = KeyboardStatus::Done);
  /// Typing while focused: appends what contentType allows.
  void Append(const std::string& utf8);
  /// Removes the last character while focused.
  void Backspace();

  void OnPointerDown() override;
  void OnDisable() override;

 private:
  void UpdateLabel();
  [[nodiscard]] std::string Filter(const std::string& current, const std::string& add) const;

  std::string text_;
  std::string originalText_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
  KeyboardStatus status_ = KeyboardStatus::Done;
};
