#include "game/ui/Popup_Tutorial.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/services/Kes_Log.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameScene.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/Popup_NextStage.h"
#include "game/world/RailItem.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"
#include "game/world/RailOpenButton.h"
#include "game/world/StandInLog.h"

namespace game {
namespace {

int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

engine::Vec2 RectSize(engine::GameObject* obj) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(obj->transform())) return rt->sizeDelta();
    return {1, 1};
}

// Floor idx as the rows name it: 0 start, 99 end, n the floor of layer order n.
LayerLevelUpButton* FloorWidget(int idx) {
    RailManager* rails = RailManager::Current();
    if (!rails) return nullptr;
    if (idx == 0) return rails->GetLayerStart() ? rails->GetLayerStart()->GetLayerLevelUpButton() : nullptr;
    if (idx == 99) return rails->GetLayerEnd() ? rails->GetLayerEnd()->GetLayerLevelUpButton() : nullptr;
    RailObject* floor = rails->GetRailObjectOrder(idx - 1);
    return floor ? floor->GetLayerLevelUpButton() : nullptr;
}

RailObject* FirstFloor() {
    RailManager* rails = RailManager::Current();
    return rails ? rails->GetRailObjectOrder(0) : nullptr;
}

void ShowAutoButton(LayerLevelUpButton* w) {
    if (w && w->btnAuto) w->btnAuto->gameObject()->SetActive(true);
}

}  // namespace

void Popup_Tutorial::ShowTutorial(int tutoIdx, int startStep) {
    listTuto = TableManager::Exists() ? TableManager::Instance()._dataTutorial.GetInfoList(tutoIdx)
                                      : std::vector<TutorialInfo>{};
    if (listTuto.empty()) {
        nowInfo = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    nowInfo = &listTuto.front();
    switch (tutoIdx) {
        case 1:
            IUiScene::Get().MoveCamera(1.0f, true, nullptr);
            break;
        case 2:
        case 3:
            if (GamePopup* p = GamePopup::Instance()) p->HideAllPopup(nullptr);
            break;
        case 9:
            if (RailManager* rails = RailManager::Current()) {
                ShowAutoButton(FloorWidget(0));
                ShowAutoButton(FloorWidget(99));
                for (int i = 0; RailObject* floor = rails->GetRailObjectOrder(i); ++i)
                    ShowAutoButton(floor->GetLayerLevelUpButton());
            }
            break;
        case 14:
            if (GameUI* ui = GameUI::Instance(); ui && ui->bottomUI) ui->bottomUI->SetActiveBottomUI(true);
            break;
        default:
            break;
    }
    Kes_Log::LogEvent(Kes_Log::key_Tutorial_Start + "_" + std::to_string(tutoIdx));
    SetTutorial(startStep);
}

void Popup_Tutorial::InitTutorial() {
    for (auto* obj : {block.get(), dim.get(), mask.get(), focusBG.get(), objInfoPopup.get(), objArrow.get(),
                      nodeText.get()})
        if (obj) obj->SetActive(false);
    focusTimer.Kill();
    engine::Tweens::Kill(kDelayId);
}

void Popup_Tutorial::SetTutorial(int newStep) {
    InitTutorial();
    gameObject()->SetActive(true);
    step = newStep < 1 ? 1 : newStep;
    if (step > static_cast<int>(listTuto.size())) {
        EndTutorial();
        return;
    }
    nowInfo = &listTuto[step - 1];
    engine::Ref<Popup_Tutorial> self(this);
    switch (nowInfo->GetTutorialType_E()) {
        case E_TUTORIAL_TYPE::FOCUS_TOUCH:
            SetFocus(true);
            break;
        case E_TUTORIAL_TYPE::FOCUS:
            SetFocus(false);
            break;
        case E_TUTORIAL_TYPE::FOCUS_TEXT:
            if (dim) dim->SetActive(true);
            SetText();
            if (dim) dim->SetActive(false);
            SetFocus(false);
            break;
        case E_TUTORIAL_TYPE::POPUP:
            if (dim) dim->SetActive(true);
            if (objInfoPopup) objInfoPopup->SetActive(true);
            CreateInfoPopup(1);
            break;
        case E_TUTORIAL_TYPE::TEXT:
            if (dim) dim->SetActive(true);
            SetText();
            break;
        case E_TUTORIAL_TYPE::ACTION:
            SetActionSetting();
            break;
        case E_TUTORIAL_TYPE::DELAY: {
            if (block) block->SetActive(true);
            const int at = step;
            engine::Tween::Timer(nowInfo->target_Value > 0 ? nowInfo->target_Value : 0.f)
                .SetId(kDelayId)
                .OnComplete([self, at] {
                    if (self && self->step == at) self->SetTutorial(at + 1);
                });
            break;
        }
        case E_TUTORIAL_TYPE::SCROLL:
            SetScrollSetting();
            break;
        default:
            break;
    }
    if (!self || !nowInfo) return;
    if (step > 4 && nowInfo->tutoIdx == 8) TutorialManager::Instance().EndTutorial(8, step);
    if (step > 2 && nowInfo->tutoIdx == 18)
        if (RailObject* first = FirstFloor())
            if (auto* w = first->GetLayerLevelUpButton()) w->ShowArrow_LevelUp(false);
}

void Popup_Tutorial::SetText() {
    if (!nodeText) return;
    nodeText->SetActive(true);
    nodeText->transform()->SetLocalPosition({0, IUiScene::Get().GetStage() <= 1 ? 80.f : 0.f, 0});
    fullText = nowInfo->GetText();
    engine::Text* label = lbText.get();
    if (!label) return;
    label->text = "";
    isTextAni = true;
    engine::Ref<Popup_Tutorial> self(this);
    engine::Ref<engine::Text> ref(label);
    textTween = engine::Tween::Typing(
                    label, [ref](const std::string& s) { if (ref) ref->text = s; }, fullText,
                    static_cast<float>(CodePoints(fullText)) / kCharsPerSecond)
                    .OnComplete([self] {
                        if (self) self->isTextAni = false;
                    });
}

void Popup_Tutorial::EndTutorial() {
    const int tuto = TutorialIdx();
    TutorialManager::Instance().EndTutorial(tuto, step - 1);
    gameObject()->SetActive(false);
    nowInfo = nullptr;
    Kes_Log::LogEvent(Kes_Log::key_Tutorial_End + "_" + std::to_string(tuto));
    RailManager* rails = RailManager::Current();
    switch (tuto) {
        case 1:
            if (RailObject* first = FirstFloor(); first && first->IsRailSlotReady()) ShowTutorial(2, 1);
            break;
        case 2:
            if (rails && rails->GetLayerEnd() && rails->GetLayerEnd()->objAlarm &&
                rails->GetLayerEnd()->objAlarm->IsShown())
                ShowTutorial(3, 1);
            break;
        case 3:
            ShowTutorial(4, 1);
            break;
        case 4:
            ShowTutorial(18, 1);
            break;
        case 18:
            ShowTutorial(5, 1);
            break;
        case 9:
            if (rails) rails->RedrawAllAutoButton();
            break;
        default:
            break;
    }
}

void Popup_Tutorial::OnClick_Tutorial() {
    if (!nowInfo) return;
    if (isTextAni) {
        textTween.Kill();
        if (lbText) lbText->text = fullText;
        isTextAni = false;
        return;
    }
    switch (nowInfo->GetTutorialType_E()) {
        case E_TUTORIAL_TYPE::FOCUS_TOUCH: {
            const int at = step;
            engine::Ref<Popup_Tutorial> self(this);
            SetTouchSettings();
            if (self && step == at) SetTutorial(at + 1);
            break;
        }
        case E_TUTORIAL_TYPE::POPUP:
        case E_TUTORIAL_TYPE::DELAY:
            break;
        default:
            SetTutorial(step + 1);
            break;
    }
}

void Popup_Tutorial::OnClick_FocusBG() {
    if (!nowInfo) return;
    const auto type = nowInfo->GetTutorialType_E();
    if (type == E_TUTORIAL_TYPE::FOCUS || type == E_TUTORIAL_TYPE::FOCUS_TEXT) OnClick_Tutorial();
}

void Popup_Tutorial::CreateInfoPopup(int page) {
    if (infoPopup) engine::GameObject::Destroy(infoPopup.get());
    infoPopup = nullptr;
    popupPage = page;
    const int pages = static_cast<int>(nowInfo->target_Value);
    std::string name = "tutorial_" + std::to_string(nowInfo->tutoIdx);
    if (pages >= 2) name += "_" + std::to_string(page);
    const std::string path = "Popup_Item/Tutorial/" + name;
    if (!engine::Templates::Has(path)) return;
    infoPopup = engine::Templates::Instantiate(path, parent_InfoPopup.get());
    if (!infoPopup) return;
    if (btnPopup && btnPopup->gameObject()->childCount() > 0)
        if (auto* t = btnPopup->gameObject()->GetChild(0)->GetComponent<engine::Text>())
            t->text = LocalizationManager::Instance().GetLocal(page < pages ? "str_popup_tutorial_btn2"
                                                                            : "str_popup_tutorial_btn1");
}

void Popup_Tutorial::OnClick_InfoPopup() {
    if (!nowInfo) return;
    if (popupPage < static_cast<int>(nowInfo->target_Value))
        CreateInfoPopup(popupPage + 1);
    else
        SetTutorial(step + 1);
}

void Popup_Tutorial::SetActionSetting() {
    const int tuto = nowInfo->tutoIdx;
    if (tuto == 11 || tuto == 13 || tuto == 15 || tuto == 16 || tuto == 17) return;
    if (tuto == 18) {
        RailObject* first = FirstFloor();
        LayerLevelUpButton* w = first ? first->GetLayerLevelUpButton() : nullptr;
        if (w) {
            w->ShowArrow_LevelUp(true);
            return;
        }
        SetTutorial(step + 1);
        return;
    }
    if (tuto == 1) {
        RailManager* rails = RailManager::Current();
        const std::string& key = nowInfo->GetActionKey();
        RailItem* firstItem = nullptr;
        if (rails) {
            auto items = rails->GetRailItemList();
            if (!items.empty()) firstItem = items.front();
        }
        if (key == "action_complete") {
            if (rails && rails->GetLayerStart()) rails->GetLayerStart()->ResetCoolTime(10);
        } else if (key == "action_stop") {
            if (firstItem) firstItem->WaitRailMove(true);
            engine::Tweens::Pause(RailLayerStart::kTimerId);
        } else if (key == "action_restart") {
            if (firstItem) firstItem->WaitRailMove(false);
            engine::Tweens::Play(RailLayerStart::kTimerId);
        }
    }
    SetTutorial(step + 1);
}

void Popup_Tutorial::SetScrollSetting() {
    if (block) block->SetActive(true);
    engine::Ref<Popup_Tutorial> self(this);
    const int at = step;
    auto next = [self, at] {
        if (self && self->step == at) self->SetTutorial(at + 1);
    };
    const auto kind = nowInfo->GetTarget_Type();
    if (kind == E_TUTORIAL_TARGET::LAYER) {
        if (GameScene* scene = GameScene::Instance()) {
            scene->MoveCamera_TargetLayer(nowInfo->target_Idx, true, next);
            return;
        }
    } else if (kind == E_TUTORIAL_TARGET::CUSTOM && nowInfo->tutoIdx == 4) {
        RailManager* rails = RailManager::Current();
        RailLayerEnd* end = rails ? rails->GetLayerEnd() : nullptr;
        engine::GameObject* guests = end ? end->parent_Guest.get() : nullptr;
        if (guests && guests->childCount() > 4)
            if (GameScene* scene = GameScene::Instance()) {
                scene->MoveCamera(guests->GetChild(4)->transform()->position().y, true, next);
                return;
            }
    } else if (kind == E_TUTORIAL_TARGET::CUSTOM &&
               (nowInfo->tutoIdx == 10 || nowInfo->tutoIdx == 11 || nowInfo->tutoIdx == 15)) {
        StandInLog::Call("Popup_Tutorial.ShopFocus");
    }
    next();
}

void Popup_Tutorial::SetFocus(bool arrow) {
    if (nowInfo->target_Type == -1) return;
    const int idx = nowInfo->target_Idx;
    const int value = static_cast<int>(nowInfo->target_Value);
    RailManager* rails = RailManager::Current();
    engine::GameObject* target = nullptr;
    engine::Vec2 size{1, 1}, offset{0, 0};
    auto plus = [](engine::GameObject* obj, float d) {
        engine::Vec2 s = RectSize(obj);
        return engine::Vec2{s.x + d, s.y + d};
    };
    switch (nowInfo->GetTarget_Type()) {
        case E_TUTORIAL_TARGET::BOTTOM_UI:
            if (value == -1 && idx >= 0 && idx < BottomUI::kMenuCount)
                if (GameUI* ui = GameUI::Instance(); ui && ui->bottomUI && ui->bottomUI->btnMenu[idx]) {
                    target = ui->bottomUI->btnMenu[idx]->gameObject();
                    size = plus(target, 50);
                    offset = {0, -80};
                }
            break;
        case E_TUTORIAL_TARGET::LAYER:
            if (!rails) break;
            if (idx == 0 && rails->GetLayerStart()) {
                target = rails->GetLayerStart()->gameObject();
            } else if (idx == 99 && rails->GetLayerEnd()) {
                target = rails->GetLayerEnd()->gameObject();
            } else if (RailObject* floor = idx > 0 ? rails->GetRailObjectOrder(idx - 1) : nullptr) {
                if (floor->pos_Unit_Center) target = floor->pos_Unit_Center->gameObject();
            }
            size = {800, 550};
            break;
        case E_TUTORIAL_TARGET::LAYER_SLOT:
            if (!rails) break;
            if (idx == 0 && rails->GetLayerStart() && rails->GetLayerStart()->figure_Unit) {
                target = rails->GetLayerStart()->figure_Unit->gameObject();
            } else if (idx == 99 && rails->GetLayerEnd() && rails->GetLayerEnd()->figure_Unit) {
                target = rails->GetLayerEnd()->figure_Unit->gameObject();
            } else if (RailObject* floor = idx > 0 ? rails->GetRailObjectOrder(idx - 1) : nullptr) {
                if (value >= 1 && value <= RailObject::kStationCount && floor->figure_Unit[value - 1])
                    target = floor->figure_Unit[value - 1]->gameObject();
            }
            size = {200, 350};
            offset = {0, 70};
            break;
        case E_TUTORIAL_TARGET::LAYER_UI: {
            LayerLevelUpButton* w = FloorWidget(idx);
            if (!w) break;
            if (value == 1 && w->btnLevelUp) target = w->btnLevelUp->gameObject();
            if (value == 2 && w->objlayerIcon) target = w->objlayerIcon.get();
            if (value == 3 && w->btnAuto) target = w->btnAuto->gameObject();
            if (value == 4 && idx > 0 && idx != 99 && rails)
                if (RailObject* floor = rails->GetRailObjectOrder(idx - 1)) target = floor->GetSlotOpenBtn(false);
            if (target) size = plus(target, 70);
            break;
        }
        case E_TUTORIAL_TARGET::LAYER_OPEN_BTN:
            if (RailOpenButton* open = RailOpenButton::Get(); open && open->gameObject()->activeInHierarchy()) {
                target = open->btn_RailOpen ? open->btn_RailOpen->gameObject() : open->gameObject();
                size = plus(target, 70);
            }
            break;
        case E_TUTORIAL_TARGET::CUSTOM:
            if (nowInfo->tutoIdx == 6) {
                GamePopup* popups = GamePopup::Instance();
                auto* next = popups ? popups->FindPopup<Popup_NextStage>() : nullptr;
                if (next && next->btnOpen) {
                    target = next->btnOpen->gameObject();
                    size = plus(target, 70);
                }
                break;
            }
            [[fallthrough]];
        default: {
            // Targets of screens not bound yet: a touch or plain focus step would wait forever,
            // so it moves on by itself; a text step still ends by its tap.
            StandInLog::Call("Popup_Tutorial.SetFocus");
            const auto type = nowInfo->GetTutorialType_E();
            if (type == E_TUTORIAL_TYPE::FOCUS_TOUCH || type == E_TUTORIAL_TYPE::FOCUS) {
                engine::Ref<Popup_Tutorial> self(this);
                const int at = step;
                focusTimer = engine::Tween::Timer(0.f).OnComplete([self, at] {
                    if (self && self->step == at) self->SetTutorial(at + 1);
                });
            }
            break;
        }
    }
    if (!target) return;
    PlaceFocus(target, size, offset, arrow);
}

void Popup_Tutorial::PlaceFocus(engine::GameObject* target, engine::Vec2 size, engine::Vec2 offset, bool arrow) {
    if (block) block->SetActive(true);
    engine::Ref<Popup_Tutorial> self(this);
    engine::Ref<engine::GameObject> ref(target);
    focusTimer = engine::Tween::Timer(0.f).OnComplete([self, ref, size, offset, arrow] {
        if (!self) return;
        if (self->block) self->block->SetActive(false);
        engine::GameObject* m = self->mask.get();
        if (!m || !ref) return;
        m->transform()->SetPosition(ref->transform()->position());
        m->transform()->SetLocalPosition(m->transform()->localPosition() +
                                         engine::Vec3{offset.x, offset.y, 0});
        if (auto* rt = dynamic_cast<engine::RectTransform*>(m->transform())) rt->SetSizeDelta(size);
        if (self->focusBG) self->focusBG->SetActive(true);
        m->SetActive(true);
        if (arrow && self->objArrow) {
            self->objArrow->transform()->SetLocalPosition(m->transform()->localPosition() +
                                                          engine::Vec3{0, size.y / 2, 0});
            self->objArrow->SetActive(true);
        }
    });
}

void Popup_Tutorial::SetTouchSettings() {
    const int tuto = TutorialIdx();
    Kes_Log::LogEvent(Kes_Log::key_Tutorial_Touch + "_" + std::to_string(tuto) + "_" + std::to_string(step));
    const int idx = nowInfo->target_Idx;
    const int value = static_cast<int>(nowInfo->target_Value);
    RailManager* rails = RailManager::Current();
    switch (nowInfo->GetTarget_Type()) {
        case E_TUTORIAL_TARGET::BOTTOM_UI:
            if (value == -1 && idx >= 0 && idx < BottomUI::kMenuCount)
                if (GameUI* ui = GameUI::Instance(); ui && ui->bottomUI) ui->bottomUI->OnClick_Menu(idx);
            break;
        case E_TUTORIAL_TARGET::LAYER_SLOT:
            if (!rails) break;
            if (idx == 0 && rails->GetLayerStart()) {
                rails->GetLayerStart()->SetRailItem();
            } else if (idx == 99 && rails->GetLayerEnd()) {
                rails->GetLayerEnd()->SetRewardGold();
            } else if (RailObject* floor = idx > 0 ? rails->GetRailObjectOrder(idx - 1) : nullptr) {
                if (value >= 1) floor->SetCompleteSlot(value - 1);
            }
            break;
        case E_TUTORIAL_TARGET::LAYER_UI: {
            LayerLevelUpButton* w = FloorWidget(idx);
            if (!w) break;
            if (value == 1) w->OnClick_LevelUp(true);
            if (value == 2) w->OnClick_LayerInfo();
            if (value == 3) w->OnClick_Automate();
            if (value == 4 && idx > 0 && idx != 99 && rails)
                if (RailObject* floor = rails->GetRailObjectOrder(idx - 1)) floor->onClick_SlotOpen();
            break;
        }
        case E_TUTORIAL_TARGET::LAYER_OPEN_BTN:
            if (RailOpenButton* open = RailOpenButton::Get()) open->OnClick_RailOpenButton();
            break;
        case E_TUTORIAL_TARGET::LAYER:
            break;
        case E_TUTORIAL_TARGET::CUSTOM:
            if (tuto == 6) {
                GamePopup* popups = GamePopup::Instance();
                if (auto* next = popups ? popups->FindPopup<Popup_NextStage>() : nullptr) next->OnClick_Next();
                break;
            }
            [[fallthrough]];
        default:
            StandInLog::Call("Popup_Tutorial.SetTouchSettings");
            break;
    }
}

void Popup_Tutorial::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        auto* dimBtn = UiFactory::Button("Tuto_Dim", root, {0, 0}, UiFactory::kDesignSize, UiFactory::kDimColor);
        auto* bgBtn =
            UiFactory::Button("Tuto_FocusBG", root, {0, 0}, UiFactory::kDesignSize, engine::Color{0, 0, 0, 0.5f});
        auto* maskBtn = UiFactory::Button("Tuto_Mask", root, {0, 0}, {100, 100}, engine::Color{1, 1, 1, 0.1f});
        auto* arrow = UiFactory::Icon("Tuto_Arrow", root, {0, 0}, {60, 80}, "tutorial_arrow");
        auto* info = UiFactory::Panel("InfoPopup", root, {0, 0}, {560, 760}, UiFactory::kWindowColor)->gameObject();
        auto* pages = UiFactory::Rect("Parent_InfoPopup", info, {0, 60}, {520, 600});
        auto* pageBtn = UiFactory::TextButton("Tuto_BtnPopup", info, {0, -320}, {240, 80}, UiFactory::kGreenColor, 28);
        auto* bubble = UiFactory::Button("Tuto_Text", root, {0, 0}, {560, 220}, UiFactory::kWindowColor);
        UiFactory::Icon("Character", bubble->gameObject(), {-220, 140}, {120, 120}, "tutorial_character");
        auto* label = UiFactory::Label("Label_Text", bubble->gameObject(), {0, 0}, {520, 190}, 26,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* blocker =
            UiFactory::Button("Tuto_Block", root, {0, 0}, UiFactory::kDesignSize, engine::Color{0, 0, 0, 0});
        auto* popup = root->AddComponent<Popup_Tutorial>();
        popup->dim = dimBtn->gameObject();
        popup->focusBG = bgBtn->gameObject();
        popup->mask = maskBtn->gameObject();
        popup->objArrow = arrow->gameObject();
        popup->objInfoPopup = info;
        popup->parent_InfoPopup = pages;
        popup->btnPopup = pageBtn;
        popup->nodeText = bubble->gameObject();
        popup->lbText = label;
        popup->block = blocker->gameObject();
        engine::Ref<Popup_Tutorial> ref(popup);
        maskBtn->onClick.AddListener([ref] { if (ref) ref->OnClick_Tutorial(); });
        bubble->onClick.AddListener([ref] { if (ref) ref->OnClick_Tutorial(); });
        dimBtn->onClick.AddListener([ref] { if (ref) ref->OnClick_FocusBG(); });
        bgBtn->onClick.AddListener([ref] { if (ref) ref->OnClick_FocusBG(); });
        pageBtn->onClick.AddListener([ref] { if (ref) ref->OnClick_InfoPopup(); });
        return root;
    });
}

}  // namespace game
