// The name a save dialog starts with for a slot whose working file may not be a file of the user's own.
#pragma once

#include <string>

class vdSessionDetails;

namespace vd {

// Whether a slot's working file is the file the user gave: not a converted document's text, a snippet's or a
// page's temporary file, all of which lie in the session's temporary folder and go with the session.
bool SlotHasFileOfItsOwn(const vdSessionDetails& d, int slot);
// A free name beside a converted slot's document (a PDF a text file of its name), kept clear of the names
// taken; empty for a slot that is not converted.
std::wstring NameBesideDocument(const vdSessionDetails& d, int slot, const std::wstring& taken1 = {},
                                const std::wstring& taken2 = {});
// A sheet's text as a CSV file beside its workbook, kept clear of `taken`; empty for a slot without a workbook.
std::wstring CsvBesideWorkbook(const vdSessionDetails& d, int slot, const std::wstring& taken = {});
// What a save dialog offers for a slot: its own file; beside its document a converted one's (a workbook's sheet
// as a CSV file with sheetsAsCsv); any other temporary file, and a copy taken out of an archive, by its name
// alone, so that the dialog opens where the user saves rather than in a folder that goes away. A name beside a
// document is kept clear of `taken` (one offered to another slot).
std::wstring OfferedSaveName(const vdSessionDetails& d, int slot, bool sheetsAsCsv, const std::wstring& taken = {});

} // namespace vd
