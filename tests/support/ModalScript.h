// Works modal dialogs the way a user does once they are up: each dialog is shown, and once its modal loop runs
// the script fills it and presses its buttons; a dialog the script leaves open is cancelled.
#pragma once

#include <functional>

#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace vdtest {

class ModalScript : public wxModalDialogHook {
public:
    explicit ModalScript(std::function<void(wxDialog*)> script) : script_(std::move(script)) { Register(); }
    ~ModalScript() override { Unregister(); }

    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        dialog->CallAfter([this, dialog] {
            script_(dialog);
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog*)> script_;
};

} // namespace vdtest
