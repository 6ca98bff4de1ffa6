/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks on behaviours. Collect runs
 * first after a step: it keeps the last step's pairs in previous_ and builds a sorted,
 * duplicate-free current_, with contact points in the shared points_ array. Deliver then compares
 * the two lists and calls the handlers. Handlers can destroy or disable colliders, so Live is
 * asked again after each call before the pair is used further.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace {
std::uint64_t PairKey(const Collider* a, const Collider* b) {
  // Serials are unique and the pair ordered, so each pair has one key.
  assert(a->serial() < b->serial() && "a contact pair out of order or two colliders with one serial");
  // Serials 2 and 5 give a key with 2 in the upper half and 5 in the lower, so sorting by key
  // orders pairs by the first collider, then the second.
  return (std::uint64_t{a->serial()} << 32) | b->serial();
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher, const LayerMatrix& layers) {
  // Swapping keeps the last step's pairs and reuses the older list's memory. The old pairs' point
  // ranges become meaningless once points_ is cleared; exits go to triggers alone, which have no
  // points.
  std::swap(previous_, current_);
  current_.clear();
  points_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int n = manifold->getNumContacts();
    if (n == 0) continue;
    // One manifold joins one pair of colliders: compound bodies get a manifold per child.
    int touching = -1;
    // Bullet also keeps points that are still some distance apart, so a manifold counts as
    // touching only when a point lies within the contact offset.
    for (int i = 0; i < n && touching < 0; ++i)
      if (manifold->getContactPoint(i).getDistance() <= kContactOffset) touching = i;
    if (touching < 0) continue;
    PhysicsBody* b0 = BodyOf(manifold->getBody0());
    PhysicsBody* b1 = BodyOf(manifold->getBody1());
    if (!b0 || !b1) continue;
    const btManifoldPoint& sample = manifold->getContactPoint(touching);
    // The point's child indices tell which collider of a compound body was hit.
    Collider* c0 = b0->ColliderAt(sample.m_index0);
    Collider* c1 = b1->ColliderAt(sample.m_index1);
    if (!c0 || !c1 || c0 == c1) continue;
    if (layers.Ignores(c0->gameObject()->layer, c1->gameObject()->layer)) continue;
    const bool swap = c0->serial() > c1->serial();
    Pair& p = current_.emplace_back();
    p.a = swap ? c1 : c0;
    p.b = swap ? c0 : c1;
    p.key = PairKey(p.a, p.b);
    p.idA = p.a->id();
    p.idB = p.b->id();
    // The epochs are recorded so that a collider that left the world and came back is not taken
    // for the same contact.
    p.epochA = p.a->epoch_;
    p.epochB = p.b->epoch_;
    p.trigger = b0->kind == PhysicsBody::Kind::Trigger || b1->kind == PhysicsBody::Kind::Trigger;
    p.awake = manifold->getBody0()->isActive() || manifold->getBody1()->isActive();
    p.velocityA = (swap ? b1 : b0)->stepVelocity;
    p.velocityB = (swap ? b0 : b1)->stepVelocity;
    p.first = static_cast<int>(points_.size());
    if (p.trigger) continue;
    // Points before this one were already found too far apart.
    for (int i = touching; i < n; ++i) {
      const btManifoldPoint& pt = manifold->getContactPoint(i);
      if (pt.getDistance() > kContactOffset) continue;
      Point& out = points_.emplace_back();
      glm::vec3 onBody0 = ToGlm(pt.getPositionWorldOnA());
      glm::vec3 onBody1 = ToGlm(pt.getPositionWorldOnB());
      glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);  // from body 1 toward body 0
      out.onA = swap ? onBody1 : onBody0;
      out.onB = swap ? onBody0 : onBody1;
      out.normalOnB = swap ? -normal : normal;
      out.distance = pt.getDistance();
      ++p.count;
    }
  }
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
  // The same two colliders seen through two manifolds: one pair with the points of both.
  std::size_t out = 0;
  for (std::size_t i = 0; i < current_.size(); ++i) {
    if (out > 0 && current_[out - 1].key == current_[i].key) {
      Pair& into = current_[out - 1];
      const Pair& from = current_[i];
      int first = static_cast<int>(points_.size());
      // A pair's points must lie in one run, and the two runs may be apart, so both are copied to
      // the end. Runs of 2 at index 0 and 1 at index 6 in an array of 9 become one run of 3 at
      // index 9; the old ones stay unused until the next Collect.
      for (int k = 0; k < into.count; ++k) points_.push_back(points_[into.first + k]);
      for (int k = 0; k < from.count; ++k) points_.push_back(points_[from.first + k]);
      into.first = first;
      into.count += from.count;
      into.awake = into.awake || from.awake;
      continue;
    }
    // Compacts in place: out never passes i, so no unread pair is overwritten.
    current_[out++] = current_[i];
  }
  current_.resize(out);
}

bool ContactTracker::Live(const Collider* c, ObjectId id, std::uint32_t epoch) {
  // Must come first: the collider may already be destroyed, so its address is only compared, not
  // followed, until the id still resolves to it.
  if (Object::Resolve(id) != static_cast<const Object*>(c)) return false;
  if (!c->body_ || c->epoch_ != epoch || !c->enabled()) return false;
  const GameObject* go = c->gameObject();
  return !go->destroying() && go->activeInHierarchy();
}

// Behaviours on the collider's own object come first, then those on the Rigidbody's object when
// that is another one. The list is rebuilt only when a component stamp changes, and the returned
// reference is to the cache itself.
const std::vector<Behaviour*>& ContactTracker::Receivers(Collider* c) {
  const GameObject* own = c->gameObject();
  const Rigidbody* rb = c->body_ ? c->body_->rigidbody : nullptr;
  const GameObject* bodyObject = rb && rb->gameObject() != own ? rb->gameObject() : nullptr;
  const std::uint64_t stamp = own->componentsStamp(), bodyStamp = bodyObject ? bodyObject->componentsStamp() : 0;
  if (stamp != c->receiversStamp_ || bodyStamp != c->receiversBodyStamp_) {
    c->receiversStamp_ = stamp;
    c->receiversBodyStamp_ = bodyStamp;
    c->receivers_.clear();
    for (auto& comp : own->components())
      if (auto* b = comp->AsBehaviour()) c->receivers_.push_back(b);
    if (bodyObject)
      for (auto& comp : bodyObject->components())
        if (auto* b = comp->AsBehaviour()) c->receivers_.push_back(b);
  }
  return c->receivers_;
}

void ContactTracker::SendTrigger(const Pair& p, bool enter) {
  if (!Live(p)) return;
  for (int side = 0; side < 2; ++side) {
    Collider* self = side == 0 ? p.a : p.b;
    Collider* other = side == 0 ? p.b : p.a;
    // A copy: a handler may add components, which changes the cached list.
    std::vector<Behaviour*> receivers = Receivers(self);
    for (Behaviour* r : receivers) {
      if (!r->HasOwn(enter ? Behaviour::kTriggerEnter : Behaviour::kTriggerExit)) continue;
      if (enter)
        LogAndGoOn("physics: OnTriggerEnter", [&] { r->OnTriggerEnter(other); });
      else
        LogAndGoOn("physics: OnTriggerExit", [&] { r->OnTriggerExit(other); });
      // A handler may have ended either collider, after which neither the remaining receivers nor
      // the other side may be told.
      if (!Live(p)) return;
    }
  }
}

// Returns false only when a handler ended the pair; a side on which nobody listens returns true,
// so the other side still gets its turn.
bool ContactTracker::SendContactSide(const Pair& p, bool sideA, bool enter) {
  Collider* self = sideA ? p.a : p.b;
  Collider* other = sideA ? p.b : p.a;
  const std::vector<Behaviour*>& cached = Receivers(self);
  // Most sides (a wall, a pin) have no behaviour that listens: nothing to build.
  const Behaviour::Callback callback = enter ? Behaviour::kCollisionEnter : Behaviour::kCollisionStay;
  if (std::none_of(cached.begin(), cached.end(), [callback](const Behaviour* r) { return r->HasOwn(callback); })) return true;
  // A copy when there are several: a handler may add components, which changes the cached list. The
  // copy reuses a spare buffer, so a step's thousands of contacts allocate nothing.
  std::vector<Behaviour*> receivers;
  const std::vector<Behaviour*>* list = &cached;
  if (cached.size() > 1) {
    // Taking the spare buffer leaves the member empty while handlers run, so the list in use is
    // not shared through it.
    receivers.swap(spareReceivers_);
    receivers.assign(cached.begin(), cached.end());
    list = &receivers;
  }
  // Hands the buffer back on each way out, keeping the larger of the two. It is declared after
  // receivers and so destroyed before it.
  struct GiveBack {
    std::vector<Behaviour*>& from;
    std::vector<Behaviour*>& to;
    ~GiveBack() {
      if (from.capacity() > to.capacity()) to.swap(from);
    }
  } giveBack{receivers, spareReceivers_};
  // One object is reused for successive sides, so a handler that wants the contact later must copy
  // it; the reference it gets is overwritten.
  Collision& c = scratch_;
  c.collider = other;
  c.gameObject = other->gameObject();
  c.rigidbody = other->body_ && other->body_->moving() ? other->body_->rigidbody : nullptr;
  c.transform = other->transform();
  // With A moving at 3 and B at -1 along x, A is told -4 and B is told 4.
  c.relativeVelocity = sideA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
  c.contacts.resize(p.count);
  for (int i = 0; i < p.count; ++i) {
    const Point& pt = points_[p.first + i];
    ContactPoint& cp = c.contacts[i];
    cp.point = (pt.onA + pt.onB) * 0.5f;
    // The stored normal points from B toward A, so it is turned round for B's side.
    cp.normal = sideA ? pt.normalOnB : -pt.normalOnB;
    cp.separation = pt.distance;
    cp.thisCollider = self;
    cp.otherCollider = other;
  }
  for (Behaviour* r : *list) {
    if (!r->HasOwn(callback)) continue;
    if (enter)
      LogAndGoOn("physics: OnCollisionEnter", [&] { r->OnCollisionEnter(c); });
    else
      LogAndGoOn("physics: OnCollisionStay", [&] { r->OnCollisionStay(c); });
    if (!Live(p)) return false;
  }
  return true;
}

void ContactTracker::SendContact(const Pair& p, bool enter) {
  if (Live(p) && SendContactSide(p, true, enter)) SendContactSide(p, false, enter);
}

// Both lists are sorted by key, so one forward walk over each matches them. Previous keys 3 and 7
// against current 7 and 9 give an exit for 3 if it is a trigger, an enter for 9, and a stay for 7
// if it is an awake contact.
void ContactTracker::Deliver() {
  // Exits first: pairs touching in the previous step and not in this one, both still in the world.
  std::size_t j = 0;
  for (const Pair& old : previous_) {
    while (j < current_.size() && current_[j].key < old.key) ++j;
    // Differing epochs mean a collider left the world in between: the old pair counts as ended and
    // the new one as an enter, though Live then withholds the exit.
    bool still = j < current_.size() && current_[j].key == old.key && current_[j].epochA == old.epochA &&
                 current_[j].epochB == old.epochB;
    if (!still && old.trigger) SendTrigger(old, false);
  }
  // Then enters and stays, in pair order.
  std::size_t k = 0;
  for (const Pair& p : current_) {
    while (k < previous_.size() && previous_[k].key < p.key) ++k;
    bool was = k < previous_.size() && previous_[k].key == p.key && previous_[k].epochA == p.epochA &&
               previous_[k].epochB == p.epochB;
    if (p.trigger) {
      if (!was) SendTrigger(p, true);
    } else if (!was) {
      SendContact(p, true);
    } else if (p.awake) {
      SendContact(p, false);
    }
  }
}
