// The windowless compare session: set up by a command line, compared on its caller's thread.
#include "app/WindowlessSession.h"

#include <algorithm>
#include <cstdint>

#include <wx/intl.h>

#include "binary/HeadlessBinaryCompare.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderResultList.h"
#include "folders/FolderRowSides.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/CompareParams.h"
#include "session/CompareJob.h"
#include "session/DiffInfo.h"
#include "session/FolderCompareOptions.h"
#include "session/GitPathKind.h"
#include "session/ModeCommands.h"

// The details are created first because CommonInit1 runs on a session that already has them, and
// the starting show mode is read from them afterwards. The route is bound to m_handler before the
// body runs, so a post to that handler reaches Deliver once the last line has named it as the
// session's handler.
vdWindowlessSession::vdWindowlessSession(int iMode)
    : m_route(&m_handler, [this](vd::PostedMessage&& m) { Deliver(m); })
{
    m_pSessionDetails = std::make_unique<vdSessionDetails>(iMode, this);
    CommonInit1();
    m_nShowMode = m_pSessionDetails->GetTextShowMode();
    SetSessionEventHandler(&m_handler);
}

// The text session is closed in the body, while m_handler and m_route still exist; both are
// destroyed after the body and before the bases.
vdWindowlessSession::~vdWindowlessSession()
{
    CloseTextSession();
    // What the bases still post on their way out has no handler to go to once the route is gone.
    SetSessionEventHandler(nullptr);
}

// Acts only on commands for which ModeOfCommand gives a nonzero mode, and only when they are not
// queued; anything else is dropped silently.
void vdWindowlessSession::ProcessFrameCommand(int iCommandId, bool bQueued)
{
    if (const int mode = ModeOfCommand(iCommandId); mode && !bQueued)
        SetCompareMode(mode);
}

void vdWindowlessSession::ResetTMSIgnoreOptions() { GetSessionDetails()->m_stTMSIgnoreOptions = stTMSIgnoreOptions{}; }

// One path fills both Git result entries and the third input. bNoGUI is ignored, and a false
// bGitDiffMode leaves the diff flag as it was instead of clearing it. The mode is switched last,
// with the paths and flags already in place.
void vdWindowlessSession::AddSingleFileGitModeSession(const std::wstring& wsPath, bool, bool bGitDiffMode)
{
    vdSessionDetails& d = *GetSessionDetails();
    d.Git().SetGitFilePath(vd::GitPathKind::Result, wsPath);
    d.Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine, wsPath);
    d.Git().SetGitSingleFileMode(true);
    if (bGitDiffMode)
        d.Git().SetGitDiffMode(true);
    d.SetFileName(3, wsPath);
    SetCompareMode(VD_MODE_GIT);
}

// Keeps the outcome for Written(). The folder and binary compares ignore the return value, so this
// member is their only trace of whether the report was written; a later save overwrites it.
bool vdWindowlessSession::SaveResult(int nShowID, bool bUseThread, bool bHtml, bool bAskFileName)
{
    m_bWritten = vdTextCompareSession::SaveResult(nShowID, bUseThread, bHtml, bAskFileName);
    return m_bWritten;
}

vdOwnedController<CDirModes> vdWindowlessSession::CreateDirModes(int b3Way, int bSync)
{
    return vdOwnController(new CDirModes(this, b3Way, bSync));
}

// Posts to another target and posts of other types are ignored. The second type carries its
// parameters in a record, which is dereferenced, so a post without one is dropped.
void vdWindowlessSession::Deliver(vd::PostedMessage& m)
{
    if (m.target != &m_handler)
        return;
    if (m.type == vdxEVT_INIT_ALL)
        InitAllAfterCompare();
    else if (m.type == vdxWM_TMS_INIT_ALL && m.record.GetData())
        RunInitAll(*static_cast<stSendMessageParams*>(m.record.GetData()));
}

void vdWindowlessSession::SetFMSCompareMode(int iMethod) { GetSessionDetails()->SetFMSCompareMethod(iMethod); }

void vdWindowlessSession::SetRecursy(bool bRecursive) { GetSessionDetails()->SetRecursy(bRecursive ? 1 : 0, -1); }

// Returns VD_COMPARE_DONE on every path, so a failed compare shows only in m_bCompareAborted.
int vdWindowlessSession::CompareFoldersHere()
{
    vdSessionDetails& d = *GetSessionDetails();
    CDirModes* dm = d.GetDirModes();
    if (!dm)
        return VD_COMPARE_DONE;
    TakeFolderOptions(d, *dm);
    for (int side = 1; side <= 3; ++side) {
        wxString path = d.IsFileNameSet(side) ? wxString(d.GetFileName(side)) : wxString();
        // A set side gets a closing slash, "/data/a" becoming "/data/a/". An unset side stays
        // empty; with the slash it would name the root folder.
        if (!path.empty() && !path.EndsWith("/"))
            path += "/";
        dm->SetSidePath(side, path);
    }
    // The order matters: the wait is reached only if the compare started, and the failure check
    // only once the wait has answered 1.
    if (!dm->Compare(0, 0, false) || dm->WaitForCompare() != 1 || dm->LastCompareFailed()) {
        m_bCompareAborted = true;
        return VD_COMPARE_DONE;
    }
    dm->InitAll();
    CDirResultNew& result = *dm->GetDirResult();
    if (directory_result_file_data* root = result.GetRootItem()) {
        result.ResetExpanded(root, true);
        std::uint32_t counter = 1;
        bool hidden = false;
        // The old row links are cleared before numbering. The root takes number 0 and the counter
        // handed on for the other rows starts at 1.
        root->pPrevVisibleItem = root->pNextVisibleItem = nullptr;
        root->nItemNum = 0;
        result.GetList()->ReNumber(root, counter, hidden, false, root, 0);
        // Copies as many counts as m_pnNumFilesD3M holds, so the source array must be at least
        // that long.
        if (const int* counts = vd::folderrow::NumFiles(root))
            std::copy(counts, counts + d.m_pnNumFilesD3M.size(), d.m_pnNumFilesD3M.begin());
    }
    d.m_bCompareNothing = dm->CompareNothing();
    if (d.m_iOutput) {
        // The show switches speak of all rows, the differences or the matches; the folder filter names them so.
        const int show = d.m_bOutResultAppendMode ? d.m_nOutPutAppendShowModes : d.m_nOutPutShowModes;
        // The translated filter is stored back into m_nOutPutShowModes, also when the choice came
        // from the append setting: an append value of 2 leaves kFolderJustMatching there.
        d.m_nOutPutShowModes = show == 1 ? kFolderJustDifferences : show == 2 ? kFolderJustMatching
                                                                             : d.GetFilterDirHide(-1);
        SaveResult(d.m_nOutPutShowModes, false, false, false);
        // Clearing the request keeps the same output from being written again by a later compare.
        d.m_iOutput = 0;
    }
    return VD_COMPARE_DONE;
}

int vdWindowlessSession::CompareBinaryFilesHere()
{
    vdSessionDetails& d = *GetSessionDetails();
    d.ResetBinary();
    const stBinaryCompareOutcome outcome = CompareBinaryHere(GetSessionContext(), d);
    // Any one of the three signs aborts. An unopened file takes precedence over the error text in
    // the message.
    if (!outcome.unopened.empty() || !outcome.error.empty() || !outcome.compared) {
        m_bCompareAborted = true;
        m_sCompareError = !outcome.unopened.empty() ? _("Cannot open file for comparison: ").ToStdWstring() +
                                                          outcome.unopened
                                                    : outcome.error;
        return VD_COMPARE_DONE;
    }
    if (d.m_iOutput) {
        SaveResult(d.m_bOutResultAppendMode ? d.m_nOutPutAppendShowModes : d.m_nOutPutShowModes, false, false, false);
        d.m_iOutput = 0;
    }
    return VD_COMPARE_DONE;
}

// The job is registered and the modes initialised before the session kind is tested. iFlags and
// btAuxFlags reach only the text compare, which is what remains when neither the folder nor the
// binary test holds.
int vdWindowlessSession::CompareHere(int iFlags, unsigned char btAuxFlags)
{
    RegisterCompareJob();
    InitModes();
    if (GetSessionDetails()->IsDSModes())
        return CompareFoldersHere();
    if (korta_util::IsBSModes(GetSessionDetails()->GetCompareMode()))
        return CompareBinaryFilesHere();
    in_progress = true;
    auto* params = new stCompareParams;
    params->pSession = this;
    params->iFlags = iFlags;
    params->btAuxFlags = btAuxFlags;
    return compare(params, true);
}

// The new session is built before the previous one is destroyed. The opener keeps ownership, so
// the returned pointer is valid only until the next call or the opener's end.
vdSessionSetup* vdWindowlessOpener::NewSessionMode(int iMode)
{
    m_session = std::make_unique<vdWindowlessSession>(iMode);
    return m_session.get();
}
