// CDirModes: the rows a user marks and hides, one sorted path list per pane, kept across compares.
#include <algorithm>

#include <wx/intl.h>

#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "foundation/compare/PaneNumbers.h"

namespace fs = vd::folderstatus;
using namespace vd::folderrow;

namespace {

// Strips all slashes at the end before adding one, so "/a", "/a/" and "/a//" all give "/a/".
// Stored paths and looked-up keys both go through here, and an exact-path lookup would miss if
// they differed by a slash.
wxString WithOneSlash(const wchar_t* dir)
{
    wxString s(dir);
    while (s.EndsWith("/"))
        s.RemoveLast();
    return s + "/";
}

// Walks siblings in the loop and recurses only into children, so call depth follows folder depth,
// not the number of rows. A null row ends it at once.
void ClearMarks(directory_result_file_data* row)
{
    for (; row; row = row->pNextItem) {
        row->dwStatus &= ~fs::kMarked;
        ClearMarks(row->pFirstFolder);
        ClearMarks(row->pFirstFile);
    }
}

} // namespace

// Here btFrame is a pane number from 1 to 3, unlike the bit mask of the same name in step 2; other
// numbers are ignored. bForceToSetHidden matters only when adding.
void CDirModes::AddPathsToHideListStep3(unsigned char btFrame, const wxString& sPathToAdd, int bAdd,
                                        int bForceToSetHidden)
{
    if (btFrame < 1 || btFrame > 3)
        return;
    vdHideList& list = m_lstPathsToHide[vd::ZeroBasedOf(btFrame)];
    if (bAdd)
        list.Add(sPathToAdd, bForceToSetHidden != 0);
    else
        list.Remove(sPathToAdd);
}

// Adds or removes the row and everything below it, in each pane whose bit is set in btFrame.
void CDirModes::AddPathsToHideListStep2(unsigned char btFrame, int bAdd, directory_result_file_data* pFileData)
{
    if (!pFileData)
        return;
    const directory_result_file_data* parent = pFileData->pParent;
    // True for a top row, whose own Dir is the full path to list. Any other row's path is built
    // from its parent's folder and its own name.
    bool ownPaths = false;
    if (m_session.View().GetUseShortRoot(-1)) {
        ownPaths = !parent;
    } else {
        // The rows leading to the compared folders are not the user's items.
        if (pFileData->btAuxFlags & fs::kRootRow)
            return;
        ownPaths = !parent || (parent->btAuxFlags & fs::kRootRow);
    }
    // Paths are collected first and written in a second loop, because only after every chosen pane
    // is checked is it known whether the row exists in one of them. If it exists in none, no list
    // changes and its children are not visited.
    wxString paths[3];
    bool present = false;
    for (int side = 1; side <= 3; ++side) {
        if (!(btFrame & vd::PaneBitOf(side)) || !m_session.IsFileNameSet(side))
            continue;
        const wchar_t* dir = ownPaths ? Dir(pFileData, side) : Dir(parent, side);
        if (!dir)
            continue;
        if (ownPaths) {
            paths[vd::ZeroBasedOf(side)] = dir;
        } else {
            // A parent folder "/x" and the name "b.txt" give "/x/b.txt".
            paths[vd::ZeroBasedOf(side)] = WithOneSlash(dir);
            if (Name(pFileData, side))
                paths[vd::ZeroBasedOf(side)] += Name(pFileData, side);
        }
        present |= Exists(pFileData, side);
    }
    if (!present)
        return;
    for (int side = 1; side <= 3; ++side) {
        if (paths[vd::ZeroBasedOf(side)].empty())
            continue;
        // The lists are looked up by exact path, so a name's "*" and "?" stay: taking them out would hide
        // another row.
        AddPathsToHideListStep3(static_cast<unsigned char>(side), paths[vd::ZeroBasedOf(side)], bAdd, 0);
        pFileData->dwStatus |= fs::kMarked;
    }
    // Each descendant gets its own entry, since a folder's path does not match the paths below it.
    for (directory_result_file_data* child = pFileData->pFirstFolder; child; child = child->pNextItem)
        AddPathsToHideListStep2(btFrame, bAdd, child);
    for (directory_result_file_data* child = pFileData->pFirstFile; child; child = child->pNextItem)
        AddPathsToHideListStep2(btFrame, bAdd, child);
}

void CDirModes::AddPathsToHideListStep1(unsigned char btFrame, int bAdd, const vdFolderSelection& selection)
{
    for (const stTreeSelectedItems& node : selection.Items())
        AddPathsToHideListStep2(btFrame, bAdd, node.pItem);
    // Set even when the selection is empty or added nothing.
    m_bIsMarked = 1;
}

void CDirModes::HideFiles()
{
    for (vdHideList& list : m_lstPathsToHide)
        list.HideAll();
    if (m_pDirResult && m_pDirResult->GetRootItem())
        m_pDirResult->ResetVisible();
}

void CDirModes::RemoveMarkedPaths()
{
    for (vdHideList& list : m_lstPathsToHide)
        list.RemoveMarkedOnly();
    // The rows' flags are cleared along with the list entries so the two agree; without a root row
    // this does nothing.
    if (m_pDirResult)
        ClearMarks(m_pDirResult->GetRootItem());
    m_bIsMarked = 0;
}

void CDirModes::RemoveHiddenFilesFromList(unsigned char btFrame)
{
    if (btFrame >= 1 && btFrame <= 3)
        m_lstPathsToHide[vd::ZeroBasedOf(btFrame)].RemoveHidden();
}

// With a name, the key is folder plus name; without one, the path itself is the key, less its end
// slashes, so "/a/b/" finds the entry "/a/b".
const stHideFileItem* CDirModes::FindHideEntry(unsigned char btFrame, const wchar_t* ptcszPathToTest,
                                              const wchar_t* ptcszNameToTest) const
{
    if (btFrame < 1 || btFrame > 3 || !ptcszPathToTest)
        return nullptr;
    wxString key;
    if (ptcszNameToTest) {
        key = WithOneSlash(ptcszPathToTest) + ptcszNameToTest;
    } else {
        key = ptcszPathToTest;
        while (key.EndsWith("/"))
            key.RemoveLast();
    }
    return m_lstPathsToHide[vd::ZeroBasedOf(btFrame)].Find(key);
}

int CDirModes::IsFileHidden(unsigned char btFrame, const wchar_t* ptcszPathToTest,
                            const wchar_t* ptcszNameToTest) const
{
    return FindHideEntry(btFrame, ptcszPathToTest, ptcszNameToTest) ? 1 : 0;
}

int CDirModes::GetHidePaths(unsigned char btFrame, wxString& sOutPaths) const
{
    // Cleared before the pane check, so a bad pane number leaves no old text with the caller.
    sOutPaths.clear();
    if (btFrame < 1 || btFrame > 3)
        return 0;
    return m_lstPathsToHide[vd::ZeroBasedOf(btFrame)].GetHidePaths(sOutPaths) ? 1 : 0;
}

void CDirModes::LoadHidePaths(unsigned char btFrame, const wxString& sPaths)
{
    if (btFrame >= 1 && btFrame <= 3)
        m_lstPathsToHide[vd::ZeroBasedOf(btFrame)].LoadHidePaths(sPaths);
}

int CDirModes::AreMarkedHiddenFiles(int bMarked) const
{
    // In a two-pane compare, entries still held for the third pane are not counted.
    const int panes = m_bDir3Mode ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const vdHideList& list = m_lstPathsToHide[vd::ZeroBasedOf(pane)];
        if (bMarked ? list.HasMarkedOnly() : list.HasHidden())
            return 1;
    }
    return 0;
}

// Takes two pane numbers, not bits, and trades the whole lists, so the entries follow their
// folders when panes change places.
void CDirModes::FlipHiddenLists(int nLeft, int nRight)
{
    if (nLeft == nRight || nLeft < 1 || nLeft > 3 || nRight < 1 || nRight > 3)
        return;
    m_lstPathsToHide[nLeft - 1].Swap(m_lstPathsToHide[nRight - 1]);
}

// btFrame is a bit mask here, so one call can clear several panes.
void CDirModes::ClearHideLists(unsigned char btFrame)
{
    for (int pane = 1; pane <= 3; ++pane)
        if (btFrame & vd::PaneBitOf(pane))
            m_lstPathsToHide[vd::ZeroBasedOf(pane)].Clear();
}

wxString CDirModes::HiddenStatusText() const
{
    std::size_t count = 0;
    for (const vdHideList& list : m_lstPathsToHide)
        count = std::max(count, list.HiddenCount());
    // The largest list is taken, not the sum, because one row can have an entry in each pane:
    // lists of 4, 4 and 0 report 4, not 8.
    if (!count)
        return wxString();
    wxString text = wxGetTranslation("Files or Folders Hidden: &filecount&");
    // Filled in after translation, so a translated text has to keep the &filecount& mark for the
    // number to appear.
    text.Replace("&filecount&", wxString::Format("%zu", count));
    return text;
}
