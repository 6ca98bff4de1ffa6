/*
 * Flattens the root canvases into one back-to-front list of graphics and answers pointer questions
 * from that same list, so what is hit agrees with what is drawn. Raycast reads the list from its
 * end, SelectableAt climbs from the graphic found to a Selectable, and PointerDown and PointerUp
 * turn that into a press and a click. pressed_ and focused_ carry state between calls, and both
 * are checked for null before use. Editing calls go to the focused field, which reports focus
 * changes back through SetFocusedField.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

std::vector<Canvas*> UiSystem::SortedCanvases() {
  std::vector<Canvas*> out;
  for (auto* c : FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isRootCanvas()) out.push_back(c);
  // The stable sort keeps canvases with equal sortingOrder in the order they were found, so they
  // do not swap places within the list.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void UiSystem::UpdateLayout() {
  // Canvas rects come first because the layout groups below measure rectangles that may depend on
  // them.
  for (auto* c : SortedCanvases()) c->UpdateRect();
  auto groups = FindObjectsOfType<VerticalLayoutGroup>();
  // Walking backwards runs an inner group before its outer one wherever the search lists parents
  // first, so a fitHeight height is settled before the outer group reads it.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it)
    if ((*it)->enabled()) (*it)->SetLayout();
}

std::vector<UiDrawItem> UiSystem::CollectDrawList() {
  UpdateLayout();
  std::vector<UiDrawItem> items;
  // An object's world matrix is its parent's times its own, its rectangle is laid out in its parent's
  // and its scale is its parent's times its own, just as localToWorldMatrix(), rect() and lossyScale()
  // work them out: the walk carries them down instead of working out every parent's again for each graphic.
  std::function<void(GameObject*, float, const glm::mat4&, glm::vec2, glm::vec3)> walk =
      [&](GameObject* go, float alpha, const glm::mat4& world, glm::vec2 parentSize, glm::vec3 scale) {
        // Returning here drops the whole subtree, not just this object.
        if (!go->activeSelf() || go->destroying()) return;
        // alpha is this call's own copy, so the product reaches this object and its descendants
        // but not its siblings: a 0.5 group inside another 0.5 group draws at 0.25.
        for (auto* group : go->GetComponents<CanvasGroup>())
          if (group->enabled()) alpha *= group->alpha;
        const auto* rt = dynamic_cast<const RectTransform*>(go->transform());
        const UiRect local = rt ? rt->RectIn(parentSize) : UiRect{};
        for (auto* g : go->GetComponents<Graphic>()) {
          // Without a RectTransform an object draws nothing, yet its children are still walked,
          // with a parent size of zero.
          if (!g->enabled() || !rt) continue;
          UiDrawItem item;
          item.graphic = g;
          item.corners = RectTransform::WorldCorners(world, local);
          item.screenRect = RectTransform::WorldBounds(world, local);
          item.color = g->color * g->tint;
          item.color.a *= alpha;
          // A mirrored object has a negative y scale; font sizes and radii need the magnitude.
          item.scale = std::abs(scale.y);
          item.localToWorld = world;
          item.localRect = local;
          items.push_back(item);
        }
        const glm::vec2 size = rt ? local.size() : glm::vec2(0.0f);
        for (auto* child : go->transform()->children())
          walk(child->gameObject(), alpha, world * child->localMatrix(), size, scale * child->localScale);
      };
  for (auto* c : SortedCanvases()) {
    Transform* t = c->transform();
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    const RectTransform* parent = rt ? rt->parentRect() : nullptr;
    // A canvas may itself sit under other transforms, so the walk starts from its full world
    // matrix and scale rather than from identity.
    walk(c->gameObject(), 1.0f, t->localToWorldMatrix(), parent ? parent->rect().size() : glm::vec2(0.0f), t->lossyScale());
  }
  return items;
}

Graphic* UiSystem::Raycast(glm::vec2 screenPoint) {
  // Each hit test lays out the UI and rebuilds the list, so it sees changes made since the last
  // frame, at the cost of a full walk.
  auto items = CollectDrawList();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Graphic* g = it->graphic;
    // Tested against the matrix and local rectangle, not screenRect, whose corners lie outside a
    // rotated graphic.
    if (g->raycastTarget && RectTransform::ContainsWorldPoint(screenPoint, it->localToWorld, it->localRect)) return g;
  }
  return nullptr;
}

Selectable* UiSystem::SelectableAt(glm::vec2 screenPoint) {
  Graphic* hit = Raycast(screenPoint);
  if (!hit) return nullptr;
  // The nearest selectable takes the press; a non-interactable one still keeps it from its parents.
  for (Transform* t = hit->transform(); t; t = t->parent())
    for (auto* s : t->gameObject()->GetComponents<Selectable>())
      if (s->isActiveAndEnabled()) return s->IsInteractable() ? s : nullptr;
  return nullptr;
}

bool UiSystem::PointerDown(glm::vec2 screenPoint) {
  Selectable* s = SelectableAt(screenPoint);
  // Runs before the null check on s, so a press on empty space also ends the edit; pressing the
  // focused field again leaves it active.
  if (auto* field = focused_.get(); field && field != s) field->DeactivateInputField(KeyboardStatus::LostFocus);
  // A second press without a release in between restores the earlier element and gives it no
  // click.
  if (auto* old = pressed_.get()) old->SetPressed(false);
  pressed_.reset();
  if (!s) return false;
  pressed_ = Ref<Selectable>(s);
  s->SetPressed(true);
  LogAndGoOn("ui: OnPointerDown", [&] { s->OnPointerDown(); });
  return true;
}

void UiSystem::PointerUp(glm::vec2 screenPoint) {
  Selectable* s = pressed_.get();
  // Cleared before the click runs, so a listener that asks for pressed() gets nullptr.
  pressed_.reset();
  if (!s) return;
  s->SetPressed(false);
  // The hit test is repeated at the release point: sliding off the element, or its becoming
  // non-interactable while held, means no click.
  if (SelectableAt(screenPoint) == s) LogAndGoOn("ui: onClick", [&] { s->OnPointerClick(); });
}

Selectable* UiSystem::pressed() const { return pressed_.get(); }
InputField* UiSystem::focusedField() const { return focused_.get(); }

void UiSystem::SetFocusedField(InputField* field) { focused_ = Ref<InputField>(field); }

void UiSystem::Focus(InputField* field) {
  if (field) {
    // focused_ is not written here; the field does that through SetFocusedField.
    field->ActivateInputField();
  } else if (auto* f = focused_.get()) {
    f->DeactivateInputField(KeyboardStatus::LostFocus);
  }
}

void UiSystem::TypeText(const std::string& utf8) {
  if (auto* f = focused_.get()) f->Append(utf8);
}

void UiSystem::Backspace() {
  if (auto* f = focused_.get()) f->Backspace();
}

void UiSystem::SubmitEdit() {
  if (auto* f = focused_.get()) f->DeactivateInputField(KeyboardStatus::Done);
}

void UiSystem::CancelEdit() {
  if (auto* f = focused_.get()) f->DeactivateInputField(KeyboardStatus::Canceled);
}

Button* UiSystem::FindButtonByName(const std::string& name) {
  for (auto* b : FindObjectsOfType<Button>())
    if (b->gameObject()->name == name) return b;
  return nullptr;
}

Button* UiSystem::FindButtonByLabel(const std::string& label) {
  for (auto* b : FindObjectsOfType<Button>())
    for (auto* t : b->gameObject()->GetComponentsInChildren<Text>())
      if (t->text == label) return b;
  return nullptr;
}

std::vector<Button*> UiSystem::FindButtons(const std::string& name) {
  std::vector<Button*> named, labelled;
  for (auto* b : FindObjectsOfType<Button>()) {
    if (b->gameObject()->name == name) named.push_back(b);
    else if (named.empty())
      for (auto* t : b->gameObject()->GetComponentsInChildren<Text>())
        if (t->text == name) {
          labelled.push_back(b);
          // Stops at the first match so a button with two equal labels is listed once.
          break;
        }
  }
  return named.empty() ? labelled : named;
}

// An empty string means success. point is written once some part is found on the screen, so it can
// change even when a reason is returned.
std::string UiSystem::PointerTarget(Selectable* target, glm::vec2& point) {
  const std::string name = "\"" + target->gameObject()->name + "\"";
  if (!target->IsInteractable()) return name + " is not interactable now";
  auto* rt = dynamic_cast<RectTransform*>(target->transform());
  if (!rt) return name + " has no place on the screen";
  UpdateLayout();
  const UiRect r = rt->WorldRect();
  // Clipping keeps the point reachable: on a 1000 pixel wide screen, a target spanning x 900 to
  // 1200 is pressed at 950, not 1050.
  const glm::vec2 lo = glm::max(r.min(), glm::vec2(0.0f));
  const glm::vec2 hi = glm::min(r.max(), glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
  if (!(lo.x < hi.x && lo.y < hi.y)) return name + " is not on the screen";
  point = (lo + hi) * 0.5f;
  if (SelectableAt(point) == target) return {};
  Graphic* top = Raycast(point);
  if (!top) return name + " takes no press at its centre";
  // The hit may be the target's own graphic under a non-interactable selectable of its own.
  for (Transform* t = top->transform(); t; t = t->parent())
    if (t == target->transform()) return name + " takes no press at its centre";
  return name + " is under \"" + top->gameObject()->name + "\"";
}

// Goes straight to the listeners, with no hit test or press state, so a covered button is clicked
// too.
bool UiSystem::Click(Button* button) {
  if (!button || !button->IsInteractable()) return false;
  LogAndGoOn("ui: onClick", [&] { button->onClick.Invoke(); });
  return true;
}

void UiSystem::OnSceneUnloading() {
  pressed_.reset();
  focused_.reset();
}
