#include <gtest/gtest.h>

#include "engine/core/Engine.h"

TEST(Lifecycle, Placeholder) {
  Engine e;
  auto* go = GameObject::Create("a");
  EXPECT_TRUE(go->activeInHierarchy());
}
