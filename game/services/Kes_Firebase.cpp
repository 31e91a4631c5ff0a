/*
 * Forwards analytics events to a single replaceable sink and drops them while it is empty. A
 * process reset clears the sink, so it has to be set again afterwards.
 */
#include "game/services/Kes_Firebase.h"

#include "engine/core/ProcessState.h"

namespace game {
namespace {
Kes_Firebase::EventSink& Sink() {
    static Kes_Firebase::EventSink sink;
    static const bool registered = [] {
        engine::ProcessState::Register("game.Kes_Firebase", [] { Sink() = nullptr; });
        return true;
    }();
    (void)registered;
    return sink;
}
}  // namespace

void Kes_Firebase::LogEvent(const std::string& name, const AnalyticsParam& parameter) {
    // The single parameter is wrapped in a one-element list, so a sink handles just one form.
    if (auto& sink = Sink()) sink(name, {parameter});
}

void Kes_Firebase::LogEvent(const std::string& name, const AnalyticsParams& parameters) {
    if (auto& sink = Sink()) sink(name, parameters);
}

void Kes_Firebase::SetEventSink(EventSink sink) { Sink() = std::move(sink); }

}  // namespace game
