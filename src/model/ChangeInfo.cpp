// Difference-block nodes: copying, transfer to and from records, ranges and Git offset upkeep.
#include "model/ChangeInfo.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "model/RowKinds.h"

namespace {

// Text nodes hold 32-bit line numbers; larger values saturate rather than wrap.
int NarrowLine(wxInt64 v)
{
    if (v > INT_MAX)
        return INT_MAX;
    return static_cast<int>(v);
}

// Gives a new array that the caller must delete[], or null for a null source or a count below 1.
int* CopyArray(const int* src, int count)
{
    if (!src || count <= 0)
        return nullptr;
    int* dst = new int[count];
    std::memcpy(dst, src, sizeof(int) * count);
    return dst;
}

// Shrinks an offset by n, falling back to the block's default offset where n exceeds it.
void ShrinkOffset(unsigned& offset, unsigned n, unsigned fallback)
{
    // The test comes first because an unsigned subtraction would wrap: offset 10 less 4 gives 6,
    // offset 3 less 4 gives the fallback. When n equals the offset the result is 0.
    offset = n > offset ? fallback : offset - n;
}

void ShrinkCount(unsigned& count, unsigned n) { count = n > count ? 0 : count - n; }

// Shift of one side's offset and count for lines added or removed elsewhere in the merged output.
void ShiftSide(unsigned& offset, unsigned& count, unsigned n, unsigned off, bool bAdd, unsigned fallback)
{
    // With offset 10, count 3 and two lines added: at 5 the side moves to 12, at 11 its count
    // grows to 5, at 14 nothing changes. The end is inclusive, so lines added at 13 still go to
    // the side.
    if (bAdd) {
        if (off < offset)
            offset += n;
        else if (off <= offset + count)
            count += n;
        return;
    }
    // A removal above the side pulls it up first. If the removal point is still above the new
    // offset, that is all; otherwise the last test may shrink the count as well. With offset 10
    // and count 5, two lines at 5 give offset 8; four lines at 8 give offset 6 and count 1.
    if (off < offset) {
        offset = n >= offset ? fallback : offset - n;
        if (off < offset)
            return;
    }
    if (off <= offset + count)
        count = n >= count ? 0 : count - n;
}

} // namespace

// ---- ChangeInfoTxt ----

ChangeInfoTxt::ChangeInfoTxt(const ChangeInfoTxt& src) : ChangeInfoInterface() { CopyFrom(src); }

// Self-assignment must be skipped because CopyFrom frees the arrays before it copies the source's.
ChangeInfoTxt& ChangeInfoTxt::operator=(const ChangeInfoTxt& src)
{
    if (this != &src)
        CopyFrom(src);
    return *this;
}

ChangeInfoTxt::~ChangeInfoTxt() { ReleaseOwned(); }

void ChangeInfoTxt::ReleaseOwned()
{
    delete[] m_piMissingLeftLine;
    delete[] m_piMissingRightLine;
    delete m_pGitChange;
    m_piMissingLeftLine = nullptr;
    m_piMissingRightLine = nullptr;
    m_pGitChange = nullptr;
}

// The lists and the Git record are duplicated, but the links are copied as they are: the copy
// points at the source's neighbours while those still point at the source.
void ChangeInfoTxt::CopyFrom(const ChangeInfoTxt& src)
{
    m_pNext = src.m_pNext;
    m_pPrev = src.m_pPrev;
    m_iFrom0 = src.m_iFrom0;
    m_iTo0 = src.m_iTo0;
    m_iFrom1 = src.m_iFrom1;
    m_iTo1 = src.m_iTo1;
    m_cChr = src.m_cChr;
    m_iResultNumber = src.m_iResultNumber;
    ReleaseOwned();
    if (src.m_pGitChange)
        m_pGitChange = new stGitChange(*src.m_pGitChange);
    m_piMissingLeftLine = CopyArray(src.m_piMissingLeftLine, src.m_iMissingLeftLine);
    // The count follows the copied array, so a count never comes over without its list.
    m_iMissingLeftLine = m_piMissingLeftLine ? src.m_iMissingLeftLine : 0;
    m_piMissingRightLine = CopyArray(src.m_piMissingRightLine, src.m_iMissingRightLine);
    m_iMissingRightLine = m_piMissingRightLine ? src.m_iMissingRightLine : 0;
}

void ChangeInfoTxt::Copy(const ChangeInfoInterface& src)
{
    if (const auto* txt = dynamic_cast<const ChangeInfoTxt*>(&src); txt && txt != this)
        CopyFrom(*txt);
}

void ChangeInfoTxt::ResetData(bool bFullReset)
{
    m_pNext = m_pPrev = nullptr;
    m_iFrom0 = m_iTo0 = m_iFrom1 = m_iTo1 = 0;
    m_cChr = 0;
    m_iResultNumber = 0;
    if (!bFullReset)
        return;
    // The caller holds the arrays and the Git record now; they are forgotten, not released.
    m_pGitChange = nullptr;
    m_piMissingLeftLine = m_piMissingRightLine = nullptr;
    m_iMissingLeftLine = m_iMissingRightLine = 0;
}

void ChangeInfoTxt::GetDataFromChi(stChangeInfoTemp& chi)
{
    m_cChr = chi.chr;
    m_iFrom0 = NarrowLine(chi.From0);
    m_iTo0 = NarrowLine(chi.To0);
    m_iFrom1 = NarrowLine(chi.From1);
    m_iTo1 = NarrowLine(chi.To1);
    delete[] m_piMissingLeftLine;
    delete[] m_piMissingRightLine;
    m_piMissingLeftLine = chi.piMissingLeftLine;
    m_iMissingLeftLine = chi.iMissingLeftLine;
    m_piMissingRightLine = chi.piMissingRightLine;
    m_iMissingRightLine = chi.iMissingRightLine;
    // An uninitialised Git record in the transfer record leaves the node's present one in place.
    if (chi.gitChange.bInited_) {
        delete m_pGitChange;
        m_pGitChange = new stGitChange(chi.gitChange);
    }
    // The node owns the arrays now; clearing drops the record's pointers so that each array has
    // one owner.
    chi.Clear();
}

// Lends the lists instead of handing them over: the record gets read-only views that last only as
// long as the node keeps its arrays.
void ChangeInfoTxt::SetDataToChi(stChangeInfoTemp& chi) const
{
    chi.chr = m_cChr;
    chi.From0 = m_iFrom0;
    chi.To0 = m_iTo0;
    chi.From1 = m_iFrom1;
    chi.To1 = m_iTo1;
    chi.nResultNumber = m_iResultNumber;
    chi.iMissingLeftLine = m_iMissingLeftLine;
    chi.iMissingRightLine = m_iMissingRightLine;
    chi.pciMissingLeftLine = m_piMissingLeftLine;
    chi.pciMissingRightLine = m_piMissingRightLine;
    chi.piMissingLeftLine = nullptr;
    chi.piMissingRightLine = nullptr;
    if (m_pGitChange)
        chi.gitChange = *m_pGitChange;
}

// Equal ends alone do not make a side empty, since a one-line range has them too; the kind must
// also say that the side has no lines. File number 1 asks about side 1, any other about side 0.
bool ChangeInfoTxt::IsBlockEmpty(unsigned char ucFileNum) const
{
    if (ucFileNum == 1)
        return m_iTo1 == m_iFrom1 && m_cChr == VD_KIND_DELETED;
    return m_iTo0 == m_iFrom0 && m_cChr == VD_KIND_ADDED;
}

// In the merged output the block starts where the upper of its two sides starts, so From1 gives
// the same number there.
wxInt64 ChangeInfoTxt::From0(bool bThirdGitFrame) const
{
    if (bThirdGitFrame && m_pGitChange && m_pGitChange->bInited_)
        return std::min(m_pGitChange->uiRealLineOffsetA_, m_pGitChange->uiRealLineOffsetB_);
    return m_iFrom0;
}

wxInt64 ChangeInfoTxt::From1(bool bThirdGitFrame) const
{
    if (bThirdGitFrame && m_pGitChange && m_pGitChange->bInited_)
        return std::min(m_pGitChange->uiRealLineOffsetA_, m_pGitChange->uiRealLineOffsetB_);
    return m_iFrom1;
}

// The merged end is the further end of the two sides: A at 10 with 3 lines and B at 13 with 2 end
// at 13 and 15, so the result is 15.
wxInt64 ChangeInfoTxt::To0(bool bThirdGitFrame) const
{
    if (bThirdGitFrame && m_pGitChange && m_pGitChange->bInited_) {
        const stGitChange& g = *m_pGitChange;
        return std::max(g.uiRealLineOffsetA_ + g.uiAddedCountA_, g.uiRealLineOffsetB_ + g.uiAddedCountB_);
    }
    return m_iTo0;
}

wxInt64 ChangeInfoTxt::To1(bool bThirdGitFrame) const
{
    if (bThirdGitFrame && m_pGitChange && m_pGitChange->bInited_) {
        const stGitChange& g = *m_pGitChange;
        return std::max(g.uiRealLineOffsetA_ + g.uiAddedCountA_, g.uiRealLineOffsetB_ + g.uiAddedCountB_);
    }
    return m_iTo1;
}

void ChangeInfoTxt::SetFrom0(const wxInt64& v) { m_iFrom0 = NarrowLine(v); }
void ChangeInfoTxt::SetTo0(const wxInt64& v) { m_iTo0 = NarrowLine(v); }
void ChangeInfoTxt::SetFrom1(const wxInt64& v) { m_iFrom1 = NarrowLine(v); }
void ChangeInfoTxt::SetTo1(const wxInt64& v) { m_iTo1 = NarrowLine(v); }
// The sum is formed in 64 bits because v is 64-bit, so it can pass the int limit and still be
// capped.
void ChangeInfoTxt::IncFrom0(const wxInt64& v) { m_iFrom0 = NarrowLine(m_iFrom0 + v); }
void ChangeInfoTxt::IncTo0(const wxInt64& v) { m_iTo0 = NarrowLine(m_iTo0 + v); }
void ChangeInfoTxt::IncFrom1(const wxInt64& v) { m_iFrom1 = NarrowLine(m_iFrom1 + v); }
void ChangeInfoTxt::IncTo1(const wxInt64& v) { m_iTo1 = NarrowLine(m_iTo1 + v); }

int ChangeInfoTxt::ArrMissingLeftLine(const int& iPos) const
{
    if (!m_piMissingLeftLine || iPos < 0 || iPos >= m_iMissingLeftLine)
        return 0;
    return m_piMissingLeftLine[iPos];
}

int ChangeInfoTxt::ArrMissingRightLine(const int& iPos) const
{
    if (!m_piMissingRightLine || iPos < 0 || iPos >= m_iMissingRightLine)
        return 0;
    return m_piMissingRightLine[iPos];
}

// Writes only inside the present count and drops anything else, so a list being shortened must
// have its entries moved before the count is lowered, as MoveBlockLines does.
void ChangeInfoTxt::SetArrMissingLeftLine(const int& iPos, const int& iVal)
{
    if (m_piMissingLeftLine && iPos >= 0 && iPos < m_iMissingLeftLine)
        m_piMissingLeftLine[iPos] = iVal;
}

void ChangeInfoTxt::SetArrMissingRightLine(const int& iPos, const int& iVal)
{
    if (m_piMissingRightLine && iPos >= 0 && iPos < m_iMissingRightLine)
        m_piMissingRightLine[iPos] = iVal;
}

// Keeps the block's place in the merged output as n lines come or go. In uiFlags, 1 names side A,
// 2 names side B, and 4 says the lines lie elsewhere, at off. With no side named the whole block
// moves.
void ChangeInfoTxt::UpdateGitOffsets(unsigned n, unsigned off, bool bAdd, unsigned uiFlags)
{
    if (!m_pGitChange)
        return;
    stGitChange& g = *m_pGitChange;
    unsigned& A = g.uiRealLineOffsetA_;
    unsigned& B = g.uiRealLineOffsetB_;
    const unsigned R = g.uiRealLineOffset_;
    const bool sideA = (uiFlags & 1) != 0;
    const bool sideB = (uiFlags & 2) != 0;
    const bool elsewhere = (uiFlags & 4) != 0;

    if (!sideA && !sideB) {
        if (bAdd) {
            A += n;
            B += n;
        } else {
            ShrinkOffset(A, n, R);
            ShrinkOffset(B, n, R);
        }
        return;
    }
    if (elsewhere) {
        if (sideA)
            ShiftSide(A, g.uiAddedCountA_, n, off, bAdd, R);
        if (sideB)
            ShiftSide(B, g.uiAddedCountB_, n, off, bAdd, R);
        return;
    }
    if (sideA) {
        if (bAdd) {
            g.uiFlags_ |= 1;
            g.uiAddedCountA_ = n;
            // Side B, not yet in the output, is pushed below A: both at 10 and n 3 give B 13. If B
            // is already in, its own insertion has put A below it, and B stays.
            if (!(g.uiFlags_ & 2))
                B += n;
        } else {
            g.uiFlags_ &= ~1u;
            ShrinkCount(g.uiAddedCountA_, n);
            // Only a side standing above the other pulls it up. With A at 10 (3 lines) and B at 13
            // (2 lines), taking A out gives B 10 and A 12, so A would come in below B next time.
            if (A < B) {
                ShrinkOffset(B, n, R);
                if (g.uiAddedCountB_ != 0)
                    A += g.uiAddedCountB_;
            }
        }
    }
    if (sideB) {
        if (bAdd) {
            g.uiFlags_ |= 2;
            g.uiAddedCountB_ = n;
            if (!(g.uiFlags_ & 1))
                A += n;
        } else {
            g.uiFlags_ &= ~2u;
            ShrinkCount(g.uiAddedCountB_, n);
            if (B < A) {
                ShrinkOffset(A, n, R);
                if (g.uiAddedCountA_ != 0)
                    B += g.uiAddedCountA_;
            }
        }
    }
}

// Here uiFlags value 2 selects side A and its absence side B, and off is a distance, not a
// position. With both offsets at 20, n 4 and off 6, the offsets become 26 and the side's count 4;
// the same call with bAdd false brings back 20 and 0.
void ChangeInfoTxt::UpdateGitAcceptAll(unsigned n, unsigned off, bool bAdd, unsigned uiFlags)
{
    if (!m_pGitChange)
        return;
    stGitChange& g = *m_pGitChange;
    const bool sideA = (uiFlags & 2) != 0;
    const unsigned bit = sideA ? 1u : 2u;
    unsigned& count = sideA ? g.uiAddedCountA_ : g.uiAddedCountB_;
    if (bAdd) {
        g.uiFlags_ |= bit;
        count = n;
        g.uiRealLineOffsetA_ += off;
        g.uiRealLineOffsetB_ += off;
        return;
    }
    g.uiFlags_ &= ~bit;
    ShrinkCount(count, n);
    ShrinkOffset(g.uiRealLineOffsetA_, off, g.uiRealLineOffset_);
    ShrinkOffset(g.uiRealLineOffsetB_, off, g.uiRealLineOffset_);
}

// Both sides return to the default offset with no lines taken in. The record itself stays, and
// stays initialised if it was.
void ChangeInfoTxt::ResetGitOffsets()
{
    if (!m_pGitChange)
        return;
    stGitChange& g = *m_pGitChange;
    g.uiFlags_ = 0;
    g.uiRealLineOffsetA_ = g.uiRealLineOffset_;
    g.uiRealLineOffsetB_ = g.uiRealLineOffset_;
    g.uiAddedCountA_ = g.uiAddedCountB_ = 0;
}

void ChangeInfoTxt::SetDefaultGitOffsets(unsigned uiOffset)
{
    if (!m_pGitChange)
        m_pGitChange = new stGitChange();
    stGitChange& g = *m_pGitChange;
    g.bInited_ = true;
    g.uiRealLineOffsetA_ = g.uiRealLineOffsetB_ = g.uiRealLineOffset_ = uiOffset;
    g.uiAddedCountA_ = g.uiAddedCountB_ = 0;
}

// ---- ChangeInfoBin ----

void ChangeInfoBin::CopyFrom(const ChangeInfoBin& src)
{
    m_pNext = src.m_pNext;
    m_pPrev = src.m_pPrev;
    m_i64From0 = src.m_i64From0;
    m_i64To0 = src.m_i64To0;
    m_i64From1 = src.m_i64From1;
    m_i64To1 = src.m_i64To1;
    m_cChr = src.m_cChr;
    m_iResultNumber = src.m_iResultNumber;
}

void ChangeInfoBin::Copy(const ChangeInfoInterface& src)
{
    if (const auto* bin = dynamic_cast<const ChangeInfoBin*>(&src))
        CopyFrom(*bin);
}

void ChangeInfoBin::ResetData(bool)
{
    m_pNext = m_pPrev = nullptr;
    m_i64From0 = m_i64To0 = m_i64From1 = m_i64To1 = 0;
    m_cChr = 0;
    m_iResultNumber = 0;
}

// The record is not cleared as the text block does: lists it owns remain the caller's to free.
void ChangeInfoBin::GetDataFromChi(stChangeInfoTemp& chi)
{
    m_cChr = chi.chr;
    m_i64From0 = chi.From0;
    m_i64To0 = chi.To0;
    m_i64From1 = chi.From1;
    m_i64To1 = chi.To1;
}

void ChangeInfoBin::SetDataToChi(stChangeInfoTemp& chi) const
{
    chi.chr = m_cChr;
    chi.From0 = m_i64From0;
    chi.To0 = m_i64To0;
    chi.From1 = m_i64From1;
    chi.To1 = m_i64To1;
    chi.nResultNumber = m_iResultNumber;
    // Emptied so that a reused record does not show the lists of a block read before.
    chi.iMissingLeftLine = chi.iMissingRightLine = 0;
    chi.piMissingLeftLine = chi.piMissingRightLine = nullptr;
    chi.pciMissingLeftLine = chi.pciMissingRightLine = nullptr;
}

bool ChangeInfoBin::IsBlockEmpty(unsigned char ucFileNum) const
{
    if (ucFileNum == 1)
        return m_i64To1 == m_i64From1 && m_cChr == VD_KIND_DELETED;
    return m_i64To0 == m_i64From0 && m_cChr == VD_KIND_ADDED;
}

char GetChiiChar(const ChangeInfoInterface* pChii) { return pChii ? pChii->Chr() : 0; }

bool IsPointerValidAndChr(const ChangeInfoInterface* pChii) { return pChii && pChii->Chr() != 0; }
