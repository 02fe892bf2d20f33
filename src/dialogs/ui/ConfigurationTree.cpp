// The options dialog's page tree: built once from the page books, it follows the list book and drives it; the tree
// column can be hidden, and the page and sub-page the user left are remembered.
#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/intl.h>
#include <wx/listbook.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// Keeps a page number inside a book of count pages: 7 of 3 pages gives 2, and -1 gives 0. With no
// pages the upper bound would be -1, below the lower one, which std::clamp does not allow, so it
// is raised to 0.
int Clamped(int page, size_t count) { return std::clamp(page, 0, std::max(static_cast<int>(count) - 1, 0)); }

} // namespace

int Configuration::SubPageForSession() const
{
    // The numbers follow the Compare page's tabs: text, binary, folder, and table after them.
    if (!m_pParentSession)
        return 0;
    const int mode = m_pParentSession->GetCompareMode();
    if (korta_util::IsTSModes(mode, 0))
        return 0;
    if (korta_util::IsBSModes(mode))
        return 1;
    if (korta_util::IsDSModes(mode))
        return 2;
    if (korta_util::IsTableMode(mode))
        return 3;
    // A session whose mode is in none of the groups above gets the sub-page remembered by
    // RememberPage.
    return vdConfig::Instance()->LastActiveCfgSubPage();
}

// Fills the tree on the first call and picks the page to start on. Later calls find the root in
// place and only bring the page forward in the list book.
void Configuration::PropagateTreeView()
{
    // -1 means that no opener asked for a page, so the remembered one is used.
    const int page = m_nPageIndex != -1 ? m_nPageIndex : vdConfig::Instance()->nLastActiveCfgPage();
    const int subPage = SubPageForSession();
    if (!m_cTree || !m_cNoteBook)
        return;
    const int shownPage = Clamped(page, m_cNoteBook->GetPageCount());
    if (m_cTree->GetRootItem().IsOk()) {
        // ChangeSelection sends no page change event, so OnVdIDNoteBookPageChanged does not run
        // for this.
        m_cNoteBook->ChangeSelection(static_cast<size_t>(shownPage));
        return;
    }

    // Each page with its sub-pages in the tree; Ignore Options and Display leave their table tab out.
    struct Entry {
        wxNotebook* book;
        // An upper limit: the loop below also stops at the number of tabs the book really has.
        size_t shownSubPages;
    };
    // Row i belongs to page i of the list book, so the rows must keep the order in which the pages
    // were added. A null book gives the page an item without children.
    const Entry entries[kPageCount] = {
        {m_pCompareNotebook, 3}, {m_pIgnoreNotebook, 2}, {nullptr, 0}, {m_pDisplayNotebook, 2}, {nullptr, 0},
        {nullptr, 0},           {nullptr, 0},           {nullptr, 0}, {nullptr, 0},           {nullptr, 0},
        {nullptr, 0},           {nullptr, 0},           {m_pFindDupNotebook, 2}};
    // Once the root exists, the test above turns every later call into a plain page change, so the
    // items are not added twice.
    const wxTreeItemId root = m_cTree->AddRoot(_("Preferences"));
    wxTreeItemId parentToSelect;
    wxTreeItemId childToSelect;
    wxNotebook* childBook = nullptr;
    for (int i = 0; i < kPageCount; ++i) {
        const Entry& entry = entries[i];
        // The tree control owns the node and deletes it with its item. The node carries the page's
        // number and the book of its sub-pages, which is all the selection handler needs to find
        // its way.
        const wxTreeItemId item = m_cTree->AppendItem(root, m_cNoteBook->GetPageText(static_cast<size_t>(i)), -1, -1,
                                                      new vdTreeNode(static_cast<size_t>(i), entry.book));
        if (i == page)
            parentToSelect = item;
        if (!entry.book)
            continue;
        size_t enabled = 0;
        for (size_t k = 0; k < std::min(entry.shownSubPages, entry.book->GetPageCount()); ++k) {
            // A disabled sub-page gets no item, so it cannot be reached from the tree.
            if (!entry.book->GetPage(k)->IsEnabled())
                continue;
            wxNotebook* inner = nullptr;
            // Only the Display page has a third level: its first sub-page holds the text tabs, its
            // second the folder tabs.
            if (i == kPageDisplay)
                inner = k == 0 ? m_pDisplayTextNotebook : k == 1 ? m_pDisplayFolderNotebook : nullptr;
            const wxTreeItemId child =
                m_cTree->AppendItem(item, entry.book->GetPageText(k), -1, -1, new vdTreeNode(enabled, inner));
            for (size_t j = 0; inner && j < inner->GetPageCount(); ++j) {
                wxString label = inner->GetPageText(j);
                // A tab label writes a plain ampersand as two, since a single one marks the access
                // key. The tree shows labels as they are, so "A&&B" has to become "A&B".
                if (inner == m_pDisplayTextNotebook)
                    label.Replace("&&", "&");
                m_cTree->AppendItem(child, label, -1, -1, new vdTreeNode(j, nullptr));
            }
            if (static_cast<int>(enabled) == subPage && i == page) {
                childToSelect = child;
                // The book is kept with the item, so that its tab can be brought forward once the
                // whole tree is built.
                childBook = entry.book;
            }
            ++enabled;
        }
    }
    m_cNoteBook->ChangeSelection(static_cast<size_t>(shownPage));
    // A page without sub-pages, or a sub-page number that matched no item, leaves the child unset,
    // and the page's own item is selected instead.
    if (childToSelect.IsOk()) {
        childBook->ChangeSelection(static_cast<size_t>(Clamped(subPage, childBook->GetPageCount())));
        m_cTree->SelectItem(childToSelect);
    } else if (parentToSelect.IsOk()) {
        m_cTree->SelectItem(parentToSelect);
    }
}

// Brings the books in line with the chosen item. The item's depth decides how many books are
// involved: one for a page, two for a sub-page, three for a tab inside a sub-page.
void Configuration::OnVdIDTreeCtrlSelChanged(wxTreeEvent& event)
{
    event.Skip();
    // The flag is shared with OnVdIDNoteBookPageChanged. Each handler sets it while it changes the
    // other control, so the event this causes returns here instead of going round in a circle.
    if (m_bSyncingBooks)
        return;
    m_bSyncingBooks = true;
    const wxTreeItemId item = event.GetItem();
    const auto* node = item.IsOk() ? dynamic_cast<vdTreeNode*>(m_cTree->GetItemData(item)) : nullptr;
    if (node) {
        const wxTreeItemId root = m_cTree->GetRootItem();
        const wxTreeItemId parent = m_cTree->GetItemParent(item);
        const auto* parentNode = dynamic_cast<vdTreeNode*>(m_cTree->GetItemData(parent));
        // The root's own parent is not asked for: a page item gets an invalid grandparent. For a
        // sub-page the grandparent is the root, which leaves grandNode null and leads to the last
        // branch.
        const wxTreeItemId grand = parent == root ? wxTreeItemId() : m_cTree->GetItemParent(parent);
        const auto* grandNode = grand.IsOk() && grand != root ? dynamic_cast<vdTreeNode*>(m_cTree->GetItemData(grand))
                                                              : nullptr;
        // A page chosen by itself starts at its first sub-page, whichever was shown before.
        if (parent == root) {
            m_cNoteBook->ChangeSelection(node->nItem);
            m_cTree->Expand(item);
            if (node->subBook)
                node->subBook->ChangeSelection(0);
        } else if (grandNode && parentNode) {
            // Three levels, set from the outside in. For the second text tab of Display, the list
            // book goes to Display, the Display book to its text sub-page and the text book to tab
            // 1.
            m_cNoteBook->ChangeSelection(grandNode->nItem);
            m_cTree->Expand(grand);
            if (grandNode->subBook)
                grandNode->subBook->ChangeSelection(parentNode->nItem);
            m_cTree->Expand(parent);
            if (parentNode->subBook)
                parentNode->subBook->ChangeSelection(node->nItem);
        } else if (parentNode) {
            m_cTree->Expand(item);
            m_cNoteBook->ChangeSelection(parentNode->nItem);
            if (parentNode->subBook)
                parentNode->subBook->ChangeSelection(node->nItem);
            // As with a page, a sub-page chosen by itself starts at its first inner tab.
            if (node->subBook)
                node->subBook->ChangeSelection(0);
        }
        // Showing another page can move the focus into it. Taking it back lets the arrow keys go
        // on walking the tree.
        m_cTree->SetFocus();
    }
    // An early return added after the flag is set must clear it too, or tree and books stop
    // following each other.
    m_bSyncingBooks = false;
}

void Configuration::OnVdIDNoteBookPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    // Page change events of books nested in the pages travel up to the dialog as well. Their
    // numbers count sub-pages, so they must not be taken for pages of the list book.
    if (m_bSyncingBooks || event.GetEventObject() != m_cNoteBook)
        return;
    m_bSyncingBooks = true;
    if (event.GetSelection() >= 0)
        SelectPageItem(m_cTree->GetRootItem(), event.GetSelection());
    m_bSyncingBooks = false;
}

// Goes down only into items that carry no node. The items built by PropagateTreeView below the
// root all carry one, so a search from the root compares pages alone: 1 finds the second page, not
// the second sub-page of the first, which has the number 1 too.
bool Configuration::SelectPageItem(const wxTreeItemId& parent, int selection)
{
    if (!parent.IsOk())
        return false;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_cTree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_cTree->GetNextChild(parent, cookie)) {
        const auto* node = dynamic_cast<vdTreeNode*>(m_cTree->GetItemData(child));
        if (node && static_cast<int>(node->nItem) == selection) {
            m_cTree->SelectItem(child);
            return true;
        }
        if (!node && SelectPageItem(child, selection))
            return true;
    }
    return false;
}

void Configuration::ShowTreeCtrl(bool show)
{
    // Worked out once, from the dialog as first shown: the tree column only adds to the width.
    static const int wanted = GetSize().y + static_cast<int>(vd::VDScale(150) + vd::VDReverseScale(20));
    // On a short screen the dialog keeps its title bar in sight; the pages and the page list scroll instead.
    const int height = std::min(wanted, vd_options::TallestDialog(*this));
    // Measured on the first call and kept for the rest of the run, so that call must come after
    // the book has been given its size.
    static const int narrow = m_cNoteBook->GetSize().x + static_cast<int>(vd::VDScale(30));
    static const int wide = narrow + static_cast<int>(vd::VDScale(210));
    m_tbSizer->ShowItems(show);
    m_navSizer->ShowItems(show);
    m_staticText->Show(show);
    const wxBitmap picture = vdBmpProvider::GetScaledBmp(show ? VDBMP_MISC_OPEN_CLOSE : VDBMP_MISC_OPEN_CLOSE_FLIP,
                                                         korta_util::GetScale(), imagesNormal);
    // Without a usable picture the button keeps the one it has.
    if (picture.IsOk())
        m_OpenCloseTreeCtrlButton->SetBitmap(picture);
    // On a narrow screen the pages scroll sideways: a dialog wider than the screen put its buttons and the ends of
    // its rows beyond the edge.
    const int widest = vd_options::WidestDialog(*this);
    const wxSize target(std::min(show ? wide : narrow, widest), height);
    // The minimum is the width without the tree even while the tree is shown. It is capped like
    // the target, so that it never exceeds the size set below.
    SetMinSize(wxSize(std::min(narrow, widest), height));
    wxRect placed(GetPosition(), target);
    const wxRect area = vd_options::ScreenAreaOf(*this);
    // GetRight is the last column inside the rectangle, hence the 1. On an area from 0 to 1919, a
    // dialog 1000 wide at 1200 would end at 2199, so it moves to 1919 + 1 - 1000 = 920. The left
    // edge of the area is the limit for that move.
    if (placed.GetRight() > area.GetRight())
        placed.x = std::max(area.x, area.GetRight() + 1 - placed.width);
    SetSize(placed);
    // Setting an unchanged size sends no size event, yet the shown items may have changed, so the
    // layout is asked for directly.
    Layout();
}

void Configuration::OnHideShowTreeCtrl(wxCommandEvent&)
{
    m_treeIsShown = !m_treeIsShown;
    ShowTreeCtrl(m_treeIsShown);
}

void Configuration::OnTreeCtrlKeyDown(wxKeyEvent& event) { event.Skip(); }

void Configuration::RememberPage()
{
    vdConfig* config = vdConfig::Instance();
    const wxTreeItemId selected = m_cTree->GetSelection();
    if (selected.IsOk()) {
        const wxTreeItemId parent = m_cTree->GetItemParent(selected);
        // For a page item the parent is the root, and the remembered sub-page stays as it was.
        if (parent.IsOk() && parent != m_cTree->GetRootItem())
            if (const auto* node = dynamic_cast<vdTreeNode*>(m_cTree->GetItemData(parent)); node && node->subBook)
                config->SetLastActiveCfgSubPage(node->subBook->GetSelection());
    }
    // A page an opener asked for stays theirs; only pages the user came to are remembered.
    if (m_nPageIndex == -1 && GetCurrentPage() >= 0)
        config->SetnLastActiveCfgPage(GetCurrentPage());
}
