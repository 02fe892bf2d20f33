// Answers the question whether open sessions take changed defaults with "defaults only", and no other dialog,
// for tests of the options that are not about that question.
#pragma once

#include <wx/modalhook.h>

#include "app/ui/UpdateActiveSession.h"

namespace vdtest {

class DefaultsOnlyAnswer : public wxModalDialogHook {
public:
    DefaultsOnlyAnswer() { Register(); }
    ~DefaultsOnlyAnswer() override { Unregister(); }

protected:
    // The question opens at "defaults only"; ending it unchanged is that answer.
    int Enter(wxDialog* dialog) override
    {
        return dynamic_cast<vdxUpdateActiveSession*>(dialog) ? wxID_OK : wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

} // namespace vdtest
