/*
 * Carries out script steps by feeding mouse and key input, driving the UI system and calling the
 * simulated ad network. Click, PressObject and PressAt all end in Down, which feeds only the press
 * and remembers its point. The release comes from Tick, which the runner calls at the start of a
 * later frame, so a press and its release never share a frame. Each action answers with an empty
 * string or the reason it could not be done.
 */
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>

#include "app/Script.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace {

std::optional<KeyCode> KeyByName(std::string name) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::map<std::string, KeyCode> keys = {
      {"space", KeyCode::Space},        {"escape", KeyCode::Escape}, {"esc", KeyCode::Escape},
      {"return", KeyCode::Return},      {"enter", KeyCode::Return},  {"backspace", KeyCode::Backspace},
      {"tab", KeyCode::Tab},            {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
      {"up", KeyCode::UpArrow},         {"down", KeyCode::DownArrow},
  };
  if (auto it = keys.find(name); it != keys.end()) return it->second;
  // Letters and digits are computed as offsets, so KeyCode must keep A to Z and Alpha0 to Alpha9
  // in unbroken order: c becomes A + 2.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  return std::nullopt;
}

// Searches depth first and does not test t itself. An inactive child is skipped together with
// everything under it, so a match is never inside a switched-off branch below t.
Transform* FindBelow(Transform* t, const std::string& name) {
  for (Transform* c : t->children()) {
    if (!c->gameObject()->activeSelf()) continue;
    if (c->name() == name) return c;
    if (Transform* deeper = FindBelow(c, name)) return deeper;
  }
  return nullptr;
}

/// "wallet/statusTxt": the first shown object of the first name, then a shown object of each next name
/// anywhere below the one before.
GameObject* FindShown(const std::string& path) {
  std::size_t from = 0, slash = path.find('/');
  // Each name settles on its first match and the search does not go back: if the first wallet has
  // no statusTxt below it, the result is null even when another wallet has one.
  GameObject* go = GameObject::Find(path.substr(0, slash));
  while (go && slash != std::string::npos) {
    from = slash + 1;
    slash = path.find('/', from);
    // For "wallet/statusTxt" the first slash is at 6, so the next name starts at 7; with no
    // further slash the count is npos and the rest of the path is taken.
    Transform* t = FindBelow(go->transform(), path.substr(from, slash == std::string::npos ? slash : slash - from));
    go = t ? t->gameObject() : nullptr;
  }
  return go;
}

// Every step goes through the same input path a player's finger does: a click presses the button's
// visible centre, so a button under a panel, off the screen or switched off cannot be clicked.
class GameScriptActions : public ScriptActions {
 public:
  explicit GameScriptActions(ScreenshotTaker screenshot) : screenshot_(std::move(screenshot)) {}

  std::string Click(const std::string& what) override {
    auto& ui = Engine::Current().GetSystem<UiSystem>();
    const auto buttons = ui.FindButtons(what);
    if (buttons.empty()) return "no clickable element \"" + what + "\"";
    // Of several of that name, the one a finger can reach; else why the first cannot be.
    std::string why;
    for (Button* b : buttons) {
      glm::vec2 point;
      std::string blocked = ui.PointerTarget(b, point);
      if (blocked.empty()) return Down(point.x, point.y);
      if (why.empty()) why = std::move(blocked);
    }
    return why;
  }

  bool Present(const std::string& name) override {
    return GameObject::Find(name) != nullptr || Engine::Current().activeSceneName() == name;
  }

  std::string PressObject(const std::string& name) override {
    GameObject* go = GameObject::Find(name);
    if (!go) return "no scene object \"" + name + "\"";
    Camera* cam = Camera::main();
    if (!cam) return "no camera to press \"" + name + "\" through";
    // The press lands where the object's position projects on the screen. Unlike Click, this does
    // not ask the UI whether something else lies there.
    glm::vec3 p = cam->WorldToScreenPoint(go->transform()->position());
    return Down(p.x, p.y);
  }

  std::string PressAt(float x, float y) override {
    // Tested in script coordinates, before the flip, with the edges counted as inside. On a screen
    // 800 high, a script y of 640 is fed as 160.
    if (x < 0 || y < 0 || x > Screen::width || y > Screen::height)
      return "point " + std::to_string(x) + "," + std::to_string(y) + " is outside the screen";
    return Down(x, static_cast<float>(Screen::height) - y);  // scripts count y from the top
  }

  std::string Key(const std::string& name) override {
    auto key = KeyByName(name);
    if (!key) return "unknown key \"" + name + "\"";
    Input::FeedKey(*key, true);
    // Remembered so that Tick can let the key go; without this it would stay down.
    heldKey_ = key;
    return {};
  }

  std::string Type(const std::string& name, const std::string& text) override {
    GameObject* go = FindShown(name);
    InputField* field = go ? go->GetComponent<InputField>() : nullptr;
    if (!field) return "no text field \"" + name + "\" on screen";
    auto& ui = Engine::Current().GetSystem<UiSystem>();
    // A finger has to reach the field to type into it.
    glm::vec2 point;
    if (std::string blocked = ui.PointerTarget(field, point); !blocked.empty()) return blocked;
    ui.Focus(field);
    // TypeText is not told which field to use, so focus has to be settled before any text is sent.
    if (!field->isFocused()) return "\"" + name + "\" does not take typing now";
    ui.TypeText(text);
    // The edit starts and ends within this call, so nothing is left for Tick and the next step can
    // follow in the same frame.
    ui.SubmitEdit();
    return {};
  }

  std::string Expect(const std::string& name, const std::string& text) override {
    GameObject* go = FindShown(name);
    if (!go) return "no scene object \"" + name + "\" on screen";
    const Text* label = go->GetComponent<Text>();
    // The object's own label wins over one in its children. Just the one label found is compared,
    // and the match is exact, including case and spaces.
    if (!label) label = go->GetComponentInChildren<Text>();
    if (!label) return "\"" + name + "\" shows no text";
    if (label->text != text) return "\"" + name + "\" shows \"" + label->text + "\", not \"" + text + "\"";
    return {};
  }

  std::string Screenshot(const std::string& path) override {
    // Calling an empty std::function throws, so a run without a window has to be caught here.
    if (!screenshot_) return "screenshots need a window";
    return screenshot_(path);
  }

  std::string Ad(const std::string& what) override {
    auto& network = SimulatedAdNetwork::Current();
    if (what == "close") return network.CloseShowing() ? "" : "no full-screen ad is showing to close";
    if (what == "click banner") return network.ClickBanner() ? "" : "no banner is showing to click";
    // ParseScript admits three words for this step, so what remains here is a plain click.
    return network.ClickShowing() ? "" : "no ad is showing to click";
  }

  bool Tick() override {
    // Read before the reset below clears it. Only a mouse release is reported: a press in frame 1
    // is released in frame 2, and the next step runs in frame 3.
    const bool released = pressed_.has_value();
    if (pressed_) {
      Input::FeedMouse(pressed_->x, pressed_->y, false);
      pressed_.reset();
    }
    if (heldKey_) {
      Input::FeedKey(*heldKey_, false);
      heldKey_.reset();
    }
    return released;
  }

 private:
  std::string Down(float x, float y) {
    Input::FeedMouse(x, y, true);
    // The release must be fed at the same point as the press. There is room for one press only,
    // which is enough because the runner ends its turn after each.
    pressed_ = glm::vec2(x, y);
    return {};
  }
  std::optional<glm::vec2> pressed_;
  std::optional<KeyCode> heldKey_;
  ScreenshotTaker screenshot_;
};

}  // namespace

// The screenshot function may be empty; screenshot steps then fail with a message while the other
// steps work as usual.
std::unique_ptr<ScriptActions> MakeGameScriptActions(ScreenshotTaker screenshot) {
  return std::make_unique<GameScriptActions>(std::move(screenshot));
}
