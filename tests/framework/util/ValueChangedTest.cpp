/*
 * Checks who hears of a change and in which order, when listeners are registered again, cleared or
 * destroyed, and when the record that holds them is copied or moved.
 */
#include "framework/util/ValueChanged.h"

#include <gtest/gtest.h>

namespace {

struct Purse : ValueChanged<Purse> {
    int money = 0;

    // The defaulted comparison includes the base, whose listeners must not count: a copy without
    // them still equals its source.
    bool operator==(const Purse&) const = default;
};

struct Widget : QObject {
    std::string calls;

    void First(int value) { calls += fmt::format("a{}", value); }
    void Second(int value) { calls += fmt::format("b{}", value); }
    void Refresh() { calls += "r"; }
};

TEST(ValueChanged, CallsEachListenerOnceInOrderEvenForTheSameValue) {
    ValueChanged<int> value(7);
    Widget widget;
    value.OnValueChanged(&widget, &Widget::First);
    value.OnValueChanged(&widget, &Widget::Second);
    for (int twice = 0; twice < 2; ++twice)
        value.OnValueChanged(&widget, [&] { widget.Refresh(); });
    // Registering the same method again moves it to the end, hence b, r, a. The lambda from the
    // loop has one type and one owner, so it also counts once.
    value.OnValueChanged(&widget, &Widget::First);

    value.SetValue(7);
    EXPECT_EQ(widget.calls, "b7ra7");

    value.ValueChangedClear();
    value.SetValue(8);
    EXPECT_EQ(widget.calls, "b7ra7");
    EXPECT_EQ(value.Value(), 8);
}

TEST(ValueChanged, AListenerDroppedDuringANotificationIsNotCalled) {
    ValueChanged<int> value;
    Widget first;
    auto doomed = std::make_unique<Widget>();
    Widget survivor;
    Widget cleared;
    // This runs inside the notification, so the list of listeners changes while it is being
    // walked.
    value.OnValueChanged(&first, [&] { doomed.reset(); });
    value.OnValueChanged(doomed.get(), [] { ADD_FAILURE() << "its owner is gone"; });
    value.OnValueChanged(&survivor, &Widget::Refresh);
    value.OnValueChanged(&first, [&] { value.ValueChangedClear(); });
    value.OnValueChanged(&cleared, &Widget::Refresh);

    value.SetValue(1);
    EXPECT_EQ(survivor.calls, "r");
    EXPECT_EQ(cleared.calls, "");
}

TEST(ValueChanged, ListenersStayWithTheRecordTheyRegisteredOn) {
    Purse live;
    QObject owner;
    std::vector<int> seen;
    live.OnValueChanged(&owner, [&](const Purse& purse) { seen.push_back(purse.money); });

    Purse copy = live;
    EXPECT_EQ(copy, live);
    copy.money = 5;
    copy.NotifyChanged();
    EXPECT_TRUE(seen.empty());

    // Assignment brings the money over but leaves the target's own listeners in place.
    live = std::move(copy);
    live.NotifyChanged();
    EXPECT_EQ(seen, std::vector{5});
}

} // namespace
