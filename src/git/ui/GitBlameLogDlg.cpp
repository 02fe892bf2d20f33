// The blame log dialog: a report list of the parsed blame lines, its columns as wide as their texts.
#include "git/ui/GitBlameLogDlg.h"

#include <array>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "foundation/services/UiScale.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/ui/TextMeasure.h"
#include "git/GitBlame.h"
#include "foundation/ui/FittedDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVDGitBlameLogDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CVDGitBlameLogDlg, wxDialog)
    EVT_SIZE(CVDGitBlameLogDlg::OnSize)
    EVT_BUTTON(CVDGitBlameLogDlg::kOkId, CVDGitBlameLogDlg::OnOkBtnClick)
wxEND_EVENT_TABLE()

namespace {

// Sizes the headings, the alignments and the cells of a row alike. All three keep one order:
// number, hash, author, line, commit. A column added or moved has to change in each of them, and
// in the cells array of LoadBlameLog.
constexpr int kColumns = 5;
// The space beside a column's widest text, before scaling.
constexpr int kMargin = 10;

const wchar_t* const kHeadings[kColumns] = {L"#", L"Hash", L"Author", L"Line #", L"Commit"};
const int kAlign[kColumns] = {wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_LEFT, wxLIST_FORMAT_LEFT, wxLIST_FORMAT_RIGHT,
                              wxLIST_FORMAT_LEFT};

// Measures in whatever font the device context has selected, so the caller sets the font first.
int Width(wxDC& dc, const wxString& text)
{
    return korta_util::GetStringWidth(&dc, text.wc_str(), static_cast<int>(text.length()), nullptr);
}

} // namespace

// Both copies are taken before Create, because the CreateControls callback it passes on reads them
// for the title and the rows. A null list or file leaves the member empty.
CVDGitBlameLogDlg::CVDGitBlameLogDlg(const CStringListW* pvwsBlameLog, const wxString* psFile, wxWindow* parent,
                                     wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    Init();
    if (pvwsBlameLog)
        m_vwsBlameLog = *pvwsBlameLog;
    if (psFile)
        m_sBlameFile = *psFile;
    Create(parent, id, caption, pos, size, style);
}

void CVDGitBlameLogDlg::Init()
{
    m_pGitBlameList = nullptr;
    m_pOkBtn = nullptr;
}

bool CVDGitBlameLogDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    return vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
}

void CVDGitBlameLogDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_pGitBlameList = new wxListCtrl(this, kListId, wxDefaultPosition, wxSize(400, 250), wxLC_REPORT);
    sizer->Add(m_pGitBlameList, 1, wxGROW | wxALL, 5);
    m_pOkBtn = new wxButton(this, kOkId, _("&OK"));
    sizer->Add(m_pOkBtn, 0, wxALIGN_RIGHT | wxALL, 5);

    // With the caption "Blame" and a path ending in main.cpp the title becomes "Blame : main.cpp".
    // From then on the member holds the bare name. A path that yields no name leaves the title and
    // the member as they were.
    if (!m_sBlameFile.empty()) {
        wxString folder, name;
        korta_util::GetFileSPathAndName(m_sBlameFile.wc_str(), &folder, &name, 0);
        if (!name.empty()) {
            m_sBlameFile = name;
            SetTitle(GetTitle() + L" : " + name);
        }
    }
    // The columns have to exist before LoadBlameLog fills cells and sets widths by column number.
    for (int c = 0; c < kColumns; ++c)
        m_pGitBlameList->InsertColumn(c, wxGetTranslation(kHeadings[c]), kAlign[c], wxLIST_AUTOSIZE);
    LoadBlameLog(&m_vwsBlameLog);
}

void CVDGitBlameLogDlg::LoadBlameLog(const CStringListW* pvwsBlameLog)
{
    if (!pvwsBlameLog || !m_pGitBlameList)
        return;
    m_pGitBlameList->DeleteAllItems();
    // Tested after the old rows are deleted, so an empty log leaves an empty table with its column
    // widths unchanged.
    if (pvwsBlameLog->empty())
        return;
    // The context is given the list's own font, or the measured widths would not fit the text the
    // list draws.
    wxClientDC dc(m_pGitBlameList);
    dc.SetFont(m_pGitBlameList->GetFont());
    const int margin = korta_util::Scale(kMargin);
    std::array<int, kColumns> headings{};
    std::array<int, kColumns> widest{};
    for (int c = 0; c < kColumns; ++c)
        headings[c] = Width(dc, wxGetTranslation(kHeadings[c]));

    std::vector<stBlameLogItem> items;
    vdgit::ParseGitBlameLog(pvwsBlameLog, items);
    long row = 0;
    for (const stBlameLogItem& item : items) {
        // A row the control refuses does not advance the row number, so the next record takes the
        // same place and its cells go to the right row.
        if (m_pGitBlameList->InsertItem(row, item.wsNumber_) < 0)
            continue;
        // InsertItem has already set column 0, so the cells are written from column 1, while the
        // widths below are measured from 0.
        const wxString cells[kColumns] = {item.wsNumber_, item.wsHash_, item.wsAuthor_, item.wsLineNum_,
                                          item.wsCommit_};
        // The records hold git's output already decoded as UTF-8.
        for (int c = 1; c < kColumns; ++c)
            m_pGitBlameList->SetItem(row, c, cells[c]);
        for (int c = 0; c < kColumns; ++c)
            widest[c] = std::max(widest[c], Width(dc, cells[c]));
        ++row;
    }
    if (row == 0)
        return;
    // Done after the loop, since a column's width depends on the widest text of all the rows.
    for (int c = 0; c < kColumns; ++c)
        m_pGitBlameList->SetColumnWidth(c, vdgit::BlameColumnWidth(headings[c], widest[c], margin));
}

void CVDGitBlameLogDlg::OnSize(wxSizeEvent& event)
{
    event.Skip();
}

void CVDGitBlameLogDlg::OnOkBtnClick(wxCommandEvent& event)
{
    // ShowModal then returns kResultOk, 4, and not wxID_OK; callers have to compare with that.
    event.Skip();
    EndModal(kResultOk);
}
