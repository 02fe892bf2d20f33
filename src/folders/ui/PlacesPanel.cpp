// The places panel: the folder tree over the file list in a splitter.
#include "folders/ui/PlacesPanel.h"

#include <wx/filename.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "folders/PlacesListing.h"
#include "folders/ui/PlaceListCtrl.h"
#include "folders/ui/VdSplitterWindow.h"
#include "folders/ui/VdxDirCtrl.h"
#include "foundation/services/ProgramEvents.h"

namespace {

constexpr int kTreeId = 7000;
constexpr int kMinPane = 60;
constexpr int kFirstSplitMinPane = 150;
constexpr int kListMargin = 2;

// The stored filter, or "All files (*)|*" (stored back) when it is empty or no filter string at all.
wxString ExplorerFilter()
{
    vdConfig* config = vdConfig::Instance();
    const wxString filter = vd::PlacesFilterOrAllFiles(config->ExpFilter());
    if (filter != config->ExpFilter())
        config->SetExpFilter(filter);
    return filter;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(vdPlacesPanel, kortaThemes::kortaPanel);

vdPlacesPanel::vdPlacesPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : kortaThemes::kortaPanel(parent, id, pos, size, style)
{
    ExplorerFilter();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_pSplitWnd = new vdSplitterWindow(0, this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3DSASH | wxBORDER_NONE);
    m_pSplitWnd->SetSashGravity(0.5);
    m_pSplitWnd->SetMinimumPaneSize(kMinPane);
    sizer->Add(m_pSplitWnd, 1, wxEXPAND);

    listTreeBoxContainer_ = new kortaThemes::kortaPanel(m_pSplitWnd, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                        wxTAB_TRAVERSAL | wxBORDER_NONE);
    // The splitter takes the list once the tree is made (EnsureTree), and the list is made with it: its header
    // is most of what the panel cost the start.
    listTreeBoxContainer_->Hide();
    SetSizer(sizer);

    Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_PLACESPLIT_EVENT), &vdPlacesPanel::OnPlacesSplit, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdEVT_UPDATE_PLACECTRL), &vdPlacesPanel::OnUpdatePlaceCtrl, this);
}

placeListCtrl* vdPlacesPanel::GetPlacesListCtrl()
{
    if (!m_pPlaceList) {
        auto* listSizer = new wxBoxSizer(wxVERTICAL);
        m_pPlaceList = new placeListCtrl(2, listTreeBoxContainer_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxLC_REPORT | wxLC_EDIT_LABELS | wxBORDER_NONE);
        listSizer->Add(m_pPlaceList, 1, wxEXPAND | wxLEFT, kListMargin);
        listTreeBoxContainer_->SetSizer(listSizer);
        m_pPlaceList->SetColumn();
        m_pPlaceList->m_refreshTreeFolder = [this](const wxString& folder) {
            if (m_pDirWnd)
                m_pDirWnd->RefreshFolder(folder);
        };
        ShareQueries();
    }
    return m_pPlaceList;
}

void vdPlacesPanel::EnsureTree()
{
    if (m_pDirWnd)
        return;
    GetPlacesListCtrl();
    vdConfig* config = vdConfig::Instance();
    const bool showHidden = config->ExpShowHidden();
    m_pDirWnd = new vdxDirCtrl;
    m_pDirWnd->Create(m_pSplitWnd, kTreeId, wxEmptyString, ExplorerFilter(), showHidden, config->DefExpFilter(),
                      wxDefaultPosition, wxDefaultSize,
                      wxDIRCTRL_SHOW_FILTERS | wxDIRCTRL_3D_INTERNAL | wxDIRCTRL_EDIT_LABELS | wxBORDER_NONE);
    m_pDirWnd->placeListCtrl_ = m_pPlaceList;
    ShareQueries();
    // The tree is made after the splitter and must not end up beneath it.
    m_pSplitWnd->Lower();
    m_pDirWnd->Raise();
    // Split once with a larger minimum, so that neither part starts as a sliver; the user may then shrink either
    // down to the usual minimum.
    m_pSplitWnd->SetMinimumPaneSize(kFirstSplitMinPane);
    listTreeBoxContainer_->Show();
    m_pSplitWnd->SplitHorizontally(m_pDirWnd, listTreeBoxContainer_, 0);
    m_pSplitWnd->SetMinimumPaneSize(kMinPane);
    if (!config->PlacesSplitMode())
        UnSplit();
    Layout();
    SetPath(m_sPath);
}

bool vdPlacesPanel::HasTree() const { return m_pDirWnd != nullptr; }

void vdPlacesPanel::ShareQueries()
{
    if (m_pDirWnd) {
        m_pDirWnd->m_activeCompareMode = m_activeMode;
        m_pDirWnd->m_paneEmpty = m_paneEmpty;
        m_pDirWnd->m_findDuplicatesShown = m_findDuplicatesShown;
    }
    if (m_pPlaceList) {
        m_pPlaceList->m_activeCompareMode = m_activeMode;
        m_pPlaceList->m_paneEmpty = m_paneEmpty;
    }
}

void vdPlacesPanel::SetEmptyPaneQuery(std::function<bool(int)> query)
{
    m_paneEmpty = std::move(query);
    ShareQueries();
}

void vdPlacesPanel::SetActiveModeQuery(std::function<int()> query)
{
    m_activeMode = std::move(query);
    ShareQueries();
}

void vdPlacesPanel::SetFindDuplicatesQuery(std::function<bool()> query)
{
    m_findDuplicatesShown = std::move(query);
    ShareQueries();
}

void vdPlacesPanel::Split()
{
    if (!m_pDirWnd)
        return;
    if (!m_pSplitWnd->IsSplit()) {
        listTreeBoxContainer_->Show();
        m_pSplitWnd->SplitHorizontally(m_pDirWnd, listTreeBoxContainer_, 0);
    }
    if (wxTreeCtrl* tree = m_pDirWnd->GetTreeCtrl(); tree && tree->GetSelection().IsOk())
        tree->ScrollTo(tree->GetSelection());
}

void vdPlacesPanel::UnSplit()
{
    if (m_pSplitWnd->IsSplit())
        m_pSplitWnd->Unsplit(listTreeBoxContainer_);
}

void vdPlacesPanel::SetPath(const wxString& sPath)
{
    const bool exists = !sPath.empty() && (wxFileName::DirExists(sPath) || wxFileName::FileExists(sPath));
    // A tree already showing a folder keeps it when asked for one that does not exist; a new one starts at home.
    if (!exists && m_pDirWnd)
        return;
    m_sPath = exists ? sPath : wxFileName::GetHomeDir();
    if (!m_pDirWnd)
        return;
    m_pDirWnd->SetPath(m_sPath);
    if (!vdConfig::Instance()->PlacesSplitMode())
        return;
    // Only the folder asked for is listed: the home folder the tree falls back to leaves the list as it was.
    wxString folder = sPath.empty() ? sPath : wxFileName(sPath).GetFullPath();
    if (folder.empty() || !wxDirExists(folder))
        return;
    wxString filters;
    m_pDirWnd->GetFilters(filters);
    m_pPlaceList->ListingDirectory(folder, filters, true);
}

wxString vdPlacesPanel::GetPath() const { return m_pDirWnd ? m_pDirWnd->GetPath() : m_sPath; }

wxString vdPlacesPanel::GetFilter() const { return m_pDirWnd ? m_pDirWnd->GetFilter() : wxString(); }

int vdPlacesPanel::GetFilterIndex() const { return m_pDirWnd ? m_pDirWnd->GetFilterIndex() : 0; }

void vdPlacesPanel::OnPlacesSplit(wxCommandEvent&)
{
    if (vdConfig::Instance()->PlacesSplitMode())
        Split();
    else
        UnSplit();
}

void vdPlacesPanel::OnUpdatePlaceCtrl(wxCommandEvent&)
{
    if (m_pDirWnd)
        m_pDirWnd->Refresh(true);
    if (m_pPlaceList)
        m_pPlaceList->Refresh(true);
}
