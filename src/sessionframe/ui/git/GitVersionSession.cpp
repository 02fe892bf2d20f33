#include "sessionframe/ui/git/GitVersionSession.h"

#include <wx/intl.h>

#include "foundation/paths/PathHelpers.h"
#include "foundation/services/GitVersionQueries.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/git/GitRepositoryBar.h"
#include "sessionframe/ui/git/GitVersionCombos.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "themes/ui/KortaComboBox.h"
#include "text/TextModes.h"

vdGitVersionSession::vdGitVersionSession(vdMDIChildFrame* session)
    : m_pSession(session), m_alive(std::make_shared<bool>(true))
{
    const auto report = [this](unsigned id) { Report(id); };
    m_pBar = new vdGitRepositoryBar(session, session->GetSessionId(), report,
                                    [this](const std::wstring& repository, const std::wstring& /*branch*/) {
                                        for (int pane = 1; pane <= 2; ++pane)
                                            Combos(pane)->GetGitBranches(repository, true);
                                    });
    m_pBar->SetOpenHandler([this] {
        if (CTextModes* tm = m_pSession->GetTextModes())
            tm->OnButtonOpen(1);
    });
    m_pBar->SetCloseHandler([this] {
        if (CTextModes* tm = m_pSession->GetTextModes())
            for (unsigned char pane = 1; pane <= 2; ++pane)
                tm->Saving().CloseFile(pane, 0, 0, 0, 0, 1);
        m_pBar->EnableClose(false);
    });
    const auto selectedFile = [this](std::wstring& repository, std::wstring& file) {
        return m_pBar->GetGitSelectedFile(repository, file);
    };
    for (int pane = 1; pane <= 2; ++pane) {
        vdxTextCompareFrm* frame = session->TextPane(pane);
        frame->UseGitVersionCombos();
        (pane == 1 ? m_pCombos1 : m_pCombos2) =
            std::make_unique<vdGitVersionCombos>(*frame->GetAddressBar(), pane, selectedFile, report);
    }
}

vdGitVersionSession::~vdGitVersionSession()
{
    *m_alive = false;
    // The bar's workers end at their next check; nothing they report reaches the closing session.
    m_pBar->StopWorkers();
}

bool vdGitVersionSession::Start(const std::wstring& file, std::wstring& reason)
{
    return Open(file, {}, reason);
}

bool vdGitVersionSession::Resume(const stGitKeptVersions& kept, std::wstring& reason)
{
    // A session that had only its repository chosen names the repository's folder, as the repositories pane does.
    return Open(kept.wsFile.empty() ? kept.wsRepository : kept.wsFile, kept, reason);
}

bool vdGitVersionSession::Open(const std::wstring& asked, const stGitKeptVersions& kept, std::wstring& reason)
{
    vd::GitVersionQueries* git = vd::GetGitVersionQueries();
    const std::wstring repository = git ? git->RepositoryOf(asked) : std::wstring();
    if (repository.empty()) {
        wxString text = wxGetTranslation("The file %filename% is not in a Git work tree.");
        text.Replace("%filename%", asked);
        reason = text.ToStdWstring();
        return false;
    }
    // The repository comes with its links resolved; a file reached through a linked folder is named below it so.
    const std::wstring file = korta_util::InRealFolder(asked).ToStdWstring();
    m_pBar->AddRepository(repository, true, file, L"", false);
    OnUpdateRepositoriesComboboxes();
    m_pBar->DelayedInitialization();
    // What the bar's choice records when the user makes it; here the bar was set up without telling anyone.
    if (vdSessionDetails* d = m_pSession->GetSessionDetails()) {
        d->Git().SetVCRepositoryPath(repository);
        d->Git().SetVCFileName(m_pBar->GetVersionComboText(vd::kGitFileCombo, -1));
    }
    // Each pane starts on the branch kept for it while the repository still lists it, else on the current
    // branch, as the user would pick it; a commit kept that the branch no longer lists gives the branch's default.
    const std::wstring active = m_pCombos1->ActiveBranch().ToStdWstring();
    std::wstring branches[2];
    for (int pane = 1; pane <= 2; ++pane) {
        const std::wstring& wanted = kept.wsBranches[pane - 1];
        branches[pane - 1] =
            !wanted.empty() && Combos(pane)->BranchCombo()->FindString(wanted, false) != wxNOT_FOUND ? wanted : active;
    }
    if (CTextModes* tm = m_pSession->GetTextModes())
        tm->Git().TryToCloseCommitFilesOnGitFileComboChange(vd::kGitFileCombo, branches[0], branches[1],
                                                            kept.wsCommits[0], kept.wsCommits[1], false, false);
    return true;
}

void vdGitVersionSession::OnUpdateRepositoriesComboboxes()
{
    if (vd::GitVersionQueries* git = vd::GetGitVersionQueries())
        m_pBar->OnUpdateRepositoriesComboboxes(git->KnownRepositoryRecords());
}

void vdGitVersionSession::UpdateGitCombos()
{
    std::wstring repository, file;
    if (!m_pBar->GetGitSelectedFile(repository, file))
        return;
    for (int pane = 1; pane <= 2; ++pane) {
        vdGitVersionCombos* combos = Combos(pane);
        const unsigned commitId = pane == 1 ? vd::kGitCommitCombo1 : vd::kGitCommitCombo2;
        const unsigned branchId = pane == 1 ? vd::kGitBranchCombo1 : vd::kGitBranchCombo2;
        const wxString branch = combos->GetVersionComboText(branchId, -1);
        wxString commit = combos->GetVersionComboText(commitId, 2);
        combos->GetGitBranches(repository, true);
        combos->OnSelChangeGitBranchCombo(branch, &commit, true, false, true);
    }
    m_pBar->RefreshFiles();
}

void vdGitVersionSession::Report(unsigned comboId)
{
    m_pending.insert(comboId);
    if (m_bHandOverDue)
        return;
    m_bHandOverDue = true;
    std::weak_ptr<bool> alive = m_alive;
    m_pSession->CallAfter([this, alive] {
        if (alive.expired())
            return;
        HandOver();
    });
}

void vdGitVersionSession::HandOver()
{
    m_bHandOverDue = false;
    std::set<unsigned> pending;
    pending.swap(m_pending);
    CTextModes* tm = m_pSession->GetTextModes();
    if (!tm || m_pSession->m_bSessionClosed)
        return;
    // A repository or file change sets the panes up again, which reports their commits anew.
    for (unsigned id : {vd::kGitRepositoryCombo, vd::kGitFileCombo, vd::kGitBranchCombo1, vd::kGitBranchCombo2})
        if (pending.count(id))
            tm->Git().GitComboboxSelChange(id);
    // Either pane's commit change loads both panes' versions: one load serves both.
    if (pending.count(vd::kGitCommitCombo1))
        tm->Git().GitComboboxSelChange(vd::kGitCommitCombo1);
    else if (pending.count(vd::kGitCommitCombo2))
        tm->Git().GitComboboxSelChange(vd::kGitCommitCombo2);
}

std::wstring vdGitVersionSession::GetVersionComboText(unsigned uiComboId, int iField)
{
    switch (uiComboId) {
    case vd::kGitCommitCombo1:
    case vd::kGitBranchCombo1:
        return m_pCombos1->GetVersionComboText(uiComboId, iField);
    case vd::kGitCommitCombo2:
    case vd::kGitBranchCombo2:
        return m_pCombos2->GetVersionComboText(uiComboId, iField);
    default:
        return m_pBar->GetVersionComboText(uiComboId, iField);
    }
}

bool vdGitVersionSession::GetSelectedBranchAndCommit(int pane, stCommitLogItem& selected)
{
    vdGitVersionCombos* combos = pane == 1 || pane == 2 ? Combos(pane) : nullptr;
    return combos && combos->GetGitSelectedBranchAndCommit(selected);
}

bool vdGitVersionSession::GetSelectedFile(std::wstring& repository, std::wstring& file)
{
    return m_pBar->GetGitSelectedFile(repository, file);
}

void vdGitVersionSession::UpdateBranchesAndCommits(int pane, bool bKeep, const std::wstring& branch,
                                                   const std::wstring& fullHash)
{
    if (vdGitVersionCombos* combos = pane == 1 || pane == 2 ? Combos(pane) : nullptr)
        combos->OnUpdateBranchesAndCommits(bKeep, branch, fullHash);
}

void vdGitVersionSession::EnableRepositoryClose(bool bEnable) { m_pBar->EnableClose(bEnable); }

void vdGitVersionSession::SetVersionPath(const std::wstring& pathInside)
{
    // After the dialog that asked for it has gone, as a posted path would arrive.
    std::weak_ptr<bool> alive = m_alive;
    m_pSession->CallAfter([this, alive, pathInside] {
        if (!alive.expired())
            m_pBar->OnSetVersionPath(pathInside);
    });
}
