// The table path of the compare job: the two tables read from their files (a spreadsheet from its selected
// sheet), compared into a row list and a column list, and the grid's tables and changed cells set up from them.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <wx/intl.h>
#include <wx/string.h>

#include "foundation/compare/PaneNumbers.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/files/TextFile.h"
#include "foundation/files/TextOrBinaryProbe.h"
#include "foundation/services/ProgramEvents.h"
#include "model/Result.h"
#include "session/CompareJobSteps.h"
#include "session/EarlyTableCompare.h"
#include "session/RemoteInputs.h"
#include "table/TableData.h"
#include "table/TableMode.h"

namespace job_steps {

namespace {

constexpr int kTableSides = 2;

XlsSheetMap& SheetsOf(vdSessionDetails& d, int n) { return n == 2 ? d.m_mXlsSheets2 : d.m_mXlsSheets1; }

bool IsDocument(const vdSessionDetails& d, int n)
{
    return vdSessionDetails::GetNonTXTType(d.GetFileName(n)) != 0 ||
           vdSessionDetails::GetNonTXTType(d.GetNonTXTName(n)) != 0;
}

// The encoding the user chose for side n, 0 when the loader is to find it.
unsigned ChosenCodePage(const vdSessionDetails& d, int n)
{
    const korta_util::CVD_CPData& cp = d.m_cpData[static_cast<std::size_t>(vd::ZeroBasedOf(n))];
    return cp.iAutodetectEnabled_ ? 0 : cp.uiCodePage_;
}

// Opens document input n once (its sheets stay known to the record) and points its side at the text of the
// selected sheet, or at the converted text of a document without sheets. False, with the notice, when the
// document cannot be converted.
bool OpenTableDocument(vdCompareSession& s, vdSessionDetails& d, CTableMode& tm, int n)
{
    XlsSheetMap& sheets = SheetsOf(d, n);
    const unsigned char slot = static_cast<unsigned char>(n);
    if (sheets.empty()) {
        const std::wstring document = d.GetFileName(n);
        if (!d.IsNonTXTOpened(slot, d.m_wNonTXT[vd::ZeroBasedOf(slot)], false, nullptr, false, true, nullptr, 0,
                              nullptr, &sheets, false)) {
            wxString notice = _("The document %filename% could not be converted to text.");
            notice.Replace("%filename%", document);
            s.m_sCompareError = notice.ToStdWstring();
            return false;
        }
        tm.LoadSheets(n, sheets);
    }
    if (!tm.LoadSheet(n, false))
        tm.SetInputFile(n, d.GetFileName(n));
    CTextFile* file = n == 1 ? tm.m_pF1.get() : tm.m_pF2.get();
    if (file)
        d.ReopenNonTXTFile(slot, file, file->GetFilePath().c_str(), d.m_cpData[vd::ZeroBasedOf(slot)]);
    return true;
}

// Reads every side still to be read (two at once side by side); false, with the notice, when a file cannot be
// read.
bool ReadTables(vdCompareSession& s, vdSessionDetails& d, CTableMode& tm, bool justRefill)
{
    std::array<const CTextFile*, kTableSides> files{};
    std::array<korta::stLoadTableParams, kTableSides> tlp;
    std::array<bool, kTableSides> wanted{};
    for (int side = 0; side < kTableSides; ++side) {
        const CTextFile* file = side == 0 ? tm.m_pF1.get() : tm.m_pF2.get();
        if (!d.IsFileNameSet(vd::OneBasedOf(side)) || !file)
            continue;
        if (justRefill && !tm.m_TableWrapper.GetConvertToUTF8(side))
            continue;
        // The side's own settings: its separator (found from the text when none is set), its header row,
        // and TAB for the text of a spreadsheet.
        const auto n = static_cast<unsigned char>(vd::OneBasedOf(side));
        korta::stLoadTableParams& p = tlp[static_cast<std::size_t>(side)];
        p.wsOriginalName = d.GetFileName(n);
        p.wsRealName = file->GetFilePathNew(-1);
        p.wcDelimiterSymbol = d.GetDelimiter(n);
        p.iFirstRowMode = d.GetFirstRowMode(n) & 1;
        p.iNonTXTFile = vdSessionDetails::GetNonTXTType(d.GetNonTXTName(n)) == 2 ? 0x02 : 0;
        p.wcQuoteSymbol = korta::kDelimitedTextQuote;
        // An encoding the user chose for the side is read in; otherwise the loader finds it.
        if (const unsigned chosen = ChosenCodePage(d, n); chosen != 0)
            p.uiCodePage = chosen;
        files[static_cast<std::size_t>(side)] = file;
        wanted[static_cast<std::size_t>(side)] = true;
    }
    std::array<int, kTableSides> result{};
    if (wanted[0] && wanted[1])
        result = tm.m_TableWrapper.LoadBothWithoutPrompt(files, tlp);
    else
        for (int side = 0; side < kTableSides; ++side)
            if (wanted[static_cast<std::size_t>(side)])
                result[static_cast<std::size_t>(side)] =
                    tm.m_TableWrapper.LoadWithoutPrompt(side, files[static_cast<std::size_t>(side)],
                                                        tlp[static_cast<std::size_t>(side)]);
    // Every side that failed is told, not just the first.
    std::wstring reasons;
    bool allLoaded = true;
    for (int side = 0; side < kTableSides; ++side) {
        const auto at = static_cast<std::size_t>(side);
        if (!wanted[at])
            continue;
        const bool loaded = result[at] == 0;
        // The controller's own compare after a merge, and taking every change back, need to know how.
        tm.SideRead(vd::OneBasedOf(side), loaded, tlp[at].wcDelimiterSymbol, tlp[at].iFirstRowMode);
        if (loaded)
            continue;
        allLoaded = false;
        // A file that is there but cannot be held as a table (a row too long, an encoding it cannot read) is
        // told why: "locked or unavailable" alone sends the user looking in the wrong place.
        if (const char* why = korta::TableData::LoadErrorText(result[at]); *why) {
            const wxString reason =
                result[at] == korta::kLoadLineTooLong
                    ? wxString::Format(_("%s, line %lld: %s"), tlp[at].wsOriginalName, tlp[at].iLongLine,
                                       wxGetTranslation(why))
                    : wxString::Format(_("%s: %s"), tlp[at].wsOriginalName, wxGetTranslation(why));
            reasons += L"\n" + reason.ToStdWstring();
        }
    }
    if (!allLoaded) {
        SetCannotLoad(s);
        s.m_sCompareError += reasons;
    }
    return allLoaded;
}

// Takes over the early compare when it compared what this compare would (the sides' files are set), as if the
// sides had been read and compared here; any other early compare is stopped and dropped.
bool TakeEarlyCompare(vdCompareSession& s, vdSessionDetails& d, CTableMode& tm, bool loadOnly,
                      std::unique_ptr<CResult>& rows, std::unique_ptr<CResult>& columns)
{
    std::unique_ptr<vd::EarlyTableCompare> early =
        vd::TakeEarlyTableCompare(loadOnly ? std::nullopt : vd::TableCompareInputsOf(s));
    std::array<wchar_t, kTableSides> delimiters{};
    if (!early || !early->HandOver(tm.m_TableWrapper, &d.m_stTableIgnoreOptions, rows, columns, delimiters,
                                   [&s] { return s.IsStopRequested(); }))
        return false;
    for (int side = 0; side < kTableSides; ++side)
        tm.SideRead(vd::OneBasedOf(side), true, delimiters[static_cast<std::size_t>(side)],
                    early->Inputs().firstRowModes[static_cast<std::size_t>(side)]);
    return true;
}

// The outcome of a compare as the summary, the go tool and the status bar read it; the controller keeps the same
// answer, since the grids and the status bar ask it.
void RecordOutcome(vdSessionDetails& d, CTableMode& tm, bool loadOnly)
{
    // The summary reads these counts, and a run without a window has no view to count them once it shows.
    tm.CountBlocks3Mode(true);
    d.m_nNumBlocks = CountBlocks(tm.m_pResultRow.get()) + CountBlocks(tm.m_pResultCol.get());
    d.m_nNumLines1 = static_cast<int>(tm.m_TableWrapper.GetRealRowCount(0));
    d.m_nNumLines2 = static_cast<int>(tm.m_TableWrapper.GetRealRowCount(1));
    d.m_bCompareNothing = loadOnly;
    d.m_bSame = !loadOnly && d.m_nNumBlocks == 0;
    tm.m_bCompareNothing = d.m_bCompareNothing;
    tm.m_bSame = d.m_bSame;
}

// A plain input holding a NUL is a binary file: read as rows it would show as garbage, so the compare is
// refused with the notice a drop of such a file gives. UTF-32 holds NULs too: the loader reads it only when the
// user chose it for the side, and then it is no binary input, whatever mark it starts with.
bool AnyBinaryInput(const vdSessionDetails& d)
{
    const auto chosenUtf32 = [&d](int n) {
        const unsigned cp = ChosenCodePage(d, n);
        return cp == ENC_UTF32LE || cp == ENC_UTF32BE;
    };
    for (int n = 1; n <= kTableSides; ++n)
        if (d.IsFileNameSet(n) && !IsDocument(d, n) && !chosenUtf32(n) &&
            korta_util::ProbeTextOrBinary(vd::ComparedPath(d, n)) == korta_util::kProbeBinary)
            return true;
    return false;
}

// A side that names another file than the one compared last has none of the rows its anchor meant: the
// alignment goes.
void ForgetAnchorsOfChangedSides(vdCompareSession& s, const vdSessionDetails& d, const CTableMode& tm)
{
    for (int n = 1; n <= kTableSides; ++n) {
        const std::wstring named = d.IsFileNameSet(n) ? vd::ComparedPath(d, n) : std::wstring();
        if (!IsDocument(d, n) && named != tm.GetFileName(n)) {
            s.m_nTextAlignedLeft = s.m_nTextAlignedCentral = s.m_nTextAlignedRight = -1;
            return;
        }
    }
}

} // namespace

int TablePath(JobRun& run, bool bOutputMode)
{
    vdCompareSession& s = run.session;
    vdSessionDetails& d = *s.GetSessionDetails();
    CTableMode& tm = *d.GetTableMode();
    CTableWrapper& wrapper = tm.m_TableWrapper;
    if (bOutputMode)
        s.m_bForbidAnyProgresses = true;
    bool justRefill = std::exchange(tm.m_bJustReFill, false);
    if (s.m_nTextAlignedRight < 0 && s.m_nTextAlignedLeft < 0 && s.m_nTextAlignedCentral >= 0)
        s.m_nTextAlignedLeft = s.m_nTextAlignedCentral = s.m_nTextAlignedRight = -1;

    // A refill keeps the sides' files; a compare reads them as the record names them now.
    if (!justRefill)
        ForgetAnchorsOfChangedSides(s, d, tm);
    // A server's file is read through a new local copy each time the sides are read anew; a refill keeps the
    // copy that carries the merges.
    if (!justRefill && !vd::FetchRemoteInputs(s, kTableSides, true)) {
        s.SendSetGoStateMessage(VD_GO_READY, false, false);
        return run.EndFailed();
    }
    if (!justRefill)
        for (int n = 1; n <= kTableSides; ++n)
            if (!IsDocument(d, n))
                tm.SetInputFile(n, d.IsFileNameSet(n) ? vd::ComparedPath(d, n) : std::wstring());
    // One side named alone is shown as read, against an empty side, and is nothing to compare yet.
    const bool alone = !justRefill && d.IsFileNameSet(1) != d.IsFileNameSet(2);
    if (alone)
        tm.SetEmptySide(d.IsFileNameSet(1) ? 2 : 1);
    const bool document1 = d.IsFileNameSet(1) && IsDocument(d, 1);
    const bool document2 = d.IsFileNameSet(2) && IsDocument(d, 2);
    if ((document1 && !OpenTableDocument(s, d, tm, 1)) || (document2 && !OpenTableDocument(s, d, tm, 2))) {
        s.SendSetGoStateMessage(VD_GO_READY, false, false);
        return run.EndFailed();
    }
    if (document1 || document2)
        tm.SetCodeIcon(1);

    if (!justRefill && AnyBinaryInput(d)) {
        vd::TakeEarlyTableCompare(std::nullopt);
        wrapper.CloseAllTableData();
        s.m_sCompareError = _("Null Character Found").ToStdWstring();
        s.SendSetGoStateMessage(VD_GO_READY, false, false);
        return run.EndFailed();
    }

    s.ResetSwitchTextCompareIgnore();
    wrapper.SetFST(tm.m_bFirst, tm.m_bSecond);
    const bool loadOnly = run.params->bNoCompareOnLoad != 0 || alone;
    // The files about to be read are what the session shows from here on; a refill reads none.
    if (!justRefill)
        s.RecordTimesOnRead();
    // The compare the program started for these files before this session was there, when it is this one.
    std::unique_ptr<CResult> earlyRows, earlyColumns;
    const bool early = !justRefill && !document1 && !document2 && TakeEarlyCompare(s, d, tm, loadOnly, earlyRows,
                                                                                   earlyColumns);
    // A stop while the early compare was awaited ends here, before the files are read again.
    if ((!early && s.IsStopRequested()) || (!early && !ReadTables(s, d, tm, justRefill))) {
        wrapper.CloseAllTableData();
        return run.EndFailed();
    }
    s.m_bForbidStatusUpdate = false;
    tm.m_bConvertorEnabled = true;
    // A refill without tables to show compares after all.
    if (justRefill && (!tm.m_pResultRow || !tm.m_pResultCol))
        justRefill = false;

    auto rows = std::make_unique<CResult>(&s);
    auto columns = std::make_unique<CResult>(&s);
    const bool bothFiles = tm.m_pF1 && tm.m_pF2;
    if (!justRefill) {
        if (s.IsStopRequested()) {
            wrapper.CloseAllTableData();
            return run.EndFailed();
        }
        int error = 0;
        bool compared = loadOnly || early;
        if (early) {
            rows = std::move(earlyRows);
            columns = std::move(earlyColumns);
        } else if (!loadOnly && bothFiles) {
            wrapper.SetIgnoreOptions(d.m_stTableIgnoreOptions);
            compared = wrapper.Compare(0, 1, rows.get(), columns.get(), &error, false) != 0;
        }
        // A compare that could not be made ends with its reason: it never shows as tables without differences.
        if (!compared || s.IsStopRequested()) {
            rows->Clear(true, false);
            wrapper.CloseAllTableData();
            if (error == CTableWrapper::kErrorOutOfMemory) {
                s.m_sCompareError = OutOfMemoryError();
                return run.EndFailed(VD_COMPARE_OUT_OF_MEMORY);
            }
            if (!bothFiles)
                d.m_bCompareNothing = true; // a side read alone: nothing to compare, nothing unreadable
            else if (!s.IsStopRequested())
                s.m_sCompareError =
                    wxString::Format(_("The files could not be compared (error %d)."), error).ToStdWstring();
            return run.EndFailed();
        }
        rows->Reset();
        rows->UpdateAuxTable();
        columns->UpdateAuxTable();
        s.m_bCriticalSection = 1;
        std::swap(tm.m_pResultRow, rows);
        std::swap(tm.m_pResultCol, columns);
        s.m_bCriticalSection = 0;
        RecordOutcome(d, tm, loadOnly);
        if (s.IsStopRequested()) {
            wrapper.CloseAllTableData();
            return run.EndFailed();
        }
    }
    // rows and columns now hold the lists the compare replaced (or the unused new ones of a refill).
    rows.reset();
    columns.reset();

    if (!bothFiles) {
        d.m_bCompareNothing = true;
        return run.EndFailed();
    }
    // The early compare hands its grid tables over built.
    const bool built = early && wrapper.IsInited();
    bool abortOnNoMemory = false;
    if (!built && !wrapper.InitWithChangedCells(tm.m_pResultRow.get(), tm.m_pResultCol.get(), abortOnNoMemory)) {
        SetCannotLoad(s);
        return run.EndFailed();
    }
    if (s.IsStopRequested() || abortOnNoMemory) {
        wrapper.CloseAllTableData();
        if (abortOnNoMemory)
            s.m_sCompareError = OutOfMemoryError();
        return run.EndFailed();
    }
    if (!s.PostAndWait(vdxEVT_INIT_ALL) || s.IsStopRequested()) {
        wrapper.CloseAllTableData();
        return run.EndFailed();
    }
    return VD_COMPARE_DONE;
}

} // namespace job_steps
