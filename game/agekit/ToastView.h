#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/Text.h"
#include "game/agekit/BaseDialog.h"

namespace agekit {

// A short message that fades out by itself 3.6 s after it has faded in.
class ToastView : public BaseDialog {
public:
    static constexpr const char* kTemplate = "AAK/ToastView";
    static constexpr double kHoldSeconds = 3.6;
    static void RegisterTemplate();

    engine::Ref<engine::Text> tv_title;
    std::string m_title;

    void Awake() override;
    void setup(const std::string& title);
    void show() override;
};

}  // namespace agekit
