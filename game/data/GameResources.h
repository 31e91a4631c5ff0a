#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/sprites/Sprite.h"
#include "game/data/GameColorData.h"
#include "game/data/SpriteAtlas.h"

namespace engine {
class GameObject;
}

namespace game {

// The asset cache: atlases, clips and card skeletal data loaded in bulk at start-up, pop-up
// templates while their pop-up is open, and the named colours. Missing assets give null.
class GameResources {
public:
    GameResources() = delete;

    static inline const std::string Atlas_Card = "Atlas_Card";
    static inline const std::string Atlas_GameUI = "Atlas_GameUI";
    static inline const std::string Atlas_Store = "Atlas_Store";
    static inline const std::string Atlas_RailsItem = "Atlas_RailsItem";
    static inline const std::string Atlas_Room_BackGround = "Atlas_Room_BackGround";
    static inline const std::string Atlas_Room_Basic = "Atlas_Room_Basic";
    // A prefix: the running event's number is appended.
    static inline const std::string Atlas_Room_Season = "Atlas_Room_Season_";
    static inline const std::string Atlas_StoreIcon = "Atlas_StoreIcon";

    // An object template of the engine's registry, by resource name ("Popup/Popup_Shop").
    struct Template {
        std::string name;
        engine::GameObject* Instantiate(engine::GameObject* parent = nullptr) const;
    };
    using TemplatePtr = std::shared_ptr<const Template>;

    // Start-up loads, each adding every asset of its folder once.
    static void LoadAtlasAll();
    static void LoadAudioData();
    static void LoadSkeleton_CardData();
    static void LoadColorData();

    // Named colours; loaded again when still empty. Null when the asset is missing.
    static const GameColorData* GetColorData();

    // Null when no atlas of that name is cached.
    static const SpriteAtlas* GetAtlas(const std::string& atlasName);
    // Invalid sprite when the atlas is not cached or the name is empty.
    static engine::Sprite GetAtlasSprite(const std::string& atlasName, const std::string& spriteName);
    // A picture by resource path ("UI/Illust/Seasonal/banner_season_05"), not cached.
    static engine::Sprite GetSprite(const std::string& path);
    // "UI/Illust/Seasonal/banner_season_{0:00}".
    static engine::Sprite GetEventBanner(int eventIdx);

    // Templates loaded on each request; null when there is none.
    static TemplatePtr GetLayerObject(int layerIdx);
    static TemplatePtr GetLayerObjectUI(int layerIdx);
    static TemplatePtr GetEffectObject(const std::string& effectName);
    // Cached from the first request until RemovePopup; null (and nothing cached) when missing.
    static TemplatePtr GetPopup(const std::string& popupName);
    static void RemovePopup(const std::string& popupName);
    static void RemovePopupAll();
    static bool IsPopupCached(const std::string& popupName);

    // Null when no clip of that name is cached.
    static engine::AudioClipRef GetAudio(const std::string& audioName);

    // The card figure's skeletal data name: "special_guest_{0:00}_SkeletonData" for a special
    // guest, else "dog_layer_01_SkeletonData"; nullopt when not cached. The value is the name
    // to give a skeleton component.
    static std::optional<std::string> GetSkeleton_CardData(bool isSpecial, int specialIdx);
    static std::optional<std::string> GetCardFigureData(bool isSpecial, int specialIdx) {
        return GetSkeleton_CardData(isSpecial, specialIdx);
    }

    // The sound keys the game plays; LoadAudioData caches them even when no
    // sound file ships, so every play is timed and recorded.
    static const std::vector<std::string>& GameSoundKeys();

    // Everything back to empty (a fresh run).
    static void Reset();

private:
    static TemplatePtr LoadTemplate(const std::string& resourceName);
};

}  // namespace game
