// vdTextView: long lines wrapped into rows at the panes' width, the lookups between rows and lines that the
// controller and the painters ask, and the word-wrap command.
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>
#include <optional>

#include <wx/intl.h>
#include <wx/settings.h>

#include "config/Config.h"
#include "engines/DiffProgress.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/OutOfMemoryNotice.h"
#include "model/LineTableItem.h"
#include "model/MainTextWrapper.h"
#include "model/MemoryChecks.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"
#include "textview/TextRow.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

// Above this many lines a split shows its progress.
constexpr unsigned kWrapProgressLines = 50000;

// Pixels between the gutter and the first character of a row (the painter's text indent), plus one.
constexpr int kTextIndent = 6;

// The code point of a UTF-8 character of `bytes` bytes (a broken one reads as its lead byte).
wchar_t CodePoint(const char* utf8, int bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    if (bytes <= 1)
        return static_cast<wchar_t>(p[0]);
    unsigned code = p[0] & (0x7F >> bytes);
    for (int i = 1; i < bytes; ++i)
        code = (code << 6) | (p[i] & 0x3F);
    return static_cast<wchar_t>(code);
}

} // namespace

bool vdTextView::WrapsLongLines() const { return Record() && Record()->m_bWrapLongLines; }

void vdTextView::ResetWrapLongLinesData()
{
    m_wrappedRows.Reset();
    m_wrapWidths.fill(-1);
}

double vdTextView::WrapLimit(int pane)
{
    CListCtrlText3Ex* list = GetPaneList(pane);
    if (!list)
        return 0;
    // Measured from the window's outer width less room for a vertical bar, so that the bar coming or going as
    // the row count changes does not change the width and wrap the rows again.
    const int bar = std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, list), 0);
    const int text = list->GetSize().GetWidth() - bar - list->GetColumnWidth(0) - list->GetColumnWidth(1);
    // The character that crosses the limit stays on its row: one average character of room keeps it in view.
    return text - kTextIndent - list->GetCtrlCharWidth();
}

void vdTextView::SplitOnWrappedBlocks(int bCallFromThread, int, int bLite)
{
    CTextModes* tm = m_frame.GetTextModes();
    vdSessionDetails* d = Record();
    CMainTextWrapper* mtw = tm ? tm->GetMTW() : nullptr;
    if (!d || !d->m_bWrapLongLines || !mtw || !mtw->GetInited())
        return;
    const int mode = m_frame.GetCompareMode();
    const bool file1 = tm->GetDocument(1) != nullptr, file2 = tm->GetDocument(2) != nullptr;
    const bool file3 = (mode == VD_MODE_TEXT_3WAY || m_frame.IsGitMode(0)) && tm->GetDocument(3) != nullptr;
    vd::stWrapInput in;
    in.tables[0] = file1;
    in.tables[1] = file2;
    in.tables[2] = mode == VD_MODE_TEXT_3WAY && file2;
    in.tables[3] = file3;
    in.compareMode = mode;
    in.relationLines = d->m_bRelationLinesMode;
    for (int t = 0; t < 4; ++t) {
        if (!in.tables[t])
            continue;
        in.virtCount[t] = mtw->GetVirtCount(static_cast<unsigned char>(t));
        in.limit[t] = WrapLimit(vd::TablePane(t));
        m_wrapWidths[static_cast<std::size_t>(vd::TablePane(t) - 1)] = static_cast<int>(in.limit[t]);
    }
    in.line = [mtw](int table, int index) { return vd::ReadWrapLine(*mtw, table, index); };
    const int tabLength = d->m_nTabLength > 0 ? d->m_nTabLength : 4;
    CListCtrlText3Ex* lists[3] = {GetPaneList(1), GetPaneList(2), GetPaneList(3)};
    CListCtrlText3Ex* measure = lists[0] ? lists[0] : lists[1] ? lists[1] : lists[2];
    in.width = [measure, tabLength](const char* utf8, int bytes) {
        return measure ? measure->GetGlyphWidth(CodePoint(utf8, bytes), tabLength) : 7.0;
    };
    if (m_wrapMemoryCheck)
        in.enoughMemory = m_wrapMemoryCheck;
    else
        in.enoughMemory = [](long long bytes) { return korta_util::IsEnoughMemory(0, 1, bytes, nullptr, false) != 0; };
    const unsigned mostLines = *std::max_element(in.virtCount, in.virtCount + 4);
    const bool light = bLite != 0;
    // The split of a long file takes a while: its two steps show their progress, the compare's own split does
    // so from its worker with the session already busy.
    const bool show = !light && mostLines > kWrapProgressLines;
    // A split asked while the session is already busy (a compare shows its result) leaves that state alone.
    const bool markBusy = !bCallFromThread && !m_frame.IsInProgress();
    if (markBusy)
        m_frame.SetInProgress(true, false, false);
    std::optional<DiffProgress> progress;
    progress.emplace(&m_frame, show, wxTRANSLATE("Align wrapped blocks."), mostLines);
    int phase = vd::WRAP_ALIGN;
    in.progress = [&](int step, long long done, long long total) {
        if (step != phase) {
            phase = step;
            progress.emplace(&m_frame, show, wxTRANSLATE("Formatting wrapped blocks."),
                             static_cast<std::uint64_t>(total));
        }
        progress->Step(static_cast<std::uint64_t>(done));
    };
    const vd::CWrappedRows::SplitResult result = m_wrappedRows.Split(in);
    progress->SetComplete();
    if (markBusy) {
        m_frame.m_bEnToolbarOnComp = 1;
        m_frame.SetInProgress(false, false, false);
    }
    if (result != vd::CWrappedRows::SPLIT_NO_MEMORY)
        return;
    // Without the memory for the rows the session shows its lines unwrapped, and new sessions start so.
    ResetWrapLongLinesData();
    d->m_bWrapLongLines = false;
    vdConfig::Instance()->SetWrapLongLines(false);
    // The notice's own path shows it whichever thread the split runs for, and only once while another is up.
    if (!m_frame.m_bNoGUI) {
        const std::wstring notice =
            _("Out of virtual memory!\n Veldane is not able to split this file into wrapped blocks.").ToStdWstring();
        vd::ShowOutOfVirtualMemoryMessage(notice.c_str());
    }
}

const vd::stWrappedBlock* vdTextView::WrappedRow(int pane, int row) const
{
    if (!WrapsLongLines())
        return nullptr;
    return m_wrappedRows.ShownRow(pane, row, Record()->GetTextShowMode());
}

int vdTextView::GetWrappedAllCount(unsigned char pane) { return WrapsLongLines() ? m_wrappedRows.AllCount(pane) : 0; }

int vdTextView::GetWrappedDiffAndFakeCount(unsigned char pane)
{
    return WrapsLongLines() ? m_wrappedRows.DiffAndFakeCount(pane) : 0;
}

int vdTextView::GetWrappedMatchCount(unsigned char pane)
{
    return WrapsLongLines() ? m_wrappedRows.MatchCount(pane) : 0;
}

int vdTextView::GetWrappedItemByLine(int nLine, unsigned char pane)
{
    return WrapsLongLines() ? m_wrappedRows.ItemByLine(nLine, pane) : nLine;
}

int vdTextView::GetWrappedLineByItem(int nItem, unsigned char pane)
{
    const vd::stWrappedBlock* row = WrapsLongLines() ? m_wrappedRows.Row(pane, nItem) : nullptr;
    return row ? static_cast<int>(row->nLineNum) + 1 : nItem;
}

int vdTextView::GetWrappedVirtLineNumByDiffAndFakeNum(unsigned char pane, int n, int bLineInItem, int bBottom)
{
    return m_wrappedRows.VirtLineNumByDiffAndFakeNum(pane, n, bLineInItem != 0, bBottom != 0);
}

int vdTextView::GetWrappedVirtLineNumByMatchNum(unsigned char pane, int n, int bLineInItem, int bBottom)
{
    return m_wrappedRows.VirtLineNumByMatchNum(pane, n, bLineInItem != 0, bBottom != 0);
}

int vdTextView::GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine)
{
    return m_wrappedRows.DiffAndFakeNumByVirtLine(pane, nVirtLine);
}

int vdTextView::GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine)
{
    return m_wrappedRows.MatchNumByVirtLine(pane, nVirtLine);
}

unsigned int vdTextView::GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine) const
{
    return static_cast<unsigned>(std::max(m_wrappedRows.MatchNumByVirtLine(pane, nVirtLine), 0));
}

unsigned int vdTextView::GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine) const
{
    return static_cast<unsigned>(std::max(m_wrappedRows.DiffAndFakeNumByVirtLine(pane, nVirtLine), 0));
}

int vdTextView::GetWrappedBlockBorder(int nItem, unsigned char pane, int bLineInItem, vd::stWrappedBlock* pBlock)
{
    if (pBlock)
        *pBlock = vd::stWrappedBlock();
    if (!WrapsLongLines())
        return -1;
    if (nItem < 0)
        return 0;
    const int row = m_wrappedRows.BlockIndex(pane, nItem, bLineInItem != 0);
    const vd::stWrappedBlock* block = m_wrappedRows.Row(pane, row);
    if (!block)
        return -1;
    if (pBlock)
        *pBlock = *block;
    return bLineInItem ? block->nItem + 1 : static_cast<int>(block->nLineNum);
}

int vdTextView::LineOfRow(int pane, int row) const
{
    if (row < 0)
        return -1;
    const vd::stWrappedBlock* block = WrappedRow(pane, row);
    return block ? static_cast<int>(block->nLineNum) : WrapsLongLines() ? -1 : row;
}

int vdTextView::RowOfLine(int pane, int line) const
{
    if (line < 0 || !WrapsLongLines())
        return line;
    const int row = m_wrappedRows.ItemByLine(line, pane);
    switch (Record()->GetTextShowMode()) {
    case 1: return m_wrappedRows.DiffAndFakeNumByVirtLine(pane, line) - 1;
    case 2: return m_wrappedRows.MatchNumByVirtLine(pane, line) - 1;
    default: return row;
    }
}

void vdTextView::RebuildWrappedRows(bool bWrapChanged)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm || !GetPaneState())
        return;
    // The lines at the panes' tops and the selected lines stay where the user sees them; rows change around them.
    int topLine[3] = {-1, -1, -1}, selLine[3] = {-1, -1, -1};
    const bool wasWrapped = bWrapChanged ? !WrapsLongLines() : WrapsLongLines();
    auto lineOf = [&](int pane, int row) {
        if (row < 0)
            return -1;
        if (!wasWrapped)
            return row;
        const vd::stWrappedBlock* b = m_wrappedRows.ShownRow(pane, row, Record()->GetTextShowMode());
        return b ? static_cast<int>(b->nLineNum) : -1;
    };
    for (int pane = 1; pane <= 3; ++pane)
        if (CListCtrlText3Ex* list = GetPaneList(pane)) {
            topLine[vd::ZeroBasedOf(pane)] = lineOf(pane, list->GetTopIndex());
            selLine[vd::ZeroBasedOf(pane)] = lineOf(pane, static_cast<int>(list->GetFirstSelectedItem()));
        }
    if (!WrapsLongLines())
        ResetWrapLongLinesData();
    tm->UpdateLinesBlock(0, 1, 1, false);
    UpdateTxtScrollBars(false);
    for (int pane = 1; pane <= 3; ++pane) {
        CListCtrlText3Ex* list = GetPaneList(pane);
        if (!list)
            continue;
        if (selLine[vd::ZeroBasedOf(pane)] >= 0) {
            const int row = RowOfLine(pane, selLine[vd::ZeroBasedOf(pane)]);
            if (row >= 0)
                list->SelectSingleLine(static_cast<unsigned>(row), 0, false, false);
        }
        if (topLine[vd::ZeroBasedOf(pane)] >= 0) {
            const int row = RowOfLine(pane, topLine[vd::ZeroBasedOf(pane)]);
            if (row >= 0)
                list->Scroll(wxVERTICAL, wxSize(0, row));
        }
    }
    RefreshPaneLists(false);
}

void vdTextView::OnToggleWordWrap()
{
    vdSessionDetails* d = Record();
    if (!d || m_frame.IsInProgress() || !m_frame.GetTextModes() ||
        !(korta_util::IsTSModes(m_frame.GetCompareMode(), 0) || m_frame.IsGitMode(0)))
        return;
    d->m_bWrapLongLines = !d->m_bWrapLongLines;
    vdConfig::Instance()->SetWrapLongLines(d->m_bWrapLongLines);
    RebuildWrappedRows(true);
}

void vdTextView::RewrapOnResize()
{
    if (!WrapsLongLines() || !GetPaneState())
        return;
    bool changed = false;
    for (int pane = 1; pane <= 3; ++pane)
        if (GetPaneList(pane) && m_wrapWidths[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] >= 0)
            changed = changed || static_cast<int>(WrapLimit(pane)) !=
                                     m_wrapWidths[static_cast<std::size_t>(vd::ZeroBasedOf(pane))];
    if (changed)
        RebuildWrappedRows(false);
}
