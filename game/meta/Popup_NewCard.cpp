/*
 * Shows the cards of cardIdxList one after another, the front entry being the page on screen.
 * ShowPopup_NewCard puts its card in and draws the first page, AddNewCardIdx only appends, and the
 * OK button drops the front entry and draws the next. SetCard closes the pop-up once the list is
 * empty, so the list alone decides how long the reveal lasts. Levels are read from the user data
 * and never written.
 */
#include "game/meta/Popup_NewCard.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/AbilityLevelInfo.h"
#include "game/data/CardInfo.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/GameColorData.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

// White stands in when the colour data is not available, so the panels still draw.
engine::Color NamedColor(const std::string& name) {
    const GameColorData* colors = GameResources::GetColorData();
    return colors ? colors->GetColor(name) : engine::Color::white();
}

// A missing upgrade row gives "x0" instead of a crash.
std::string Factor(const Card_UpgradeInfo* row) {
    return GameUtil::Format("x{0}", {std::to_string(row ? row->bonusValue : 0)});
}

}  // namespace

void Popup_NewCard::ShowPopup_NewCard(int cardIdx) {
    // Set before SetCard, which looks up the title ribbon in this atlas.
    atlas = GameResources::Atlas_GameUI;
    // Cards unlocked while the reveal waited in the queue are listed already; the card that
    // queued it was unlocked before them and leads.
    if (std::find(cardIdxList.begin(), cardIdxList.end(), cardIdx) == cardIdxList.end())
        cardIdxList.insert(cardIdxList.begin(), cardIdx);
    SetCard();
    // Never released: every page is confirmed by its control.
    isDontBackButton = true;
}

// Does not redraw: the card gets its page when the earlier ones are confirmed. Duplicates are
// checked only against cards still waiting, since confirmed ones have left the list.
void Popup_NewCard::AddNewCardIdx(int cardIdx) {
    if (std::find(cardIdxList.begin(), cardIdxList.end(), cardIdx) == cardIdxList.end())
        cardIdxList.push_back(cardIdx);
}

void Popup_NewCard::SetCard() {
    if (cardIdxList.empty()) {
        hidePopup();
        return;
    }
    const int idx = cardIdxList.front();
    const CardInfo* info = TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
    // A card without a table row is skipped as if it had been confirmed. With {99, 5} and no row
    // for 99, the list becomes {5} and card 5 is drawn at once. The mutual calls end because each
    // one removes an entry; without tables the whole list drains and the pop-up closes.
    if (!info) {
        OnClick_NewCard();
        return;
    }
    if (auto* a = animator.get()) a->Play(kShowState, -1, 0);
    TableManager& tables = TableManager::Instance();
    // A card not owned yet (the roulette can ask) is revealed as it will be at level 1.
    const int level = std::max(1, UserData::Instance().StageData().CardData().GetLevel(idx));
    const int grade = info->grade;
    // The upgrade row for a level holds the factor after it, so level 1 shows rows 0 and 1, and
    // level 3 shows rows 2 and 3. The minimum of 1 above keeps the first lookup from going below
    // row 0.
    if (auto* l = lbNowBonus.get()) l->text = Factor(tables._dataCardUpgrade.GetInfo(grade, level - 1));
    if (auto* l = lbNextBonus.get()) l->text = Factor(tables._dataCardUpgrade.GetInfo(grade, level));
    if (auto* l = lbName.get()) l->text = info->GetName();
    if (auto* l = lbGrade.get()) l->color = GameManager::GetCardGradeTextColor(grade);
    const char* gradeText = grade == 3 ? "Epic" : grade == 2 ? "Rare" : grade == 1 ? "Common" : nullptr;
    // A grade outside 1 to 3 leaves the text and ribbon as they are; only the colours follow it.
    if (gradeText) {
        if (auto* l = lbGrade.get()) l->text = gradeText;
        if (auto* i = spTitle.get())
            i->SetSprite(GameResources::GetAtlasSprite(atlas, GameManager::GetCardTitle(grade)));
    }
    if (auto* i = spBGTile.get()) i->color = NamedColor(GameManager::GetBgTileColor(grade, true));
    if (auto* i = spBG.get()) i->color = NamedColor(GameManager::GetBgTileColor(grade, false));

    auto* figure = figure_Card.get();
    const std::string skin = "card_" + std::to_string(idx);
    std::string dance;
    // Has to come after the two factors above, because a special card replaces them: it goes from
    // "x0" to its ability's level 1 value, for example "x20" for a value of 20, or "x0" when the
    // row is missing.
    if (info->IsSpecial()) {
        if (auto* i = spBonusIcon.get()) i->SetSprite(GameManager::GetAbilityIconSprite(info->ability));
        if (auto* l = lbNowBonus.get()) l->text = "x0";
        const AbilityLevelInfo* first = tables._dataAbilityLevel.GetInfo(info->ability, 1);
        if (auto* l = lbNextBonus.get()) l->text = "x" + std::to_string(first ? first->value : 0);
        dance = "idle";
    } else {
        if (auto* i = spBonusIcon.get())
            i->SetSprite(GameManager::GetRewardIconSprite(E_REWARD::GOODS, static_cast<int>(E_GOODS::GOLD), false));
        dance = GameManager::GetRandomFigureDance();
    }
    if (figure) {
        // The skeleton and the initial skin are set before Initialize, which builds the figure
        // from them. The skin and the dance are applied afterwards, to the rebuilt figure. For
        // card 12 the skin is "card_12".
        if (auto data = GameResources::GetSkeleton_CardData(info->IsSpecial(), idx)) figure->skeletonDataName = *data;
        figure->initialSkinName = skin;
        figure->Initialize(true);
        UiFactory::SetFigureSkin(figure, skin);
        GameUtil::StartSkeletalAnimation(figure, 1, dance, true);
    }
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_reward_newcard", 0.3f);
}

void Popup_NewCard::OnClick_NewCard() {
    // Guards the erase below, which is undefined on an empty vector.
    if (cardIdxList.empty()) {
        hidePopup();
        return;
    }
    cardIdxList.erase(cardIdxList.begin());
    SetCard();
}

void Popup_NewCard::RegisterTemplate() {
    // The builder runs for each pop-up created, so nothing in it may depend on a particular card;
    // SetCard fills in the content later.
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* bg = UiFactory::Panel("BG", root, {0, 0}, {620, 820}, engine::Color::white());
        auto* tile = UiFactory::Panel("BGTile", bg->gameObject(), {0, 0}, {620, 820}, engine::Color::white());
        // The tile covers the whole panel and is only decoration, so it is kept out of pointer
        // hits.
        tile->raycastTarget = false;
        auto* title = UiFactory::Icon("Title", root, {0, 340}, {420, 80}, "ribbon_common");
        auto* grade = UiFactory::Label("Grade", root, {0, 344}, {300, 40}, 28);
        auto* figure = UiFactory::Figure("Figure_Card", root, {0, 110}, {260, 300});
        auto* name = UiFactory::Label("Name", root, {0, -90}, {500, 50}, 34);
        auto* bonusIcon = UiFactory::Icon("BonusIcon", root, {-200, -170}, {44, 44}, "icon_coin_popup");
        auto* now = UiFactory::Label("NowBonus", root, {-90, -170}, {140, 44}, 30);
        UiFactory::Icon("Arrow", root, {0, -170}, {40, 40}, "icon_arrow_right");
        auto* next = UiFactory::Label("NextBonus", root, {100, -170}, {140, 44}, 30);
        auto* ok = UiFactory::TextButton("Btn_OK", root, {0, -320}, {240, 80}, UiFactory::kGreenColor, 28);
        // The caption comes from a localization key, so no text is written here.
        if (auto* t = ok->gameObject()->Find("Text"))
            t->AddComponent<LocalizationComponent>()->key = "str_popup_reward_ok";
        auto* animator = root->AddComponent<engine::Animator>();
        animator->AddState(kShowState, kShowSeconds, false);
        auto* popup = root->AddComponent<Popup_NewCard>();
        popup->lbName = name;
        popup->lbGrade = grade;
        popup->lbNowBonus = now;
        popup->lbNextBonus = next;
        popup->spBonusIcon = bonusIcon;
        popup->spTitle = title;
        popup->spBG = bg;
        popup->spBGTile = tile;
        popup->figure_Card = figure;
        popup->btnOK = ok;
        popup->animator = animator;
        // The button holds a Ref and tests it, so a press that outlives the pop-up does nothing.
        engine::Ref<Popup_NewCard> ref(popup);
        ok->onClick.AddListener([ref] {
            if (ref) ref->OnClick_NewCard();
        });
        return root;
    });
    // Callers reach the pop-up through these hooks with just a PopupBase, without including this
    // class. A pop-up of another type is ignored. The second hook is the way to add cards while
    // the reveal is waiting or on screen.
    PopupShows::Popup_NewCard_ShowPopup_NewCard = [](PopupBase& p, int cardIdx) {
        if (auto* popup = dynamic_cast<Popup_NewCard*>(&p)) popup->ShowPopup_NewCard(cardIdx);
    };
    PopupShows::Popup_NewCard_AddNewCardIdx = [](PopupBase& p, int cardIdx) {
        if (auto* popup = dynamic_cast<Popup_NewCard*>(&p)) popup->AddNewCardIdx(cardIdx);
    };
}

}  // namespace game
