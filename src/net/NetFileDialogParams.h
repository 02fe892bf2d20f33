// What a caller asks of the remote Open and Save As dialog: which action buttons it shows and enables, with
// their labels, and how it behaves; and the button and control states the dialog takes from that request.
#pragma once

#include <array>
#include <cstdint>

#include <wx/string.h>

#include "net/NetUserData.h"

namespace korta {

// buttonStyles: an enable flag counts only with its show flag.
inline constexpr std::uint32_t NET_BTN_STYLE_DEFAULT = 0;
inline constexpr std::uint32_t NET_BTN_STYLE_SHOW_BUTTON = 1;
inline constexpr std::uint32_t NET_BTN_STYLE_ENABLE_BUTTON = 2;
inline constexpr std::uint32_t NET_BTN_STYLE_SHOW_FIRST_ALT_BUTTON = 4;
inline constexpr std::uint32_t NET_BTN_STYLE_ENABLE_FIRST_ALT_BUTTON = 8;
inline constexpr std::uint32_t NET_BTN_STYLE_SHOW_SECOND_ALT_BUTTON = 16;
inline constexpr std::uint32_t NET_BTN_STYLE_ENABLE_SECOND_ALT_BUTTON = 32;
inline constexpr std::uint32_t NET_BTN_STYLE_SHOW_THIRD_ALT_BUTTON = 64;
inline constexpr std::uint32_t NET_BTN_STYLE_ENABLE_THIRD_ALT_BUTTON = 128;
inline constexpr std::uint32_t NET_BTN_STYLE_ALL_ALT = 252;

// styles
inline constexpr std::uint32_t NET_STYLE_DEFAULT = 0;
inline constexpr std::uint32_t NET_STYLE_RETURN_FILE_NAME = 2;
inline constexpr std::uint32_t NET_STYLE_RETURN_FOLDER_NAME = 4;
inline constexpr std::uint32_t NET_STYLE_RETURN_FILE_OR_FOLDER_NAME = 6;
inline constexpr std::uint32_t NET_STYLE_MODAL = 8;
inline constexpr std::uint32_t NET_STYLE_SINGLE_SELECTION = 16;
inline constexpr std::uint32_t NET_STYLE_HIDE_PROGRESS = 32;
inline constexpr std::uint32_t NET_STYLE_FORCE_CONNECT = 64;

struct NET_SHOW_FILEDLG_PARAMS {
    std::uint32_t buttonStyles = NET_BTN_STYLE_DEFAULT;
    std::uint32_t styles = NET_STYLE_DEFAULT;
    wxString buttonText;     // the main action button's label (Open mode)
    wxString altButton1Text; // the alternate buttons' labels (Open mode)
    wxString altButton2Text;
    wxString altButton3Text;
    NET_USER_DATA userData; // handed back with the dialog's results
};

inline const NET_SHOW_FILEDLG_PARAMS NET_SHOW_FILEDLG_DEFAULT{};

// One action button of the dialog: the main one, then the three alternates.
struct FileDialogButton {
    bool shown = false;
    bool enabled = false;
    wxString label;
};

// The states the dialog sets from a request before it is shown.
struct FileDialogSetup {
    wxString title;
    std::array<FileDialogButton, 4> buttons;
    bool returnNameOnly = false;     // the dialog hands back the chosen name instead of transferring
    bool singleSelection = false;    // one entry at a time in the remote list
    bool closeAfterTransferForced = false; // the close-after-transfer box ticked and disabled
    bool progressHidden = false;
};

// Open mode: a request without button flags gets one enabled "Open" button and the progress; otherwise the
// buttons asked for with the caller's labels, the main one hidden as soon as any alternate is asked for, and the
// alternates disabled until a file is chosen when only file names are handed back.
FileDialogSetup OpenDialogSetup(const NET_SHOW_FILEDLG_PARAMS& params);
// Save As mode: one "Save" button, or all three "Save First/Second/Third" alternates once any alternate flag is
// set, enabled where asked; the record's labels are not used and the progress is always shown.
FileDialogSetup SaveAsDialogSetup(const NET_SHOW_FILEDLG_PARAMS& params);

} // namespace korta
