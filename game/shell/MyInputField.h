#pragma once
// MyInputField: when the on-screen keyboard is cancelled, puts back the text from before the last change.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

class MyInputField : public Behaviour {
 public:
  Ref<InputField> inputField;
  bool keepOldTextInField = false;
  std::string oldEditText;
  std::string editText;

  void Start() override;
  void Editing(const std::string& currentText);
  void EndEdit(const std::string& currentText);
  void ReportChangeStatus(KeyboardStatus status);
};
