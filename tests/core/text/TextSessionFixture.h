// A compared text session on real files for the controller's operation tests: the plain frame, its
// controller, the files in a temporary folder, and a compare run to its end.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "TextFrameFixture.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"

namespace vdtest {

// A small random text for the sweeps: fewer than `maxLines` lines, each drawn from `lines`, so that repeated lines
// put blocks beside each other, before a file's first line and into empty files.
inline std::string RandomText(std::mt19937& random, const std::vector<std::string>& lines, unsigned maxLines)
{
    std::string text;
    for (unsigned i = random() % maxLines; i > 0; --i)
        text += lines[random() % lines.size()] + "\n";
    return text;
}

struct TextSession {
    explicit TextSession(int mode = VD_MODE_TEXT) : frame(mode), tm(&frame, mode == VD_MODE_TEXT_3WAY ? 1 : 0)
    {
        InstallTestCompareBody();
        frame.controller = &tm;
        tm.OnInitialUpdateTM(true, false, false, true);
    }
    // Loads file contents into panes 1, 2 (and 3) and compares them; false when the compare did not end.
    bool Open(const std::string& a, const std::string& b, const std::string& c = {},
              const char* names[3] = nullptr)
    {
        static const char* defaults[3] = {"left.txt", "right.txt", "third.txt"};
        const char** n = names ? names : defaults;
        const std::string texts[3] = {a, b, c};
        const int panes = frame.m_mode == VD_MODE_TEXT_3WAY ? 3 : 2;
        for (int pane = 1; pane <= panes; ++pane) {
            paths[pane - 1] = dir.write(n[pane - 1], texts[pane - 1]).wstring();
            if (tm.LoadFileText(static_cast<unsigned char>(pane), &paths[pane - 1], true, false, false, false, false,
                                false, false, true) != 1u)
                return false;
        }
        return Compare();
    }
    bool Compare()
    {
        tm.CompareAll();
        return frame.RunUntilCompared();
    }
    FakeList& L(int pane) { return frame.L(static_cast<vd::TextList>(pane - 1)); }

    TempDir dir;
    FakeTextFrame frame;
    CTextModes tm;
    std::wstring paths[3];
};

} // namespace vdtest
