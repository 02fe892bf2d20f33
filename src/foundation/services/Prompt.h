// Questions and notices the core needs answered, without showing a window itself.
#pragma once

#include <string>
#include <vector>

#include "foundation/services/MessageBoxButtons.h"

namespace vd {

// Button sets and answers of a prompt, in the toolkit's style values (wxOK, wxYES_NO, wxID_YES...)
// so the window side can pass them straight through.
class Prompt {
public:
    virtual ~Prompt() = default;
    // Shows a message box and returns the answer (wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL).
    virtual int MessageBox(const std::wstring& message, const std::wstring& caption, long style) = 0;
    // The same with a "Do not show this message again" box; `doNotShowAgain` tells whether it was ticked.
    // A prompt that has no such box asks as MessageBox does and ticks nothing.
    virtual int MessageBoxWithCheck(const std::wstring& message, const std::wstring& caption, long style,
                                    bool& doNotShowAgain)
    {
        doNotShowAgain = false;
        return MessageBox(message, caption, style);
    }
    // The program's own box with some of its controls relabelled, hidden or made the default as `buttons` say
    // (MessageBoxControlId names them); same answers. A prompt without that box asks as MessageBox does.
    virtual int MessageBoxWithButtons(const std::wstring& message, const std::wstring& caption, long style,
                                      const std::vector<stMessageBoxBtnData>& buttons)
    {
        (void)buttons;
        return MessageBox(message, caption, style);
    }
    // The program's box with an answer it may remember: shown only while bit 0 of `savedValue` is set, else the
    // remembered answer (the value shifted right by one, a MessageBoxResult) comes back at once. Shown, the box
    // keeps its "do not show again" check box unless `buttons` hide it, and the choice and answer are written back
    // into `savedValue`. A non-empty `auxLabel` adds an extra check box, unticked, whose state comes back in
    // `auxChecked`; without one `auxChecked` is left alone. A record showing kMsgIdAbort gives the box its Abort
    // answer (an OK box keeps OK alone, and its close box aborts), which comes back as wxID_CANCEL. A prompt
    // without that box asks as MessageBoxWithButtons does and remembers nothing.
    virtual int MessageBoxRemembered(const std::wstring& message, const std::wstring& caption, long style,
                                     const std::vector<stMessageBoxBtnData>& buttons, unsigned& savedValue,
                                     const std::wstring& auxLabel, bool& auxChecked)
    {
        (void)auxLabel;
        (void)auxChecked;
        if (!(savedValue & 1))
            return WindowIdOfAnswer(static_cast<int>(savedValue >> 1));
        return MessageBoxWithButtons(message, caption, style, buttons);
    }
};

// The installed prompt: the window side's once it is installed, else the headless one, which
// logs the message and answers with the safe choice (cancel / no).
Prompt& GetPrompt();
// Installs (or with null removes) a prompt; the caller keeps ownership.
void InstallPrompt(Prompt* prompt);

} // namespace vd
