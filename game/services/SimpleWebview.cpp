/*
 * Downloads a JSON list of promoted items and shows it as a column of picture buttons over the
 * game. ShowWebviewInformation creates the panel and hands it the close callback, ShowWebview
 * requests the list, BuildItems makes the buttons and starts their picture downloads, and Show
 * reveals the panel. EnableClicks then arms the buttons after a short delay. Failures go through
 * the same close path as the close button, so the caller's callback runs there too. The flags
 * isClickable and isClicked decide whether a close is accepted.
 */
#include "game/services/SimpleWebview.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/services/CVCoreUtils.h"
#include "game/ui/UiFactory.h"

namespace game {

using engine::Log;

namespace {

std::string Lower(std::string s) {
    // std::tolower needs a value in the unsigned char range, so a negative char is converted
    // first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

engine::GameObject* BuildPanel(engine::GameObject* parent, bool landscape) {
    const std::string name = std::string("WebviewPanel") + (landscape ? "_landscape" : "_portrait");
    auto* root = engine::GameObject::CreateUI(name, parent);
    // Over every pop-up of the game, under the age-rating kit's dialogs.
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingLayerName = "Top";
    canvas->sortingOrder = 90;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    // The design size is used as it stands for portrait, and landscape swaps its two sides.
    scaler->referenceResolution = landscape ? engine::Vec2{UiFactory::kDesignSize.y, UiFactory::kDesignSize.x}
                                            : UiFactory::kDesignSize;
    scaler->matchWidthOrHeight = landscape ? 1.f : 0.f;

    auto* webCanvas = UiFactory::Stretch("WebviewCanvas", root);
    webCanvas->AddComponent<engine::CanvasGroup>();
    webCanvas->AddComponent<engine::Animator>();
    UiFactory::Dim("Dim", webCanvas);
    auto* contents = UiFactory::Rect("ItemContents", webCanvas, {0, 0}, {800, 1000});
    auto* layout = contents->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    auto* close = UiFactory::TextButton("CloseButton", webCanvas, landscape ? engine::Vec2{520, 260} : engine::Vec2{250, 500},
                                        {90, 90}, UiFactory::kGreyColor, 36);
    if (auto* t = close->gameObject()->Find("Text"))
        if (auto* text = t->GetComponent<engine::Text>()) text->text = "X";

    auto* view = root->AddComponent<SimpleWebview>();
    view->CloseButton = close;
    view->WebviewCanvas = webCanvas;
    view->ItemContents = contents;
    return root;
}

}  // namespace

// ---- GViewButton

bool GViewButton::IsOpenableLink(const std::string& url) {
    const std::string lower = Lower(url);
    for (const char* scheme : {"http://", "https://", "market://", "itms-apps://", "itms://", "weixin://"})
        if (lower.rfind(scheme, 0) == 0) return true;
    return false;
}

void GViewButton::HttpFetch(const WebAdInfo::AdItem& item) {
    // The link is copied because item belongs to BuildItems' local list, which is gone by the time
    // a later download answers.
    const std::string link = item.Link;
    PellamAdAdc::HTTPFetchTexture(
        gameObject(), item.Image,
        [link](engine::GameObject* obj, const engine::ImageData& tex) {
            try {
                // A picture can arrive while its button is being destroyed, and is then dropped.
                if (obj->IsDestroying()) return;
                obj->SetActive(true);
                if (auto* button = obj->GetComponent<GViewButton>()) button->SetWebData(tex, link);
            } catch (const std::exception&) {
                // A picture that cannot be shown leaves its button as it is.
            }
        },
        [](const std::string&) {});
}

void GViewButton::SetWebData(const engine::ImageData& tex, const std::string& clickUrl) {
    // Keeps the picture's proportions at a fixed width: 400 by 300 gives 800 * 300 / 400 = 600.
    // Multiplying before dividing keeps the integer result exact here, and a zero width gives
    // height 0 instead of a division by zero.
    const int height = tex.w == 0 ? 0 : BaseWidth * tex.h / tex.w;
    gameObject()->rectTransform()->SetSizeDelta({static_cast<float>(BaseWidth), static_cast<float>(height)});
    picture = tex;
    pUrl = clickUrl;
}

void GViewButton::OnPointerClick(engine::PointerEventData&) {
    const float t = static_cast<float>(engine::Time::time());
    // Drops a click that comes less than invertTime after the last accepted one. Dropped clicks do
    // not move lastTime: of clicks at 1.0, 1.3 and 1.6 seconds, the first and third count.
    if (t - lastTime < invertTime) return;
    lastTime = t;
    // A click without a link, or before EnableClicks has run, is only logged, but it has already
    // restarted the interval above.
    if (pUrl.empty() || !IsClickable) {
        Log::Info("[GViewButton] link:" + pUrl + " clickable:" + (IsClickable ? "True" : "False"));
        return;
    }
    if (IsOpenableLink(pUrl)) SimpleWebview::openHPLink(pUrl);
}

// ---- SimpleWebview

void SimpleWebview::Awake() {
    // CloseButton and WebviewCanvas must be set before this runs, as a null one is skipped without
    // a message. The listener holds a Ref and tests it, so it does nothing once the view is gone.
    engine::Ref<SimpleWebview> self(this);
    if (CloseButton)
        CloseButton->onClick.AddListener([self] {
            if (self) self->OnCloseButton_Clicked();
        });
    if (auto* fade = Fade()) {
        fade->alpha = 0;
        // Hidden, it lets taps through to the game.
        fade->blocksRaycasts = false;
        fade->interactable = false;
    }
}

engine::CanvasGroup* SimpleWebview::Fade() const {
    return WebviewCanvas ? WebviewCanvas->GetComponent<engine::CanvasGroup>() : nullptr;
}

// Every platform other than "android" is reported as "ios".
std::string SimpleWebview::GetRuntimePlatform() { return engine::Device::platform() == "android" ? "android" : "ios"; }

bool SimpleWebview::IsLandscape() {
    // A square screen counts as portrait.
    return engine::Device::screenHeight() < engine::Device::screenWidth();
}

void SimpleWebview::ShowWebviewInformation(const std::string& packageName, const std::string& channelName,
                                           const std::string& platform, Action onClose) {
    ShowWebviewInformation(PellamAdAdc::PanelUrl(platform, packageName, CurrentVersionCode, channelName),
                           std::move(onClose));
}

void SimpleWebview::TestWebviewInformation() {
    ShowWebviewInformation(PellamAdAdc::PanelUrl("ios", "com.android.test", CurrentVersionCode, "pellam8"), nullptr);
}

void SimpleWebview::ShowWebviewInformation(const std::string& url, Action onClose) {
    // With the panel switched off in the game configuration, onClose still runs at once, so a
    // caller waiting for the close can go on.
    if (!CVCoreUtils::GetGameConf().ShowPellamAd) {
        if (onClose) onClose();
        return;
    }
    // The orientation is read once, on opening, and selects the template; a later rotation does
    // not rebuild the panel.
    const bool landscape = IsLandscape();
    auto* holder = engine::GameObject::Create(kHolderName);
    engine::GameObject::DontDestroyOnLoad(holder);
    // Has to come before Instantiate, which finds the panel by its registered name.
    RegisterTemplates();
    auto* panel = engine::Templates::Instantiate(std::string(kTemplate) + (landscape ? "_landscape" : "_portrait"),
                                                 holder);
    auto* view = panel ? panel->GetComponent<SimpleWebview>() : nullptr;
    if (!view) {
        if (onClose) onClose();
        return;
    }
    // Set before ShowWebview, because without a network the panel closes inside that call and
    // would otherwise have no callback to run.
    view->onCloseEvent = std::move(onClose);
    view->ShowWebview(url, landscape);
}

void SimpleWebview::ShowWebview(const std::string& pUrl, bool) {
    viewButtons.clear();
    // Clears items left by an earlier load, from the last child down, so the remaining indexes
    // stay valid even if the child count shrinks on the way.
    if (ItemContents)
        for (int i = ItemContents->childCount() - 1; i >= 0; --i)
            engine::GameObject::Destroy(ItemContents->GetChild(i));
    if (engine::Device::internetReachability() == engine::NetworkReachability::NotReachable) {
        Log::Error("Network is not reachable, Url " + pUrl + " skip loading");
        // OnCloseButton_Clicked ignores calls while isClickable is false, so it is raised here to
        // let the code close the panel itself.
        isClickable = true;
        OnCloseButton_Clicked();
        return;
    }
    // Kept for the message in Fail.
    Url = pUrl;
    engine::Ref<SimpleWebview> self(this);
    PellamAdAdc::HTTPReqJson(
        pUrl,
        [self](const std::string& text) {
            if (self) self->BuildItems(text);
        },
        [self](const std::string&) {
            if (self) self->Fail();
        },
        // A finished request with an unexpected status closes like the other failures, so no
        // hidden panel is left behind.
        [self](long) {
            if (self) self->Fail();
        });
}

// Parse errors, an overlong list and a missing item template all end in the catch block, which
// closes the panel along with any buttons made so far.
void SimpleWebview::BuildItems(const std::string& text) {
    try {
        WebAdInfo info = PellamAdMsgParser::ParseJson(text);
        // An empty list has nothing to show and closes like a failure.
        if (info.Items.empty()) {
            Fail();
            return;
        }
        // A list of 50 is still accepted and 51 is refused, before the first button is made.
        if (info.Items.size() > kMaxItems)
            throw std::runtime_error("[SimpleWebview] the list holds " + std::to_string(info.Items.size()) +
                                     " items, more than " + std::to_string(kMaxItems));
        for (const auto& item : info.Items) {
            auto* obj = engine::Templates::Instantiate(ItemSample, ItemContents);
            auto* button = obj ? obj->GetComponent<GViewButton>() : nullptr;
            if (!button) throw std::runtime_error("no item template");
            obj->SetName("[WebBtn]" + item.Link);
            // Hidden before the fetch starts, because the picture's arrival is what switches the
            // button on; the other order could hide a picture that has already arrived.
            obj->SetActive(false);
            button->HttpFetch(item);
            viewButtons.emplace_back(button);
        }
    } catch (const std::exception& e) {
        Log::Error(e.what());
        Fail();
        return;
    }
    // The panel does not wait for the pictures; each button appears when its own download is done.
    Show();
}

// Closes a panel that was never revealed, and so runs onCloseEvent just as a tap on the close
// button would.
void SimpleWebview::Fail() {
    Log::Error("Url is not reachable " + Url + " skip loading");
    isClickable = true;
    OnCloseButton_Clicked();
}

void SimpleWebview::Show() {
    // Closing stays locked until EnableClicks, so a tap in the first 0.2 seconds neither closes
    // the panel nor opens a link.
    isClickable = false;
    if (auto* fade = Fade()) {
        // The animation of this build is a cut: the panel is in at once.
        fade->alpha = 1;
        fade->blocksRaycasts = true;
        fade->interactable = true;
    }
    if (WebviewCanvas)
        if (auto* animator = WebviewCanvas->GetComponent<engine::Animator>()) animator->SetBool("createDialog", true);
    StartRoutine(EnableClicks());
}

engine::Routine SimpleWebview::EnableClicks() {
    co_await engine::WaitForSecondsRealtime(0.2);
    isClickable = true;
    for (auto& button : viewButtons)
        if (button) button->IsClickable = true;
}

void SimpleWebview::OnCloseButton_Clicked() {
    // isClicked lets the close go through once, so onCloseEvent cannot run twice, even if the
    // callback itself calls back into this method.
    if (!isClickable || isClicked) return;
    isClicked = true;
    if (onCloseEvent) onCloseEvent();
    isClickable = false;
    engine::GameObject::Destroy(gameObject());
}

void SimpleWebview::openHPLink(const std::string& url) {
    // The editor opens the link through the device layer; elsewhere a static Java method does it.
    // A failed call is logged and not reported to the caller.
    if (engine::Device::isEditor()) {
        engine::Device::OpenURL(url);
        return;
    }
    engine::AndroidJavaClass payment(kPaymentClass);
    payment.CallStatic(kOpenMethod, url);
    if (payment.failed()) {
        Log::Info("[SimpleWebview] openHPLink: call method error.");
        Log::Error(engine::AndroidBridge::LastError());
    }
}

void SimpleWebview::RegisterTemplates() {
    // Repeated calls register nothing new. Testing the portrait name is enough, since both
    // orientations are registered together.
    if (!engine::Templates::Has(std::string(kTemplate) + "_portrait")) {
        engine::Templates::Register(std::string(kTemplate) + "_portrait",
                                    [](engine::GameObject* parent) { return BuildPanel(parent, false); });
        engine::Templates::Register(std::string(kTemplate) + "_landscape",
                                    [](engine::GameObject* parent) { return BuildPanel(parent, true); });
    }
    if (!engine::Templates::Has(kItemTemplate))
        engine::Templates::Register(kItemTemplate, [](engine::GameObject* parent) {
            auto* obj = engine::GameObject::CreateUI("WebviewItem", parent);
            // The height of 400 holds only until SetWebData sizes the button to its picture.
            obj->rectTransform()->SetSizeDelta({static_cast<float>(GViewButton::BaseWidth), 400});
            auto* image = obj->AddComponent<engine::Image>();
            auto* button = obj->AddComponent<GViewButton>();
            button->webTexture = image;
            return obj;
        });
}

}  // namespace game
