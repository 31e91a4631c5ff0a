#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace agekit {

// A float going from start to target over a duration; its change actions get each value.
struct FloatTween {
    std::shared_ptr<std::vector<std::function<void(float)>>> m_Target;
    float m_StartValue = 0;
    float m_TargetValue = 0;
    float m_Duration = 0;
    bool m_IgnoreTimeScale = false;

    void TweenValue(float floatPercentage) const {
        if (!ValidTarget()) return;
        const float v = m_StartValue + (m_TargetValue - m_StartValue) * floatPercentage;
        auto actions = *m_Target;
        for (auto& a : actions)
            if (a) a(v);
    }
    void AddOnChangedCallback(std::function<void(float)> action) {
        if (!m_Target) m_Target = std::make_shared<std::vector<std::function<void(float)>>>();
        m_Target->push_back(std::move(action));
    }
    bool ValidTarget() const { return m_Target != nullptr; }
};

}  // namespace agekit
