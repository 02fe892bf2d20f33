// CTextModes: loading files into the text panes, the light-weight load and the panes' path boxes.
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <vector>

#include <wx/filefn.h>

#include "config/Config.h"
#include "foundation/files/TextFormatDetector.h"
#include "foundation/files/FileTests.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/InputPaths.h"
#include "foundation/services/AppServices.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/UndoCopies.h"
#include "session/RemoteInputs.h"
#include "session/SessionDetails.h"

namespace {

// Wide characters of a path buffer, as the record's file names hold them.
constexpr std::size_t kPathChars = 4096;

// The go button's states.
constexpr int kGoIdle = 2;
constexpr int kGoCompare = 4;

// What a typed path is, as the path test classifies it.
struct stPathKind {
    // The path as read back from the buffer after the test has run, so it can differ from the text
    // that was passed in.
    std::wstring path;
    bool empty = false, www = false, ftp = false;
};

stPathKind ClassifyPath(const std::wstring& given)
{
    stPathKind kind;
    std::vector<wxChar> buffer(kPathChars, 0);
    // At most 4095 characters are copied, so the last element of the zero-filled buffer stays 0
    // and ends the string. A path of 5000 characters is cut to its first 4095.
    const std::size_t n = std::min(given.size(), kPathChars - 1);
    std::copy(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(n), buffer.begin());
    int bEmpty = 0, bWWW = 0, bFTP = 0;
    korta_util::TestForFullPathW(buffer.data(), bEmpty, bWWW, bFTP, static_cast<int>(kPathChars), 0);
    kind.path = buffer.data();
    kind.empty = bEmpty != 0;
    kind.www = bWWW != 0;
    kind.ftp = bFTP != 0;
    return kind;
}

} // namespace

// Closes the handles but keeps the CTextFile objects, so a pane still counts as having a file and
// OpenWithLargeFlag can open it again later. Panes without an object are skipped.
void CTextModes::CloseFileHandles()
{
    for (auto* file : {&m_pF1, &m_pF2, &m_pF3})
        if (*file)
            (*file)->Close(false);
}

// Drops the wrapper's data for one pane. The wrapper has four sides: 0 and 1 are the pair of panes
// 1 and 2, 2 and 3 the pair of panes 2 and 3. Pane 2 takes part in both pairs, so it clears sides
// 1 and 2. Any other pane number clears nothing.
void CTextModes::ClearWrapperSides(int pane, bool bOnMSave)
{
    switch (pane) {
    case 1: m_pMTW->CloseFileData(0, false); break;
    case 2:
        m_pMTW->CloseFileData(1, false);
        m_pMTW->CloseFileData(2, false);
        break;
    case 3: m_pMTW->CloseFileData(3, false); break;
    default: break;
    }
    if (!bOnMSave)
        SetIgnoreNeedScrollData(true, true);
}

void CTextModes::ResetAlignedAndActiveLines()
{
    // -1 stands for no line. These members are reset even when there is no frame state, which is
    // why only the part below depends on State().
    m_nActiveLine12 = m_nActiveLine23 = -1;
    m_nActiveLine1_12 = m_nActiveLine2_12 = m_nActiveLine2_23 = m_nActiveLine3_23 = -1;
    if (vd::stTextFrameState* state = State()) {
        state->m_bNavigateAfterStartOnCompare = 1;
        state->m_bNavigateAfterMergeOnCompare = 0;
        state->m_nTextAlignedLeft = state->m_nTextAlignedRight = state->m_nTextAlignedCentral = -1;
    }
}

// Opens the pane's file and then the other panes' files, all sharing one large-file flag that each
// Open may change. The pane must already have a file object. Only a failure of its own file gives
// -1. On success the files are left open, and both callers close them with CloseFileHandles once
// the format is detected.
int CTextModes::OpenWithLargeFlag(int pane, int& largeFlag)
{
    std::unique_ptr<CTextFile>& own = FileOfPane(pane);
    if (own->Open(&largeFlag, false) != 0)
        return -1;
    // Remembered before the partners are opened, because they write to the same flag. Without this
    // copy it would be impossible to tell which file raised it.
    const int ownFlag = largeFlag;
    std::vector<CTextFile*> others;
    // A partner counts only if it has an object and its file is on disk, which leaves out empty
    // panes and addresses that were never fetched.
    for (int other = 1; other <= 3; ++other)
        if (other != pane && FileOfPane(other) && wxFileExists(FileOfPane(other)->GetFilePath()))
            others.push_back(FileOfPane(other).get());
    for (CTextFile* f : others)
        f->Open(&largeFlag, false);
    // A partner that needs large-file mode takes the others into it too.
    if (!ownFlag && largeFlag)
        for (CTextFile* f : others) {
            // Example: pane 2 is loaded with the flag at 0, pane 1 opens with 0, then pane 3
            // raises it to 1. Pane 1 was opened under the old value, so the partners are closed
            // and opened once more with 1.
            f->Close(false);
            f->Open(&largeFlag, false);
        }
    return 0;
}

void CTextModes::AfterPaneChange(int pane, bool bCompare)
{
    // Without a requested compare the pane's list is reset here, and the relation panes and bottom
    // lists are brought into line with it.
    if (!bCompare) {
        if (vd::TextListView* list = PaneList(pane))
            list->SetItemCountEx(0, 1, false, 1, 0);
        UpdateRelPanes(0);
        UpdateBottomListControls(1);
    }
    if (vd::TextListView* active = PaneList(m_nActiveView))
        active->DeselectAll();
    SetComboFocus(pane);
    m_pParentSession->UnloadDropHere(pane);
    // Once every file is there, the relation pane of the active pair shows its band.
    SwitchOnLoadClose();
}

// Loads a file into a pane: settles unsaved merges, finds the path, drops the pane's old data,
// records the new name, opens the file and detects its format. Returns 0 when nothing was loaded,
// 2 when the automatic compare was started at the end, and 1 otherwise, including for an address
// that is merely kept and for a path that tests as empty.
unsigned CTextModes::LoadFileText(unsigned char FrameNum, std::wstring* pwsFilePath, bool bOpened, bool bCombo,
                                  bool bReopen, bool bCompare, bool bResetPage, bool bStartUp, bool bOnMSave,
                                  bool bDisableAutoCompare)
{
    if (!m_pParentSession)
        return 0;
    vdSessionDetails* d = Details();
    if (!d) {
        m_pParentSession->SetGoBtnState(kGoIdle);
        return 0;
    }
    const vd::stTextViewSettings& app = vd::TextViewSettings();
    // Governs only the refreshes that wait for every needed file. A compare asked for through
    // bCompare or the load-before-compare setting does not look at it.
    const bool autoCompare = !app.m_bManualFileCompare && !bDisableAutoCompare;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    m_pParentSession->SetFrameToLoad(-1);
    if (FrameNum >= 1 && FrameNum <= 3)
        m_pParentSession->ShowTextInPane(FrameNum);
    if (m_pParentSession->IsInProgress() && !bReopen)
        return 0;

    stPathKind kind;
    if (pwsFilePath && !pwsFilePath->empty()) {
        kind = ClassifyPath(*pwsFilePath);
        if (kind.empty) {
            // The caller's string is emptied as well, so the caller can see that the path held
            // nothing. The session record has not been touched yet.
            pwsFilePath->clear();
            return 1;
        }
    }
    if (FrameNum < 1 || FrameNum > 3) {
        m_pParentSession->SetGoBtnState(kGoIdle);
        return 0;
    }
    const int pane = FrameNum;
    const int slot = vd::ZeroBasedOf(pane);
    if (pane == 3 && !ThreeWayOrGit())
        return 0;
    // Read before the reset below, because the old value later decides whether the path box gets
    // the new name.
    const int wasPage = d->m_bPagePath[slot];
    if (bResetPage)
        d->m_bPagePath[slot] = 0;
    // References to this pane's own flags, so the branch for a missing file can take both back
    // without choosing by pane again.
    int& loaded = pane == 1 ? m_bFirstLoaded : pane == 2 ? m_bSecondLoaded : m_bThirdLoaded;
    int& given = pane == 1 ? m_bFirst : pane == 2 ? m_bSecond : m_bThird;
    loaded = given = 1;
    bool switchDue = false;
    // With only one outer pane in use, the view follows it: pane 1 without a third file shows pair
    // 1-2, pane 3 without a first file shows pair 2-3. The panes themselves are switched only
    // after the file has been loaded.
    if (pane == 1 && !d->IsFileNameSet(3)) {
        m_nActiveView = 1;
        m_nViewMode = VD_VIEW_PAIR12;
        switchDue = true;
    } else if (pane == 3 && !d->IsFileNameSet(1)) {
        m_nActiveView = 3;
        m_nViewMode = VD_VIEW_PAIR23;
        switchDue = true;
    }
    m_pParentSession->SwitchFrames(FrameNum);
    m_pParentSession->ResetMergedBlocks();
    int answer = 0;
    // Must come before the slot's name, file object and wrapper data are replaced, since the
    // merges belong to the old contents. An answer of 16 ends the load with those still in place.
    Saving().SaveMerging(static_cast<unsigned char>(pane), 1, &answer, 0, 0, 0, false, false);
    if (answer == 16) {
        m_pParentSession->SetGoBtnState(kGoIdle);
        return 0;
    }
    if (CMerge3Mode* merge = GetMerge3Mode(IsGit() ? 1 : m_nViewMode)) {
        merge->SetUndoDone(true);
        merge->SetToOrigin(false);
    }
    m_nLR_Undo23 = m_nRL_Undo23 = m_nLR_Undo12 = m_nRL_Undo12 = 0;
    // A pane with an alias takes its path from the session record, not from the text that was
    // passed in.
    if (d->IsAliasSet(pane))
        kind.path = d->GetFileName(pane);
    if (!bOpened) {
        std::wstring chosen;
        if (!m_pParentSession->ChooseFile(pane, d->m_sInitDir[slot], chosen)) {
            m_pParentSession->SetGoBtnState(kGoIdle);
            return 0;
        }
        // The chosen file replaces the whole classification, so flags from a typed path do not
        // carry over. Cancelling the choice ends the load before any old data is dropped.
        kind = ClassifyPath(chosen);
    }
    if (bCombo && kind.path.empty())
        kind.path = d->GetFileName(pane);
    if (kind.path.empty())
        return 0;

    const unsigned char side = SideOfPane(pane);
    // The wrapper side facing this pane. Pane 1 faces side 1 and pane 3 faces side 2. Pane 2 faces
    // side 0 while pair 1-2 is shown and side 3 otherwise.
    const unsigned char partner = pane == 1 ? 1 : pane == 3 ? 2 : (m_nViewMode == VD_VIEW_PAIR12 ? 0 : 3);
    ClearWrapperSides(pane, bOnMSave);
    m_pMTW->ResetConvertToUTF8(side);
    m_pMTW->ResetIgnoreBetweenMaps(side);
    m_pMTW->ResetIgnoreBetweenMaps(partner);
    m_pMTW->SetIgnorePreviousHL(1, 1);
    m_pMTW->SetForceToRefill(true);

    // A path that is not on disk is kept only if it is a web address, a remote path or a start-up
    // name. Any other is removed from the history and the slot is emptied.
    if (!korta_util::IsFileExistW(kind.path.c_str(), true)) {
        if (kind.www || kind.ftp || bStartUp) {
            // An address, a remote path or a file named on start-up that is not there yet: the slot keeps it.
            m_nActiveView = pane;
            d->SetFileName(pane, kind.path);
            CloseFileHandles();
            ResetAlignedAndActiveLines();
            SetWindowTextC(FrameNum, kind.path);
            if (kind.ftp) {
                InsertStringC(FrameNum, 0, kind.path);
                // Compared through the local copy every compare fetches anew; the pane keeps the address.
                vd::SetRemoteFile(*d, pane, kind.path);
            } else if (kind.www) {
                // The compare downloads the page and reads its copy; a page shown before is not it.
                d->m_bPagePath[slot] = 0;
                d->m_sPagePath[slot].clear();
            }
            if (kind.ftp || kind.www) {
                // Only addresses and remote paths are marked as set and given a file object here.
                // A start-up name that does not exist is just recorded and shown.
                d->SetFileNameSet(pane, true);
                FileOfPane(pane) = std::make_unique<CTextFile>(m_pParentSession->GetTextContext(), side, FrameNum,
                                                               kind.path.c_str(), 1);
            }
            m_pParentSession->UpdateTabCaption();
            m_pParentSession->SetGoBtnState(kGoCompare);
            m_pParentSession->UnloadDropHere(pane);
            // The third file is waited for only in a session created with three panes.
            if ((kind.ftp || kind.www) && autoCompare && FileSet(1) && FileSet(2) && (!m_bIs3ModeOnCreate || FileSet(3)))
                Saving().OnRefreshTMS();
            return 1;
        }
        if (m_pParentSession->ClearHistory(pane, kind.path))
            m_pParentSession->WriteHistory();
        loaded = given = 0;
        d->SetFileName(pane, std::wstring());
        d->SetFileNameSet(pane, false);
        if (bCompare)
            Saving().OnRefreshTMS();
        return 0;
    }

    // The path exists locally from here on, so the remote source recorded for an earlier file in
    // this slot no longer applies.
    d->m_stFTPData[slot]._sRemoteFTPFile.clear();
    d->m_bFTPFile[slot] = 0;
    // Another file in the slot: a document it held before is forgotten (the compare converts a new one).
    if (kind.path != d->GetFileName(pane))
        d->ResetNonTXTData(vdSessionDetails::kAllNonTXTKinds, static_cast<unsigned char>(pane), true);
    // Stored only after the comparison above, which needs the previous name. Stored earlier, the
    // two would be equal and the old document would never be forgotten.
    d->SetFileName(pane, kind.path);
    const std::wstring name = d->GetFileName(pane);
    // The box is left alone for a converted document or a downloaded page, where this path need
    // not be the one the user gave.
    if (d->m_wNonTXT[slot] == 0 && !wasPage) {
        SetWindowTextC(FrameNum, name);
        if (d->IsAliasSet(1) || d->IsAliasSet(2) || d->IsAliasSet(3))
            m_pParentSession->InsertStringTail(pane, name);
        InsertStringC(FrameNum, 0, name);
    }
    d->SetFileNameSet(pane, true);
    m_pParentSession->UpdateTabCaption();
    // The old handles are closed before the assignment below destroys this pane's previous file
    // object.
    CloseFileHandles();
    std::unique_ptr<CTextFile>& file = FileOfPane(pane);
    file = std::make_unique<CTextFile>(m_pParentSession->GetTextContext(), side, FrameNum, name.c_str(), 1);
    // Two-pane and three-pane sessions keep separate large-file flags, so one kind does not alter
    // the other's.
    int& largeFlag = m_bIs3ModeOnCreate ? d->m_bT3MLargeFile : d->m_bTMLargeFile;
    if (OpenWithLargeFlag(pane, largeFlag) != 0) {
        // Whatever kept the file from opening (absent, a folder, no permission), the user is told why.
        const wxString problem = korta_util::WhyUnreadable(name);
        if (vdConfig::Instance()->AddressBarFileNotExist() && !problem.empty())
            m_pParentSession->ShowFileError(name, problem.ToStdWstring());
        // Shown here without conditions, since the step above skips pages and documents. The slot
        // is then marked as unset and its object dropped, so OpenWithLargeFlag passes over it when
        // another pane is loaded.
        SetWindowTextC(FrameNum, name);
        InsertStringC(FrameNum, 0, name);
        d->SetFileNameSet(pane, false);
        m_pParentSession->SetGoBtnState(kGoIdle);
        file.reset();
        return 0;
    }
    CTextFormatDetector detector;
    // Detection runs while OpenWithLargeFlag's handles are still open, and fills the slot's code
    // page data. The code icon is therefore set only afterwards.
    detector.Detect(file.get(), true, d->m_cpData[slot], true);
    CloseFileHandles();
    vd::RemoveRecordedUndoCopy(m_pParentSession->GetSessionId(), name);
    SetCodeIcon(pane);
    if (vd::TextPaneFrameView* frame = m_pParentSession->GetPaneFrame(pane))
        frame->EnableCodeBtn(true);
    if (vd::TextListView* list = PaneList(pane))
        list->SetItemCountEx(0, 1, false, 1, 0);
    // The new file is shown from its top, and the other panes come back with it: the compare restores the
    // positions it finds, and rows side by side must stay in step.
    if (!bReopen)
        for (int other = 1; other <= 3; ++other)
            if (vd::TextListView* list = other != pane ? PaneList(other) : nullptr)
                list->ScrollTo(0);
    state.m_nActiveLine = -1;
    ResetAlignedAndActiveLines();
    ClearWrapperSides(pane, bOnMSave);
    if (bCompare)
        m_pParentSession->SetGoBtnState(kGoCompare);
    // The next file choice for this slot starts from this path.
    d->m_sInitDir[slot] = name;
    AfterPaneChange(pane, bCompare);
    MergeUndo().InitUndoRedo();
    if (switchDue)
        SwitchPanes(m_nActiveView);

    if (vdConfig::Instance()->LoadFileBeforeCompare() && !state.m_bOnPaste) {
        // Tells the compare which pane is being loaded; the start of this method sets it back to
        // -1. Returning straight after the compare keeps the automatic one below from running as
        // well.
        m_pParentSession->SetFrameToLoad(pane);
        Compare(0, 0, 1, kCompareFull, -1, -1, 255, 0, false, false, true);
        return 1;
    }
    if (autoCompare && FileSet(1) && FileSet(2) && (!m_bIs3ModeOnCreate || FileSet(3))) {
        Saving().OnRefreshTMS();
        m_pParentSession->SetGoBtnState(kGoCompare);
        return 2;
    }
    return 1;
}

// Swaps the file behind a pane without asking about merges, touching the path box or history, or
// starting a compare. The path must name an existing file. Returns 1 on success and 0 otherwise.
int CTextModes::LoadFile_Lite(unsigned char FrameNum, const std::wstring& sFilePath, int bFTP)
{
    vdSessionDetails* d = Details();
    if (!d || FrameNum < 1 || FrameNum > 3 || sFilePath.empty() || !wxFileExists(sFilePath))
        return 0;
    const int pane = FrameNum;
    const int slot = vd::ZeroBasedOf(pane);
    const unsigned char side = SideOfPane(pane);
    (pane == 1 ? m_bFirstLoaded : pane == 2 ? m_bSecondLoaded : m_bThirdLoaded) = 1;
    (pane == 1 ? m_bFirst : pane == 2 ? m_bSecond : m_bThird) = 1;
    // The remote record is kept when bFTP is set, so a local copy can be loaded while the slot
    // still remembers its remote source.
    if (!d->IsDSModes() && !bFTP) {
        d->m_stFTPData[slot]._sRemoteFTPFile.clear();
        d->m_bFTPFile[slot] = 0;
    }
    CloseFileHandles();
    std::unique_ptr<CTextFile>& file = FileOfPane(pane);
    file = std::make_unique<CTextFile>(m_pParentSession->GetTextContext(), side, FrameNum, sFilePath.c_str(), 1);
    int& largeFlag = m_bIs3ModeOnCreate ? d->m_bT3MLargeFile : d->m_bTMLargeFile;
    if (OpenWithLargeFlag(pane, largeFlag) != 0)
        return 0;
    CTextFormatDetector detector;
    detector.Detect(file.get(), true, d->m_cpData[slot], true);
    CloseFileHandles();
    vd::RemoveRecordedUndoCopy(m_pParentSession->GetSessionId(), sFilePath);
    ClearWrapperSides(pane, false);
    return 1;
}

unsigned CTextModes::OnButtonOpen(unsigned char btn_num)
{
    if (!m_pParentSession)
        return 0;
    // A Git conflict session opens a conflicted file as a whole: both panes come from it; a version session picks
    // a file of its repository.
    if ((m_bIsGitModeOnCreate || (m_bVersionModeOnCreate && m_pParentSession->GetGitSelectors())) &&
        (btn_num == 1 || btn_num == 2))
        return Git().LoadGitFile(btn_num, L"", true, true, false) == 0 && Details() &&
                       !Details()->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine).empty()
                   ? 1
                   : 0;
    m_pParentSession->SetGoBtnState(kGoCompare);
    // A null path with bOpened false makes LoadFileText ask the user for a file. A compare is
    // requested only while rescanning on refresh is off.
    return LoadFileText(btn_num, nullptr, false, false, false, !vd::TextViewSettings().m_bRescanOnRefresh, true, false,
                 false, false);
}

// ---- path boxes ----

vd::TextPaneFrameView* CTextModes::GetFileCombo(unsigned char btFrameNum)
{
    // The path box methods below all go through this check, so a missing session or a number
    // outside 1 to 3 gives null and they do nothing or return their failure value.
    return m_pParentSession && btFrameNum >= 1 && btFrameNum <= 3 ? m_pParentSession->GetPaneFrame(btFrameNum)
                                                                  : nullptr;
}

void CTextModes::SetWindowTextC(unsigned char btFrameNum, const std::wstring& text)
{
    vd::TextPaneFrameView* box = GetFileCombo(btFrameNum);
    vdSessionDetails* d = Details();
    if (!box || !d)
        return;
    // With a non-empty alias the box gets both the path and the alias; otherwise the path serves
    // as both.
    if (d->IsAliasSet(btFrameNum) && !d->GetAlias(btFrameNum).empty())
        box->SetPathText(text, d->GetAlias(btFrameNum), false);
    else
        box->SetPathText(text, text, true);
}

void CTextModes::GetWindowTextC(unsigned char btFrameNum, std::wstring& rString)
{
    // Without a box the caller's string keeps its old value, so it should be initialised
    // beforehand. GetLBTextC behaves the same way.
    if (vd::TextPaneFrameView* box = GetFileCombo(btFrameNum))
        rString = box->GetPathText();
}

int CTextModes::InsertStringC(unsigned char btFrameNum, int nIndex, const std::wstring& text)
{
    return GetFileCombo(btFrameNum) ? m_pParentSession->InsertString(btFrameNum, nIndex, text) : -1;
}

void CTextModes::GetLBTextC(unsigned char btFrameNum, int nIndex, std::wstring& rString)
{
    if (vd::TextPaneFrameView* box = GetFileCombo(btFrameNum))
        rString = box->GetHistoryText(nIndex);
}

int CTextModes::GetCurSelC(unsigned char btFrameNum)
{
    vd::TextPaneFrameView* box = GetFileCombo(btFrameNum);
    return box ? box->GetCurSel() : -1;
}

int CTextModes::SetCurSelC(unsigned char btFrameNum, int nSelect)
{
    vd::TextPaneFrameView* box = GetFileCombo(btFrameNum);
    if (!box)
        return -1;
    box->SetCurSel(nSelect);
    // Returns the index that was asked for, not one read back from the box.
    return nSelect;
}

int CTextModes::SetEditSelC(unsigned char btFrameNum, int nStartChar, int nEndChar)
{
    vd::TextPaneFrameView* box = GetFileCombo(btFrameNum);
    if (!box)
        return 0;
    box->SetEditSel(nStartChar, nEndChar);
    return 1;
}

void CTextModes::ResetContentC(unsigned char btFrameNum)
{
    if (GetFileCombo(btFrameNum))
        m_pParentSession->ResetHistory(btFrameNum);
}

void CTextModes::SetComboFocus(int iFrame)
{
    if (vd::TextPaneFrameView* box = GetFileCombo(static_cast<unsigned char>(iFrame)))
        box->SetPathFocus();
}

void CTextModes::LoadCBFilePath()
{
    if (!m_pParentSession)
        return;
    // All three histories are emptied before the stored one is read; the other order would wipe
    // out what was just read.
    for (unsigned char pane = 1; pane <= 3; ++pane)
        ResetContentC(pane);
    m_pParentSession->ReadHistory();
}
