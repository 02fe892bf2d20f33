// Table ignore options: copying and storing them, column names, and reading the ignore-columns and -rows texts.
#include "table/TableIgnoreOptions.h"

#include "foundation/text/CaseFold.h"

namespace korta_util {

namespace {

// GetTableIgnoreSubItems does not split at this character, so a stored column text has to pass
// through ConvertTableIgnoreOptions with bForControl set before its items can be read.
constexpr wchar_t kStoredSeparator = 0x0008;
constexpr int kLetters = 26;

// Reads one more letter of a column name into `value`; false for anything but A-Z, or a number past any sheet.
bool AddColumnLetter(long long& value, unsigned long c)
{
    if (c < 'A' || c > 'Z')
        return false;
    // Letters count from 1 to 26, not from 0, so "AA" differs from "A": 1 * 26 + 1 = 27.
    value = value * kLetters + static_cast<long long>(c - 'A' + 1);
    // Checked after each letter, so the next multiplication cannot overflow and the callers' cast
    // to int keeps the value.
    return value <= 0x7fffffff;
}

bool IsItemSeparator(wchar_t c) { return c == ',' || c == ':' || c == ';' || c == '|'; }

wxString Extension(const wxString& path)
{
    // Searches from the end, so "a.tar.xls" gives "xls"; a name without a dot gives an empty
    // extension, which matches no kind below.
    const int dot = path.Find('.', true);
    return dot == wxNOT_FOUND ? wxString() : path.Mid(dot + 1).Lower();
}

} // namespace

int CopyTableIgnoreOptions(stTableIgnoreOptions& dst, const stTableIgnoreOptions& src)
{
    // Has to be worked out before the assignments, after which both records would agree. The
    // column name lists are neither compared nor copied.
    const int differed = dst.m_bIgnoreCase != src.m_bIgnoreCase || dst.m_sIgnoreColumns != src.m_sIgnoreColumns ||
                         dst.m_sIgnoreRows != src.m_sIgnoreRows ||
                         dst.m_sIgnoreCellsContaining != src.m_sIgnoreCellsContaining;
    dst.m_sIgnoreColumns = src.m_sIgnoreColumns;
    dst.m_sIgnoreRows = src.m_sIgnoreRows;
    dst.m_sIgnoreCellsContaining = src.m_sIgnoreCellsContaining;
    dst.m_bIgnoreCase = src.m_bIgnoreCase;
    return differed;
}

wxString ConvertTableIgnoreOptions(const wxString& sText, bool bForControl)
{
    wxString converted = sText;
    if (bForControl)
        converted.Replace(wxString(kStoredSeparator), ";");
    else
        converted.Replace(";", wxString(kStoredSeparator));
    return converted;
}

int GetTableColumnName(double dColumn, wxString& sName)
{
    sName.clear();
    // Written as a negation so that NaN is turned away too, before the cast to an integer.
    if (!(dColumn >= 1))
        return 1;
    auto n = static_cast<unsigned long long>(dColumn);
    while (n > 0) {
        // Taking 1 off first makes the remainder run from 0 to 25. For 28: 27 % 26 = 1 gives "B",
        // then 27 / 26 = 1 gives "A" in front of it, so "AB".
        sName.Prepend(wxUniChar('A' + (n - 1) % kLetters));
        n = (n - 1) / kLetters;
    }
    return 1;
}

int GetTableColumnNumByName(const wxString& sName)
{
    if (sName.empty())
        return -1;
    long long value = 0;
    for (wxUniChar c : sName)
        if (!AddColumnLetter(value, c.GetValue()))
            return -1;
    return static_cast<int>(value - 1);
}

int GetTableColumnNumByTypedName(const wxString& sName)
{
    return GetTableColumnNumByName(wxString(vd::UpperCase(sName.ToStdWstring())));
}

int GetXlsCellColumn(std::string_view reference)
{
    // Read byte by byte, as the workbook holds it: every cell of a sheet has one, and a byte of a longer UTF-8
    // character is no capital letter either.
    long long value = 0;
    // Digits are skipped wherever they stand. A reference without letters leaves value at 0 and so
    // returns -1.
    for (const char c : reference)
        if ((c < '0' || c > '9') && !AddColumnLetter(value, static_cast<unsigned char>(c)))
            return -1;
    return static_cast<int>(value - 1);
}

int AddColumnsRange(const wxString& sFirstPart, const wxString& sLastPart, CStringListW& vwsIgnoreItems,
                    const CStringListW& vwsColumnsNames)
{
    if (sFirstPart.empty() || sLastPart.empty() || vwsColumnsNames.empty())
        return 0;
    // Collected aside and handed over once the last name is found, so a failed range leaves
    // vwsIgnoreItems as it was and the caller can treat the text as a plain name.
    CStringListW range;
    bool started = false;
    for (const std::wstring& name : vwsColumnsNames) {
        if (name.empty())
            continue;
        if (!started) {
            if (vd::EqualNoCase(name, sFirstPart.ToStdWstring())) {
                started = true;
                range.push_back(name);
            }
            // The last name is looked for among the names after the first, so a range has to run
            // forward in the list.
            continue;
        }
        range.push_back(name);
        if (vd::EqualNoCase(name, sLastPart.ToStdWstring())) {
            vwsIgnoreItems.insert(vwsIgnoreItems.end(), range.begin(), range.end());
            return 1;
        }
    }
    return 0;
}

int GetTableIgnoreSubItems(const wchar_t* pwsIgnoreString, CStringListW& vwsIgnoreItems,
                           const CStringListW* pvwsColumnsNames)
{
    vwsIgnoreItems.clear();
    if (!pwsIgnoreString || !*pwsIgnoreString)
        return 0;
    const std::wstring text = pwsIgnoreString;
    const std::size_t len = text.length();
    std::wstring item;
    std::size_t i = 0;
    while (i < len) {
        const wchar_t c = text[i];
        if (IsItemSeparator(c)) {
            if (!item.empty())
                vwsIgnoreItems.push_back(item);
            item.clear();
            ++i;
            continue;
        }
        if (c != '-') {
            item += c;
            ++i;
            continue;
        }
        // A dash that ends the text discards the item it follows: "A,B-" yields just "A".
        if (i == len - 1) {
            item.clear();
            break;
        }
        // The item may already hold dashes that formed no range; the range's first name starts
        // after the last of them.
        const std::size_t dash = item.rfind('-');
        const std::wstring first = dash == std::wstring::npos ? item : item.substr(dash + 1);
        std::size_t j = i + 1;
        while (j < len && !IsItemSeparator(text[j]) && text[j] != '-')
            ++j;
        const std::wstring second = text.substr(i + 1, j - i - 1);
        if (pvwsColumnsNames && AddColumnsRange(first, second, vwsIgnoreItems, *pvwsColumnsNames)) {
            item.clear();
            // Whatever follows the range up to the next separator is dropped: "B-D-F" adds B to D
            // and ignores "-F".
            while (j < len && !IsItemSeparator(text[j]))
                ++j;
            // Steps over the separator too; at the end of the text this is len + 1, which still
            // ends the loop.
            i = j + 1;
            continue;
        }
        // No range, so the dash belongs to the name: "first-name" stays one item unless its halves
        // name a range of columns.
        item += c;
        ++i;
    }
    if (!item.empty())
        vwsIgnoreItems.push_back(item);
    return vwsIgnoreItems.empty() ? 0 : 1;
}

int GetTableIgnoreItems(const wchar_t* pwsIgnoreString, mpTableIgnoreItems& ignoreItems, bool bColumn,
                        const CStringListW* pvwsColumnsNames, const CStringListW* pRowData)
{
    if (!pwsIgnoreString)
        return 0;
    // Rows know no ranges, since anything but a digit just ends a number: "3-5" marks rows 3 and
    // 5. Entries are added to ignoreItems, which is not cleared here.
    if (!bColumn) {
        int nonDigit = 0;
        long long number = -1;
        // The terminating null passes through the body as well, so that a number at the very end
        // is stored before the loop stops.
        for (const wchar_t* p = pwsIgnoreString;; ++p) {
            if (*p >= '0' && *p <= '9') {
                number = (number < 0 ? 0 : number) * 10 + (*p - '0');
                // Capping at each digit keeps a long run of digits from overflowing and the cast
                // to int in range.
                if (number > 0x7fffffff)
                    number = 0x7fffffff;
                continue;
            }
            if (number >= 0)
                ignoreItems[static_cast<int>(number)] = true;
            number = -1;
            if (!*p)
                break;
            nonDigit = 1;
        }
        return nonDigit;
    }
    CStringListW items;
    GetTableIgnoreSubItems(pwsIgnoreString, items, pvwsColumnsNames);
    // With a header row the items are matched against its cells alone: "B" then means a column
    // captioned "B", not the second column.
    const bool header = pRowData && !pRowData->empty();
    int set = 0;
    for (const std::wstring& item : items) {
        const int number = GetTableColumnNumByTypedName(item);
        if (number >= 0 && !header) {
            ignoreItems[number] = true;
            set = 1;
            continue;
        }
        if (!header)
            continue;
        for (std::size_t k = 0; k < pRowData->size(); ++k)
            if (vd::EqualNoCase((*pRowData)[k], item)) {
                ignoreItems[static_cast<int>(k)] = true;
                set = 1;
                // Of several columns with the same caption, the first is marked.
                break;
            }
    }
    return set;
}

void GetColumnDiffIndicator(wxString& sDiff, bool bLeft, unsigned char ucDiffMain, unsigned char ucDiffPair,
                            bool bHTMLMode)
{
    wxString symbol;
    if (ucDiffMain == 1 && ucDiffPair == 1)
        symbol = "*";
    else if (ucDiffMain == 1 && ucDiffPair == 2)
        symbol = bLeft ? (bHTMLMode ? "&lt;!" : "<!") : (bHTMLMode ? "!&gt;" : "!>");
    else if (ucDiffMain == 2)
        symbol = "!";
    // Kinds that match no case above, such as 0 for the main column, leave sDiff untouched. In
    // HTML the gap is a non-breaking space, as a plain one could be collapsed.
    if (!symbol.empty())
        sDiff << (bHTMLMode ? "&nbsp;" : " ") << symbol;
}

int GetNonTXTType(const wchar_t* pwcsFileName)
{
    if (!pwcsFileName)
        return 0;
    const wxString ext = Extension(pwcsFileName);
    if (ext == "doc" || ext == "docx" || ext == "rtf" || ext == "odt")
        return 1;
    if (ext == "xls" || ext == "xlsx" || ext == "ods")
        return 2;
    return ext == "pdf" ? 4 : 0;
}

int TestDocXOOName(const wxString& sPath)
{
    // The position in this list is the returned number, so reordering or inserting entries changes
    // what callers get; the loop bound has to follow its length.
    static const char* const kKinds[] = {"doc", "docx", "odt", "rtf", "xls", "xlsx", "ods"};
    const wxString ext = Extension(sPath);
    for (int k = 0; k < 7; ++k)
        if (ext == kKinds[k])
            return k;
    return -1;
}

} // namespace korta_util
