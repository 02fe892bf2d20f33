// VeldaneXFrame: the line-endings question that file conversions ask, and the notices of the
// sibling products that are not installed.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>

#include <wx/filesys.h>
#include <wx/thread.h>

#include "app/SiblingHandOff.h"
#include "app/ui/VeldaneXApp.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/MainFrameWorkerRequests.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/services/MessageIds.h"
#include "foundation/ui/KortaHtmlMessageDialog.h"

namespace {

constexpr int kAskAgainBit = 1;
constexpr int kYesBit = 2;
constexpr int kKindShift = 2;
constexpr unsigned long long kShowInconsistentDialog = 60006;

const wxSize kSiblingNoticeSize(542, 290);

void ShowSiblingNotice(wxWindow* parent, const wxString& title, const wxString& name)
{
    auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp);
    const wxString languageFolder = app ? app->GetLocaleResourcePath() : wxString();
    const wxString page = SiblingNoticePage(languageFolder, vdConfig::Instance()->SharePath(false), name);
    kortaHtmlMessageDialog notice(parent, wxID_ANY, title, wxDefaultPosition, kSiblingNoticeSize,
                                  wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    notice.SetPage(wxFileSystem::FileNameToURL(wxFileName(page)));
    notice.ShowModal();
}

} // namespace

void VeldaneXFrame::BindRoutedSessionCommands()
{
    m_iAlwaysShowInconsistentLEDialog = vdConfig::Instance()->AlwaysShowInconsistentLEDialog();
}

int VeldaneXFrame::ShowInconsistentLineEndingsDialog(const wxString& sFilePath, int& iSelection, int iCRLF, int iCR,
                                                     int iLF)
{
    // A worker waits here while another worker's question is up: the second one then reads the answer the first
    // kept, and the user never sees two questions at once. The main thread never waits: it answers them.
    std::unique_lock<std::mutex> turn(m_lineEndingsQuestionLock, std::defer_lock);
    if (!wxThread::IsMain())
        turn.lock();
    int value = m_iAlwaysShowInconsistentLEDialog;
    int result = wxID_NO;
    if (value & kAskAgainBit) {
        stSendMessageParams request;
        request.sMessageData = sFilePath;
        request.iAux1 = iCRLF;
        request.iAux2 = iCR;
        request.iAux3 = iLF;
        m_workerRequests->VDX_SendMessage(kShowInconsistentDialog, &request);
        const int kind = static_cast<int>(std::min<std::uint64_t>(request.iRet, 2));
        value = (request.bAux1 ? kAskAgainBit : 0) | (request.iDlgRet == wxID_YES ? kYesBit : 0) |
                (kind << kKindShift);
        result = request.iDlgRet;
    }
    iSelection = value >> kKindShift;
    m_iAlwaysShowInconsistentLEDialog = value;
    // The store is written on the main thread only.
    if (wxThread::IsMain())
        vdConfig::Instance()->SetAlwaysShowInconsistentLEDialog(value);
    else
        CallAfter([value] { vdConfig::Instance()->SetAlwaysShowInconsistentLEDialog(value); });
    return (value & kYesBit) ? wxID_YES : result;
}

void MainFrameToolCommands::ShowIPM_PF()
{
    ShowSiblingNotice(&m_frame, _("Pellary is not installed"), "ipm_PF");
}

void MainFrameToolCommands::ShowIPM_MG()
{
    ShowSiblingNotice(&m_frame, _("Mossgard is not installed"), "ipm_MG");
}
