// Screen fit at many window sizes: the camera fits the building and stops at it, the HUD keeps
// clear of the floors, every tutorial target is on screen when its step shows, and menus give
// the field its taps back when they close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransformUtility.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/meta/Popup_QuestInfo.h"
#include "game/data/TutorialInfo.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/Popup_Tutorial.h"
#include "game/world/FieldCameraControll.h"
#include "game/world/LayerLevelUpButton.h"
#include "world/WorldTestSupport.h"

using namespace world_test;
using engine::Rect;
using engine::Vec2;

namespace {

struct ScreenSize {
    int w, h;
};
// Phones small and large, the default window, and a landscape desktop window.
const ScreenSize kSizes[] = {{540, 960}, {360, 640}, {1440, 2560}, {1080, 2400}, {1280, 720}};

std::string Name(const ScreenSize& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

bool Inside(const Rect& in, const Rect& out) {
    constexpr float kSlack = 1;  // rounding of the letterbox
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.x + in.width <= out.x + out.width + kSlack &&
           in.y + in.height <= out.y + out.height + kSlack;
}

std::string Text(const Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + ", " + std::to_string(static_cast<int>(r.height)) + "]";
}

// The part of the window the game draws in (the letterbox's inside).
Rect GameArea() { return engine::Camera::main()->pixelRect(); }

bool UnderScrollView(engine::GameObject* g) {
    for (engine::GameObject* p = g->parent(); p; p = p->parent())
        if (p->GetComponent<engine::ScrollRect>()) return true;
    return false;
}

// A point of the game area by its shares across and up.
Vec2 At(float across, float up) {
    const Rect a = GameArea();
    return {a.x + a.width * across, a.y + a.height * up};
}

// Every shown control under root (buttons, and pictures and labels when all is set) that sticks
// out of the game area; scrolled lists clip their rows, so those are left out.
void OffScreen(engine::GameObject* g, bool all, std::vector<std::string>& out) {
    if (!g->activeSelf()) return;
    const bool control = g->GetComponent<engine::Selectable>() || (all && g->GetComponent<engine::Graphic>());
    if (control && g->rectTransform() && !UnderScrollView(g)) {
        const Rect r = world_test::ScreenRectOf(g);
        if (r.width > 0 && !Inside(r, GameArea())) out.push_back(g->name() + " " + Text(r));
    }
    for (auto* c : g->Children()) OffScreen(c, all, out);
}

GameOptions Options(const ScreenSize& s, bool tutorialsDone = true) {
    GameOptions o;
    o.screenWidth = s.w;
    o.screenHeight = s.h;
    o.tutorialsDone = tutorialsDone;
    return o;
}

class ScreenSizes : public ::testing::TestWithParam<ScreenSize> {
protected:
    Assets assets;
};

// A new player's first tutorials, played by tapping what each step highlights where it shows,
// up to the gold collected at the register; every target is on screen when its window shows.
TEST_P(ScreenSizes, EveryTutorialTargetIsOnScreenWhenItsStepShows) {
    Game g(Options(GetParam(), false));
    g.WaitLoading();
    auto& host = g.host();
    auto* overlay = host.Find("Popup_Tutorial")->GetComponent<game::Popup_Tutorial>();
    int windows = 0, lastTuto = -1, lastStep = -1, sameStep = 0;
    for (int i = 0; i < 600 && !game::TutorialManager::Instance().IsTutorial(3); ++i) {
        if (!overlay->gameObject()->activeInHierarchy() || !overlay->nowInfo) {
            // Between tutorials the player closes the new-floor pop-up and keeps the kitchen going.
            engine::GameObject* popup = host.Find("Popup_New_Layer_renew");
            if (engine::GameObject* ok = popup ? popup->Find("Window/Btn_OK") : nullptr; ok && ok->activeInHierarchy()) {
                host.TapScreen(world_test::CentreOf(world_test::ScreenRectOf(ok)));
            } else if (auto* figure = g.start()->figure_Unit.get()) {
                host.TapScreen(world_test::CentreOf(world_test::ScreenRectOf(figure->gameObject())));
            }
            g.Advance(0.5);
            continue;
        }
        const game::TutorialInfo& info = *overlay->nowInfo;
        const int tuto = info.tutoIdx, step = overlay->step;
        sameStep = tuto == lastTuto && step == lastStep ? sameStep + 1 : 0;
        lastTuto = tuto, lastStep = step;
        ASSERT_LT(sameStep, 40) << "tutorial " << tuto << " waits at step " << step;
        const auto type = info.GetTutorialType_E();
        const bool focus = type == game::E_TUTORIAL_TYPE::FOCUS_TOUCH || type == game::E_TUTORIAL_TYPE::FOCUS ||
                           type == game::E_TUTORIAL_TYPE::FOCUS_TEXT;
        if (focus && info.target_Type != -1) {
            // The window comes once the camera has brought the target in and the delay is over.
            const int waited = g.FramesUntil([&] { return overlay->mask->activeInHierarchy(); }, 180);
            ASSERT_GE(waited, 0) << "tutorial " << tuto << " step " << step << " shows no window";
            engine::GameObject* target = overlay->focusTarget.get();
            ASSERT_TRUE(target);
            const Rect where = world_test::ScreenRectOf(target);
            EXPECT_TRUE(Inside(where, GameArea()))
                << "tutorial " << tuto << " step " << step << ": " << target->name() << " at " << Text(where)
                << ", the game shows " << Text(GameArea());
            EXPECT_TRUE(Inside(Rect{world_test::CentreOf(where).x, world_test::CentreOf(where).y, 0, 0}, world_test::ScreenRectOf(overlay->mask.get())))
                << "the window misses its target";
            ++windows;
            if (type == game::E_TUTORIAL_TYPE::FOCUS_TOUCH) {
                host.TapScreen(world_test::CentreOf(where));
                g.Advance(0.3);
                continue;
            }
        }
        if (overlay->nodeText->activeInHierarchy())
            host.TapScreen(world_test::CentreOf(world_test::ScreenRectOf(overlay->nodeText.get())));
        else if (overlay->objInfoPopup->activeInHierarchy())
            host.TapScreen(world_test::CentreOf(world_test::ScreenRectOf(overlay->btnPopup->gameObject())));
        g.Advance(0.3);
    }
    EXPECT_TRUE(game::TutorialManager::Instance().IsTutorial(3)) << "the register's gold was never collected";
    EXPECT_GE(windows, 6);
}

// The top and bottom bars, every button of the HUD and of the menus' screens lie inside the game
// area, and the camera's scroll ends where the building does.
TEST_P(ScreenSizes, HudMenusAndBuildingFitTheScreen) {
    Game g(Options(GetParam()));
    g.record().stage = 5;  // the VIP banner and every menu are unlocked
    g.OpenFloors(2);
    g.WaitLoading();
    auto* ui = game::GameUI::Instance();
    std::vector<std::string> off;
    OffScreen(ui->gameObject(), true, off);
    EXPECT_TRUE(off.empty()) << Name(GetParam()) << " HUD: " << ::testing::PrintToString(off);

    // At the top the quest panel sits under the top bar; at the bottom the end floor's foot
    // stands on the bottom bar, with no empty field past it.
    auto* camera = g.scene()->FieldCameraControll();
    float covTop = 0, covBottom = 0;
    ui->CoveredEdges(covTop, covBottom);
    EXPECT_GT(covTop, 0);
    EXPECT_GT(covBottom, 0);
    // A finger moving down the screen pulls the field down: the camera goes up.
    for (int i = 0; i < 12; ++i)
        g.host().Drag(At(0.5f, 0.65f),
                      At(0.5f, 0.35f), 0.2);
    g.Advance(2);
    EXPECT_NEAR(camera->mainCamera->transform()->position().y, camera->MaxY(), 1e-4f);
    const Rect panel = world_test::ScreenRectOf(g.host().Find("GameField/QuestManager/QuestPanel/Obj_Main/Lb_Stage"));
    const Rect top = world_test::ScreenRectOf(g.host().Find("GameUI/Parent_Top/Top_Right/Btn_Terrace"));
    EXPECT_LE(panel.y + panel.height, top.y + 1) << "the top bar covers the quest panel";
    // The start floor's counter board stands in its room, under the quest panel.
    const Rect quests = world_test::ScreenRectOf(g.host().Find("GameField/QuestManager/QuestPanel/Quest_0"));
    const Rect board = world_test::ScreenRectOf(g.start()->GetLayerLevelUpButton()->spBG.get());
    EXPECT_LE(board.y + board.height, quests.y + 1)
        << "the start floor's board " << Text(board) << " reaches the quest panel " << Text(quests);
    for (int i = 0; i < 12; ++i)
        g.host().Drag(At(0.5f, 0.35f),
                      At(0.5f, 0.65f), 0.2);
    g.Advance(2);
    EXPECT_NEAR(camera->mainCamera->transform()->position().y, camera->MinY(), 1e-4f);
    const Rect cashier = world_test::ScreenRectOf(g.end()->figure_Unit->gameObject());
    const Rect bar = world_test::ScreenRectOf(g.host().Find("GameUI/Parent_Bottom/BottomUI/BG"));
    EXPECT_GT(cashier.y, bar.y + bar.height) << "the cashier is under the bottom bar";
    EXPECT_LT(cashier.y, GameArea().y + GameArea().height * 0.6f) << "empty field below the counter";
    // The button that buys the next floor stands in that floor's room, clear of the end floor's
    // card places.
    engine::GameObject* open = g.host().Find("InGameUI/UI_Parent/RailOpenButton");
    ASSERT_TRUE(open);
    const Rect openAt = world_test::ScreenRectOf(open);
    for (engine::GameObject* place : engine::GameObject::FindGameObjectsWithTag("CARDNONE")) {
        const Vec2 c = world_test::CentreOf(world_test::ScreenRectOf(place));
        EXPECT_FALSE(Inside({c.x, c.y, 0, 0}, openAt)) << "a card place under the open-floor button";
    }
    const Rect autoButton = world_test::ScreenRectOf(g.end()->GetLayerLevelUpButton()->btnAuto->gameObject());
    EXPECT_TRUE(Inside(autoButton, GameArea())) << "the counter's automation button at " << Text(autoButton);

    for (const char* menu : {"Btn_Store", "Btn_Card", "Btn_Booster", "Btn_Option"}) {
        ASSERT_TRUE(g.Tap(std::string("GameUI/Parent_Bottom/BottomUI/Menu/") + menu)) << menu;
        g.Advance(1);
        std::vector<std::string> popupOff;
        OffScreen(game::GamePopup::Instance()->gameObject(), false, popupOff);
        EXPECT_TRUE(popupOff.empty()) << Name(GetParam()) << " " << menu << ": "
                                      << ::testing::PrintToString(popupOff);
        g.host().Back();
        g.Advance(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizes, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return Name(info.param); });

// Each bottom-bar menu opened and closed again leaves nothing over the field: a tap on a worker
// reaches the field, and the open-floor button opens its pop-up.
TEST(ScreenFitMenus, ClosingEveryMenuGivesTheFieldItsTapsBack) {
    Assets assets;
    Game g(Options({540, 960}));
    g.record().stage = 5;
    g.Rebuild();
    g.WaitLoading();
    auto& host = g.host();
    for (const char* menu : {"Btn_Card", "Btn_Store", "Btn_Booster", "Btn_Option", "Btn_Home"}) {
        ASSERT_TRUE(g.Tap(std::string("GameUI/Parent_Bottom/BottomUI/Menu/") + menu)) << menu;
        g.Advance(1);
        if (game::GamePopup::Instance()->IsPopup()) host.Back();
        g.Advance(1);
        ASSERT_FALSE(game::GamePopup::Instance()->IsPopup()) << menu;
        // The middle of the field, between the bars: the topmost thing there is the field.
        float covTop = 0, covBottom = 0;
        game::GameUI::Instance()->CoveredEdges(covTop, covBottom);
        for (float share : {0.3f, 0.5f, 0.7f}) {
            const Vec2 p = At(share, share);
            auto hits = engine::EventSystem::RaycastAll(p);
            ASSERT_FALSE(hits.empty());
            engine::GameObject* top = hits.front().gameObject.get();
            const engine::Canvas* canvas = engine::FindCanvas(top);
            const bool field = top->name() == "TouchArea" ||
                               (canvas && canvas->effectiveRenderMode() == engine::RenderMode::WorldSpace);
            EXPECT_TRUE(field) << "after " << menu << ", " << top->name() << " takes the tap at " << p.x << ", "
                               << p.y;
        }
    }
}

// The camera asks every frame how much the bars cover; what it is told follows each change of
// what the bars show, a move with nothing else changed included.
TEST(ScreenFitBars, TheCoveredEdgesFollowWhatTheBarsShow) {
    Assets assets;
    Game g(Options({540, 960}));
    g.record().stage = 5;  // every menu of the bottom bar is shown
    g.OpenFloors(2);
    g.WaitLoading();
    auto* ui = game::GameUI::Instance();
    const float unit = ui->transform()->lossyScale().y;
    auto covered = [ui] {
        float top = 0, bottom = 0;
        ui->CoveredEdges(top, bottom);
        return std::pair{top, bottom};
    };
    const auto [top0, bottom0] = covered();
    engine::GameObject* sign = engine::GameObject::CreateUI("Sign", g.host().Find("GameUI/Parent_Bottom/BottomUI"));
    sign->AddComponent<engine::Image>();
    sign->rectTransform()->SetSizeDelta({10, 10});
    sign->rectTransform()->SetAnchoredPosition({0, 400});
    const auto [top1, bottom1] = covered();
    EXPECT_GT(bottom1, bottom0) << "a picture standing out of the bottom bar covers more";
    EXPECT_FLOAT_EQ(top1, top0);
    sign->rectTransform()->SetAnchoredPosition({0, 600});
    EXPECT_NEAR(covered().second - bottom1, 200 * unit, 1e-3f);
    sign->SetActive(false);
    EXPECT_FLOAT_EQ(covered().second, bottom0);
    sign->SetActive(true);
    sign->transform()->SetLocalScale({1, 0, 1});
    EXPECT_NEAR(covered().second - bottom1, 195 * unit, 1e-3f) << "flattened, it reaches 5 units less high";
}


// From the VIP stage on, the banner hangs under the top bar's icon row; the field opens with its
// quest panel whole under it, so the first quest row takes its own tap and the banner its own.
class VipBannerSizes : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(VipBannerSizes, TheFirstQuestRowTakesItsTapUnderTheVipBanner) {
    Assets assets;
    GameOptions o = Options(GetParam());
    o.beforeBoot = [inner = o.beforeBoot] {
        if (inner) inner();
        game::UserData::Instance().StageData().stage = 5;  // the tables aren't read yet
    };
    Game g(o);
    g.WaitLoading();
    ASSERT_EQ(g.record().stage, game::TableManager::GetDefineValueInt("vip_start_stage"));
    auto& host = g.host();
    // What the stage shows on arrival (the season's offer) is closed first, as a player does.
    for (int i = 0; i < 5 && game::GamePopup::Instance()->IsPopup(); ++i) {
        host.Back();
        g.Advance(1);
    }
    ASSERT_FALSE(game::GamePopup::Instance()->IsPopup());
    engine::GameObject* banner = host.Find("GameUI/Parent_Top/VIP_Banner/Btn_VIP_Banner");
    engine::GameObject* row = host.Find("GameField/QuestManager/QuestPanel/Quest_0");
    ASSERT_TRUE(banner && banner->activeInHierarchy()) << "no VIP banner at the VIP stage";
    ASSERT_TRUE(row && row->activeInHierarchy());
    const Rect b = world_test::ScreenRectOf(banner), r = world_test::ScreenRectOf(row);
    EXPECT_TRUE(r.y + r.height <= b.y || b.y + b.height <= r.y || r.x + r.width <= b.x || b.x + b.width <= r.x)
        << "banner " << Text(b) << " over the first quest row " << Text(r);

    std::string why;
    ASSERT_TRUE(host.Tap("GameField/QuestManager/QuestPanel/Quest_0", &why)) << why;
    g.Advance(1);
    engine::GameObject* info = host.Find(game::Popup_QuestInfo::kName);
    EXPECT_TRUE(info && info->activeInHierarchy()) << "the quest row opened no quest pop-up";
    engine::GameObject* vip = host.Find("Popup_VIP");
    EXPECT_FALSE(vip && vip->activeInHierarchy()) << "the quest row's tap opened the VIP pop-up";
    host.Back();
    g.Advance(1);
    ASSERT_TRUE(host.Tap("GameUI/Parent_Top/VIP_Banner/Btn_VIP_Banner", &why)) << why;
    g.Advance(1);
    vip = host.Find("Popup_VIP");
    EXPECT_TRUE(vip && vip->activeInHierarchy()) << "the banner opened no VIP pop-up";
}

const ScreenSize kVipSizes[] = {{540, 960}, {360, 640}, {1080, 1920}, {1280, 720}};
INSTANTIATE_TEST_SUITE_P(Sizes, VipBannerSizes, ::testing::ValuesIn(kVipSizes),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
