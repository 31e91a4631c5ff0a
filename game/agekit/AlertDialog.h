/*
 * Declares an alert that is set up with its texts and callbacks and bound to widgets found in its
 * template.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/agekit/BaseDialog.h"

namespace agekit {

// A two-button alert on the kit's alert layer.
class AlertDialog : public BaseDialog {
public:
    static constexpr const char* kTemplate = "AAK/AlertDialog";
    static void RegisterTemplate();

    // Filled by Awake unless already set. setup tests each handle before use, so a missing widget
    // is skipped.
    engine::Ref<engine::Text> tv_title;
    engine::Ref<engine::Text> tv_message;
    engine::Ref<engine::Button> bt_confirm;
    engine::Ref<engine::Button> bt_cancel;
    std::string m_title, m_message, m_bt1, m_bt2;
    std::function<void()> m_onPositiveClicked;
    // May be empty, in which case setup hides the cancel button.
    std::function<void()> m_onNegativeClicked;

    void Awake() override;
    void setup(const std::string& title, const std::string& message, const std::string& bt1,
               const std::string& bt2, std::function<void()> onPositiveClicked,
               std::function<void()> onNegativeClicked);
};

}  // namespace agekit
