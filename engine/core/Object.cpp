/*
 * Gives each object a fresh id and token, and bumps the tree version on destruction.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int g_nextId = 1;
}

Object::Object() : id_(g_nextId++), token_(std::make_shared<Object*>(this)) {}
Object::~Object() { TreeVersion::Bump(); }

}  // namespace engine
