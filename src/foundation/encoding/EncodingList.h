// The encodings array (menu entries with command ids) and the full-name lists built from the encoding table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "foundation/encoding/EncodingTable.h"

// The group texts in menu order, closed by a null entry.
extern const wchar_t* const categoryIds[];
// The same texts as first passed through the translation lookup; shown labels are translated again.
extern const wchar_t* const categoryNames[];

// One entry of the encodings array.
struct stEncodingData {
    std::wstring wsEncoding_;   // common name, then " - " and the description when there is one
    vdFileEncoding uiCodePage_ = ENC_NONE;
    unsigned int uiCmdId_ = 0;  // menu command id
    std::wstring wsCategory_;   // translated group label
    std::wstring wsCommonName_;
};

// A value of the options dialog's encoding map.
struct stEncodingAndName {
    vdFileEncoding encoding_ = ENC_NONE;
    std::wstring wsName_;
};

// Label of an encoding in menus: the common name, plus " - " and the description when not empty.
std::wstring GetEncodingLabel(vdFileEncoding encoding);
// Full name in the name lists: "(common name)", plus " - " and the description when not empty.
std::wstring GetEncodingFullName(vdFileEncoding encoding);

// Appends entries for all grouped encodings, group by group, with ids from startMenuId while they
// do not exceed endMenuId. The vector is not cleared.
void CreateEncodingsArray(std::vector<stEncodingData>& encodings, int startMenuId, int endMenuId);

// Append the full names of the encodings from UTF-8 to the last row, in table order.
void GetAvailableEncodingNames(std::vector<wxString>& names);
void GetAvailableEncodingNames(wxArrayString& names);
// The same rows under the keys 0, 1, 2...: id and full name.
void GetAvailableEncodingNamesAndEncodings(std::map<int, stEncodingAndName>& encodings);
