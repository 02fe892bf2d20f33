// The body of worker kind 13: which folders a repository or branch search walks, and what it reports
// before and after the walk.
#include <algorithm>
#include <memory>
#include <thread>

#include <wx/intl.h>
#include <wx/log.h>

#include "foundation/services/CompareChecks.h"
#include "foundation/files/FileTests.h"
#include "foundation/services/MessageParams.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitScanRepositories.h"
#include "git/GitScanTarget.h"
#include "git/GitScanWalk.h"
#include "git/GitWrapper.h"

namespace sf = vdgit::scan;

using namespace vdgit::scanning;

namespace {

// The folders a search walks when it was given none: the toolkit lists the single drive "/" here, which
// stands for the user's home folder.
void AddDriveList(CStringListW& searchPaths, const CStringListW& forbidden)
{
    // Without a home folder, or with one that is forbidden, searchPaths stays empty and the search
    // ends before it touches the list.
    const wxString home = korta_util::GetHomeDirectory(-1);
    if (home.empty())
        return;
    const std::wstring path = korta_util::AddRemoveSlashes(home, 1, 0).ToStdWstring();
    if (!StartsWithForbidden(path, forbidden))
        searchPaths.push_back(path);
}

} // namespace

// Runs in stages: settle which folders to walk, show the saved repositories or the branch's root,
// walk the folders, then finish the list and post the follow-up messages. Which stages take part
// depends on the flags. It returns 0 in every case; results go to the target and the main frame.
int CGitScanRepositories::StartSearchRepositoriesThread(void* pParams)
{
    WorkerFrame frame(pParams);
    return frame.Run([&]() -> int {
        if (!HasMainFrame() || !frame.Ready())
            return 0;
        auto& block = frame.block;
        CGitScanTarget* target = frame.Target();
        CGitWrapper& git = *block->pGit_;
        const stGitSearchData search = block->searchParams_;
        Walk walk{git, target};
        walk.flags = block->iScanFlags_;
        walk.expanded = block->vwsExpanedList_;
        // Everything needed later has been copied or taken by reference above, so the block is
        // given up before the long walk. Nothing below may read it.
        block.reset();

        const bool bAB = walk.ABScanning();
        std::wstring path = search.wsRepostiory_;
        std::wstring restoreList;
        // The search data reuses its fields: the second branch holds the real repository behind a
        // temporary tree, and the first commit holds the path to navigate to at the end.
        const std::wstring branchName = search.wsBranch1_;
        const std::wstring realRepository = search.wsBranch2_;
        const std::wstring navigateTo = search.wsCommit1_;
        // For the address bar the file path, when given, takes precedence over the repository.
        if (bAB && !search.wsFilePath_.empty())
            path = search.wsFilePath_;
        if (walk.Has(sf::kUpdateHiddenPaths)) {
            // Here the path is a list with one folder to a line. Clearing it skips the handling of
            // a single path below, and "/a\n/b" is later split into the two folders /a and /b.
            restoreList = path;
            path.clear();
        }
        if (!bAB)
            PostRefreshButton(false);
        // Every way out gives the refresh back once, also a search that ends early: the button would stay off for good.
        struct RefreshBack {
            bool bPending;
            void Give()
            {
                // Clearing the flag makes a second call harmless, so the button can be given back
                // early and the destructor then does nothing.
                if (bPending)
                    PostRefreshButton(true);
                bPending = false;
            }
            ~RefreshBack() { Give(); }
        } refreshBack{!bAB};
        auto endWithButton = [&] {
            refreshBack.Give();
            return 0;
        };
        // A search needs git: without it every folder would be walked for nothing and the list emptied.
        if (git.GetGitFullPath(true, L"git").find(L'/') == std::wstring::npos) {
            target->TellFailure(_("Git was not found.").ToStdWstring());
            return endWithButton();
        }

        CStringListW searchPaths;
        // Selecting or adding one path needs no walk when the path lies in a repository: its root
        // is tested and reported directly. If it doesn't, selecting ends the search, while adding
        // walks the path for repositories below it.
        if (!path.empty() && (walk.Has(sf::kSelectThisPath) || walk.Has(sf::kAddThisPath))) {
            wxString root, inside;
            if (!korta_util::GetGitFileRepositoryPathAndFilePath(path, root, inside)) {
                if (walk.Has(sf::kSelectThisPath))
                    return endWithButton();
                searchPaths.push_back(path);
            } else {
                tagStatusCode sc;
                const std::wstring folder = root.ToStdWstring();
                const bool controlled =
                    GitControlled(git, target, folder, &sc, walk.Has(sf::kIgnoreCached), true, nullptr, false) != 0;
                if (controlled && !target->IsAborted()) {
                    stGitListItem item;
                    item.wsFullPath_ = folder;
                    item.wsName_ = LastComponent(folder);
                    item.iSelectThisPath_ = walk.Has(sf::kSelectThisPath) ? 1 : 0;
                    // Keeps the path as it was asked for, which may lie deep inside the
                    // repository, while the full path names the root.
                    item.wsFileToCompareVersions_ = path;
                    item.iRepositoryIconNum_ = GetRepositoryIcon(sc);
                    if (walk.Has(sf::kABScanningOnly))
                        item.wsSelectedActiveBranch_ = target->AddressBarFrame() == 1 ? search.wsBranch1_ : search.wsBranch2_;
                    // Checked again because the item was built after a test that can take long,
                    // and the window may have closed meanwhile.
                    if (!target->IsAborted() && target->HasWindow()) {
                        if (walk.Has(sf::kAddThisPath) && HasMainFrame()) {
                            item.iDrawingState_ |= CGitRepositoriesList::kManuallyAdded;
                            vd::PostToMainFrame(vdxWM_GIT_ADD_DATA_TO_REP_LIST,
                                                vd::PostedRecord::Data(new stGitRepListAdd{3, item}));
                        }
                        target->AddItem(item);
                        // Posted after the item has been added, so that the setup goes on with the
                        // repository already in the list. The message gets its own copy of the
                        // search data.
                        if (walk.Has(sf::kABScanningOnly) && HasMainFrame())
                            vd::PostToMainFrame(vdxWM_GIT_CONTINUE_AB_SETUP,
                                                vd::PostedRecord::Data(new stGitSearchData(search)));
                    }
                    if (walk.Has(sf::kAddThisPath))
                        return endWithButton();
                }
                if (walk.Has(sf::kSelectThisPath))
                    return endWithButton();
                // Reached for adding alone, when the root turned out not to be controlled or the
                // search was stopped: the path itself is then left to the walk.
                searchPaths.push_back(path);
            }
        } else if (!path.empty()) {
            searchPaths.push_back(path);
        } else if (!restoreList.empty()) {
            korta_util::StringToListW(restoreList, searchPaths, L"", L"", L"\n");
        }

        // Needed before the home folder is considered, since a forbidden one must not be walked.
        GetForbiddenPaths(git, walk.forbidden);
        // Mounted and removable drives: the toolkit lists none here, so asking to add or take them off
        // changes nothing.
        CStringListW drives;
        bool justCopySavedList = walk.Has(sf::kJustCopySavedList);
        // Taken before the home folder is put in; afterwards the list would no longer show that no
        // path was given. Loading the saved list and saving it at the end both depend on this.
        const bool fromDriveList = searchPaths.empty();
        if (fromDriveList)
            AddDriveList(searchPaths, walk.forbidden);
        // Ends before the rows are cleared, so a search with nowhere to go leaves the old list
        // standing.
        if (searchPaths.empty())
            return endWithButton();

        // Expanding and adding keep the present rows. A tree update keeps them for now too:
        // SendBranchRoot clears them or ReplaceItems exchanges them at the end.
        if (!walk.Has(sf::kExpandBranchItems) && !walk.Has(sf::kUpdateRepoTree) && !walk.Has(sf::kAddThisPath))
            target->ClearItems();
        // An update run takes the display settings from the wrapper as they stand now; other runs
        // take them from the flags they were started with.
        if (walk.UpdateRepoThread()) {
            walk.showMode = git.m_bGitShowChangesConflicts ? 1 : 0;
            walk.sortByStatus = git.m_bGitBranchSortByStatus;
        } else {
            walk.showMode = walk.Has(sf::kShowMode) ? 1 : 0;
            walk.sortByStatus = walk.Has(sf::kSortByStatus);
        }

        if (!walk.Has(sf::kBranchSearch) && !walk.Has(sf::kAddThisPath)) {
            if (fromDriveList)
                git.m_gitRepositories.LoadList(true, target, false, &walk.forbidden, &drives);
            mapRepositories saved;
            git.m_gitRepositories.CopyList(saved);
            // The saved repositories appear before the walk starts, so the list is usable while
            // folders are still being read.
            SR_AddSavedRepositoriesToList(target, saved);
            // Saved icons are what an earlier search saw. A refresh (fresh states asked for) reads every listed
            // repository again here: the walk reaches one late in a large folder tree, or never when it lies outside
            // the folders walked, and its row would keep a stale state meanwhile.
            const bool readStates = !git.m_gitRepositories.m_bPreloadedIconsFound || walk.Has(sf::kIgnoreCached);
            if (readStates && !walk.Has(sf::kABScanningOnly)) {
                // The states are read before the save, so that the stored list has the new ones.
                git.m_gitRepositories.AddSavedRepositoriesToList(target);
                git.m_gitRepositories.SaveList(true);
            }
        }
        if (walk.Has(sf::kBranchSearch) && !walk.Has(sf::kExpandBranchItems) && !walk.Has(sf::kAddThisPath)) {
            // On false the target has already been told that the search is finished, and leaving
            // the scope gives the refresh button back.
            if (!SendBranchRoot(walk, searchPaths.front(), branchName, realRepository))
                return 0;
        }
        // Most searches give the button back before the walk, so the user can refresh again during
        // it. Adding a path holds it until the walk is over.
        if (HasMainFrame() && !walk.Has(sf::kAddThisPath))
            refreshBack.Give();

        if (!justCopySavedList && !walk.Has(sf::kBranchSearch) && !walk.Has(sf::kExpandBranchItems) &&
            !walk.Has(sf::kTempRepository)) {
            // A repository search runs the tests of the repositories it finds a few at a time, beside the walk.
            const int ignoreCache = walk.Has(sf::kIgnoreCached) ? 1 : 0;
            // Half the hardware threads, kept between 1 and 4: 16 gives 8 and is cut to 4, 6 gives
            // 3, and an unknown count of 0 is raised to 1. The test runs on the pool's threads and
            // refers to git and target, so both must outlive the pool.
            walk.pool = std::make_unique<CGitControlledPool>(
                [&git, target, ignoreCache](const std::wstring& folder, tagStatusCode& sc) {
                    const wxLogNull quiet; // as on the walk's own thread
                    return GitControlled(git, target, folder, &sc, ignoreCache, true, nullptr, false) != 0;
                },
                std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
        }
        if (!justCopySavedList) {
            for (const std::wstring& each : searchPaths) {
                // A path taken off the hidden list that lies in a controlled repository becomes a
                // row at once and isn't walked. Any other is walked for repositories below it,
                // unless automatic scanning is off.
                if (walk.Has(sf::kUpdateHiddenPaths)) {
                    wxString root, inside;
                    tagStatusCode sc;
                    if (korta_util::GetGitFileRepositoryPathAndFilePath(each, root, inside) &&
                        GitControlled(git, target, root.ToStdWstring(), &sc, walk.Has(sf::kIgnoreCached), true, nullptr,
                                      false)) {
                        stGitListItem item;
                        item.wsFullPath_ = root.ToStdWstring();
                        item.wsName_ = LastComponent(item.wsFullPath_);
                        if (!walk.Has(sf::kTempRepository))
                            item.iRepositoryIconNum_ = GetRepositoryIcon(sc);
                        target->AddItem(item);
                        continue;
                    }
                    if (walk.Has(sf::kNoAutoScan))
                        continue;
                }
                if (target->IsAborted()) {
                    walk.aborted = true;
                    break;
                }
                const std::wstring folder = korta_util::AddRemoveSlashes(each, 0, 0).ToStdWstring();
                {
                    const wxLogNull quiet; // unreadable folders raise no messages
                    AddRepositoriesToList(walk, folder, L"", 0, 1);
                    TakeAnswers(walk, true);
                }
                if (!bAB)
                    UpdateStatusWithPath(L"");
            }
        }

        // A tree update has gathered its rows in walk.tree and now shows them in one exchange, so
        // the window never displays half a tree. The other searches added their rows on the way
        // and just report the end.
        if (!walk.aborted && !target->IsAborted()) {
            if (walk.Has(sf::kUpdateRepoTree)) {
                std::vector<stGitListItem> items;
                korta_util::CBranchTree::GetTreeAsList(walk.tree, items);
                target->ReplaceItems(items);
            } else {
                target->SearchFinished();
            }
        } else {
            // The target may have been stopped after the walk's last check; noting it here lets
            // the single test below cover both cases.
            walk.aborted = true;
        }
        // Runs after a stop as well, since the tree may be partly built by then, and after
        // GetTreeAsList, which still reads it.
        korta_util::CBranchTree::ClearTree(walk.tree);
        if (walk.Has(sf::kAddThisPath) && HasMainFrame())
            refreshBack.Give();
        // A stopped search posts no updates and saves nothing, so an incomplete result doesn't
        // replace the known list.
        if (walk.aborted)
            return 0;
        if (walk.Has(sf::kPostUpdate) && HasMainFrame() && !bAB)
            vd::PostToMainFrame(vdxWM_GIT_UPDATE_REPOSITORIES, vd::PostedRecord::Data(new stGitUpdateRepositories{}));
        if (fromDriveList && !justCopySavedList && !bAB) {
            // The repositories the walk found reach the known list on the window thread, posted one by one:
            // the save is posted behind them, or it would store the list without them.
            if (HasMainFrame())
                vd::PostToMainFrame(vdxWM_GIT_ADD_DATA_TO_REP_LIST, vd::PostedRecord::Data(new stGitRepListAdd{2, {}}));
            else
                git.m_gitRepositories.SaveList(true);
            // Posted behind the save, so the combo boxes are refreshed from the list with the new
            // repositories in it.
            if (HasMainFrame())
                vd::PostToMainFrame(vdxWM_GIT_UPDATE_REP_COMBOBOXES, vd::PostedRecord::Data(new stPostMessageParams{}));
        }
        // Comes last because the file can be found only once its row is in the list.
        if ((walk.Has(sf::kExpandBranchItems) || walk.Has(sf::kBranchSearch)) && !navigateTo.empty())
            target->NavigateToFile(navigateTo);
        target->Invalidate();
        return 0;
    });
}

namespace {

// The caption of a branch that has no commit yet, which git lists nowhere. Empty for any other branch.
std::wstring UnbornBranchCaption(CGitWrapper& git, const std::wstring& path)
{
    const std::wstring unborn = git.UnbornBranch(path);
    // A branch main without commits gives "main (no commits yet)", with the wording translated.
    return unborn.empty() ? std::wstring() : wxString::Format(_("%s (no commits yet)"), unborn).ToStdWstring();
}

} // namespace

// Puts the two top entries of a branch view in place: the repository and, below it, the branch
// caption. An update run builds them into walk.tree, other runs send them straight to the target.
// False means that the folder is not controlled and the search must end.
bool CGitScanRepositories::SendBranchRoot(Walk& walk, const std::wstring& path, const std::wstring& branchName,
                                          const std::wstring& realRepository)
{
    const bool temp = walk.Has(sf::kTempRepository);
    tagStatusCode sc;
    const bool controlled =
        GitControlled(walk.git, walk.target, path, &sc, walk.Has(sf::kIgnoreCached), true, nullptr, false) != 0;
    // A temporary tree passes even when the test fails, as it stands in for a branch that isn't
    // checked out. The finish is reported here because the caller returns at once.
    if (!controlled && !temp) {
        walk.target->SearchFinished();
        return false;
    }
    stGitListItem root;
    root.wsFullPath_ = path;
    root.wsName_ = LastComponent(path);
    // The two states differ in the bit 0x200 alone, which is set for a temporary tree.
    root.iDrawingState_ = temp ? 0x293 : 0x93;
    if (temp)
        root.wsFileToCompareVersions_ = realRepository;
    const int overlay = korta_util::GitIconToOvrlIcon(vdgit::GetGitItemIcon(StatusNumber(sc, true), false, true));
    if (!temp)
        root.iRepositoryIconNum_ = overlay;
    wxString ext;
    root.iIconType_ = korta_util::VD_GetFileIcon(path.c_str(), 1, ext, false);
    root.wsIconExt_ = ext.ToStdWstring();
    if (walk.Has(sf::kUpdateRepoTree)) {
        // The root was just tested with the caller's cache setting. If its image equals the one on
        // display, later tests of this walk may use cached states, which saves reading them again;
        // a negative number never matches.
        const int shown = walk.target->CurrentRepositoryIcon();
        if (shown >= 0 && shown == root.iRepositoryIconNum_)
            walk.flags &= ~sf::kIgnoreCached; // unchanged: the cache will do
        if (!walk.UpdateRepoThread())
            walk.target->ClearItems();
    }
    // Copied before the entry is changed for the tree; this copy later carries the new image to
    // the main frame's repository list.
    stGitListItem kept = root;
    int parentNumber = 0;
    if (walk.UpdateRepoThread()) {
        root.bSuper_ = true;
        // The first entry becomes the root of the tree and the point from which the walk adds its
        // items. The caller releases the tree with ClearTree.
        walk.tree = korta_util::CBranchTree::AddItemToTree(nullptr, root, walk.sortByStatus, walk.showMode,
                                                           walk.treeSize, -1, -1);
        walk.node = walk.tree;
    } else {
        // A result of 1 gives the parent number 0, the same number the caption gets in an update
        // run.
        parentNumber = walk.target->AddItem(root) - 1;
    }
    stGitListItem caption;
    // For this entry the path field holds the label shown before the branch name, not a path, so
    // it must not be used to open anything.
    caption.wsFullPath_ = wxGetTranslation(L" Branch: ").ToStdWstring();
    caption.wsName_ = branchName;
    // A repository without a commit has no branch to list, yet the branch it is on is named, and why it is empty.
    if (!temp)
        if (const std::wstring unborn = UnbornBranchCaption(walk.git, path); !unborn.empty())
            caption.wsName_ = unborn;
    caption.iParentsCount_ = 1;
    caption.iDrawingState_ = 0x21;
    caption.iParentNumber_ = parentNumber;
    if (!temp) {
        // Overlay 1 becomes image 8, overlay 3 becomes 7 and any other becomes 6. The copy for the
        // main frame gets the same image, so both lists agree.
        caption.iRepositoryIconNum_ = overlay == 1 ? 8 : overlay == 3 ? 7 : 6;
        kept.iRepositoryIconNum_ = caption.iRepositoryIconNum_;
    }
    if (walk.UpdateRepoThread()) {
        caption.bSuper_ = true;
        korta_util::CBranchTree::AddItemToTree(walk.tree, caption, walk.sortByStatus, walk.showMode, walk.treeSize,
                                               parentNumber, 1);
    } else {
        walk.target->AddItem(caption);
        // Without a tree update the work ends here, and the main frame's icon is left alone.
        if (!walk.Has(sf::kUpdateRepoTree))
            return true;
    }
    // A temporary tree is no entry of the repository list, so there is no icon to update for it.
    if (HasMainFrame() && !temp)
        vd::PostToMainFrame(vdxWM_GIT_UPDATE_REP_REPOSITORY_ICON, vd::PostedRecord::Data(new stGitListItem(kept)));
    return true;
}
