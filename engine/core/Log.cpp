/*
 * Sends each message to stderr, subject to a switch, and to the registered sinks, whatever the
 * switch says. The three level functions go through Write, and LogCapture is a sink that stores
 * lines from construction until destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {
bool g_enabled = [] {
    const char* v = std::getenv("MF_LOG");
    return v != nullptr && std::string_view(v) != "0";
}();
// Built on first use, so code running during static initialization can add sinks.
std::map<int, Log::Sink>& Sinks() {
    static std::map<int, Log::Sink> sinks;
    return sinks;
}
int g_nextSink = 1;
}  // namespace

void Log::Info(std::string_view msg) { Write(LogLevel::Info, msg); }
void Log::Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
void Log::Error(std::string_view msg) { Write(LogLevel::Error, msg); }

void Log::Write(LogLevel level, std::string_view msg) {
    std::string text(msg);
    if (g_enabled || level == LogLevel::Error) {
        const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warn" : "error";
        std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
    }
    // Copy: a sink may remove itself.
    auto sinks = Sinks();
    // Because of the copy, a sink removed during this loop still gets the current message.
    for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::SetEnabled(bool on) { g_enabled = on; }
bool Log::Enabled() { return g_enabled; }

int Log::AddSink(Sink sink) {
    int id = g_nextSink++;
    Sinks()[id] = std::move(sink);
    return id;
}
void Log::RemoveSink(int id) { Sinks().erase(id); }

LogCapture::LogCapture() {
    // The sink holds this, so the object must stay in place and unregister on destruction.
    id_ = Log::AddSink([this](LogLevel l, const std::string& s) { lines_.emplace_back(l, s); });
}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& [l, s] : lines_)
        if (s.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
