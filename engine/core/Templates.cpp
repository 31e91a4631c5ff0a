/*
 * Maps template names to builder functions in one process-wide table and runs a builder on
 * request, with a LifecycleBatch held for the length of the build.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Made on first use, so a registration from another file's static initialiser finds a live map.
std::map<std::string, Templates::Builder>& Map() {
    static std::map<std::string, Templates::Builder> m;
    return m;
}
}  // namespace

// A second registration under the same name replaces the first.
void Templates::Register(const std::string& name, Builder builder) { Map()[name] = std::move(builder); }
bool Templates::Has(const std::string& name) { return Map().count(name) > 0; }

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
    auto it = Map().find(name);
    if (it == Map().end()) {
        Log::Error("Template not found: " + name);
        return nullptr;
    }
    auto builder = it->second;  // a builder may register others
    LifecycleBatch batch;
    return builder(parent);
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (auto& [n, b] : Map()) out.push_back(n);
    return out;
}

void Templates::Clear() { Map().clear(); }

}  // namespace engine
