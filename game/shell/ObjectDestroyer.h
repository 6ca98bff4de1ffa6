#pragma once
// ObjectDestroyer: a marker component with no behaviour.
#include "engine/core/Behaviour.h"

class ObjectDestroyer : public Behaviour {};
