// The tree list answering the user: keys, mouse buttons, the selection and its vetoable events, drags and
// in-place editing of a cell.
#include <wx/dcclient.h>

#include "widgets/ui/TreeListCtrl.h"
#include "widgets/ui/TreeListEditText.h"

using namespace vd::treelist;

namespace {

// An unset id holds a null pointer and comes back as null, so callers test the result. The cast is
// valid just for ids made from this tree's rows.
kortaTreeListItem* ItemOf(const wxTreeItemId& id)
{
    return static_cast<kortaTreeListItem*>(id.GetID());
}

// A drag begins once the pointer is this far from where the button went down.
constexpr int kDragSlack = 3;
// Type-ahead find: expanded items, prefix match, letter case ignored.
constexpr int kTypeAheadMode = wxTL_MODE_NAV_EXPANDED | wxTL_MODE_FIND_PARTIAL | wxTL_MODE_FIND_NOCASE;

} // namespace

// ---- Selection ---------------------------------------------------------------------------------------------

void kortaTreeListMainWindow::UnselectAllChildren(kortaTreeListItem* item)
{
    // The root is null while the tree is empty, and UnselectAll passes it on untested.
    if (!item)
        return;
    item->ForEachInSubtree([this](kortaTreeListItem* next) {
        if (next->Face(m_face).m_hasHilight) {
            next->Face(m_face).m_hasHilight = 0;
            RefreshLine(next);
            // m_selectItem must not go on naming a row whose highlight is gone: OnChar takes it as
            // the starting row for the keys.
            if (next == m_selectItem)
                m_selectItem = nullptr;
        }
        return true;
    });
}

void kortaTreeListMainWindow::UnselectAll()
{
    UnselectAllChildren(m_rootItem);
}

// Clears the single row in m_selectItem without walking the tree. Rows highlighted by a range or a
// Ctrl click are not recorded there and need UnselectAll.
void kortaTreeListMainWindow::Unselect()
{
    if (!m_selectItem)
        return;
    m_selectItem->Face(m_face).m_hasHilight = 0;
    RefreshLine(m_selectItem);
    m_selectItem = nullptr;
}

// Highlights the row, then its expanded descendants in display order, up to and including
// last_item. True means last_item was reached and makes each caller up the recursion stop. With A
// expanded over B and C, a call from A to B marks A and B, and C stays as it was. Children of
// collapsed rows are passed over, so a range takes in no hidden row.
bool kortaTreeListMainWindow::TagAllChildrenUntilLast(kortaTreeListItem* crt_item, kortaTreeListItem* last_item)
{
    crt_item->Face(m_face).m_hasHilight = 1;
    RefreshLine(crt_item);
    if (crt_item == last_item)
        return true;
    if (crt_item->IsExpanded(m_face))
        for (kortaTreeListItem* child : crt_item->m_children)
            if (TagAllChildrenUntilLast(child, last_item))
                return true;
    return false;
}

// Carries a range on after crt_item's own subtree, which the caller has already tagged: first the
// later siblings, then those of the parent, and so on upwards. With P over X and Y, and Q after P,
// a range from X to Q tags Y here, climbs to P and tags Q.
bool kortaTreeListMainWindow::TagNextChildren(kortaTreeListItem* crt_item, kortaTreeListItem* last_item)
{
    const bool hideRoot = GetWindowStyleFlag() & kHideRoot;
    while (crt_item->Parent()) {
        kortaTreeListItem* parent = crt_item->Parent();
        // A hidden root counts as open whatever its own state, since its children are shown at the
        // top level.
        if ((parent->HasChildren(m_face) && parent->IsExpanded(m_face)) || (parent == m_rootItem && hideRoot)) {
            const auto& siblings = parent->m_children;
            for (std::size_t i = parent->IndexOf(crt_item) + 1; i < siblings.size(); ++i)
                if (TagAllChildrenUntilLast(siblings[i], last_item))
                    return true;
        }
        crt_item = parent;
    }
    return TagAllChildrenUntilLast(crt_item, last_item);
}

// Asks with a vetoable event, changes the highlights, then reports the change. Two different rows
// give a range, one row has its highlight flipped, and a null item clears the selection. False
// means that a handler vetoed, with nothing changed.
bool kortaTreeListMainWindow::SelectItem(const wxTreeItemId& itemId, const wxTreeItemId& lastId, bool unselect_others)
{
    kortaTreeListItem* item = ItemOf(itemId);
    kortaTreeListItem* last = ItemOf(lastId);
    wxTreeEvent event(wxEVT_TREE_SEL_CHANGING, 0);
    event.SetInt(m_curColumn);
    event.SetOldItem(m_curItem);
    // SendEvent has to stand first: the handlers it runs are what may veto. An event that no
    // handler takes counts as allowed.
    if (SendEvent(wxEVT_TREE_SEL_CHANGING, item, &event) && !event.IsAllowed())
        return false;
    const bool multiple = GetWindowStyleFlag() & kMultiple;
    bool unselected = false;
    if (unselect_others) {
        // With multiple selection any row may be highlighted, so the whole tree is walked;
        // otherwise clearing m_selectItem is enough.
        if (multiple) {
            UnselectAll();
            unselected = true;
        } else {
            Unselect();
        }
    }
    if (item && last && item != last) {
        // A range replaces the old selection even when unselect_others is false, which lets a
        // Shift range shrink as well as grow. The flag saves a second walk.
        if (!unselected)
            UnselectAll();
        // The next line compares m_y of both ends, so positions must be current first; stale ones
        // could swap the ends.
        EnsureLayout();
        // Tagging runs downwards, so the ends are sorted by position: an anchor at y 120 and a
        // click at y 40 make the clicked row the upper end.
        kortaTreeListItem* upper = item->Face(m_face).m_y <= last->Face(m_face).m_y ? item : last;
        kortaTreeListItem* lower = upper == item ? last : item;
        if (!TagAllChildrenUntilLast(upper, lower))
            TagNextChildren(upper, lower);
    } else if (item) {
        // One flip serves two cases. After UnselectAll the row is off, so a plain click ends with
        // it on; with unselect_others false a highlighted row goes off and the rest stay.
        item->Face(m_face).m_hasHilight = !item->Face(m_face).m_hasHilight;
        RefreshLine(item);
        if (unselect_others)
            m_selectItem = item->Face(m_face).m_hasHilight ? item : nullptr;
    } else if (!unselected) {
        // No item, as for a click on empty space, clears everything, even with unselect_others
        // false.
        UnselectAll();
    }
    // The same event object goes out again under the second type, so column and old item match in
    // both reports.
    SendEvent(wxEVT_TREE_SEL_CHANGED, item, &event);
    return true;
}

void kortaTreeListMainWindow::SelectAll()
{
    if (!(GetWindowStyleFlag() & kMultiple) || !m_rootItem)
        return;
    wxTreeEvent event(wxEVT_TREE_SEL_CHANGING, 0);
    event.SetInt(-1);
    event.SetOldItem(m_curItem);
    if (SendEvent(wxEVT_TREE_SEL_CHANGING, m_rootItem, &event) && !event.IsAllowed())
        return;
    // front and back need a non-empty list; with no rows the change is still reported.
    if (!m_rootItem->m_children.empty()) {
        kortaTreeListItem* first = m_rootItem->m_children.front();
        kortaTreeListItem* last = m_rootItem->m_children.back();
        if (!TagAllChildrenUntilLast(first, last))
            TagNextChildren(first, last);
    }
    SendEvent(wxEVT_TREE_SEL_CHANGED, m_rootItem, &event);
}

void kortaTreeListMainWindow::RefreshSelectedUnder(kortaTreeListItem* item)
{
    if (!item)
        return;
    item->ForEachInSubtree([this](kortaTreeListItem* next) {
        if (next->Face(m_face).m_hasHilight)
            RefreshLine(next);
        return true;
    });
}

void kortaTreeListMainWindow::SetDragItem(const wxTreeItemId& itemId)
{
    // The old row is held on to so that it can be repainted once m_dragItem names another.
    kortaTreeListItem* previous = m_dragItem;
    m_dragItem = ItemOf(itemId);
    RefreshLine(previous);
    RefreshLine(m_dragItem);
}

// ---- Focus -------------------------------------------------------------------------------------------------

void kortaTreeListMainWindow::OnSetFocus(wxFocusEvent& event)
{
    m_hasFocus = true;
    RefreshSelected();
    RefreshLine(m_curItem);
    // wxWidgets does its own focus work in the default handler, which Skip lets run.
    event.Skip();
}

void kortaTreeListMainWindow::OnKillFocus(wxFocusEvent& event)
{
    m_hasFocus = false;
    RefreshSelected();
    RefreshLine(m_curItem);
    event.Skip();
}

// ---- Keys --------------------------------------------------------------------------------------------------

kortaTreeListItem* kortaTreeListMainWindow::ParentOrPrevious(kortaTreeListItem* item) const
{
    // A hidden root cannot become the current row, so a top-level row goes to its previous
    // sibling. The first one has none, and the null result leaves the selection where it is.
    if (item->Parent() == m_rootItem && (GetWindowStyleFlag() & kHideRoot))
        return item->PrevSibling();
    return item->Parent();
}

// Offers the key to the program, settles which row the keys start from and the Shift anchor, then
// turns the key into newItem. Selection and current row move in one place after the switch, so a
// case that leaves newItem null moves neither.
void kortaTreeListMainWindow::OnChar(wxKeyEvent& event)
{
    wxTreeEvent keyEvent(wxEVT_TREE_KEY_DOWN, 0);
    keyEvent.SetInt(m_curColumn);
    keyEvent.SetKeyEvent(event);
    // A key with Alt held is the menus' (Alt+Left and Alt+Right merge the selected rows): taken as a plain
    // arrow it would move the selection silently, and a merge would then act on rows nobody picked.
    if (SendEvent(wxEVT_TREE_KEY_DOWN, nullptr, &keyEvent) || event.AltDown()) {
        event.Skip();
        return;
    }
    const long style = GetWindowStyleFlag();
    bool justSet = false;
    if (!m_curItem) {
        if (!m_rootItem)
            return;
        // A row the program selected, with no click to make it current, is where the keys start: the first
        // key must not move the selection to the first row.
        if (m_selectItem && m_selectItem->Face(m_face).m_hasHilight) {
            m_curItem = m_selectItem;
        } else {
            m_curItem = FirstItem();
            SelectItem(m_curItem, wxTreeItemId(), true);
            // The first key in a list with no current row just selects the first one: Down lands
            // on row 1, not row 2. Returning early also keeps cur from being used should FirstItem
            // find nothing.
            justSet = true;
        }
    }
    if ((style & kMultiple) && event.ShiftDown()) {
        // The anchor is set once and stays while Shift is held. From row 3, Shift+Down twice keeps
        // anchor 3 while the current row goes to 4 and 5, so the range is 3 to 5. A key without
        // Shift drops it.
        if (!m_shiftItem)
            m_shiftItem = m_curItem;
    } else {
        m_shiftItem = nullptr;
    }
    if (justSet) {
        event.Skip();
        return;
    }

    kortaTreeListItem* newItem = nullptr;
    kortaTreeListItem* cur = m_curItem;
    const int code = event.GetKeyCode();
    switch (code) {
    case WXK_LEFT:
        // The first Left closes an open row; the next, finding it closed, moves to the parent.
        if (cur->IsExpanded(m_face))
            Collapse(cur);
        else
            newItem = ParentOrPrevious(cur);
        break;
    case WXK_BACK:
        newItem = ParentOrPrevious(cur);
        break;
    case WXK_RIGHT:
        if (cur->HasChildren(m_face)) {
            // Right opens a closed row and, pressed again, enters it. The test for an empty list
            // guards front() even where HasChildren says yes.
            if (cur->Face(m_face).m_isCollapsed)
                Expand(cur);
            else if (!cur->m_children.empty())
                newItem = cur->m_children.front();
        }
        break;
    case WXK_UP:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN: {
        const bool down = code == WXK_DOWN || code == WXK_PAGEDOWN;
        // Arrows and page keys differ just in count and direction. If the scroll helper reports
        // failure, newItem stays null and the row is kept.
        const int count = (code == WXK_UP || code == WXK_DOWN) ? 1 : VDx_GetTreePageCount();
        kortaTreeListItem* found = nullptr;
        if (ScrollTreeOnPage(true, cur, found, count, down))
            newItem = found;
        break;
    }
    case WXK_HOME:
        newItem = FirstItem();
        break;
    case WXK_END:
        if (m_rootItem && !m_rootItem->m_children.empty()) {
            newItem = m_rootItem->m_children.back();
            while (!newItem->m_children.empty())
                newItem = newItem->m_children.back();
        }
        break;
    case WXK_RETURN:
        // Opening or closing is the fallback for when no handler takes the activation.
        if (!SendEvent(wxEVT_TREE_ITEM_ACTIVATED, cur) && cur->HasChildren(m_face))
            Toggle(cur);
        break;
    case WXK_SPACE:
        // With unselect_others false this flips the current row's highlight and leaves the others
        // alone.
        SelectItem(cur, wxTreeItemId(), false);
        break;
    case '+':
    case WXK_ADD:
        if (cur->HasChildren(m_face) && cur->Face(m_face).m_isCollapsed)
            Expand(cur);
        break;
    case '-':
    case WXK_SUBTRACT:
        if (cur->HasChildren(m_face) && cur->IsExpanded(m_face))
            Collapse(cur);
        break;
    case '*':
    case WXK_MULTIPLY:
        if (cur->HasChildren(m_face)) {
            if (cur->Face(m_face).m_isCollapsed)
                ExpandAll(cur);
            else
                Collapse(cur);
        }
        break;
    default:
        // Function and other special keys are not typed letters: they go on to the program's key commands.
        if (code >= WXK_START || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        // Codes up to 31 are control characters and cannot belong to a searched text.
        if (code > 31) {
            // A stopped timer means the pause after the last letter was long enough to begin a new
            // search; each letter starts the wait afresh.
            if (!m_findTimer->IsRunning())
                m_findStr.clear();
            m_findStr.Append(wxChar(code));
            m_findTimer->StartOnce(FIND_TIMER_TICKS);
            wxTreeItemId found = FindItem(cur, m_findStr, kTypeAheadMode);
            // Drops letters from the end until something matches: "abx" falls back to "ab", then
            // to "a". The last letter is kept, so the search text does not become empty, and no
            // match at all yields a null newItem.
            while (!found.IsOk() && m_findStr.length() > 1) {
                m_findStr.RemoveLast();
                found = FindItem(cur, m_findStr, kTypeAheadMode);
            }
            newItem = ItemOf(found);
        }
        break;
    }

    if (newItem) {
        // Ctrl moves the current row without touching the selection. With Shift in multiple mode
        // the anchor makes SelectItem build a range; otherwise m_shiftItem is null and the new row
        // alone is selected.
        if (!event.ControlDown())
            SelectItem(newItem, m_shiftItem, !(event.ShiftDown() && (style & kMultiple)));
        EnsureVisible(newItem);
        kortaTreeListItem* previous = m_curItem;
        m_curItem = newItem;
        RefreshLine(previous);
    }
    // Sent after the move, so the control's own handlers find the new current row in place.
    m_owner->GetEventHandler()->ProcessEvent(event);
}

// ---- Mouse -------------------------------------------------------------------------------------------------

void kortaTreeListMainWindow::OnMouse(wxMouseEvent& event)
{
    // The control's handlers come first, and one that takes the event keeps the list from acting
    // on it at all.
    if (m_owner->GetEventHandler()->ProcessEvent(event) || !m_rootItem)
        return;
    const bool press = event.LeftDown() || event.MiddleDown() || event.RightDown();
    if (press)
        SetFocus();
    const wxPoint pos = event.GetPosition();
    int flags = 0, column = -1;
    kortaTreeListItem* item = ItemOf(HitTest(pos, flags, column));
    m_curColumn = column;
    const bool onButton = item && item->HasChildren(m_face) && (flags & wxTREE_HITTEST_ONITEMBUTTON);
    // A double click on the expander is treated below as another press. Were it also an
    // activation, the row would toggle twice and end as it began.
    const bool dclickCounts = !m_isDragging && !onButton;
    bool handled = false;

    // Turns the modifiers into SelectItem's arguments. Plain click: no anchor, others cleared.
    // Ctrl: no anchor, others kept, so the row flips. Shift with the left press: anchor kept, so a
    // range follows. It captures by reference because it must also set handled.
    auto select = [&](bool leftPress) {
        bool others = true;
        if (!(GetWindowStyleFlag() & kMultiple)) {
            m_shiftItem = nullptr;
        } else if (leftPress && event.ShiftDown()) {
            // The first Shift click takes the current row as its anchor; later ones keep that
            // anchor, so the range turns about the same row.
            if (!m_shiftItem)
                m_shiftItem = m_curItem;
            others = false;
        } else {
            m_shiftItem = nullptr;
            others = !(event.ShiftDown() || event.ControlDown());
        }
        // A veto or a click off the rows leaves the current row as it was.
        if (SelectItem(item, m_shiftItem, others) && item) {
            EnsureVisible(item);
            m_curItem = item;
        }
        handled = true;
    };

    if (!(event.Dragging() && (event.LeftIsDown() || event.MiddleIsDown() || event.RightIsDown()))) {
        // The toolkit reports the second press of a quick pair as a double click alone: on the expander
        // it is a press like the first.
        if ((event.LeftDown() || event.LeftDClick()) && onButton) {
            Toggle(item);
            m_lastOnSame = item == m_curItem;
            handled = true;
        } else if (m_isDragging) {
            if (event.LeftDown())
                m_lastOnSame = item == m_curItem;
        } else if ((event.LeftUp() || event.RightUp()) && item && item->Face(m_face).m_hasHilight && item != m_curItem) {
            // Pressing on a highlighted row changed nothing, so that a drag could take all the
            // highlighted rows; the release without a drag settles it. With rows 2 to 5
            // highlighted and 5 current, a plain left click on 3 keeps all four at the press and
            // leaves just 3 at the release.
            select(false);
        } else if (event.LeftDown() && item && item->Face(m_face).m_hasHilight) {
            // The selection waits for the release; the press just notes whether it hit the current
            // row, which the rename below depends on.
            m_lastOnSame = item == m_curItem;
        } else if (event.RightDown() && item && item->Face(m_face).m_hasHilight) {
            // the context menu acts on the whole selection
        } else if ((event.LeftDown() || event.RightDown()) && !(item && item->Face(m_face).m_hasHilight)) {
            select(event.LeftDown());
        }

        if (event.MiddleDown()) {
            SendEvent(wxEVT_TREE_ITEM_MIDDLE_CLICK, item);
            handled = true;
        } else if (event.RightDown()) {
            // Sent after the selection step, so a handler sees the clicked row already selected
            // unless that was vetoed.
            SendEvent(wxEVT_TREE_ITEM_RIGHT_CLICK, item);
            handled = true;
        } else if (event.RightUp()) {
            wxTreeEvent menu(wxEVT_TREE_ITEM_MENU, 0);
            menu.SetInt(m_curColumn);
            menu.SetPoint(pos);
            SendEvent(wxEVT_TREE_ITEM_MENU, item, &menu);
        }

        if (event.LeftUp()) {
            // A rename takes a click on a row that was already current. The click that makes it
            // current leaves m_lastOnSame false, so it selects and no more; the next one can start
            // the timer.
            if (m_lastOnSame && item && item == m_curItem && Header() && Header()->IsValid(m_curColumn) &&
                Header()->GetColumn(m_curColumn).IsEditable() &&
                (flags & (wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMCOLUMN))) {
                // The wait leaves room for a second press: a double click stops this timer and
                // activates the row instead.
                m_editTimer->StartOnce(RENAME_TIMER_TICKS);
                handled = true;
            }
            m_lastOnSame = false;
        } else if (event.LeftDClick() && dclickCounts) {
            m_editTimer->Stop();
            m_lastOnSame = false;
            if (SelectItem(item, wxTreeItemId(), true) && item) {
                if (!SendEvent(wxEVT_TREE_ITEM_ACTIVATED, item) && item->HasChildren(m_face))
                    Toggle(item);
            }
            handled = true;
        }
    }

    // Dragging: the selection never changes here.
    if (m_isDragging) {
        // A press in mid-drag calls the drag off: the capture is given back and no end event is
        // sent.
        if (press) {
            m_isDragging = m_isDragStarted = false;
            // wxWidgets asserts if ReleaseMouse is called without the capture, which may have been
            // lost during the drag.
            if (HasCapture())
                ReleaseMouse();
            RefreshSelected();
            return;
        }
        if (event.Dragging()) {
            event.Skip();
            return;
        }
        if (event.ButtonUp()) {
            // The flags and the capture are cleared before the event goes out, so its handler
            // finds the drag already over.
            m_isDragging = m_isDragStarted = false;
            if (HasCapture())
                ReleaseMouse();
            RefreshSelected();
            // The item sent is the row under the pointer at the release, null off the rows; the
            // row being dragged is m_dragItem.
            wxTreeEvent end(wxEVT_TREE_END_DRAG, 0);
            end.SetInt(m_curColumn);
            end.SetPoint(pos);
            SendEvent(wxEVT_TREE_END_DRAG, item, &end);
            return;
        }
    } else if (event.Dragging() && (event.LeftIsDown() || event.MiddleIsDown() || event.RightIsDown())) {
        if (!m_isDragStarted) {
            // Row and column are noted at the first move, because once the slack is passed the
            // pointer may be over another row.
            m_dragStartPos = pos;
            m_dragItem = item;
            m_dragCol = m_curColumn;
            m_isDragStarted = true;
            return;
        }
        // Both axes must be within the slack to wait on. From (100, 50), a move to (103, 47) does
        // nothing, while (104, 50) begins the drag.
        if (std::abs(pos.x - m_dragStartPos.x) <= kDragSlack && std::abs(pos.y - m_dragStartPos.y) <= kDragSlack)
            return;
        m_isDragging = true;
        RefreshSelected();
        // With the capture, the release arrives here even if the pointer has left the window.
        CaptureMouse();
        // Right and middle buttons share the second event type.
        const wxEventType type = event.LeftIsDown() ? wxEVT_TREE_BEGIN_DRAG : wxEVT_TREE_BEGIN_RDRAG;
        wxTreeEvent begin(type, 0);
        begin.SetInt(m_dragCol);
        begin.SetPoint(pos);
        begin.Veto(); // a handler takes the drag over by allowing it
        SendEvent(type, m_dragItem, &begin);
        return;
    }
    if (!handled)
        event.Skip();
}

// ---- Label editing -----------------------------------------------------------------------------------------

void kortaTreeListMainWindow::EditLabel(const wxTreeItemId& itemId, int column)
{
    kortaTreeListItem* item = ItemOf(itemId);
    // The rename timer calls in with whatever row and column are stored by then, so a null row and
    // column -1 have to be turned away here.
    if (!item || !Header() || !Header()->IsValid(column))
        return;
    m_editItem = item;
    wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, 0);
    begin.SetInt(column);
    if (SendEvent(wxEVT_TREE_BEGIN_LABEL_EDIT, item, &begin) && !begin.IsAllowed())
        return;
    // The editor's box is computed from the row's geometry, so layout and row size must be up to
    // date beforehand.
    EnsureLayout();
    EnsureSized(item);
    const EditBox box =
        EditorBox(ColumnSpans(), column, m_main_column, Header()->GetColumn(column).GetAlignment(), Geometry(item));
    // The box is in whole-list coordinates while child windows are placed in window ones: with the
    // list scrolled 200 pixels down, y 260 becomes 60.
    const wxPoint at = CalcScrolledPosition(wxPoint(box.x, box.y));
    if (m_editControl)
        m_editControl->EndEdit(true);
    m_editCol = column;
    // As a child of this window the editor is destroyed by wxWidgets along with it. It is handed
    // pointers to m_editAccept and m_editRes, so those must stay members, not locals.
    m_editControl = new kortaEditTextCtrl(this, -1, &m_editAccept, &m_editRes, this, GetItemText(item, column), at,
                                          wxSize(box.width, box.height), box.style);
    m_editControl->SetFocus();
}

void kortaTreeListMainWindow::OnRenameTimer()
{
    EditLabel(m_curItem, m_curColumn);
}

// Reports the end of an edit, cancelled or not, and stores the text if it was neither cancelled
// nor vetoed.
void kortaTreeListMainWindow::OnRenameAccept(bool isCancelled)
{
    wxTreeEvent end(wxEVT_TREE_END_LABEL_EDIT, 0);
    end.SetLabel(m_editRes);
    end.SetEditCanceled(isCancelled);
    end.SetInt(m_editCol);
    const bool refused = SendEvent(wxEVT_TREE_END_LABEL_EDIT, m_editItem, &end) && !end.IsAllowed();
    // Column and text are read back from the event, so a handler can correct the label before it
    // is stored.
    if (!isCancelled && !refused)
        SetItemText(m_editItem, end.GetInt(), end.GetLabel());
}
