#pragma once
// StoredInt: one integer from the preference store a finished game run left in its data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

inline int StoredInt(const std::filesystem::path& dataDir, const std::string& key, int fallback = -1) {
  EXPECT_TRUE(PlayerPrefs::Open(dataDir));
  const int value = PlayerPrefs::GetInt(key, fallback);
  PlayerPrefs::Close();
  return value;
}
