// The encodings array and the name lists built from the encoding table.
#include "foundation/encoding/EncodingList.h"

#include <wx/intl.h>

// Builds the encoding lists for menus and choosers. The menu array goes group by group through two
// null-terminated arrays that are read with the same index, so their order must match. The plain
// name lists instead follow the lookup table's own row order, through one shared walk.
const wchar_t* const categoryIds[] = {kGroupUnicode, kGroupWestern, kGroupEastCentral,
                                      kGroupEastAsian, kGroupSouthAsian, kGroupMiddleEastern, nullptr};

// Static data is set up before any catalogue is loaded, where the translation of a text is the text
// itself; shown labels go through the lookup again, so they follow the loaded language.
const wchar_t* const categoryNames[] = {kGroupUnicode, kGroupWestern, kGroupEastCentral,
                                        kGroupEastAsian, kGroupSouthAsian, kGroupMiddleEastern, nullptr};

std::wstring GetEncodingLabel(vdFileEncoding encoding)
{
    std::wstring label = GetCommonEncodingName(encoding).ToStdWstring();
    wxString description = GetEncodingDescription(encoding);
    if (!description.empty())
        label += L" - " + description.ToStdWstring();
    return label;
}

// Differs from GetEncodingLabel only in the parentheses around the common name; without a
// description the parenthesised name stands alone.
std::wstring GetEncodingFullName(vdFileEncoding encoding)
{
    std::wstring name = L"(" + GetCommonEncodingName(encoding).ToStdWstring() + L")";
    wxString description = GetEncodingDescription(encoding);
    if (!description.empty())
        name += L" - " + description.ToStdWstring();
    return name;
}

void CreateEncodingsArray(std::vector<stEncodingData>& encodings, int startMenuId, int endMenuId)
{
    int count = 0;
    for (int group = 0; categoryIds[group]; ++group) {
        std::vector<vdFileEncoding> ids;
        GetEncodings(categoryIds[group], ids);
        if (ids.empty())
            continue;
        std::wstring groupLabel = wxGetTranslation(categoryNames[group]).ToStdWstring();
        for (vdFileEncoding id : ids) {
            stEncodingData entry;
            entry.wsEncoding_ = GetEncodingLabel(id);
            // The field receives the vdFileEncoding id itself.
            entry.uiCodePage_ = id;
            entry.uiCmdId_ = static_cast<unsigned int>(startMenuId + count);
            entry.wsCategory_ = groupLabel;
            entry.wsCommonName_ = GetCommonEncodingName(id).ToStdWstring();
            encodings.push_back(std::move(entry));
            ++count;
            // endMenuId is inclusive: with 100 to 102, the third entry gets 102, then 103 exceeds
            // the end and the remaining encodings are left out.
            if (startMenuId + count > endMenuId)
                return;
        }
    }
}

namespace {

// Rows before the UTF-8 row are skipped; from there on each row is visited until the ENC_NONE row,
// which must exist to end the loop.
template <typename Visit> void ForEachListedEncoding(Visit visit)
{
    bool started = false;
    for (const vdFileEncodingTable* row = GetEncodingLookupTable(); row->encoding != ENC_NONE; ++row) {
        started = started || row->encoding == ENC_UTF8;
        if (started)
            visit(row->encoding);
    }
}

} // namespace

void GetAvailableEncodingNames(std::vector<wxString>& names)
{
    ForEachListedEncoding([&](vdFileEncoding id) { names.emplace_back(GetEncodingFullName(id)); });
}

void GetAvailableEncodingNames(wxArrayString& names)
{
    ForEachListedEncoding([&](vdFileEncoding id) { names.Add(GetEncodingFullName(id)); });
}

// Keys count from 0 in the same walk as the name lists, so a key equals the position of that name
// in a list that was empty before filling. Existing entries under these keys are overwritten; the
// map is not cleared.
void GetAvailableEncodingNamesAndEncodings(std::map<int, stEncodingAndName>& encodings)
{
    int key = 0;
    ForEachListedEncoding([&](vdFileEncoding id) {
        encodings[key++] = stEncodingAndName{id, GetEncodingFullName(id)};
    });
}
