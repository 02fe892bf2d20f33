// File identity tests of the folder result list: checksum texts, sizes and times, bytes, and the text compare.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "folders/FilePairBytes.h"
#include "folders/FilePairVerdicts.h"
#include "folders/FolderResultList.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSession.h"
#include "foundation/paths/NativePath.h"

namespace fs = vd::folderstatus;
using namespace vd::folderrow;

namespace {

std::int64_t Minute(std::int64_t millis) { return (millis >= 0 ? millis : millis - 59999) / 60000; }

// The steps a time seems to be kept in: a whole second, or hundredths of one (a disk that keeps those).
std::int64_t KeptStep(std::int64_t millis) { return millis % 1000 == 0 ? 1000 : millis % 10 == 0 ? 10 : 1; }

// One time is the other cut to a coarser step: a copy made by a tool, or onto a disk, that keeps no finer times.
bool CutCopy(std::int64_t ta, std::int64_t tb)
{
    const std::int64_t stepA = KeptStep(ta), stepB = KeptStep(tb);
    const std::int64_t cut = stepA >= stepB ? ta : tb, fine = stepA >= stepB ? tb : ta;
    const auto gap = static_cast<std::uint64_t>(fine) - static_cast<std::uint64_t>(cut);
    return cut <= fine && gap < static_cast<std::uint64_t>(std::max(stepA, stepB));
}

// Two sides' times as one moment: to the millisecond, unless one is the other cut to a coarser step; to the
// second when either side keeps whole seconds only (an archive's members, a server's files); or to the minute
// when either side was listed with minutes only, so that its files are not all taken as changed.
bool SameTime(const directory_result_file_data* f, int a, int b, const vdFolderSession& session)
{
    // A listing that gave a file's day alone covers every moment of that day, on this computer's calendar.
    if ((DateOnly(f, a) || DateOnly(f, b)) && Time(f, a).IsValid() && Time(f, b).IsValid())
        return Time(f, a).GetDateOnly() == Time(f, b).GetDateOnly();
    const std::int64_t ta = Millis(Time(f, a)), tb = Millis(Time(f, b));
    const auto either = [a, b](unsigned char sides) { return (((sides >> (a - 1)) | (sides >> (b - 1))) & 1) != 0; };
    const bool toTheSecond = either(session.SecondTimeSides() | session.ArchiveSides());
    return ta == tb || CutCopy(ta, tb) || (toTheSecond && SecondOf(ta) == SecondOf(tb)) ||
           (either(session.MinuteTimeSides()) && Minute(ta) == Minute(tb));
}

std::uint64_t Bits(std::initializer_list<int> bits)
{
    std::uint64_t out = 0;
    for (int b : bits)
        out |= std::uint64_t(1) << b;
    return out;
}

// The name a side's file goes by: its own, else its neighbour's.
const wchar_t* SideName(const directory_result_file_data* r, int side)
{
    if (Name(r, side))
        return Name(r, side);
    const int other = side == 2 ? 1 : 2;
    return Name(r, other);
}

} // namespace

wxString CDirResultNewList::SideFilePath(const directory_result_file_data* pDirData,
                                         const directory_result_file_data* pFileData, int side)
{
    wxString path = Dir(pDirData, side) ? wxString(Dir(pDirData, side)) : wxString();
    if (!path.empty() && !path.EndsWith("/"))
        path += "/";
    if (const wchar_t* name = SideName(pFileData, side))
        path += name;
    return path;
}

int CDirResultNewList::IsFilesIdentical(wxFile& hFile0, wxFile& hFile1, std::uint64_t ui64FileSize0,
                                        std::uint64_t ui64FileSize1, void* /*pProgress*/, int* pIFDSpecialRet)
{
    return vd::CompareOpenFiles(hFile0, hFile1, ui64FileSize0, ui64FileSize1, m_vCompareBuffer,
                                m_pParentSession ? &m_pParentSession->StopFlag() : nullptr, pIFDSpecialRet);
}

std::string CDirResultNewList::SideNativePath(const wchar_t* ptsDir, const wchar_t* ptsName)
{
    // Most paths are ASCII, the same bytes in every file-name encoding: joined without a conversion.
    std::string ascii;
    bool plain = true;
    for (const wchar_t* part : {ptsDir, ptsName})
        for (const wchar_t* p = part; p && *p && plain; ++p) {
            plain = *p < 0x80;
            ascii += static_cast<char>(*p);
        }
    if (plain) {
        const std::size_t dirLength = ptsDir ? std::wcslen(ptsDir) : 0;
        if (dirLength > 0 && ascii[dirLength - 1] != '/')
            ascii.insert(dirLength, 1, '/');
        return ascii;
    }
    wxString path = ptsDir ? wxString(ptsDir) : wxString();
    if (!path.empty() && !path.EndsWith("/"))
        path += "/";
    if (ptsName)
        path += ptsName;
    return korta_util::PathToNative(path);
}

int CDirResultNewList::PairMethod(unsigned char btNum1, unsigned char btNum2) const
{
    // Members of an archive are not on disk to be read: their sizes and times are all there is to compare.
    const unsigned char archives = m_pParentSession->ArchiveSides();
    const bool archiveSide = (archives >> (btNum1 - 1) & 1) || (archives >> (btNum2 - 1) & 1);
    return archiveSide ? kFMSBasic : m_pParentSession->View().GetFMSCompareMode();
}

int CDirResultNewList::MarkRowType(const directory_result_file_data* pDirData, directory_result_file_data* pFileData,
                                   unsigned char btNum1, unsigned char btNum2)
{
    // A link of its own is compared by its target text: the text compare would open what it points at.
    const bool link = LinkItself(pFileData, btNum1) || LinkItself(pFileData, btNum2);
    if (PairMethod(btNum1, btNum2) != kFMSSmart || !m_pParentSession->DetectFileType || link)
        return -1;
    int side = 0;
    for (int s : {2, 1, 3})
        if (!side && Dir(pDirData, s) && Name(pFileData, s))
            side = s;
    if (!side)
        return -1;
    const int type = m_pParentSession->DetectFileType(SideFilePath(pDirData, pFileData, side));
    if (type >= 0)
        pFileData->btAutodetect = static_cast<unsigned char>(type);
    return type;
}

int CDirResultNewList::Identical(directory_result_file_data* pDirData, directory_result_file_data* pFileData,
                                 unsigned char& btExcluded, unsigned char btNum1, unsigned char btNum2,
                                 unsigned char btCRCMode, void* /*pProgress*/)
{
    if (!m_pParentSession || !pDirData || !pFileData || !(pFileData->ptsFileName1 || pFileData->ptsFileName2 ||
                                                          pFileData->ptsFileName3))
        return 0;
    btExcluded = 0;
    const wchar_t* crc1 = Crc(pFileData, btNum1);
    const wchar_t* crc2 = Crc(pFileData, btNum2);
    const std::uint64_t size1 = Size(pFileData, btNum1), size2 = Size(pFileData, btNum2);
    if (btCRCMode && crc1 && crc2)
        return std::wcscmp(crc1, crc2) == 0 ? 1 : 0;
    CFolderSettingsView view = m_pParentSession->View();
    const int method = PairMethod(btNum1, btNum2);
    const int type = MarkRowType(pDirData, pFileData, btNum1, btNum2);
    if (type == 1 && m_pParentSession->CompareTextFilesT && pFileData->ptsFileName1 && pFileData->ptsFileName2) {
        // The pair's two files alone are read, the outer side first as the three-way compare has them.
        const unsigned char outer = btNum1 == 2 ? btNum2 : btNum1, inner = outer == btNum1 ? btNum2 : btNum1;
        wxString paths[3];
        if (Name(pFileData, outer) && Dir(pDirData, outer) && Name(pFileData, inner) && Dir(pDirData, inner)) {
            paths[0] = SideFilePath(pDirData, pFileData, outer);
            paths[1] = SideFilePath(pDirData, pFileData, inner);
        }
        const int result = m_pParentSession->CompareTextFilesT(paths);
        if (result >= 0)
            return result & 1;
    }
    if (size1 == 0 && size2 == 0)
        return 1;
    if (method == kFMSBasic)
        return size1 == size2 && (view.GetIgnoreTimestampDifferences() ||
                                  SameTime(pFileData, btNum1, btNum2, *m_pParentSession))
                   ? 1
                   : 0;
    if (size1 != size2)
        return 0;
    // Paths are built only for the pairs whose bytes are read: most pairs are settled before.
    vd::stPairSide sides[2];
    const unsigned char nums[2] = {btNum1, btNum2};
    for (int k = 0; k < 2; ++k) {
        sides[k].sNative = SideNativePath(Dir(pDirData, nums[k]), SideName(pFileData, nums[k]));
        sides[k].size = Size(pFileData, nums[k]);
        sides[k].mtimeMillis = Millis(Time(pFileData, nums[k]));
        sides[k].bLink = LinkItself(pFileData, nums[k]);
    }
    const vd::stPairVerdict verdict =
        m_pPairVerdicts ? m_pPairVerdicts->Verdict(sides[0], sides[1], m_vCompareBuffer)
                        : vd::CompareFilePair(sides[0], sides[1], m_vCompareBuffer, &m_pParentSession->StopFlag());
    if (verdict.btError1)
        Error(pFileData, btNum1) = verdict.btError1;
    if (verdict.btError2)
        Error(pFileData, btNum2) = verdict.btError2;
    return verdict.answer == 0 ? 1 : 0;
}

std::uint64_t CDirResultNewList::CompareFiles(directory_result_file_data* pDirData,
                                              directory_result_file_data* pFileData, bool b1, bool b2, bool b3,
                                              unsigned char btCRCMode, bool& bIdentical, bool bFMSNoCompareOnLoad,
                                              void* pProgress)
{
    bIdentical = false;
    if (!m_pParentSession || !pDirData || !pFileData)
        return 0;
    CFolderSettingsView view = m_pParentSession->View();
    const bool contentOnly = view.GetFMSCompareMode() == kFMSBasic && view.GetIgnoreTimestampDifferences();
    if (b1 && !b2 && !b3)
        return Bits({0, 25});
    if (b1 && !b2 && b3) {
        // Nothing is compared without the middle side, but the row's type is marked as for every other row:
        // a report of the text pairs takes the rows marked as text.
        if (!bFMSNoCompareOnLoad)
            MarkRowType(pDirData, pFileData, 1, 3);
        return Bits({0, 2, 25});
    }
    if (!b1 && b2 && !b3)
        return Bits({1});
    if (!b1 && !b2)
        return 0;
    std::uint64_t out = b1 ? Bits({0, 1, 25}) : Bits({1, 2, 25});
    if (b1 && b3)
        out |= Bits({2});
    if (bFMSNoCompareOnLoad)
        return out;
    // A side the scan could not take as it is, or that a read found in trouble, is shown with its trouble and
    // never judged; the pairs are judged apart, so that of the two sides beside it still is.
    const bool present[3] = {b1, b2, b3};
    const auto troubled = [&](int side) { return Error(pFileData, side) != 0; };
    bool judged[3] = {false, false, false};
    auto pair = [&](int a, int b, bool same) {
        if (troubled(a) || troubled(b))
            return;
        judged[a - 1] = judged[b - 1] = true;
        if (same) {
            out |= Bits({8 + a, 8 + b});
            bIdentical = true;
            return;
        }
        const std::int64_t ta = Millis(Time(pFileData, a)), tb = Millis(Time(pFileData, b));
        if (contentOnly || SameTime(pFileData, a, b, *m_pParentSession))
            out |= Bits({26 + a, 26 + b});
        else if (tb > ta)
            out |= Bits({2 + b, 5 + a});
        else
            out |= Bits({2 + a, 5 + b});
    };
    unsigned char excluded = 0;
    if (b1) {
        int text = -1;
        // The text compare of a three-way row reads all three files: with one in trouble each pair goes alone.
        if (b3 && !troubled(1) && !troubled(2) && !troubled(3) && view.GetFMSCompareMode() == kFMSSmart &&
            m_pParentSession->DetectFileType && m_pParentSession->CompareTextFilesT && !pFileData->btLinkSides) {
            const int type = m_pParentSession->DetectFileType(SideFilePath(pDirData, pFileData, 2));
            if (type >= 0)
                pFileData->btAutodetect = static_cast<unsigned char>(type);
            if (type == 1) {
                wxString paths[3];
                for (int s = 1; s <= 3; ++s)
                    paths[s - 1] = SideFilePath(pDirData, pFileData, s);
                text = m_pParentSession->CompareTextFilesT(paths);
                if (text < 0)
                    text = 0;
            }
        }
        if (!troubled(1) && !troubled(2))
            pair(1, 2, text >= 0 ? (text & 1) != 0 : Identical(pDirData, pFileData, excluded, 1, 2, btCRCMode, pProgress));
        if (b3 && !troubled(2) && !troubled(3))
            pair(2, 3, text >= 0 ? (text & 2) != 0 : Identical(pDirData, pFileData, excluded, 2, 3, btCRCMode, pProgress));
    } else if (!troubled(2) && !troubled(3)) {
        pair(2, 3, Identical(pDirData, pFileData, excluded, 2, 3, btCRCMode, pProgress));
    }
    for (int side = 1; side <= 3; ++side)
        if (present[side - 1] && !judged[side - 1])
            out |= Bits({17 + side});
    return out;
}
