// Runs a dialog modally while a script works it as a user would; a script that leaves it open ends it.
#pragma once

#include <functional>

#include <wx/dialog.h>

namespace vdtest {

template <typename Dialog>
int RunModalScript(Dialog& dlg, std::function<void(Dialog&)> script)
{
    dlg.CallAfter([&dlg, script] {
        script(dlg);
        // A test must never wait on a dialog nobody closes.
        if (dlg.IsModal())
            dlg.EndModal(0);
    });
    return dlg.ShowModal();
}

} // namespace vdtest
