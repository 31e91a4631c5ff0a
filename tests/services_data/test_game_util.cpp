/*
 * Checks the game's helpers for short number texts, duration texts, the UTC and local clocks,
 * distances and colour codes. Most tests list inputs with expected results in a table and run them
 * through one loop, which prints the input when a row fails, so a new case is usually just a new
 * row. The clock tests pin the time and the local offset, which are static state, and their
 * fixture puts both back after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/BigInteger.h"
#include "game/data/GameUtil.h"

namespace {

using engine::BigInteger;
using engine::Clock;
using engine::Color;
using game::GameUtil;

// Exact integer powers, needed because the letter codes are tested far beyond what 64 bits can
// hold.
BigInteger Pow10(int n) { return BigInteger(10).Pow(n); }

// ---- amount text ----

struct ShortCase {
    // Held as a BigInteger so that plain literals and huge powers can share one table.
    BigInteger value;
    const char* text;
};

// Each letter stands for one more group of three digits, followed by at most two decimals that are
// cut, with trailing zeros dropped. 12,345,678 has two full groups below its 12, so the letter is
// B and the rest 345 is cut to 34, giving "12.34B". 1009 would be 1.00, so it shows as "1A".
// Negative values get no letter at all, only comma grouping.
TEST(ConvertNumberToShort, BoundariesCutNeverRound) {
    const ShortCase cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1A"},
        {1001, "1A"},
        {1009, "1A"},
        {1010, "1.01A"},
        {1050, "1.05A"},
        {1100, "1.1A"},
        {1234, "1.23A"},
        {1500, "1.5A"},
        {1999, "1.99A"},
        {999'999, "999.99A"},
        {1'000'000, "1B"},
        {1'234'567, "1.23B"},
        {12'345'678, "12.34B"},
        {Pow10(9), "1C"},
        {Pow10(9) * 123 + 456'000'000, "123.45C"},
        {-1, "-1"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-1234, "-1,234"},
        {-12'345'678, "-12,345,678"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtil::ConvertNumberToShort(c.value), c.text) << c.value;
}

// The letter code is the exponent divided by three, counted as in spreadsheet columns, with no
// zero digit. 78 / 3 = 26 is Z, 27 is AA, 52 is AZ, 53 is BA, 702 is ZZ and 703 is AAA. One below
// 10^81 must stay "999.99Z" and not round up into AA.
TEST(ConvertNumberToShort, PastZContinuesWithTwoLetterCodes) {
    const ShortCase cases[] = {
        {Pow10(78), "1Z"},           {Pow10(81) - 1, "999.99Z"},
        {Pow10(81), "1AA"},          {Pow10(81) * 15 / 10, "1.5AA"},
        {Pow10(84), "1AB"},          {Pow10(78 + 3 * 26), "1AZ"},
        {Pow10(81 + 3 * 26), "1BA"}, {Pow10(3 * 702) * 42, "42ZZ"},
        {Pow10(3 * 703), "1AAA"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtil::ConvertNumberToShort(c.value), c.text) << c.value;
}

TEST(ConvertNumberToShort, IntegerOverloadsConvertWithoutNarrowing) {
    EXPECT_EQ(GameUtil::ConvertNumberToShort(1234), "1.23A");
    // Five billion does not fit in 32 bits, so a conversion through int would lose the value
    // before it is formatted.
    EXPECT_EQ(GameUtil::ConvertNumberToShort(int64_t{5'000'000'000}), "5C");
    EXPECT_EQ(GameUtil::ConvertNumberToShort(-5), "-5");
}

TEST(FormatN0, GroupsOfThreeInvariant) {
    EXPECT_EQ(GameUtil::FormatN0(0), "0");
    EXPECT_EQ(GameUtil::FormatN0(999), "999");
    EXPECT_EQ(GameUtil::FormatN0(1000), "1,000");
    // The sign is not counted as a digit, so no comma may appear right after it.
    EXPECT_EQ(GameUtil::FormatN0(-100'000), "-100,000");
    EXPECT_EQ(GameUtil::FormatN0(Pow10(12)), "1,000,000,000,000");
}

TEST(Format, PlaceholdersByIndex) {
    EXPECT_EQ(GameUtil::Format("{0}m {1}s", {"3", "4"}), "3m 4s");
    // An index may be used out of order and more than once.
    EXPECT_EQ(GameUtil::Format("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    // Unknown indices and non-numeric braces are left for a later pass.
    EXPECT_EQ(GameUtil::Format("{2} {cookie} {}", {"x"}), "{2} {cookie} {}");
    EXPECT_EQ(GameUtil::Format00(5), "05");
    EXPECT_EQ(GameUtil::Format00(123), "123");
    // The padding counts digits only: the minus sign comes on top of the two places.
    EXPECT_EQ(GameUtil::Format00(-5), "-05");
}

// ---- duration texts ----

struct SymbolCase {
    // In seconds; negative values are allowed and keep their sign.
    int time;
    bool multi, isSecond;
    const char* text;
};

// Without multi only the largest unit shows and the rest is cut, so 3599 is "59m". With multi,
// smaller units follow, but from one hour up the seconds need isSecond: 3661 is "1h 1m" without it
// and "1h 1m 1s" with it. Zero minutes are kept only when seconds follow, as in "1h 0m 1s". From
// one day up the text is days and hours, even "1d 0h", whatever isSecond says.
TEST(ConvertTimeToSymbol, SingleAndMultiForms) {
    const SymbolCase cases[] = {
        {59, false, false, "59s"},      {3599, false, false, "59m"},    {86399, false, false, "23h"},
        {172800, false, false, "2d"},   {-5, false, false, "-5s"},      {3661, false, true, "1h"},
        {0, true, false, "0s"},         {59, true, true, "59s"},        {60, true, false, "1m"},
        {61, true, false, "1m 1s"},     {3599, true, false, "59m 59s"}, {3600, true, false, "1h"},
        {3600, true, true, "1h"},       {3660, true, false, "1h 1m"},   {3661, true, false, "1h 1m"},
        {3661, true, true, "1h 1m 1s"}, {3601, true, false, "1h"},      {3601, true, true, "1h 0m 1s"},
        {7200, true, true, "2h"},       {86400, true, false, "1d 0h"},  {93784, true, true, "1d 2h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameUtil::ConvertTimeToSymbol(c.time, c.multi, c.isSecond), c.text)
            << c.time << " multi=" << c.multi << " isSecond=" << c.isSecond;
}

// 90061 is 25 * 3600 + 61, so the hours run on to 25 instead of turning into a day. Hours have at
// least two digits and grow as needed.
TEST(ConvertRemainTime, HoursNotWrapped) {
    EXPECT_EQ(GameUtil::ConvertRemainTime(90061), "25:01:01");
    EXPECT_EQ(GameUtil::ConvertRemainTime(59), "00:00:59");
    EXPECT_EQ(GameUtil::ConvertRemainTime(0), "00:00:00");
    EXPECT_EQ(GameUtil::ConvertRemainTime(int64_t{360'000'000}), "100000:00:00");
}

struct DhmsCase {
    // Whole seconds, as the function under test takes them.
    int sec;
    bool bigTimeOnly, skipSec;
    const char* text;
};

// At most the two largest units show and zero units are left out, so 86400 is "1d" here, not "1d
// 0h". bigTimeOnly keeps just the largest unit. skipSec rounds up to whole minutes first: 125
// becomes "3m", 120 stays "2m", and 86399 becomes 1440 minutes, which is "1d".
TEST(GetTimeStringFromIntSec, DaysHoursMinutesSeconds) {
    const DhmsCase cases[] = {
        {0, false, false, "0s"},      {45, false, false, "45s"},   {60, false, false, "1m"},
        {125, false, false, "2m 5s"}, {125, true, false, "2m"},    {125, false, true, "3m"},
        {45, false, true, "1m"},      {120, false, true, "2m"},    {3725, false, false, "1h 2m"},
        {3725, true, false, "1h"},    {3600, false, false, "1h"},  {90061, false, false, "1d 1h"},
        {90061, true, false, "1d"},   {86400, false, false, "1d"}, {86399, false, true, "1d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameUtil::GetTimeStringFromIntSec(c.sec, c.bigTimeOnly, c.skipSec), c.text)
            << c.sec << " big=" << c.bigTimeOnly << " skip=" << c.skipSec;
    // The 64-bit form, called without flags, must agree with the row that passes false for both.
    EXPECT_EQ(GameUtil::GetTimeStringFromIntSec(int64_t{3725}), "1h 2m");
}

// ---- clock ----

class ClockTest : public ::testing::Test {
protected:
    // Without this, a pinned time or offset would carry over into whichever test runs next.
    void TearDown() override {
        Clock::SetReal();
        Clock::ClearLocalOffset();
    }
    // Builds a tick count from a calendar date, at ten million ticks per second. Leaving out the
    // time gives midnight.
    static int64_t T(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return Clock::TicksFromCivil(y, mo, d, h, mi, s);
    }
};

TEST_F(ClockTest, SecondsAreUnixSecondsPlusTheYearOneEpoch) {
    Clock::SetLocalOffset(0);
    Clock::SetFixed(T(1970, 1, 1));
    EXPECT_EQ(GameUtil::GetNowTimeSec(), 62'135'596'800);
    const int64_t unix = 1'700'000'000;                        // 2023-11-14 22:13:20 UTC
    Clock::SetFixed(T(2023, 11, 14, 22, 13, 20) + 9'999'999);  // sub-second part dropped
    EXPECT_EQ(GameUtil::GetNowTimeSec(false), unix + 62'135'596'800);
    // Passing true returns raw ticks, so the fraction that the seconds form drops must still be
    // there.
    EXPECT_EQ(GameUtil::GetNowTimeSec(true), (unix + 62'135'596'800) * 10'000'000 + 9'999'999);
}

TEST_F(ClockTest, LocalClockIncludesTheOffset) {
    Clock::SetFixed(T(2024, 3, 10, 20, 0, 0));
    Clock::SetLocalOffset(9 * 3600);
    // The origin functions read the local clock, so the two differ by exactly the offset in
    // seconds.
    EXPECT_EQ(GameUtil::GetOriginNowTimeSec() - GameUtil::GetNowTimeSec(), 9 * 3600);
    EXPECT_EQ(GameUtil::GetOriginNowTimeSec(true), T(2024, 3, 11, 5, 0, 0));
}

struct MidnightCase {
    // Ticks, like the two expected midnights below; only the offset is in seconds.
    int64_t utcNow;
    int64_t offset;
    int64_t utcNext;    // next UTC midnight
    int64_t localNext;  // next local midnight, on the local scale
};

TEST_F(ClockTest, NextMidnightOfBothClocks) {
    const MidnightCase cases[] = {
        // Ahead of UTC: the local date is already the next day.
        {T(2024, 3, 10, 20, 0, 0), 9 * 3600, T(2024, 3, 11), T(2024, 3, 12)},
        // Behind UTC: the local date is still the day before.
        {T(2024, 3, 10, 2, 0, 0), -5 * 3600, T(2024, 3, 11), T(2024, 3, 10)},
        // One second before midnight: one second ahead.
        {T(2024, 12, 31, 23, 59, 59), 0, T(2025, 1, 1), T(2025, 1, 1)},
        // Exactly at midnight: a whole day ahead.
        {T(2024, 2, 29), 0, T(2024, 3, 1), T(2024, 3, 1)},
        {T(2024, 2, 28, 15, 0, 0), 9 * 3600, T(2024, 2, 29), T(2024, 3, 1)},
    };
    // In the last row 15:00 UTC plus nine hours is exactly local midnight of 29 February. The
    // local answer is therefore a full day later, 1 March, while UTC still has 29 February ahead.
    for (const auto& c : cases) {
        Clock::SetFixed(c.utcNow);
        Clock::SetLocalOffset(c.offset);
        EXPECT_EQ(GameUtil::GetNextDayTimeSec(true), c.utcNext);
        EXPECT_EQ(GameUtil::GetNextDayTimeSec(false), c.utcNext / 10'000'000);
        EXPECT_EQ(GameUtil::GetOriginNextDayTimeSec(true), c.localNext);
        EXPECT_EQ(GameUtil::GetOriginNextDayTimeSec(false), c.localNext / 10'000'000);
    }
    Clock::SetLocalOffset(0);
    Clock::SetFixed(T(2024, 5, 1, 23, 59, 59));
    // Countdowns subtract these two values. The result is never zero: it falls to 1 in the last
    // second and jumps to 86400 at midnight itself.
    EXPECT_EQ(GameUtil::GetNextDayTimeSec() - GameUtil::GetNowTimeSec(), 1);
    Clock::SetFixed(T(2024, 5, 2));
    EXPECT_EQ(GameUtil::GetNextDayTimeSec() - GameUtil::GetNowTimeSec(), 86400);
}

// ---- geometry and colour ----

TEST(Geometry, Distances) {
    EXPECT_DOUBLE_EQ(GameUtil::GetDis({0, 0}, {3, 4}), 5.0);
    EXPECT_DOUBLE_EQ(GameUtil::GetDis({-1, 2}, {-1, 2}), 0.0);
    // The arguments are both x values, then both y values: the steps are 3 and 4, giving 5. Read
    // as two x, y pairs, the same numbers would give 1.
    EXPECT_DOUBLE_EQ(GameUtil::GetDistance(1, 4, 1, 5), 5.0);
}

struct ColorCase {
    // The symbol flag says the text is complete as written, with its own # or a colour name.
    // Without the flag it must be bare hex digits.
    const char* code;
    bool symbol;
    Color color;
};

// Short forms double each digit, so "#0F08" means 00, FF, 00, 88. A name needs the flag, and bare
// digits are refused with it.
TEST(ConvertColorHexToRGB, HtmlForms) {
    const Color clear(0, 0, 0, 0);
    const ColorCase cases[] = {
        {"FFFFFF", false, Color::white()},
        {"#FFFFFF", true, Color::white()},
        {"ff0000", false, Color::FromBytes(255, 0, 0)},
        {"#11223344", true, Color::FromBytes(0x11, 0x22, 0x33, 0x44)},
        {"F00", false, Color::FromBytes(255, 0, 0)},
        {"#0F08", true, Color::FromBytes(0, 255, 0, 0x88)},
        {"red", true, Color::FromBytes(255, 0, 0)},
        {"Navy", true, Color::FromBytes(0, 0, 128)},
        // Rejected texts give the parser's failure colour, not white.
        {"FFFFFF", true, clear},
        {"#FFFFF", true, clear},
        {"GGGGGG", false, clear},
        {"", false, clear},
        {"red", false, clear},
    };
    for (const auto& c : cases) {
        Color got = GameUtil::ConvertColorHexToRGB(c.code, c.symbol);
        EXPECT_EQ(got, c.color) << c.code << " symbol=" << c.symbol << " got " << got.ToHtml();
    }
}

// What screens and table rows show: the colour when it reads, white (never invisible) otherwise.
TEST(ColorOrWhite, ReadableColoursAsParsedAndEverythingElseWhite) {
    // The last five rows are codes the plain parser rejects above; here they must come out white,
    // while readable ones pass unchanged.
    const ColorCase cases[] = {
        {"ff0000", false, Color::FromBytes(255, 0, 0)},
        {"#11223344", true, Color::FromBytes(0x11, 0x22, 0x33, 0x44)},
        {"Navy", true, Color::FromBytes(0, 0, 128)},
        {"FFFFFF", true, Color::white()},
        {"#FFFFF", true, Color::white()},
        {"GGGGGG", false, Color::white()},
        {"", false, Color::white()},
        {"red", false, Color::white()},
    };
    for (const auto& c : cases) {
        Color got = GameUtil::ColorOrWhite(c.code, c.symbol);
        EXPECT_EQ(got, c.color) << c.code << " symbol=" << c.symbol << " got " << got.ToHtml();
    }
}

}  // namespace
