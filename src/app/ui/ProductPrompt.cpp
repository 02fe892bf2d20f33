// The application's prompt: questions whose buttons carry the caller's labels go to the product message box.
#include "app/ui/ProductPrompt.h"

#include <algorithm>

#include "app/ui/VeldaneXApp.h"

namespace vd {

namespace {

unsigned MessageTypeOf(long style)
{
    if ((style & wxYES_NO) && (style & wxCANCEL))
        return kMsgTypeYesNoCancel;
    if (style & wxYES_NO)
        return kMsgTypeYesNo;
    if (style & wxCANCEL)
        return kMsgTypeOKCancel;
    return kMsgTypeOK;
}

unsigned IconOf(long style)
{
    for (const long icon : {wxICON_ERROR, wxICON_WARNING, wxICON_QUESTION})
        if (style & icon)
            return static_cast<unsigned>(icon);
    return static_cast<unsigned>(wxICON_INFORMATION);
}

} // namespace

int ProductPrompt::MessageBoxWithButtons(const std::wstring& message, const std::wstring&, long style,
                                         const std::vector<stMessageBoxBtnData>& buttons)
{
    return OnMainThread([&] {
        // Asked every time: these questions keep no answer of their own.
        unsigned saved = 1;
        return WindowIdOfAnswer(VeldaneXApp::VDxMessageBoxEx(message.c_str(), 0, saved, MessageTypeOf(style),
                                                       IconOf(style), nullptr, nullptr, 0, &buttons, nullptr,
                                                       nullptr));
    });
}

int ProductPrompt::MessageBoxRemembered(const std::wstring& message, const std::wstring&, long style,
                                        const std::vector<stMessageBoxBtnData>& buttons, unsigned& savedValue,
                                        const std::wstring& auxLabel, bool& auxChecked)
{
    // The box takes its Abort answer only when a record asks for it.
    const bool abort = std::any_of(buttons.begin(), buttons.end(), [](const stMessageBoxBtnData& b) {
        return b.uiBtnId_ == kMsgIdAbort && b.bShow_;
    });
    return OnMainThread([&] {
        // The extra check box's state is taken only when the box offers it.
        bool ticked = auxChecked;
        const int answer = WindowIdOfAnswer(VeldaneXApp::VDxMessageBoxEx(
            message.c_str(), 0, savedValue, MessageTypeOf(style), IconOf(style), nullptr, nullptr, abort ? 1 : 0,
            &buttons,
            auxLabel.empty() ? nullptr : auxLabel.c_str(), auxLabel.empty() ? nullptr : &ticked));
        auxChecked = ticked;
        return answer;
    });
}

} // namespace vd
