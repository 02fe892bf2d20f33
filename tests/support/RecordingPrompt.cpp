/*
 * Every box that gets asked ends in MessageBox, which logs the call and picks the answer; the
 * richer forms first store or set their own extras, then pass on to it. The object is the
 * installed prompt from construction to destruction.
 */
#include "support/RecordingPrompt.h"

namespace vdtest {

RecordingPrompt::RecordingPrompt(int answer) : answer(answer) { vd::InstallPrompt(this); }

RecordingPrompt::RecordingPrompt(std::deque<int> queued, int answer) : answer(answer), queued(std::move(queued))
{
    vd::InstallPrompt(this);
}

// Installs null, not whichever prompt was there before, so nested recorders do not restore one
// another.
RecordingPrompt::~RecordingPrompt() { vd::InstallPrompt(nullptr); }

int RecordingPrompt::MessageBox(const std::wstring& message, const std::wstring& caption, long style)
{
    ++asked;
    this->message = message;
    this->caption = caption;
    this->style = style;
    messages.push_back(message);
    // With queued {2, 5} and answer 1, four calls return 2, 5, 1, 1.
    if (queued.empty())
        return answer;
    const int next = queued.front();
    queued.pop_front();
    return next;
}

int RecordingPrompt::MessageBoxWithCheck(const std::wstring& message, const std::wstring& caption, long style,
                                         bool& doNotShowAgain)
{
    doNotShowAgain = tick;
    return MessageBox(message, caption, style);
}

int RecordingPrompt::MessageBoxWithButtons(const std::wstring& message, const std::wstring& caption, long style,
                                           const std::vector<stMessageBoxBtnData>& shown)
{
    buttons = shown;
    return MessageBox(message, caption, style);
}

int RecordingPrompt::MessageBoxRemembered(const std::wstring& message, const std::wstring& caption, long style,
                                          const std::vector<stMessageBoxBtnData>& shown, unsigned& saved,
                                          const std::wstring& label, bool& auxChecked)
{
    savedIn = saved;
    auxLabel = label;
    // Bit 0 decides: 3 asks here, 2 goes to the base class, with savedIn and auxLabel already
    // recorded.
    if (!(saved & 1))
        return vd::Prompt::MessageBoxRemembered(message, caption, style, shown, saved, label, auxChecked);
    if (!label.empty())
        auxChecked = auxTick;
    const int given = MessageBoxWithButtons(message, caption, style, shown);
    // The default 1 keeps bit 0 set, so the next call with this variable asks again.
    saved = savedOut;
    return given;
}

} // namespace vdtest
