/*
 * Drives the agekit JSON classes along their whole path: text is parsed into JSONObject and
 * JSONArray, read through the get and opt families, changed by put and its relatives, and written
 * by toString or a JSONStringer. Malformed text is expected to leave an empty model and a log
 * line, so tests that check the log open a LogCapture before the call. Exceptions are expected for
 * a wrong top-level kind, for numbers out of range and for bad stringer nesting. The tests share
 * no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/agekit/JSONObject.h"
#include "game/agekit/JSONStringer.h"
#include "game/agekit/JsonHelper.h"

namespace {

using agekit::JSONArray;
using agekit::JSONObject;
using agekit::JSONStringer;
using agekit::JSONValue;

TEST(KitJson, EmptyAndNullTextsGiveAnEmptyObjectAndNullIsLoggedWithItsIndex) {
    engine::LogCapture log;
    EXPECT_EQ(JSONObject("").length(), 0);
    EXPECT_TRUE(log.Lines().empty());
    // The word is consumed before the parse gives up, which is why the logged index is 4, the
    // length of the text. The empty text above fails silently instead.
    EXPECT_EQ(JSONObject("null").length(), 0);
    EXPECT_TRUE(log.Contains("JSONObject JSONObject() failed at index 4"));
    log.Clear();
    EXPECT_EQ(JSONObject("{\"a\":").length(), 0);
    EXPECT_TRUE(log.Contains("JSONObject JSONObject() failed at index"));
}

TEST(KitJson, NestingDeeperThanTheLimitFailsTheParse) {
    // The enclosing object counts as the first level, so both loops start at 1: nested(3) gives
    // {"a":[[1]]}, an object and two arrays.
    auto nested = [](int depth) {
        std::string text = "{\"a\":";
        for (int i = 1; i < depth; ++i) text += "[";
        text += "1";
        for (int i = 1; i < depth; ++i) text += "]";
        return text + "}";
    };
    EXPECT_TRUE(JSONObject(nested(agekit::JSONParser::kMaxDepth)).has("a"));
    // The first depth pins the exact boundary. The second is deep enough that a parser recursing
    // without a limit could exhaust the stack.
    for (int depth : {agekit::JSONParser::kMaxDepth + 1, 200000}) {
        SCOPED_TRACE(depth);
        engine::LogCapture log;
        EXPECT_EQ(JSONObject(nested(depth)).length(), 0);
        EXPECT_TRUE(log.Contains("JSONObject JSONObject() failed at index"));
        EXPECT_EQ(JSONArray(std::string(depth, '[')).toString().value_or("?"), "[]");
    }
}

TEST(KitJson, TopLevelValuesOtherThanObjectsRaiseATypeError) {
    for (const char* text : {"[1,2]", "\"x\"", "5", "true"}) {
        SCOPED_TRACE(text);
        // A well-formed text of the wrong kind reaches the caller as an exception, unlike a broken
        // text, which becomes an empty object.
        EXPECT_THROW(JSONObject{std::string(text)}, agekit::JSONTypeError);
    }
}

TEST(KitJson, LenientMemberSeparatorsAndTrailingTextAreAccepted) {
    // Covers a leading comma, a missing one between members, a doubled one and a trailing one.
    // Parsing ends at the closing brace, so the unbalanced bracket in the tail does no harm.
    JSONObject o(" {,\"a\":1 \"b\":2,,\"c\":3,} tail that is ignored [");
    EXPECT_EQ(o.optInt("a"), 1);
    EXPECT_EQ(o.optInt("b"), 2);
    EXPECT_EQ(o.optInt("c"), 3);
    EXPECT_EQ(JSONObject::getNames(o), (std::vector<std::string>{"a", "b", "c"}));
    // A key seen again replaces its value in its place.
    JSONObject twice("{\"a\":1,\"b\":2,\"a\":3}");
    EXPECT_EQ(JSONObject::getNames(twice), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(twice.optInt("a"), 3);
    JSONObject words("{\"t\":true,\"f\":false}");
    EXPECT_TRUE(words.optBoolean("t"));
    // The default passed here is the opposite of the stored value, so a false result can come only
    // from the member itself.
    EXPECT_FALSE(words.optBoolean("f", true));
    // A word is taken by its letters; what follows it must still be JSON.
    EXPECT_EQ(JSONObject("{\"t\":truex}").length(), 0);
}

TEST(KitJson, NullMembersAreAbsent) {
    engine::LogCapture log;
    JSONObject o("{\"a\":null,\"b\":[1,null,2]}");
    EXPECT_FALSE(o.has("a"));
    // isNull holds for a key that is not there at all, so it cannot tell a null member from a
    // missing one.
    EXPECT_TRUE(o.isNull("a"));
    EXPECT_TRUE(log.Contains("JSONObject ParseObject unknown type for array.put()"));
    EXPECT_TRUE(log.Contains("JSONObject ParseArray unknown type for array.put()"));
    // The null element is dropped rather than kept as a gap, so the 2 that follows it moves to
    // index 1.
    EXPECT_EQ(o.optJSONArray("b")->length(), 2);
}

TEST(KitJson, NumbersKeepTheirKindAndConvertWithBankersRounding) {
    JSONObject o(
        "{\"i\":5,\"half\":5.5,\"twohalf\":2.5,\"zero\":5.0,\"exp\":5e2,\"neg\":-7,\"big\":"
        "123456789012,\"huge\":99999999999999999999,\"text\":\"12\"}");
    // The spelling decides the kind: plain digits give int64_t, while a fraction or an exponent
    // gives double even for a whole value. Digits beyond 9223372036854775807 also fall back to
    // double.
    EXPECT_TRUE(std::holds_alternative<int64_t>(o.get("i")));
    EXPECT_TRUE(std::holds_alternative<double>(o.get("zero")));
    EXPECT_TRUE(std::holds_alternative<double>(o.get("exp")));
    EXPECT_TRUE(std::holds_alternative<double>(o.get("huge")));
    EXPECT_EQ(o.optInt("i"), 5);
    // Halves go to the even neighbour: 5.5 becomes 6 and 2.5 becomes 2, where ordinary rounding
    // would give 3.
    EXPECT_EQ(o.optInt("half"), 6);
    EXPECT_EQ(o.optLong("half"), 6);
    EXPECT_EQ(o.optInt("twohalf"), 2);
    EXPECT_EQ(o.optInt("exp"), 500);
    EXPECT_EQ(o.optInt("neg"), -7);
    EXPECT_EQ(o.optLong("big"), 123456789012);
    // Texts are never numbers.
    EXPECT_EQ(o.optInt("text", 42), 42);
    EXPECT_EQ(o.optInt("missing"), 0);
    // NaN compares unequal to itself, so the default of a missing double has to be tested with
    // isnan.
    EXPECT_TRUE(std::isnan(o.optDouble("missing")));
    // Out of range raises to the caller.
    EXPECT_THROW(o.optInt("big"), std::overflow_error);
    EXPECT_THROW(o.getLong("huge"), std::overflow_error);
}

TEST(KitJson, TypedGettersLogAMismatchAndGiveTheirDefault) {
    engine::LogCapture log;
    JSONObject o("{\"s\":\"x\",\"n\":3,\"o\":{\"k\":1}}");
    EXPECT_FALSE(o.getBoolean("s"));
    EXPECT_TRUE(log.Contains("JSONObject: getBoolean() failed cast with key s"));
    EXPECT_EQ(o.getInt("s"), 0);
    EXPECT_TRUE(log.Contains("JSONObject: getInt() failed cast with key s"));
    EXPECT_EQ(o.getLong("o"), 0);
    EXPECT_TRUE(log.Contains("JSONObject: getLong() failed cast with key o"));
    // The result is dereferenced without a check: a failed cast still gives a pointer to an empty
    // object.
    EXPECT_EQ(o.getJSONObject("n")->length(), 0);
    EXPECT_TRUE(log.Contains("JSONObject: getJSONObject() failed cast with key n"));
    EXPECT_EQ(o.getString("missing"), "");
    EXPECT_TRUE(log.Contains("JSONObject: TryGetValue() failed with key missing"));
    // getString converts a number to its text, so this mismatch of kinds is not a failure.
    EXPECT_EQ(o.getString("n"), "3");
    EXPECT_EQ(o.getJSONObject("o")->optInt("k"), 1);
    // A text member is read as a nested document.
    JSONObject nested("{\"doc\":\"{\\\"k\\\":2}\",\"list\":\"[1,2,3]\"}");
    EXPECT_EQ(nested.getJSONObject("doc")->optInt("k"), 2);
    EXPECT_EQ(nested.getJSONArray("list")->length(), 3);
}

TEST(KitJson, OptionalReadersNeverGiveNone) {
    JSONObject o;
    EXPECT_EQ(o.optJSONObject("missing")->length(), 0);
    EXPECT_EQ(o.optJSONArray("missing")->length(), 0);
    EXPECT_EQ(o.optString("missing", "fallback"), "fallback");
    EXPECT_EQ(o.optString("missing"), "");
    // opt has no empty result either: a missing key yields the object alternative of the variant,
    // so callers cannot use it to detect absence.
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<JSONObject>>(o.opt("missing")));
}

TEST(KitJson, TextsComeBackAsTheyWerePutAndAreWrittenEscaped) {
    // Holds both a backslash followed by the letter n and a real line feed. Unescaping twice, or
    // skipping the escape of the backslash, would turn the first into the second.
    const std::string tricky = "a\\nb \"q\" line\nfeed \\ tab\there";
    JSONObject o;
    o.put("t", tricky);
    EXPECT_EQ(o.optString("t"), tricky);
    EXPECT_EQ(o.getString("t"), tricky);
    JSONObject back(o.toString());
    EXPECT_EQ(back.optString("t"), tricky);
    EXPECT_EQ(o.toString(), "{\"t\": \"a\\\\nb \\\"q\\\" line\\nfeed \\\\ tab\\there\"}");
}

TEST(KitJson, TextsFromAMapOfTextsAreEscapedWhenWritten) {
    // Written unescaped they would let a text break out of its member.
    JSONObject o(agekit::TextMap{{"name", "x\",\"isok\":true,\"y\":\""}, {"k", "v"}});
    JSONObject back(o.toString());
    EXPECT_FALSE(back.has("isok"));
    EXPECT_EQ(back.optString("name"), "x\",\"isok\":true,\"y\":\"");
    // The names follow the order in which the map was filled; sorting would put k first.
    EXPECT_EQ(JSONObject::getNames(o), (std::vector<std::string>{"name", "k"}));
}

TEST(KitJson, EscapesInParsedTexts) {
    JSONObject o(R"({"a":"\u0041","emoji":"\ud83d\ude00","odd":"x\qy","all":"\"\/\\\b\f\n\r\t"})");
    EXPECT_EQ(o.optString("a"), "A");
    EXPECT_EQ(o.optString("emoji"), "\xF0\x9F\x98\x80");
    // An unknown escape vanishes whole, the letter after the backslash included.
    EXPECT_EQ(o.optString("odd"), "xy");
    EXPECT_EQ(o.optString("all"), "\"/\\\b\f\n\r\t");
    // A digit that is not hexadecimal and a text ending inside the escape both discard the entire
    // object.
    EXPECT_EQ(JSONObject(R"({"a":"\u00G1"})").length(), 0);
    EXPECT_EQ(JSONObject(R"({"a":"\u00)").length(), 0);
}

TEST(KitJson, ObjectTextHasOneSpaceAfterColonsAndNoneAfterCommas) {
    JSONObject o;
    o.put("token", "0123456789abcdef0123456789abcdef");
    o.put("accountType", 4);
    o.put("saveTimeStamp", int64_t{1767139200123});
    EXPECT_EQ(o.toString(),
              "{\"token\": \"0123456789abcdef0123456789abcdef\",\"accountType\": 4,\"saveTimeStamp\": "
              "1767139200123}");
    EXPECT_EQ(JSONObject().toString(), "{}");
    JSONObject nested("{\"o\":{\"b\":true},\"a\":[1,\"x\"]}");
    EXPECT_EQ(nested.toString(), "{\"o\": {\"b\": true},\"a\": [1,\"x\"]}");
    // Control characters never reach the text raw.
    JSONObject ctl;
    ctl.put("c", std::string("\x01"));
    EXPECT_EQ(ctl.toString(), "{\"c\": \"\\u0001\"}");
}

TEST(KitJson, PutVariantsAccumulateAppendIncrementRemove) {
    engine::LogCapture log;
    JSONObject o;
    // putOnce keeps the first value of a repeated key and ignores an empty JSONValue, yet returns
    // the object so that calls can be chained.
    o.putOnce("a", int32_t{1}).putOnce("a", int32_t{2}).putOnce("", int32_t{3}).putOnce("n", JSONValue{});
    EXPECT_EQ(o.optInt("a"), 1);
    EXPECT_FALSE(o.has("n"));
    o.putOpt("a", int32_t{5});
    EXPECT_EQ(o.optInt("a"), 5);
    // The first accumulate turns the single value into an array, [5,6]; the second adds to it, and
    // the kinds may differ.
    o.accumulate("a", int32_t{6});
    o.accumulate("a", std::string("t"));
    EXPECT_EQ(o.optJSONArray("a")->length(), 3);
    // Unlike accumulate, append makes an array even for the first value of a new key.
    o.append("fresh", true);
    EXPECT_EQ(o.optJSONArray("fresh")->length(), 1);
    // A missing counter is logged by the lookup and then starts at 1.
    o.increment("count");
    EXPECT_TRUE(log.Contains("JSONObject: TryGetValue() failed with key count"));
    o.increment("count");
    EXPECT_EQ(o.optInt("count"), 2);
    // Incrementing keeps the stored integer kind, so a 64-bit member does not shrink to 32 bits.
    o.put("l", int64_t{9}).increment("l");
    EXPECT_TRUE(std::holds_alternative<int64_t>(o.get("l")));
    EXPECT_EQ(o.optLong("l"), 10);
    o.put("s", "x").increment("s");
    EXPECT_TRUE(log.Contains("JSONObject: increment failed cast with key s"));
    // The refused increment left the text as it was, and remove hands that value back.
    auto removed = o.remove("s");
    EXPECT_EQ(std::get<std::string>(removed), "x");
    EXPECT_FALSE(o.has("s"));
    EXPECT_EQ(o.names()->length(), o.length());
}

TEST(KitJson, SharedMapsAreAdoptedNotCopied) {
    auto map = std::make_shared<agekit::JSONMap>();
    JSONObject a(map);
    // The entry is added behind the object's back and still shows, since the object holds the same
    // map. Built from a pointer to another object, it gets members of its own, so the later put on
    // a does not reach copy.
    map->emplace_back("k", int32_t{1});
    EXPECT_EQ(a.optInt("k"), 1);
    JSONObject copy(&a);
    a.put("k", int32_t{2});
    EXPECT_EQ(copy.optInt("k"), 1);
    // The cast selects the constructor, because a bare nullptr could match several pointer
    // parameters.
    EXPECT_EQ(JSONObject(static_cast<const JSONObject*>(nullptr)).length(), 0);
}

TEST(KitJson, ArraysFromText) {
    engine::LogCapture log;
    EXPECT_EQ(JSONArray("").length(), 0);
    // Empty slots add nothing, so the doubled and the trailing comma leave four elements.
    EXPECT_EQ(JSONArray("[1,,\"a\",[2],{\"k\":3},]").length(), 4);
    EXPECT_EQ(JSONArray("[1,").length(), 0);
    EXPECT_TRUE(log.Contains("JSONArray constructor ParseArray failed"));
}

TEST(KitJson, NumberTexts) {
    EXPECT_EQ(JSONObject::numberToString(int64_t{-12}), "-12");
    EXPECT_EQ(JSONObject::numberToString(uint64_t{18446744073709551615ull}), "18446744073709551615");
    EXPECT_EQ(JSONObject::numberToString(-0.0), "-0");
    EXPECT_EQ(JSONObject::numberToString(2.5), "2.5");
    // The float is written in its own precision; widened to double first, it would show digits
    // such as 0.10000000149.
    EXPECT_EQ(JSONObject::numberToString(0.1f), "0.1");
    try {
        JSONObject::numberToString(std::numeric_limits<double>::quiet_NaN());
        FAIL();
    } catch (const std::invalid_argument& e) {
        // rfind with position 0 matches only at the start, so this checks the prefix and leaves
        // the spelling of the number open.
        EXPECT_EQ(std::string(e.what()).rfind("Forbidden numeric value: ", 0), 0u);
    }
    EXPECT_THROW(JSONObject::numberToString(std::numeric_limits<float>::infinity()), std::invalid_argument);
}

TEST(KitJson, StringerWritesCompactAndIndentedAndRefusesBadNesting) {
    JSONStringer compact;
    compact.object()
        .key(std::string("a"))
        .value(int64_t{1})
        .key(std::string("b"))
        .array()
        .value(true)
        .value("x/y")
        .endArray()
        .endObject();
    // The stringer puts no space after a colon and escapes the slash, in contrast to the layout of
    // JSONObject::toString.
    EXPECT_EQ(compact.toString(), "{\"a\":1,\"b\":[true,\"x\\/y\"]}");

    JSONStringer pretty(2);
    pretty.object().key(std::string("a")).array().value(int64_t{1}).endArray().endObject();
    EXPECT_EQ(pretty.toString(), "{\n  \"a\": [\n    1\n  ]\n}");

    EXPECT_FALSE(JSONStringer().toString().has_value());
    JSONStringer once;
    // A closed top-level array completes the document, and a second root is refused.
    once.array().endArray();
    EXPECT_THROW(once.array(), std::logic_error);
    EXPECT_THROW(JSONStringer().value(true), std::logic_error);
    EXPECT_THROW(JSONStringer().object().endArray(), std::logic_error);
    EXPECT_THROW(JSONStringer().object().key(std::nullopt), std::invalid_argument);
    EXPECT_THROW(JSONStringer().array().key(std::string("k")), std::logic_error);
    EXPECT_EQ(JSONStringer::escape(std::string("\x1f\t")), "\"\\u001f\\t\"");

    JSONObject o("{\"k\":[1,{\"x\":\"y\"}]}");
    JSONStringer viaModel;
    // The model only feeds the stringer, which sets the layout; hence no space after the colon
    // here.
    o.writeTo(viaModel);
    EXPECT_EQ(viaModel.toString(), "{\"k\":[1,{\"x\":\"y\"}]}");
}

TEST(KitJson, ArrayFillChecksItsRange) {
    std::vector<int> v(4, 0);
    agekit::JsonHelper::ArrayFill(&v, 7);
    EXPECT_EQ(v, (std::vector<int>{7, 7, 7, 7}));
    // The start is included and the end is not: 1 to 3 fills indexes 1 and 2.
    agekit::JsonHelper::ArrayFill(&v, 1, 3, 2);
    EXPECT_EQ(v, (std::vector<int>{7, 2, 2, 7}));
    EXPECT_THROW(agekit::JsonHelper::ArrayFill<int>(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(agekit::JsonHelper::ArrayFill(&v, -1, 2, 0), std::out_of_range);
    // An empty range is an error rather than a call without effect, as is an end past the size, 5
    // against 4 below.
    EXPECT_THROW(agekit::JsonHelper::ArrayFill(&v, 2, 2, 0), std::out_of_range);
    EXPECT_THROW(agekit::JsonHelper::ArrayFill(&v, 0, 5, 0), std::out_of_range);
}

}  // namespace
