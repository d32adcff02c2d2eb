/*
 * Checks helpers that turn text into values and back: JSON strings, tag templates, a map stored as
 * two lists and header attributes, plus a one-frame wait tied to a component. The first three
 * tests run inside an application whose driver advances time and hands over the logged errors; the
 * last two need no application.
 */
#include "framework/util/ExtensionMethodsUtill.h"
#include "framework/util/HeaderAttribute.h"
#include "framework/util/SerializableDictionary.h"
#include "framework/util/TMPText_Tag.h"
#include "host/ui/Markup.h"
#include "support/AppTest.h"

using testing::EndsWith;
using testing::HasSubstr;
using Vosk::Utill::ExtensionMethodsUtill;

namespace {

using UtilitiesTest = AppTest;

TEST_F(UtilitiesTest, ReadsVectorsAndColoursFromText) {
    const Gostop::JsonDictionary json{{"scale", "(1.0, 2.5, -3)"},
                                      {"tint", "RGBA(1.000, 0.500, 0.000, 1.000)"},
                                      {"short", "(2, 2)"},
                                      {"word", "(1, two, 3)"}};
    EXPECT_EQ(ExtensionMethodsUtill::GetVector3(json, "scale"), Host::Vector3(1, 2.5, -3));
    EXPECT_EQ(ExtensionMethodsUtill::GetColor(json, "tint"), QColor::fromRgbF(1, 0.5, 0));
    EXPECT_THROW(ExtensionMethodsUtill::GetVector3(json, "word"), Gostop::JsonError);

    // Two components are too few for a vector or a colour, so a default comes back and an error is
    // logged. A component that is not a number throws instead.
    EXPECT_EQ(ExtensionMethodsUtill::GetVector3(json, "short"), Host::Vector3(1, 1, 1));
    EXPECT_EQ(ExtensionMethodsUtill::GetColor(json, "short"), Qt::white);
    EXPECT_THAT(driver.TakeErrors(),
                testing::ElementsAre(EndsWith("GetVector3 Error : (2, 2)"), EndsWith("GetColor Error : (2, 2)")));
}

TEST_F(UtilitiesTest, WaitingAFrameEndsWithTheComponent) {
    auto* kept = static_cast<Host::Component*>(Make("Button {}"));
    auto* destroyed = static_cast<Host::Component*>(Make("Button {}"));
    const auto completed = ExtensionMethodsUtill::WaitOneFrameAsync(kept);
    const auto ended = ExtensionMethodsUtill::WaitOneFrameAsync(destroyed);
    EXPECT_TRUE(completed.IsPending());
    // Its task reports Ended after the wait, while the task of the surviving component completes.
    Host::Destroy(destroyed);
    driver.Wait(16);
    EXPECT_TRUE(completed.IsDone());
    EXPECT_EQ(ended.Status(), Host::TaskStatus::Ended);
}

TEST_F(UtilitiesTest, ATagTemplateWrapsItsValuesInTagsThatLabelsUnderstand) {
    auto& text = *Host::Find<Vosk::TMPExtention::TMPText_Tag>(
        Make(R"(TMPText_Tag { inputText: "{1}: {0}점"; tags: ["<b><color=red>", ""] })"));
    text.TagSetList.at(0).InputValue = "7";
    // A value that looks like a placeholder must come out as it is. Closing tags repeat the
    // opening ones in the same order, attribute included, and toRichText still has to nest them.
    text.TagSetList.at(1).InputValue = "{me}";
    EXPECT_EQ(text.MakeTagString(), "{me}: <b><color=red>7</b></color=red>점");
    EXPECT_THAT(Host::Markup::toRichText(Host::ToQString(text.MakeTagString()), 40).toStdString(),
                HasSubstr("7</span></span>점"));

    // One entry is left, so {1} has no value and the raw template comes back behind an error
    // prefix.
    text.TagSetList.pop_back();
    EXPECT_EQ(text.MakeTagString(), "Error = {1}: {0}점");
}

TEST(SerializableDictionary, RoundTripsAndRefusesListsThatDoNotPairUp) {
    SerializableDictionary<int, char> stored;
    stored.insert({{1, 'a'}, {2, 'b'}});
    stored.OnBeforeSerialize();
    auto loaded = stored;
    // Key 3 is in the map but not in the lists, so loading, which rebuilds the map from the lists,
    // drops it.
    loaded[3] = 'c';
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded, stored);

    loaded.keys.push_back(1);
    EXPECT_THAT([&] { loaded.OnAfterDeserialize(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("3 keys and 2 values")));
    // Now three keys meet three values, but key 1 occurs twice.
    loaded.values.push_back('z');
    EXPECT_THROW(loaded.OnAfterDeserialize(), std::invalid_argument);
}

TEST(HeaderAttribute, ClampsItsHeightAndFallsBackToLightBlue) {
    const HeaderAttribute header("Cards", 20, "no colour");
    EXPECT_EQ(header.textHeightIncrease, 8);
    EXPECT_EQ(header.color, QColor(173, 216, 230));
    EXPECT_EQ(HeaderAttribute("", 5, "#ff0000").textHeightIncrease, 2);
}

} // namespace
