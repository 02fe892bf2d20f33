// vdTextWebViews: a text pane showing its file as a web page in place of its compared text, and back.
#include "sessionframe/ui/text/TextWebViews.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/gbsizer.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/paths/PathHelpers.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"

namespace {

// Pane 1, 2, 3 and its bit in m_btViewInBrowser.
unsigned char PaneBit(int pane) { return pane == 1 ? 1 : pane == 2 ? 2 : pane == 3 ? 4 : 0; }

} // namespace

vdSessionDetails* vdTextWebViews::Record() const { return m_frame.GetSessionDetails(); }

int vdTextWebViews::ToggleTextBrowserView(int iFrameToToggle)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm)
        return 0;
    if (iFrameToToggle >= 1 && iFrameToToggle <= 3)
        tm->m_nActiveView = iFrameToToggle;
    return ViewInVDBrowser(0, iFrameToToggle, 0, 0);
}

bool vdTextWebViews::TextBrowserViewState(int pane, bool& bChecked)
{
    bChecked = false;
    CTextModes* text = m_frame.GetTextModes();
    if (!Record() || !text || pane < 1 || pane > 3)
        return false;
    // Before the files are read there is nothing to show either way.
    if (!text->GetMTW() || !text->GetMTW()->GetInited())
        return false;
    const bool fileSet = Record()->IsFileNameSet(pane);
    bChecked = fileSet && (m_btViewInBrowser & PaneBit(pane)) != 0;
    return fileSet;
}

void vdTextWebViews::ShowTextInPane(int pane)
{
    if (m_btViewInBrowser && pane >= 1 && pane <= 3)
        ViewInVDBrowser(1, pane, 0, 0);
}

unsigned char vdTextWebViews::GetFrameToUnload(unsigned char btFrameToLoad)
{
    if ((btFrameToLoad != 1 && btFrameToLoad != 2 && btFrameToLoad != 4) || !(m_btViewInBrowser & btFrameToLoad))
        return 0;
    m_btViewInBrowser &= static_cast<unsigned char>(~btFrameToLoad);
    return btFrameToLoad;
}

int vdTextWebViews::ViewInVDBrowser(int bCloseOnly, int nFrameNum, int /*bUseFNameAsURL*/, int /*bUseCurrentFrame*/)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm || !m_frame.IsTSOrGitMode(0))
        return 0;
    const bool threeWay = m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY;
    // Pane 3 has a web view of its own only in a three-way text session.
    auto hasView = [&](int pane) { return pane < 3 || threeWay; };
    auto giveTextBack = [&](int pane) {
        if (m_view.DropHere().GetBrowserMode(pane) < 0)
            if (vdxTextCompareFrm* frm = m_view.TextPane(pane))
                frm->ShowBrowserView(false, wxString());
    };
    if (bCloseOnly) {
        for (int pane = 1; pane <= 3; ++pane)
            if ((nFrameNum < 0 || nFrameNum == pane) && hasView(pane) && GetFrameToUnload(PaneBit(pane)))
                giveTextBack(pane);
    } else {
        const int pane = nFrameNum > 0 ? nFrameNum : tm->m_nActiveView;
        const unsigned char load =
            pane >= 1 && pane <= 3 && hasView(pane) && Record()->IsFileNameSet(pane) ? PaneBit(pane) : 0;
        const unsigned char unload = GetFrameToUnload(load);
        if (unload) {
            // It showed its web view: the toggle switches it off.
            giveTextBack(pane);
        } else if (load) {
            m_btViewInBrowser |= load;
            vdxTextCompareFrm* frm = m_view.TextPane(pane);
            // Without a browser engine the pane keeps its text and is not marked.
            if (!frm || !frm->ShowBrowserView(true, GetVDBrowserPath(load, nullptr)))
                m_btViewInBrowser &= static_cast<unsigned char>(~load);
            else if (m_view.m_pTMSViewTextControlsSizer)
                m_view.m_pTMSViewTextControlsSizer->Layout();
        }
    }
    return 1;
}

wxString vdTextWebViews::GetVDBrowserPath(unsigned char btFrame, int* /*pbNotChanged*/)
{
    wxString address;
    const int pane = btFrame == 1 ? 1 : btFrame == 2 ? 2 : btFrame == 4 ? 3 : 0;
    if (m_btViewInBrowser && pane && (m_btViewInBrowser & btFrame) && Record() && m_frame.IsTSModes(0) &&
        (pane < 3 || m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY)) {
        address = Record()->GetFileName(pane);
        const CTextModes* tm = m_frame.GetTextModes();
        // The page shows the file only while the session has read it.
        if (!address.empty() && !(tm && tm->GetMTW() && tm->GetMTW()->GetInited()))
            address.clear();
    }
    if (address.empty())
        address = _("about:blank");
    if (!address.Contains("file:/") && !address.StartsWith(_("about:blank")))
        address = "file:/" + korta_util::AddRemoveBackSlashes(address, false, true);
    return address;
}
