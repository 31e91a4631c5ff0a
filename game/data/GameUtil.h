#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/BigInteger.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Graphic.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class SkeletonAnimation;
class SkeletonGraphic;
struct TrackEntry;
}  // namespace engine

namespace game {

// The game's clock, its duration and amount texts and a few small drawing helpers.
// Times are ticks of 100 ns since 0001-01-01 or whole seconds on that scale (not Unix seconds).
class GameUtil {
public:
    GameUtil() = delete;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kSecondsPerDay = 86'400;
    static constexpr int64_t kTicksPerDay = kSecondsPerDay * kTicksPerSecond;

    // Clock: UTC, and the device's local clock for the "Origin" forms.
    static int64_t GetNowTimeSec(bool ticks = false);
    static int64_t GetOriginNowTimeSec(bool ticks = false);
    static int64_t GetNextDayTimeSec(bool ticks = false);
    static int64_t GetOriginNextDayTimeSec(bool ticks = false);
    // A saved time more than a day ahead of now was written under a clock set forward: it is
    // taken as now and logged. True when it was changed. perDay is the stamp's units in a day.
    static bool PullBackFutureTime(int64_t& saved, int64_t now, int64_t perDay, const std::string& what);

    // Amount text: letters per power of 1,000 (A, B, ... Z, then AA, AB, ...), two cut decimals.
    static std::string ConvertNumberToShort(const engine::BigInteger& value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string ConvertNumberToShort(T value) {
        return ConvertNumberToShort(engine::BigInteger(value));
    }
    // The letter code of power step k (0 = thousands): "A".."Z", "AA".."ZZ", "AAA", ...
    static std::string ShortNumberSuffix(int step);

    // Duration texts.
    static std::string ConvertTimeToSymbol(int time, bool multi, bool isSecond);
    static std::string ConvertRemainTime(int time);
    static std::string ConvertRemainTime(int64_t time);
    static std::string GetTimeStringFromIntSec(int timeSec, bool bigTimeOnly = false, bool skipSec = false);
    static std::string GetTimeStringFromIntSec(int64_t timeSec, bool bigTimeOnly = false,
                                               bool skipSec = false);

    // Invariant number formatting.
    // "{0:n0}": a whole number with "," between groups of three.
    static std::string FormatN0(const engine::BigInteger& value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string FormatN0(T value) {
        return FormatN0(engine::BigInteger(value));
    }
    // "{0:00}": at least two digits, the sign in front ("-05").
    static std::string Format00(int64_t value);
    // "{0}", "{1}", ... replaced by the arguments; other text, and indices without an argument, stay.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

    // Geometry.
    static double GetDis(engine::Vec2 pos1, engine::Vec2 pos2);
    static double GetDistance(float x0, float x1, float y0, float y1);
    // The world point's viewport position spread over the rectangle, relative to its centre.
    static engine::Vec2 WorldToCanvasPosition(const engine::Camera* camera, engine::Vec3 worldPos,
                                              const engine::RectTransform* canvasRect);

    // Colour from "#" + 3, 4, 6 or 8 hex digits or a colour name; "#" is added when symbol is
    // false. Unreadable text gives (0, 0, 0, 0).
    static engine::Color ConvertColorHexToRGB(const std::string& code, bool symbol);
    // The same, white for unreadable text: what screens and table rows show for a bad colour.
    static engine::Color ColorOrWhite(const std::string& code, bool symbol);
    // The parser behind it: false (and out = (0, 0, 0, 0)) when the text is unreadable.
    static bool TryParseHtmlColor(std::string_view text, engine::Color& out);

    // Skeletal animation start. World form: every track cleared and the setup pose restored;
    // UI form: the setup pose only, tracks kept. Then name on track index. Null without a target.
    static engine::TrackEntry* StartSkeletalAnimation(engine::SkeletonAnimation* animation, int index,
                                                      const std::string& name, bool loop);
    static engine::TrackEntry* StartSkeletalAnimation(engine::SkeletonGraphic* animation, int index,
                                                      const std::string& name, bool loop);
    template <class A>
    static engine::TrackEntry* StartSkeletonAnimation(A* animation, int index, const std::string& name,
                                                      bool loop) {
        return StartSkeletalAnimation(animation, index, name, loop);
    }

    // The fill amount from where it is to endValue (clamped to 0..1); the tween dies with the image.
    static engine::TweenPtr DOSlicedFillAmount(engine::Image* target, float endValue, float duration);

    // The graphic's colour with only its alpha replaced.
    template <class G>
    requires std::is_base_of_v<engine::Graphic, G>
    static void ChangeAlpha(G* graphic, float alpha) {
        if (!graphic) return;
        engine::Color c = graphic->color;
        c.a = alpha;
        graphic->color = c;
    }
};

}  // namespace game
