// Large-file line diff: line access through the windows of the large-file tables.
#include "engines/DiffNew.h"

#include "model/CompareModes.h"
#include "model/TextCompareEngines.h"
#include "model/TextResultWrapper.h"
#include "model/TextResultWrapperNew.h"

namespace {

constexpr int kStopped = -1;
// A place is the line's offset in its working copy with the pane in the top two bits.
constexpr int kPaneShift = 62;
constexpr std::uint64_t kOffsetMask = (std::uint64_t{1} << kPaneShift) - 1;
// Difference state of a placeholder row, which a line cursor steps over.
constexpr unsigned char kPlaceholderState = 2;

} // namespace

CDiffNew::CDiffNew(vd::SessionContext* pParentSession, const vd::stTextCompareRequest& request)
    : CDiff(pParentSession, request), m_tables(Tables()), m_reader(m_tables)
{
}

CTextResultWrapperNew* CDiffNew::Tables() const { return dynamic_cast<CTextResultWrapperNew*>(m_pLines); }

bool CDiffNew::TextsArePlaced() const
{
    const CTextResultWrapperNew* w = Tables();
    if (!w)
        return false;
    for (unsigned char t = 0; t < 4; ++t)
        if (w->LinesEdited(t))
            return false;
    return true;
}

std::uint64_t CDiffNew::PlaceOf(const stFileData& f, const LineTableItem* item) const
{
    const auto pane = static_cast<std::uint64_t>(korta_util::GetFrameFromNum(f.m_btFileNum, true, false));
    const std::uint64_t offset = m_tables ? m_tables->LineOffset(f.m_btFileNum, item) : 0;
    return pane << kPaneShift | offset;
}

const char* CDiffNew::PlacedText(std::uint64_t place, unsigned length)
{
    const char* text = m_reader.Read(static_cast<unsigned char>(place >> kPaneShift), place & kOffsetMask, length);
    m_bTextUnread = m_bTextUnread || !text;
    return text;
}

LineTableItem* CDiffNew::FirstLineOf(unsigned char btFile)
{
    CTextResultWrapper* w = m_pLines;
    LineTableItem* head = w ? w->GetLineTableNew(btFile, 0) : nullptr;
    return head ? head->pNext : nullptr;
}

LineTableItem* CDiffNew::NextLineOf(unsigned char btFile, LineTableItem* item)
{
    if (item->pNext)
        return item->pNext;
    // The next window's first item is the next line.
    CTextResultWrapper* w = m_pLines;
    return w ? w->GetLineTableNew(btFile, 1) : nullptr;
}

LineTableItem* CDiffNew::FirstLine(const stFileData& f) { return FirstLineOf(f.m_btFileNum); }

LineTableItem* CDiffNew::NextLine(const stFileData& f, LineTableItem* item) { return NextLineOf(f.m_btFileNum, item); }

bool CDiffNew::WindowsFailed(unsigned char btFile) const
{
    const auto* w = dynamic_cast<CTextResultWrapperNew*>(m_pLines);
    return !w || w->IOFailed(btFile);
}

int CDiffNew::HashLines(unsigned char btFileNum, stFileData* side)
{
    const int r = CDiff::HashLines(btFileNum, side);
    // A window or class text the disk would not give back ends the hashing as a stop does; it is no stop.
    if ((r == 0 || r == kStopped) && (m_bTextUnread || WindowsFailed(side->m_btFileNum)))
        return vd::kEngineDiskFailure;
    return r;
}

void CDiffNew::InitLineTables(unsigned char btFile0, unsigned char btFile1)
{
    m_pItemCurrentL = FirstLineOf(btFile0);
    m_pItemCurrentR = FirstLineOf(btFile1);
    m_iItemCurrentL = m_iItemCurrentR = 1;
}

LineTableItem* CDiffNew::GetLineTable(int nLineNum, bool bRight, unsigned char btFile0, unsigned char btFile1)
{
    LineTableItem*& item = bRight ? m_pItemCurrentR : m_pItemCurrentL;
    int& num = bRight ? m_iItemCurrentR : m_iItemCurrentL;
    const unsigned char file = bRight ? btFile1 : btFile0;
    // Forward only: a line before the cursor walks off the end of the file.
    while (item && num != nLineNum) {
        item = NextLineOf(file, item);
        ++num;
    }
    return item;
}

LineTableItem* CDiffNew::ReturnToPrevItem(unsigned char btFile, int iLineNumberRight, LineTableItem* pItemCurrentR)
{
    CTextResultWrapper* w = m_pLines;
    LineTableItem* item =
        w && iLineNumberRight >= 0 ? w->GetLineDataUsingIndex(btFile, static_cast<unsigned long>(iLineNumberRight), 0)
                                   : nullptr;
    if (item && iLineNumberRight == 1 && item->GetDiff() == kPlaceholderState)
        return pItemCurrentR ? pItemCurrentR->pNext : nullptr;
    return item;
}
