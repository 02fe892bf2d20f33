// Text of numbered lines "line 1".."line N", every changedEvery-th line carrying a tag, so two calls with different
// tags give a pair that differs at known lines.
#pragma once

#include <string>

inline std::string NumberedLines(int count, int changedEvery, const char* tag)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + (i % changedEvery == 0 ? tag : "") + "\n";
    return text;
}
