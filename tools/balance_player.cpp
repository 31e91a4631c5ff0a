// The balance player: plays the shipped game headless as a sensible player would and reports,
// per stage, the time it took, the taps, the gold curve, the share of automated income, the
// floors' levels at the clear and what held it back; then, once the last stage is cleared, it
// comes back to spend what is left on the cards and reports the special guests' levels, copies
// and cookies against what their top levels take.
//
//   balance_player [--hours H] [--stages N] [--away SECONDS] [--event MINUTES] [--data-dir DIR]
//                  [--verbose]
//
// With --data-dir the game is saved there, so the window can open the played game afterwards.
// At each clear from the third stage on, when the game offers the running event on coming back,
// the player joins it for --event minutes (0: never) before going on; those minutes, their
// taps and gold are the event's, not the stage's (the cleared stage's gold does not carry over).
//
// It only acts through what the screen shows: it taps floors whose worker waits, level-up,
// automation, floor and slot buttons, quest rows and the buttons of the pop-up on top, and it
// reads prices and earnings off their labels. Game state is read only to know what a player
// sees (a ready figure, an open pop-up) and for the report.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/testing/Host.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/data/Stage_QuestInfo.h"
#include "game/data/ShopInfo.h"
#include "game/data/Table_Card_Upgrade.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/meta/Card_Item.h"
#include "game/meta/EventButtonIcon.h"
#include "game/meta/Popup_Card.h"
#include "game/meta/Popup_DoggyPass.h"
#include "game/meta/Popup_Event.h"
#include "game/meta/Popup_Fortune.h"
#include "game/meta/QuestItem.h"
#include "game/meta/ShopItem_List.h"
#include "game/meta/ShopItem_List_Box.h"
#include "game/ui/GamePopup.h"
#include "game/ui/PopupBase.h"
#include "game/ui/Popup_Tutorial.h"
#include "game/ui/TutorialManager.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GameUI.h"
#include "game/world/AdPombleCookie.h"
#include "game/world/Ads_Balloon.h"
#include "game/world/Boot.h"
#include "game/world/Fortune_Alarm.h"
#include "game/world/FortuneCookie_Item.h"
#include "game/world/GameScene.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/LayerSlotOpenPriceInfo.h"
#include "game/world/Popup_Offline.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"
#include "game/world/RailOpenButton.h"
#include "game/world/WorldEnums.h"

namespace {

using engine::GameObject;

struct Options {
    double hours = 9;
    int stages = 8;
    double away = 3600;
    double eventMinutes = 10;
    bool verbose = false;
    std::string dataDir;
};

// What the player earned and did on one stage.
struct StageLog {
    int stage = 0;
    double start = 0, end = -1;
    long taps = 0, fieldTaps = 0, boxes = 0, cookies = 0;
    double goldStart = 0;
    double autoGold = 0, tapGold = 0;  // the line's income, split by the share of floors automated
    // At the clear: an hour of the line played as it stands, an hour away as paid into the wallet,
    // and what the hour away left in the end floor's pool.
    double hourPlayed = 0, awayPay = -1, awayPool = 0;
    std::vector<std::pair<double, double>> goldCurve;  // (minutes into the stage, gold)
    std::vector<std::pair<double, double>> earnedCurve;  // (minutes into the stage, gold earned in total)
    std::vector<int> levels;  // start, floors..., end at the clear
    std::map<int, double> capAt;  // floor order -> stage minute it reached the cap
    std::string heldBy;
    std::vector<std::pair<double, std::string>> claims;
};

// A shown amount ("1.25B", "3,400": letters A, B, ... Z, AA, ... for each power of 1,000) as a
// number; 0 when it reads no number.
double ParseShort(const std::string& s) {
    std::string digits, letters;
    for (char c : s) {
        if (((c >= '0' && c <= '9') || c == '.') && letters.empty()) digits += c;
        else if (c >= 'A' && c <= 'Z') letters += c;
    }
    if (digits.empty()) return 0;
    long step = 0;  // bijective base 26, as the labels count them
    for (char c : letters) step = step * 26 + (c - 'A' + 1);
    return std::atof(digits.c_str()) * std::pow(1000.0, static_cast<double>(step));
}

std::string TextOf(engine::Text* t) { return t ? t->text : std::string(); }

bool Shown(GameObject* g) { return g && g->activeInHierarchy(); }
bool Shown(engine::Button* b) { return b && b->gameObject()->activeInHierarchy() && b->IsInteractable(); }

class Player {
public:
    explicit Player(Options o) : opt_(o) {
        engine::testing::HostOptions h;
        int64_t clock = 0;
        engine::Clock::ParseIso8601("2026-03-04T10:00:00Z", clock);
        h.clockTicks = clock;
        h.boot = game::Boot;
        if (!o.dataDir.empty()) h.dataDir = o.dataDir;
        host_.emplace(h);
        host_->Boot();
    }

    void Run() {
        host_->Advance(6);  // splash and loading
        Begin();
        const double limit = opt_.hours * 3600;
        while (now_ < limit) {
            Step();
            if (Record().stage > opt_.stages || finished_) break;
            if (Log().stage >= opt_.stages && Log().end >= 0 && !Log().levels.empty()) break;  // the last one cleared
        }
        Finish();
        SpendOnCards();
        Report();
    }

    // After the last clear the player comes back now and then to spend what is left on the
    // cards, until a few visits in a row raise no level: the guests' final levels.
    void SpendOnCards() {
        const double from = now_;
        int idle = 0;
        for (int visit = 0; visit < 100 && idle < 3; ++visit) {
            const int before = CardLevels();
            lastCards_ = -1e9;
            lastShop_ = now_;
            for (int i = 0; i < 400 && (i == 0 || carding_ || Covered()); ++i) {
                if (!HandlePopup() && !Visit()) break;
                Advance(0.6);
                CountCookies();
            }
            idle = CardLevels() > before ? 0 : idle + 1;
            Advance(kVisitEvery);
        }
        afterMinutes_ = (now_ - from) / 60;
    }

    int CardLevels() const {
        int sum = 0;
        for (const auto& card : game::TableManager::Instance()._dataCard.GetInfos().Rows())
            sum += Record().CardData().GetLevel(card.idx);
        return sum;
    }

private:
    game::UserStageData& Record() const { return game::UserData::Instance().StageData(); }
    game::RailManager* Rails() const { return game::RailManager::Current(); }
    game::GameScene* Scene() const { return game::GameScene::Instance(); }

    void Advance(double s) {
        host_->Advance(s);
        now_ += s;
    }
    void TapScreen(engine::Vec2 p) {
        Account();
        host_->TapScreen(p);
        now_ += 2.0 / 60;
        ++Log().taps;
        Account();
    }
    bool TapObject(GameObject* g) {
        if (!Shown(g)) return false;
        auto p = host_->ScreenPointOf(g);
        if (!p) return false;
        TapScreen(*p);
        return true;
    }
    bool TapButton(engine::Button* b) { return Shown(b) && TapObject(b->gameObject()); }
    // A field figure: scrolled into view first, as a player drags the field.
    bool TapField(GameObject* g) {
        if (!Shown(g) || !Scene() || Covered()) return false;
        Scene()->MoveCamera(g->transform()->position().y, false, nullptr);
        auto* col = g->GetComponent<engine::BoxCollider2D>();
        Account();
        if (!host_->TapWorld(col ? col->WorldCenter() : g->transform()->position())) return false;
        now_ += 2.0 / 60;
        ++Log().taps;
        ++Log().fieldTaps;
        Account();
        return true;
    }

    // The line's income is the gold that comes in while the player rests or taps the line's
    // figures (an end floor without automation pays at its tap). What a pop-up, a quest, a
    // purchase or a video brings or takes is no income; rewards may land while a pop-up shows,
    // so those rests do not count either.
    void Account() {
        const double g = Gold() - mark_;
        mark_ = Gold();
        if (!countLine_ || g <= 0) return;
        if (measuring_) {
            windowIncome_ += g;
            return;
        }
        const double share = AutoShare();
        Log().autoGold += g * share;
        Log().tapGold += g * (1 - share);
    }

    // A video takes the screen until it has played and paid.
    void WaitForVideo() {
        for (int i = 0; i < 100 && game::AdPluginStandIn::Playing(); ++i) Advance(0.25);
    }

    // A pop-up that opened after this look began (a card's show flies the camera): the field
    // waits, since moving the camera under it would cut its flight short.
    bool Covered() const {
        auto* gp = game::GamePopup::Instance();
        return gp && gp->IsPopup();
    }

    StageLog& Log() { return logs_.back(); }
    const StageLog& Log() const { return logs_.back(); }
    double Gold() const { return Record().gold.ToDouble(); }
    // The stage's "Earn gold in total" count, the gold its quests see.
    // The stage's total gold goal: earned in total, else spent in total (a stage without the first).
    double EarnedInTotal() const {
        const auto& slots = Record().QuestData().questData;
        for (int kind : {12, 14})
            for (const auto& q : slots)
                if (q.idx == kind) return q.value.ToDouble();
        return -1;
    }

    void Begin() {
        logs_.push_back({});
        Log().stage = Record().stage;
        Log().start = now_;
        Log().goldStart = Gold();
        mark_ = Gold();
    }

    void Step() {
        if (InEvent() != inEvent_) SwitchEventLog();
        const int stage = Record().stage;
        if (!inEvent_ && stage != Log().stage) {
            if (Log().end < 0) Log().end = now_;
            Begin();
        }
        if (!inEvent_) SampleGold();
        CountCookies();
        Account();
        countLine_ = false;
        if (HandleTutorial()) {
            Rest(0.1, true);
            return;
        }
        if (HandlePopup()) {  // its closing show runs before the next look
            Rest(0.6, true);
            return;
        }
        if (inEvent_ && now_ >= eventUntil_ && LeaveEvent()) {
            Rest(0.6, true);
            return;
        }
        bool acted = TapLine();
        acted |= ClaimQuests();
        acted |= OpenFortuneBoard();
        acted |= Spend();
        // The shop and the cards are looked in when due, even while the line keeps the player
        // tapping: a floor short of cards is tapped for good otherwise.
        if (!inEvent_) acted |= Visit();  // gems are shared: the event spends none of them
        const bool idle = AllAuto();
        Rest(acted ? 0.1 : idle ? 2.0 : 0.25, false);
    }

    void Rest(double seconds, bool popup) {
        Account();
        countLine_ = !popup;
        Advance(seconds);
    }

    // ---- the tutorial: tap its focus window, else the overlay ----
    bool HandleTutorial() {
        auto* obj = host_->Find(game::Popup_Tutorial::kName);
        if (!Shown(obj)) return false;
        auto* tut = obj->GetComponent<game::Popup_Tutorial>();
        if (!tut) return false;
        static int lastStep = -1;
        const int stepKey = (tut->GetNowInfo() ? tut->GetNowInfo()->tutoIdx : 0) * 100 + tut->GetStep();
        if (opt_.verbose && stepKey != lastStep && (lastStep = stepKey) >= 0)
            std::fprintf(stderr, "[%7.1f] tutorial %d step %d focus %d popup %d\n", now_,
                         tut->GetNowInfo() ? tut->GetNowInfo()->tutoIdx : 0, tut->GetStep(),
                         Shown(tut->mask.get()), Shown(tut->nodeText.get()));
        if (opt_.verbose && ++tutorialWaits_ % 200 == 0)
            std::fprintf(stderr, "[%7.1f] tutorial %d step %d type %d waits: block %d mask %d text %d info %d\n", now_,
                         tut->GetNowInfo() ? tut->GetNowInfo()->tutoIdx : 0, tut->GetStep(),
                         static_cast<int>(game::TutorialManager::Instance().GetTutorialType()), Shown(tut->block.get()),
                         Shown(tut->mask.get()), Shown(tut->nodeText.get()), Shown(tut->objInfoPopup.get()));
        if (Shown(tut->block.get())) return true;  // a delay step swallows taps
        if (Shown(tut->mask.get()) && TapObject(tut->mask.get())) return true;
        if (Shown(tut->nodeText.get()) && TapObject(tut->nodeText.get())) return true;
        if (Shown(tut->objInfoPopup.get()) && TapObject(tut->objInfoPopup.get())) return true;
        // An action step leaves the player to play; any other waits for its window to open.
        if (game::TutorialManager::Instance().GetTutorialType() != game::E_TUTORIAL_TYPE::ACTION) return true;
        // Some action steps go on only at the next start of the game: the player leaves for a
        // while and comes back.
        if (actionSince_ < 0 || actionKey_ != stepKey) {
            actionSince_ = now_;
            actionKey_ = stepKey;
        } else if (now_ - actionSince_ > 300) {
            actionSince_ = -1;
            if (opt_.verbose) std::fprintf(stderr, "[%7.1f] tutorial %d waits: leaving for ten minutes\n", now_, stepKey / 100);
            LeaveAndReturn(600);
            return true;
        }
        return false;
    }

    // ---- the pop-up on top: the button a player presses to go on ----
    bool HandlePopup() {
        auto* gp = game::GamePopup::Instance();
        if (!gp || !gp->IsPopup()) {
            pressed_.clear();
            return false;
        }
        auto open = gp->OpenPopups();
        if (open.empty()) return false;
        // The top one that shows: a queued pop-up waits hidden behind the one on screen.
        game::PopupBase* top = nullptr;
        for (auto it = open.rbegin(); it != open.rend() && !top; ++it)
            if (Shown((*it)->gameObject())) top = *it;
        if (!top) {
            if (opt_.verbose && ++popupWaits_ % 200 == 0) {
                std::fprintf(stderr, "[%7.1f] no pop-up shows; open:", now_);
                for (auto* p : open) std::fprintf(stderr, " %s", p->gameObject()->name().c_str());
                std::fprintf(stderr, "\n");
            }
            return true;
        }
        auto buttons = top->gameObject()->GetComponentsInChildren<engine::Button>();
        const std::string& topName = top->gameObject()->name();
        if (auto* off = dynamic_cast<game::Popup_Offline*>(top); off && opt_.verbose)
            std::fprintf(stderr, "[%7.1f] offline pop-up (%s): %s for %d s, %.3g to the pool\n", now_,
                         InEvent() ? "event" : "main", TextOf(off->lbValue.get()).c_str(), off->offline_Time,
                         off->endLayer_Gold.ToDouble());
        if (auto* off = dynamic_cast<game::Popup_Offline*>(top); off && off->isOffline && offlinePay_ < 0) {
            offlinePay_ = ParseShort(TextOf(off->lbValue.get()));
            offlinePool_ = off->endLayer_Gold.ToDouble();
        }
        if (topName == "Popup_Shop") return Shop(top->gameObject());
        if (auto* board = dynamic_cast<game::Popup_Fortune*>(top)) return FortuneBoard(board);
        if (auto* ev = dynamic_cast<game::Popup_Event*>(top); ev && eventDue_ && !inEvent_) {
            for (auto* b : buttons)
                if (b->gameObject()->name() == "Btn_EventEnter" && Shown(b)) {
                    eventDue_ = false;
                    eventUntil_ = now_ + opt_.eventMinutes * 60;
                    ++eventVisits_;
                    if (opt_.verbose) std::fprintf(stderr, "[%7.1f] event: joined\n", now_);
                    return TapButton(b);
                }
        }
        // The pass the event offers for a video, once: what its steps earn is paid at the exchange.
        if (auto* pass = dynamic_cast<game::Popup_DoggyPass*>(top); pass && Shown(pass->btnPass_1.get()) &&
                                                                    ++pressed_[{top, "Btn_Pass_1"}] <= 1) {
            if (opt_.verbose) std::fprintf(stderr, "[%7.1f] event: the pass\n", now_);
            TapButton(pass->btnPass_1.get());
            WaitForVideo();
            return true;
        }
        if (topName == "Popup_ExitSeasonal" && leaving_)
            for (auto* b : buttons)
                if (b->gameObject()->name() == "Btn_Exit" && TapButton(b)) return true;
        if (topName == "Popup_CardList") return Cards(top->gameObject());
        if (topName == "Popup_Shortage") shortOfCookies_ = true;
        if (topName == "Popup_BoxPurchaseCheck" || topName == "Popup_PurchaseCheck")
            for (auto* b : buttons)
                if (b->gameObject()->name() == "Btn_Buy" && ++pressed_[{top, "Btn_Buy"}] <= 2 && TapButton(b)) return true;
        // The automation pop-up of a floor whose cards fall short: each card in turn, to upgrade it.
        if (top->gameObject()->name() == "Popup_LayerAuto") {
            engine::Button* automate = nullptr;
            std::vector<engine::Button*> cards;
            for (auto* b : buttons) {
                if (b->gameObject()->name() == "Btn_Auto") automate = b;
                if (b->gameObject()->name().rfind("Card_Item_", 0) == 0 && Shown(b)) cards.push_back(b);
            }
            if (!Shown(automate) && cardTry_ < cards.size()) {
                TapButton(cards[cardTry_++]);
                return true;
            }
            cardTry_ = 0;
        }
        static const std::vector<std::string> kGoOn = {"Clear", "Get", "OK", "Ok", "Complete", "Upgrade", "Next",
                                                       "Open", "Auto", "Claim", "Confirm", "Yes", "Start", "Ads",
                                                       "Exchange"};
        static const std::vector<std::string> kLeave = {"Close", "Exit", "Cancel"};
        // Pass 0 goes on without a video, pass 1 with one (the booster, the balloon), pass 2 leaves.
        for (int withAds = 0; withAds < 3; ++withAds)
        for (const auto& want : withAds == 2 ? kLeave : kGoOn)
            for (auto* b : buttons) {
                if (!Shown(b)) continue;
                const std::string& n = b->gameObject()->name();
                if (n.find(want) == std::string::npos) continue;
                const bool ad = n.find("AD") != std::string::npos || n.find("Ad") != std::string::npos;
                if (withAds < 2 && ad != (withAds == 1)) continue;
                // A button that left its pop-up showing the same a few times is not the way on.
                if (++pressed_[{top, n + "|" + ShownTexts(top->gameObject())}] > 4) continue;
                if (opt_.verbose) std::fprintf(stderr, "[%7.1f] popup %s: %s\n", now_, top->gameObject()->name().c_str(), n.c_str());
                TapButton(b);
                WaitForVideo();
                return true;
            }
        if (std::none_of(buttons.begin(), buttons.end(), [](engine::Button* b) { return Shown(b); })) {
            if (opt_.verbose && ++popupWaits_ % 200 == 0)
                std::fprintf(stderr, "[%7.1f] popup %s has nothing to press (%zu buttons)\n", now_,
                             top->gameObject()->name().c_str(), buttons.size());
            return true;  // still opening: nothing to press yet
        }
        if (opt_.verbose) {
            std::fprintf(stderr, "[%7.1f] popup %s: back; buttons:", now_, top->gameObject()->name().c_str());
            for (auto* b : buttons) std::fprintf(stderr, " %s%s", b->gameObject()->name().c_str(), Shown(b) ? "" : "(off)");
            std::fprintf(stderr, "\n");
        }
        host_->Back();
        now_ += 2.0 / 60;
        return true;
    }

    // ---- the line: every figure that waits for a tap ----
    bool TapLine() {
        auto* rails = Rails();
        if (!rails) return false;
        Account();
        countLine_ = true;
        struct Restore {
            Player* p;
            ~Restore() {
                p->Account();
                p->countLine_ = false;
            }
        } restore{this};
        bool acted = false;
        auto& rec = Record();
        if (auto* s = rails->GetLayerStart(); s && s->IsRailReady() && !rec.GetLayerAutoManager(0))
            acted |= TapField(s->figure_Unit->gameObject());
        for (auto* f : rails->GetRailObjectList()) {
            if (!f->IsOpenRail() || rec.GetLayerAutoManager(f->GetLayerOrder())) continue;
            for (int i = 0; i < f->GetOpenSlotCount() && i < static_cast<int>(f->isSlotReady.size()); ++i)
                if (f->isSlotReady[i] && f->figure_Unit[i]) acted |= TapField(f->figure_Unit[i]->gameObject());
        }
        if (auto* e = rails->GetLayerEnd(); e && e->IsAlarmShown() && !rec.GetLayerAutoManager(e->GetLayerOrder()))
            acted |= TapField(e->figure_Unit->gameObject());
        return acted;
    }

    static std::string ShownTexts(GameObject* root) {
        std::string out;
        for (auto* t : root->GetComponentsInChildren<engine::Text>())
            if (Shown(t->gameObject())) out += t->text + "|";
        return out;
    }

    std::vector<int> Levels() const {
        std::vector<int> out;
        for (auto* b : LevelButtons()) out.push_back(Record().GetLayerLevel(b->GetLayerOrder(), false));
        return out;
    }

    // The share of the open floors (dish washing and counter included) that run by themselves.
    double AutoShare() const {
        auto* rails = Rails();
        if (!rails) return 0;
        auto& rec = Record();
        int open = 2, automated = (rec.GetLayerAutoManager(0) ? 1 : 0);
        if (auto* e = rails->GetLayerEnd(); e && rec.GetLayerAutoManager(e->GetLayerOrder())) ++automated;
        for (auto* f : rails->GetRailObjectList())
            if (f->IsOpenRail()) {
                ++open;
                if (rec.GetLayerAutoManager(f->GetLayerOrder())) ++automated;
            }
        return static_cast<double>(automated) / open;
    }

    // An hour of the line as it stands at the clear, as gold an hour: a few minutes played with
    // nothing bought, only the figures tapped that wait. The stage's income before the clear is
    // no measure: it grew with every purchase, and it started at nothing. The end floor may
    // still be working off a pool, or be the one that holds the line back: the lower of what
    // reached the wallet and what the line made (wallet plus pool) is what an hour keeps paying.
    // These minutes are not the stage's.
    double MeasureHourPlayed() {
        constexpr double kWindow = 300;
        const long taps = Log().taps, fieldTaps = Log().fieldTaps;
        Account();
        measuring_ = true;
        windowIncome_ = 0;
        const double pool = Pool(), until = now_ + kWindow;
        while (now_ < until) {
            Account();
            countLine_ = false;
            if (HandlePopup()) {
                Rest(0.6, true);
                continue;
            }
            const bool acted = TapLine();
            Rest(acted ? 0.1 : 0.25, false);
        }
        Account();
        measuring_ = false;
        countLine_ = false;
        Log().taps = taps;
        Log().fieldTaps = fieldTaps;
        const double made = windowIncome_ + (Pool() - pool);
        return std::max(0.0, std::min(windowIncome_, made)) * 3600 / kWindow;
    }

    double Pool() const { return Record().GetEndGold().ToDouble(); }

    bool AllAuto() const {
        auto* rails = Rails();
        if (!rails) return false;
        auto& rec = Record();
        if (!rec.GetLayerAutoManager(0)) return false;
        for (auto* f : rails->GetRailObjectList())
            if (f->IsOpenRail() && !rec.GetLayerAutoManager(f->GetLayerOrder())) return false;
        auto* e = rails->GetLayerEnd();
        return e && rec.GetLayerAutoManager(e->GetLayerOrder());
    }

    // ---- quests: claim what is done, then the next stage ----
    bool ClaimQuests() {
        auto* qm = game::QuestManager::Current();
        if (!qm) return false;
        for (auto& ref : qm->questItems) {
            auto* q = ref.get();
            if (q && Shown(q->gameObject()) && q->IsComplete()) {
                if (q->GetStageQuestInfo() && claimed_.insert(q->GetStageQuestInfo()).second) {
                    Log().heldBy = TextOf(q->lbTitle.get());
                    Log().claims.push_back({(now_ - Log().start) / 60, Log().heldBy});
                    if (opt_.verbose) {
                        auto& tm = game::TutorialManager::Instance();
                        std::fprintf(stderr, "[%7.1f] quest done: %s (tutorials 8 %d 14 %d 9 %d playing %d)\n", now_,
                                     Log().heldBy.c_str(), tm.IsTutorial(8), tm.IsTutorial(14), tm.IsTutorial(9),
                                     tm.IsPalyingTutorial(-1));
                    }
                }
                // The panel tops the field: scrolled up to it first, as a player drags the field.
                if (Scene()) Scene()->MoveCamera(std::numeric_limits<float>::max(), false, nullptr);
                return TapObject(q->gameObject());
            }
        }
        // Quests on what the screen offers: the booster, the mascot, the balloon.
        for (auto& ref : qm->questItems) {
            auto* q = ref.get();
            if (!q || !Shown(q->gameObject()) || q->IsComplete() || !q->GetStageQuestInfo()) continue;
            const int kind = q->GetStageQuestInfo()->GetQuestIdx();
            if ((kind == 33 || kind == 30) && now_ - lastBoost_ > 30) {
                lastBoost_ = now_;
                auto* ui = game::GameUI::Instance();
                if (ui && ui->bottomUI && TapButton(ui->bottomUI->btnMenu[0].get())) return true;
            }
        }
        if (!inEvent_ && Shown(qm->btnNextStage.get())) {
            if (Log().levels.empty()) {
                Log().levels = Levels();
                Log().end = now_;  // the stage is played out once it can be left
                // An hour away at the clear: the offline pay against an hour played (the stage's
                // gold goes with the next stage, so the pacing stays as played).
                if (opt_.away > 0 && Log().stage >= 2) {
                    Log().hourPlayed = MeasureHourPlayed();
                    MeasureAway();
                    return true;
                }
            }
            if (TapButton(qm->btnNextStage.get())) return true;
        }
        // The mascot's treat now and then; the balloon while it flies (a tap may miss it).
        for (auto* root : engine::SceneManager::AllRoots()) {
            if (now_ - lastTreat_ >= 20)
                for (auto* c : root->GetComponentsInChildren<game::AdPombleCookie>())
                    if (TapButton(c->btnCookie.get())) return (lastTreat_ = now_, true);
            if (now_ - lastBalloon_ >= 2)
                for (auto* b : root->GetComponentsInChildren<game::Ads_Balloon>())
                    if (Shown(b->objBody.get()) && TapField(b->objBody.get())) return (lastBalloon_ = now_, true);
        }
        return false;
    }

    // ---- the event, joined at a clear: its own line, quests and pass ----
    bool InEvent() const { return Scene() && Scene()->GameType() != 0; }

    // The event's play goes to a log of its own, set aside when the player is back.
    void SwitchEventLog() {
        Account();
        if (InEvent()) {
            logs_.push_back({});
            Log().stage = Record().stage;
            Log().start = now_;
        } else {
            Log().end = now_;
            eventLogs_.push_back(Log());
            logs_.pop_back();
            leaving_ = false;
        }
        inEvent_ = InEvent();
        mark_ = Gold();
        countLine_ = false;
    }

    // The HUD's event button turns into the way out while the event is played.
    bool LeaveEvent() {
        if (Covered()) return false;
        auto* icon = game::EventButtonIcon::Find();
        if (!icon || icon->eventType != game::E_EVENT_TYPE::EXIT) return false;
        leaving_ = true;
        return TapButton(icon->gameObject()->GetComponent<engine::Button>());
    }

    // ---- the fortune board: its bubble on the end floor shows while tickets are held ----
    bool OpenFortuneBoard() {
        if (now_ < nextFortune_ || Covered()) return false;
        auto* rails = Rails();
        auto* end = rails ? rails->GetLayerEnd() : nullptr;
        if (!end) return false;
        for (auto* root : engine::SceneManager::AllRoots())
            for (auto* alarm : root->GetComponentsInChildren<game::Fortune_Alarm>()) {
                if (!alarm->IsAlarm()) continue;
                nextFortune_ = now_ + 60;
                if (Scene()) Scene()->MoveCamera_TargetLayer(end->GetLayerOrder(), false, nullptr);
                Advance(1.0 / 60);  // the bubble follows the cookie on the next frame
                if (auto* b = alarm->objParent ? alarm->objParent->GetComponent<engine::Button>() : nullptr)
                    if (TapButton(b)) return true;
            }
        return false;
    }

    // A cookie for each ticket; the rewards come by themselves, the cards in their pop-ups.
    bool FortuneBoard(game::Popup_Fortune* board) {
        if (board->IsAni()) return true;  // a cookie is opening
        if (ParseShort(TextOf(board->lbTicket.get())) > 0)
            for (auto& ref : board->listItem) {
                auto* cookie = ref.get();
                if (!cookie || !Shown(cookie->gameObject()) || Shown(cookie->objReward.get())) continue;
                if (opt_.verbose) std::fprintf(stderr, "[%7.1f] fortune: cookie %d\n", now_, cookie->GetOrder());
                ++Log().cookies;
                if (TapObject(cookie->gameObject())) return true;
            }
        // Out of tickets (or the refresh sign shown without any): back in a while.
        nextFortune_ = now_ + kVisitEvery;
        return Leave(board->gameObject());
    }

    // ---- the shop and the card list, looked in now and then ----
    bool Visit() {
        auto* ui = game::GameUI::Instance();
        if (!ui || !ui->bottomUI || Covered()) return false;
        using Menu = game::BottomUI::E_BOTTOM_MENU;
        auto open = [&](Menu m, double& last, bool& flag) {
            auto* b = ui->bottomUI->btnMenu[static_cast<int>(m)].get();
            if (now_ - last < kVisitEvery || ui->bottomUI->IsMenuLocked(m) || !Shown(b)) return false;
            last = now_;
            flag = true;
            visitTries_ = 0;
            return TapButton(b);
        };
        return open(Menu::STORE, lastShop_, shopping_) || open(Menu::CARD, lastCards_, carding_);
    }

    // Free and gem boxes the purse allows, a few a visit; then out.
    bool Shop(GameObject* popup) {
        if (shopping_ && visitTries_ < 6) {
            const double gems = game::UserData::Instance().getGoods(game::E_GOODS::GEM).ToDouble();
            for (auto* row : popup->GetComponentsInChildren<game::ShopItem_List_Box>()) {
                const auto* info = row->shopInfo;
                if (!info || !Shown(row->btnBuy.get()) || Shown(row->objDim.get())) continue;
                // Gems go to the card boxes once the cookies the cards want are bought.
                const bool free = info->GetPriceType() == game::E_PRICE_TYPE::ADS;
                if (!free && (info->GetPriceType() != game::E_PRICE_TYPE::GEM || gems < info->GetPriceValue() ||
                              (shortOfCookies_ && gems < info->GetPriceValue() + 50)))
                    continue;
                if (opt_.verbose) std::fprintf(stderr, "[%7.1f] shop: box %d\n", now_, info->GetIdx());
                ++visitTries_;
                ++Log().boxes;
                if (TapButton(row->btnBuy.get())) {
                    WaitForVideo();
                    return true;
                }
            }
            // Cookies: the free ones for a video, and a gem pack when an upgrade fell short.
            for (auto* row : popup->GetComponentsInChildren<game::ShopItem_List>()) {
                const auto* info = row->GetInfo();
                if (!info || !Shown(row->btnBuy.get()) || info->GetShopType() != game::E_SHOP_TYPE::COOKIE) continue;
                const bool free = info->GetPriceType() == game::E_PRICE_TYPE::ADS;
                if (!free && (!shortOfCookies_ || info->GetPriceType() != game::E_PRICE_TYPE::GEM ||
                              gems < info->GetPriceValue()))
                    continue;
                if (free && now_ < freeCookiesAt_) continue;
                if (free) freeCookiesAt_ = now_ + 600;
                else shortOfCookies_ = false;
                if (opt_.verbose) std::fprintf(stderr, "[%7.1f] shop: cookies %d\n", now_, info->GetIdx());
                ++visitTries_;
                if (TapButton(row->btnBuy.get())) {
                    WaitForVideo();
                    return true;
                }
            }
        }
        shopping_ = false;
        return Leave(popup);
    }

    // Every card with the copies for its next level, while the cookies last.
    bool Cards(GameObject* popup) {
        if (carding_ && visitTries_ < 12) {
            auto* list = popup->GetComponent<game::Popup_Card>();
            for (auto* card : popup->GetComponentsInChildren<game::Card_Item>()) {
                if (!Shown(card->gameObject()) || !card->IsUpgradeCheck()) continue;
                if (cardRest_[card->GetIdx()] > now_) continue;
                // A card out of the list's view is scrolled to first, as a finger drags the list.
                const bool reachable = TakesTap(card->gameObject());
                if (!reachable && ScrollTo(list, card->gameObject())) return true;
                ++visitTries_;
                cardRest_[card->GetIdx()] = now_ + kVisitEvery;  // short of cookies: next visit
                if (!reachable) continue;
                if (opt_.verbose) std::fprintf(stderr, "[%7.1f] cards: upgrade %d\n", now_, card->GetIdx());
                if (TapObject(card->gameObject())) return true;
            }
            // Then the special guests' tab, once a visit.
            if (list && !guestsLooked_ && Shown(list->objTap_Special.get())) {
                guestsLooked_ = true;
                if (TapObject(list->objTap_Special.get())) return true;
            }
        }
        carding_ = false;
        guestsLooked_ = false;
        return Leave(popup);
    }

    // The cell is what a tap on its centre reaches first (not masked off, not under the bars).
    bool TakesTap(GameObject* cell) const {
        auto at = host_->ScreenPointOf(cell);
        if (!at) return false;
        auto hits = engine::EventSystem::RaycastAll(*at);
        if (hits.empty() || !hits.front().gameObject) return false;
        GameObject* top = hits.front().gameObject.get();
        return top == cell || top->IsChildOf(cell);
    }

    // Drags the card list towards a cell, a screen's part at a time; false when it cannot move.
    bool ScrollTo(game::Popup_Card* list, GameObject* cell) {
        auto* scroll = list ? list->scroll.get() : nullptr;
        auto* view = !scroll ? nullptr : scroll->viewport ? scroll->viewport->gameObject() : scroll->gameObject();
        auto from = view ? host_->ScreenPointOf(view) : std::nullopt;
        auto at = host_->ScreenPointOf(cell);
        if (!from || !at) return false;
        const float dy = std::clamp(from->y - at->y, -300.f, 300.f);
        if (std::fabs(dy) < 1) return false;
        const float before = scroll->verticalNormalizedPosition();
        host_->Drag(*from, {from->x, from->y + dy}, 0.3);
        Advance(0.5);
        return std::fabs(scroll->verticalNormalizedPosition() - before) > 1e-4f;
    }

    bool Leave(GameObject* popup) {
        for (auto* b : popup->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->name() == "Btn_Close" && TapButton(b)) return true;
        host_->Back();
        now_ += 2.0 / 60;
        return true;
    }

    // ---- spending: automation first, then the best payback ----
    struct Offer {
        double price = 0, score = 0;
        std::function<bool()> buy;
        std::string what;
    };

    std::vector<game::LayerLevelUpButton*> LevelButtons() const {
        std::vector<game::LayerLevelUpButton*> out;
        auto* rails = Rails();
        if (!rails) return out;
        if (auto* s = rails->GetLayerStart()) out.push_back(s->GetLayerLevelUpButton());
        for (auto* f : rails->GetRailObjectList())
            if (f->IsOpenRail()) out.push_back(f->GetLayerLevelUpButton());
        if (auto* e = rails->GetLayerEnd()) out.push_back(e->GetLayerLevelUpButton());
        out.erase(std::remove(out.begin(), out.end(), nullptr), out.end());
        return out;
    }

    bool Spend() {
        const double gold = Gold();
        // An automation button that is lit: the floor's cards allow it.
        for (auto* b : LevelButtons()) {
            if (!Shown(b->btnAuto.get()) || !b->spAuto) continue;
            int order = b->GetLayerOrder();
            if (Record().GetLayerAutoManager(order)) continue;
            if (CanAutomate(b) && TapFloorButton(b, b->btnAuto.get())) return true;
            // Cards short of automation: look at them now and then, to upgrade what can be.
            if (!CanAutomate(b) && now_ - lastCardLook_[order] > 120) {
                lastCardLook_[order] = now_;
                if (TapFloorButton(b, b->btnAuto.get())) return true;
            }
        }
        std::vector<Offer> offers;
        double midEarn = 0;
        int mids = 0;
        for (auto* b : LevelButtons())
            if (b->GetLayerType() == game::E_LAYER_TYPE::SIDE) {
                midEarn += ParseShort(TextOf(b->lbGold.get()));
                ++mids;
            }
        midEarn = mids ? midEarn / mids : 1;
        for (auto* b : LevelButtons()) {
            if (!Shown(b->btnLevelUp.get())) continue;
            const double price = ParseShort(TextOf(b->lbPrice.get()));
            if (price <= 0) continue;
            double earn = b->GetLayerType() == game::E_LAYER_TYPE::SIDE ? ParseShort(TextOf(b->lbGold.get())) : midEarn * 0.8;
            offers.push_back({price, price / std::max(1.0, earn), [this, b] { return TapFloorButton(b, b->btnLevelUp.get()); },
                              "level " + std::to_string(b->GetLayerOrder())});
        }
        if (auto* open = game::RailOpenButton::Get(); open && Shown(open->btn_RailOpen.get())) {
            const double price = ParseShort(TextOf(open->lbGold.get()));
            offers.push_back({price, price / std::max(1.0, midEarn) * 0.25, [this, open] { return TapButton(open->btn_RailOpen.get()); }, "floor"});
        }
        if (auto* rails = Rails())
            for (auto* f : rails->GetRailObjectList()) {
                if (!f->IsOpenRail()) continue;
                GameObject* btn = f->GetSlotOpenBtn(false);
                if (!Shown(btn) || btn->Children().empty()) continue;
                const double price = f->GetSlotOpenPrice().ToDouble();
                if (price <= 0) continue;
                offers.push_back({price, price / std::max(1.0, ParseShort(TextOf(f->GetLayerLevelUpButton() ? f->GetLayerLevelUpButton()->lbGold.get() : nullptr))) * 0.5,
                                  [this, btn, f] {
                                      if (Covered()) return false;
                                      if (Scene()) Scene()->MoveCamera_TargetLayer(f->GetLayerOrder(), false, nullptr);
                                      if (!TapObject(btn->GetChild(0))) return false;
                                      Advance(0.4);  // the price bubble grows in
                                      auto* bubble = game::LayerSlotOpenPriceInfo::Get();
                                      return bubble && TapButton(bubble->button.get());
                                  },
                                  "slot " + std::to_string(f->GetLayerOrder())});
            }
        // An offer whose tap bought nothing (a cap, a missing condition) rests for a while.
        offers.erase(std::remove_if(offers.begin(), offers.end(),
                                    [this](const Offer& o) { return now_ < resting_[o.what]; }),
                     offers.end());
        if (offers.empty()) return false;
        std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.score < b.score; });
        // The best offer, if affordable; a cheaper one only when the best is far off.
        const Offer& best = offers.front();
        if (best.price <= gold) {
            if (opt_.verbose) std::fprintf(stderr, "[%7.1f] buy %s for %.0f\n", now_, best.what.c_str(), best.price);
            const bool tapped = best.buy();
            if (Gold() >= gold) resting_[best.what] = now_ + 30;
            return tapped;
        }
        return false;
    }

    // A floor's own button, with the field scrolled to that floor so nothing covers it.
    bool TapFloorButton(game::LayerLevelUpButton* owner, engine::Button* b) {
        if (Covered()) return false;
        if (Scene()) Scene()->MoveCamera_TargetLayer(owner->GetLayerOrder(), false, nullptr);
        return TapButton(b);
    }

    // The button's icon is lit once the floor's cards allow automation.
    bool CanAutomate(game::LayerLevelUpButton* b) const {
        auto name = host_->SpriteName(b->spAuto->gameObject()->Path());
        return name && *name == "icon_auto_xs";
    }

    void SampleGold() {
        if (now_ - lastSample_ < 30) return;
        lastSample_ = now_;
        Log().goldCurve.push_back({(now_ - Log().start) / 60, Gold()});
        Log().earnedCurve.push_back({(now_ - Log().start) / 60, EarnedInTotal()});
        for (auto* b : LevelButtons()) {
            const int order = b->GetLayerOrder();
            if (Log().capAt.count(order)) continue;
            if (!Shown(b->btnLevelUp.get()) || ParseShort(TextOf(b->lbPrice.get())) <= 0)
                if (TextOf(b->lbLevel.get()).find("100") != std::string::npos)
                    Log().capAt[order] = (now_ - Log().start) / 60;
        }
    }

    // Cookies come in from rewards and go on card levels; only the main game's are counted.
    void CountCookies() {
        auto* scene = Scene();
        if (!scene || scene->gameType != 0) {
            lastCookies_ = -1;
            return;
        }
        const double now = Record().GetUpgradeValue().ToDouble();
        if (lastCookies_ >= 0) (now > lastCookies_ ? cookiesGot_ : cookiesSpent_) += std::fabs(now - lastCookies_);
        lastCookies_ = now;
    }

    // Quits, lets the wall clock run and starts the game again; the offline pay is collected.
    void LeaveAndReturn(double seconds) {
        host_->Quit();
        host_->WaitWall(seconds);
        host_->Boot();
        Advance(6);  // splash and loading
        for (int i = 0; i < 20 && HandlePopup(); ++i) Advance(0.6);
    }

    // The pay is read off the offline pop-up, as the player sees it before collecting (other
    // pop-ups at the start may bring gold too); the pool is what the collection leaves for the
    // end floor to take in later.
    void MeasureAway() {
        Account();
        const long taps = Log().taps, fieldTaps = Log().fieldTaps;  // the stage ended at the clear
        offlinePay_ = -1;
        offlinePool_ = 0;
        eventDue_ = opt_.eventMinutes > 0 && Log().stage < opt_.stages;
        LeaveAndReturn(opt_.away);
        eventDue_ = false;
        // Still the cleared stage's log: the event's opens at the next step.
        Log().awayPay = offlinePay_;
        Log().awayPool = offlinePool_;
        Log().taps = taps;
        Log().fieldTaps = fieldTaps;
        mark_ = Gold();
    }

    void Finish() {
        if (Log().end < 0) Log().end = now_;
        if (auto* qm = game::QuestManager::Current(); qm && opt_.verbose) {
            std::fprintf(stderr, "[%7.1f] at the end: next stage %d, quests:", now_, Shown(qm->btnNextStage.get()));
            for (auto& ref : qm->questItems)
                if (ref && Shown(ref->gameObject())) std::fprintf(stderr, " [%s]", ShownTexts(ref->gameObject()).c_str());
            auto* gp = game::GamePopup::Instance();
            std::fprintf(stderr, " popup %d open %zu tutorial %d\n", gp && gp->IsPopup(), gp ? gp->OpenPopups().size() : 0,
                         Shown(host_->Find(game::Popup_Tutorial::kName)));
        }
        finished_ = true;
    }

    void Report() {
        std::printf("stage  minutes  taps/min  idle%%  levels at clear\n");
        double total = 0;
        for (auto& l : logs_) {
            const double min = (l.end - l.start) / 60;
            total += min;
            const double inc = l.autoGold + l.tapGold;
            std::printf("%5d  %7.1f  %8.1f  %5.0f  ", l.stage, min, min > 0 ? l.taps / min : 0,
                        inc > 0 ? 100 * l.autoGold / inc : 0);
            for (int v : l.levels) std::printf("%d ", v);
            std::printf(" | held by: %s", l.heldBy.c_str());
            if (l.awayPay >= 0 && l.hourPlayed > 0)
                std::printf(" | hour away %.2g = %.0f%% of an hour played", l.awayPay, 100 * l.awayPay / l.hourPlayed);
            std::printf("\n");
            if (opt_.verbose) {
                if (l.awayPay >= 0)
                    std::printf("        away: pop-up %.3g, to the pool %.3g; an hour played %.3g\n", l.awayPay, l.awayPool,
                                l.hourPlayed);
                for (auto& [m, q] : l.claims) std::printf("        %6.1f %s\n", m, q.c_str());
                std::printf("        gold:");
                for (auto& [m, g] : l.goldCurve) std::printf(" %.0f:%.3g", m, g);
                std::printf("\n        earned:");
                for (auto& [m, g] : l.earnedCurve) std::printf(" %.0f:%.3g", m, g);
                std::printf("\n        capped:");
                for (auto& [o, m] : l.capAt) std::printf(" floor %d at %.1f", o, m);
                std::printf("\n");
            }
        }
        std::printf("total %.1f min (%.2f h)\n", total, total / 60);
        if (!eventLogs_.empty()) {
            double minutes = 0;
            long taps = 0;
            for (auto& l : eventLogs_) {
                minutes += (l.end - l.start) / 60;
                taps += l.taps;
            }
            std::printf("events: %d joined, %zu visits, %.1f min, %ld taps, not in the table above\n", eventVisits_,
                        eventLogs_.size(), minutes, taps);
        }
        // The special guests: copies got over the run (spent on levels and spare) against the
        // copies its top level takes.
        auto& tables = game::TableManager::Instance();
        const auto& cards = Record().CardData();
        std::printf("guest  level  copies got  copies for the top level  cookies spent  cookies for the top level\n");
        double guestsSpent = 0, guestsNeed = 0;
        for (const auto& card : tables._dataCard.GetInfos().Rows()) {
            if (!card.IsSpecial()) continue;
            const int level = cards.GetLevel(card.idx), top = tables._dataCardUpgrade.GetGradeMaxLevel(card.grade);
            int got = cards.GetCount(card.idx), need = 0;
            double spent = 0, price = 0;
            for (int l = 0; l < top; ++l) {
                const auto* row = tables._dataCardUpgrade.GetInfo(card.grade, l);
                const int n = row ? row->card_cnt : 0;
                const double cookies = row ? row->price : 0;
                need += n;
                price += cookies;
                if (l < level) got += n, spent += cookies;
            }
            guestsSpent += spent;
            guestsNeed += price;
            std::printf("%5d  %5d  %10d  %24d  %13.0f  %.0f\n", card.idx, level, got, need, spent, price);
        }
        std::printf("cookies got %.0f, spent %.0f (on the guests %.0f); the guests' top levels take %.0f\n",
                    cookiesGot_, cookiesSpent_, guestsSpent, guestsNeed);
        if (afterMinutes_ > 0)
            std::printf("(levels and cookies after %.0f more minutes of card visits past the last clear)\n",
                        afterMinutes_);
    }

    Options opt_;
    std::optional<engine::testing::Host> host_;
    std::vector<StageLog> logs_;
    bool countLine_ = false, measuring_ = false;  // see Account
    bool eventDue_ = false, inEvent_ = false, leaving_ = false;
    double eventUntil_ = 0;
    int eventVisits_ = 0;
    std::vector<StageLog> eventLogs_;
    double mark_ = 0, windowIncome_ = 0, offlinePay_ = -1, offlinePool_ = 0;
    std::set<const void*> claimed_;
    std::map<std::pair<const void*, std::string>, int> pressed_;
    static constexpr double kVisitEvery = 240;
    double lastBoost_ = -1e9, lastTreat_ = -1e9, lastBalloon_ = -1e9, lastShop_ = -1e9, lastCards_ = -1e9;
    bool shopping_ = false, carding_ = false, shortOfCookies_ = false, guestsLooked_ = false;
    double freeCookiesAt_ = 0, nextFortune_ = 0;
    int visitTries_ = 0;
    std::map<int, double> cardRest_;
    long tutorialWaits_ = 0, popupWaits_ = 0;
    size_t cardTry_ = 0;
    double actionSince_ = -1;
    int actionKey_ = 0;
    std::map<int, double> lastCardLook_;
    std::map<std::string, double> resting_;
    double now_ = 0, lastSample_ = -1e9;
    double lastCookies_ = -1, cookiesGot_ = 0, cookiesSpent_ = 0, afterMinutes_ = 0;
    bool finished_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--hours" && i + 1 < argc) o.hours = std::atof(argv[++i]);
        else if (a == "--event" && i + 1 < argc) o.eventMinutes = std::atof(argv[++i]);
        else if (a == "--stages" && i + 1 < argc) o.stages = std::atoi(argv[++i]);
        else if (a == "--away" && i + 1 < argc) o.away = std::atof(argv[++i]);
        else if (a == "--data-dir" && i + 1 < argc) o.dataDir = argv[++i];
        else if (a == "--verbose") o.verbose = true;
        else {
            std::fprintf(stderr, "usage: balance_player [--hours H] [--stages N] [--away SECONDS] [--event MINUTES] "
                         "[--data-dir DIR] [--verbose]\n");
            return 2;
        }
    }
    if (!o.verbose) engine::Log::SetEnabled(false);
    Player(o).Run();
    return 0;
}
