/*
 * Creates the sparks as plain interface images and lets tweens move, shrink and fade them; each
 * spark destroys itself when its fade ends, so Play() can be called again at any time.
 */
#include "game/levels/collection/UiBurst.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void UiBurst::Play() {
  for (int i = 0; i < count; ++i) {
    GameObject* spark = GameObject::CreateWith<RectTransform>("Spark", transform());
    auto* rt = static_cast<RectTransform*>(spark->transform());
    rt->sizeDelta = {size, size};
    auto* img = spark->AddComponent<Image>();
    img->color = color;
    img->cornerRadius = size * 0.5f;
    // Keeps the sparks from catching taps meant for the buttons beneath.
    img->raycastTarget = false;
    // Odd sparks are turned half a step further and fly only 0.7 as far. With 12 sparks the step
    // is 30 degrees: spark 1 goes to 45 degrees and 77 units, spark 2 to 60 degrees and 110.
    const float a = 6.2831853f * (static_cast<float>(i) + 0.5f * static_cast<float>(i % 2)) / static_cast<float>(count);
    const float reach = spread * (i % 2 ? 0.7f : 1.0f);
    tween::LocalMove(rt, {std::cos(a) * reach, std::sin(a) * reach, 0.0f}, duration).SetEase(tween::Ease::OutQuad);
    tween::Scale(rt, 0.3f, duration);
    Ref<Image> image(img);
    tween::Fade([image] { return image->color; }, [image](const glm::vec4& c) { image->color = c; }, 0.0f, duration)
        .SetTarget(spark)
        .OnComplete([s = Ref<GameObject>(spark)] {
          if (s) Destroy(s.get());
        });
  }
}
