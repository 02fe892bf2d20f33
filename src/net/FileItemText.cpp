// The entry's text form and sort orders.
#include "net/FileItemText.h"

#include <cwchar>
#include <iterator>
#include <vector>

#include <wx/tokenzr.h>

#include "foundation/text/HexCodec.h"
#include "net/RemoteValues.h"

namespace korta {

namespace {

// The position in this table is the numeric value of the kind: ToString indexes it with the cast
// FileItemType, and FromString casts the found position back. An entry moved or inserted here
// without the same change in the enum would give kinds the wrong names, and a renamed one would no
// longer match texts already stored.
constexpr const wchar_t* kFileItemTypeNames[] = {
    L"FileItemTypeAccount", L"FileItemTypeUpDir",    L"FileItemTypeStatus",        L"FileItemTypeDirectory",
    L"FileItemTypeLink",    L"FileItemTypeLinkFile", L"FileItemTypeLinkDirectory", L"FileItemTypeFile"};

constexpr const char* kDateTimeFormat = "%Y-%m-%dT%H:%M:%S";

wxString Hex(const wxString& text) { return korta_util::ToHexString(text); }

wxString Flag(bool value)
{
    wxString text;
    ToString(value, text);
    return text;
}

// Names that differ only in letter case compare as equal both ways, so their relative order is
// left to the sort algorithm.
bool LessNoCase(const wxString& a, const wxString& b) { return a.Lower() < b.Lower(); }

bool Earlier(const wxDateTime& a, const wxDateTime& b)
{
    // An unknown date counts as the earliest.
    if (!a.IsValid())
        return b.IsValid();
    // Reached with a valid `a` only. Together with the line above this gives false both ways for
    // two unknown dates, and IsEarlierThan, which needs valid operands, runs only when both are
    // known.
    return b.IsValid() && a.IsEarlierThan(b);
}

} // namespace

void ToString(FileItemType value, wxString& text)
{
    const int index = static_cast<int>(value);
    if (index >= 0 && index < static_cast<int>(std::size(kFileItemTypeNames)))
        text = kFileItemTypeNames[index];
}

void FromString(FileItemType& value, const wxString& text)
{
    // The match is exact, letter case included.
    for (std::size_t i = 0; i < std::size(kFileItemTypeNames); ++i)
        if (text == kFileItemTypeNames[i]) {
            value = static_cast<FileItemType>(i);
            return;
        }
}

void ToString(const FileItem& item, wxString& text)
{
    wxString type;
    ToString(item.type, type);
    // An unknown date is stored as the hex of "T". That does not parse with the date format, so
    // reading it back leaves the target's date alone.
    const wxString when = item.dateTime.IsValid() ? item.dateTime.Format(kDateTimeFormat) : wxString("T");
    // The order of this list is the format, because FromString reads by position; a new field
    // belongs at the end so that older texts still read. Hex keeps a "|" inside a name from
    // splitting the field. The account id is written raw, so it must hold no "|".
    const wxString fields[] = {
        item.accountId,
        Hex(item.fullRemoteFilePath),
        Hex(item.name),
        Hex(item.date),
        Hex(item.typeDescription),
        Hex(item.localPath),
        Hex(item.fullLocalFilePath),
        Hex(item.remotePath),
        Hex(item.url),
        Hex(item.uid),
        wxString::Format("%lld", item.size),
        wxString::Format("%d", item.permissions),
        Hex(when),
        type,
        Flag(item.fullPathOnly),
        Flag(item.newDir),
        Flag(item.newFile),
        Flag(item.success),
        Flag(item.dir),
        Flag(item.bTryToCreate),
        Flag(item.bShowProgressDialog),
        Hex(item.sCRC),
    };
    text.clear();
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // The separator goes between fields, not after the last. When sCRC is empty the text ends
        // in "|", which reads back as 21 fields and leaves the target's sCRC unchanged.
        if (i > 0)
            text += '|';
        text += fields[i];
    }
}

void FromString(FileItem& item, const wxString& text)
{
    std::vector<wxString> fields;
    // The default mode keeps empty fields between separators and drops those after the last one.
    wxStringTokenizer pieces(text, "|");
    while (pieces.HasMoreTokens())
        fields.push_back(pieces.GetNextToken());
    // Positions count from 1, matching the order written by ToString. `field` indexes without a
    // check, so `has` must be asked first.
    const auto has = [&](std::size_t position) { return fields.size() >= position; };
    const auto field = [&](std::size_t position) { return fields[position - 1]; };
    const auto hex = [&](std::size_t position, wxString& out) {
        if (has(position))
            out = korta_util::FromHexString(field(position));
    };
    const auto flag = [&](std::size_t position, bool& out) {
        if (has(position))
            FromString(out, field(position));
    };
    if (has(1))
        item.accountId = field(1);
    hex(2, item.fullRemoteFilePath);
    hex(3, item.name);
    hex(4, item.date);
    hex(5, item.typeDescription);
    hex(6, item.localPath);
    hex(7, item.fullLocalFilePath);
    hex(8, item.remotePath);
    hex(9, item.url);
    hex(10, item.uid);
    if (has(11)) // the leading number; none gives 0
        item.size = std::wcstoll(field(11).wc_str(), nullptr, 10);
    if (has(12))
        FromString(item.permissions, field(12));
    if (has(13)) {
        wxDateTime when;
        wxString::const_iterator end;
        const wxString decoded = korta_util::FromHexString(field(13));
        // Parsing goes into a local, and text left over after the seconds is refused:
        // "2024-03-05T10:20:30Z" leaves the entry's date as it was.
        if (when.ParseFormat(decoded, kDateTimeFormat, &end) && end == decoded.end())
            item.dateTime = when;
    }
    if (has(14))
        FromString(item.type, field(14));
    flag(15, item.fullPathOnly);
    flag(16, item.newDir);
    flag(17, item.newFile);
    flag(18, item.success);
    flag(19, item.dir);
    flag(20, item.bTryToCreate);
    flag(21, item.bShowProgressDialog);
    hex(22, item.sCRC);
}

bool FileItemSort(const FileItem& item1, const FileItem& item2, FileItemSortType type)
{
    // The kind is compared before the sort type is looked at, so the reverse orders turn round the
    // entries within a kind but not the kinds themselves.
    if (item1.type != item2.type)
        return static_cast<int>(item1.type) < static_cast<int>(item2.type);
    switch (type) {
    case SORT_NAME: return LessNoCase(item1.name, item2.name);
    case SORT_SIZE: return item1.size < item2.size;
    case SORT_DATE: return Earlier(item1.dateTime, item2.dateTime);
    case SORT_TYPE: return LessNoCase(item1.typeDescription, item2.typeDescription);
    // The reverse orders swap the arguments instead of negating the result. Equal entries thus
    // still give false both ways, which std::sort requires of a comparison.
    case SORT_NAME_REVERSE: return LessNoCase(item2.name, item1.name);
    case SORT_SIZE_REVERSE: return item2.size < item1.size;
    case SORT_DATE_REVERSE: return Earlier(item2.dateTime, item1.dateTime);
    case SORT_TYPE_REVERSE: return LessNoCase(item2.typeDescription, item1.typeDescription);
    default: return false;
    }
}

// Letter case counts here, so "B" comes before "a", unlike with SORT_NAME.
bool SortByName(const FileItem& item1, const FileItem& item2) { return item1.name < item2.name; }
bool SortBySize(const FileItem& item1, const FileItem& item2) { return item1.size < item2.size; }
bool SortByDate(const FileItem& item1, const FileItem& item2) { return Earlier(item1.dateTime, item2.dateTime); }
bool SortByType(const FileItem& item1, const FileItem& item2) { return item1.typeDescription < item2.typeDescription; }

} // namespace korta
