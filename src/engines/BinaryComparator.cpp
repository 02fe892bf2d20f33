// The binary compare driver and the intra-line entry points.
#include "engines/BinaryComparator.h"

#include <wx/intl.h>
#include <wx/string.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>

#include "engines/CompareDovrel.h"
#include "engines/CompareDovrel3.h"
#include "engines/CompareDovrelNew.h"
#include "engines/CompareDovrelText.h"
#include "engines/CompareDovrelTextNew.h"
#include "foundation/services/SessionContext.h"
#include "foundation/system/MemoryStatus.h"
#include "model/HighlightResult.h"
#include "model/Result.h"

namespace {

constexpr int kSmartBinaryMode = 6;
// The in-memory comparer keeps its link records for inputs up to 75 KiB each.
constexpr std::int64_t kInMemoryLimit = 76800;
// Above 85 KiB on either side the cost decides: in memory while it fits, else spilling links to files.
constexpr std::int64_t kSpillingLimit = 87040;
// What a smart compare holds in memory whatever the sizes: the link stretch, its index, the saved states, and
// the links packed for the read-back or the spans it sweeps ahead on threads (bench-binary with an edit every
// hundred bytes peaks near 176 MiB at 1 MiB, its links packed).
constexpr std::uint64_t kSweepFixedBytes = 176ull << 20;
// Per input byte: the private copy, position lists, packed final thresholds, the subsequence and the result's
// blocks (bench-binary with scattered edits peaks near 130 MiB at 1 MiB, 270 MiB at 16 MiB, each counting the
// bench's own copy of both files).
constexpr std::uint64_t kSweepBytesPerInputByte = 6;
// The share of physical memory a compare in memory may take; the program and the system keep the rest.
constexpr std::uint64_t kSweepMemoryShare = 4;
// Positions of the subsequence comparers are 32-bit.
constexpr std::int64_t kSubsequenceLimit = INT32_MAX;
constexpr std::int64_t kBytesPerRow = 16;
// Extra bytes of a private copy, as the comparers' buffers have always had.
constexpr std::size_t kCopySlack = 10;

wxString Tr(const char* text) { return wxGetTranslation(text); }

std::wstring Names(const std::wstring& first, const std::wstring& second)
{
    return (Tr("First file name: ") + wxString(first) + "\n" + Tr("Second file name: ") + wxString(second) + "\n")
        .ToStdWstring();
}

std::wstring Number(std::int64_t v) { return wxString::Format("%lld", static_cast<long long>(v)).ToStdWstring(); }

// Peak memory a smart compare of these sizes is expected to take in memory.
std::uint64_t EstimatedSweepBytes(std::int64_t size1, std::int64_t size2)
{
    const auto bytes = static_cast<std::uint64_t>(std::max<std::int64_t>(size1, 0)) +
                       static_cast<std::uint64_t>(std::max<std::int64_t>(size2, 0));
    return kSweepFixedBytes + kSweepBytesPerInputByte * bytes;
}

// The file a side's bytes are read from.
const std::wstring& ReadFrom(const stBinaryCompareSide& side) { return side.path.empty() ? side.name : side.path; }

} // namespace

CBinaryComparator::CBinaryComparator(vd::SessionContext* pParentSession, const stLineCompareOptions& options,
                                     bool /*bCopyFilesToMemory*/)
    : m_pParentSession(pParentSession), m_options(options), m_iCompareMode(options.compareMode),
      m_bHasDetails(options.hasDetails), m_bByteToByteHighlighting(options.byteToByteForHighlighting)
{
}

CBinaryComparator::~CBinaryComparator() = default;

int CBinaryComparator::ComparerClass(std::int64_t size1, std::int64_t size2, int iCompareMode,
                                     std::uint64_t physicalMemory)
{
    if (iCompareMode != kSmartBinaryMode)
        return 3;
    if (size1 <= kInMemoryLimit && size2 <= kInMemoryLimit)
        return 0;
    if (size1 <= kSpillingLimit && size2 <= kSpillingLimit)
        return 3;
    // Positions of the in-memory comparer are 32-bit, whatever the memory.
    if (size1 > kSubsequenceLimit || size2 > kSubsequenceLimit)
        return 1;
    // Both comparers give the same blocks; spilling costs twice the time and 16 bytes of disk per link
    // (6.6 GB at 1 MiB of scattered edits), so it runs only when memory would not hold the compare.
    return EstimatedSweepBytes(size1, size2) <= physicalMemory / kSweepMemoryShare ? 0 : 1;
}

bool CBinaryComparator::HoldInMemory(const stBinaryCompareSide& side, const unsigned char*& bytes,
                                     std::unique_ptr<unsigned char[]>& copy, std::wstring& error) const
{
    bytes = side.buffer;
    if (side.size > kSubsequenceLimit) {
        error = wxString::Format(_("The file \"%s\" is too large for a smart compare; compare it fast instead."),
                                 wxString(side.name))
                    .ToStdWstring();
        return false;
    }
    if (side.size == 0)
        return true;
    const auto size = static_cast<std::size_t>(side.size);
    copy.reset(new (std::nothrow) unsigned char[size + kCopySlack]);
    if (!copy) {
        error = _("Out of virtual memory!\n This comparison will be aborted.").ToStdWstring();
        return false;
    }
    // A smart compare reads its bytes for long: a file cut meanwhile would fault a read of its map, so the bytes
    // are read from the file itself, where a cut shows as a short read. The map serves only a file that is gone.
    std::ifstream in(wxString(ReadFrom(side)).fn_str(), std::ios::binary);
    if (in) {
        if (!in.read(reinterpret_cast<char*>(copy.get()), static_cast<std::streamsize>(size))) {
            error = wxString::Format(_("Cannot read the file \"%s\"."), wxString(side.name)).ToStdWstring();
            return false;
        }
    } else if (side.buffer) {
        std::memcpy(copy.get(), side.buffer, size);
    } else {
        error = wxString::Format(_("Cannot read the file \"%s\"."), wxString(side.name)).ToStdWstring();
        return false;
    }
    bytes = copy.get();
    return true;
}

stBinaryCompareOutcome CBinaryComparator::CompareBin(const stBinaryCompareSide& left,
                                                     const stBinaryCompareSide& right, CResult* pResult,
                                                     bool bNoCompareOnLoad)
{
    stBinaryCompareOutcome out;
    m_ui64EqualBytesCount = 0;
    if (!m_bHasDetails || !pResult) {
        out.aborted = true;
        return out;
    }
    m_strFile1 = left.name;
    m_strFile2 = right.name;
    out.rows1 = left.mapped ? (left.size + kBytesPerRow - 1) / kBytesPerRow : 0;
    out.rows2 = right.mapped ? (right.size + kBytesPerRow - 1) / kBytesPerRow : 0;
    const int mode = m_iCompareMode;
    std::uint64_t memory = m_ui64MemoryFigure;
    std::uint64_t available = 0, swap = 0, availableSwap = 0;
    if (memory == 0 && !vd::GetTotalAndAvailablePhysicalMemory(memory, available, swap, availableSwap))
        memory = vd::kUnknownMemory;
    m_nCompVersion = ComparerClass(left.size, right.size, mode, memory);

    bool ok = true;
    if (!bNoCompareOnLoad) {
        const bool smart = mode == kSmartBinaryMode;
        const unsigned char* bytes1 = left.buffer;
        const unsigned char* bytes2 = right.buffer;
        std::unique_ptr<unsigned char[]> copy1, copy2;
        if (smart && (!HoldInMemory(left, bytes1, copy1, out.error) || !HoldInMemory(right, bytes2, copy2, out.error))) {
            ok = false;
        } else {
            std::unique_ptr<CCompareDovrel> cmp;
            if (m_nCompVersion == 0)
                cmp = std::make_unique<CCompareDovrel>(m_pParentSession, mode);
            else if (m_nCompVersion == 1)
                cmp = std::make_unique<CCompareDovrelNew>(m_pParentSession, mode);
            else
                cmp = std::make_unique<CCompareDovrel3>(m_pParentSession, mode);
            cmp->SetResult(pResult);
            cmp->lpFilename0_New = ReadFrom(left);
            cmp->lpFilename1_New = ReadFrom(right);
            ok = cmp->Compare(bytes1, left.size, bytes2, right.size, smart ? 0 : 1) != 0;
            if (ok)
                m_ui64EqualBytesCount = cmp->GetEqualBytesCount();
            else
                out.error = cmp->FileError();
        }
    }
    out.compared = ok;
    out.aborted = !ok;
    if (!left.named || !right.named || out.rows1 == 0 || out.rows2 == 0) {
        out.compareNothing = true;
        return out;
    }
    // A compare that did not finish says nothing about the files.
    out.same = ok;
    for (ChangeInfoInterface* p = pResult->GetList(); p && out.same; p = p->Next())
        out.same = p->Chr() == 0;
    return out;
}

void CBinaryComparator::CountDifferingBytes(const CResult* pResult, std::int64_t& d1, std::int64_t& d2)
{
    d1 = d2 = 0;
    for (ChangeInfoInterface* p = pResult ? pResult->GetList() : nullptr; p && p->Chr() != 0; p = p->Next()) {
        if (p->Chr() == 'd' || p->Chr() == 'c')
            d1 += p->To0() - p->From0() + 1;
        if (p->Chr() == 'a' || p->Chr() == 'c')
            d2 += p->To1() - p->From1() + 1;
    }
}

bool CBinaryComparator::WriteOutputString(CResult* pResult, bool bDeclined, bool bAborted, bool bUserStopped,
                                          const stBinaryCompareSide& left, const stBinaryCompareSide& right,
                                          std::wstring& sText, std::wstring& sStatistics) const
{
    if (!m_bHasDetails)
        return false;
    if (bDeclined || bAborted) {
        sText += Names(left.name, right.name);
        const char* why = bDeclined ? "Compare cancelled" : (bUserStopped ? "Comparison interrupted" : "Nothing to compare");
        sText += Tr(why).ToStdWstring();
        return false;
    }
    std::int64_t d1 = 0, d2 = 0;
    CountDifferingBytes(pResult, d1, d2);
    sText += Names(m_strFile1, m_strFile2);
    if (d1 == 0 && d2 == 0) {
        sText += Tr("The files are identical \n").ToStdWstring();
        return true;
    }
    const std::wstring t1 = left.named ? Number(left.size) : L"";
    const std::wstring t2 = right.named ? Number(right.size) : L"";
    auto lines = [&](const std::wstring& brk) {
        return Number(d1) + L" : " + Number(d2) + Tr(" Byte(s) diff").ToStdWstring() + brk +
               Number(m_ui64EqualBytesCount) + Tr(" Byte(s) match").ToStdWstring() + brk + t1 + L" : " + t2 +
               Tr(" Byte(s) total").ToStdWstring();
    };
    sStatistics = lines(Tr("  ").ToStdWstring());
    sText += lines(L"\n");
    return true;
}

CCompareDovrelText* CBinaryComparator::LineComparer(CCompareDovrelText*& slot, CCompareDovrelTextNew*& spillSlot,
                                                    std::uint64_t count0, std::uint64_t count1, bool bUseBallast,
                                                    bool bInMemory)
{
    m_ui64EqualBytesCount = 0;
    if (!bInMemory && static_cast<std::int32_t>(std::max(count0, count1)) > kSpillingLineLimit) {
        if (!spillSlot)
            spillSlot = new CCompareDovrelTextNew(m_pParentSession, m_options, bUseBallast);
        spillSlot->ResetLinesData();
        return spillSlot;
    }
    if (!slot)
        slot = new CCompareDovrelText(m_pParentSession, m_options, bUseBallast);
    slot->ResetLinesData();
    return slot;
}

bool CBinaryComparator::CompareLinesA(const unsigned char* pLine0, std::uint64_t dwCharCount0,
                                      const unsigned char* pLine1, std::uint64_t dwCharCount1,
                                      CHighlightResult* pRslt, int bByteToByteComparison,
                                      CCompareDovrelText*& pTextComparator,
                                      CCompareDovrelTextNew*& pTextComparatorNew, bool bUseBallast)
{
    if (!m_bHasDetails)
        return false;
    // A session set to compare changed lines position by position does so whatever their length.
    const bool forced = m_bByteToByteHighlighting;
    const bool positional =
        forced || bByteToByteComparison || dwCharCount0 > kLcsLineLimit || dwCharCount1 > kLcsLineLimit;
    CCompareDovrelText* cmp =
        LineComparer(pTextComparator, pTextComparatorNew, dwCharCount0, dwCharCount1, bUseBallast, forced);
    m_ContCoef = 0;
    cmp->SetResult(pRslt);
    const bool ok = cmp->CompareLinesA(pLine0, static_cast<LenTypeText>(dwCharCount0), pLine1,
                                       static_cast<LenTypeText>(dwCharCount1), positional ? 1 : 0);
    m_ContCoef = cmp->GetContCoef();
    m_ui64EqualBytesCount = cmp->GetEqualBytesCount(false);
    return ok;
}

bool CBinaryComparator::CompareLinesW2(const wchar_t* pLine0, std::uint64_t dwWideCharCount0, const wchar_t* pLine1,
                                       std::uint64_t dwWideCharCount1, CHighlightResult* pRslt,
                                       int bByteToByteComparison, CCompareDovrelText*& pTextComparator,
                                       CCompareDovrelTextNew*& pTextComparatorNew, bool bUseBallast)
{
    if (!m_bHasDetails)
        return false;
    const bool forced = m_bByteToByteHighlighting;
    const bool positional =
        forced || bByteToByteComparison || dwWideCharCount0 > kLcsLineLimit || dwWideCharCount1 > kLcsLineLimit;
    CCompareDovrelText* cmp =
        LineComparer(pTextComparator, pTextComparatorNew, dwWideCharCount0, dwWideCharCount1, bUseBallast, forced);
    cmp->SetResult(pRslt);
    const bool ok = cmp->CompareLinesW2(reinterpret_cast<const DataTypeText*>(pLine0),
                                        static_cast<LenTypeText>(dwWideCharCount0 * 4),
                                        reinterpret_cast<const DataTypeText*>(pLine1),
                                        static_cast<LenTypeText>(dwWideCharCount1 * 4), positional ? 1 : 0);
    m_ui64EqualBytesCount = cmp->GetEqualBytesCount(false);
    return ok;
}

int CBinaryComparator::CompareLinesLCSA(const unsigned char* pLine0, std::uint64_t dwCharCount0,
                                        const unsigned char* pLine1, std::uint64_t dwCharCount1,
                                        CCompareDovrelText*& pTextComparator,
                                        CCompareDovrelTextNew*& pTextComparatorNew, bool bUseBallast)
{
    CCompareDovrelText* cmp =
        LineComparer(pTextComparator, pTextComparatorNew, dwCharCount0, dwCharCount1, bUseBallast, false);
    cmp->SetResult(nullptr);
    m_ContCoef = 0;
    return cmp->CompareLinesLCSA(pLine0, static_cast<LenTypeText>(dwCharCount0), pLine1,
                                 static_cast<LenTypeText>(dwCharCount1));
}

int CBinaryComparator::CompareLinesLCSW(const wchar_t* pLine0, std::uint64_t dwWideCharCount0, const wchar_t* pLine1,
                                        std::uint64_t dwWideCharCount1, CCompareDovrelText*& pTextComparator,
                                        CCompareDovrelTextNew*& pTextComparatorNew, bool bUseBallast)
{
    CCompareDovrelText* cmp =
        LineComparer(pTextComparator, pTextComparatorNew, dwWideCharCount0, dwWideCharCount1, bUseBallast, false);
    cmp->SetResult(nullptr);
    return cmp->CompareLinesLCSW(reinterpret_cast<const DataTypeText*>(pLine0),
                                 static_cast<LenTypeText>(dwWideCharCount0 * 4),
                                 reinterpret_cast<const DataTypeText*>(pLine1),
                                 static_cast<LenTypeText>(dwWideCharCount1 * 4));
}
