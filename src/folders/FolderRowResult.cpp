// The per-side codes of a folder result row, its overall result, its tests and the text of its cells.
#include "folders/FolderRowResult.h"

#include "folders/FolderRowSides.h"
#include "folders/FolderRowTexts.h"
#include "folders/FolderSession.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"

using namespace vd::folderrow;

// Element 0 stands for side 1, the order the `loaded` parameters below expect. A third folder name
// left set in a two-way session does not bring side 3 in, so its code stays 0.
std::array<bool, 3> LoadedSides(const vdFolderSession& session)
{
    return {session.IsFileNameSet(1), session.IsFileNameSet(2), session.IsThreeWay() && session.IsFileNameSet(3)};
}

namespace korta_util {

namespace {

// The code of one side by the highest group whose bit it carries; the presence code stands when none does.
// Only-one counts on any side; the other groups only where the row exists.
unsigned char SideCode(std::uint64_t s, int k, bool folder, unsigned char presence)
{
    // The tests run in order of precedence, so moving one changes the code of rows that carry
    // several marks: status 0x60B has bits 3 and 9 set for side 1 and gives 1, not 5.
    auto bit = [&](int b) { return ((s >> b) & 1u) != 0; };
    const bool exists = ((s >> k) & 1u) != 0;
    // Tested ahead of existence, so a side without the row can still answer 17 or 18 instead of
    // its absence code when the row is on two sides.
    if (bit(21 + k))
        return folder ? 18 : 17;
    if (!exists)
        return presence;
    // For side k + 1 this is the same bit PairStateLetter reads for its '=' letter.
    if (bit(9 + k))
        return folder ? 2 : 1;
    // A file missing from the middle side was never compared against it, so its neighbours' mark means nothing.
    const bool notComparedCounts = folder || k == 1 || (s & 0x2u);
    // A file with status 0x140005 is on sides 1 and 3 and marked on both; with all three loaded it
    // decodes to 16, 3, 16 rather than 14, 3, 14.
    if (bit(18 + k) && notComparedCounts)
        return folder ? 13 : 14;
    if (bit(27 + k))
        return folder ? 21 : 20;
    if (bit(15 + k))
        return folder ? 10 : 9;
    if (bit(12 + k))
        return folder ? 12 : 11;
    if (bit(6 + k))
        return folder ? 8 : 6;
    if (bit(3 + k))
        return folder ? 7 : 5;
    return presence;
}

// With side 3 loaded, one of sides 1 and 2 is enough; without it both are needed. So {true, false,
// true} passes and {true, false, false} does not.
bool TooFewSides(const bool loaded[3])
{
    return loaded[2] ? !loaded[0] && !loaded[1] : loaded[0] != loaded[1] || !loaded[0];
}

} // namespace

// Fills all three codes whatever the input. The presence bits are counted over the three sides,
// loaded or not. With sides 1 and 2 loaded, file status 0x201 gives 16, 3, 0 although bit 9 is
// set.
bool DecodeDirStatus(std::uint64_t dwStatus, const bool loaded[3], unsigned char codes[3])
{
    const bool folder = (dwStatus & vd::folderstatus::kFolder) != 0;
    const unsigned char present = folder ? 15 : 16, absent = folder ? 4 : 3;
    const int sides = int(dwStatus & 1u) + int((dwStatus >> 1) & 1u) + int((dwStatus >> 2) & 1u);
    for (int k = 0; k < 3; ++k) {
        const unsigned char presence = ((dwStatus >> k) & 1u) ? present : absent;
        // A row on exactly one side is told by its presence alone, whatever group bits it carries.
        codes[k] = !loaded[k] ? 0 : sides == 1 ? presence : SideCode(dwStatus, k, folder, presence);
    }
    return folder;
}

int GetDirResultStatusData(directory_result_file_data* pData, const bool loaded[3], bool bStore)
{
    if (!pData)
        return 8;
    unsigned char codes[3];
    // A row can be a folder without the folder bit in its status. The first decode then used the
    // file codes, so it is repeated with the bit added; the row's own dwStatus stays as it was.
    const bool folder = DecodeDirStatus(pData->dwStatus, loaded, codes) || IsFolderRow(pData);
    if (folder && !(pData->dwStatus & vd::folderstatus::kFolder))
        DecodeDirStatus(pData->dwStatus | vd::folderstatus::kFolder, loaded, codes);
    // Written before the early return below, so the row gets its side codes even when too few
    // sides are loaded for a result.
    for (int side = 1; side <= 3; ++side)
        Code(pData, side) = codes[vd::ZeroBasedOf(side)];
    if (TooFewSides(loaded))
        return !loaded[0] && !loaded[1] && !loaded[2] ? 0 : 8;
    bool identical = true, matched = true, present = true;
    for (int k = 0; k < 3; ++k) {
        if (!loaded[k])
            continue;
        const unsigned char c = codes[k];
        identical &= c == 1 || (folder && c == 2);
        matched &= c == 1 || c == 13 || (folder && c == 2);
        present &= c == 16 || (folder && (c == 13 || c == 15));
    }
    // With sides 1 and 2 loaded, file status 0x603 decodes to 1, 1 and gives 2. Status 0x3 decodes
    // to 16, 16 and gives 1 + 8 = 9. A folder with 13 on both sides is matched but not identical,
    // and gives 0 + 8 = 8.
    int result = !matched ? 1 : identical ? 2 : 0;
    if (present && (!pData->pParent || !identical))
        result += 8;
    // The compared folders' own rows keep the mark the builder gave them.
    if (bStore && (pData->btAuxFlags & vd::folderstatus::kSummary) != vd::folderstatus::kSummaryRootPath) {
        pData->btAuxFlags = static_cast<unsigned char>((pData->btAuxFlags & ~vd::folderstatus::kSummary) |
                                                       (result & vd::folderstatus::kSummary));
        if (result & 8)
            pData->btAuxFlags |= vd::folderstatus::kPresentNotCompared;
    }
    return result;
}

// Stricter than IsNotIdenticalOrName and not its opposite: a folder with code 13 on both sides
// gets 0 from both. A zero status or too few sides also gives 0.
int IsIdentical(std::uint64_t dwStatus, const bool loaded[3])
{
    if (!dwStatus || TooFewSides(loaded))
        return 0;
    unsigned char codes[3];
    DecodeDirStatus(dwStatus, loaded, codes);
    for (int k = 0; k < 3; ++k)
        if (loaded[k] && codes[k] != 1 && codes[k] != 2)
            return 0;
    return 1;
}

int IsNotIdenticalOrName(int index, std::uint64_t dwStatus, bool bStatusOnly, const bool loaded[3])
{
    if (index == -1 || bStatusOnly || !dwStatus)
        return 1;
    unsigned char codes[3];
    DecodeDirStatus(dwStatus, loaded, codes);
    auto same = [](unsigned char c) { return c == 1 || c == 2 || c == 13; };
    if (!loaded[2]) {
        // With side 3 out, a lone loaded side has nothing to differ from and gives 0, while no
        // loaded side at all gives 1.
        if (loaded[0] != loaded[1])
            return 0;
        if (!loaded[0])
            return 1;
        return same(codes[0]) && same(codes[1]) ? 0 : 1;
    }
    if (!loaded[0] && !loaded[1])
        return 0;
    if ((loaded[0] && !same(codes[0])) || (loaded[1] && !same(codes[1])))
        return 1;
    return same(codes[2]) ? 0 : 1;
}

int IsNotExist(int index, bool bFolder, const directory_result_file_data* pData, const bool loaded[3],
               int iCompareMode)
{
    // Comes before the null test, so outside the two folder modes index -1 counts as missing even
    // without a row.
    if (index == -1 && iCompareMode != VD_MODE_FOLDER && iCompareMode != VD_MODE_FOLDER_3WAY)
        return 1;
    if (!pData)
        return 0;
    unsigned char codes[3];
    DecodeDirStatus(pData->dwStatus, loaded, codes);
    for (int k = 0; k < 3; ++k)
        if (loaded[k] && (codes[k] == 3 || (codes[k] == 4 && bFolder)))
            return 1;
    return 0;
}

namespace {

// `a` is the outer side's code and `b` the middle one's. Codes 5 to 8 are turned into their
// counterpart, as the pair is told from the middle. The order matters: 16 against 3 gives 3
// (absent in the middle), but 3 against 16 gives 16.
unsigned char PairCode(unsigned char a, unsigned char b)
{
    if (a == b)
        return a;
    switch (a) {
    case 5: return 6;
    case 6: return 5;
    case 7: return 8;
    case 8: return 7;
    case 9:
    case 10: return a;
    default: break;
    }
    if (b == 3 || b == 4)
        return b;
    if (a == 3)
        return 16;
    if (a == 4)
        return 15;
    return a;
}

} // namespace

// Works from the codes stored in the row, not from dwStatus, so they have to be written first.
// Side 2 is passed second in both calls, which makes it the viewpoint of both pairs. Without a row
// the outputs keep their values.
void GetDirStatus2(const directory_result_file_data* pData, unsigned char& btStatus12, unsigned char& btStatus23)
{
    if (!pData)
        return;
    btStatus12 = PairCode(pData->btSt1, pData->btSt2);
    btStatus23 = PairCode(pData->btSt3, pData->btSt2);
}

wxString GetItemText(const directory_result_file_data* pData, int pane, int column, bool bTextReport, double depth,
                     const wchar_t* ptcszHtmlSpace, const wxString actions[5])
{
    if (!pData || pane < 1 || pane > 3)
        return {};
    auto text = [](const wchar_t* p) { return p ? wxString(p) : wxString(); };
    switch (column) {
    case 1: {
        const wchar_t* name = pane == 1 ? pData->ptsFileName1 : pane == 2 ? pData->ptsFileName2 : pData->ptsFileName3;
        if (!name)
            return {};
        wxString indent;
        if (bTextReport) {
            const bool folder = pData->btAutodetect == 4;
            if (folder || !ptcszHtmlSpace) {
                // Runs depth - 1 times. At depth 3 a plain text report gives "----+name" for a
                // folder and "    |name" for a file. With an HTML space only folders are indented,
                // by that text twice.
                for (double counter = 1.0; counter < depth; counter += 1.0)
                    indent += folder ? (ptcszHtmlSpace ? wxString(ptcszHtmlSpace) : wxString("--")) : wxString("  ");
                if (!ptcszHtmlSpace && depth > 1)
                    indent += folder ? "+" : "|";
            }
        }
        return indent + name;
    }
    case 2: return vd::FolderSideText(pData, pane, vd::FolderSideTextKind::Size);
    case 3: return vd::FolderSideText(pData, pane, vd::FolderSideTextKind::Time);
    case 4: return text(vd::folderrow::Crc(pData, pane));
    case 5: {
        if (pane == 3 || !actions)
            return {};
        // The row has two actions for three panes, so pane 3 has none. The bound matches the five
        // texts in `actions`; a higher value gives an empty cell.
        const unsigned char action = pane == 1 ? pData->btActionLeft : pData->btActionRight;
        return action < 5 ? actions[action] : wxString();
    }
    case 6: return text(vd::folderrow::TypeText(pData));
    // Three panes have two pairs between them: pane 1 shows pair 1-2, pane 2 shows pair 2-3, and
    // pane 3 stays empty.
    case 7: return pane == 3 ? wxString() : text(vd::folderrow::StatusText(pData, pane == 1 ? 12 : 23));
    default: return {};
    }
}

} // namespace korta_util
