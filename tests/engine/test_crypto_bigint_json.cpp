/*
 * Checks the engine's digests, Base64 and sealing, its big integers and its JSON helpers against
 * fixed inputs and expected results. Most tests walk a table, and the big integer ones compare
 * decimal text, so they lean on Parse and ToString both being right. Bad input is expected to give
 * an empty optional, a default or zero, in some cases with a log line that LogCapture counts. The
 * JSON getters join the parts: they must carry numbers through parsing without passing them
 * through a double, and beyond 64 bits they return a BigInteger.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/BigInteger.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Json.h"

namespace {

using engine::BigInteger;
using engine::Crypto;
using engine::LogCapture;

BigInteger Big(const char* text) {
    auto v = BigInteger::Parse(text);
    // A non-fatal check, because the fatal ASSERT forms work only in functions returning void. On
    // a bad literal the test fails but goes on with zero.
    EXPECT_TRUE(v) << text;
    return v.value_or(BigInteger());
}

// ---------------------------------------------------------------------------------------------
// Crypto

TEST(CryptoTest, Md5KnownVectors) {
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::Md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(CryptoTest, Base64KnownVectorsRoundTrip) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // Lengths 0 to 6 cover every remainder by three: one byte left over gives two padding signs,
    // two bytes give one, and none gives no padding.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Crypto::Base64Encode(std::string_view(c.plain)), c.encoded);
        EXPECT_EQ(Crypto::Base64Decode(c.encoded), c.plain);
    }
    std::vector<uint8_t> bytes;
    // Uses every byte value once, zero included, so decoding must not treat the data as text that
    // ends at a zero byte.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<uint8_t>(255 - i));
    const std::string encoded = Crypto::Base64Encode(bytes);
    EXPECT_EQ(Crypto::Base64Decode(encoded), std::string(bytes.begin(), bytes.end()));
    // These two bytes are chosen because their six-bit groups are 62, 63 and 60, which brings in
    // both + and /.
    EXPECT_EQ(Crypto::Base64Decode("+/8="), std::string("\xfb\xff", 2));
    EXPECT_EQ(Crypto::Base64Decode("Zm9vYg"), "foob") << "padding may be left out";
}

TEST(CryptoTest, Base64RejectsInvalidInput) {
    // Padding may be missing altogether but not half there, so "Zg=" fails. A single leftover
    // character holds six bits, too few for a byte. White space is not skipped, and the - and _ of
    // the URL alphabet are not accepted.
    for (const char* bad :
         {"Zg=", "Z", "Zm9vY", "Zg==Zg==", "Z===", "====", "Zm9v\n", " Zm9v", "Zm-_", "Zm9v*A==", "Z=g="})
        EXPECT_EQ(Crypto::Base64Decode(bad), std::nullopt) << bad;
}

TEST(CryptoTest, Crc32KnownVectors) {
    EXPECT_EQ(Crypto::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crypto::Crc32(""), 0u);
    const char* text = "The quick brown fox jumps over the lazy dog";
    // The form taking a pointer and a length needs the length without the terminating zero, which
    // would otherwise change the sum.
    EXPECT_EQ(Crypto::Crc32(text, std::char_traits<char>::length(text)), 0x414FA339u);
}

// ---------------------------------------------------------------------------------------------
// BigInteger

TEST(BigIntegerTest, ParsesAndPrintsLongNumbers) {
    // The last two values are one step outside the int64 range on either side, where a 64-bit
    // shortcut would wrap.
    for (const char* text :
         {"0", "-1", "1234567890123456789012345678901234567890", "-9999999999999999999999999999999999999999",
          "9223372036854775808", "-9223372036854775809"})
        EXPECT_EQ(Big(text).ToString(), text);
    // Printing gives one form per value: no plus sign, no leading zeros, and no negative zero.
    EXPECT_EQ(Big("+42").ToString(), "42");
    EXPECT_EQ(Big("-0").ToString(), "0");
    EXPECT_EQ(Big("000123").ToString(), "123");
}

TEST(BigIntegerTest, ParseIsStrict) {
    // Parse takes an optional single sign followed by ASCII digits and nothing else, so spaces,
    // separators, exponents and prefixes all fail instead of being skipped.
    for (const char* bad :
         {"", "-", "+", " 1", "1 ", "1.0", "1e5", "0x10", "--1", "+-1", "12a", "1,000", "\xd9\xa1"})
        EXPECT_EQ(BigInteger::Parse(bad), std::nullopt) << bad;
    EXPECT_EQ(BigInteger::ParseOr("oops", 7), 7);
    EXPECT_EQ(BigInteger::ParseOr("-8", 7), -8);
}

TEST(BigIntegerTest, ArithmeticTruncatesTowardZero) {
    struct Case {
        const char *a, *b, *sum, *diff, *prod, *quot, *rem;
    };
    // The remainder takes the sign of the dividend, so that quotient * divisor + remainder gives
    // the dividend back: for -7 and 2 that is -3 * 2 - 1 = -7. The long rows need carries and
    // borrows well past 64 bits.
    const Case cases[] = {
        {"7", "2", "9", "5", "14", "3", "1"},
        {"-7", "2", "-5", "-9", "-14", "-3", "-1"},
        {"7", "-2", "5", "9", "-14", "-3", "1"},
        {"-7", "-2", "-9", "-5", "14", "3", "-1"},
        {"0", "5", "5", "-5", "0", "0", "0"},
        {"6", "3", "9", "3", "18", "2", "0"},
        {"-1", "1000000000000000000000000000000", "999999999999999999999999999999",
         "-1000000000000000000000000000001", "-1000000000000000000000000000000", "0", "-1"},
        {"12345678901234567890123456789012345678901", "-98765432109876543210",
         "12345678901234567890024691356902469135691", "12345678901234567890222222221122222222111",
         "-1219326311370217952249657064224965706422473403443222511812210", "-124999998860937500015",
         "48225307504822530751"},
        {"-10000000000000000000000000000000000000000", "3", "-9999999999999999999999999999999999999997",
         "-10000000000000000000000000000000000000003", "-30000000000000000000000000000000000000000",
         "-3333333333333333333333333333333333333333", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " op " + c.b);
        const BigInteger a = Big(c.a), b = Big(c.b);
        EXPECT_EQ((a + b).ToString(), c.sum);
        EXPECT_EQ((a - b).ToString(), c.diff);
        EXPECT_EQ((a * b).ToString(), c.prod);
        EXPECT_EQ((a / b).ToString(), c.quot);
        EXPECT_EQ((a % b).ToString(), c.rem);
        // Adding and then subtracting b, and multiplying and then dividing by it, must return to a
        // exactly. This needs a b other than zero, which holds in every row.
        BigInteger x = a;
        x += b;
        x -= b;
        x *= b;
        x /= b;
        EXPECT_EQ(x, a);
        x %= b;
        EXPECT_EQ(x.ToString(), c.rem);
    }
}

TEST(BigIntegerTest, MixesWithBuiltInIntegers) {
    const BigInteger three = 3;
    // The built-in integer stands on the left here, so the operators must convert either side.
    EXPECT_EQ(10 - three, 7);
    EXPECT_EQ(three * -2, -6);
    EXPECT_EQ(-three, -3);
    EXPECT_TRUE(0 < three);
    EXPECT_TRUE(three > -1LL);
    // The sum has to grow past int64 instead of wrapping to a negative number.
    EXPECT_TRUE(BigInteger(INT64_MAX) + 1 > INT64_MAX);
    // The magnitude of INT64_MIN does not fit in int64, so simply negating it in that type would
    // overflow.
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(5u) <=> BigInteger(-5), std::strong_ordering::greater);
    EXPECT_EQ(BigInteger(), 0);
}

TEST(BigIntegerTest, DivisionByZeroLogsAndGivesZero) {
    LogCapture log;
    const BigInteger a = Big("123456789012345678901234567890");
    EXPECT_EQ(a / 0, 0);
    EXPECT_EQ(a % 0, 0);
    BigInteger b = a;
    b /= 0;
    EXPECT_EQ(b, 0);
    // Zero to a negative power means one divided by zero, so it is handled and logged like the
    // other three cases, which makes four log lines in total.
    EXPECT_EQ(BigInteger(0).Pow(-1), 0);
    EXPECT_EQ(log.Count("division by zero"), 4);
}

TEST(BigIntegerTest, PowAbsSign) {
    EXPECT_EQ(BigInteger(2).Pow(100).ToString(), "1267650600228229401496703205376");
    EXPECT_EQ(BigInteger(-3).Pow(3), -27);
    EXPECT_EQ(BigInteger(5).Pow(0), 1);
    // A negative power is a reciprocal truncated toward zero: one half becomes 0. Only bases 1 and
    // -1 keep a non-zero result, and for -1 the sign depends on whether the exponent is odd.
    EXPECT_EQ(BigInteger(2).Pow(-1), 0);
    EXPECT_EQ(BigInteger(-1).Pow(-3), -1);
    EXPECT_EQ(BigInteger(-1).Pow(-2), 1);
    EXPECT_EQ(Big("-123456789012345678901234567890").Abs().ToString(), "123456789012345678901234567890");
    EXPECT_EQ(BigInteger(-9).Sign(), -1);
    EXPECT_EQ(BigInteger(0).Sign(), 0);
    EXPECT_EQ(Big("99999999999999999999").Sign(), 1);
}

TEST(BigIntegerTest, Int64AndInt32Saturation) {
    struct Case {
        const char* value;
        bool fits;
        int64_t saturated64;
        int saturated32;
    };
    // The two widths saturate independently: 2147483648 fits int64 and is kept there, but is one
    // too many for a 32-bit int and gives INT_MAX.
    const Case cases[] = {
        {"0", true, 0, 0},
        {"-123", true, -123, -123},
        {"9223372036854775807", true, INT64_MAX, INT_MAX},
        {"9223372036854775808", false, INT64_MAX, INT_MAX},
        {"-9223372036854775808", true, INT64_MIN, INT_MIN},
        {"-9223372036854775809", false, INT64_MIN, INT_MIN},
        {"2147483648", true, 2147483648LL, INT_MAX},
        {"-2147483649", true, -2147483649LL, INT_MIN},
        {"100000000000000000000000000000000000000000", false, INT64_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        const BigInteger v = Big(c.value);
        EXPECT_EQ(v.FitsInt64(), c.fits) << c.value;
        // When the value fits, the saturated result is the value itself, so one column serves both
        // checks. Otherwise the optional must be empty and not clamped.
        EXPECT_EQ(v.TryToInt64(), c.fits ? std::optional<int64_t>(c.saturated64) : std::nullopt) << c.value;
        EXPECT_EQ(v.ToInt64Saturated(), c.saturated64) << c.value;
        EXPECT_EQ(v.ToInt32Saturated(), c.saturated32) << c.value;
    }
}

TEST(BigIntegerTest, DoubleConversions) {
    EXPECT_EQ(BigInteger::FromDouble(1e20).ToString(), "100000000000000000000");
    // The fraction is cut toward zero, not rounded down, so -2.9 gives -2.
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInteger::FromDouble(0.99), 0);
    // The literal is already rounded to the even neighbour when it becomes a double; the
    // conversion then has to reproduce that double exactly.
    EXPECT_EQ(BigInteger::FromDouble(9007199254740993.0).ToString(), "9007199254740992");
    {
        LogCapture log;
        EXPECT_EQ(BigInteger::FromDouble(std::nan("")), 0);
        EXPECT_EQ(BigInteger::FromDouble(-std::numeric_limits<double>::infinity()), 0);
        EXPECT_EQ(log.Count("NaN or infinite"), 2);
    }

    EXPECT_EQ(BigInteger(-12345).ToDouble(), -12345.0);
    // 2^53 + 1 is a tie: it rounds to even.
    EXPECT_EQ(Big("9007199254740993").ToDouble(), 9007199254740992.0);
    // Just above a tie, past 64 bits: rounds up, where plain truncation would not.
    const BigInteger aboveTie = (BigInteger(2).Pow(53) + 1) * BigInteger(2).Pow(20) + 1;
    EXPECT_EQ(aboveTie.ToDouble(), std::ldexp(9007199254740994.0, 20));
    EXPECT_EQ(BigInteger(10).Pow(300).ToDouble(), 1e300);
    // The largest double is about 1.8e308, so 10^400 becomes infinity with the sign of the number.
    EXPECT_EQ(BigInteger(10).Pow(400).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-BigInteger(10).Pow(400)).ToDouble(), -std::numeric_limits<double>::infinity());
}

TEST(BigIntegerTest, MulDoubleTruncatesTheExactProduct) {
    struct Case {
        const char* value;
        double factor;
        const char* product;
    };
    // The product is taken with the exact binary value of the factor and cut toward zero only at
    // the end. The double 0.1 is slightly too large, which shows once 10^20 is multiplied by it:
    // the extra 555 is right and must not be rounded off.
    const Case cases[] = {
        {"10000000000000000000000000000000000000000", 1.5, "15000000000000000000000000000000000000000"},
        {"7", 0.5, "3"},
        {"-7", 0.5, "-3"},
        {"3", -2.5, "-7"},
        {"10", 0.1, "1"},  // 0.1 is a little above one tenth
        {"100000000000000000000", 0.1, "10000000000000000555"},
        {"123", 0.0, "0"},
        {"0", 1e300, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Big(c.value).MulDouble(c.factor).ToString(), c.product) << c.value;
    LogCapture log;
    // As with FromDouble, a factor that is not a number gives zero and a log line.
    EXPECT_EQ(BigInteger(5).MulDouble(std::nan("")), 0);
    EXPECT_TRUE(log.Contains("NaN or infinite"));
}

TEST(BigIntegerTest, HashesByValue) {
    std::unordered_set<BigInteger> set;
    set.insert(Big("123456789012345678901234567890"));
    set.insert(BigInteger(5));
    set.insert(BigInteger(-5));
    EXPECT_EQ(set.count(Big("123456789012345678901234567890")), 1u);
    EXPECT_EQ(set.count(Big("+5")), 1u);
    // Reaches -5 by subtraction instead of from a literal. Equal values must hash alike however
    // they were produced, or look-ups in the set would miss.
    EXPECT_EQ(set.count(BigInteger(10) - 15), 1u);
    EXPECT_EQ(set.count(BigInteger(6)), 0u);
    // One side crosses the int64 limit by addition and the other by parsing, so both have to end
    // up in the same internal form.
    EXPECT_EQ(std::hash<BigInteger>{}(BigInteger(INT64_MAX) + 1),
              std::hash<BigInteger>{}(Big("9223372036854775808")));
}

TEST(BigIntegerTest, CopiesAndMovesAreIndependent) {
    BigInteger a = Big("123456789012345678901234567890");
    BigInteger b = a;
    // Changing the copy must leave the source alone, which would fail if the two shared their
    // digits.
    b += 1;
    EXPECT_EQ(a.ToString(), "123456789012345678901234567890");
    BigInteger c = std::move(b);
    EXPECT_EQ(c.ToString(), "123456789012345678901234567891");
    b = a;  // a moved-from value can be assigned again
    EXPECT_EQ(b, a);
    a = std::move(c);
    EXPECT_EQ(a.ToString(), "123456789012345678901234567891");
}

// ---------------------------------------------------------------------------------------------
// Json

TEST(JsonTest, ParsesWithByteOrderMark) {
    auto j = engine::ParseJson("\xEF\xBB\xBF{\"a\": [1, 2]}");
    ASSERT_TRUE(j);
    EXPECT_EQ((*j)["a"][1], 2);
    // The ordered form keeps members as written, so "b" stays ahead of "a" when dumped again.
    auto o = engine::ParseOrderedJson("\xEF\xBB\xBF{\"b\":1,\"a\":2}");
    ASSERT_TRUE(o);
    EXPECT_EQ(engine::DumpJson(*o), "{\"b\":1,\"a\":2}") << "member order kept";
}

TEST(JsonTest, InvalidTextGivesAnErrorNotAnException) {
    for (const char* bad :
         {"", "{", "[1,]", "{\"a\":1} trailing", "nan", "{'a':1}", "\xEF\xBB\xBF", "\"\\u12\""}) {
        // Declared inside the loop so it starts empty for every input; a message left from the
        // previous one would hide a missing error. The pointer is optional, as the ordered call
        // shows.
        std::string error;
        EXPECT_EQ(engine::ParseJson(bad, &error), std::nullopt) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(engine::ParseOrderedJson(bad), std::nullopt) << bad;
    }
}

// Alternates arrays and objects, starting with an array, so both kinds count toward the depth.
// Nested(3) gives [{"k":[1]}].
std::string Nested(int depth, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
    text += inner;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
    return text;
}

TEST(JsonTest, NestingDeeperThanTheLimitIsAParseError) {
    EXPECT_TRUE(engine::ParseJson(Nested(engine::kMaxJsonDepth)));
    EXPECT_TRUE(engine::ParseOrderedJson(Nested(engine::kMaxJsonDepth)));
    // One level too many tests the exact limit. The very deep text must be turned away with the
    // same error and not run the parser out of stack.
    for (int depth : {engine::kMaxJsonDepth + 1, 100000}) {
        SCOPED_TRACE(depth);
        std::string error;
        EXPECT_FALSE(engine::ParseJson(Nested(depth), &error));
        // The text names the number, so a change to kMaxJsonDepth has to be made here as well.
        EXPECT_EQ(error, "nested deeper than 128 levels");
        EXPECT_FALSE(engine::ParseOrderedJson(Nested(depth), &error));
    }
    // Brackets inside texts, escaped quotes included, are not nesting.
    const std::string brackets = "\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"";
    EXPECT_TRUE(engine::JsonNestingWithin(Nested(engine::kMaxJsonDepth, brackets)));
    EXPECT_TRUE(engine::ParseJson(Nested(engine::kMaxJsonDepth, brackets)));
    EXPECT_FALSE(engine::JsonNestingWithin(Nested(3), 2));
    EXPECT_TRUE(engine::JsonNestingWithin("]]]][[", 2));  // unbalanced text fails the parse itself
}

TEST(JsonTest, DumpIsCompactAndNeverThrows) {
    engine::Json j = {{"n", 1}, {"s", "x"}};
    EXPECT_EQ(engine::DumpJson(j), "{\"n\":1,\"s\":\"x\"}");
    // These bytes are not valid UTF-8, so the dump has to cope with text that cannot be written as
    // it stands.
    engine::Json bad = std::string("\xff\xfe");
    EXPECT_NO_THROW(engine::DumpJson(bad));
}

TEST(JsonTest, Int64StaysExact) {
    auto j = engine::ParseJson(
        R"({"max": 9223372036854775807, "min": -9223372036854775808, "umax": 18446744073709551615,
            "text": "-9007199254740993", "float": 4.9, "negfloat": -4.9, "frac": "4.5", "huge": 1e300,
            "null": null, "bool": true, "word": "ten"})");
    ASSERT_TRUE(j);
    EXPECT_EQ(engine::JsonGetInt64(*j, "max", 0), INT64_MAX);
    EXPECT_EQ(engine::JsonGetInt64(*j, "min", 0), INT64_MIN);
    // The number is one past 2^53 in size, so it would lose its last digit if it went through a
    // double.
    EXPECT_EQ(engine::JsonGetInt64(*j, "text", 0), -9007199254740993LL);
    EXPECT_EQ(engine::JsonGetInt64(*j, "float", 0), 4);
    EXPECT_EQ(engine::JsonGetInt64(*j, "negfloat", 0), -4);
    // Numbers out of range give the default and are not clamped, unlike ToInt64Saturated. Text
    // must be a whole number, so "4.5" is refused although the plain number 4.9 is truncated. The
    // default of -77 equals none of the stored values.
    for (const char* key : {"umax", "frac", "huge", "null", "bool", "word", "missing"})
        EXPECT_EQ(engine::JsonGetInt64(*j, key, -77), -77) << key;
    EXPECT_EQ(engine::JsonGetInt64(engine::Json::array({1}), "max", -77), -77) << "not an object";
}

TEST(JsonTest, BigIntegersStayExact) {
    auto j = engine::ParseOrderedJson(
        R"({"text": "123456789012345678901234567890", "neg": "-98765432109876543210987654321",
            "umax": 18446744073709551615, "i": -5, "bad": "12x", "number": 123456789012345678901234567890})");
    ASSERT_TRUE(j);
    const BigInteger def = 42;
    EXPECT_EQ(engine::JsonGetBigInteger(*j, "text", def).ToString(), "123456789012345678901234567890");
    EXPECT_EQ(engine::JsonGetBigInteger(*j, "neg", def).ToString(), "-98765432109876543210987654321");
    // This is UINT64_MAX, which JsonGetInt64 would refuse but a BigInteger can hold.
    EXPECT_EQ(engine::JsonGetBigInteger(*j, "umax", def).ToString(), "18446744073709551615");
    EXPECT_EQ(engine::JsonGetBigInteger(*j, "i", def), -5);
    EXPECT_EQ(engine::JsonGetBigInteger(*j, "bad", def), def);
    EXPECT_EQ(engine::JsonGetBigInteger(*j, "missing", def), def);
    // Past uint64 the parser keeps a double: big integers belong in text.
    EXPECT_NE(engine::JsonGetBigInteger(*j, "number", def).ToString(), "123456789012345678901234567890");
}

TEST(JsonTest, GetStringGivesExactTextForNonStrings) {
    auto j = engine::ParseJson(
        R"({"s": "hi", "big": 9007199254740993, "f": 0.1, "b": false, "o": {"k": [1]}, "null": null})");
    ASSERT_TRUE(j);
    EXPECT_EQ(engine::JsonGetString(*j, "s"), "hi");
    EXPECT_EQ(engine::JsonGetString(*j, "big"), "9007199254740993");
    EXPECT_EQ(engine::JsonGetString(*j, "f"), "0.1");
    EXPECT_EQ(engine::JsonGetString(*j, "b"), "false");
    EXPECT_EQ(engine::JsonGetString(*j, "o"), "{\"k\":[1]}");
    // A null member is treated like a missing one and yields the default, not the text "null".
    EXPECT_EQ(engine::JsonGetString(*j, "null", "def"), "def");
    EXPECT_EQ(engine::JsonGetString(*j, "missing", "def"), "def");
}

}  // namespace

TEST(CryptoTest, SealedTextOpensOnlyWithItsKeyAndUntouched) {
    // Both keys are 32 bytes, the length AES-256 needs. They differ only in content, so the
    // failure with the other key cannot come from its length.
    const std::string key(32, 'k'), other(32, 'o');
    auto sealed = engine::Crypto::SealAesGcm(key, "token=abc");
    // Fatal on failure, because the lines below dereference the result.
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->find("token"), std::string::npos);
    EXPECT_EQ(engine::Crypto::OpenAesGcm(key, *sealed), std::optional<std::string>("token=abc"));
    // A fresh nonce each time: the same text never seals the same way twice.
    EXPECT_NE(*engine::Crypto::SealAesGcm(key, "token=abc"), *sealed);
    EXPECT_FALSE(engine::Crypto::OpenAesGcm(other, *sealed));
    std::string flipped = *sealed;
    // One changed bit is enough: GCM authenticates the whole message, so opening gives nothing
    // instead of slightly wrong text.
    flipped[14] ^= 1;
    EXPECT_FALSE(engine::Crypto::OpenAesGcm(key, flipped));
    // Cutting off the end must fail cleanly too, without reading past what is left.
    EXPECT_FALSE(engine::Crypto::OpenAesGcm(key, sealed->substr(0, 20)));
    EXPECT_FALSE(engine::Crypto::SealAesGcm("short", "x"));
    // Opening an empty text gives a present but empty string, which callers can tell apart from
    // the empty optional that means failure.
    EXPECT_EQ(engine::Crypto::OpenAesGcm(key, *engine::Crypto::SealAesGcm(key, "")), std::optional<std::string>(""));
}
