/*
 * Checks the small UI components on real widgets under the HUD canvas, by setting their fields,
 * advancing the host's clock and reading the result. Most tests share a booted UI; the one for
 * late-loading texts uses a bare host, because the shared boot loads them. The safe-area tests
 * boot a second host, since screen size and safe area are given at boot. Timed checks depend on
 * the order of Advance calls, as each continues from the time the last one reached.
 */
#include "UiTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/ui/AnimationListener.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/ButtonTextColorComponent.h"
#include "game/ui/Kes_SafeArea.h"
#include "game/ui/Kes_ScrollTouch.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/SafeAreaPanel.h"
#include "game/ui/TextColorComponent.h"
#include "game/ui/TweenArrow.h"
#include "game/ui/TweenFade.h"
#include "game/ui/TweenPosition.h"
#include "game/ui/TweenScale.h"

namespace uitest {
namespace {

// Looks colours up by key, so the expectations hold when the values in the colour data change.
engine::Color Named(const std::string& key) { return game::GameResources::GetColorData()->GetColor(key); }

// Splits a tap into Down and Up, so a test can look at a button while it is held.
class ComponentTest : public UiTest {
protected:
    // A button on the HUD canvas, clear of the bars.
    engine::Button* MakeButton(const char* name) {
        return game::UiFactory::Button(name, Hud().gameObject(), {0, 100}, {160, 80}, engine::Color::white());
    }
    // The object must have a point on the screen, because the optional result is dereferenced
    // unchecked.
    engine::Vec2 Screen(engine::GameObject* g) { return *host->ScreenPointOf(g); }
    void Down(engine::Vec2 p) {
        // Queued input takes effect in a frame, so Down and Up each run one.
        engine::Input::QueuePointer({engine::PointerPhase::Down, p});
        host->Frames(1);
    }
    void Up(engine::Vec2 p) {
        engine::Input::QueuePointer({engine::PointerPhase::Up, p});
        host->Frames(1);
    }
};

TEST_F(ComponentTest, ButtonScaleShrinksWhileHeldAndRestsAtOnceWhenDisabled) {
    auto* lone = game::UiFactory::Rect("Lone", Hud().gameObject());
    lone->AddComponent<game::ButtonScale>();
    EXPECT_EQ(lone->GetComponent<game::ButtonScale>(), nullptr);  // no button: it removes itself

    engine::Button* button = MakeButton("Pressable");
    // Starts from 2 and not 1 to show that the shrink is relative: 2 x 0.9 is 1.8, while a fixed
    // 0.9 would fail. Depth stays at 1.
    button->transform()->SetLocalScale({2, 2, 1});
    auto* scale = button->gameObject()->AddComponent<game::ButtonScale>();
    host->Frames(1);
    const engine::Vec2 at = Screen(button->gameObject());
    Down(at);
    // Long enough for the shrink to finish before the size is compared exactly.
    host->Advance(0.15);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.8f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().z, 1.f);
    Up(at);
    host->Advance(0.15);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.f);

    Down(at);
    // Two frames leave the shrink under way, so disabling has to restore the size in the middle of
    // it.
    host->Frames(2);
    scale->SetEnabled(false);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.f);
    // Time passes with the button still held, to catch a leftover tween that would pull the size
    // away from 2.
    host->Advance(0.2);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.f);
    Up(at);
}

TEST_F(ComponentTest, ButtonLabelFollowsTheButtonsState) {
    engine::Button* button = MakeButton("Colored");
    auto* label = game::UiFactory::Label("Text", button->gameObject(), {0, 0}, {160, 80}, 20);
    auto* outline = label->gameObject()->AddComponent<engine::Outline>();
    auto* colors = button->gameObject()->AddComponent<game::ButtonTextColorComponent>();
    // The fields are filled in before the first frame, which is when the component first colours
    // the label.
    colors->objText = label->gameObject();
    colors->color_normal_key = "Brown_Dark";
    colors->colorOutline_normal_key = "Green_Btn_Out";
    colors->color_disable_key = "Deactivate";
    colors->colorOutline_disable_key = "Deactivate_Out";
    host->Frames(1);
    EXPECT_EQ(label->color, Named("Brown_Dark"));
    EXPECT_EQ(outline->effectColor, Named("Green_Btn_Out"));
    host->Frames(5);
    EXPECT_EQ(colors->applyCount(), 1);  // no change, no work

    button->SetInteractable(false);
    host->Frames(1);
    EXPECT_EQ(label->color, Named("Deactivate"));
    EXPECT_EQ(outline->effectColor, Named("Deactivate_Out"));
    button->SetInteractable(true);
    host->Frames(1);
    EXPECT_EQ(label->color, Named("Brown_Dark"));
    // Three applications in total: the first frame, the change to disabled and the change back.
    EXPECT_EQ(colors->applyCount(), 3);
}

TEST_F(ComponentTest, TextColourWaitsForTheStageAndLocalisedTextForTheTexts) {
    scene->loaded = false;
    auto* label = game::UiFactory::Label("Named", Hud().gameObject(), {0, 0}, {100, 40}, 20);
    auto* named = label->gameObject()->AddComponent<game::TextColorComponent>();
    named->color_key = "Green_Btn_Out";
    host->Frames(3);
    // White is the label's untouched colour; three frames pass without the component colouring it.
    EXPECT_EQ(label->color, engine::Color::white());
    scene->loaded = true;
    host->Frames(1);
    EXPECT_EQ(label->color, Named("Green_Btn_Out"));

    auto* text = game::UiFactory::Label("Local", Hud().gameObject(), {0, 0}, {100, 40}, 20);
    auto* local = text->gameObject()->AddComponent<game::LocalizationComponent>();
    local->key = "str_yes";
    host->Frames(1);
    EXPECT_EQ(text->text, "Yes");
    // A marker text: if enabling applied the key again, "Yes" would replace it.
    text->text = "changed";
    text->gameObject()->SetActive(false);
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->text, "changed");  // applied once; enabling again does nothing more
}

// Uses a host of its own and not the fixture, whose boot already loads the texts.
TEST(LocalizationComponentTest, TextAppliedOnceTheTextsLoad) {
    // A run where nothing has loaded the texts yet.
    engine::testing::Host bare;
    bare.Boot();
    auto* go = engine::GameObject::CreateUI("Label");
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<game::LocalizationComponent>()->key = "str_no";
    bare.Frames(3);
    EXPECT_EQ(text->text, "");
    // The texts arrive in the middle of the run, and the waiting label picks them up in the next
    // frame without being enabled again.
    game::LocalizationManager::Instance().InitLocalizationData("en");
    bare.Frames(1);
    EXPECT_EQ(text->text, "No");
    EXPECT_TRUE(go->GetComponent<game::LocalizationComponent>()->IsLocalSet());
}

TEST_F(ComponentTest, ArrowBobsAroundTheHeightItWasMadeWith) {
    auto* arrow = game::UiFactory::Rect("Pointer", Hud().gameObject(), {0, 100}, {40, 40});
    auto* bob = arrow->AddComponent<game::TweenArrow>();
    EXPECT_FLOAT_EQ(bob->initPosY(), 100.f);
    EXPECT_FLOAT_EQ(arrow->transform()->localPosition().y, 100.f);  // not dropped to 0
    // Half a second brings the arrow to its peak, 30 above the starting 100.
    host->Advance(0.5);
    EXPECT_NEAR(arrow->transform()->localPosition().y, 130.f, 0.5f);
    // After one full second of bobbing, 0.15 s more reaches the squash: 15 percent wider and 15
    // percent flatter.
    host->Advance(0.5 + 0.15);
    EXPECT_NEAR(arrow->transform()->localScale().x, 1.15f, 0.01f);
    EXPECT_NEAR(arrow->transform()->localScale().y, 0.85f, 0.01f);
    // Switched off in mid-squash, so both height and scale have something to be reset from.
    arrow->SetActive(false);
    arrow->SetActive(true);
    EXPECT_FLOAT_EQ(arrow->transform()->localPosition().y, 100.f);
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, 1.f);
}

TEST_F(ComponentTest, DesignerTweensRunFromTheirSettings) {
    auto* fading = game::UiFactory::Rect("Fading", Hud().gameObject());
    auto* group = fading->AddComponent<engine::CanvasGroup>();
    auto* fade = fading->AddComponent<game::TweenFade>();
    fade->time = 1;
    fade->delay = 0.5f;
    auto* moving = game::UiFactory::Rect("Moving", Hud().gameObject());
    auto* move = moving->AddComponent<game::TweenPosition>();
    move->time = 1;
    move->endPos = {100, 0, 0};
    move->OnEnable();  // settings given after it was enabled: start again
    auto* growing = game::UiFactory::Rect("Growing", Hud().gameObject());
    auto* grow = growing->AddComponent<game::TweenScale>();
    grow->time = 1;
    grow->endScale = {2, 2};
    // Two yoyo loops of one second each: out during the first, back during the second.
    grow->loopCount = 2;
    grow->loopType = engine::LoopType::Yoyo;
    grow->OnEnable();
    host->Advance(0.5);
    // The 0.5 s delay has only just ended, so the fade has yet to change anything; one second
    // later it is complete.
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_NEAR(moving->transform()->localPosition().x, 50.f, 1.f);
    EXPECT_NEAR(growing->transform()->localScale().x, 1.f, 0.02f);
    host->Advance(1.0);
    EXPECT_NEAR(group->alpha, 0.f, 0.02f);
    // The scale reads 1 at 0.5 s and at 1.5 s because the return loop passes the same midpoint.
    EXPECT_NEAR(growing->transform()->localScale().x, 1.f, 0.02f);  // on its way back
    EXPECT_FLOAT_EQ(moving->transform()->localPosition().x, 100.f);
    moving->SetActive(false);
    moving->SetActive(true);
    EXPECT_FLOAT_EQ(moving->transform()->localPosition().x, 0.f);  // every enable starts over
}

TEST_F(ComponentTest, ScrollTouchTurnsADragIntoAScrollAndNoClick) {
    engine::Button* button = MakeButton("OverField");
    button->gameObject()->AddComponent<game::Kes_ScrollTouch>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    host->Frames(1);
    const engine::Vec2 at = Screen(button->gameObject());
    // Drags 200 pixels from the button, far enough to count as a scroll.
    host->Drag(at, at + engine::Vec2{0, 200}, 0.2);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->enabled());
    // The field received one press, marked as coming from the UI, and one release. This is checked
    // before the tap, whose own touches could add to the log.
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"down ui", "up"}));
    // A plain tap afterwards still clicks, so the drag leaves no lasting block on the button.
    host->TapScreen(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ComponentTest, AnimationEventsReachTheListener) {
    auto* obj = engine::GameObject::Create("Animated");
    auto* animator = obj->AddComponent<engine::Animator>();
    animator->AddState("Show", 1.f, false);
    animator->AddEvent("Show", 0.2f, "SHOW_WELSH");
    auto* listener = obj->AddComponent<game::AnimationListener>();
    std::vector<std::string> keys;
    listener->eventListener = [&](const std::string& key) { keys.push_back(key); };
    // Runs past the event at 0.2 s but not to the end of the one-second state, so the key is
    // expected once.
    host->Advance(0.3);
    EXPECT_EQ(keys, (std::vector<std::string>{"SHOW_WELSH"}));
}

TEST_F(ComponentTest, SafeAreaPanelTakesTheSafeAreaAsAnchors) {
    // Capturing starts before the panel is added, because the panel logs while it is being set up.
    engine::LogCapture log;
    auto* panel = game::UiFactory::Stretch("Panel", Hud().gameObject());
    panel->AddComponent<game::SafeAreaPanel>();
    // The safe area here equals the 640 x 1136 screen, so the anchors span the whole parent.
    EXPECT_EQ(panel->rectTransform()->anchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(panel->rectTransform()->anchorMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(log.Count("Screen.safeArea (x:0.00, y:0.00, width:640.00, height:1136.00)"), 2);
}

// Its tests set the screen fields and call NewHost, which replaces the host SetUp has already
// booted.
class SafeAreaTest : public UiTest {};

TEST_F(SafeAreaTest, TallScreenWithAnUnsafeTopStrip) {
    screenWidth = 1080;
    screenHeight = 2400;
    // The rectangle is measured from the bottom: 60 + 2240 = 2300, which leaves 100 of 2400 above
    // it.
    safeAreaAtBoot = engine::Rect{0, 60, 1080, 2240};  // 100 px at the top, 60 at the bottom
    NewHost();
    host->Frames(1);
    game::Kes_SafeArea& area = *Hud().safeArea;
    const float h = Hud().rectTransform()->rect().height;  // canvas units
    // The results are in canvas units while the strips are in pixels, so each strip is scaled by
    // canvas height over screen height.
    const float t = h * 100 / 2400, b = h * 60 / 2400;
    EXPECT_NEAR(area.resultTopY, 0 - t - 20, 1e-3);
    EXPECT_NEAR(area.resultBottomY, b * 0.5f - 90 + 120, 1e-3);  // 2400 / 1080 >= 2
    // Position plus half the extra height gives the layer's top edge, which must sit below the
    // screen top by the unsafe strip.
    EXPECT_NEAR(Popups().popup_Front->rectTransform()->anchoredPosition().y +
                    Popups().popup_Front->rectTransform()->sizeDelta().y * 0.5f,
                -t, 1e-3);
    EXPECT_NEAR(Popups().popup_Middle->rectTransform()->sizeDelta().y, -t, 1e-3);  // bottom edge kept

    auto* panel = game::UiFactory::Stretch("Panel", Hud().gameObject());
    panel->AddComponent<game::SafeAreaPanel>();
    // Anchors are fractions of the screen, so no canvas scaling applies: 60 / 2400 = 0.025 and
    // 2300 / 2400 is about 0.958.
    EXPECT_NEAR(panel->rectTransform()->anchorMin().y, 60.f / 2400, 1e-6);
    EXPECT_NEAR(panel->rectTransform()->anchorMax().y, 2300.f / 2400, 1e-6);
}

TEST_F(SafeAreaTest, ShorterScreenRestsTheBottomBarLower) {
    screenWidth = 1080;
    screenHeight = 1920;
    NewHost();
    host->Frames(1);
    EXPECT_FLOAT_EQ(Hud().safeArea->resultTopY, -20.f);
    // 1920 / 1080 is about 1.78, under the ratio of 2, so 100 is added where the tall screen adds
    // 120.
    EXPECT_FLOAT_EQ(Hud().safeArea->resultBottomY, 10.f);  // -90 + 100
}

}  // namespace
}  // namespace uitest
