/*
 * Keeps the game's shared assets in one process-wide cache of maps keyed by asset name and answers
 * lookups from it. The bulk loads fill the atlas, audio and skeleton maps with try_emplace, so
 * running one again adds new names and leaves existing entries alone. Pop-up templates and the
 * colour data are loaded on first request instead, while sprites by path and layer or effect
 * templates bypass the cache. Event music and special-guest skeletons take their names from the
 * tables, so TableManager has to exist before those loads for them to be included.
 */
#include "game/data/GameResources.h"

#include <cctype>
#include <filesystem>
#include <set>

#include "engine/anim/SkeletonData.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "engine/storage/Files.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"

namespace game {
namespace {

struct Cache {
    std::map<std::string, GameResources::TemplatePtr> popup;
    std::map<std::string, SpriteAtlas> atlas;
    std::map<std::string, engine::AudioClipRef> audio;
    std::map<std::string, std::string> skeletonCard;  // asset name -> registered data name
    std::optional<GameColorData> colorData;
};

// Allocated once and never deleted, so the cache stays usable while other statics are destroyed at
// exit. The registered reset calls C() again, so it must not run before this initializer has
// finished.
Cache& C() {
    static Cache* cache = [] {
        auto* c = new Cache;
        engine::ProcessState::Register("game.GameResources", [] { GameResources::Reset(); });
        return c;
    }();
    return *cache;
}

const char* kTemplatesFolder = "";  // the engine's template names start at the kind's folder
const char* kDogFolder = "Dog/";
const char* kCardFigureData = "dog_layer_01_SkeletonData";

// True for the prefix followed by digits alone: "Atlas_Room_Season_12" passes, the bare prefix and
// "Atlas_Room_Season_5b" do not.
bool IsSeasonAtlas(const std::string& name) {
    const std::string& prefix = GameResources::Atlas_Room_Season;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// The load and the lookup both build their key here, so they cannot drift apart: guest 7 gives
// "special_guest_07_SkeletonData".
std::string SpecialGuestData(int idx) { return "special_guest_" + GameUtil::Format00(idx) + "_SkeletonData"; }

}  // namespace

engine::GameObject* GameResources::Template::Instantiate(engine::GameObject* parent) const {
    return engine::Templates::Instantiate(name, parent);
}

// ---- start-up loads ----

void GameResources::LoadAtlasAll() {
    auto& atlas = C().atlas;
    // No art ships, so the game's atlases exist without pictures; a folder under Atlas/ adds one.
    std::vector<std::string> names = {Atlas_Card,      Atlas_GameUI,          Atlas_Store,
                                      Atlas_RailsItem, Atlas_Room_BackGround, Atlas_Room_Basic,
                                      Atlas_StoreIcon};
    // The error-code overloads keep a missing Atlas folder from throwing; the loop then ends at
    // once and just the fixed names are registered.
    std::error_code ec;
    const auto folder = std::filesystem::path(engine::Files::AssetsDirectory()) / "Atlas";
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) names.push_back(it->path().filename().string());
    // A folder named like a fixed atlas adds no second entry, and a repeated load keeps the atlas
    // objects that GetAtlas has already handed out.
    for (const auto& name : names) atlas.try_emplace(name, name);
}

const std::vector<std::string>& GameResources::GameSoundKeys() {
    static const std::vector<std::string> keys = {
        "bgm_01",
        "ui_button_click",
        "ui_menu_click",
        "ui_popup_open",
        "ui_popup_close",
        "ui_popup_lack",
        "ui_toggle_on",
        "ui_toggle_off",
        "ui_slot_click1",
        "ui_slot_click2",
        "ui_layer_open",
        "ui_layer_lvup",
        "ui_layer_jumpup",
        "ui_layer_collect_gold",
        "ui_quest_reward",
        "sfx_reward_watchads",
        "sfx_reward_newcard",
        "sfx_card_levelup",
        "sfx_effect_booster",
        "sfx_effect_automate2",
        "sfx_stage_open",
        "sfx_stage_open_sound",
        "sfx_stage_clear",
        "sfx_shop_buy_goods",
        "sfx_shop_buy_package",
        "sfx_fortune_cookie",
        "sfx_boxopen_normal",
        "sfx_boxopen_special",
        "sfx_boxopen_epic2",
    };
    return keys;
}

void GameResources::LoadAudioData() {
    auto& audio = C().audio;
    // The set merges the fixed keys, the engine's clips and the event music, so a name found in
    // several sources is handled once.
    std::set<std::string> keys(GameSoundKeys().begin(), GameSoundKeys().end());
    for (const auto& key : engine::AudioClips::Keys()) keys.insert(key);
    // Each event stage names its own music.
    if (TableManager::Exists())
        for (const auto& row : TableManager::Instance()._dataEventStage.infos.Rows())
            if (!row.GetBGM().empty()) keys.insert(row.GetBGM());
    // Get runs for keys already cached too, but the clip stored first stays.
    for (const auto& key : keys) audio.try_emplace(key, engine::AudioClips::Get(key));
}

void GameResources::LoadSkeleton_CardData() {
    auto& skeleton = C().skeletonCard;
    const std::string dog = kDogFolder;
    // The map key drops the folder while the value keeps the full registered name:
    // "Dog/dog_layer_01_SkeletonData" is stored under "dog_layer_01_SkeletonData". This scan must
    // come before the fallbacks below, whose try_emplace would otherwise claim the key with the
    // bare name.
    for (const auto& name : engine::SkeletonData::Names())
        if (name.size() > dog.size() && name.compare(0, dog.size(), dog) == 0)
            skeleton.try_emplace(name.substr(dog.size()), name);
    // No art ships: the figures the card table needs are there, registered or not (an
    // unregistered one plays its animations at the engine's default length).
    skeleton.try_emplace(kCardFigureData, kCardFigureData);
    if (TableManager::Exists())
        for (const CardInfo* card : TableManager::Instance()._dataCard.GetSpecialInfos())
            if (card) skeleton.try_emplace(SpecialGuestData(card->idx), SpecialGuestData(card->idx));
}

// A failed load leaves any colours loaded earlier in place.
void GameResources::LoadColorData() {
    if (auto data = GameColorData::Load("ColorData/ColorData")) C().colorData = std::move(*data);
}

const GameColorData* GameResources::GetColorData() {
    auto& cache = C();
    // While the asset is missing, each call tries the load again. The returned pointer looks into
    // the cache, so it must not be kept across Reset.
    if (!cache.colorData) LoadColorData();
    return cache.colorData ? &*cache.colorData : nullptr;
}

// ---- sprites ----

const SpriteAtlas* GameResources::GetAtlas(const std::string& atlasName) {
    auto& atlas = C().atlas;
    auto it = atlas.find(atlasName);
    // A seasonal atlas is created on demand, but just when some atlas is already registered;
    // before LoadAtlasAll or after Reset the answer is still null. Map nodes do not move, so this
    // insertion leaves earlier atlas pointers valid.
    if (it == atlas.end() && IsSeasonAtlas(atlasName) && !atlas.empty())
        it = atlas.try_emplace(atlasName, atlasName).first;  // every event's room atlas
    return it == atlas.end() ? nullptr : &it->second;
}

engine::Sprite GameResources::GetAtlasSprite(const std::string& atlasName, const std::string& spriteName) {
    const SpriteAtlas* atlas = GetAtlas(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : engine::Sprite{};
}

engine::Sprite GameResources::GetSprite(const std::string& path) {
    // Splits at the last slash: "UI/Illust/Seasonal/banner_season_05" becomes folder
    // "UI/Illust/Seasonal" and name "banner_season_05".
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return engine::Sprites::Get("", path);
    return engine::Sprites::Get(path.substr(0, slash), path.substr(slash + 1));
}

engine::Sprite GameResources::GetEventBanner(int eventIdx) {
    return GetSprite("UI/Illust/Seasonal/banner_season_" + GameUtil::Format00(eventIdx));
}

// ---- templates ----

GameResources::TemplatePtr GameResources::LoadTemplate(const std::string& resourceName) {
    const std::string name = kTemplatesFolder + resourceName;
    // Asking the registry first gives callers null for an unknown name rather than a Template that
    // names nothing.
    if (!engine::Templates::Has(name)) return nullptr;
    return std::make_shared<const Template>(Template{name});
}

GameResources::TemplatePtr GameResources::GetLayerObject(int layerIdx) {
    return LoadTemplate("LayerObj/Layer_" + std::to_string(layerIdx));
}

GameResources::TemplatePtr GameResources::GetLayerObjectUI(int layerIdx) {
    return LoadTemplate("LayerObj/PopupUI/LayerObj_" + std::to_string(layerIdx));
}

GameResources::TemplatePtr GameResources::GetEffectObject(const std::string& effectName) {
    return LoadTemplate("Effect/" + effectName);
}

GameResources::TemplatePtr GameResources::GetPopup(const std::string& popupName) {
    auto& popup = C().popup;
    if (auto it = popup.find(popupName); it != popup.end()) return it->second;
    TemplatePtr loaded = LoadTemplate("Popup/" + popupName);
    // A miss is not stored, so a template registered later is found by the next request.
    if (loaded) popup[popupName] = loaded;
    return loaded;
}

// Drops the cache's share alone; a caller still holding the pointer keeps its Template alive.
void GameResources::RemovePopup(const std::string& popupName) { C().popup.erase(popupName); }

void GameResources::RemovePopupAll() { C().popup.clear(); }

bool GameResources::IsPopupCached(const std::string& popupName) { return C().popup.count(popupName) != 0; }

// ---- audio and skeletal data ----

engine::AudioClipRef GameResources::GetAudio(const std::string& audioName) {
    auto& audio = C().audio;
    auto it = audio.find(audioName);
    return it == audio.end() ? nullptr : it->second;
}

std::optional<std::string> GameResources::GetSkeleton_CardData(bool isSpecial, int specialIdx) {
    auto& skeleton = C().skeletonCard;
    // specialIdx is ignored for an ordinary card.
    auto it = skeleton.find(isSpecial ? SpecialGuestData(specialIdx) : std::string(kCardFigureData));
    if (it == skeleton.end()) return std::nullopt;
    return it->second;
}

void GameResources::Reset() {
    auto& cache = C();
    // Assigns into the same object, so references from C() stay good, but pointers from GetAtlas
    // and GetColorData dangle afterwards.
    cache = Cache{};
}

}  // namespace game
