// Large-file line tables: the rows of the aligned view, their real lines, and the difference and match maps
// kept in map files.
#include "model/TextResultWrapperNew.h"

#include <unistd.h>

#include <wx/intl.h>

#include <algorithm>

#include "foundation/files/FdWrite.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/SessionContext.h"
#include "foundation/threads/ProgressData.h"
#include "model/CompareModes.h"
#include "model/TextSessionContext.h"

namespace {

// Turns the row types of an aligned comparison into lookups between rows, real lines, differences
// and matches. CreateVirtToRealTable sizes a type map, SetVTRArrayItem fills it row by row, and
// CreateMapsNew numbers the real lines in memory and has CreateMaps write four number maps to
// files. The getters then answer from those vectors and files, with 0 or null for no answer. There
// are four tables because the second file has one for each pair of a three-way compare. The match
// and difference counts of a table limit its map entries, so they must stand before CreateMaps
// runs.
constexpr unsigned char kTypeMask = 0x07;
// Type-byte bits of a row: edited and inserted lines, the end marker, an entry freed by a deletion.
constexpr unsigned char kRowEditBits = 0xF8;
// The first type byte of a type map stands for row 0, which no file line fills.
constexpr unsigned char kRowZeroType = 2;
// Map values are collected in buffers of this size before a write.
constexpr std::size_t kMapBuffer = 1 << 20;
// Rows between two looks at the session's stop state.
constexpr unsigned kStopCheckRows = 4096;

// The low three bits hold the row's class, and classes 0 and 1 carry a line of the file. The mask
// keeps edit bits out of the test: 0x09 is class 1 with an edit bit and still counts as real.
bool IsRealRow(unsigned char type) { return (type & kTypeMask) <= 1; }
bool IsDiffClass(unsigned char type) { return type >= 1 && type <= 4; }

} // namespace

// One map file's values on their way to the file: a buffer written out whenever it is full.
class CTextResultWrapperNew::MapWriter {
public:
    // Reserves 262144 values of four bytes, one full buffer, so that Put does not reallocate.
    explicit MapWriter(MapFile& file) : m_file(file) { m_values.reserve(kMapBuffer / 4); }
    void Put(std::uint64_t index, std::uint32_t value)
    {
        // A buffer holds one unbroken run of indexes starting at m_first. An index that does not
        // continue the run, or a full buffer, sends the run to the file first.
        if (m_values.empty())
            m_first = index;
        else if (index != m_first + m_values.size() || m_values.size() == m_values.capacity())
            Flush();
        // Flush has just emptied the buffer, so this value opens a new run at its own index.
        if (m_values.empty())
            m_first = index;
        m_values.push_back(value);
    }
    // Writes the pending run at four bytes per value. No destructor does this, so the last run is
    // lost unless the user of the writer calls Flush at the end. The result covers the writer's
    // whole life: after one failure it stays false.
    bool Flush()
    {
        if (m_values.empty())
            return m_ok;
        // Values sit at index times four, so a run starting at index 3 goes to byte 12. With a
        // file length of 8 that would leave bytes 8 to 11 unset.
        const std::uint64_t at = m_first * 4;
        // A write that would leave a gap in the file is refused.
        if (at > m_file.length) {
            m_ok = false;
        } else {
            std::vector<unsigned char> bytes(m_values.size() * 4);
            // Low byte first whatever the machine's byte order, as ReadMapValue puts the bytes
            // together: 300 is stored as 2C 01 00 00.
            for (std::size_t i = 0; i < m_values.size(); ++i)
                for (int b = 0; b < 4; ++b)
                    bytes[i * 4 + b] = static_cast<unsigned char>(m_values[i] >> (8 * b));
            if (korta_util::PWriteAllToFd(m_file.fd, bytes.data(), bytes.size(), at))
                m_file.length = std::max(m_file.length, at + bytes.size());
            else
                m_ok = false;
        }
        m_values.clear();
        return m_ok;
    }

private:
    // The map file must outlive the writer, which moves its length forward after each good write.
    MapFile& m_file;
    std::vector<std::uint32_t> m_values;
    std::uint64_t m_first = 0;
    bool m_ok = true;
};

// Empties the four maps of a table along with the counts that limit them. A non-zero bCreate keeps
// the files open at length 0 for another fill; zero closes and removes them.
void CTextResultWrapperNew::ClearMaps(unsigned char table, int bCreate)
{
    if (table > 3)
        return;
    m_aMatchLineCount[table] = m_aEqualFakedLineCount[table] = 0;
    m_aDiffLineCount[table] = m_aDiffFakedLineCount[table] = 0;
    for (MapFile& m : m_maps[table]) {
        m.length = 0;
        if (!bCreate)
            CloseAndRemove(m.fd, m.name);
        else if (m.fd >= 0 && ::ftruncate(m.fd, 0) != 0)
            m_bIOFailed[table] = true;
    }
}

void CTextResultWrapperNew::ClearVirtToReal(unsigned char table)
{
    if (table > 3)
        return;
    // The row count is reset only if a type map was there; otherwise it keeps its value.
    if (!m_aTypesMap[table].empty())
        m_aVirtualLineCount[table] = 0;
    // Swapping with an empty temporary gives the memory back, which clear() would not do for a
    // large table.
    std::vector<unsigned char>().swap(m_aTypesMap[table]);
    std::vector<stNewVirtToRealMapNew>().swap(m_aAuxLineTable[table]);
    std::vector<std::uint32_t>().swap(m_realToVirt[table]);
}

// Allocates the type map for nSize rows, dropping the old one. A size of zero or less leaves the
// map empty and still returns 0; 88 reports that memory ran out.
int CTextResultWrapperNew::CreateVirtToRealTable(unsigned char table, unsigned char**, int nSize)
{
    if (table > 3)
        return 0;
    std::vector<unsigned char>& types = m_aTypesMap[table];
    std::vector<unsigned char>().swap(types);
    if (nSize > 0) {
        try {
            // The spare entries cover row 0 and the rows just past nSize. For nSize 10 the map has
            // 13 entries, and SetVTRArrayItem can fill rows 1 to 11.
            types.assign(static_cast<std::size_t>(nSize) + 3, 0);
        } catch (const std::bad_alloc&) {
            return 88;
        }
        types[0] = kRowZeroType;
    }
    return 0;
}

// Appends one row. On entry nVirtLineNum is the last row filled, so 0 fills row 1 and comes back
// as 1. A row that does not fit is dropped and the number stays as it was.
void CTextResultWrapperNew::SetVTRArrayItem(unsigned char table, unsigned int& nVirtLineNum, unsigned int,
                                            unsigned char btVirtualLineType, unsigned char, unsigned char,
                                            unsigned char btPrevEdited, unsigned char*, unsigned int)
{
    if (table > 3 || m_aTypesMap[table].size() < 3)
        return;
    std::vector<unsigned char>& types = m_aTypesMap[table];
    if (nVirtLineNum > types.size() - 3)
        return;
    // Only a row with a line of its own takes over earlier edit bits; a placeholder has no line
    // that could have been edited.
    const unsigned char kept = IsRealRow(btVirtualLineType) ? (btPrevEdited & kRowEditBits) : 0;
    types[nVirtLineNum + 1] = static_cast<unsigned char>(btVirtualLineType | kept);
    ++nVirtLineNum;
}

bool CTextResultWrapperNew::CreateAuxTable(unsigned char table, unsigned rows)
{
    std::vector<stNewVirtToRealMapNew>& aux = m_aAuxLineTable[table];
    std::vector<std::uint32_t>& realToVirt = m_realToVirt[table];
    const std::vector<unsigned char>& types = m_aTypesMap[table];
    if (types.empty())
        return false;
    try {
        aux.assign(static_cast<std::size_t>(rows) + 1, stNewVirtToRealMapNew());
        realToVirt.assign(static_cast<std::size_t>(m_aRealLineCount[Pane(table)]) + 2, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::uint64_t r = 1;
    for (unsigned v = 1; v <= rows && v < types.size(); ++v) {
        if (!IsRealRow(types[v]))
            continue;
        aux[v].ullLine = aux[v].ullItem = r;
        // More real rows than the pane has lines can occur here, so the index is checked before
        // the write.
        if (r < realToVirt.size())
            realToVirt[r] = v;
        ++r;
    }
    return true;
}

// Builds the line numbering first, because CreateMaps reads it to tell a matched line from an
// empty row. Returns 0 when done, 88 when the numbering could not be built, and -1 for the other
// failures.
int CTextResultWrapperNew::CreateMapsNew(unsigned char table, int nVirtualLineNum, int, unsigned char**, int, int)
{
    if (table > 3 || !IsValidParent(false, true))
        return -1;
    const unsigned rows = static_cast<unsigned>(std::max(nVirtualLineNum, 0));
    // Each table keeps its own row count: the two pairs of a three-way compare align differently.
    m_aVirtualLineCount[table] = rows;
    if (!CreateAuxTable(table, rows)) {
        // Without the numbering of one table the maps of all four are emptied, but their files
        // stay open.
        for (unsigned char t = 0; t < 4; ++t)
            ClearMaps(t, 1);
        return 88;
    }
    FlushWindowBlock(table, 1, 0, 0);
    // A failure already marked for this table ends the run before its maps are rewritten.
    if (m_bIOFailed[table])
        return -1;
    return CreateMaps(table, nVirtualLineNum, -1);
}

int CTextResultWrapperNew::CreateMaps(unsigned char table, int nVirtualLineNum, int)
{
    if (table > 3 || !IsValidParent(false, true))
        return -1;
    vd::SessionContext* s = m_pParentSession;
    // The files are overwritten from the start. Resetting the length hides old values from
    // ReadMapValue and makes the gap check of the writers start at byte 0.
    for (MapFile& m : m_maps[table])
        m.length = 0;
    static const char* const kCaptions[4] = {"Create additional maps for first file.",
                                             "Create additional maps for second file (left pair).",
                                             "Create additional maps for second file (right pair).",
                                             "Create additional maps for third file."};
    const unsigned rows = static_cast<unsigned>(std::max(nVirtualLineNum, 0));
    progressData progress(vd::ProgressIdOf(s), vd::AbortStateOf(s));
    const bool forbidden = vd::ProgressForbidden(s);
    progress.SetInitData(rows, wxGetTranslation(kCaptions[table]), !forbidden, forbidden);

    MapWriter diffToVirt(m_maps[table][kDiffToVirt]), virtToDiff(m_maps[table][kVirtToDiff]);
    MapWriter matchToVirt(m_maps[table][kMatchToVirt]), virtToMatch(m_maps[table][kVirtToMatch]);
    // Rows and numbers count from 1, so entry 0 is filled here. Without it the first real entry
    // would start at byte 4 of an empty file and be refused as a gap.
    for (MapWriter* w : {&diffToVirt, &virtToDiff, &matchToVirt, &virtToMatch})
        w->Put(0, 0);
    // With 3 difference lines and 2 placeholders the cap is 7, so numbers 1 to 6 can be written,
    // one more than the counts add up to.
    const std::uint64_t diffCap = std::uint64_t{m_aDiffLineCount[table]} + m_aDiffFakedLineCount[table] + 2;
    const std::uint64_t matchCap = std::uint64_t{m_aMatchLineCount[table]} + m_aEqualFakedLineCount[table] + 2;
    std::uint64_t j = 1, i = 1;
    bool stopped = false;
    const std::vector<unsigned char>& types = m_aTypesMap[table];
    const std::vector<stNewVirtToRealMapNew>& aux = m_aAuxLineTable[table];
    for (unsigned v = 1; v <= rows; ++v) {
        // Rows 4096, 8192 and so on report progress and look for a stop, which keeps the cost per
        // row low.
        if (v % kStopCheckRows == 0 && !progress.setIncrement(v, vd::AbortStateOf(s), false, nullptr)) {
            stopped = true;
            break;
        }
        const unsigned char b = v < types.size() ? types[v] : 0;
        const std::uint64_t r = v < aux.size() ? aux[v].ullLine : 0;
        // For row types 0, 3, 1, 0 with lines on rows 1, 3 and 4, diffToVirt gets 0, 2, 3 and
        // matchToVirt gets 0, 1, 4, as long as the caps allow it.
        if (IsDiffClass(b)) {
            if (j < diffCap)
                diffToVirt.Put(j++, v);
            virtToDiff.Put(v, static_cast<std::uint32_t>(j));
            // Each row puts a value into both row-indexed maps, 0 where it does not belong.
            // Skipping a row would break the run and leave a gap that the writer refuses.
            virtToMatch.Put(v, 0);
        } else if ((b == 0 && r != 0) || (b >= 5 && b <= 7)) {
            if (i < matchCap)
                matchToVirt.Put(i++, v);
            virtToMatch.Put(v, static_cast<std::uint32_t>(i));
            virtToDiff.Put(v, 0);
        } else {
            virtToDiff.Put(v, 0);
            virtToMatch.Put(v, 0);
        }
    }
    bool written = true;
    // Flush stands before the && so that the remaining writers are still flushed after one has
    // failed.
    for (MapWriter* w : {&diffToVirt, &virtToDiff, &matchToVirt, &virtToMatch})
        written = w->Flush() && written;
    if (!written)
        m_bIOFailed[table] = true;
    // A stop between two looks still ends the run: a table shorter than the look interval never sees one.
    vd::AppServices* app = vd::GetAppServices();
    int stopMark = 0;
    std::int64_t running = 0;
    if (app && app->GetStoppedCounterData(vd::ProgressIdOf(s), &stopMark, &running, nullptr) && stopMark)
        stopped = true;
    if (stopped) {
        // The stop mark goes once nothing else of the session runs (this run still counts itself), so the
        // session's next compare is not taken for stopped.
        if (app && running <= 1)
            app->SetProgressStopData(vd::ProgressIdOf(s), 0);
        progress.SetAborted(5);
        return -1;
    }
    progress.SetComplete(2);
    m_aVirtualLineCount[table] = rows;
    return written ? 0 : -1;
}

// Reads one value from a map file. A closed file, an index past the written length and a short
// read all give 0, which callers cannot tell from a stored 0.
unsigned int CTextResultWrapperNew::ReadMapValue(unsigned char table, int map, std::uint64_t index)
{
    const MapFile& m = m_maps[table][map];
    unsigned char bytes[4];
    if (m.fd < 0 || index * 4 + 4 > m.length)
        return 0;
    if (korta_util::PReadFullFromFd(m.fd, bytes, 4, static_cast<std::uint64_t>(index) * 4) != 4)
        return 0;
    return static_cast<unsigned int>(bytes[0]) | static_cast<unsigned int>(bytes[1]) << 8 |
           static_cast<unsigned int>(bytes[2]) << 16 | static_cast<unsigned int>(bytes[3]) << 24;
}

unsigned int CTextResultWrapperNew::GetVirtLineNumByMatchNum(unsigned char table, int n)
{
    if (table > 3 || n < 0 || !IsValidParent(false, true))
        return 0;
    // A number past the end is brought back to the last one: with counts adding up to 5, asking
    // for 9 reads entry 5.
    const std::uint64_t cap = std::uint64_t{m_aMatchLineCount[table]} + m_aEqualFakedLineCount[table];
    return ReadMapValue(table, kMatchToVirt, std::min<std::uint64_t>(static_cast<std::uint64_t>(n), cap));
}

unsigned int CTextResultWrapperNew::GetVirtLineNumByDiffAndFakeNum(unsigned char table, int n)
{
    if (table > 3 || n < 0 || !IsValidParent(false, true))
        return 0;
    const std::uint64_t cap = std::uint64_t{m_aDiffLineCount[table]} + m_aDiffFakedLineCount[table];
    return ReadMapValue(table, kDiffToVirt, std::min<std::uint64_t>(static_cast<std::uint64_t>(n), cap));
}

unsigned int CTextResultWrapperNew::GetMatchNumByVirtLineNum(unsigned char table, int v)
{
    if (table > 3 || v < 0 || !IsValidParent(true, true))
        return 0;
    // With wrapped lines the numbers count wrapped rows, which the map files do not hold, so the
    // session answers instead.
    if (const auto* text = dynamic_cast<vd::TextSessionContext*>(m_pParentSession); text && text->WrapLongLines())
        return text->GetWrappedMatchNumByVirtLineNum(korta_util::GetWrapFileNum(table), v);
    return ReadMapValue(table, kVirtToMatch, std::min<std::uint64_t>(static_cast<std::uint64_t>(v), GetVirtCount(table)));
}

unsigned int CTextResultWrapperNew::GetDiffAndFakeNumByVirtLineNum(unsigned char table, int v)
{
    if (table > 3 || v < 0 || !IsValidParent(true, true))
        return 0;
    if (const auto* text = dynamic_cast<vd::TextSessionContext*>(m_pParentSession); text && text->WrapLongLines())
        return text->GetWrappedDiffAndFakeNumByVirtLineNum(korta_util::GetWrapFileNum(table), v);
    // A row past the end is answered as the last row of the table.
    return ReadMapValue(table, kVirtToDiff, std::min<std::uint64_t>(static_cast<std::uint64_t>(v), GetVirtCount(table)));
}

// Answers from memory, without touching the map files, and gives 0 for a row outside the table.
int CTextResultWrapperNew::GetRealLineNum(unsigned char table, int v)
{
    if (table > 3 || v <= 0 || !IsValidParent(true, true) || static_cast<unsigned>(v) > GetVirtCount(table) ||
        static_cast<std::size_t>(v) >= m_aAuxLineTable[table].size())
        return 0;
    return static_cast<int>(m_aAuxLineTable[table][static_cast<std::size_t>(v)].ullLine);
}

unsigned int CTextResultWrapperNew::GetVirtualLineNum(unsigned char table, unsigned int real)
{
    if (table > 3 || real == 0)
        return 0;
    const std::vector<std::uint32_t>& realToVirt = m_realToVirt[table];
    if (m_aAuxLineTable[table].empty())
        return real; // before the rows exist a line is its own row
    return real < realToVirt.size() ? realToVirt[real] : 0;
}

// Finds the line record behind a row, or behind a real line when in_original is set. The out
// parameters may be null. pbLastLine is only ever set to 1, so the caller must clear it first, and
// the type is handed out even when the result is null because the row is a placeholder.
LineTableItem* CTextResultWrapperNew::GetLineDataNew(unsigned char table, int index, int in_original, int bSaveData,
                                                     unsigned char* pbtType, unsigned int* pnRealLine, int*, int,
                                                     int* pbLastLine)
{
    if (table > 3 || index < 0 || !IsValidParent(false, true) || m_aAuxLineTable[table].empty())
        return nullptr;
    const unsigned char pane = Pane(table);
    unsigned int v = static_cast<unsigned int>(index);
    if (in_original) {
        if (v > m_aRealLineCount[pane])
            return nullptr;
        // A line without a row gives row 0, whose type 2 is a placeholder class, so the search
        // ends in null below.
        v = GetVirtualLineNum(table, v);
        // Holds the row for now; the real line number replaces it once the row proves to have a
        // line.
        if (pnRealLine)
            *pnRealLine = v;
        if (pbLastLine && static_cast<unsigned>(index) == m_aRealLineCount[pane])
            *pbLastLine = 1;
    }
    if (v > GetVirtCount(table) || v >= m_aTypesMap[table].size())
        return nullptr;
    const unsigned char type = m_aTypesMap[table][v];
    // The caller gets the whole byte, edit bits included, while the test below looks at the class
    // alone.
    if (pbtType)
        *pbtType = type;
    // Placeholders and gaps have no line.
    if ((type & kTypeMask) > 1)
        return nullptr;
    const std::uint64_t r = m_aAuxLineTable[table][v].ullLine;
    if (r == 0 || r > m_aRealLineCount[pane])
        return nullptr;
    if (pnRealLine)
        *pnRealLine = static_cast<unsigned int>(r);
    if (pbLastLine && !in_original && r == m_aRealLineCount[pane])
        *pbLastLine = 1;
    return GetLineDataUsingIndex(table, static_cast<unsigned long>(r), bSaveData);
}

const char* CTextResultWrapperNew::GetLine(unsigned char table, int index, int in_original, unsigned int& length)
{
    // Cleared first, so that a null result comes with length 0.
    length = 0;
    LineTableItem* item = GetLineDataNew(table, index, in_original, 0, nullptr, nullptr, nullptr, 0, nullptr);
    if (!item || !item->psLine)
        return nullptr;
    length = static_cast<unsigned int>(item->dwLineLength);
    // The pointer is the record's own text, not a copy, and length gives its extent.
    return item->psLine;
}

// Refills all the tables and returns 1 on success, 0 on failure.
int CTextResultWrapperNew::Init(CResult* pResult12, CResult* pResult23, CTextFile*, CTextFile*, CTextFile*, bool,
                                bool)
{
    if (!IsValidParent(true, false))
        return 0;
    // Stays 0 until the last step is through, so a fill that fails on the way leaves the tables
    // marked as not ready.
    m_bInited = 0;
    // A new fill starts from lines that are their own records: edits go into the working copies first.
    for (unsigned char t = 0; t < 4; ++t)
        if (m_bLinesEdited[t] && CommitEdits(t, true) != 0)
            return 0;
    int empty = 1;
    if (FillLineTableNew(pResult12, pResult23, empty) != 0)
        return 0;
    // A failed read or write may show only in these flags, so a fill that returned 0 is still
    // refused when one is set.
    for (unsigned char t = 0; t < 4; ++t)
        if (m_bIOFailed[t])
            return 0;
    for (unsigned char t = 0; t < 4; ++t)
        GetWindowBlock(t, 0);
    m_bInited = 1;
    return 1;
}
