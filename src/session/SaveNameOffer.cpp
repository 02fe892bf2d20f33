// The name a save dialog starts with for a slot: its own file, a free name beside its document, or a temporary
// file's name alone.
#include "session/SaveNameOffer.h"

#include <wx/filename.h>

#include "archives/ArchivePanes.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/UniqueNames.h"
#include "session/SessionDetails.h"

namespace vd {

namespace {

// One bit of m_wNonTXT, tested with &, so a workbook is recognised whatever other bits are set.
constexpr unsigned short kSpreadsheet = 2;

bool ValidSlot(int slot)
{
    return slot >= 1 && slot <= 3;
}

} // namespace

// An invalid slot and a slot with no name both give false, so a caller can't take either for the
// user's own file.
bool SlotHasFileOfItsOwn(const vdSessionDetails& d, int slot)
{
    if (!ValidSlot(slot))
        return false;
    const auto at = static_cast<std::size_t>(ZeroBasedOf(slot));
    return !d.GetFileName(slot).empty() && !d.m_wNonTXT[at] && !d.m_bSnippetsTempFile[at] && !d.m_bPagePath[at];
}

// Gives an empty name unless the slot's m_wNonTXT is set; that same value tells CreateFileName
// what kind of document it has.
std::wstring NameBesideDocument(const vdSessionDetails& d, int slot, const std::wstring& taken1,
                                const std::wstring& taken2)
{
    if (!ValidSlot(slot) || !d.m_wNonTXT[static_cast<std::size_t>(ZeroBasedOf(slot))])
        return std::wstring();
    wxString document(d.GetNonTXTName(slot));
    wxString taken[2] = {taken1, taken2};
    return korta_util::CreateFileName(document, d.m_wNonTXT[static_cast<std::size_t>(ZeroBasedOf(slot))], &taken[0],
                                      &taken[1], true, false)
        .ToStdWstring();
}

std::wstring CsvBesideWorkbook(const vdSessionDetails& d, int slot, const std::wstring& taken)
{
    if (!ValidSlot(slot) || !(d.m_wNonTXT[static_cast<std::size_t>(ZeroBasedOf(slot))] & kSpreadsheet))
        return std::wstring();
    wxString csv(d.GetNonTXTName(slot));
    // UpdateSaveName changes csv in place. When it refuses, the empty result makes OfferedSaveName
    // fall back to NameBesideDocument.
    return korta_util::UpdateSaveName(csv, kSpreadsheet, taken) ? csv.ToStdWstring() : std::wstring();
}

// The converted document is tried first. For a PDF with sheetsAsCsv set, CsvBesideWorkbook gives
// an empty name because the spreadsheet bit is missing, and NameBesideDocument gives the text
// file's name instead.
std::wstring OfferedSaveName(const vdSessionDetails& d, int slot, bool sheetsAsCsv, const std::wstring& taken)
{
    if (!ValidSlot(slot))
        return std::wstring();
    if (d.m_wNonTXT[static_cast<std::size_t>(ZeroBasedOf(slot))]) {
        const std::wstring csv = sheetsAsCsv ? CsvBesideWorkbook(d, slot, taken) : std::wstring();
        return csv.empty() ? NameBesideDocument(d, slot, taken) : csv;
    }
    const std::wstring name = d.GetFileName(slot);
    if (SlotHasFileOfItsOwn(d, slot) && !vdArchivePanes::IsAbandonedCopy(name))
        return name;
    // Leaves only the last part: /tmp/s1/page.htm is offered as page.htm.
    return wxFileName(name).GetFullName().ToStdWstring();
}

} // namespace vd
