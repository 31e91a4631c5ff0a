/*
 * Draws a card's level, spare copies and bonuses, and spends cookies and copies to raise it by one
 * level. Opening stores the card index and its table row, then RedrawValue copies the user's level
 * and count into fields that the button state and click handlers read later. A click on upgrade
 * tests both costs against the user record, then either pays, raises the level, redraws and
 * closes, or reports what is lacking through a toast or the shortage pop-up. RegisterTemplate
 * supplies the widget tree and the entry points in PopupShows, so it has to run before the pop-up
 * is opened through them.
 */
#include "game/meta/Popup_CardUpgrade.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "game/data/AbilityLevelInfo.h"
#include "game/data/CardInfo.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Card_Item.h"
#include "game/services/Kes_Log.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/Popup_LayerAuto.h"
#include "game/world/Popup_Shortage.h"
#include "game/world/QuestManager.h"
#include "game/world/SpriteCardProgress.h"

namespace game {
namespace {

// Null while there is no GameUI or its HUD reference is empty, so callers test the result.
HUDTopUI* Hud() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->hudTopUI.get() : nullptr;
}

// Switches the whole GameObject that carries the component, children included, and ignores a null
// reference.
template <class T>
void Show(T* ref, bool on) {
    if (ref) ref->gameObject()->SetActive(on);
}
// For a GameObject pointer this plain overload wins over the template, which would call
// gameObject() on it.
void Show(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Takes a localization key, not finished text. Without a GamePopup the notice is dropped silently.
void Toast(const char* key) {
    if (GamePopup* popup = GamePopup::Instance())
        popup->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal(key));
}

// A row belongs to the level the card has now: its price and card_cnt are the cost of leaving that
// level, while its bonusValue is what the level gives. Going from 3 to 4 is paid from row 3, and
// the bonus shown as next comes from row 4. Null when the tables are not loaded or no row is
// found, so each caller checks it.
const Card_UpgradeInfo* UpgradeRow(int grade, int level) {
    return TableManager::Exists() ? TableManager::Instance()._dataCardUpgrade.GetInfo(grade, level) : nullptr;
}

// Turns a bonus of 3 into "x3".
std::string Factor(int value) { return GameUtil::Format("x{0}", {std::to_string(value)}); }

}  // namespace

// Sets the index and table row before RedrawValue, which depends on both. Without tables infoCard
// is null, and then the redraw and the click handlers return without doing anything.
void Popup_CardUpgrade::ShowPopup_CardUpGrade(int idx, const std::string& popupType) {
    gameObject()->SetActive(true);
    strPopupType = popupType;
    cardIdx = idx;
    infoCard = TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
    if (auto* figure = figure_Card.get()) {
        // Indexes up to 100 and those above use different skeleton data and idle names: 100 plays
        // "idle", 101 plays "worker_idle". When no data is found the figure keeps the name it had.
        if (auto data = GameResources::GetSkeleton_CardData(idx <= 100, idx)) figure->skeletonDataName = *data;
        const std::string skin = "card_" + std::to_string(idx);
        figure->initialSkinName = skin;
        // Initialized only after the data and skin names are set, so the skeleton is built for
        // this card. The skin and the looping animation are applied afterwards because they need
        // the built skeleton.
        figure->Initialize(true);
        UiFactory::SetFigureSkin(figure, skin);
        GameUtil::StartSkeletalAnimation(figure, 1, idx <= 100 ? "idle" : "worker_idle", true);
    }
    // Comes after the animation start, because the redraw sets the time scale that freezes the
    // figure of a card not owned.
    RedrawValue();
    if (HUDTopUI* hud = Hud()) {
        // The pop-up registers itself as the key of this HUD state, and hidePopup removes it with
        // the same key. The flag records that there is something to remove.
        hud->AddGoodsOrderState(E_GOODS_ORDERSTATE::COOKIE, this);
        lifted_ = true;
    }
    // The template already carries the ordinary cookie icon, so only a non-zero game type replaces
    // it. The native size is taken after the swap, as it depends on the new sprite.
    if (GameTypeProvider::GameType() != 0)
        if (auto* icon = spButtonIcon.get()) {
            icon->SetSprite(
                GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, "icon_cookie_popup_seasonal"));
            icon->SetNativeSize();
        }
}

void Popup_CardUpgrade::ShowPopup_CardUpGrade(Card_Item* cardItem, const std::string& popupType) {
    // The cell is stored first so that the redraw made while opening already reaches it through
    // RedrawOthers. A null cell opens index 0.
    card_Item = cardItem;
    ShowPopup_CardUpGrade(cardItem ? cardItem->GetIdx() : 0, popupType);
}

// Reads the card record again and redraws everything from it, so it can be called after any change
// to the counts or level. It is also the place where cardLevel, cardCnt, cardGrade and maxLevel
// are all refreshed; the handlers rely on these values. With no card row or no tables it returns
// early and leaves the last drawing and fields as they were.
void Popup_CardUpgrade::RedrawValue() {
    if (!infoCard || !TableManager::Exists()) return;
    TableManager& tables = TableManager::Instance();
    const UserCardData& cards = UserData::Instance().StageData().CardData();
    cardLevel = cards.GetLevel(cardIdx);
    cardCnt = cards.GetCount(cardIdx);
    cardGrade = infoCard->grade;
    maxLevel = tables._dataCardUpgrade.GetGradeMaxLevel(cardGrade);
    const bool special = infoCard->IsSpecial();

    if (auto* l = lbTitle.get()) {
        l->text = infoCard->GetName();
        if (auto* outline = l->GetComponent<engine::Outline>())
            outline->effectColor = GameManager::GetCardGradeTextOutlineColor(cardGrade);
    }
    if (auto* l = lbGrade.get()) {
        l->text = GameManager::GetCardGradeStr(cardGrade);
        l->color = GameManager::GetCardGradeTextColor(cardGrade);
    }
    Show(objSpecial_Bonus.get(), special);
    // The floor icon hangs on the window rather than under Normal_Info, so it has to be switched
    // separately. The floor name is a child of Normal_Info and follows it.
    Show(spLayer.get(), !special);
    Show(objNormal_Info.get(), !special);

    // A level below zero is read as level 0, so a card not owned still looks up a row. If there is
    // none the label shows "x0".
    const Card_UpgradeInfo* now = UpgradeRow(cardGrade, std::max(0, cardLevel));
    if (auto* l = lbNowBonus.get()) l->text = Factor(now ? now->bonusValue : 0);
    Show(objBonusNone.get(), false);
    Show(objBonusInfo.get(), true);
    Show(cardLevelUI.get(), true);

    if (auto* figure = figure_Card.get()) {
        // A card not owned stands grey and still.
        const bool owned = cardLevel > 0;
        figure->timeScale = owned ? 1.f : 0.f;
        figure->color = owned ? engine::Color::white() : engine::Color{0.4f, 0.4f, 0.4f, 1};
    }
    if (cardLevel > 0) {
        const bool atMax = cardLevel >= maxLevel;
        // The row above is looked up only below the top. With a maximum of 10, level 9 shows the
        // bonus of row 10, while level 10 hides the arrow and the next value.
        if (!atMax) {
            const Card_UpgradeInfo* next = UpgradeRow(cardGrade, cardLevel + 1);
            if (auto* l = lbNextBonus.get()) l->text = Factor(next ? next->bonusValue : 0);
        }
        Show(lbNextBonus.get(), !atMax);
        Show(objBonusArr.get(), !atMax);
    }
    if (auto* p = cardLevelUI.get()) p->SetLevelInfo(cardIdx);
    if (auto* i = spTitleCenter.get())
        i->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, GameManager::GetCardTitle(cardGrade)));
    if (const LayerObjectInfo* floor = tables._dataLayerObject.GetInfo(infoCard->layerIdx)) {
        if (auto* l = lbLayer.get()) l->text = floor->GetName();
        if (auto* i = spLayer.get())
            i->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, floor->GetIconPath()));
    }
    if (special) {
        if (auto* i = spSpecial_Icon.get()) {
            i->SetSprite(GameManager::GetAbilityIconSprite(infoCard->ability));
            i->SetNativeSize();
        }
        // A special card not owned shows a zero time and "x0" instead of asking the ability table
        // for level 0.
        if (cardLevel <= 0) {
            if (auto* l = lbSpecial_Now_Time.get()) l->text = GameUtil::ConvertTimeToSymbol(0, false, false);
            if (auto* l = lbSpecial_Now.get()) l->text = "x0";
        } else if (const AbilityLevelInfo* row = tables._dataAbilityLevel.GetInfo(infoCard->ability, cardLevel)) {
            if (auto* l = lbSpecial_Now_Time.get()) l->text = GameUtil::ConvertTimeToSymbol(row->cooltime, true, true);
            if (auto* l = lbSpecial_Now.get()) l->text = "x" + std::to_string(row->value);
        }
        // Switched on before the lookup because an earlier draw may have hidden them in the branch
        // below.
        Show(objBonusInfo.get(), true);
        Show(spSpecial_Arrow.get(), true);
        Show(lbSpecial_Next.get(), true);
        Show(objBonusNone.get(), false);
        // Here the presence of a following ability row decides whether there is a next value, not
        // maxLevel. At level 0 the lookup asks for level 1, so a card not owned previews what its
        // first level gives.
        if (const AbilityLevelInfo* next = tables._dataAbilityLevel.GetInfo(infoCard->ability, cardLevel + 1)) {
            if (auto* l = lbSpecial_Next.get()) l->text = "x" + std::to_string(next->value);
            if (auto* l = lbSpecial_Next_Time.get()) l->text = GameUtil::ConvertTimeToSymbol(next->cooltime, true, true);
        } else {
            Show(spSpecial_Arrow.get(), false);
            Show(lbSpecial_Next.get(), false);
        }
    }
    // Both calls come last because they follow the refreshed state: SetButton compares the new
    // cardLevel with maxLevel, and RedrawOthers passes the change on.
    SetButton();
    RedrawOthers();
}

// Keeps the views behind this pop-up in step with it. The inventory cell is there only when the
// pop-up was opened from one, and the auto pop-up only when GamePopup finds it, so either may be
// skipped.
void Popup_CardUpgrade::RedrawOthers() {
    if (auto* cell = card_Item.get()) cell->RedrawValue();
    if (GamePopup* popup = GamePopup::Instance())
        if (auto* autoPopup = popup->FindPopup<Popup_LayerAuto>()) autoPopup->RedrawInfo();
}

// Hides the three looks, then shows exactly one. With a maximum of 5, level 0 gets the lock,
// levels 1 to 4 the upgrade button with its price, and level 5 the max plate. The upgrade button
// appears even when the player cannot pay; OnClick_Upgrade handles that case.
void Popup_CardUpgrade::SetButton() {
    Show(btnUpgrade.get(), false);
    Show(objMaxBtn.get(), false);
    Show(objNoneBtn.get(), false);
    if (cardLevel <= 0) {
        Show(objNoneBtn.get(), true);
    } else if (cardLevel >= maxLevel) {
        Show(objMaxBtn.get(), true);
    } else {
        Show(btnUpgrade.get(), true);
        const Card_UpgradeInfo* row = UpgradeRow(cardGrade, cardLevel);
        if (auto* l = lbCookieCount.get()) l->text = std::to_string(row ? row->price : 0);
    }
    // Nothing left to collect at the highest level.
    Show(btnCollect.get(), cardLevel < maxLevel);
}

// Looks at copies only, so true does not mean the cookies suffice. It compares the count from the
// last refresh: with card_cnt 5, a count of 5 passes and 4 does not. A missing row gives false.
bool Popup_CardUpgrade::IsUpgradeCheck() const {
    const Card_UpgradeInfo* row = UpgradeRow(cardGrade, cardLevel);
    return row && cardCnt >= row->card_cnt;
}

// Opens the shortage pop-up for this card and arranges for this one to be redrawn both on the
// purchase action and on closing. The callbacks hold a Ref and test it, since they can run after
// this pop-up is gone.
void Popup_CardUpgrade::ShowShortage() {
    engine::Ref<Popup_CardUpgrade> self(this);
    GamePopup* popup = GamePopup::Instance();
    if (!popup) return;
    popup->ShowPopup_Shortage(cardIdx, [self] {
        if (self) self->RedrawValue();
    });
    // The purchase action runs before the bought copies and cookies are granted; the shortage
    // pop-up closes after that, so redraw once more then.
    if (auto* shortage = popup->FindPopup<Popup_Shortage>()) {
        // The close handler already set is moved out and called first from the new one, so its
        // work still happens before the redraw.
        auto previous = std::move(shortage->_closeCB);
        shortage->setCloseCB([self, previous] {
            if (previous) previous();
            // The object may still exist after being hidden, so being closed is tested as well as
            // being alive.
            if (self && !self->IsClosed()) self->RedrawValue();
        });
    }
}

// Checks everything before touching the record: table row, level range, then both costs. Only when
// all pass does it pay and raise the level by one, using the row of the current level for the
// price and the number of copies.
void Popup_CardUpgrade::OnClick_Upgrade() {
    if (!infoCard || !TableManager::Exists()) return;
    maxLevel = TableManager::Instance()._dataCardUpgrade.GetGradeMaxLevel(cardGrade);
    const Card_UpgradeInfo* row = UpgradeRow(cardGrade, cardLevel);
    if (!row || cardLevel >= maxLevel) return;
    // A card not owned has a level-0 row but is unlocked by its first copy, not bought here.
    if (cardLevel <= 0) return;
    UserData& root = UserData::Instance();
    UserStageData& record = root.StageData();
    UserCardData& cards = record.CardData();
    // Read afresh: the counts drawn last may be stale after a purchase elsewhere.
    cardCnt = cards.GetCount(cardIdx);
    // Compared as BigInteger because the cookie balance is held in that type, while the row's
    // price is converted to it. Having exactly the price is enough.
    const bool cookiesEnough = record.GetUpgradeValue() >= engine::BigInteger(row->price);
    const bool copiesEnough = cardCnt >= row->card_cnt;
    if (!cookiesEnough || !copiesEnough) {
        // A special card short of copies gets only a notice. A special card that lacks just
        // cookies, and an ordinary card that lacks either, goes to the shortage pop-up.
        if (infoCard->IsSpecial() && !copiesEnough)
            Toast("str_semipopup_custom_lack");
        else
            ShowShortage();
        return;
    }
    // The reference names the place the upgrade came from: for card 12 it is "auto_up_12" when
    // opened as "auto", and "cardinven_up_12" for every other type.
    const std::string ref = (strPopupType == "auto" ? "auto_up_" : "cardinven_up_") + std::to_string(cardIdx);
    // The cookies are taken first because this is the step that can refuse. On false nothing else
    // has changed, so no copies are lost and no level is given.
    if (!record.AddUpgradeValue(engine::BigInteger(-row->price), ref)) return;
    cards.AddCount(cardIdx, engine::BigInteger(-row->card_cnt), true);
    cards.AddLevel(cardIdx, 1);
    Kes_Log::ParamList params = Kes_Log::GetDefaultParam();
    params.push_back({"idx", std::to_string(cardIdx)});
    // Read from the record after AddLevel, so the log carries the new level; the cardLevel field
    // still holds the old one until the redraw.
    params.push_back({"lv", std::to_string(cards.GetLevel(cardIdx))});
    Kes_Log::LogEvent(Kes_Log::key_Spend_Cookie, params);
    // The first pair counts upgrades of any card and passes -1 in place of an index; the target
    // pair passes this card's index.
    QuestManager::Add(E_QUEST_TYPE::CARD_UPGRADE, 1, -1);
    QuestManager::Add(E_QUEST_TYPE::CARD_UPGRADE_ACC, 1, -1);
    QuestManager::Add(E_QUEST_TYPE::CARD_UPGRADE_TARGET, 1, cardIdx);
    QuestManager::Add(E_QUEST_TYPE::CARD_UPGRADE_TARGET_ACC, 1, cardIdx);
    // Redrawn although it closes next, because this call also refreshes the inventory cell and the
    // auto pop-up with the new level.
    RedrawValue();
    hidePopup();
}

// Chooses where more copies come from. A special card closes the pop-up and gives a notice, an
// owned card opens the shortage pop-up, and an ordinary card not yet owned leads to the box shop.
void Popup_CardUpgrade::OnClick_Collect_Card() {
    if (!infoCard) return;
    if (infoCard->IsSpecial()) {
        hidePopup();
        Toast("str_semipopup_custom_lack");
        return;
    }
    if (cardLevel > 0) {
        ShowShortage();
        return;
    }
    // The limit itself counts as unlocked: with a value of 10, stage 10 opens the shop, while
    // stage 9 shows a notice and leaves this pop-up open.
    if (IUiScene::Get().GetStage() >= TableManager::GetDefineValueInt("shop_menu_start_stage")) {
        hidePopup();
        if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_Shop(E_SHOP_TYPE::BOX);
    } else {
        Toast("str_store_unlock_toast_1");
    }
}

// Works in debug builds only and grants copies without any cost.
void Popup_CardUpgrade::OnClick_DebugCard_Get(const std::string& type) {
    if (!engine::Device::isDebugBuild() || !infoCard) return;
    const Card_UpgradeInfo* row = UpgradeRow(cardGrade, cardLevel);
    if (!row || cardLevel >= maxLevel) return;
    // "ONCE" adds a single copy; any other type fills up to the need of the current level. With
    // card_cnt 10 and a count of 4 it adds 6, and with a count of 12 the lower bound makes it 0
    // rather than taking copies away.
    const int add = type == "ONCE" ? 1 : std::max(0, row->card_cnt - cardCnt);
    UserData::Instance().StageData().CardData().AddCount(cardIdx, engine::BigInteger(add), true);
    RedrawValue();
}

// A second call on a closed pop-up does nothing. The HUD state is given back before the base class
// hides the pop-up, and the flag limits this to a pop-up that registered one.
void Popup_CardUpgrade::hidePopup() {
    if (IsClosed()) return;
    if (lifted_) {
        if (HUDTopUI* hud = Hud()) hud->RemoveGoodsOrderState(this);
        lifted_ = false;
    }
    PopupBase::hidePopup();
}

// Registers a builder under "Popup/Popup_CardUpgrade" and fills the PopupShows entry points. The
// builder makes the widgets first, then adds the component, hands it the references and connects
// the clicks.
void Popup_CardUpgrade::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {600, 860}, UiFactory::kWindowColor)->gameObject();
        auto* ribbon = UiFactory::Icon("TitleCenter", window, {0, 380}, {420, 80}, "ribbon_common");
        auto* title = UiFactory::Label("Title", window, {0, 384}, {400, 50}, 32);
        // RedrawValue looks this outline up on the title and gives it the grade's colour.
        title->gameObject()->AddComponent<engine::Outline>();
        auto* grade = UiFactory::Label("Grade", window, {0, 320}, {300, 34}, 22);
        // The grade's light colours need an edge to read on the cream window.
        grade->gameObject()->AddComponent<engine::Outline>()->effectColor = UiFactory::kTextColor;
        auto* figure = UiFactory::Figure("Figure_Card", window, {0, 170}, {240, 260});
        auto* progress = SpriteCardProgress::Create(window, "CardLevelUI");
        progress->transform()->SetLocalPosition({0, 20, 0});

        auto* normal = UiFactory::Rect("Normal_Info", window, {0, -50}, {540, 50});
        auto* layerIcon = UiFactory::Icon("LayerIcon", window, {-200, -50}, {44, 44}, "LayerIconBg_1");
        auto* layer = UiFactory::Label("Layer", normal, {20, 0}, {400, 40}, 22,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);

        auto* bonusNone = UiFactory::Rect("Bonus_None", window, {0, -130}, {540, 90});
        bonusNone->SetActive(false);
        auto* bonusInfo = UiFactory::Rect("Bonus_Info", window, {0, -130}, {540, 90});
        UiFactory::Icon("Icon_Gold", bonusInfo, {-200, 0}, {40, 40}, "icon_coin_popup");
        auto* now = UiFactory::Label("NowBonus", bonusInfo, {-90, 0}, {140, 44}, 30,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* arrow = UiFactory::Icon("BonusArr", bonusInfo, {0, 0}, {40, 40}, "icon_arrow_right");
        auto* next = UiFactory::Label("NextBonus", bonusInfo, {100, 0}, {140, 44}, 30,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);

        auto* special = UiFactory::Rect("Special_Bonus", window, {0, -90}, {540, 170});
        auto* spIcon = UiFactory::Icon("Special_Icon", special, {-220, 0}, {60, 60}, "icon_ability");
        auto* spNow = UiFactory::Label("Special_Now", special, {-100, 20}, {140, 40}, 28,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* spNowTime = UiFactory::Label("Special_Now_Time", special, {-100, -25}, {160, 34}, 20,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* spArrow = UiFactory::Icon("Special_Arrow", special, {0, 0}, {40, 40}, "icon_arrow_right");
        auto* spNext = UiFactory::Label("Special_Next", special, {110, 20}, {140, 40}, 28,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* spNextTime = UiFactory::Label("Special_Next_Time", special, {110, -25}, {160, 34}, 20,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);

        // The upgrade button, the max plate and the lock plate share one position and size. They
        // would cover each other if SetButton did not show just one of them.
        auto* upgrade = UiFactory::Button("Btn_Upgrade", window, {110, -300}, {260, 100}, UiFactory::kGreenColor);
        auto* upLabel = UiFactory::Label("Label_Upgrade", upgrade->gameObject(), {0, 22}, {240, 34}, 24);
        upLabel->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_cardupgrade_upgrade";
        auto* cookieIcon = UiFactory::Icon("Icon_Cookie", upgrade->gameObject(), {-50, -20}, {36, 36}, "icon_cookie_popup");
        auto* cookies = UiFactory::Label("CookieCount", upgrade->gameObject(), {30, -20}, {140, 34}, 24);
        auto* maxBtn = UiFactory::Panel("MaxBtn", window, {110, -300}, {260, 100}, UiFactory::kBarColor)->gameObject();
        UiFactory::Label("Label_Max", maxBtn, {0, 0}, {240, 40}, 26)
            ->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_cardupgrade_max";
        auto* noneBtn = UiFactory::Panel("NoneBtn", window, {110, -300}, {260, 100}, UiFactory::kBarColor)->gameObject();
        UiFactory::Icon("Lock", noneBtn, {0, 0}, {50, 50}, "icon_lock");
        auto* collect = UiFactory::TextButton("Btn_Collect", window, {-160, -300}, {220, 100}, UiFactory::kGreenColor, 24);
        if (auto* t = collect->gameObject()->Find("Text"))
            t->AddComponent<LocalizationComponent>()->key = "str_popup_cardupgrade_collect";
        auto* close = UiFactory::CloseButton(window, {270, 400}, {60, 60});

        auto* popup = root->AddComponent<Popup_CardUpgrade>();
        popup->lbTitle = title;
        popup->lbGrade = grade;
        popup->lbLayer = layer;
        popup->lbNowBonus = now;
        popup->lbNextBonus = next;
        popup->lbCookieCount = cookies;
        popup->spTitleCenter = ribbon;
        popup->spLayer = layerIcon;
        popup->spButtonIcon = cookieIcon;
        popup->figure_Card = figure;
        popup->objBonusArr = arrow->gameObject();
        popup->btnUpgrade = upgrade;
        popup->objMaxBtn = maxBtn;
        popup->objNoneBtn = noneBtn;
        popup->objBonusNone = bonusNone;
        popup->objBonusInfo = bonusInfo;
        popup->btnClose = close;
        popup->cardLevelUI = progress;
        popup->objNormal_Info = normal;
        popup->objSpecial_Bonus = special;
        popup->spSpecial_Icon = spIcon;
        popup->spSpecial_Arrow = spArrow;
        popup->lbSpecial_Now = spNow;
        popup->lbSpecial_Next = spNext;
        popup->lbSpecial_Now_Time = spNowTime;
        popup->lbSpecial_Next_Time = spNextTime;
        popup->btnCollect = collect;
        // The listeners capture a Ref instead of the raw pointer, so a click after the component
        // is gone is ignored.
        engine::Ref<Popup_CardUpgrade> ref(popup);
        upgrade->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Upgrade();
        });
        collect->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Collect_Card();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    // Callers go through these function slots with a PopupBase. The cast makes a pop-up of another
    // type a no-op.
    PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade = [](PopupBase& p, Card_Item* cell,
                                                             const std::string& type) {
        if (auto* popup = dynamic_cast<Popup_CardUpgrade*>(&p)) popup->ShowPopup_CardUpGrade(cell, type);
    };
    // A binding made before the boot (a stand-in of the field's tap) stays in charge.
    if (!PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx)
        PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx = [](PopupBase& p, int idx, const std::string& type) {
            if (auto* popup = dynamic_cast<Popup_CardUpgrade*>(&p)) popup->ShowPopup_CardUpGrade(idx, type);
        };
}

}  // namespace game
