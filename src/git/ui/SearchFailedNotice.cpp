/*
 * Shows the reason unchanged in a box with a translated title, an OK button and a warning icon.
 */
#include "git/ui/SearchFailedNotice.h"

#include <wx/defs.h>

#include "foundation/services/Prompt.h"
#include "foundation/text/Translated.h"

namespace vdgit::ui {

void WarnSearchFailed(const std::wstring& reason)
{
    vd::GetPrompt().MessageBox(reason, vd::Tr("Veldane"), wxOK | wxICON_WARNING);
}

} // namespace vdgit::ui
