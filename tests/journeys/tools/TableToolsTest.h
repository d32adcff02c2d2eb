// The fixture of the journeys through the non-release game's table.
#pragma once

#include "journeys/JourneyTest.h"

class TableToolsTest : public JourneyTest {
protected:
    TableToolsTest() { options.isRelease = false; }
    // The tools take quick taps, and none of them may open the console.
    void TearDown() override;

    // Opens the table, without missions and with the verbose log, and waits for the first question or turn.
    void Open(std::optional<Deal> deal = {});

    // Taps the control, scrolling to it if need be.
    bool Reach(std::string_view name) const;
    // Opens the debug menu and taps through its folders.
    void PressButton(std::string_view path) const;
    // Taps a button of the table's drawer.
    void UseDrawer(std::string_view name) const;
    // Replaces the text of the first field of that name.
    void Enter(std::string_view field, std::string_view text) const;

    // How many lines of the log hold the text, and the other one if it is given.
    std::ptrdiff_t Logged(std::string_view text, std::string_view alongside = {}) const;

private:
    std::vector<std::string> m_lines;
    Host::PlatformLog::Subscription m_log =
        Host::PlatformLog::Listen([this](const Host::LogEntry& entry) { m_lines.push_back(entry.text); });
};
