// What an edit of a table session's settings (the properties dialog) asks of the open session showing it.
#pragma once

#include <array>
#include <string>

class vdSessionDetails;

namespace vd {

// The settings of a table session whose change the open session acts on, taken from its record; each array
// holds side 1, then side 2.
struct TableSessionSettings {
    std::array<std::wstring, 2> inputs;
    std::array<std::wstring, 2> sheets;
    std::array<std::wstring, 2> separators;
    std::array<int, 2> headerRows{};
    // The ignore texts and the case flag.
    std::wstring ignore;
    int show = 0;

    static TableSessionSettings Of(const vdSessionDetails& d);
    // The same with each side's separator the one the open compare read it with, where it has one: an edit is
    // measured against what the tables on screen were read with.
    static TableSessionSettings Shown(const vdSessionDetails& d);
};

struct TableSettingsChange {
    std::array<bool, 2> newInput{};
    // Read again on the next compare: another separator, sheet or header row.
    std::array<bool, 2> reread{};
    std::array<bool, 2> sheet{};
    bool ignore = false;
    bool show = false;

    static TableSettingsChange Between(const TableSessionSettings& before, const TableSessionSettings& after);
    // The tables on screen no longer stand for the settings: the session asks to be compared again.
    bool Recompare() const
    {
        return newInput[0] || newInput[1] || reread[0] || reread[1] || ignore;
    }
};

} // namespace vd
