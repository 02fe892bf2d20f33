// The executor's host inside a session window.
#include "sessionframe/ui/folder/FolderOpFrameHost.h"

#include "folders/ui/FolderDeletePrompt.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/StatusInfo.h"
#include "foundation/ui/MessageBox.h"
#include "model/CompareModes.h"

void vdFolderOpFrameHost::Progress(const wxString& sCaption, std::uint64_t done, std::uint64_t total)
{
    STATUSINFO info;
    info.text_ = sCaption.ToStdWstring();
    info.pos_ = total ? static_cast<std::uint32_t>(done >= total ? 100 : done * 100 / total) : 0;
    info.iCompareMode = m_iCompareMode;
    info.bCompleted = total && done >= total;
    info.nPaneNum = -1; // a step of the whole run: the sync row shows it while a synchronisation may run
    // The same percent again would only queue another event for the window thread; the end always goes.
    if (!info.bCompleted && static_cast<int>(info.pos_) == m_iPostedPercent && sCaption == m_sPostedCaption)
        return;
    m_iPostedPercent = static_cast<int>(info.pos_);
    m_sPostedCaption = sCaption;
    vdxPostPrgrsMessage(info, false);
}

int vdFolderOpFrameHost::AskToDelete(const wxString paths[3], const int present[3], int& iDelType,
                                     bool bSecureDelete)
{
    ConfirmDialogStruct ask;
    ask.p_sFirst = paths[0];
    ask.p_sSecond = paths[1];
    ask.p_sThird = paths[2];
    ask.p_b1 = present[0];
    ask.p_b2 = present[1];
    ask.p_b3 = present[2];
    ask.p_iDelType = iDelType;
    bool rar[3];
    for (int p = 0; p < 3; ++p)
        rar[p] = korta_util::IsRarArchive(ArchiveType(p + 1)); // its contents cannot be changed
    int chosen = iDelType;
    // The worker waits while the window thread asks.
    const int answer = vd::OnMainThread([&] {
        CPromptDeleteFileFolder prompt(m_iCompareMode, rar, &ask, bSecureDelete, m_pParent);
        const int code = prompt.ShowModal();
        chosen = prompt.m_iDelType;
        return code;
    });
    iDelType = chosen;
    return answer >= kDeletePromptYes && answer <= kDeletePromptCancel ? answer : kDeletePromptCancel;
}
