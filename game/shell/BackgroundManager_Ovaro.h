#pragma once
// BackgroundManager_Ovaro: shows the background picture a level asks for.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class BackgroundManager_Ovaro : public Behaviour {
 public:
  static inline Ref<BackgroundManager_Ovaro> Instance;

  std::vector<std::shared_ptr<Sprite>> bgSprites;
  /// The picture behind the level, drawn in the world so the board stays in front of it.
  Ref<SpriteRenderer> bgImage;

  void Awake() override;
  /// The caller passes a valid index.
  void SetBG(int BgNo);
};
