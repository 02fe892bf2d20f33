// vdCompareSession::SetUpReadOnlyMerge: the session merges into a copy of its first file, made here.
#include "session/CompareSession.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/files/FileOps.h"
#include "foundation/files/FileTests.h"
#include "foundation/services/Prompt.h"

namespace {

std::wstring Caption() { return wxGetTranslation(wxS("Veldane")).ToStdWstring(); }

} // namespace

bool vdCompareSession::SetUpReadOnlyMerge()
{
    if (!m_pSessionDetails || !m_pSessionDetails->m_btReadOnlyMerge)
        return false;
    vdSessionDetails& d = *m_pSessionDetails;
    const bool asFile = !d.IsDSModes();
    const std::wstring first = d.GetFileName(1);
    if (!korta_util::IsFileExistW(first.c_str(), asFile) || !korta_util::IsFileExistW(d.GetFileName(2).c_str(), asFile)) {
        vd::GetPrompt().MessageBox(_("Cannot Open File(s)").ToStdWstring(), Caption(), wxOK);
        return false;
    }
    const std::wstring copy = d.m_sFileNameRO;
    if (korta_util::IsFileExistW(copy.c_str(), true)) {
        const std::wstring question = copy + _(" file already exists, do you wish to replace it?").ToStdWstring();
        if (vd::GetPrompt().MessageBox(question, Caption(), wxYES_NO | wxICON_WARNING) != wxID_YES)
            return false;
    }
    // A copy that fails leaves the session on its own first file, and says so; the copy is written beside
    // and renamed, so an older one the user let be replaced stays whole when the disk is full.
    if (copy.empty() || !korta_util::CopyFileTo(first.c_str(), copy.c_str(), false)) {
        vd::GetPrompt().MessageBox(copy + L"\n\n" + _("Cannot Open File(s)").ToStdWstring(), Caption(),
                                   wxOK | wxICON_ERROR);
        return false;
    }
    d.m_sFileNameRO = first;
    d.SetFileName(1, copy);
    return true;
}
