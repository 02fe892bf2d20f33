// Answers modal dialogs the way a user does: each dialog is shown, and once its modal loop runs one of its
// buttons is clicked, so the dialog's own button handlers decide what it returns.
#pragma once

#include <functional>

#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace vdtest {

class ModalClicks : public wxModalDialogHook {
public:
    explicit ModalClicks(int buttonId, std::function<void(wxDialog*)> inspect = {})
        : buttonId_(buttonId), inspect_(std::move(inspect))
    {
        Register();
    }
    ~ModalClicks() override { Unregister(); }

    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        if (inspect_)
            inspect_(dialog);
        const int id = buttonId_;
        dialog->CallAfter([dialog, id] {
            wxCommandEvent click(wxEVT_BUTTON, id);
            click.SetEventObject(dialog->FindWindow(id));
            dialog->GetEventHandler()->ProcessEvent(click);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    int buttonId_;
    std::function<void(wxDialog*)> inspect_;
};

} // namespace vdtest
