/*
 * Supplies stateless helpers for clock readings, number, duration and colour text, distances,
 * animation starts and fill tweens. Clock functions work in ticks and divide down to seconds on
 * return. Amount and duration texts come from integer arithmetic and string cutting, so neither
 * floating-point error nor locale enters them. The two colour converters share one parser and
 * differ in what they give for bad text.
 */
#include "game/data/GameUtil.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/Image.h"

namespace game {

using engine::BigInteger;
using engine::Clock;
using engine::Color;

// ---- clock ----

int64_t GameUtil::GetNowTimeSec(bool ticks) {
    int64_t t = Clock::UtcNowTicks();
    return ticks ? t : t / kTicksPerSecond;
}

// Reads the local clock, so its values differ from GetNowTimeSec by the UTC offset and the two
// must not be mixed in one comparison.
int64_t GameUtil::GetOriginNowTimeSec(bool ticks) {
    int64_t t = Clock::LocalNowTicks();
    return ticks ? t : t / kTicksPerSecond;
}

// All three numbers must use one unit, with perDay a day's length in it. Exactly a day ahead is
// still accepted: in seconds, with now 1000 and perDay 86400, a saved 87400 stays and 87401
// becomes 1000. Returns true just when saved was changed.
bool GameUtil::PullBackFutureTime(int64_t& saved, int64_t now, int64_t perDay, const std::string& what) {
    if (saved <= now || saved - now <= perDay) return false;
    // Logged before the assignment below, so the message shows the rejected value.
    engine::Log::Warning("GameUtil : saved " + what + " " + std::to_string(saved) +
                         " is more than a day ahead of now (" + std::to_string(now) + "), taken as now");
    saved = now;
    return true;
}

namespace {
// Ticks since year 1 are never negative and day 0 starts at midnight, so a day's midnight is
// a whole multiple of a day's ticks.
int64_t NextMidnight(int64_t nowTicks, bool ticks) {
    int64_t day = nowTicks / GameUtil::kTicksPerDay;
    // Division rounds towards zero, so a negative time needs one step down: tick -1 gives day 0,
    // corrected to -1, and the next midnight is tick 0.
    if (nowTicks < 0 && nowTicks % GameUtil::kTicksPerDay != 0) --day;
    // At exactly midnight this is the following midnight, so the result is later than now.
    int64_t next = (day + 1) * GameUtil::kTicksPerDay;
    return ticks ? next : next / GameUtil::kTicksPerSecond;
}
}  // namespace

int64_t GameUtil::GetNextDayTimeSec(bool ticks) { return NextMidnight(Clock::UtcNowTicks(), ticks); }

int64_t GameUtil::GetOriginNextDayTimeSec(bool ticks) { return NextMidnight(Clock::LocalNowTicks(), ticks); }

// ---- amount text ----

std::string GameUtil::ShortNumberSuffix(int step) {
    // Bijective base 26, as spreadsheet columns: A..Z, AA..ZZ, AAA...
    std::string out;
    // Widened before adding 1, so the largest int does not overflow. Negative steps count as 0.
    int64_t n = static_cast<int64_t>(step < 0 ? 0 : step) + 1;
    while (n > 0) {
        // The letters stand for 1 to 26 with no zero, hence the decrement before each remainder.
        // Step 25 gives "Z"; step 26 starts at 27, yields 'A' and leaves 1, which yields another
        // 'A': "AA".
        --n;
        out.insert(out.begin(), static_cast<char>('A' + n % 26));
        n /= 26;
    }
    return out;
}

std::string GameUtil::ConvertNumberToShort(const BigInteger& value) {
    // Below 1,000 (negatives included) the plain grouped number.
    if (value < BigInteger(1000)) return FormatN0(value);

    // Each division by 1,000 drops three digits, so the lead is the full text minus 3 x steps.
    const std::string full = value.ToString();
    // For 1234567 there are 7 digits, so groups is 2, the lead is "1" and the fraction "23",
    // giving "1.23B".
    const size_t groups = (full.size() - 1) / 3;  // >= 1 here
    const size_t leadLen = full.size() - groups * 3;
    const std::string lead = full.substr(0, leadLen);
    const std::string frac = full.substr(leadLen, 2);  // cut, never rounded

    std::string text = lead;
    // Drops trailing zeros but keeps a leading one: 1000 gives "1A", 1500 "1.5A" and 1050 "1.05A".
    if (frac != "00") {
        text += '.';
        text += frac[0];
        if (frac[1] != '0') text += frac[1];
    }
    return text + ShortNumberSuffix(static_cast<int>(groups - 1));
}

// ---- duration texts ----

std::string GameUtil::ConvertTimeToSymbol(int time, bool multi, bool isSecond) {
    const auto s = [](auto v) { return std::to_string(v); };
    // One unit, cut down and not rounded: 3599 gives "59m" and 86399 "23h".
    if (!multi) {
        if (time < 60) return s(time) + "s";
        if (time < 3600) return s(time / 60) + "m";
        if (time < 86400) return s(time / 3600) + "h";
        return s(time / 86400) + "d";
    }
    if (time < 60) return s(time) + "s";
    if (time < 3600) {
        int m = time / 60, sec = time % 60;
        return sec == 0 ? s(m) + "m" : s(m) + "m " + s(sec) + "s";
    }
    if (time < 86400) {
        int h = time / 3600, m = (time / 60) % 60, sec = time % 60;
        std::string text = s(h) + "h";
        if (m != 0) text += " " + s(m) + "m";
        // Zero minutes are written out when seconds follow, so 3605 reads "1h 0m 5s"; without
        // isSecond it is "1h".
        if (isSecond && sec != 0) {
            if (m != 0)
                text += " " + s(sec) + "s";
            else
                text += " 0m " + s(sec) + "s";
        }
        return text;
    }
    // From a day up the hours are shown even when zero, and minutes are dropped: 86400 gives "1d
    // 0h".
    return s(time / 86400) + "d " + s((time / 3600) % 24) + "h";
}

std::string GameUtil::ConvertRemainTime(int time) { return ConvertRemainTime(static_cast<int64_t>(time)); }

// For example, 90061 seconds gives "25:01:01".
std::string GameUtil::ConvertRemainTime(int64_t time) {
    // Hours are not wrapped at 24.
    return Format00(time / 3600) + ":" + Format00((time / 60) % 60) + ":" + Format00(time % 60);
}

std::string GameUtil::GetTimeStringFromIntSec(int timeSec, bool bigTimeOnly, bool skipSec) {
    // Rounds up to whole minutes, so time left does not show as less than it is: 61 becomes 120
    // and reads "2m", while 0 stays 0 and reads "0s".
    if (skipSec) {
        int whole = (timeSec / 60) * 60;
        if (timeSec % 60 >= 1) whole += 60;
        timeSec = whole;
    }
    std::string text;
    // Each part ends in a space, which trimmed removes at every return.
    const auto part = [&text](int v, const char* unit) { text += std::to_string(v) + unit + " "; };
    const auto trimmed = [&text] {
        size_t b = text.find_first_not_of(' ');
        if (b == std::string::npos) return std::string();
        size_t e = text.find_last_not_of(' ');
        return text.substr(b, e - b + 1);
    };

    int days = timeSec / 86400;
    if (timeSec >= 86400) {
        part(days, "d");
        if (bigTimeOnly) return trimmed();
    }
    int rest = timeSec - days * 86400;
    int hours = rest / 3600;
    if (rest >= 3600) {
        part(hours, "h");
        if (bigTimeOnly) return trimmed();
    }
    int inHour = rest - hours * 3600;
    int minutes = inHour / 60;
    // Minutes appear just below one day, so 90061 reads "1d 1h".
    if (days == 0) {
        if (inHour >= 60) {
            part(minutes, "m");
            if (bigTimeOnly) return trimmed();
        }
    }
    if (days == 0 && hours == 0) {
        int seconds = inHour % 60;
        // Zero seconds are left out unless nothing else was written: 120 gives "2m", 125 "2m 5s"
        // and 0 "0s".
        if (minutes == 0 || seconds != 0) part(seconds, "s");
    }
    return trimmed();
}

// timeSec has to fit in an int, since it is narrowed before formatting.
std::string GameUtil::GetTimeStringFromIntSec(int64_t timeSec, bool bigTimeOnly, bool skipSec) {
    return GetTimeStringFromIntSec(static_cast<int>(timeSec), bigTimeOnly, skipSec);
}

// ---- invariant formatting ----

std::string GameUtil::FormatN0(const BigInteger& value) {
    std::string digits = value.ToString();
    std::string sign;
    // The sign is set aside so that it does not count as a digit; otherwise -100 would come out as
    // "-,100".
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: in 1234567 before the 2 and
        // the 5. The i > 0 test prevents a leading comma for 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return sign + out;
}

std::string GameUtil::Format00(int64_t value) {
    // Sign first, then the magnitude padded to two digits; unsigned keeps INT64_MIN safe.
    uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(mag);
    // Pads but never cuts: 5 gives "05", -5 "-05" and 123 "123".
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return (value < 0 ? "-" : "") + digits;
}

std::string GameUtil::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    // Replaces {n} with args[n] and copies everything else as it stands, including a placeholder
    // with no argument: "{0} of {1}" with the single argument "3" gives "3 of {1}". Inserted text
    // is not scanned again, so braces inside an argument stay literal.
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            // Rejects an unclosed brace and an empty "{}".
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view num = pattern.substr(i + 1, close - i - 1);
                // The six-digit limit keeps std::stoul below from throwing on a huge number.
                bool allDigits = num.size() <= 6;
                for (char c : num) allDigits = allDigits && std::isdigit(static_cast<unsigned char>(c));
                if (allDigits) {
                    size_t index = std::stoul(std::string(num));
                    if (index < args.size()) {
                        out += args[index];
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        out += pattern[i++];
    }
    return out;
}

// ---- geometry ----

double GameUtil::GetDis(engine::Vec2 pos1, engine::Vec2 pos2) {
    // The differences and the sum are computed in float; widening before the root adds no
    // precision to them.
    float dx = pos1.x - pos2.x, dy = pos1.y - pos2.y;
    float sum = dx * dx + dy * dy;
    return std::sqrt(static_cast<double>(sum));
}

// Mind the argument order: both x values come first, then both y values.
double GameUtil::GetDistance(float x0, float x1, float y0, float y1) {
    float dx = x0 - x1, dy = y0 - y1;
    float sum = dx * dx + dy * dy;
    return std::sqrt(static_cast<double>(sum));
}

engine::Vec2 GameUtil::WorldToCanvasPosition(const engine::Camera* camera, engine::Vec3 worldPos,
                                             const engine::RectTransform* canvasRect) {
    if (!camera || !canvasRect) return {};
    engine::Vec3 v = camera->WorldToViewportPoint(worldPos);
    engine::Vec2 s = canvasRect->size();
    // Moves the origin from the viewport's corner to the canvas centre: a viewport x of 0.75 on a
    // canvas 1000 wide gives 750 - 500 = 250.
    return {v.x * s.x - s.x * 0.5f, v.y * s.y - s.y * 0.5f};
}

// ---- skeletal animation ----

engine::TrackEntry* GameUtil::StartSkeletalAnimation(engine::SkeletonAnimation* animation, int index,
                                                     const std::string& name, bool loop) {
    if (!animation) return nullptr;
    // Clearing the tracks and restoring the setup pose come before the new animation, so parts it
    // does not animate keep nothing from the previous one.
    animation->state()->ClearTracks();
    animation->skeleton()->SetToSetupPose();
    return animation->state()->SetAnimation(index, name, loop);
}

engine::TrackEntry* GameUtil::StartSkeletalAnimation(engine::SkeletonGraphic* animation, int index,
                                                     const std::string& name, bool loop) {
    if (!animation) return nullptr;
    // Unlike the overload above, this one does not clear the tracks, so an animation set on
    // another index remains.
    animation->skeleton()->SetToSetupPose();
    return animation->state()->SetAnimation(index, name, loop);
}

// ---- fill tween ----

engine::TweenPtr GameUtil::DOSlicedFillAmount(engine::Image* target, float endValue, float duration) {
    if (!target) return {};
    // Both callbacks hold this handle instead of the raw pointer and test it on each call; when it
    // is empty the getter gives 0 and the setter does nothing.
    engine::Ref<engine::Image> image(target);
    return engine::Tween::To(
        target, [image] { return image ? image->fillAmount() : 0.f; },
        [image](float v) {
            if (image) image->SetFillAmount(v);
        },
        engine::Clamp01(endValue), duration);
}

// ---- colour ----

namespace {
// Gives 0 to 15, or -1 for a character that is not a hex digit; callers must test for that before
// combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    int r, g, b;
};
// Names must be lower case, because the lookup lowers its input before comparing. The array size
// has to match the rows: a larger one would leave entries with a null name, which the comparison
// cannot take.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 255, 0, 0},       {"cyan", 0, 255, 255},        {"blue", 0, 0, 255},
    {"darkblue", 0, 0, 139},  {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128},
    {"yellow", 255, 255, 0},  {"lime", 0, 255, 0},          {"fuchsia", 255, 0, 255},
    {"white", 255, 255, 255}, {"silver", 192, 192, 192},    {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},  {"black", 0, 0, 0},           {"orange", 255, 165, 0},
    {"brown", 165, 42, 42},   {"maroon", 128, 0, 0},        {"green", 0, 128, 0},
    {"olive", 128, 128, 0},   {"navy", 0, 0, 128},          {"teal", 0, 128, 128},
    {"aqua", 0, 255, 255},    {"magenta", 255, 0, 255},
}};
}  // namespace

bool GameUtil::TryParseHtmlColor(std::string_view text, Color& out) {
    // Written before any check, so each failure leaves a fully transparent black in out.
    out = Color(0, 0, 0, 0);
    if (text.empty()) return false;
    if (text[0] == '#') {
        std::string_view hex = text.substr(1);
        const size_t n = hex.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        // Alpha starts at 255, so the three- and six-digit forms come out opaque.
        std::array<int, 4> ch{0, 0, 0, 255};
        const bool shortForm = n <= 4;
        // Counts the channels given: one digit each in the short form, two in the long one. "#F80"
        // gives 255, 136, 0.
        const size_t count = shortForm ? n : n / 2;
        for (size_t i = 0; i < count; ++i) {
            int v;
            if (shortForm) {
                int d = HexDigit(hex[i]);
                if (d < 0) return false;
                v = d * 17;  // "F" stands for "FF"
            } else {
                int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
                if (hi < 0 || lo < 0) return false;
                v = hi * 16 + lo;
            }
            ch[i] = v;
        }
        // Reached once every digit has parsed, so a bad digit never leaves a partly filled colour.
        out = Color::FromBytes(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& nc : kNamedColors)
        if (lower == nc.name) {
            out = Color::FromBytes(nc.r, nc.g, nc.b);
            return true;
        }
    return false;
}

// symbol tells that code needs no '#' added. Colour names work just with true, since "red" would
// otherwise be tried as "#red" and fail.
Color GameUtil::ConvertColorHexToRGB(const std::string& code, bool symbol) {
    Color color = Color::white();
    TryParseHtmlColor(symbol ? code : "#" + code, color);  // the parser's output always wins
    return color;
}

// Tests the parser's result, so bad text gives white here where ConvertColorHexToRGB gives
// transparent black.
Color GameUtil::ColorOrWhite(const std::string& code, bool symbol) {
    Color color;
    return TryParseHtmlColor(symbol ? code : "#" + code, color) ? color : Color::white();
}

}  // namespace game
