#pragma once
#include <string>

#include "game/services/Kes_Firebase.h"

namespace game {

// The game's analytics vocabulary: the event names, the parameter lists that go with them,
// and the hand-over to the analytics layer.
class Kes_Log {
public:
    using Param = AnalyticsParam;
    using ParamList = AnalyticsParams;

    static inline const std::string key_StageClear = "m_stage_clear";
    static inline const std::string key_QuestClear = "m_quest_clear";
    static inline const std::string key_LayerAuto = "m_automate_layer";
    static inline const std::string key_LayerOpen = "m_open_layer";
    static inline const std::string key_Inapp = "m_purchase_inapp";
    static inline const std::string key_InappClick = "m_click_inapp";
    static inline const std::string key_Spend_Gem = "m_spend_gem";
    static inline const std::string key_Spend_Cookie = "m_spend_cookie";
    static inline const std::string key_Ads_Reward = "m_ad_reward";
    static inline const std::string key_Review_Open = "m_review_pop";
    static inline const std::string key_Review_Accept = "m_review_accept";
    static inline const std::string key_Card_Upgrade = "m_upgrade_card";
    static inline const std::string key_Idfa_No = "m_idfa_deny";
    static inline const std::string key_Idfa_Yes = "m_idfa_accept";
    static inline const std::string key_Tutorial_Start = "m_funnel_tutorial_start";
    static inline const std::string key_Tutorial_End = "m_funnel_tutorial_end";
    static inline const std::string key_Tutorial_Touch = "m_funnel_tutorial_touch";
    static inline const std::string key_Eventpass_Level = "m_eventpass_level";
    static inline const std::string key_Lnadmark_Change = "m_landmark_change";
    static inline const std::string key_Customer_Reward = "m_customer_reward";
    static inline const std::string key_EventStage_Start = "m_eventstage_start";
    static inline const std::string key_Doggy_Pass_1 = "m_doggy_pass1";
    static inline const std::string key_Doggy_Pass_2 = "m_doggy_pass2";
    static inline const std::string key_Doggy_Pass_3 = "m_doggy_pass3";
    static inline const std::string key_piggybank = "m_purchase_piggybank";

    // The single-name form: has no effect.
    static void LogEvent(const std::string& strLog) {}
    static void LogEvent(const std::string& name, const std::string& key, const std::string& value);
    static void LogEvent(const std::string& name, const Param& parameter);
    static void LogEvent(const std::string& name, const ParamList& parameters);

    // ("season", game type), ("stage", current stage), both in three-digit form, read now;
    // then the given pairs in order. Each call gives a new list.
    static ParamList GetDefaultParam();
    static ParamList GetDefaultParam(const std::string& key, const std::string& value);
    static ParamList GetDefaultParam(const Param& addParam);
    static ParamList GetDefaultParam(const ParamList& addParam);

    static ParamList GetInappParam(const std::string& type, int idx, const std::string& spot);
    static void LogEvent_InAppEvent(const std::string& currency, const std::string& id, float price,
                                    const std::string& param_type, const std::string& param_idx,
                                    const std::string& param_spot);

    // At least three digits, the sign in front: "007", "-007", "1234".
    static std::string D3(long long number);
};

}  // namespace game
