/*
 * Decides which ad template serves each of three slots and starts them. Each Get...Plugin method
 * passes Pick its own configuration field and slot reference; Pick chooses a kind and
 * TemplateOfKind finds or adds that component on the manager's object. Slots of the same kind
 * therefore share one component, and Init may start that component several times.
 */
#include "game/services/CorvanesAdMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Device.h"
#include "game/services/CorvanesAdPCStub.h"
#include "game/services/CorvanesAdUnavailable.h"
#include "game/services/CorvanesCVADSDKAndroid.h"

namespace game {

using engine::Log;

ScriptableCVADConfig* CorvanesAdMgr::GetConfig() {
    static const bool registered = [] {
        engine::ProcessState::Register("game.CorvanesAdMgr.config", [] { mScriptableCVADConfig.reset(); });
        return true;
    }();
    (void)registered;
    // A failed load leaves the pointer null, so the next call tries again; after a successful load
    // the JSON is not read again.
    if (!mScriptableCVADConfig) {
        mScriptableCVADConfig = ScriptableCVADConfig::LoadResource();
        if (mScriptableCVADConfig) mScriptableCVADConfig->LoadConfigureJson();
    }
    return mScriptableCVADConfig.get();
}

template <class T>
CorvanesAdTemplate* CorvanesAdMgr::TemplateOfKind() {
    // Reusing the component keeps one per kind: in the editor all three slots end up with the same
    // CorvanesAdPCStub.
    if (auto* t = gameObject()->GetComponent<T>()) return t;
    return gameObject()->AddComponent<T>();
}

// The member pointer names the configuration field to test, so one routine serves all slots. With
// only AndroidBannerPlatform set to CVADSDK, the banner gets CorvanesCVADSDKAndroid and the other
// two share one CorvanesAdUnavailable.
CorvanesAdTemplate* CorvanesAdMgr::Pick(E_AndroidAdPlatform ScriptableCVADConfig::*platform,
                                        engine::Ref<CorvanesAdTemplate>& slot) {
    CorvanesAdTemplate* t = nullptr;
    // Tested first, so the editor does not load the configuration here.
    if (engine::Device::isEditor()) {
        t = TemplateOfKind<CorvanesAdPCStub>();
    } else if (ScriptableCVADConfig* config = GetConfig(); !config) {
        Log::Warning("Ad config ScriptableCVADConfig not found");
        t = TemplateOfKind<CorvanesAdUnavailable>();
    } else if (config->*platform == E_AndroidAdPlatform::CVADSDK) {
        t = TemplateOfKind<CorvanesCVADSDKAndroid>();
    } else {
        t = TemplateOfKind<CorvanesAdUnavailable>();
    }
    slot = t;
    return t;
}

CorvanesAdTemplate* CorvanesAdMgr::GetBannerPlugin() {
    return Pick(&ScriptableCVADConfig::AndroidBannerPlatform, bannerAdTemplateTemplate);
}

CorvanesAdTemplate* CorvanesAdMgr::GetInstPlugin() {
    return Pick(&ScriptableCVADConfig::AndroidInstPlatform, instAdTemplateTemplate);
}

CorvanesAdTemplate* CorvanesAdMgr::GetRewardPlugin() {
    return Pick(&ScriptableCVADConfig::AndroidVideoPlatform, rewardAdTemplate);
}

void CorvanesAdMgr::Init() {
    if (isInit) return;
    isInit = true;
    gameObject()->SetName(OBJECT_NAME);
    // A slot filled by an earlier Get...Plugin call is kept; otherwise the call fills it before
    // the next line dereferences it.
    if (!bannerAdTemplateTemplate) GetBannerPlugin();
    bannerAdTemplateTemplate->Init();
    if (!instAdTemplateTemplate) GetInstPlugin();
    instAdTemplateTemplate->Init();
    if (!rewardAdTemplate) GetRewardPlugin();
    rewardAdTemplate->Init();
    Log::Info(
        "[CorvanesAdMgr]ENABLE_AD_TEST is disabled, if you wanner show ad TEST,add ENABLE_AD_TEST to Ostrel "
        "build "
        "options");
    Log::Info(
        "[CorvanesAdMgr]ENABLE_AD_LOG is disabled, if you wanner show ad log,add ENABLE_AD_LOG to Ostrel "
        "build "
        "options");
}

}  // namespace game
