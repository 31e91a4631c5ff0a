/*
 * Shapes game events into ordered parameter lists and hands them to Kes_Firebase. The
 * GetDefaultParam overloads all start from the current season and stage and append the caller's
 * entries, while GetInappParam builds its own order. Season and stage are read at the moment of
 * the call, so a list built earlier keeps the old values.
 */
#include "game/services/Kes_Log.h"

#include <cstdio>

#include "game/data/GameTypeProvider.h"
#include "game/data/StageProvider.h"

namespace game {

std::string Kes_Log::D3(long long number) {
    char buf[32];
    // Pads the digits to three and puts the sign in front: 7 gives "007", -7 gives "-007" and 1234
    // stays "1234". A plain %03lld would count the sign in the width and give "-07". The unsigned
    // subtraction also copes with the smallest long long, whose negation would overflow.
    if (number < 0)
        std::snprintf(buf, sizeof buf, "-%03llu", 0ull - static_cast<unsigned long long>(number));
    else
        std::snprintf(buf, sizeof buf, "%03lld", number);
    return buf;
}

void Kes_Log::LogEvent(const std::string& name, const std::string& key, const std::string& value) {
    LogEvent(name, Param(key, value));
}

void Kes_Log::LogEvent(const std::string& name, const Param& parameter) {
    if (Kes_Firebase::IsFirebaseInit()) Kes_Firebase::LogEvent(name, parameter);
}

void Kes_Log::LogEvent(const std::string& name, const ParamList& parameters) {
    if (Kes_Firebase::IsFirebaseInit()) Kes_Firebase::LogEvent(name, parameters);
}

Kes_Log::ParamList Kes_Log::GetDefaultParam() {
    return {{"season", D3(GameTypeProvider::GameType())}, {"stage", D3(StageProvider::CurrentStage())}};
}

Kes_Log::ParamList Kes_Log::GetDefaultParam(const std::string& key, const std::string& value) {
    auto list = GetDefaultParam();
    list.emplace_back(key, value);
    return list;
}

Kes_Log::ParamList Kes_Log::GetDefaultParam(const Param& addParam) {
    auto list = GetDefaultParam();
    list.push_back(addParam);
    return list;
}

Kes_Log::ParamList Kes_Log::GetDefaultParam(const ParamList& addParam) {
    auto list = GetDefaultParam();
    // Entries are appended in order without a check for duplicates, so a "stage" passed in would
    // follow the default one and not replace it.
    list.insert(list.end(), addParam.begin(), addParam.end());
    return list;
}

Kes_Log::ParamList Kes_Log::GetInappParam(const std::string& type, int idx, const std::string& spot) {
    ParamList list{{"type", type},
                   {"idx", std::to_string(idx)},
                   {"stage", D3(StageProvider::CurrentStage())},
                   {"season", D3(GameTypeProvider::GameType())}};
    // An empty spot is left out of the list altogether.
    if (!spot.empty()) list.emplace_back("spot", spot);
    return list;
}

void Kes_Log::LogEvent_InAppEvent(const std::string&, const std::string&, float,
                                  const std::string& param_type, const std::string& param_idx,
                                  const std::string& param_spot) {
    // The first three arguments are ignored. The list runs season, stage, type, idx, spot, and
    // here spot is sent even when it is empty.
    Kes_Firebase::LogEvent(key_Inapp, GetDefaultParam(ParamList{
                                          {"type", param_type}, {"idx", param_idx}, {"spot", param_spot}}));
}

}  // namespace game
