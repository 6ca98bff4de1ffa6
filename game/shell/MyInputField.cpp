/*
 * Remembers the last two values the field reported and, after a cancelled keyboard, writes the
 * older one back when editing ends. The cancel status only sets a flag that EndEdit consumes, so
 * it has to arrive before the end-edit event for the text to be restored.
 */
#include "game/shell/MyInputField.h"

#include "engine/core/GameObject.h"

void MyInputField::Start() {
  inputField = GetComponent<InputField>();
  if (!inputField) return;
  Ref<MyInputField> self(this);
  inputField->onEndEdit.AddListener([self](const std::string& t) { if (self) self->EndEdit(t); });
  inputField->onValueChanged.AddListener([self](const std::string& t) { if (self) self->Editing(t); });
  inputField->onTouchScreenKeyboardStatusChanged.AddListener([self](KeyboardStatus s) {
    if (self) self->ReportChangeStatus(s);
  });
}

void MyInputField::Editing(const std::string& currentText) {
  // Typing "a", "ab", "abc" leaves "ab" here: one change back, not the text from when editing
  // began.
  oldEditText = editText;
  editText = currentText;
}

void MyInputField::ReportChangeStatus(KeyboardStatus status) {
  if (status == KeyboardStatus::Canceled) keepOldTextInField = true;
}

void MyInputField::EndEdit(const std::string& /*currentText*/) {
  if (!keepOldTextInField || oldEditText.empty()) return;
  editText = oldEditText;
  inputField->SetText(oldEditText);
  keepOldTextInField = false;
}
