/*
 * Builds one dialog that holds the themed controls in their various looks, then works a switch and
 * a text field in it and takes a snapshot. It catches a control that no longer loads as well as
 * one that loads but ignores input.
 */
#include "framework/popup/DialogFixture.h"
#include "framework/widgets/Toggle.h"

namespace {

using ThemeTest = DialogFixture;

TEST_F(ThemeTest, EveryControlLoadsAndTakesInput) {
    QQuickItem* sheet = Make(R"(import Theme
        DialogFrame {
            title: "모든 부품"
            overlay: CloseButton {}
            Heading { width: parent.width; text: "큰 제목" }
            Row {
                Repeater {
                    model: ["gold", "white", "red", "blue", "green"]
                    DisplayText { look: modelData; text: "고!" }
                }
            }
            DisplayText { width: parent.width; text: "1억 2345만 6789냥을 모두 땄습니다" }
            Divider { width: parent.width }
            Row {
                spacing: 12
                Repeater {
                    model: ["paper", "inset", "green", "lacquer", "night"]
                    Panel { width: 142; height: 100; look: modelData }
                }
            }
            Row {
                spacing: 24
                ToggleSwitch { objectName: "switch" }
                ToggleSwitch {}
                CheckBox { text: "동의"; isOn: true }
                CheckBox { text: "" }
            }
            TextField { objectName: "field"; width: parent.width; placeholder: "별명" }
            ButtonRow { TextButton { look: "red"; text: "고" } TextButton { look: "green"; text: "스톱" } }
            ButtonRow {
                DialogButton { text: "확인"; interactable: false }
                DialogButton { text: "취소"; interactable: false; buttonType: PopupButton.CANCEL }
            }
        })");
    // Make gives null when the template fails to load, and the steps below need the sheet.
    ASSERT_TRUE(sheet);
    std::vector<bool> changes;
    // Find yields the first toggle in the sheet, which is the one named "switch". The sheet is
    // passed as the owner of the listener.
    Host::Find<Toggle>(sheet)->OnValueChanged(sheet, [&](bool isOn) { changes.push_back(isOn); });
    Settle();

    // The field is tapped last so that it has the focus when the text is typed.
    EXPECT_TRUE(driver.Tap("switch") && driver.Tap("field"));
    driver.Type("타짜");
    Settle();
    // The switch starts off, so one tap gives a single change to true.
    EXPECT_THAT(changes, testing::ElementsAre(true));
    EXPECT_TRUE(driver.Sees("타짜"));
    // The placeholder has to give way once the field holds text.
    EXPECT_FALSE(driver.Sees("별명"));
    Snap("theme");
}

} // namespace
