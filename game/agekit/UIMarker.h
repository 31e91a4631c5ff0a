#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Text.h"

namespace agekit {

// Marks the text that carries a button's label.
class UIMarker : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_Labeltext;
    void Awake() override;
    void setText(const std::string& text);
};

}  // namespace agekit
