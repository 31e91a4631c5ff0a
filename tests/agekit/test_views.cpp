/*
 * Exercises the kit's canvas inside a booted game: its life cycle, dialogs, alerts, toasts, tip
 * bubble, countdown label and the small adapters. AAKRoot::GetInstance makes the canvas when there
 * is none, while Live only reports the one that exists. Time moves through Host::Advance and
 * Host::Frames, so fades, holds and the removal of objects happen at chosen points between the
 * checks. Objects are looked up by name and path, which ties these tests to the names inside the
 * kit's templates.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/testing/Host.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/agekit/AAKRoot.h"
#include "game/agekit/AlertDialog.h"
#include "game/agekit/BackPressListener.h"
#include "game/agekit/BaseDialog.h"
#include "game/agekit/PopCountTimeTipView.h"
#include "game/agekit/ToastView.h"
#include "game/agekit/UIMarker.h"
#include "game/agekit/ViewClickListener.h"
#include "game/ui/UiFactory.h"
#include "game/world/Boot.h"
#include "game/world/GameScene.h"

namespace {

using agekit::AAKRoot;
using agekit::BaseDialog;

// A dialog of the kit's kind, as the notices are made.
class TestDialog : public BaseDialog {
public:
    void Awake() override {
        BaseDialog::Awake();
        // The object starts out inactive, so whoever opens the dialog has to activate it before
        // show.
        gameObject()->SetActive(false);
    }
};

constexpr const char* kTestDialog = "Test/KitDialog";

// Opens a dialog in the order it needs: the name comes first because the dismiss log prints it,
// the object is activated because Awake switched it off, and UpdateLayers comes last so that the
// shadow takes the new dialog into account. The returned pointer is not owned and goes bad once
// the dialog has been dismissed and removed.
TestDialog* OpenDialog(const std::string& name) {
    auto* root = AAKRoot::GetInstance();
    auto* obj = engine::Templates::Instantiate(kTestDialog, root->LayerDialogView());
    obj->SetName(name);
    auto* d = obj->GetComponent<TestDialog>();
    root->AddView(d);
    obj->SetActive(true);
    d->show();
    root->UpdateLayers();
    return d;
}

class KitViews : public ::testing::Test {
protected:
    KitViews() {
        // Templates outlive a single test, while this constructor runs for each one, so the
        // registration is done once.
        if (!engine::Templates::Has(kTestDialog))
            engine::Templates::Register(kTestDialog, [](engine::GameObject* parent) {
                auto* g =
                    game::UiFactory::Panel("Dialog", parent, {0, 0}, {400, 300}, {1, 1, 1, 1})->gameObject();
                g->AddComponent<engine::CanvasGroup>();
                g->AddComponent<TestDialog>();
                return g;
            });
        engine::testing::HostOptions o;
        o.boot = [] {
            game::RegisterGame();
            engine::SceneManager::LoadSceneNow(game::GameScene::kBuildIndex);
        };
        // The host is an optional because it can only be built once its options, with the boot
        // function, are complete.
        host.emplace(o);
        host->Boot();
    }
    engine::GameObject* Canvas() { return engine::GameObject::FindGlobal("AAKCanvas"); }
    std::optional<engine::testing::Host> host;
};

TEST_F(KitViews, OneCanvasOverTheGameThatSurvivesSceneLoadsAndIsRemadeAfterByeBye) {
    // Booting the game does not create the canvas; the first GetInstance does.
    EXPECT_EQ(Canvas(), nullptr);
    auto* root = AAKRoot::GetInstance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "AAKCanvas");
    EXPECT_EQ(AAKRoot::GetInstance(), root);
    EXPECT_FALSE(root->m_ShadowLayer->activeSelf());
    EXPECT_FALSE(root->m_PopCountTimeTipView->gameObject()->activeSelf());
    EXPECT_FALSE(root->m_LabelCountDown->gameObject()->activeSelf());

    engine::SceneManager::LoadScene(game::GameScene::kBuildIndex);
    // LoadScene does not switch at once, unlike LoadSceneNow in the fixture, so frames have to
    // pass before the check means anything.
    host->Frames(2);
    EXPECT_EQ(AAKRoot::Live(), root);

    root->ByeBye();
    // Live forgets the root immediately, but the canvas object is only gone after the next frame.
    EXPECT_EQ(AAKRoot::Live(), nullptr);
    host->Frames(1);
    EXPECT_EQ(Canvas(), nullptr);
    auto* again = AAKRoot::GetInstance();
    ASSERT_NE(again, nullptr);
    host->Frames(1);
    EXPECT_EQ(Canvas(), again->gameObject());

    // A restart of the game starts without a canvas.
    host->Restart();
    EXPECT_EQ(AAKRoot::Live(), nullptr);
    EXPECT_EQ(Canvas(), nullptr);
}

TEST_F(KitViews, CountDownLabelShowsMinutesFrom121SecondsAndSecondsBelow) {
    engine::LogCapture log;
    // Called with no canvas yet, this makes one, which is why Live can be used in the next line.
    AAKRoot::updateCountDownTips(121);
    auto* label = AAKRoot::Live()->m_LabelCountDown.get();
    EXPECT_TRUE(label->gameObject()->activeSelf());
    // Whole minutes, rounded down: 121 / 60 gives 2. At 120 the label has already changed to
    // seconds.
    EXPECT_EQ(label->text, "距防沉迷下线还剩:2分钟");
    AAKRoot::updateCountDownTips(120);
    EXPECT_EQ(label->text, "距防沉迷下线还剩:120秒");
    AAKRoot::updateCountDownTips(600);
    EXPECT_EQ(label->text, "距防沉迷下线还剩:10分钟");
    // Zero hides the label, and a negative rest is treated the same way.
    AAKRoot::updateCountDownTips(0);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    AAKRoot::updateCountDownTips(-5);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("updateCountDownTips:121"));
}

TEST_F(KitViews, ToastFadesInHoldsForThreeAndAHalfSecondsOfRealTimeThenGoes) {
    engine::Time::SetTimeScale(0);  // a paused game still sees the toast go
    AAKRoot::showToast("first");
    AAKRoot::showToast("second {0}");
    auto* layer = AAKRoot::Live()->m_LayerToastView.get();
    ASSERT_EQ(layer->childCount(), 2);
    auto* newest = layer->GetChild(1);
    EXPECT_EQ(newest->name(), "ToastView");
    // The text is shown as given; a placeholder such as {0} is not treated as a format.
    EXPECT_EQ(newest->Find("tv_title")->GetComponent<engine::Text>()->text, "second {0}");
    auto* group = newest->GetComponent<engine::CanvasGroup>();
    // Caught in the middle of the fade-in. The wide bounds allow for the length of a frame.
    host->Advance(0.1);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 0.7f);
    host->Advance(0.15);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    // 3.75 seconds in all: the fade-in is over and the hold has not run out, so both toasts are
    // still there. The next step reaches 4.15 seconds, past the fade-out.
    host->Advance(3.5);
    EXPECT_EQ(layer->childCount(), 2);
    host->Advance(0.4);
    EXPECT_EQ(layer->childCount(), 0);
    // The time scale is global and would otherwise slow or stop later tests.
    engine::Time::SetTimeScale(1);
}

TEST_F(KitViews, TheShadowStaysWhileAnyDialogIsOpenAndBlocksTheGameUnderIt) {
    auto* a = OpenDialog("A");
    auto* b = OpenDialog("B");
    auto* root = AAKRoot::Live();
    EXPECT_TRUE(root->m_ShadowLayer->activeSelf());
    // Long enough for the fade-in to end; by then the dialog accepts input.
    host->Advance(0.3);
    EXPECT_FLOAT_EQ(b->CanvasGroup()->alpha, 1.f);
    EXPECT_TRUE(b->CanvasGroup()->interactable);
    // The newest dialog is in front, and nothing of the game takes a tap beside it.
    EXPECT_EQ(b->gameObject()->GetSiblingIndex(), 1);
    auto hits = engine::EventSystem::RaycastAll({20, 20});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "ShadowLayer");

    engine::LogCapture log;
    engine::Ref<TestDialog> refA(a);
    a->dismiss(true);
    // A second dismiss while the first is still fading does nothing, so the log line appears once.
    a->dismiss(true);
    EXPECT_EQ(log.Count("dismiss:A withAnimation:True"), 1);
    // B is still open, so the shadow stays through A's fade and after its removal.
    EXPECT_TRUE(root->m_ShadowLayer->activeSelf());
    host->Advance(0.3);
    EXPECT_FALSE(refA);
    EXPECT_TRUE(root->m_ShadowLayer->activeSelf());

    engine::Ref<TestDialog> refB(b);
    b->dismiss(false);
    // Without animation the shadow goes at once, though the dialog object itself lasts until the
    // next frame.
    EXPECT_FALSE(root->m_ShadowLayer->activeSelf());
    EXPECT_TRUE(log.Contains("dismiss:B withAnimation:False"));
    host->Frames(1);
    EXPECT_FALSE(refB);
}

TEST_F(KitViews, AlertRunsItsActionsAndHidesCancelWithoutANegativeAction) {
    // The actions below capture these by reference, so they have to outlive the alerts.
    int yes = 0, no = 0;
    auto* root = AAKRoot::GetInstance();
    root->showAlertDialog(
        "", "确定不进行实名登记吗？", "不登记", "", [&] { ++yes; }, nullptr);
    auto* alert = root->m_LayerAlertView->Find("AlertDialog");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Find("Panel/tv_message")->GetComponent<engine::Text>()->text, "确定不进行实名登记吗？");
    EXPECT_EQ(alert->Find("Panel/bt_confirm/Text")->GetComponent<engine::Text>()->text, "不登记");
    EXPECT_FALSE(alert->Find("Panel/bt_cancel")->activeSelf());
    // Lets the alert finish fading in before it is tapped.
    host->Advance(0.3);
    EXPECT_TRUE(host->Tap("AAKCanvas/LayerAlertView/AlertDialog/Panel/bt_confirm"));
    EXPECT_EQ(yes, 1);
    host->Advance(0.3);
    EXPECT_EQ(root->m_LayerAlertView->Find("AlertDialog"), nullptr);

    root->showAlertDialog(
        "t", "m", "ok", "ignored", [&] { ++yes; }, [&] { ++no; });
    // Looked up again because the first alert has been removed and the old pointer is no longer
    // valid.
    alert = root->m_LayerAlertView->Find("AlertDialog");
    // The label passed in does not reach the button, which carries its own text.
    EXPECT_EQ(alert->Find("Panel/bt_cancel/Text")->GetComponent<engine::Text>()->text, "取消");
    host->Advance(0.3);
    EXPECT_TRUE(host->Tap("AAKCanvas/LayerAlertView/AlertDialog/Panel/bt_cancel"));
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 1);
}

TEST_F(KitViews, TipBubbleTextFadesOnlyWhenAnimatedAndATapPutsItAway) {
    auto* root = AAKRoot::GetInstance();
    auto* bubble = root->m_PopCountTimeTipView.get();
    root->updatePopupTip("温馨提醒", "还剩{0}分钟");
    EXPECT_TRUE(bubble->isShowing());
    EXPECT_EQ(bubble->m_title->text, "温馨提醒 : 还剩{0}分钟");
    // Updating the text makes the bubble active but leaves it transparent; popupTipAnimate is what
    // fades it in.
    host->Advance(1);
    EXPECT_FLOAT_EQ(bubble->m_CanvasGroup->alpha, 0.f);  // set, not seen
    EXPECT_FALSE(bubble->m_CanvasGroup->blocksRaycasts);

    root->popupTipAnimate();
    host->Advance(0.3);
    EXPECT_FLOAT_EQ(bubble->m_CanvasGroup->alpha, 1.f);
    // Still inside the ten-second hold. The 0.7 seconds after this cover the rest of it and the
    // fade-out.
    host->Advance(9.5);
    EXPECT_FLOAT_EQ(bubble->m_CanvasGroup->alpha, 1.f);
    host->Advance(0.7);  // ten seconds after the fade-in, then the fade-out
    EXPECT_FLOAT_EQ(bubble->m_CanvasGroup->alpha, 0.f);
    EXPECT_TRUE(bubble->isShowing());  // stays active and transparent

    root->popupTipAnimate();
    host->Advance(0.3);
    EXPECT_TRUE(host->Tap("AAKCanvas/PopCountTimeTipView"));
    EXPECT_FALSE(bubble->isShowing());

    // The tap has already put the bubble away, and an empty message does not bring it back.
    root->updatePopupTip("温馨提醒", "");
    EXPECT_FALSE(bubble->isShowing());
}

TEST_F(KitViews, WaitingLayerAndTweensOnAnInactiveHost) {
    engine::LogCapture log;
    auto* root = AAKRoot::GetInstance();
    root->showProgressLayer(true);
    EXPECT_TRUE(root->m_ProgressWaitLayer->activeSelf());
    EXPECT_TRUE(log.Contains("showProgressLayer"));
    root->showProgressLayer(false);
    EXPECT_FALSE(root->m_ProgressWaitLayer->activeSelf());

    agekit::FloatTween tween;
    tween.m_StartValue = 2;
    tween.m_TargetValue = 4;
    tween.m_Duration = 1;
    std::vector<float> seen;
    tween.AddOnChangedCallback([&](float v) { seen.push_back(v); });
    bool done = false;
    agekit::TweenRunner<agekit::FloatTween> runner;
    // Without a host nothing runs: no value is reported and the end callback is not called. The
    // check for exactly {4} further down depends on this, as the list is not cleared in between.
    runner.StartTween(tween, [&] { done = true; });
    EXPECT_TRUE(log.Contains("TweenRunner: the host of the tween was not set"));
    EXPECT_FALSE(done);

    runner.Init(root);
    root->gameObject()->SetActive(false);
    // An inactive host cannot run the tween over time, so it jumps straight to the target value
    // and finishes inside the call.
    runner.StartTween(tween, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(seen, (std::vector<float>{4}));

    root->gameObject()->SetActive(true);
    seen.clear();
    done = false;
    engine::Time::SetTimeScale(0.5f);
    runner.StartTween(tween, [&] { done = true; });
    host->Advance(0.5);
    ASSERT_FALSE(seen.empty());
    // Half a second at half speed is 0.25 of the one-second duration: 2 + (4 - 2) * 0.25 = 2.5.
    EXPECT_NEAR(seen.back(), 2.5f, 0.05f);  // scaled time: a quarter of the way, not half
    // A stopped tween does not count as finished, so its end callback stays silent however long
    // one waits.
    runner.StopTween();
    host->Advance(2);
    EXPECT_FALSE(done);
    engine::Time::SetTimeScale(1);
}

TEST_F(KitViews, AdaptersRunTheirActionsOnlyWhenSet) {
    int back = 0, click = 0;
    agekit::BackPressListener none(nullptr);
    none.onBack();
    agekit::BackPressListener some([&] { ++back; });
    some.onBack();
    EXPECT_EQ(back, 1);

    auto* root = AAKRoot::GetInstance();
    auto* button =
        game::UiFactory::TextButton("Switch", root->LayerDialogView(), {0, 0}, {200, 80}, {1, 1, 1, 1}, 20);
    auto* listener = button->gameObject()->AddComponent<agekit::ViewClickListener>();
    // No action is set yet, so this click must pass without effect; the final count of 1 comes
    // from the tap alone.
    listener->FireClick();
    listener->OnViewClicked = [&] { ++click; };
    host->Frames(1);
    EXPECT_TRUE(host->Tap("AAKCanvas/LayerDialogView/Switch"));
    EXPECT_EQ(click, 1);
    auto* marker = button->gameObject()->AddComponent<agekit::UIMarker>();
    marker->Awake();
    marker->setText("重试");
    EXPECT_EQ(button->gameObject()->Find("Text")->GetComponent<engine::Text>()->text, "重试");
}

}  // namespace
