#include "scenes/game/ContentFile.h"

#include <filesystem>

std::string ContentFile(const std::string& relative) {
  // The sources sit at <root>/scenes/game/; the content folder is beside them.
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  const auto file = root / "content" / relative;
  if (root.is_absolute() && std::filesystem::exists(file)) return file.string();
  return "content/" + relative;
}
