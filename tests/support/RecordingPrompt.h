// A prompt for tests: installs itself, keeps the message boxes asked for (and the button records of the last
// one that had them) and gives a chosen answer (the queued answers first, in turn, then the standing one),
// ticking "do not show again" when told to.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <wx/defs.h>

#include "foundation/services/Prompt.h"

namespace vdtest {

class RecordingPrompt : public vd::Prompt {
public:
    explicit RecordingPrompt(int answer = wxID_OK);
    RecordingPrompt(std::deque<int> queued, int answer);
    ~RecordingPrompt() override;

    int MessageBox(const std::wstring& message, const std::wstring& caption, long style) override;
    // Answers like MessageBox, with the "do not show again" box ticked as `tick` says.
    int MessageBoxWithCheck(const std::wstring& message, const std::wstring& caption, long style,
                            bool& doNotShowAgain) override;
    // Answers like MessageBox and keeps the button records.
    int MessageBoxWithButtons(const std::wstring& message, const std::wstring& caption, long style,
                              const std::vector<stMessageBoxBtnData>& shown) override;
    // Answers like MessageBoxWithButtons; keeps the saved value and the extra label it was given, and ticks the
    // extra check box as `auxTick` says when there is one. A remembered answer comes back without asking.
    int MessageBoxRemembered(const std::wstring& message, const std::wstring& caption, long style,
                             const std::vector<stMessageBoxBtnData>& shown, unsigned& saved,
                             const std::wstring& label, bool& auxChecked) override;

    int answer;
    bool tick = false;
    bool auxTick = false;
    unsigned savedIn = 0, savedOut = 1;
    std::wstring auxLabel;
    std::vector<stMessageBoxBtnData> buttons;
    std::deque<int> queued;
    int asked = 0;
    std::vector<std::wstring> messages;
    std::wstring message, caption;
    long style = 0;
};

} // namespace vdtest
