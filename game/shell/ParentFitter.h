#pragma once
// ParentFitter: scales an interface element so that it fills its parent's rectangle.
#include "engine/core/Behaviour.h"

namespace Smiles {

class ParentFitter : public Behaviour {
 public:
  /// Fits again; also done every frame after the frame's updates.
  void OnRectTransformDimensionsChange();
  void LateUpdate() override;

 private:
  void Fit();
};

}  // namespace Smiles
