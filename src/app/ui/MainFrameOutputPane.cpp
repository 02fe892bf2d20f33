// MainFrameDockedPanes: the output list's writing, clearing and copying, and its context menu.
#include <memory>

#include <wx/menu.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/OutputPane.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/ui/Clipboard.h"
#include "session/OpenSession.h"

namespace {

// The output list's context menu; the frame's catch-all menu row hands them back (RunOutputMenuCommand).
enum OutputMenuId : int {
    kHideOutput = 1000,
    kClearActiveOutput = 1001,
    kClearAllOutput = 1002,
    kCopyOutput = 1003,
    kScrollOutput = 1004,
};

} // namespace

void MainFrameDockedPanes::BindPaneHandlers()
{
    m_frame.Bind(wxEVT_AUI_PANE_CLOSE, &MainFrameDockedPanes::OnPaneClose, this);
    m_pOutputPane->SetListMenu([this] {
        std::unique_ptr<wxMenu> menu(CreateOutputMenu());
        m_frame.PopupMenu(menu.get());
    });
}

void MainFrameDockedPanes::OnSetOutputData(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> params(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!params)
        return;
    const std::unique_ptr<wxString> text(reinterpret_cast<wxString*>(params->lParam));
    constexpr std::uint64_t kGitCommandOutput = 8;
    constexpr std::uint64_t kGitResult = 10;
    if (text && (params->wParam == kGitCommandOutput || params->wParam == kGitResult))
        WriteToOutput(*text, nullptr, false);
}

void MainFrameDockedPanes::WriteToOutput(const wxString& text, OUTWINSTRUCT* outwinstruct, bool bJustAddString)
{
    if (!m_pOutputPane)
        return;
    if (vdConfig::Instance()->AlwaysDisplayOutputWindow()) {
        wxAuiPaneInfo& pane = m_frame.GetAuiManager()->GetPane(_("Output Window"));
        // An auto-hidden pane stays in its side bar: laying the frame out on every line would change nothing.
        if (pane.IsOk() && pane.window && !pane.IsShown() && !vdxAuiManager::IsAutoHide(pane)) {
            pane.BestSize(pane.window->GetSize()).Show();
            m_frame.GetAuiManager()->Update();
        }
    }
    m_pOutputPane->WriteToOutput(text, outwinstruct, bJustAddString, m_bIsScrollOutChecked);
}

void MainFrameDockedPanes::ClearOutputWindow(bool bAll)
{
    // What the pane held of the sessions is gone: switching to them shows nothing until they compare again.
    if (bAll) {
        for (int i = 0; i < m_frame.GetSessionsCount(); ++i)
            if (vdOpenSession* session = m_frame.GetSessionAt(i))
                session->m_bIsOutputWndClear = true;
    } else if (vdOpenSession* session = m_frame.GetActiveSession()) {
        session->m_bIsOutputWndClear = true;
    }
    if (m_pOutputPane)
        m_pOutputPane->Clear(bAll);
}

bool MainFrameDockedPanes::OnOutputWinCopy()
{
    return m_pOutputPane && korta_util::CopyFunctionS(m_pOutputPane->GetText()) == 1;
}

wxMenu* MainFrameDockedPanes::CreateOutputMenu() const
{
    auto* menu = new wxMenu;
    menu->Append(kHideOutput, _("Hide Output Window"));
    menu->Append(kClearActiveOutput, _("Clear Output: Active Session"));
    menu->Append(kClearAllOutput, _("Clear Output: All Sessions"));
    menu->Append(kCopyOutput, _("Copy To Clipboard"));
    menu->AppendCheckItem(kScrollOutput, _("Scroll Output"), _("Scroll Output"));
    menu->Check(kScrollOutput, m_bIsScrollOutChecked);
    return menu;
}

bool MainFrameDockedPanes::RunOutputMenuCommand(int id)
{
    vdConfig* config = vdConfig::Instance();
    switch (id) {
    case kHideOutput: {
        // The menu flips the pane: hidden while the setting said "always display", shown again after.
        wxAuiPaneInfo& pane = m_frame.GetAuiManager()->GetPane(_("Output Window"));
        if (pane.IsOk() && pane.window) {
            pane.BestSize(pane.window->GetSize()).Show(!config->AlwaysDisplayOutputWindow());
            m_frame.GetAuiManager()->Update();
            config->SetAlwaysDisplayOutputWindow(!config->AlwaysDisplayOutputWindow());
        }
        return true;
    }
    case kClearActiveOutput: ClearOutputWindow(false); return true;
    case kClearAllOutput: ClearOutputWindow(true); return true;
    case kCopyOutput: OnOutputWinCopy(); return true;
    case kScrollOutput: m_bIsScrollOutChecked = !m_bIsScrollOutChecked; return true;
    default: return false;
    }
}
