// A prompt for tests: installs itself, keeps the last message box asked for and gives a chosen answer.
#pragma once

#include <string>

#include <wx/defs.h>

#include "foundation/services/Prompt.h"

namespace vdtest {

class RecordingPrompt : public vd::Prompt {
public:
    explicit RecordingPrompt(int answer = wxID_OK) : answer(answer) { vd::InstallPrompt(this); }
    ~RecordingPrompt() override { vd::InstallPrompt(nullptr); }

    int MessageBox(const std::wstring& message, const std::wstring& caption, long style) override
    {
        ++asked;
        this->message = message;
        this->caption = caption;
        this->style = style;
        return answer;
    }

    int answer;
    int asked = 0;
    std::wstring message, caption;
    long style = 0;
};

} // namespace vdtest
