/*
 * Edits one line of UTF-8 text and tracks its focus. New text passes through Filter before it is
 * stored, and UpdateLabel then copies it to the label and shows or hides the placeholder.
 * ActivateInputField and DeactivateInputField bracket an edit: they change focused_ and status_,
 * keep the UiSystem's focused field in step, and only then call this field's listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {
// True for bytes of the form 10xxxxxx, which follow the lead byte of a UTF-8 character; é is C3 A9
// and counts as one.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CountChars(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

UiSystem* Ui() { return Engine::HasCurrent() ? Engine::Current().FindSystem<UiSystem>() : nullptr; }
}  // namespace

std::string InputField::Filter(const std::string& current, const std::string& add) const {
  std::string out;
  std::size_t count = CountChars(current);
  for (std::size_t i = 0; i < add.size();) {
    std::size_t len = 1;
    auto lead = static_cast<unsigned char>(add[i]);
    if (lead >= 0xF0) len = 4;
    else if (lead >= 0xE0) len = 3;
    else if (lead >= 0xC0) len = 2;
    std::string ch = add.substr(i, len);
    i += len;
    // With a limit of 5 and 3 characters present, a paste of 4 adds 2 and drops the rest.
    if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
    if (lead < 0x20 || lead == 0x7F) continue;  // one line: no newlines or other control characters
    if (contentType == ContentType::IntegerNumber) {
      bool digit = lead >= '0' && lead <= '9';
      // A minus is kept only as the very first character: 1-2 becomes 12.
      bool leadingMinus = lead == '-' && current.empty() && out.empty();
      if (!digit && !leadingMinus) continue;
    }
    out += ch;
    ++count;
  }
  return out;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  text_ = Filter("", value);
  UpdateLabel();
}

void InputField::SetText(const std::string& value) {
  std::string filtered = Filter("", value);
  if (filtered == text_) return;
  text_ = std::move(filtered);
  UpdateLabel();
  LogAndGoOn("ui: onValueChanged", [&] { onValueChanged.Invoke(text_); });
}

void InputField::Append(const std::string& utf8) {
  if (!focused_) return;
  std::string add = Filter(text_, utf8);
  if (add.empty()) return;
  SetText(text_ + add);
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  // Steps back to the lead byte so a whole character goes: for a followed by é, end moves from 2
  // to 1.
  std::size_t end = text_.size() - 1;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
  SetText(text_.substr(0, end));
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = Ref<Text>(t);
  UpdateLabel();
}
Text* InputField::textComponent() const { return textComponent_.get(); }

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = Ref<Graphic>(g);
  UpdateLabel();
}
Graphic* InputField::placeholder() const { return placeholder_.get(); }

void InputField::UpdateLabel() {
  if (auto* t = textComponent_.get()) t->text = text_;
  if (auto* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  auto* ui = Ui();
  if (ui) {
    // The other field finishes its edit, callbacks included, before this one takes the focus.
    if (auto* other = ui->focusedField(); other && other != this) other->DeactivateInputField(KeyboardStatus::LostFocus);
  }
  focused_ = true;
  originalText_ = text_;
  status_ = KeyboardStatus::Visible;
  if (ui) ui->SetFocusedField(this);
  LogAndGoOn("ui: onTouchScreenKeyboardStatusChanged",
                [&] { onTouchScreenKeyboardStatusChanged.Invoke(KeyboardStatus::Visible); });
}

void InputField::DeactivateInputField(KeyboardStatus why) {
  if (!focused_) return;
  // Cleared before any listener runs, so a nested call returns at once and the edit ends once.
  focused_ = false;
  status_ = why == KeyboardStatus::Visible ? KeyboardStatus::Done : why;
  if (auto* ui = Ui(); ui && ui->focusedField() == this) ui->SetFocusedField(nullptr);
  // A listener may destroy this field, so the Ref is checked before members are touched again.
  Ref<InputField> self(this);
  LogAndGoOn("ui: onTouchScreenKeyboardStatusChanged", [&] { onTouchScreenKeyboardStatusChanged.Invoke(status_); });
  if (!self) return;
  if (status_ == KeyboardStatus::Canceled) SetTextWithoutNotify(originalText_);
  LogAndGoOn("ui: onEndEdit", [&] { onEndEdit.Invoke(text_); });
}

void InputField::OnPointerDown() { ActivateInputField(); }

void InputField::OnDisable() {
  DeactivateInputField(KeyboardStatus::LostFocus);
  Selectable::OnDisable();
}
