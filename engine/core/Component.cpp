/*
 * Forwards a component's questions about itself to the object that holds it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Needs an attached component: name and tag return references into the object, so neither has a
// fallback.
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->tag == t; }

std::string Component::DebugName() const {
  return std::string(typeid(*this).name()) + " on " + (gameObject_ ? gameObject_->DebugName() : "nothing");
}
