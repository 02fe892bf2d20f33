// The folder controller's synchronisation: the actions the chosen rule set gives each row, what they will
// delete and copy, the room they need, the executor's lists, and the run of deletions then copies.
#include "folders/DirModes.h"

#include <sys/statvfs.h>

#include <wx/intl.h>

#include "folders/FolderOpExecutor.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/CompareChecks.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/Prompt.h"
#include "model/CompareModes.h"
#include "foundation/compare/CompareMode.h"

using namespace vd::folderrow;

namespace {

// A row holds a pair of these, one per side. Copy right is looked for in the left action, copy
// left in the right action, and delete in either. So left = 3 with right = 2 means the left item
// is replaced by the right one.
constexpr unsigned char kCopyRight = 1, kCopyLeft = 2, kDelete = 3, kNoAction = 4;

// A rule entry's key of a row on a side: a folder's own path without its "/", a file's folder and name.
wxString RowKey(const directory_result_file_data* r, int side, bool folder)
{
    // A row without a path on this side gives an empty folder part here; RowKeys asks for a key
    // only after it has checked the path.
    const wxString dir = Dir(r, side) ? wxString(Dir(r, side)) : wxString();
    if (folder)
        return korta_util::AddRemoveSlashes(dir, 0, 0);
    // With the folder "/a/b/" and the name "c.txt" the key is "/a/b/c.txt", while the folder row
    // itself has the key "/a/b".
    return korta_util::AddRemoveSlashes(dir, 1, 0) + (Name(r, side) ? wxString(Name(r, side)) : wxString());
}

// The side codes a rule set reads. A row on one side only is an orphan there, whatever its code says: the
// compare leaves a lone row "not compared" or a lone folder "different" by the order its names arrived in.
void SyncCodes(const directory_result_file_data* r, int& st1, int& st2)
{
    // The stored codes pass through unchanged when the row is on both sides or on neither. A file
    // on the left alone gives 16 and 3 and a folder 15 and 4; on the right alone the two values
    // swap.
    const bool folder = (r->dwStatus & vd::folderstatus::kFolder) != 0;
    st1 = r->btSt1;
    st2 = r->btSt2;
    if (Exists(r, 1) && !Exists(r, 2)) {
        st1 = folder ? 15 : 16;
        st2 = folder ? 4 : 3;
    } else if (!Exists(r, 1) && Exists(r, 2)) {
        st1 = folder ? 4 : 3;
        st2 = folder ? 15 : 16;
    }
}

bool Shown(const directory_result_file_data* r) { return (r->btItemState & vd::folderstatus::kRowVisible) != 0; }

// The keys a rule entry names a row by: one for each side the row is on.
class RowKeys {
public:
    // A side gets a key only when the row exists there and has a folder path, and a file needs a
    // name too. Otherwise the side stays without one, which Key() and Path() report differently.
    RowKeys(const directory_result_file_data* r, bool folder)
    {
        for (int side = 1; side <= 2; ++side) {
            has_[vd::ZeroBasedOf(side)] = Exists(r, side) && Dir(r, side) && (folder || Name(r, side));
            if (has_[vd::ZeroBasedOf(side)])
                keys_[vd::ZeroBasedOf(side)] = RowKey(r, side, folder);
        }
    }
    const wchar_t* Key(int side) const
    {
        // Null stands for a side without a key. The pointer leads into this object's own string,
        // so the RowKeys must outlive each use of it.
        return has_[vd::ZeroBasedOf(side)] ? keys_[vd::ZeroBasedOf(side)].wc_str() : nullptr;
    }
    bool Any() const { return has_[0] || has_[1]; }
    std::wstring Path(int side) const
    {
        // Stored rule entries hold strings, so a side without a key is written and matched as an
        // empty path rather than as null.
        return has_[vd::ZeroBasedOf(side)] ? keys_[vd::ZeroBasedOf(side)].ToStdWstring() : std::wstring();
    }

private:
    bool has_[2] = {false, false};
    wxString keys_[2];
};

// Whether a side's action can be carried out on a row: a copy needs its source, a delete its item.
bool PairFits(const directory_result_file_data* r, unsigned char left, unsigned char right)
{
    // The two halves are tested apart. The pair 3 and 2, a left item replaced by the right one,
    // therefore needs the row on both sides, while a pair of 4s fits any row.
    if ((left == 1 || left == 3) && !Exists(r, 1))
        return false;
    return !((right == 2 || right == 3) && !Exists(r, 2));
}

// The other side's path from a known one: the part below the known side's root put under the other root.
wxString OtherSide(const wxString& known, const wxString& knownRoot, const wxString& otherRoot)
{
    // Only the length of the root is cut off, without a comparison of the text, so the known path
    // must lie under that root. For example "/l/a/" with the roots "/l" and "/r" leaves "/a/",
    // then "a/", and gives "/r/a/".
    wxString rest = known.Mid(knownRoot.length());
    if (rest.StartsWith("/"))
        rest.Remove(0, 1);
    return korta_util::AddRemoveSlashes(korta_util::AddRemoveSlashes(otherRoot, 1, 0) + rest, 1, 0);
}

// Rows with sync work that the view hides (its filters, its match filter, the user's hidden items): a hidden
// folder hides everything below it. A row is counted once, as what the run does there: a delete with a copy
// over it is replaced by the copy.
struct HiddenSyncWork {
    std::uint32_t copies = 0, deletes = 0;
};

// The hidden flag carries the verdict on the folders above down the recursion, and the counts are
// added to, so the caller starts with an empty HiddenSyncWork.
void CountHiddenSyncWork(const CDirResultNewList& list, const wxString& match,
                         const directory_result_file_data* parent, bool hidden, HiddenSyncWork& out)
{
    const auto count = [&](const directory_result_file_data* r, bool rowHidden) {
        if (!rowHidden || !korta_util::IsSyncAvailable(r->btAuxFlags) || (!Exists(r, 1) && !Exists(r, 2)))
            return;
        // Copies are tested first, so a row with left = delete and right = copy left adds one copy
        // and no deletion.
        if (r->btActionLeft == kCopyRight || r->btActionRight == kCopyLeft)
            ++out.copies;
        else if (r->btActionLeft == kDelete || r->btActionRight == kDelete)
            ++out.deletes;
    };
    for (const directory_result_file_data* f = parent->pFirstFolder; f; f = f->pNextItem) {
        const bool folderHidden =
            hidden || list.HiddenByUser(f, parent, true) || list.FilterDisplayFoldersAndFiles(f) != 0;
        // The folder's own action counts as well as those of its contents: a hidden folder with a
        // copy action and three files to copy adds four.
        count(f, folderHidden);
        CountHiddenSyncWork(list, match, f, folderHidden, out);
    }
    // The match filter is asked about files only; a folder is hidden by the user's choice, by the
    // display filters or by a hidden folder above it.
    for (const directory_result_file_data* f = parent->pFirstFile; f; f = f->pNextItem)
        count(f, hidden || list.HiddenByUser(f, parent, false) || list.FilterDisplayFoldersAndFiles(f) != 0 ||
                     list.HiddenByMatch(f, match));
}

} // namespace

void CDirModes::GetActionsFromRules(const wxChar* ptcszName1, const wxChar* ptcszName2, int nST1, int nST2,
                                    const stRules& activeRules, unsigned char& btActionLeft,
                                    unsigned char& btActionRight, bool* pbFoundPyPath)
{
    // Both outputs are set before the mode is tested, so a caller in another mode gets "no action"
    // and not what the row held before.
    btActionLeft = btActionRight = kNoAction;
    const int mode = GetCompareMode();
    if (mode != VD_MODE_FOLDER && mode != VD_MODE_FOLDER_SYNC)
        return;
    // The two side codes are folded into one state. AddChangedRuleFromTree folds them the same way
    // when it stores an exception; if the two ever differed, a stored choice would no longer be
    // found.
    const int state = korta_util::GetSFState(static_cast<unsigned char>(nST1), static_cast<unsigned char>(nST2));
    CVD_RulesList::FindAction(activeRules.actions, static_cast<unsigned char>(state), ptcszName1, ptcszName2,
                              btActionLeft, btActionRight, pbFoundPyPath);
}

void CDirModes::UpdateGlobalRulesWithSFRules()
{
    if (GetCompareMode() == VD_MODE_FOLDER_SYNC)
        vd::StoreProgramRuleSets(m_lstRules);
}

bool CDirModes::UpdateSFRulesWithGlobalRules()
{
    if (GetCompareMode() != VD_MODE_FOLDER_SYNC)
        return false;
    // The rows are in use while a compare or a run goes on, so the update is only noted here.
    // TestSyncUpdate makes it up once the work is over.
    if (IsInProgress()) {
        m_bSyncUpdateRequired = true;
        return false;
    }
    // The chosen set stays chosen under a new name.
    const std::wstring guid = CurrentRulesGUID();
    // Both the identifier and the fingerprint have to be read before the list is updated, as they
    // are what the new state is compared with below.
    const std::wstring rulesBefore = CurrentRulesFingerprint();
    CVD_RulesList::UpdateRulesList(m_lstRules, vd::DefaultRuleSets(), false);
    // The set is found again by its identifier, which a rename does not touch. If it is gone or
    // marked deleted, the current name is left as it was.
    if (const stRules* same = guid.empty() ? nullptr : CVD_RulesList::FindRulesByGUID(m_lstRules, guid.c_str());
        same && !(same->btFlags & kRulesDeleted))
        m_sCurrentRule = same->wsRulesName;
    m_bSyncUpdateRequired = false;
    // The rows take the changed rules' actions without a scan: the user is told before the next run.
    if (!guid.empty() && CurrentRulesGUID() == guid && CurrentRulesFingerprint() != rulesBefore)
        SetSessionsReSyncFlag(guid.c_str());
    return true;
}

bool CDirModes::TestSyncUpdate()
{
    // While work is still going on the flag stays set, so a later call can try again; a successful
    // update clears it.
    if (!m_bSyncUpdateRequired || IsInProgress())
        return false;
    return UpdateSFRulesWithGlobalRules();
}

// The row must already hold its new actions, since they are read from it here. With bTestOther set
// the change also spreads to the parents and children; those helpers call back with 0, which keeps
// the calls from chasing each other up and down the tree.
void CDirModes::AddChangedRuleFromTree(directory_result_file_data* pItem, int& bUpdated, int bTestOther)
{
    if (m_sCurrentRule.empty() || !pItem || (pItem->btAuxFlags & vd::folderstatus::kRootRow) || !Shown(pItem))
        return;
    const bool folder = IsFolderRow(pItem);
    const RowKeys keys(pItem, folder);
    if (!keys.Any())
        return;
    // The state comes from the adjusted codes, as in SetActions, so that a lone row is stored
    // under the same state it will later be looked up by.
    int st1 = 0, st2 = 0;
    SyncCodes(pItem, st1, st2);
    const auto state =
        static_cast<unsigned char>(korta_util::GetSFState(static_cast<unsigned char>(st1), static_cast<unsigned char>(st2)));
    stRules* rules = CVD_RulesList::FindRulesByName(m_lstRules, m_sCurrentRule.wc_str());
    if (rules && state != 0) {
        // The row's choice is kept as an exception of the current set for its paths, so the next assignment of
        // actions (a compare, a refresh, the start of the run) gives it back; the state's own pair needs none.
        std::erase_if(rules->actions, [&](const stAction& a) {
            // An earlier exception for the same state and the same two paths is dropped first, so
            // a row changed several times does not pile up entries. Entries whose flag 1 is set
            // are left alone.
            return !(a.btFlags & 1) && a.btState == state && a.wsPath1 == keys.Path(1) && a.wsPath2 == keys.Path(2);
        });
        // Going back to the state's usual pair adds nothing: the removal above has already undone
        // the exception. A different pair is stored with the row's paths.
        if (!CVD_RulesList::IsActionDefault(rules->actions, state, pItem->btActionLeft, pItem->btActionRight)) {
            rules->actions.push_back({0, state, pItem->btActionLeft, pItem->btActionRight, keys.Path(1), keys.Path(2)});
            // The bit of value 2 marks a row whose choice was just stored as an exception.
            // SetActions clears it when it assigns the actions again.
            pItem->btActionsFlag = static_cast<unsigned char>((pItem->btActionsFlag & ~1u) | 2u);
        }
        bUpdated = 1;
    }
    if (bTestOther) {
        bool told = false;
        TestParentActions(pItem, pItem, bUpdated, told);
        if (folder) {
            // The notice about parents and the one about children are separate, so the marker is
            // reset and each can be shown once for a single change.
            told = false;
            SetChildrenActions(pItem, pItem->btActionLeft, pItem->btActionRight, bUpdated, told);
        }
    }
    m_bRulesChanged = 1;
}

void CDirModes::TestParentActions(directory_result_file_data* pChanged, directory_result_file_data* pItem,
                                  int& bUpdated, bool& bTold)
{
    directory_result_file_data* parent = pItem->pParent;
    // The climb ends at the top-level rows: the root row, or a row with nothing above it, keeps
    // its actions.
    if (!parent || !parent->pParent || (parent->btAuxFlags & vd::folderstatus::kRootRow))
        return;
    // The recursion goes up first, so the outermost folder is put right before the inner ones. If
    // "a" and "a/b" are both to be deleted and "a/b/c" becomes a copy, "a" is changed, then "a/b",
    // with one notice in all.
    TestParentActions(pChanged, parent, bUpdated, bTold);
    // Only a copy needs its folders kept. A row changed to a deletion or to no action leaves the
    // folders above as they are.
    if (pChanged->btActionLeft != kCopyRight && pChanged->btActionRight != kCopyLeft)
        return;
    if (parent->btActionLeft != kDelete && parent->btActionRight != kDelete)
        return;
    // A copy into a folder the run would delete first: the folder is kept instead.
    if (!bTold) {
        bTold = true;
        const wxString text =
            IsFolderRow(pChanged)
                ? _("VD must automatically change the parent folder's action in order to support this subfolder's "
                    "action setting.")
                : _("VD must automatically change the parent folder's action in order to support this file's new "
                    "action setting.");
        ShowSyncNotice(text, m_pSyncParentsPrompt);
    }
    // Just the deleting half is taken back; an action the folder has on its other side stays.
    if (parent->btActionLeft == kDelete)
        parent->btActionLeft = kNoAction;
    if (parent->btActionRight == kDelete)
        parent->btActionRight = kNoAction;
    // The parent's new actions are stored as an exception too, or the next assignment from the
    // rules would bring the deletion back.
    AddChangedRuleFromTree(parent, bUpdated, 0);
}

void CDirModes::SetChildrenActions(directory_result_file_data* pFolder, unsigned char btLeft, unsigned char btRight,
                                   int& bUpdated, bool& bTold)
{
    // The result tells whether the child took the pair. The caller goes below a folder only if it
    // did, so a hidden or unfitting folder also shields everything inside it.
    auto take = [&](directory_result_file_data* child) {
        // A child the pair cannot apply to (a copy from a side it is not on) keeps its own.
        if (!Shown(child) || !PairFits(child, btLeft, btRight))
            return false;
        // The notice waits for the first child that really changes; a folder whose children
        // already have this pair is updated silently.
        if ((child->btActionLeft != btLeft || child->btActionRight != btRight) && !bTold) {
            bTold = true;
            ShowSyncNotice(_("Changing a folder's action setting will apply the same action setting to all the files "
                             "and folders it contains."),
                           m_pSyncChildrenPrompt);
        }
        child->btActionLeft = btLeft;
        child->btActionRight = btRight;
        AddChangedRuleFromTree(child, bUpdated, 0);
        return true;
    };
    for (directory_result_file_data* f = pFolder->pFirstFolder; f; f = f->pNextItem)
        if (take(f))
            SetChildrenActions(f, btLeft, btRight, bUpdated, bTold);
    // Files have nothing below them, so the result of the call is not needed.
    for (directory_result_file_data* f = pFolder->pFirstFile; f; f = f->pNextItem)
        take(f);
}

void CDirModes::SetActions(int bFirstCall, directory_result_file_data* pItem, const stRules*& foundRules)
{
    const int mode = GetCompareMode();
    if ((mode != VD_MODE_FOLDER && mode != VD_MODE_FOLDER_SYNC) || m_sCurrentRule.empty() || !pItem)
        return;
    // The rule set is looked up once, in the first call, and handed down by reference. Recursive
    // calls pass 0 and rely on the caller's pointer; an unknown set name leaves it null and no row
    // is touched.
    if (bFirstCall)
        foundRules = CVD_RulesList::FindRulesByName(m_lstRules, m_sCurrentRule.wc_str());
    if (!foundRules)
        return;
    // Only rows below pItem are assigned actions; pItem itself keeps its own.
    auto assign = [&](directory_result_file_data* r, bool folder) {
        r->btActionsFlag &= static_cast<unsigned char>(~2u);
        // A pipe alone on its side would be copied as an orphan, and fail, at every run.
        if (BelowUnreadFolder(r, 1, 2) || NoContent(r, 1) || NoContent(r, 2)) {
            // Returning here also leaves out the rule lookup, so an exception stored for this
            // row's path cannot give it an action either.
            r->btActionLeft = r->btActionRight = kNoAction;
            return;
        }
        bool byPath = false;
        int st1 = 0, st2 = 0;
        SyncCodes(r, st1, st2);
        // The keys are held in a local object because the lookup below receives pointers into it.
        const RowKeys keys(r, folder);
        GetActionsFromRules(keys.Key(1), keys.Key(2), st1, st2, *foundRules, r->btActionLeft, r->btActionRight,
                            &byPath);
        // An action that came from a path entry clears the bit of value 1, just as
        // AddChangedRuleFromTree does when it stores such an entry.
        if (byPath)
            r->btActionsFlag &= static_cast<unsigned char>(~1u);
    };
    for (directory_result_file_data* f = pItem->pFirstFolder; f; f = f->pNextItem) {
        assign(f, true);
        SetActions(0, f, foundRules);
    }
    for (directory_result_file_data* f = pItem->pFirstFile; f; f = f->pNextItem)
        assign(f, false);
}

void CDirModes::GetSyncStatistic(directory_result_file_data* pParent, std::uint64_t& ui64DeleteLeft,
                                 std::uint64_t& ui64DeleteRight, std::uint64_t& ui64NeedLeft,
                                 std::uint64_t& ui64NeedRight, std::uint64_t& ui64DeleteOnCopyLeft,
                                 std::uint64_t& ui64DeleteOnCopyRight, bool bHiddenToo)
{
    // The sums are added to and never reset here, so the first caller must pass zeros.
    if (!pParent)
        return;
    // Folder rows bring no size of their own. A folder is entered whether or not it is shown, and
    // each file's visibility is then tested by itself.
    for (directory_result_file_data* f = pParent->pFirstFolder; f; f = f->pNextItem)
        GetSyncStatistic(f, ui64DeleteLeft, ui64DeleteRight, ui64NeedLeft, ui64NeedRight, ui64DeleteOnCopyLeft,
                         ui64DeleteOnCopyRight, bHiddenToo);
    for (directory_result_file_data* f = pParent->pFirstFile; f; f = f->pNextItem) {
        if ((!bHiddenToo && !Shown(f)) || !korta_util::IsSyncAvailable(f->btAuxFlags))
            continue;
        // A left file of 100 bytes replaced by a right one of 300 adds 100 to the left deletions,
        // 100 to the deletions made by a copy and 300 to the left need. The side ends up needing
        // 200 more.
        if (f->btActionLeft == kDelete) {
            ui64DeleteLeft += f->file1_filesize;
            if (f->btActionRight == kCopyLeft)
                ui64DeleteOnCopyLeft += f->file1_filesize;
        }
        if (f->btActionRight == kDelete) {
            ui64DeleteRight += f->file2_filesize;
            if (f->btActionLeft == kCopyRight)
                ui64DeleteOnCopyRight += f->file2_filesize;
        }
        // A copy needs the full size of its source. When it overwrites a file with no delete
        // action, the old file's size is not set against it.
        if (f->btActionLeft == kCopyRight)
            ui64NeedRight += f->file1_filesize;
        if (f->btActionRight == kCopyLeft)
            ui64NeedLeft += f->file2_filesize;
    }
}

void CDirModes::AddDataToSyncList(CDirMergeD3M* pAuxMerge, directory_result_file_data* pParent,
                                  MergeData** ppLastAddedMergeItem, DeleteData** ppLastAddedDeleteItem,
                                  const wxString& sInitialPathLeft, const wxString& sInitialPathRight,
                                  unsigned char btAction)
{
    if (!pParent || !pAuxMerge)
        return;
    for (directory_result_file_data* f = pParent->pFirstFolder; f; f = f->pNextItem) {
        // A folder only on the side that deletes it goes whole; one on both sides item by item.
        const bool whole = (f->btActionLeft == kDelete && !Exists(f, 2)) ||
                           (f->btActionRight == kDelete && !Exists(f, 1)) || (!f->pFirstFile && !f->pFirstFolder);
        // A folder queued whole is not entered, so its contents are not queued a second time. An
        // empty folder goes this way as well, since no child would stand for it.
        if (whole)
            AddFFDataToSyncList(pAuxMerge, f, ppLastAddedMergeItem, ppLastAddedDeleteItem, sInitialPathLeft,
                                sInitialPathRight, btAction);
        else
            AddDataToSyncList(pAuxMerge, f, ppLastAddedMergeItem, ppLastAddedDeleteItem, sInitialPathLeft,
                              sInitialPathRight, btAction);
    }
    for (directory_result_file_data* f = pParent->pFirstFile; f; f = f->pNextItem)
        AddFFDataToSyncList(pAuxMerge, f, ppLastAddedMergeItem, ppLastAddedDeleteItem, sInitialPathLeft,
                            sInitialPathRight, btAction);
}

void CDirModes::AddFFDataToSyncList(CDirMergeD3M* pAuxMerge, directory_result_file_data* pDirFileData,
                                    MergeData** ppLastAddedMergeItem, DeleteData** ppLastAddedDeleteItem,
                                    const wxString& sInitialPathLeft, const wxString& sInitialPathRight,
                                    unsigned char btAction)
{
    directory_result_file_data* r = pDirFileData;
    if (!r || !pAuxMerge || !korta_util::IsSyncAvailable(r->btAuxFlags))
        return;
    // The method runs once for each action, and a row is taken in the pass that matches either of
    // its halves. A replaced row is dropped in the delete pass below and queued in its copy pass.
    if (r->btActionLeft != btAction && r->btActionRight != btAction)
        return;
    if (!Exists(r, 1) && !Exists(r, 2))
        return;
    if (btAction == kDelete && ((r->btActionLeft == kDelete && r->btActionRight == kCopyLeft) ||
                                (r->btActionRight == kDelete && r->btActionLeft == kCopyRight)))
        return; // replaced by the copy over it
    const bool shortRoot = m_session.View().GetUseShortRoot();
    const directory_result_file_data* from = r;
    // "from" is the row whose folder paths are used, normally the parent. "own" marks a row that
    // supplies those paths itself; its children are then queued in its place.
    bool own = false;
    if (!shortRoot) {
        own = !r->pParent;
        from = r->pParent ? r->pParent : r;
    } else {
        if (r->btAuxFlags & vd::folderstatus::kRootRow)
            return;
        own = !r->pParent || (r->pParent->btAuxFlags & vd::folderstatus::kRootRow);
        from = own ? r : r->pParent;
    }
    wxString path[2], name[2];
    for (int side = 1; side <= 2; ++side) {
        if (!m_session.IsFileNameSet(side) || !Dir(from, side))
            continue;
        path[vd::ZeroBasedOf(side)] = Dir(from, side);
        if (own && shortRoot && !r->pParent)
            continue;
        // 3 - side is the other side: 2 for 1 and 1 for 2. A row missing on the target thus takes
        // the name it has on the source.
        const wchar_t* n = Name(r, side) ? Name(r, side) : Name(r, 3 - side);
        name[vd::ZeroBasedOf(side)] = n ? wxString(n) : wxString();
    }
    if (path[0].empty() && path[1].empty())
        return;
    // A side without a path gets one worked out from the other, which is why the initial paths
    // must be the roots that the rows' paths start with.
    if (path[0].empty()) {
        path[0] = OtherSide(path[1], sInitialPathRight, sInitialPathLeft);
        name[0] = name[1];
    } else if (path[1].empty()) {
        path[1] = OtherSide(path[0], sInitialPathLeft, sInitialPathRight);
        name[1] = name[0];
    }
    // A remote side is passed as its number and a local one as -1.
    const int ftp1 = IsRemoteSide(1) ? 1 : -1, ftp2 = IsRemoteSide(2) ? 2 : -1;
    // Deletions are queued by folder paths and row alone, copies with both names and a direction:
    // 1 to the right, 0 to the left.
    auto queue = [&](directory_result_file_data* row, unsigned char btSyncCopy) {
        if (btAction == kDelete)
            pAuxMerge->AddDataToDeleteList(path[0], path[1], nullptr, ftp1, ftp2, -1, row, ppLastAddedDeleteItem, 1);
        else
            pAuxMerge->AddDataToMergeList(path[0], path[1], name[0], name[1], row, btAction == kCopyRight ? 1 : 0, 1,
                                          ppLastAddedMergeItem, btSyncCopy);
    };
    if (!own) {
        queue(r, 1);
        return;
    }
    for (directory_result_file_data* c = r->pFirstFolder; c; c = c->pNextItem)
        if (Exists(c, 1) || Exists(c, 2))
            queue(c, 0);
    for (directory_result_file_data* c = r->pFirstFile; c; c = c->pNextItem)
        if (Exists(c, 1) || Exists(c, 2))
            queue(c, 1);
}

// Null means that no run can start: wrong mode, a missing side, a refusal by the user, or a disk
// that is too full or cannot be measured. Nothing on disk is changed here; that is left to
// RunSynchronization.
std::unique_ptr<CDirMergeD3M> CDirModes::PrepareSynchronization(vdFolderOpHost* pHost)
{
    const int mode = GetCompareMode();
    if (mode != VD_MODE_FOLDER && mode != VD_MODE_FOLDER_SYNC)
        return nullptr;
    directory_result_file_data* root = m_pDirResult ? m_pDirResult->GetRootItem() : nullptr;
    const wxString left = GetSidePath(1), right = GetSidePath(2);
    if (!root || left.empty() || right.empty())
        return nullptr;
    // The run acts on every row; rows the view hides were not in the preview, so nothing is copied over or
    // deleted there unless the user says so.
    bool hiddenToo = false;
    if (const CDirResultNewList* list = m_pDirResult->GetList()) {
        HiddenSyncWork hidden;
        CountHiddenSyncWork(*list, m_session.View().GetDirCompMatchFilter(), root, false, hidden);
        if (hidden.copies || hidden.deletes) {
            const unsigned items = hidden.copies + hidden.deletes;
            const wxString text =
                wxString::Format(wxPLURAL("%u item not shown in the view will be synchronized too: "
                                          "%u copied, %u deleted.\nSynchronize it as well?",
                                          "%u items not shown in the view will be synchronized too: "
                                          "%u copied, %u deleted.\nSynchronize them as well?",
                                          items),
                                 items,
                                 static_cast<unsigned>(hidden.copies), static_cast<unsigned>(hidden.deletes));
            // Anything but an explicit Yes, such as closing the box, gives up the whole run and
            // not just the hidden items.
            if (vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Veldane").ToStdWstring(),
                                           wxYES_NO | wxICON_QUESTION) != wxID_YES)
                return nullptr;
            hiddenToo = true;
        }
    }
    std::uint64_t delL = 0, delR = 0, needL = 0, needR = 0, delCopyL = 0, delCopyR = 0;
    GetSyncStatistic(root, delL, delR, needL, needR, delCopyL, delCopyR, hiddenToo);
    const std::uint64_t dels[2] = {delL, delR}, needs[2] = {needL, needR};
    for (int side = 1; side <= 2; ++side) {
        const wxString root_ = GetSidePath(side);
        // A remote side or an archive is not a plain local folder whose file system could be asked
        // for its free room, so no check is made for it.
        if (korta_util::IsFTPFile(root_.wc_str(), nullptr) || korta_util::IsArchive(GetArchiveType(side)))
            continue;
        struct statvfs fs {};
        if (::statvfs(korta_util::PathToNative(root_).c_str(), &fs) != 0)
            return nullptr;
        // The available blocks are multiplied by the fragment size: 1000 blocks of 4096 bytes give
        // 4,096,000. The sums are signed so that a shortage comes out negative instead of wrapping
        // round to a huge number.
        const long long free = static_cast<long long>(fs.f_bavail) * static_cast<long long>(fs.f_frsize);
        const long long remaining = free + static_cast<long long>(dels[vd::ZeroBasedOf(side)]) -
                                    static_cast<long long>(needs[vd::ZeroBasedOf(side)]);
        // A run that would leave exactly nothing is refused too: with 100 bytes free, 50 to delete
        // and 150 needed the remainder is 0.
        if (remaining <= 0) {
            const wxString text = _("There is not enough memory on disk ") + _("to execute Folder Synchronization.");
            vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_EXCLAMATION);
            return nullptr;
        }
    }
    auto merge = std::make_unique<CDirMergeD3M>(pHost, 1, 1, -1, -1);
    merge->SetRoots(left, right, wxString());
    // These two are shared by all three passes below, so each pass carries on from the items the
    // one before it added.
    MergeData* lastMerge = nullptr;
    DeleteData* lastDelete = nullptr;
    // A side's rows lie below the folder it compared, which for a downloaded remote side is its local copy, not
    // its address: a row one side lacks is placed on it below that folder.
    const auto compared = [&](int side) {
        const wchar_t* dir = Dir(root, side);
        return dir && *dir ? wxString(dir) : GetSidePath(side);
    };
    const wxString comparedLeft = compared(1), comparedRight = compared(2);
    for (unsigned char action : {kDelete, kCopyRight, kCopyLeft})
        AddDataToSyncList(merge.get(), root, &lastMerge, &lastDelete, comparedLeft, comparedRight, action);
    merge->prompt = 0;
    merge->prompt_newer = 0;
    merge->left_to_right = 0;
    merge->m_bArchive = korta_util::IsArchive(GetArchiveType(1)) || korta_util::IsArchive(GetArchiveType(2));
    merge->m_iFrameFrom1 = 1;
    merge->m_iFrameFrom2 = 2;
    merge->m_iFTP1 = IsRemoteSide(1) ? 1 : -1;
    merge->m_iFTP2 = IsRemoteSide(2) ? 2 : -1;
    // Replaced files are handled as copies, so their sizes leave the deletion totals. The
    // subtraction cannot go below zero, because each size in the second sum was added to the first
    // one as well.
    merge->m_ullTotalDeleteLeft = delL - delCopyL;
    merge->m_ullTotalDeleteRight = delR - delCopyR;
    merge->m_ullTotalCopyToRight = needR;
    merge->m_ullTotalCopyToLeft = needL;
    return merge;
}

int CDirModes::RunSynchronization(CDirMergeD3M& merge, wxString& sSummary)
{
    int bUpdated = 1, aborted = 0, updateResult = -1;
    // The counters are cleared first, so the summary tells of this run alone.
    merge.ResetStatInfo();
    const int deleted = merge.delete_files_or_folders(bUpdated, 0, updateResult, 0, &aborted);
    int copied = 0;
    // No copy is started once the deletions were stopped; the summary is still built from what had
    // been done by then.
    if (!aborted)
        copied = merge.merge(merge.m_ullTotalCopyToRight + merge.m_ullTotalCopyToLeft, bUpdated, &aborted);
    const MergeSyncInfo& s = merge.m_stMergeStatInfo;
    auto line = [](const wxString& text, std::uint32_t n) {
        wxString t = text;
        // The number replaces a marker inside the translated text, so a translation is free to
        // place it anywhere in the sentence.
        t.Replace("%number%", wxString::Format("%u", n));
        return t;
    };
    sSummary = line(_("Files Copied: %number%\n"), s.uiFilesCopied) +
               line(_("Files Deleted: %number%\n"), s.uiFilesDeleted) +
               line(_("Folders Copied: %number%\n"), s.uiFoldersCopied) +
               line(_("Folders Deleted: %number%\n"), s.uiFoldersDeleted);
    if (!merge.m_sMergeStatErrors.empty())
        sSummary += _("Errors:\n") + merge.m_sMergeStatErrors + "\n";
    // A stopped run still tells what it did before the stop.
    sSummary += aborted ? _("Folder Synchronization was canceled.\n")
                        : _("Synchronization completed.\n==================================");
    // The result is 1 as soon as either step reports work, even for a run that was stopped or met
    // errors; those show only in the summary.
    return deleted || copied ? 1 : 0;
}

wxString CDirModes::SyncFailureNote(const CDirMergeD3M& merge, bool bWithErrors)
{
    // An empty note means no item failed, so a caller can add the result to its text without a
    // test.
    if (!merge.m_uiErrors)
        return wxString();
    const wxString count =
        wxString::Format(wxPLURAL("Folder Synchronization: %u item could not be copied or deleted.\n",
                                  "Folder Synchronization: %u items could not be copied or deleted.\n",
                                  merge.m_uiErrors),
                         static_cast<unsigned>(merge.m_uiErrors));
    // The collected error texts follow the count only on request; otherwise the single counting
    // line stands alone.
    return bWithErrors ? count + merge.m_sMergeStatErrors + "\n" : count;
}
