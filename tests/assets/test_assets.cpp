// Every picture and sound the game can ask for ships under assets/. The names come from three
// places: the literal names in the game's sources, the names the shipped data produces through
// the game's own naming functions, and what a headless game asks for while it is played.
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
#include <regex>
#include <set>
#include <sstream>

#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RenderList.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/TableManager.h"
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
            if (line.find("Seasonal(") != std::string::npos || line.find("\"_seasonal\"") != std::string::npos)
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
        if (const auto* info = engine::SkeletonData::Find(data); info && info->animations.count(s)) return true;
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
                if (r == 0) Add(names, GameResources::Atlas_GameUI, GameManager::GetGoodsIcon(
                                                                        static_cast<game::E_GOODS>(idx), true),
                                from);
            }
        for (auto& [idx, lines] : t._dataRewardBox.infos) {
            auto s = GameManager::GetRewardIconSprite(4, idx, false);
            Add(names, s.atlas, s.name, from);
            std::string img = t._dataRewardBox.GetImgPath(idx);
            Add(names, GameResources::Atlas_StoreIcon, img, from);
            for (const char* part : {"_top", "_btm"}) Add(names, GameResources::Atlas_StoreIcon, img + part, from);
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
            for (int n = 0; n < 8; ++n) Add(names, GameResources::Atlas_RailsItem, row.GetSpriteName(n), from);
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

// The game played a while: the line running, then every button of the screen tapped once and
// what it opens looked at, then backed out of.
void AddPlayed(Names& names, world_test::Game& g, const std::string& from) {
    g.WaitLoading();
    g.Advance(20);
    AddShown(names, from);
    std::vector<std::string> paths;
    for (auto* root : engine::SceneManager::AllRoots())
        for (auto* b : root->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->activeInHierarchy()) paths.push_back(b->gameObject()->Path());
    for (const auto& path : paths) {
        if (!g.host().Tap(path)) continue;
        g.Advance(1.5);
        AddShown(names, from + ", after tapping " + path);
        for (int i = 0; i < 3; ++i) {
            g.host().Back();
            g.Advance(0.5);
        }
    }
    AddRequested(names, from);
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
        out << key.first << '\t' << key.second << '\t' << std::lround(w.w) << '\t' << std::lround(w.h) << '\n';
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
