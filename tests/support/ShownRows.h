// What each row of a two-way text session shows on both sides: "left | right" per row, "-" for a placeholder.
#pragma once

#include <string>

#include "model/MainTextWrapper.h"

namespace vdtest {

inline std::string ShownRows(CMainTextWrapper& w)
{
    std::string out;
    for (unsigned v = 1; v <= w.GetVirtCount(0); ++v) {
        for (unsigned char t = 0; t < 2; ++t) {
            unsigned length = 0;
            const char* text = w.GetLine(t, static_cast<int>(v), 0, &length);
            out += text && length > 0 ? std::string(text, length - 1) : std::string("-");
            out += t == 0 ? " | " : "\n";
        }
    }
    return out;
}

} // namespace vdtest
