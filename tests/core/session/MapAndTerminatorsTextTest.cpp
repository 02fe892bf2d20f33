// The status bar's map kind and line-terminator list of text and table sessions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/MapAndTerminatorsText.h"

namespace {

TEST(MapAndTerminatorsText, TextSessionsNameTheShownMapThenEachInputsTerminators)
{
    const std::wstring dos = L"DOS (CR/LF)", unix = L"Unix(LF)", mac = L"Mac (CR)";
    struct Case {
        bool showMaps, scaled;
        std::vector<std::wstring> terminators;
        std::wstring told;
    };
    const Case cases[] = {
        {true, true, {dos, unix}, L"Scaled Map  DOS (CR/LF) | Unix(LF)"},
        {true, false, {unix, mac}, L"Scrollable Map  Unix(LF) | Mac (CR)"},
        {true, false, {mac, dos, unix}, L"Scrollable Map  Mac (CR) | DOS (CR/LF) | Unix(LF)"},
        // Hidden maps leave the list alone, without the blanks that part it from a map kind.
        {false, true, {dos, dos}, L"DOS (CR/LF) | DOS (CR/LF)"},
        {false, false, {unix, mac, dos}, L"Unix(LF) | Mac (CR) | DOS (CR/LF)"},
        // No terminators: the map kind alone, or nothing.
        {true, true, {}, L"Scaled Map"},
        {false, false, {}, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextMapAndTerminatorsText(c.showMaps, c.scaled, c.terminators), c.told) << c.told;
}

TEST(MapAndTerminatorsText, TableSessionsNameTheMapKindAlone)
{
    EXPECT_EQ(TableMapText(true), L"Scaled Map");
    EXPECT_EQ(TableMapText(false), L"Scrollable Map");
}

} // namespace
