#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/framework/SingletonMono.h"
#include "game/services/CorvanesAdTemplate.h"
#include "game/services/ScriptableCVADConfig.h"

namespace game {

// Picks the ad template of the banner, interstitial and reward slots. In the editor it is the
// granting stub; on a device the plug-in's template when the configuration names the plug-in
// for the slot, else a template that has no video and refuses every show.
class CorvanesAdMgr : public SingletonMono<CorvanesAdMgr> {
public:
    static constexpr const char* OBJECT_NAME = "CorvanesAdMgr";

    engine::Ref<CorvanesAdTemplate> bannerAdTemplateTemplate;
    engine::Ref<CorvanesAdTemplate> instAdTemplateTemplate;
    engine::Ref<CorvanesAdTemplate> rewardAdTemplate;
    bool isInit = false;

    void Init();
    // Picked again on every call.
    CorvanesAdTemplate* GetBannerPlugin();
    CorvanesAdTemplate* GetInstPlugin();
    CorvanesAdTemplate* GetRewardPlugin();

    // Loaded on first need and kept for the run; null while the asset is missing or unusable.
    static ScriptableCVADConfig* GetConfig();
    static bool IsModernModels() { return false; }

private:
    CorvanesAdTemplate* Pick(E_AndroidAdPlatform ScriptableCVADConfig::*platform,
                             engine::Ref<CorvanesAdTemplate>& slot);
    template <class T>
    CorvanesAdTemplate* TemplateOfKind();

    static inline std::unique_ptr<ScriptableCVADConfig> mScriptableCVADConfig;
};

}  // namespace game
