#include "app/Script.h"

namespace {

// Filled in once the UI and input modules land; until then every step reports it cannot be done.
class GameScriptActions : public ScriptActions {
 public:
  std::string Click(const std::string& what) override { return "no clickable element \"" + what + "\""; }
  std::string PressObject(const std::string& name) override { return "no scene object \"" + name + "\""; }
  std::string PressAt(float, float) override { return "pointer input is not available"; }
  std::string Key(const std::string& key) override { return "unknown key \"" + key + "\""; }
  std::string Screenshot(const std::string&) override { return "screenshots need a window"; }
};

}  // namespace

std::unique_ptr<ScriptActions> MakeGameScriptActions() { return std::make_unique<GameScriptActions>(); }
