// Every picture and sound the game can ask for ships under assets/. The names come from three
// places: the literal names in the game's sources, the names the shipped data produces through
// the game's own naming functions, and what a headless game asks for while it is played: a short
// play, then a deeper one (every card on its floor, guests at the counter, every floor order of
// the main and event stages, every quest, and every button of the pop-ups a tap opens).
//
// MF_WRITE_ASSET_LIST=FILE writes the collected names (atlas, name, the largest size they were
// shown at in design pixels) for scripts/make-assets; MF_WRITE_SOUND_LIST=FILE the sound keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <regex>
#include <set>
#include <sstream>

#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RenderList.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserQuestData.h"
#include "game/meta/QuestItem.h"
#include "game/ui/GamePopup.h"
#include "game/world/Landmark.h"
#include "game/world/QuestManager.h"
#include "game/world/Terrace.h"
#include "world/WorldTestSupport.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(MF_ASSETS_DIR).parent_path();

// Families of sprite names; other lower-case literals are keys, sounds and animations.
const std::regex kSpriteLiteral(
    "(icon|img|btmui|bg|btn|gague|gauge|box|bdg|ribbon|title|skin|room|item|card|common_card|rare_card|"
    "epic_card|LayerIconBg|banner|tutorial|popup|fx|rail|bubble|ingame|bonecookie|automate|x[0-9]|"
    "00_base|Timewarp|dog|frame|panel|piggy|landmark|medal|arrow|speech|tile|floor|worker|shop)"
    "[A-Za-z0-9_@-]*");
// Families of sound keys.
const std::regex kSoundLiteral("(bgm|sfx|ui)_[a-z0-9_]*[a-z0-9]");

struct Wanted {
    std::set<std::string> sources;  // where it was found, for the failure message
    float w = 0, h = 0;             // largest size shown, in design pixels
    bool sliced = false;            // shown as a 9-slice frame
};
using Names = std::map<std::pair<std::string, std::string>, Wanted>;  // (atlas, name); atlas "" any

// Lines near a literal that make it a picture's name: a sprite is set or named there.
const std::regex kSpriteContext(
    "Sprite|sprite|Icon\\(|Seasonal\\(|Box\\(|Figure\\(|Atlas_|SetSkin|names|Names|arrSp|return \"|bg = \"");

// Literal names of a family in a source text, with their line numbers. With a context, only
// those on a line whose three lines up to it match it.
std::vector<std::pair<std::string, int>> LiteralsOf(const std::string& text, const std::regex& family,
                                                    const std::regex* context = nullptr) {
    std::vector<std::pair<std::string, int>> out;
    static const std::regex literal("\"([A-Za-z0-9_@-]+)\"");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.find("#include") != std::string::npos) continue;
        if (context) {
            std::string window;
            for (size_t k = n >= 3 ? n - 3 : 0; k <= n; ++k) window += lines[k] + "\n";
            if (!std::regex_search(window, *context)) continue;
        }
        for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
            std::string s = (*it)[1];
            // A part of a composed name ("icon_quest_card_" + n) comes in through the data.
            if (s.back() == '_' || s.back() == '-') continue;
            auto next = line.find_first_not_of(' ', static_cast<size_t>(it->position(0) + it->length(0)));
            if (next != std::string::npos && line[next] == '+') continue;
            if (!std::regex_match(s, family)) continue;
            out.push_back({s, static_cast<int>(n + 1)});
            if (line.find("Seasonal(") != std::string::npos ||
                line.find("\"_seasonal\"") != std::string::npos)
                out.push_back({s + "_seasonal", static_cast<int>(n + 1)});
        }
    }
    return out;
}

template <class Fn>
void ForEachSource(Fn fn) {
    for (auto& e : fs::recursive_directory_iterator(kSource / "game")) {
        auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        fn(fs::relative(e.path(), kSource).string(), ss.str());
    }
}

// Animation and skeletal data names share the families; they are not pictures.
bool IsAnimationName(const std::string& s) {
    if (s.size() > 13 && s.compare(s.size() - 13, 13, "_SkeletonData") == 0) return true;
    for (const auto& data : engine::SkeletonData::Names())
        if (const auto* info = engine::SkeletonData::Find(data); info && info->animations.count(s))
            return true;
    return false;
}

void AddLiteralNames(Names& names) {
    ForEachSource([&](const std::string& file, const std::string& text) {
        for (auto& [name, line] : LiteralsOf(text, kSpriteLiteral, &kSpriteContext)) {
            bool plain = name.find_first_of("_-") == std::string::npos;
            if (plain || IsAnimationName(name)) continue;
            names[{"", name}].sources.insert(file + ":" + std::to_string(line));
        }
    });
}

// atlas: a game atlas ("Atlas_Card") or the folder a sprite already names ("Atlas/Atlas_Card").
void Add(Names& names, const std::string& atlas, const std::string& name, const std::string& from) {
    if (name.empty()) return;
    names[{atlas.rfind("Atlas/", 0) == 0 ? atlas : "Atlas/" + atlas, name}].sources.insert(from);
}

void AddSized(Names& names, const std::string& atlas, const std::string& name, engine::Vec2 size,
              const std::string& from) {
    Add(names, atlas, name, from);
    auto& w = names[{"Atlas/" + atlas, name}];
    w.w = std::max(w.w, size.x);
    w.h = std::max(w.h, size.y);
}

// Names the shipped tables produce, through the functions the screens call, on a normal and an
// event stage.
void AddDataNames(Names& names) {
    using game::GameManager;
    using game::GameResources;
    const auto& t = game::TableManager::Instance();
    for (int type : {0, 1}) {
        game::GameTypeProvider::SetSource([type] { return type; });
        const std::string from = type ? "data (event stage)" : "data";
        for (int r = 0; r <= 4; ++r)
            for (int idx = -1; idx <= 12; ++idx) {
                auto s = GameManager::GetRewardIconSprite(r, idx, false);
                Add(names, s.atlas, s.name, from);
                Add(names, GameResources::Atlas_GameUI, GameManager::GetBoxRewardInfoIcon(r, idx), from);
                if (r == 0)
                    Add(names, GameResources::Atlas_GameUI,
                        GameManager::GetGoodsIcon(static_cast<game::E_GOODS>(idx), true), from);
            }
        for (auto& [idx, lines] : t._dataRewardBox.infos) {
            auto s = GameManager::GetRewardIconSprite(4, idx, false);
            Add(names, s.atlas, s.name, from);
            std::string img = t._dataRewardBox.GetImgPath(idx);
            Add(names, GameResources::Atlas_StoreIcon, img, from);
            for (const char* part : {"_top", "_btm"})
                Add(names, GameResources::Atlas_StoreIcon, img + part, from);
            for (bool upgrade : {false, true})
                Add(names, GameResources::Atlas_GameUI,
                    GameManager::SetQuestIconStr(t._dataRewardBox.GetIconPath(idx), upgrade), from);
        }
        for (int idx = 0; idx <= 8; ++idx)
            Add(names, GameResources::Atlas_GameUI, GameManager::GetCardRandomIcon(idx), from);
        for (int grade = 1; grade <= 3; ++grade) {
            for (bool b : {false, true}) {
                Add(names, GameResources::Atlas_GameUI, GameManager::GetCardGradeBG(grade, b), from);
                Add(names, GameResources::Atlas_GameUI, GameManager::GetCardGradeIcon(grade, b), from);
            }
            Add(names, GameResources::Atlas_GameUI, GameManager::GetCardBackIcon(grade), from);
            Add(names, GameResources::Atlas_GameUI, GameManager::GetCardTitle(grade), from);
        }
        for (int a : {101, 201, 301, 401, 501}) {
            auto s = GameManager::GetAbilityIconSprite(a);
            Add(names, s.atlas, s.name, from);
        }
        for (const auto& row : t._dataCard.infos.Rows()) {
            Add(names, GameResources::Atlas_Card, row.GetCardImg(), from);
            Add(names, GameResources::Atlas_Card, row.GetCardHeadImg(), from);
        }
        for (const auto& row : t._dataLayerObject.infos.Rows()) {
            Add(names, GameResources::Atlas_GameUI, row.GetIconPath(), from);
            Add(names, GameResources::Atlas_Room_Basic, row.GetAni_SlotSkin(), from);
            // Each floor kind's room and sign, at the size its template shows them.
            if (row.GetIdx() == 1000 || row.GetIdx() == 9999) continue;
            const std::string n = std::to_string(row.GetIdx());
            AddSized(names, GameResources::Atlas_Room_Basic, "room_" + n, {630, 310}, from);
            AddSized(names, GameResources::Atlas_Room_Basic, "sign_" + n, {160, 40}, from);
        }
        for (const char* box :
             {"icon_box_normal", "icon_box_shopbasic", "icon_box_shopspecial", "icon_box_shoplegendary"})
            for (bool upgrade : {false, true})
                Add(names, GameResources::Atlas_GameUI, GameManager::SetQuestIconStr(box, upgrade), from);
        for (const auto& row : t._dataQuest.infos.Rows())
            for (int target = -1; target <= 8; ++target)
                Add(names, GameResources::Atlas_GameUI, GameManager::GetQuestIcon(&row, target), from);
        for (const auto& row : t._dataStageItemGroup.infos.Rows())
            for (int n = 0; n < 8; ++n)
                Add(names, GameResources::Atlas_RailsItem, row.GetSpriteName(n), from);
        for (const auto& row : t._dataStage.infos.Rows()) {
            Add(names, GameResources::Atlas_Room_BackGround, row.GetBG_Layer(), from);
            Add(names, GameResources::Atlas_Room_BackGround, row.GetBG_Start(), from);
        }
        for (const auto& row : t._dataEventStage.infos.Rows()) {
            Add(names, GameResources::Atlas_Room_BackGround, row.GetBG_Layer(), from);
            Add(names, GameResources::Atlas_Room_BackGround, row.GetBG_Start(), from);
            // The event pop-up's banner lives outside the atlases.
            const engine::Sprite banner = GameResources::GetEventBanner(row.idx);
            names[{banner.atlas, banner.name}].sources.insert(from);
        }
        for (auto& [type2, rows] : t._dataShop.infos)
            for (const auto& row : rows) {
                Add(names, GameResources::Atlas_StoreIcon, row.GetImgPath(), from);
                Add(names, GameResources::Atlas_StoreIcon, row.GetImgPath() + "_seasonal", from);
            }
        for (const auto& row : t._dataLandmark.GetInfos())
            Add(names, GameResources::Atlas_GameUI, GameManager::GetLandmarkIcon(row.GetIdx()), from);
        Add(names, GameResources::Atlas_RailsItem, game::Terrace::ExitIconName(), from);
        // A card cell's stand-in before its card is known, in both atlases it is looked up in.
        Add(names, GameResources::Atlas_GameUI, "card", from);
        Add(names, GameResources::Atlas_Card, "card", from);
    }
    game::GameTypeProvider::ClearSource();
}

// What the render list shows, by name, at its largest, in design pixels of the host's screen.
void AddShown(Names& names, const std::string& from) {
    engine::RenderList list = engine::BuildRenderList();
    for (const auto& it : list.items) {
        if (it.kind != engine::RenderItemKind::Sprite || it.sprite.empty()) continue;
        auto& w = names[{it.atlas, it.sprite}];
        w.sources.insert(from);
        float sw = (it.corners[3] - it.corners[0]).Length(), sh = (it.corners[1] - it.corners[0]).Length();
        w.w = std::max(w.w, sw);
        w.h = std::max(w.h, sh);
        if (it.imageType == engine::ImageType::Sliced) w.sliced = true;
    }
}

void AddRequested(Names& names, const std::string& from) {
    for (auto& [atlas, name] : engine::Sprites::Requested()) names[{atlas, name}].sources.insert(from);
}

// A path the host's tap finds: "NAME[i]" where siblings share the name (the floors' buttons).
std::string TapPath(const engine::GameObject* obj) {
    const engine::GameObject* parent = obj->parent();
    if (!parent) return obj->name();
    int index = 0, same = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const engine::GameObject* c = parent->GetChild(i);
        if (c->name() != obj->name()) continue;
        if (c == obj) index = same;
        ++same;
    }
    return TapPath(parent) + "/" + obj->name() + (same > 1 ? "[" + std::to_string(index) + "]" : "");
}

std::vector<engine::Ref<engine::GameObject>> ActiveButtons() {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (auto* root : engine::SceneManager::AllRoots())
        for (auto* b : root->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->activeInHierarchy()) out.emplace_back(b->gameObject());
    return out;
}

// Back to the field: the pop-ups closed, a reward shown tapped away, the terrace left.
void CloseAll(world_test::Game& g) {
    for (int i = 0; i < 4; ++i) {
        if (auto* popups = game::GamePopup::Instance()) popups->HideAllPopup(nullptr);
        g.Advance(1);
        if (!g.host().Tap("GamePopup/Popup_Front/Popup_RewardDim/Dim") &&
            !g.host().Tap("GameUI/Parent_Terrace/Terrace/Parent_Top/Btn_Exit"))
            return;
        g.Advance(1);
    }
}

// A tap on a button as it is now placed (a bar may have moved under another parent).
bool TapButton(world_test::Game& g, const engine::Ref<engine::GameObject>& button) {
    return button && button->activeInHierarchy() && g.host().Tap(TapPath(button.get()));
}

// The game played a while: the line running, then every button of the screen tapped once and
// what it opens looked at, then closed. Deeper, every button a tap opens is tapped once too
// (the shop's box bought and opened, a card's details, the pass's steps).
void AddPlayed(Names& names, world_test::Game& g, const std::string& from, bool deeper = false) {
    g.WaitLoading();
    g.Advance(20);
    AddShown(names, from);
    const auto buttons = ActiveButtons();
    std::set<const engine::GameObject*> screen;
    for (const auto& b : buttons) screen.insert(b.get());
    for (const auto& button : buttons) {
        if (!TapButton(g, button)) continue;
        const std::string path = TapPath(button.get());
        g.Advance(1.5);
        AddShown(names, from + ", after tapping " + path);
        std::vector<std::string> opened;
        if (deeper)
            for (const auto& b : ActiveButtons())
                if (!screen.count(b.get())) opened.push_back(TapPath(b.get()));
        CloseAll(g);
        for (const auto& next : opened) {
            if (!TapButton(g, button)) break;
            g.Advance(1.5);
            if (g.host().Tap(next)) {
                g.Advance(1.5);
                AddShown(names, from + ", after tapping " + path + " then " + next);
            }
            CloseAll(g);
        }
    }
    AddRequested(names, from);
}

// Every quest of the stage shown in turn, as clearing them does, and its reward looked at.
void ShowEveryQuest(Names& names, world_test::Game& g, const std::string& from) {
    game::QuestManager* quests = game::QuestManager::Current();
    if (!quests) return;
    game::UserQuestData& slots = g.record().QuestData();
    // A new stage keeps the slots claimed on the last one claimed.
    for (auto& slot : slots.questData) slot.clear = false;
    // The panel stands at the top of the building: scrolled back to it.
    if (auto* row = quests->questItems[0].get())
        g.scene()->MoveCamera(row->transform()->position().y, false, nullptr);
    for (int order = 0; order <= static_cast<int>(slots.questData.size()); ++order) {
        if (order > 0) slots.SetQuestClear(order - 1);
        quests->RedrawStageQuestSort();
        if (!g.host().Tap("GameField/QuestManager/QuestPanel/Quest_0")) continue;
        g.Advance(1.5);
        AddShown(names, from + ", a quest's reward");
        CloseAll(g);
    }
}

int FloorsOf(int group) {
    const auto* info = game::TableManager::Instance()._dataStageLayerGroup.GetInfo(group);
    return info ? info->GetLayerCount() : 1;
}

// Every floor order a stage of the data can have, open, with every card on its floor, guests
// walking to the counter and every quest shown, every landmark; then the event stages.
void AddDeeperPlay(Names& names) {
    world_test::Game g;
    const auto& t = game::TableManager::Instance();
    auto& user = game::UserData::Instance();
    user.addGoods(game::E_GOODS::GEM, engine::BigInteger(1000000), false);
    auto own = [&] {
        for (const auto& row : t._dataCard.infos.Rows())
            if (!g.record().CardData().IsCard(row.idx))
                g.record().CardData().AddCount(row.idx, engine::BigInteger(1), false);
    };
    own();
    // Stages of a floor group share its floor order: the first of each is played.
    std::set<int> groups;
    for (const auto& row : t._dataStage.infos.Rows()) {
        if (!groups.insert(row.GetLayerObjGroup()).second) continue;
        g.record().stage = row.idx;
        g.OpenFloors(FloorsOf(row.GetLayerObjGroup()));
        g.WaitLoading();
        g.Advance(5);
        g.FinishCardShows();
        // The cashier collects, tap by tap, and a guest walks to the counter each time.
        g.record().AddEndGold(engine::BigInteger(1000000));
        g.end()->CheckAnimation();
        for (size_t i = 0; i < game::RailLayerEnd::kGuestIdxs.size(); ++i) {
            g.FramesUntil([&] { return g.end()->isCoolTime; }, 600);
            g.TapEnd();
        }
        g.Advance(0.5);
        const std::string from = "played, stage " + std::to_string(row.idx) + " with every floor and card";
        AddShown(names, from);
        ShowEveryQuest(names, g, from);
    }
    // Every landmark chosen in turn beside the end floor.
    for (const auto& row : t._dataLandmark.GetInfos())
        if (auto* landmark = g.rails()->GetLandmark()) {
            landmark->SetLandmark(row.GetIdx(), true);
            g.Advance(0.5);
        }
    AddPlayed(names, g, "played, stage " + std::to_string(g.record().stage) + " with every floor and card",
              true);
    // Each festival played; a rerun (an event with an earlier one's floors) asks for the same
    // seasonal pictures under its own number.
    std::map<int, int> festivalOf;  // floor group -> the first event with it
    std::map<int, std::vector<int>> reruns;
    for (const auto& row : t._dataEventStage.infos.Rows()) {
        auto [it, first] = festivalOf.emplace(row.GetLayerObjGroup(), row.idx);
        if (!first) {
            reruns[it->second].push_back(row.idx);
            continue;
        }
        g.scene()->SetGameChange(row.idx);
        own();
        g.OpenFloors(FloorsOf(row.GetLayerObjGroup()));
        ShowEveryQuest(names, g, "played, event stage " + std::to_string(row.idx));
        AddPlayed(names, g, "played, event stage " + std::to_string(row.idx));
    }
    Names seasonal;
    for (const auto& [key, wanted] : names)
        for (const auto& [festival, events] : reruns) {
            const std::string f = std::to_string(festival), atlas = "Atlas/Atlas_Room_Season_" + f,
                              suffix = "_season_" + f;
            const auto& [folder, name] = key;
            if (folder != atlas || name.size() <= suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            for (int e : events) {
                const std::string n = std::to_string(e);
                seasonal[{"Atlas/Atlas_Room_Season_" + n, name.substr(0, name.size() - suffix.size()) + "_season_" + n}]
                    .sources.insert("event " + n + ", a rerun of event " + f);
            }
        }
    names.insert(seasonal.begin(), seasonal.end());
}

Names Collect() {
    Names names;
    {
        world_test::Game g;
        AddLiteralNames(names);
        AddDataNames(names);
        AddPlayed(names, g, "played, stage 1");
        g.record().stage = 2;
        g.OpenFloors(6);
        AddPlayed(names, g, "played, stage 2");
    }
    {
        world_test::GameOptions o;
        o.tutorialsDone = false;
        world_test::Game g(o);
        AddPlayed(names, g, "played, first run");
    }
    AddDeeperPlay(names);
    return names;
}

bool HasPicture(const std::string& atlas, const std::string& name) {
    if (!atlas.empty()) return !engine::Sprites::Get(atlas, name).file.empty();
    // A literal name: a picture of it in any folder.
    for (auto& e : fs::recursive_directory_iterator(MF_ASSETS_DIR))
        if (e.path().filename() == name + ".png" || e.path().filename() == name + "@2x.png") return true;
    return false;
}

void WriteList(const Names& names, const char* path) {
    std::ofstream out(path);
    for (auto& [key, w] : names)
        out << key.first << '\t' << key.second << '\t' << std::lround(w.w) << '\t' << std::lround(w.h)
            << '\n';
}

TEST(Assets, EverySpriteNameTheGameCanAskForHasAPicture) {
    Names names = Collect();
    engine::Files::SetAssetsDirectory(MF_ASSETS_DIR);
    engine::Sprites::ClearCache();
    if (const char* list = std::getenv("MF_WRITE_ASSET_LIST")) WriteList(names, list);
    int missing = 0;
    std::string report;
    for (auto& [key, w] : names)
        if (!HasPicture(key.first, key.second)) {
            ++missing;
            if (missing <= 60)
                report += "  " + (key.first.empty() ? "" : key.first + "/") + key.second + " (" +
                          *w.sources.begin() + ")\n";
        }
    // A frame that stretches without its borders smears its corners across the pop-up.
    std::string unsliced;
    for (auto& [key, w] : names)
        if (w.sliced && !key.first.empty() && HasPicture(key.first, key.second) &&
            !engine::Sprites::Get(key.first, key.second).hasBorder())
            unsliced += "  " + key.first + "/" + key.second + " (" + *w.sources.begin() + ")\n";
    EXPECT_EQ(unsliced, "") << "sliced pictures without slice borders (<name>.slice.json):\n" << unsliced;
    for (auto& e : fs::recursive_directory_iterator(MF_ASSETS_DIR)) {
        const std::string file = e.path().filename().string();
        const size_t at = file.find(".slice.json");
        if (at == std::string::npos) continue;
        const std::string stem = (e.path().parent_path() / file.substr(0, at)).string();
        EXPECT_TRUE(fs::exists(stem + "@2x.png") || fs::exists(stem + ".png"))
            << e.path() << " has no picture";
    }
    RecordProperty("sprite_names", static_cast<int>(names.size()));
    RecordProperty("sprites_without_picture", missing);
    EXPECT_EQ(missing, 0) << "of " << names.size() << " names, without a picture:\n" << report;
    EXPECT_GT(names.size(), 200u) << "the collection found too little to be trusted";
}

TEST(Assets, EverySoundKeyTheGameCanPlayHasAClip) {
    std::set<std::string> keys(game::GameResources::GameSoundKeys().begin(),
                               game::GameResources::GameSoundKeys().end());
    ForEachSource([&](const std::string&, const std::string& text) {
        for (auto& [key, line] : LiteralsOf(text, kSoundLiteral)) keys.insert(key);
    });
    {
        world_test::Game g;
        for (const auto& row : game::TableManager::Instance()._dataEventStage.infos.Rows())
            if (!row.GetBGM().empty()) keys.insert(row.GetBGM());
    }
    engine::Files::SetAssetsDirectory(MF_ASSETS_DIR);
    engine::AudioClips::Clear();
    if (const char* list = std::getenv("MF_WRITE_SOUND_LIST")) {
        std::ofstream out(list);
        for (const auto& key : keys) out << key << '\n';
    }
    std::string report;
    int missing = 0;
    for (const auto& key : keys)
        if (engine::AudioClips::Get(key)->file.empty()) {
            ++missing;
            report += "  " + key + "\n";
        }
    RecordProperty("sounds_without_clip", missing);
    EXPECT_EQ(missing, 0) << "of " << keys.size() << " sound keys, without a clip:\n" << report;
    EXPECT_GT(keys.size(), 25u);
}

}  // namespace
