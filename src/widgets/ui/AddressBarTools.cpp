// The difference-navigation tools of a pane's address toolbar.
#include "widgets/ui/AddressBarTools.h"

#include <wx/aui/auibar.h>
#include <wx/intl.h>

#include "foundation/compare/GitModeBits.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// Puts the difference tools on a toolbar and takes them off again one id at a time. The group
// functions go through the single-tool ones, which check for a null bar and for a tool already
// there or missing. The bar itself is the only state, so adding twice changes nothing. The ids are
// ints in the header and are held here as the unsigned values those functions take.
constexpr unsigned kToolNext = kToolGoNextDiff, kToolPrev = kToolGoPrevDiff, kToolGo = kGoToolId;
constexpr unsigned kToolPrevChars = kToolGoPrevChars, kToolNextChars = kToolGoNextChars;
constexpr unsigned kToolPrevConflict = kToolGoPrevGitConflict, kToolNextConflict = kToolGoNextGitConflict;

} // namespace

void AddAddressBarTool(wxAuiToolBar* pAddressBar, unsigned uiToolId, unsigned uiImageId, const wxString& sHint,
                       bool bSetProportion)
{
    const int id = static_cast<int>(uiToolId);
    // A tool already on the bar keeps its first pictures and hint, even if the scale or the
    // arguments differ now.
    if (!pAddressBar || pAddressBar->FindTool(id))
        return;
    const unsigned scale = korta_util::GetScale();
    const wxBitmap disabled = vdBmpProvider::GetScaledBmp(static_cast<int>(uiImageId), scale, imagesDisabled);
    const wxBitmap normal = vdBmpProvider::GetScaledBmp(static_cast<int>(uiImageId), scale, imagesNormal);
    // The label is empty, so the tool shows its picture alone; sHint is the short help.
    wxAuiToolBarItem* tool = pAddressBar->AddTool(id, wxString(), normal, disabled, wxITEM_NORMAL, sHint,
                                                  wxString(), nullptr);
    if (bSetProportion)
        tool->SetProportion(0);
    else
        RealizeToolBar(*pAddressBar);
}

bool DeleteAddressBarTool(wxAuiToolBar* pAddressBar, unsigned uiToolId)
{
    // A failed removal skips the layout; true needs both the removal and the layout to succeed.
    if (!pAddressBar || !pAddressBar->DeleteTool(static_cast<int>(uiToolId)))
        return false;
    return RealizeToolBar(*pAddressBar);
}

void AddPGBarTools(wxAuiToolBar* pAddressBar, bool bSetProportion, unsigned uiGitCreationFlags)
{
    if (!pAddressBar)
        return;
    AddAddressBarTool(pAddressBar, kToolNext, 30017, _("Go to Next Difference"), bSetProportion);
    AddAddressBarTool(pAddressBar, kToolPrev, 30018, _("Go to Previous Difference"), bSetProportion);
    AddAddressBarTool(pAddressBar, kToolGo, 30046, _("Go"), bSetProportion);
    // Flags of 0 leave three tools, any other value makes five. Nothing is removed here, so a pair
    // added by an earlier call with other flags stays.
    if (uiGitCreationFlags == 0)
        return;
    if (uiGitCreationFlags & VD_GIT_CREATE_CONFLICTS) {
        AddAddressBarTool(pAddressBar, kToolPrevConflict, 30855, _("Go to Previous Difference Characters"),
                          bSetProportion);
        AddAddressBarTool(pAddressBar, kToolNextConflict, 30856, _("Go to Next Difference Characters"),
                          bSetProportion);
    } else {
        AddAddressBarTool(pAddressBar, kToolPrevChars, 30019, _("Go to Previous Difference Characters"),
                          bSetProportion);
        AddAddressBarTool(pAddressBar, kToolNextChars, 30020, _("Go to Next Difference Characters"),
                          bSetProportion);
    }
}

bool DeletePGBarTools(wxAuiToolBar* pAddressBar)
{
    if (!pAddressBar)
        return false;
    bool last = false;
    for (const unsigned id : {kToolNext, kToolPrev, kToolGo, kToolPrevChars, kToolNextChars})
        last = DeleteAddressBarTool(pAddressBar, id);
    // Speaks for kToolNextChars alone: after a fill with flags 0 it is false, though three tools
    // went.
    return last;
}
