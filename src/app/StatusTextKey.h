// The key of the folder status-text cache: everything the texts of a row depend on.
#pragma once

#include <compare>
#include <cstdint>

struct StatusTextKey {
    std::uint32_t dwStatus = 0; // the row's status bits
    int iCompareMode = 0;       // texts differ between folder, three-way and sync compares
    bool bThreeWay = false;     // three panes name a third side
    std::uint8_t btSide1 = 0, btSide2 = 0, btSide3 = 0; // per-side status codes

    auto operator<=>(const StatusTextKey&) const = default;
};
