#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Object templates by resource name ("Popup/Popup_Shop", "LayerObj/..."). A builder makes the
// object tree under the given parent and returns its root.
class Templates {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // Null (logged) when no template has that name. Awake/OnEnable run once the tree is built.
    static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
