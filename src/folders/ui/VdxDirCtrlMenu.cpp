// vdxDirCtrl: the tree's context menu, built for the clicked item and the active session, and its commands.
#include "folders/ui/VdxDirCtrl.h"

#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/stdpaths.h>
#include <wx/treectrl.h>

#include "config/Config.h"
#include "folders/ui/PlacesLoadMenu.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/DesktopOpener.h"

namespace {

// The compare modes that have a third pane: three-way folders and three-way text.
bool HasThirdPane(int mode) { return mode == VD_MODE_FOLDER_3WAY || mode == VD_MODE_TEXT_3WAY; }

void SeparateGroup(wxMenu& menu)
{
    const size_t count = menu.GetMenuItemCount();
    if (count > 0 && !menu.FindItemByPosition(count - 1)->IsSeparator())
        menu.AppendSeparator();
}

} // namespace

wxMenu* vdxDirCtrl::BuildContextMenu(const wxTreeItemId& clicked)
{
    m_RClickItemId = clicked;
    if (!clicked.IsOk())
        return nullptr;
    wxTreeCtrl* tree = GetTreeCtrl();
    tree->SelectItem(clicked, true);
    const auto* data = static_cast<const wxDirItemData*>(tree->GetItemData(clicked));
    const int mode = m_activeCompareMode ? m_activeCompareMode() : 0;
    const bool folderMode = korta_util::IsDSModes(mode);
    auto* menu = new wxMenu;
    menu->AppendCheckItem(ID_SHOW_HIDDEN, _("Show Hidden Files"))->Check(vdConfig::Instance()->ExpShowHidden());
    menu->AppendSeparator();
    if (data) {
        const bool folder = data->m_isDir;
        if (folder) {
            if (m_iDefaultRoot == 0)
                menu->Append(ID_SET_ROOT, _("Set Directory as Root"));
            else
                menu->Append(ID_RESTORE_ROOT, _("Restore Default Root"));
            menu->AppendSeparator();
        }
        // A pane takes what its session compares: folders in a folder session, files in any other.
        if (folder == folderMode) {
            menu->Append(kLoadMenuFirstId, _("Load into the First Frame"));
            menu->Append(kLoadMenuFirstId + 1, _("Load into the Second Frame"));
            if (HasThirdPane(mode))
                menu->Append(kLoadMenuFirstId + 2, _("Load into the Third Frame"));
            menu->AppendSeparator();
        }
        menu->Append(kLoadMenuFirstId + 3, _("Load in new Session"));
        menu->Append(kLoadMenuFirstId + 4, _("Load in new 3-way Session"));
        menu->AppendSeparator();
        // The places tree selects one item at a time.
        if (folder) {
            menu->Append(ID_REFRESH, _("Refresh"));
            menu->AppendSeparator();
            menu->Append(ID_DELETE, _("Delete Directory"));
        } else {
            menu->Append(ID_OPEN_DEFAULT, _("Open File in Default Application"));
            SeparateGroup(*menu);
            menu->Append(ID_DELETE, _("Delete File"));
        }
        SeparateGroup(*menu);
    }
    menu->Append(ID_SET_FILTERS, _("Set Filters..."));
    if (data)
        menu->Append(ID_HOME, _("Home"));
    return menu;
}

bool vdxDirCtrl::LoadOnDoubleClick(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return false;
    wxTreeCtrl* tree = GetTreeCtrl();
    const auto toggle = [&] {
        if (tree->IsExpanded(item))
            tree->Collapse(item);
        else
            tree->Expand(item);
    };
    const int mode = m_activeCompareMode ? m_activeCompareMode() : 0;
    if (mode == 0) {
        toggle();
        return false;
    }
    tree->SelectItem(item);
    const wxString path = GetPath();
    const bool folderMode = korta_util::IsDSModes(mode);
    const bool fileMode = mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_BINARY_FAST ||
                          mode == VD_MODE_BINARY_SMART || mode == VD_MODE_TABLE;
    const bool isFile = wxFileName::FileExists(path);
    const bool isFolder = !isFile && wxFileName::DirExists(path);
    if ((fileMode && isFile) || (folderMode && isFolder)) {
        const int panes = HasThirdPane(mode) ? 3 : 2;
        for (int pane = 1; pane <= panes; ++pane)
            if (m_paneEmpty && m_paneEmpty(pane))
                return SendPlacesLoad(this, static_cast<PlacesLoadTarget>(pane), path);
        // Every pane is taken: a folder opens or closes instead, except in a synchronisation.
        if (folderMode && mode != VD_MODE_FOLDER_SYNC)
            toggle();
        return false;
    }
    if (fileMode && isFolder)
        toggle();
    return false;
}

void vdxDirCtrl::OnMouseLeftDblClick(wxMouseEvent& event)
{
    // Not skipped: the tree's own double click would open or close the item a second time.
    int flags = 0;
    LoadOnDoubleClick(GetTreeCtrl()->HitTest(event.GetPosition(), flags));
}

void vdxDirCtrl::AddItemsAtRoot(const wxString& strPath)
{
    wxTreeCtrl* tree = GetTreeCtrl();
    tree->DeleteChildren(GetRootId());
    const wxTreeItemId item = tree->AppendItem(GetRootId(), strPath, 0);
    tree->SetItemData(item, new wxDirItemData(strPath, strPath.AfterLast('/'), true));
    tree->SetItemHasChildren(item, true);
    tree->Refresh();
}

wxString vdxDirCtrl::ChosenRoot()
{
    wxTreeItemIdValue cookie;
    const wxTreeItemId top = GetTreeCtrl()->GetFirstChild(GetRootId(), cookie);
    const auto* data = top.IsOk() ? static_cast<const wxDirItemData*>(GetTreeCtrl()->GetItemData(top)) : nullptr;
    return HasChosenRoot() && data ? data->m_path : wxString();
}

bool vdxDirCtrl::HoldsPath(const wxString& folder, const wxString& path)
{
    if (folder.empty())
        return false;
    const wxString root = wxFileName::DirName(folder).GetFullPath(), inner = wxFileName::DirName(path).GetFullPath();
    return inner.StartsWith(root);
}

void vdxDirCtrl::RestoreDefaultRoot()
{
    ReCreateTree();
    m_iDefaultRoot = 0;
}

void vdxDirCtrl::DeleteSelected()
{
    const wxTreeItemId item = GetTreeCtrl()->GetSelection();
    const auto* data = item.IsOk() ? static_cast<const wxDirItemData*>(GetTreeCtrl()->GetItemData(item)) : nullptr;
    if (!data)
        return;
    const wxString path = data->m_path;
    const bool folder = data->m_isDir;
    const wxString question =
        folder ? _("Do you really want to delete the folder \"") + path + _("\" and everything that it contains?")
               : _("Do you really want to delete the file \"") + path + "\" ?";
    const wxString caption = folder ? _("Confirm deleting folder") : _("Confirm deleting file");
    if (vd::GetPrompt().MessageBox(question.ToStdWstring(), caption.ToStdWstring(),
                                   wxYES_NO | wxICON_QUESTION | wxCENTRE) != wxID_YES)
        return;
    const bool removed = folder ? wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE) : wxRemoveFile(path);
    if (!removed) {
        wxString text = (folder ? _("Error while deleting directory ") : _("Error while deleting file ")) + path;
        if (!wxFileName::Exists(path) || !wxFileName::IsFileWritable(path))
            text += "\n" + _("Permission Denied!");
        vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Error").ToStdWstring(), wxOK | wxICON_ERROR);
        return;
    }
    GetTreeCtrl()->Delete(item);
}

void vdxDirCtrl::RefreshItem(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return;
    // Collapsing drops the folder's children; expanding reads them anew from disk.
    const bool expanded = GetTreeCtrl()->IsExpanded(item);
    GetTreeCtrl()->Collapse(item);
    if (expanded)
        GetTreeCtrl()->Expand(item);
}

void vdxDirCtrl::RefreshFolder(const wxString& path)
{
    // The list shows the tree's selected folder: that is the one to read anew.
    if (!path.empty() && GetPath() == path)
        RefreshItem(GetTreeCtrl()->GetSelection());
}

void vdxDirCtrl::OnMenuCommand(wxCommandEvent& event)
{
    const wxString path = GetPath();
    switch (event.GetId()) {
    case ID_SET_FILTERS:
        EditFilters();
        return;
    case ID_SHOW_HIDDEN: {
        vdConfig* config = vdConfig::Instance();
        config->SetExpShowHidden(!config->ExpShowHidden());
        ShowHidden(config->ExpShowHidden());
        return;
    }
    case ID_REFRESH:
        RefreshItem(m_RClickItemId);
        return;
    case ID_SET_ROOT:
        if (!path.empty()) {
            AddItemsAtRoot(path);
            m_iDefaultRoot = 1;
        }
        return;
    case ID_RESTORE_ROOT:
        RestoreDefaultRoot();
        return;
    case ID_OPEN_DEFAULT:
        if (!path.empty() && wxFileName::FileExists(path))
            vd::OpenWithDefaultApplication(path);
        return;
    case ID_DELETE:
        DeleteSelected();
        return;
    case ID_HOME: {
        // A chosen root that does not hold the documents folder gives way to the usual top items, which do.
        const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
        if (HasChosenRoot() && !HoldsPath(ChosenRoot(), documents))
            RestoreDefaultRoot();
        SetPath(documents);
        return;
    }
    default:
        OnPlacesLoadCommand(this, event, kLoadMenuFirstId, path);
    }
}
