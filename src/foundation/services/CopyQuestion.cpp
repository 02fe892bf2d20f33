// The question asked before copied files are written into place.
#include "foundation/services/CopyQuestion.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/services/Prompt.h"

namespace vd {

bool ConfirmCopy(bool bOverwrites, unsigned& savedValue, bool* refusedUnasked)
{
    const bool shown = (savedValue & 1) != 0;
    const wxString text = bOverwrites ? wxGetTranslation("Do you really want to copy/overwrite marked files?")
                                      : wxGetTranslation("Do you really want to copy selected files?");
    bool aux = false;
    const int answer =
        GetPrompt().MessageBoxRemembered(text.ToStdWstring(), wxGetTranslation("Veldane").ToStdWstring(),
                                         wxYES_NO | wxICON_QUESTION, {}, savedValue, std::wstring(), aux);
    if (refusedUnasked)
        *refusedUnasked = !shown && answer != wxID_YES;
    return answer == wxID_YES;
}

wxString CopyRefusedUnaskedText()
{
    return wxGetTranslation("Nothing was copied: the copy question is set to answer No without asking. Turn on "
                            "\"Prompt On Merge\" (Merge menu) to be asked again.");
}

} // namespace vd
