// What one folder result row says: its per-side codes, its overall result, the identity, difference and
// existence tests, and the text of its cells.
#pragma once

#include <array>
#include <cstdint>

#include <wx/string.h>

#include "folders/FolderRecords.h"

class vdFolderSession;

// The sides of a session that take part: its file name flags, side 3 only in the three-way mode.
std::array<bool, 3> LoadedSides(const vdFolderSession& session);

namespace korta_util {

// The three per-side codes (1 to 22, 0 for a side not loaded) of a status; answers the folder bit.
bool DecodeDirStatus(std::uint64_t dwStatus, const bool loaded[3], unsigned char codes[3]);
// Writes the row's codes and answers its result: 1 different, 2 identical on every loaded side, 0 the same
// name but not all identical, plus 8 when present everywhere without a compare (on a root row, or when not
// identical); 8 alone when fewer than two of sides 1 and 2 take part. bStore keeps it in btAuxFlags.
int GetDirResultStatusData(directory_result_file_data* pData, const bool loaded[3], bool bStore);
// 1 when the status means identical on every loaded side.
int IsIdentical(std::uint64_t dwStatus, const bool loaded[3]);
// 0 when the row counts as identical or of the same name on every loaded side, 1 when it is a difference.
int IsNotIdenticalOrName(int index, std::uint64_t dwStatus, bool bStatusOnly, const bool loaded[3]);
// 0 when the row exists on every loaded side; an absent folder counts as missing only with bFolder.
int IsNotExist(int index, bool bFolder, const directory_result_file_data* pData, const bool loaded[3],
               int iCompareMode);
// The codes shown for the pairs of sides 1-2 and 2-3, read from the centre side.
void GetDirStatus2(const directory_result_file_data* pData, unsigned char& btStatus12, unsigned char& btStatus23);
// The text of a cell (column ids 1 name, 2 size, 3 date, 4 CRC, 5 action, 6 type, 7 status) of pane 1..3; a
// text report's name column is indented by the row's depth.
wxString GetItemText(const directory_result_file_data* pData, int pane, int column, bool bTextReport, double depth,
                     const wchar_t* ptcszHtmlSpace, const wxString actions[5]);

} // namespace korta_util
