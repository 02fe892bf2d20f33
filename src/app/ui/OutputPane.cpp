// The output pane's notebook and its lists.
#include "app/ui/OutputPane.h"

#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "widgets/ui/OutputPosting.h"

namespace {

// Room the list's column leaves at its right edge.
constexpr int kColumnMargin = 25;

bool IsBreak(wxUniChar c) { return c == '\n' || c == '\r'; }

} // namespace

vdxListBox::vdxListBox(wxWindow* parent, int id)
    : kortaThemes::kortaListCtrl(kortaThemes::ThemePropertyListCtrl::PF_OUTPUT_WINDOW, parent, id, wxDefaultPosition,
                                 wxSize(600, 160), wxLC_REPORT | wxLC_NO_HEADER | wxBORDER_NONE)
{
    InsertColumn(0, " ", wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    Bind(wxEVT_SIZE, &vdxListBox::OnSize, this);
    Bind(wxEVT_SET_FOCUS, &vdxListBox::OnFocus, this);
    Bind(wxEVT_CHILD_FOCUS, &vdxListBox::OnFocus, this);
}

// Takes both settings from the configuration as they are now. Writes that were held back use the
// other overload with the settings of their own time.
int vdxListBox::Write(const wxString& line, OUTWINSTRUCT* data, bool bJustAddString)
{
    const vdConfig* config = vdConfig::Instance();
    return Write(line, data, bJustAddString, config->AppendSummaryToOutputWindow(), config->bActiveOut());
}

int vdxListBox::Write(const wxString& line, OUTWINSTRUCT* data, bool bJustAddString, bool bAppend, bool scroll)
{
    wxString text = line;
    if (bAppend) {
        // The separator's own breaks put it on a row of its own: appending "  a" adds the row of
        // equal signs and then "  a".
        if (!bJustAddString)
            text = kSeparator + line;
    } else {
        DeleteAllItems();
    }
    // Tests the single bit, so flags of 12 attach the record and flags of 5 do not.
    const bool attach = data && (data->flags & kAttachRecord);
    int last = 0;
    size_t start = 0;
    while (start < text.length()) {
        // Skips a whole run of breaks, so "\r\n" and blank lines make no row. At the end of the
        // text start reaches its length, nothing is inserted and the outer loop ends.
        while (start < text.length() && IsBreak(text[start]))
            ++start;
        size_t end = start;
        while (end < text.length() && !IsBreak(text[end]))
            ++end;
        if (end > start) {
            const long row = InsertItem(GetItemCount(), text.Mid(start, end - start));
            if (scroll)
                EnsureVisible(row);
            last = GetItemCount() - 1;
            if (attach)
                SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(data));
        }
        start = end;
    }
    return last;
}

void vdxListBox::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The column follows the list's width less the margin: a list 600 wide gets a column of 575.
    if (GetColumnCount() > 0)
        SetColumnWidth(0, event.GetSize().GetWidth() - kColumnMargin);
}

// While the program closes the event is not skipped, so the base class's focus handling does not
// run.
void vdxListBox::OnFocus(wxEvent& event)
{
    if (!VeldaneXFrame::IsVDxClosed())
        event.Skip();
}

// When the program is closing the coordinates are left as they came in.
void vdxListBox::DoClientToScreen(int* x, int* y) const
{
    if (!VeldaneXFrame::IsVDxClosed())
        wxListCtrl::DoClientToScreen(x, y);
}

vdxOutputPane::vdxOutputPane(wxWindow* parent)
    : vdDeferredPane(parent, wxID_ANY, [this](wxWindow* pane) { return MakeBook(pane); })
{
}

// Builds the notebook and both lists, then replays the waiting writes. Setting m_pFirst is what
// switches WriteToOutput and Clear from the waiting writes to the list itself.
wxWindow* vdxOutputPane::MakeBook(wxWindow* parent)
{
    m_pBook = new kortaThemes::kortaAuiNotebook(kortaThemes::ThemePropertyTabArt::OUTPUT_TABS, parent, wxID_ANY,
                                                wxDefaultPosition, wxSize(600, 110),
                                                wxAUI_NB_BOTTOM | wxAUI_NB_TAB_MOVE | wxBORDER_NONE);
    m_pFirst = new vdxListBox(m_pBook, kFirstListId);
    m_pSecond = new vdxListBox(m_pBook, kSecondListId);
    // The titles come out as "1" and "2": 20005 - 20004 and 20006 - 20004. The first page is the
    // selected one.
    m_pBook->AddPage(m_pFirst, wxString::Format("%d", kFirstListId - 20004), true);
    m_pBook->AddPage(m_pSecond, wxString::Format("%d", kSecondListId - 20004), false);
    if (m_makeExtraPage)
        if (wxWindow* page = m_makeExtraPage(m_pBook))
            m_pBook->AddPage(page, m_extraPageTitle, false);
    for (vdxListBox* list : {m_pFirst, m_pSecond})
        list->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
            // Looked up at each request, so a menu set or changed after the lists were made is
            // used too.
            if (m_showMenu)
                m_showMenu();
        });
    // Written at the notebook's own size, before the pane lays it out, as the writes made at the time were.
    for (const Pending& write : m_pending)
        Write(write);
    m_pending.clear();
    m_pending.shrink_to_fit();
    return m_pBook;
}

void vdxOutputPane::SetExtraPage(const wxString& title, std::function<wxWindow*(wxWindow* book)> make)
{
    m_extraPageTitle = title;
    m_makeExtraPage = std::move(make);
}

kortaThemes::kortaAuiNotebook* vdxOutputPane::GetBook()
{
    // Comes before the member is read, since m_pBook is null until MakeBook has run. The two list
    // getters below work the same way.
    GetContents();
    return m_pBook;
}

vdxListBox* vdxOutputPane::GetOutputList()
{
    GetContents();
    return m_pFirst;
}

vdxListBox* vdxOutputPane::GetSecondList()
{
    GetContents();
    return m_pSecond;
}

void vdxOutputPane::SetListMenu(std::function<void()> showMenu) { m_showMenu = std::move(showMenu); }

void vdxOutputPane::WriteToOutput(const wxString& sText, OUTWINSTRUCT* data, bool bJustAddString, bool bScrollToEnd)
{
    // Each line (ended by "\n", "\r\n" or a lone "\r") is led by two blanks.
    wxString block;
    bool lineStart = true;
    for (size_t i = 0; i < sText.length(); ++i) {
        if (lineStart)
            block += "  ";
        const wxUniChar c = sText[i];
        block += c;
        // A "\r" followed by "\n" does not start a line yet, otherwise the blanks would split the
        // pair and make a row of their own. "a\r\nb" becomes "  a\r\n  b". An empty line gets its
        // blanks as well and so survives as a row, although Write drops bare breaks.
        lineStart = c == '\n' || (c == '\r' && (i + 1 >= sText.length() || sText[i + 1] != '\n'));
    }
    const vdConfig* config = vdConfig::Instance();
    // The settings are captured now. Only the pointer to the record is kept, so a record has to
    // outlive the wait for the lists.
    const Pending write{block, data, bJustAddString, bScrollToEnd, config->AppendSummaryToOutputWindow(),
                        config->bActiveOut()};
    if (m_pFirst) {
        Write(write);
        return;
    }
    // A write that replaces the rows leaves nothing of the earlier ones.
    if (!write.bAppend)
        m_pending.clear();
    m_pending.push_back(write);
}

void vdxOutputPane::Write(const Pending& write)
{
    m_pFirst->Write(write.block, write.data, write.bJustAddString, write.bAppend, write.bScroll);
    // Has the last word on the scroll position, whatever bScroll showed while rows were added. An
    // empty list has no row to show.
    if (m_pFirst->GetItemCount() > 0)
        m_pFirst->EnsureVisible(write.bScrollToEnd ? m_pFirst->GetItemCount() - 1 : 0);
}

void vdxOutputPane::Clear(bool bAll)
{
    // Before the lists exist only writes to the first one can be waiting, so dropping them is
    // enough with or without bAll.
    if (!m_pFirst) {
        m_pending.clear();
        return;
    }
    m_pFirst->DeleteAllItems();
    if (bAll)
        m_pSecond->DeleteAllItems();
}

// Makes the lists if need be, so that waiting writes are part of the text. Rows "a" and "b" give
// "a\r\nb\r\n", and no rows give an empty string.
wxString vdxOutputPane::GetText()
{
    wxString text;
    vdxListBox* list = GetOutputList();
    for (long row = 0; row < list->GetItemCount(); ++row)
        text << list->GetLine(row) << "\r\n";
    return text;
}
