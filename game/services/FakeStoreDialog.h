#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/StoreTypes.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The editor's stand-in for the platform's purchase sheet: OK pays, Cancel does not.
class FakeStoreDialog : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/_Corvanes_FakeStoreDialog";
    static constexpr const char* kMessage = "Buy {@@purchase_id} ?";

    void Start() override;
    void SetTitle(const std::string& text);
    void ButItem(const std::string& productId, PaymentAction success, PaymentAction fail);

private:
    void FindParts();
    void Answer(bool ok);

    engine::Ref<engine::Text> title_, message_;
    engine::Ref<engine::Button> ok_, cancel_;
    PaymentAction success_, fail_;
    bool answered_ = false;
};

// The wait overlay and the fake store dialog of the store layer.
void RegisterStoreTemplates();

}  // namespace game
