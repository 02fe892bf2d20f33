// The prompt the application installs: the toolkit's boxes, and the program's own box where buttons are relabelled.
#pragma once

#include "foundation/ui/MessageBox.h"

namespace vd {

class ProductPrompt final : public WindowPrompt {
public:
    // Shows the product message box with the style's button set and icon and the caller's button records;
    // the answer comes back as a window id (wxID_YES, wxID_NO, wxID_CANCEL, wxID_OK).
    int MessageBoxWithButtons(const std::wstring& message, const std::wstring& caption, long style,
                              const std::vector<stMessageBoxBtnData>& buttons) override;
    // The same box with its remembered answer and extra check box, as the prompt seam describes.
    int MessageBoxRemembered(const std::wstring& message, const std::wstring& caption, long style,
                             const std::vector<stMessageBoxBtnData>& buttons, unsigned& savedValue,
                             const std::wstring& auxLabel, bool& auxChecked) override;
};

} // namespace vd
