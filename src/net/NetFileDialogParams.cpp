// The remote file dialog's button and control states for an Open or a Save As request.
#include "net/NetFileDialogParams.h"

#include <wx/intl.h>

namespace korta {

namespace {

struct AltFlags {
    std::uint32_t show;
    std::uint32_t enable;
};

constexpr AltFlags kAltFlags[] = {
    {NET_BTN_STYLE_SHOW_FIRST_ALT_BUTTON, NET_BTN_STYLE_ENABLE_FIRST_ALT_BUTTON},
    {NET_BTN_STYLE_SHOW_SECOND_ALT_BUTTON, NET_BTN_STYLE_ENABLE_SECOND_ALT_BUTTON},
    {NET_BTN_STYLE_SHOW_THIRD_ALT_BUTTON, NET_BTN_STYLE_ENABLE_THIRD_ALT_BUTTON},
};

FileDialogButton Button(std::uint32_t styles, std::uint32_t show, std::uint32_t enable, const wxString& label)
{
    FileDialogButton button;
    button.shown = (styles & show) != 0;
    button.enabled = button.shown && (styles & enable) != 0;
    if (button.shown)
        button.label = label;
    return button;
}

} // namespace

FileDialogSetup OpenDialogSetup(const NET_SHOW_FILEDLG_PARAMS& params)
{
    FileDialogSetup setup;
    setup.title = _("FTP Open");
    setup.returnNameOnly = (params.styles & NET_STYLE_RETURN_FILE_OR_FOLDER_NAME) != 0;
    setup.singleSelection = (params.styles & NET_STYLE_SINGLE_SELECTION) != 0;
    setup.closeAfterTransferForced = (params.styles & NET_STYLE_MODAL) != 0;
    setup.progressHidden = (params.styles & NET_STYLE_HIDE_PROGRESS) != 0;
    if (params.buttonStyles == NET_BTN_STYLE_DEFAULT) {
        // A request that names no button still needs one to open with.
        setup.buttons[0] = {true, true, _("Open")};
        setup.progressHidden = false;
        return setup;
    }
    setup.buttons[0] = Button(params.buttonStyles, NET_BTN_STYLE_SHOW_BUTTON, NET_BTN_STYLE_ENABLE_BUTTON,
                              params.buttonText);
    if ((params.buttonStyles & NET_BTN_STYLE_ALL_ALT) == 0)
        return setup;
    const wxString* labels[] = {&params.altButton1Text, &params.altButton2Text, &params.altButton3Text};
    // Handing back file names only, an alternate waits for a file to be chosen.
    const bool fileNamesOnly =
        (params.styles & NET_STYLE_RETURN_FILE_OR_FOLDER_NAME) == NET_STYLE_RETURN_FILE_NAME;
    for (std::size_t i = 0; i < 3; ++i) {
        setup.buttons[i + 1] = Button(params.buttonStyles, kAltFlags[i].show, kAltFlags[i].enable, *labels[i]);
        if (fileNamesOnly)
            setup.buttons[i + 1].enabled = false;
    }
    setup.buttons[0] = {};
    return setup;
}

FileDialogSetup SaveAsDialogSetup(const NET_SHOW_FILEDLG_PARAMS& params)
{
    FileDialogSetup setup;
    setup.title = _("FTP Save As");
    setup.singleSelection = (params.styles & NET_STYLE_SINGLE_SELECTION) != 0;
    if ((params.buttonStyles & NET_BTN_STYLE_ALL_ALT) == 0) {
        setup.buttons[0] = {true, true, _("Save")};
        return setup;
    }
    const wxString labels[] = {_("Save First"), _("Save Second"), _("Save Third")};
    for (std::size_t i = 0; i < 3; ++i)
        setup.buttons[i + 1] = {true, (params.buttonStyles & kAltFlags[i].enable) != 0, labels[i]};
    return setup;
}

} // namespace korta
