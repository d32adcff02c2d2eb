/*
 * Checks how JSON values are read, parsed and written. The reading tests wrap a single value under
 * the key k and ask for it as different types, which separates three outcomes: a conversion, a
 * JsonError, and a neutral value with a logged warning. The writing tests compare whole texts, so
 * the order of the keys counts as well as the values. The last two reuse one dictionary for
 * several passes of a JsonWriter and expect no trace of the earlier passes.
 */
#include "engine/Json.h"

#include "engine/Card.h"
#include "engine/LogCapture.h"

#include <gmock/gmock.h>

namespace Gostop::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Doubled braces are literal ones in a format string, so Holding("5") parses {"k":5}. The value
// has to be valid JSON, with its quotes if it is a string, or value() throws.
JsonDictionary Holding(std::string_view value) {
    return JsonDictionary::Parse(fmt::format(R"({{"k":{}}})", value)).value();
}

TEST(Json, ConvertsBetweenKinds) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text may have spaces or a plus
    // sign around the number. The two longest numbers have more digits than a double can hold, so
    // a detour through one would change them.
    const std::pair<const char*, std::int64_t> longs[] = {{"2.5", 2},
                                                          {"3.5", 4},
                                                          {"true", 1},
                                                          {"null", 0},
                                                          {R"(" -12 ")", -12},
                                                          {R"("+7")", 7},
                                                          {R"("9009999999999999999")", 9009999999999999999},
                                                          {"9223372036854775807", INT64_MAX}};
    for (const auto& [text, expected] : longs)
        EXPECT_EQ(Holding(text).GetLong("k"), expected) << text;
    for (const char* text : {"true", "2", "0.5", R"("TRUE")"})
        EXPECT_TRUE(Holding(text).GetBool("k")) << text;
    // The default is true, so a false result can only come from the value itself.
    for (const char* text : {"false", "0", "null", R"("False")"})
        EXPECT_FALSE(Holding(text).GetBoolOrDefault("k", true)) << text;
    EXPECT_EQ(Holding(R"("0.25")").GetFloat("k"), 0.25f);
    // 4294967297 is 2^32 + 1; it stops at INT32_MAX, where cutting off the upper bits would give
    // 1.
    EXPECT_EQ(Holding("4294967297").GetInt("k"), INT32_MAX);
    // The fallback is for a missing key. Here the key exists with a value of another type, which
    // reads as an empty string.
    EXPECT_EQ(Holding("5").GetStringOrDefault("k", "fallback"), "");
}

TEST(Json, RefusesWhatCannotBeConverted) {
    // The last two are numbers, but too large: 9223372036854775808 is one more than INT64_MAX.
    for (const char* text : {"{}", "[]", R"("12x")", R"("")", R"("nan")", "1e19", "9223372036854775808"})
        EXPECT_THROW(Holding(text).GetLong("k"), JsonError) << text;
    // The number 2 reads as true, but a digit inside a string does not count as a bool.
    EXPECT_THROW(Holding(R"("1")").GetBool("k"), JsonError);
    EXPECT_THROW(Holding(R"("warn")").GetEnum<LOGLEVEL>("k"), JsonError);
    EXPECT_THROW(Holding("[]").RequireDictionary("k"), JsonError);
    // Items needs the whole list to be dictionaries and throws on the 1, while Item looks at one
    // entry and returns nothing for it.
    EXPECT_THROW(Holding("[{},1]").RequireList("k").Items(), JsonError);
    EXPECT_FALSE(Holding("[{},1]").RequireList("k").Item(1));
}

TEST(Json, MissingKeysWarnAndReadAsNeutral) {
    LogCapture log;
    const JsonDictionary json;
    // The OrDefault readers treat a missing key as normal and log nothing, which the empty log
    // below confirms.
    EXPECT_EQ(json.GetLongOrDefault("k", 3), 3);
    EXPECT_EQ(json.GetStringOrDefault("k", "x"), "x");
    EXPECT_THAT(log.Take(), IsEmpty());
    // Each of these four reads logs one warning and goes on with 0, an empty string, false or
    // nothing. The fifth line comes from "yes", because GetYN knows "y" but not the whole word.
    EXPECT_EQ(json.GetLong("k"), 0);
    EXPECT_EQ(json.GetString("k"), "");
    EXPECT_FALSE(json.GetBool("k"));
    EXPECT_FALSE(json.GetList("k"));
    EXPECT_TRUE(Holding(R"("y")").GetYN("k"));
    EXPECT_FALSE(Holding(R"("yes")").GetYN("k"));
    EXPECT_THAT(log.Take(), ElementsAre("[WARN]key = k / value is NOT long type error",
                                        "[WARN]key = k / value is NOT string type error!!",
                                        "[WARN]key = k / value is NOT bool type error!!</color>",
                                        "[WARN]key = k / value is NOT List type error!!",
                                        "[WARN]key = k / value is out of range : [yes]"));
}

TEST(Json, ParsingNeverThrows) {
    LogCapture log;
    EXPECT_FALSE(JsonDictionary::Parse("[1]"));
    EXPECT_FALSE(JsonDictionary::Parse(""));
    // Only the empty text has been logged so far: a list at the top level is turned down silently.
    EXPECT_THAT(log.Take(), ElementsAre("[WARN]Json Empty!!"));
    EXPECT_FALSE(JsonDictionary::Parse(R"({"a":1} x)"));
    // Nesting this deep has to end as a failed parse and must not exhaust the stack.
    EXPECT_FALSE(JsonDictionary::Parse(std::string(100000, '[')));
    EXPECT_EQ(log.Take().size(), 2u);
}

TEST(Json, WritesKeysInTheOrderGiven) {
    // The keys are deliberately out of alphabetical order, and "a" is added last, so sorting them
    // anywhere would change the text.
    const JsonDictionary inner{{"level", EnumName(LOGLEVEL::INFO)}};
    JsonDictionary json{{"z", inner}, {"list", JsonList{1, "two"}}, {"view", std::string_view("패")}};
    json["a"] = inner;
    EXPECT_EQ(fmt::format("{}", json), R"({"z":{"level":"INFO"},"list":[1,"two"],"view":"패","a":{"level":"INFO"}})");
}

// A record whose shape changes: members that come and go, and a list that grows and shrinks.
struct Shifting {
    std::string name;
    std::optional<int> extra;
    std::vector<Card> cards;
    std::optional<bool> last;

    // An absent optional leaves its key out and is not written as null, so the fields after it
    // move up by one place between passes.
    void WriteJson(JsonWriter& json) const {
        json("name", name);
        if (extra)
            json("extra", *extra);
        json.List("cards", cards);
        if (last)
            json("last", *last);
    }
};

TEST(Json, AKeptRecordWrittenAgainReadsAsIfBuiltAfresh) {
    using enum CARD_INDEX;
    // The same card as Card(M2_PEE1) but in another pile, so one state differs from the one before
    // only inside a list entry that already exists.
    Card moved(M2_PEE1);
    moved.DeckIndex = DECK_INDEX::SUB;
    const std::string longName = "longer than the space kept inside a text";
    // Going down the list, members appear and vanish before and after the cards, the name grows
    // and shrinks, and the card list goes through 1, 2, 3, 1, 0 and 1 entries.
    const Shifting states[] = {{"a", std::nullopt, {Card(M1_CAP)}, true},
                               {longName, 3, {Card(M1_CAP), Card(M2_PEE1)}, std::nullopt},
                               {longName, 3, {Card(M1_CAP), moved, Card(B_T_PEE)}, false},
                               {longName, 3, {moved}, std::nullopt},
                               {"b", std::nullopt, {}, std::nullopt},
                               {"b", 4, {Card(M3_CAP)}, std::nullopt}};
    JsonDictionary kept;
    for (const Shifting& state : states) {
        // A new writer goes over the same dictionary in each round, while afresh is built from
        // nothing. The kept one is read only after Finish.
        JsonWriter json(kept);
        json.Record("state", state);
        json("size", state.cards.size());
        json.Finish();
        const JsonDictionary afresh{{"state", JsonWriter::Build(state)}, {"size", state.cards.size()}};
        EXPECT_EQ(kept.ToString(), afresh.ToString());
    }
    // Compares with a fixed text as well, in case both ways of building are wrong in the same
    // manner.
    EXPECT_EQ(kept.ToString(), R"({"state":{"name":"b","extra":4,"cards":[{"card_index":"M3_CAP","index":8,)"
                               R"("card_index_open":false,"deck_index":"NONE","card_icon":0}]},"size":1})");
}

TEST(Json, ANameWrittenTwiceKeepsItsPlaceAndTakesTheLastValue) {
    JsonDictionary kept;
    // The first round builds the record, the second changes the final count and the third repeats
    // it. In each round the count is first written as 1, which must not remain.
    for (const int last : {2, 3, 3}) {
        JsonWriter json(kept);
        json("count", 1);
        json("name", "a");
        json("count", last);
        json.Finish();
        EXPECT_EQ(kept.ToString(), fmt::format(R"({{"count":{},"name":"a"}})", last));
    }
}

} // namespace
} // namespace Gostop::Testing
