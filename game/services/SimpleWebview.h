/*
 * Declares the cross-promotion panel and the picture buttons inside it. The static
 * ShowWebviewInformation calls are the way in: they create a panel, set its close callback and
 * start loading. The panel keeps Refs to its buttons and raises their IsClickable once it has been
 * shown for a moment, and a button passes its link back to the panel's static openHPLink. Loading
 * is asynchronous, so either object may be gone when an answer arrives.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/ImageDecode.h"
#include "engine/widgets/EventHandlers.h"
#include "game/services/PellamAdAdc.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace game {

// One promoted item of the cross-promotion panel: hidden until its picture arrives.
class GViewButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr int BaseWidth = 800;
    // Least time in seconds between two accepted clicks on one button; static, so a change affects
    // all buttons.
    static inline float invertTime = 0.5f;

    engine::Image* webTexture = nullptr;
    std::string pUrl;
    std::string textureUrl;
    // Stays false until the panel's EnableClicks raises it.
    bool IsClickable = false;
    // Engine time of the last accepted click.
    float lastTime = 0;
    // The decoded picture the button shows.
    engine::ImageData picture;

    // Starts the picture download; on success it activates the object and calls SetWebData, on
    // failure the button stays hidden.
    void HttpFetch(const WebAdInfo::AdItem& item);
    void SetWebData(const engine::ImageData& tex, const std::string& clickUrl);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "GViewButton"; }

    // Links that open outside the game; any other scheme is ignored.
    static bool IsOpenableLink(const std::string& url);
};

// The portal's full-screen cross-promotion panel: one picture button per promoted item.
class SimpleWebview : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    // Sent as part of the panel's address.
    static constexpr int CurrentVersionCode = 2;
    // A longer list is refused whole: each item is a button and a picture download.
    static constexpr std::size_t kMaxItems = 50;
    static constexpr const char* kHolderName = "CVWebviewInformation";
    static constexpr const char* kTemplate = "CVWebview/WebviewPanel";
    static constexpr const char* kItemTemplate = "CVWebview/WebviewItem";
    static constexpr const char* kPaymentClass = "com.telmora.corvanes_payment_java.Moravel";
    static constexpr const char* kOpenMethod = "OpenHpLink";

    // These raw pointers are filled in by the panel template and refer to objects in the panel's
    // own tree.
    engine::Button* CloseButton = nullptr;
    engine::GameObject* WebviewCanvas = nullptr;
    engine::GameObject* WebviewCamera = nullptr;
    // Name of the template that BuildItems instantiates for each item.
    std::string ItemSample = kItemTemplate;
    engine::GameObject* ItemContents = nullptr;

    std::string Url;
    // Gates closing: false while loading and just after the panel shows.
    bool isClickable = false;
    // Set by the first accepted close and never reset, so a panel closes once.
    bool isClicked = false;
    // Runs before the panel is destroyed, and also when loading fails.
    Action onCloseEvent;
    std::vector<engine::Ref<GViewButton>> viewButtons;

    // Builds the address from these parts and passes it to the overload below.
    static void ShowWebviewInformation(const std::string& packageName, const std::string& channelName,
                                       const std::string& platform, Action onClose);
    static void ShowWebviewInformation(const std::string& url, Action onClose);
    static void openHPLink(const std::string& url);
    static std::string GetRuntimePlatform();
    static bool IsLandscape();
    static void TestWebviewInformation();

    void ShowWebview(const std::string& pUrl, bool isLandScape);
    void OnCloseButton_Clicked();
    // Replaces the callback given on opening; it must be set before the panel closes to have an
    // effect.
    void SetOnCloseListener(Action closeEvent) { onCloseEvent = std::move(closeEvent); }
    void OnLocalize() {}

    void Awake() override;
    std::string TypeName() const override { return "SimpleWebview"; }

    static void RegisterTemplates();

private:
    void BuildItems(const std::string& text);
    void Fail();
    void Show();
    engine::Routine EnableClicks();
    engine::CanvasGroup* Fade() const;
};

}  // namespace game
