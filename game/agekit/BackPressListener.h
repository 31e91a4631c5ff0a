/*
 * Lets a plain function serve as a back-press handler; with an empty function, onBack does
 * nothing.
 */
#pragma once
#include <functional>

namespace agekit {

class IBackPressListener {
public:
    virtual ~IBackPressListener() = default;
    virtual void onBack() = 0;
};

class BackPressListener : public IBackPressListener {
public:
    explicit BackPressListener(std::function<void()> onback) : m_onBack(std::move(onback)) {}
    void onBack() override {
        if (m_onBack) m_onBack();
    }
    std::function<void()> m_onBack;
};

}  // namespace agekit
