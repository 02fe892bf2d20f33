// COODocumentProcessor: the spreadsheet readers. Every sheet of a zipped workbook or an open-document spreadsheet
// becomes TAB-separated text, one file per sheet or all sheets behind divider blocks in one file.
#include "table/OODocumentProcessor.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/intl.h>

#include "foundation/encoding/WideNarrowConversion.h"
#include "foundation/files/FileOps.h"
#include "foundation/files/FileTests.h"
#include "foundation/text/NumberFormat.h"
#include "foundation/text/XmlNodeHelpers.h"
#include "table/Delimiters.h"
#include "table/ResultFile.h"
#include "table/TableData.h"
#include "table/TableIgnoreOptions.h"

namespace {

// The most text the cells of one row hold, their repeats counted once: far past any sheet a person made, it keeps
// a crafted one (spaces by the ten thousand in every cell) from taking the memory while its row is read.
constexpr std::size_t kMaxRowText = std::size_t{16} << 20;

// The widest sheet a spreadsheet holds; cell references and repeat counts beyond it come from crafted files.
constexpr std::size_t kMaxColumns = 16384;
constexpr long kMaxRows = 1048576;

bool Exists(const wxString& path) { return korta_util::IsFileExistW(path.wc_str(), true); }

// A sheet name used as part of a path must not lead out of the unpack folder.
bool IsPlainName(const wxString& name)
{
    return !name.empty() && name.Find('/') == wxNOT_FOUND && name.Find('\\') == wxNOT_FOUND && name != "." &&
           name != "..";
}

// The sheet's own file name in the unpack folder: its name with any path separator made harmless.
wxString SheetFileName(const wxString& name)
{
    wxString safe = name;
    safe.Replace("/", "_");
    safe.Replace("\\", "_");
    return safe + ".tmp";
}

// A cell as the table compare's sheet text holds it: a value holding a TAB or a line break, or starting with the
// quote, is one quoted field (its quotes doubled), so that the loader reads it as one cell where it stands. A
// text compare shows the values as they are. A quoted field is held in `quoted`.
std::string_view SheetField(std::string_view value, bool bForTextMode, std::string& quoted)
{
    const std::string quote(1, static_cast<char>(korta::kDelimitedTextQuote));
    if (bForTextMode || (value.find_first_of("\t\r\n") == std::string_view::npos && !value.starts_with(quote)))
        return value;
    quoted = korta_util::QuoteField(std::string(value), quote);
    return quoted;
}

std::string Utf8(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// The text of the node's first child when that is a text node, else empty; it lasts as long as the document.
std::string_view FirstChildText(const xmlNode* node)
{
    const xmlNode* child = node ? node->children : nullptr;
    const bool text = child && (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE);
    if (!text || !child->content)
        return {};
    return reinterpret_cast<const char*>(child->content);
}

// An open-document cell's text as the sheet shows it: its paragraphs joined by line breaks, each with all its
// text (spans, links and the like), its extra-space, tab and line-break elements as the characters they stand
// for, and without its annotations (comments on the cell, not its text). No more than `limit` bytes are kept;
// false when the text would be longer.
bool AppendOdsText(const xmlNode* node, std::string& out, std::size_t limit)
{
    for (const xmlNode* n = node ? node->children : nullptr; n; n = n->next) {
        const std::size_t room = out.size() < limit ? limit - out.size() : 0;
        std::size_t adds = 0;
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            adds = n->content ? std::strlen(reinterpret_cast<const char*>(n->content)) : 0;
            if (adds <= room)
                out += Utf8(n->content);
        } else if (n->type != XML_ELEMENT_NODE || vd::doc::IsElementExactly(n, "annotation")) {
            continue;
        } else if (vd::doc::IsElementExactly(n, "s")) {
            long count = 1;
            wxString::FromUTF8(vd::doc::XmlAttribute(n, "c")).ToLong(&count);
            // Spaces by the ten thousand from a few bytes.
            adds = static_cast<std::size_t>(std::clamp(count, 1L, 65535L));
            if (adds <= room)
                out.append(adds, ' ');
        } else if (const bool tab = vd::doc::IsElementExactly(n, "tab");
                   tab || vd::doc::IsElementExactly(n, "line-break")) {
            adds = 1;
            if (adds <= room)
                out += tab ? '\t' : '\n';
        } else if (!AppendOdsText(n, out, limit)) {
            return false;
        }
        if (adds > room)
            return false;
    }
    return true;
}

// False when the text would be longer than `limit` bytes.
bool OdsCellText(xmlNode* cell, std::string& text, std::size_t limit)
{
    bool first = true;
    for (xmlNode* p = vd::doc::FirstElement(cell->children); p; p = vd::doc::NextElement(p))
        if (vd::doc::IsElementExactly(p, "p")) {
            if (!first) {
                if (text.size() >= limit)
                    return false;
                text += '\n';
            }
            first = false;
            if (!AppendOdsText(p, text, limit))
                return false;
        }
    return true;
}

// A shared-string item's text: its own text element, or the texts of all its runs (rich text); phonetic
// readings are not part of it.
std::string SharedStringText(const xmlNode* item)
{
    std::string text;
    for (const xmlNode* n = item->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>("t")) == 0) {
            text += FirstChildText(n);
        } else if (xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>("r")) == 0) {
            for (const xmlNode* t = n->children; t; t = t->next)
                if (t->type == XML_ELEMENT_NODE && xmlStrcasecmp(t->name, reinterpret_cast<const xmlChar*>("t")) == 0)
                    text += FirstChildText(t);
        }
    }
    return text;
}

// The rows of an open-document table in document order, those inside header-row and row-group elements too.
void CollectOdsRows(xmlNode* parent, std::vector<xmlNode*>& rows)
{
    for (xmlNode* n = vd::doc::FirstElement(parent->children); n; n = vd::doc::NextElement(n)) {
        if (vd::doc::IsElementExactly(n, "table-row"))
            rows.push_back(n);
        else if (vd::doc::IsElementExactly(n, "table-header-rows") || vd::doc::IsElementExactly(n, "table-row-group") ||
                 vd::doc::IsElementExactly(n, "table-rows"))
            CollectOdsRows(n, rows);
    }
}

void AddSheetNameDivider(vd::doc::ResultFile& file, const wxString& wsSheetName)
{
    if (!file.IsOpen() || wsSheetName.empty())
        return;
    const std::string rule(54, '-');
    file.Write(rule + "\n====== " + korta_util::uni_to_cstr_New_STL_S(wsSheetName, false) + "\n" + rule + "\n");
}

// Opens the sheet's result file before its first write: appended to in a text compare, behind the sheet's divider.
bool OpenForSheet(vd::doc::ResultFile& file, const wxString& path, bool bForTextMode, const wxString& sheetName)
{
    if (file.IsOpen())
        return true;
    if (!file.Open(path, bForTextMode))
        return false;
    if (bForTextMode)
        AddSheetNameDivider(file, sheetName);
    return true;
}

bool WriteEmptySheet(vd::doc::ResultFile& file, const wxString& path, bool bForTextMode, const wxString& sheetName)
{
    return OpenForSheet(file, path, bForTextMode, sheetName) && file.Write("\n", 1) && file.Close();
}

// The spreadsheet element of an open-document content part, or null.
xmlNode* SpreadsheetOf(xmlDoc* doc)
{
    xmlNode* body = FindXmlMode(xmlDocGetRootElement(doc), "body");
    return body ? FindXmlMode(body, "spreadsheet") : nullptr;
}

bool IsSharedStringType(const std::string& type) { return type.size() == 1 && (type[0] == 's' || type[0] == 'S'); }

// The cell's value as the sheet shows it: shared strings by index, non-integral numbers without float noise. It is
// seen where it stands, in the shared strings or the parsed document, so that a sheet's texts are not copied cell by
// cell; a value made here (an inline text, a number cut) is held in `scratch` until its next use.
std::string_view CellValue(xmlNode* cell, const mpXlsDictonary& strings, std::string& scratch)
{
    const std::string type = vd::doc::XmlAttribute(cell, "t");
    // Workbooks written by programs rather than by hand keep their texts in the cell itself; shown empty, two
    // sheets differing only in text would compare the same.
    if (type == "inlineStr") {
        scratch.clear();
        bool picture = false;
        if (xmlNode* is = FindXmlMode(cell->children, "is"))
            FindXmlContent(kXmlWordProcessing, is->children, scratch, "t", picture);
        return scratch;
    }
    const std::string_view value = FirstChildText(FindXmlMode(cell->children, "v"));
    if (value.empty())
        return value;
    bool integral = false;
    const double number = korta_util::KORTA_Str2Dbl(wxString::FromUTF8(value.data(), value.size()), &integral);
    if (integral) {
        if (IsSharedStringType(type) && number >= 0 && number < static_cast<double>(strings.size())) {
            const auto found = strings.find(static_cast<int>(number));
            return found == strings.end() ? std::string_view() : std::string_view(found->second);
        }
        return value;
    }
    // A number's float noise is cut; a formula's text result ("str") is the text it shows.
    if (type.empty() || type == "n") {
        scratch.assign(value);
        if (!korta_util::RoundXlsCell(scratch, true))
            korta_util::RoundXlsCell(scratch, false);
        return scratch;
    }
    return value;
}

// Whether the cell shows a value, told without building it where its type answers: a number or a text result held
// in the cell shows one exactly when it is not empty.
bool HasValue(xmlNode* cell, const mpXlsDictonary& strings, std::string& scratch)
{
    const std::string type = vd::doc::XmlAttribute(cell, "t");
    if (type != "inlineStr" && !IsSharedStringType(type))
        return !FirstChildText(FindXmlMode(cell->children, "v")).empty();
    return !CellValue(cell, strings, scratch).empty();
}

int ColumnOf(xmlNode* cell)
{
    return std::min(korta_util::GetXlsCellColumn(vd::doc::XmlAttribute(cell, "r")), static_cast<int>(kMaxColumns));
}

xmlNode* FirstNamed(xmlNode* parent, const char* name)
{
    for (xmlNode* n = parent ? vd::doc::FirstElement(parent->children) : nullptr; n; n = vd::doc::NextElement(n))
        if (xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0)
            return n;
    return nullptr;
}

using vd::doc::FirstElement;
using vd::doc::NextElement;

// Rows without text are rows of the sheet only where a row with text follows them: the empty rows a sheet is
// filled out with to its full height, or formatted far below its text, leave nothing. They are held until then.
class EmptyRows {
public:
    void Add(long rows) { m_held = std::clamp(m_held + std::max(rows, 0L), 0L, kMaxRows); }
    long Count() const { return m_held; }
    // Writes the held rows, no more than `room` of them, each through `writeRow`, before a row with text.
    template <typename WriteRow>
    bool Release(long room, WriteRow&& writeRow)
    {
        for (long n = std::min(m_held, room); n > 0; --n)
            if (!writeRow())
                return false;
        m_held = 0;
        return true;
    }

private:
    long m_held = 0;
};

// Calls `visit(cell, column)` for each of a workbook row's cells in order. A cell names its column; one that names
// none, or one behind the cell before it, stands next to that.
template <typename Visit>
void ForEachXlsCell(xmlNode* row, Visit&& visit)
{
    std::size_t next = 0;
    for (xmlNode* c = FirstNamed(row, "c"); c && next <= kMaxColumns; c = NextElement(c)) {
        const int column = ColumnOf(c);
        const std::size_t at = column >= 0 && static_cast<std::size_t>(column) > next ? column : next;
        next = at + 1;
        visit(c, at);
    }
}

// A workbook row's cells, each with its column.
using XlsCellPlaces = std::vector<std::pair<xmlNode*, std::size_t>>;

// How wide a workbook row is: one past its rightmost cell with a value, 0 without one. Only cells from the right
// end are looked at until one has a value; `cells` is room for the row's cells, reused from row to row.
std::size_t XlsRowWidth(xmlNode* row, const mpXlsDictonary& strings, XlsCellPlaces& cells, std::string& scratch)
{
    cells.clear();
    ForEachXlsCell(row, [&](xmlNode* c, std::size_t column) { cells.emplace_back(c, column); });
    for (auto c = cells.rbegin(); c != cells.rend(); ++c)
        if (HasValue(c->first, strings, scratch))
            return c->second + 1;
    return 0;
}

// One cell element of an open-document row: its text as the sheet holds it and how often it stands there.
struct OdsCell {
    std::string text;
    std::size_t repeat = 1;
    bool hasText = false;
};

// The row's cells from its first on, covered ones (the hidden part of a cell merged over them) too: they hold
// their column, empty. Repeats end at the widest row a sheet can have. A row whose cells hold more text than a
// row can (kMaxRowText) ends the reading: `tooLong` is set.
std::vector<OdsCell> OdsRowCells(xmlNode* row, bool bForTextMode, bool& tooLong)
{
    std::vector<OdsCell> cells;
    std::size_t columns = 0, held = 0;
    tooLong = false;
    for (xmlNode* c = vd::doc::FirstElement(row->children); c && columns < kMaxColumns; c = vd::doc::NextElement(c)) {
        const bool covered = vd::doc::IsElementExactly(c, "covered-table-cell");
        if (!covered && !vd::doc::IsElementExactly(c, "table-cell"))
            continue;
        long repeat = 1;
        wxString::FromUTF8(vd::doc::XmlAttribute(c, "number-columns-repeated")).ToLong(&repeat);
        OdsCell cell;
        cell.repeat = std::min(static_cast<std::size_t>(std::clamp(repeat, 1L, static_cast<long>(kMaxColumns))),
                               kMaxColumns - columns);
        // A covered cell keeps its column, and any text the office suite kept in it beneath the merge.
        std::string text;
        if (!OdsCellText(c, text, kMaxRowText - held)) {
            tooLong = true;
            return {};
        }
        held += text.size();
        cell.hasText = !text.empty();
        std::string quoted;
        cell.text = SheetField(text, bForTextMode, quoted);
        columns += cell.repeat;
        cells.push_back(std::move(cell));
    }
    return cells;
}

} // namespace

bool COODocumentProcessor::ReadSheetsFromXlsFile(const wxString& sFile, std::vector<stSheetNames>& lstSheets)
{
    if (!Exists(sFile))
        return false;
    const vd::doc::XmlDocPtr doc = vd::doc::ParseXmlFile(sFile);
    xmlNode* sheets = doc ? FindXmlMode(xmlDocGetRootElement(doc.get()), "sheets") : nullptr;
    if (!sheets)
        return false;
    int position = 0;
    for (xmlNode* s = FindXmlMode(sheets, "sheet"); s; s = NextElement(s))
        lstSheets.push_back({wxString::FromUTF8(vd::doc::XmlAttribute(s, "name")),
                             wxString::Format("sheet%d", ++position)});
    return !lstSheets.empty();
}

bool COODocumentProcessor::ReadSheetsFromOOFFile(const wxString& sFile, std::vector<stSheetNames>& lstSheets)
{
    if (!Exists(sFile))
        return false;
    const vd::doc::XmlDocPtr doc = vd::doc::ParseXmlFile(sFile);
    xmlNode* spreadsheet = doc ? SpreadsheetOf(doc.get()) : nullptr;
    if (!spreadsheet)
        return false;
    for (xmlNode* t = FirstElement(spreadsheet->children); t; t = NextElement(t))
        if (vd::doc::IsElementExactly(t, "table"))
            lstSheets.push_back({wxString::FromUTF8(vd::doc::XmlAttribute(t, "name")), wxString()});
    return !lstSheets.empty();
}

bool COODocumentProcessor::ReadXlsDictonary(const wxString& sDictonaryFile, mpXlsDictonary& mpCurrentXlsDictonary)
{
    if (sDictonaryFile.empty() || !Exists(sDictonaryFile))
        return false;
    const vd::doc::XmlDocPtr doc = vd::doc::ParseXmlFile(sDictonaryFile);
    if (!doc)
        return false;
    mpCurrentXlsDictonary.clear();
    int index = 0;
    for (xmlNode* item = FindXmlMode(xmlDocGetRootElement(doc.get()), "si"); item; item = NextElement(item))
        mpCurrentXlsDictonary[index++] = SharedStringText(item);
    return !mpCurrentXlsDictonary.empty();
}

bool COODocumentProcessor::ReadSheetDataFromXlsFile(wxString& sXlsFile, const wxString& sResultFile,
                                                    const mpXlsDictonary& mpCurrentXlsDictonary,
                                                    const wxString& xlsSheetFolder, const stSheetNames& xlsSheetName,
                                                    bool bForTextMode, bool /*bFirstSheet*/)
{
    if (sXlsFile.empty() || sResultFile.empty())
        return false;
    if (!Exists(sXlsFile)) {
        // Sheets are stored by position in most workbooks; their names are tried first in either case.
        std::vector<wxString> tries;
        if (IsPlainName(xlsSheetName.sSheetName)) {
            tries.push_back(xlsSheetName.sSheetName.Lower());
            tries.push_back(xlsSheetName.sSheetName.Upper());
        }
        tries.push_back(xlsSheetName.sSheetFile.Lower());
        tries.push_back(xlsSheetName.sSheetFile.Upper());
        const auto found = std::find_if(tries.begin(), tries.end(), [&](const wxString& name) {
            return !name.empty() && Exists(xlsSheetFolder + "xl/worksheets/" + name + ".xml");
        });
        if (found == tries.end())
            return false;
        sXlsFile = xlsSheetFolder + "xl/worksheets/" + *found + ".xml";
    }
    const vd::doc::XmlDocPtr doc = vd::doc::ParseXmlFile(sXlsFile);
    if (!doc)
        return false;
    vd::doc::ResultFile out;
    const wxString& name = xlsSheetName.sSheetName;
    xmlNode* sheetData = FindXmlMode(xmlDocGetRootElement(doc.get()), "sheetData");
    xmlNode* firstRow = sheetData ? FindXmlMode(sheetData, "row") : nullptr;
    // The sheet is as wide as its rightmost cell with a value; cells with formatting only widen nothing.
    std::size_t width = 0;
    XlsCellPlaces rowCells;
    std::string value, quoted;
    for (xmlNode* row = firstRow; row; row = NextElement(row))
        width = std::max(width, XlsRowWidth(row, mpCurrentXlsDictonary, rowCells, value));
    if (width == 0)
        return WriteEmptySheet(out, sResultFile, bForTextMode, name);
    // Rows without cells are not stored: a row's number tells how many empty rows stand before it.
    EmptyRows empty;
    long nextRow = 1;
    for (xmlNode* row = firstRow; row; row = NextElement(row)) {
        long number = nextRow;
        if (wxString::FromUTF8(vd::doc::XmlAttribute(row, "r")).ToLong(&number))
            number = std::clamp(number, 1L, kMaxRows);
        else
            number = nextRow;
        empty.Add(number - nextRow);
        nextRow = std::max(nextRow, number + 1);
        // The row is written from its first cell with a value on; the empty rows held go before it.
        bool written = false, ok = true;
        std::size_t at = 0;
        ForEachXlsCell(row, [&](xmlNode* c, std::size_t column) {
            const std::string_view shown = ok ? CellValue(c, mpCurrentXlsDictonary, value) : std::string_view();
            if (shown.empty())
                return;
            if (!written) {
                written = true;
                ok = OpenForSheet(out, sResultFile, bForTextMode, name) &&
                     empty.Release(kMaxRows, [&] { return out.Repeat('\t', width - 1) && out.Write("\n", 1); });
            }
            const std::string_view field = SheetField(shown, bForTextMode, quoted);
            ok = ok && out.Repeat('\t', column - at) && out.Write(field.data(), field.size());
            at = column;
        });
        if (!ok)
            return false;
        if (!written)
            empty.Add(1);
        else if (!out.Repeat('\t', width - 1 - at) || !out.Write("\n", 1))
            return false;
    }
    return out.Close();
}

bool COODocumentProcessor::ReadSheetDataFromOOFFile(const wxString& sOOFFile, const stSheetNames& sSheetName,
                                                    const wxString& sResultFile, bool bForTextMode,
                                                    bool /*bFirstSheet*/)
{
    if (sOOFFile.empty() || sSheetName.sSheetName.empty() || sResultFile.empty() || !Exists(sOOFFile))
        return false;
    const vd::doc::XmlDocPtr doc = vd::doc::ParseXmlFile(sOOFFile);
    xmlNode* spreadsheet = doc ? SpreadsheetOf(doc.get()) : nullptr;
    if (!spreadsheet)
        return false;
    xmlNode* table = nullptr;
    for (xmlNode* t = FirstElement(spreadsheet->children); t && !table; t = NextElement(t))
        if (vd::doc::IsElementExactly(t, "table") &&
            wxString::FromUTF8(vd::doc::XmlAttribute(t, "name")).IsSameAs(sSheetName.sSheetName, false))
            table = t;
    if (!table)
        return true;
    const wxString& name = sSheetName.sSheetName;
    vd::doc::ResultFile out;
    // Searched inside the table only: a table without rows must not take the rows of the next one.
    std::vector<xmlNode*> rows;
    CollectOdsRows(table, rows);
    std::size_t widest = 0;
    long written = 0;
    EmptyRows empty;
    for (std::size_t r = 0; r < rows.size() && written < kMaxRows; ++r) {
        // Equal rows one after another are stored once with a repeat count; each of them is a row of the sheet,
        // as far as a sheet has rows.
        long repeat = 1;
        wxString::FromUTF8(vd::doc::XmlAttribute(rows[r], "number-rows-repeated")).ToLong(&repeat);
        repeat = std::clamp(repeat, 1L, kMaxRows);
        // Each cell's text once with its repeat count: a row of repeated cells is written out, never built whole.
        bool tooLong = false;
        const std::vector<OdsCell> cells = OdsRowCells(rows[r], bForTextMode, tooLong);
        if (tooLong) {
            m_lRowsTooLong.push_back(wxString::Format(_("Row %ld of sheet \"%s\" holds more text than a row can "
                                                        "(%zu MB): the sheet cannot be read."),
                                                      written + empty.Count() + 1, name, kMaxRowText >> 20));
            return false;
        }
        // The row ends at its last cell with text; a row without any (an empty paragraph is none) is held.
        const auto lastText = std::find_if(cells.rbegin(), cells.rend(), [](const OdsCell& c) { return c.hasText; });
        if (lastText == cells.rend()) {
            empty.Add(repeat);
            continue;
        }
        if (!OpenForSheet(out, sResultFile, bForTextMode, name) ||
            !empty.Release(kMaxRows - written, [&] {
                return (written++ == 0 || out.Write("\n", 1)) && out.Repeat('\t', widest);
            }))
            return false;
        const std::size_t count = cells.size() - static_cast<std::size_t>(lastText - cells.rbegin());
        std::size_t tabs = 0;
        for (std::size_t i = 0; i < count; ++i)
            tabs += cells[i].repeat;
        --tabs;
        const std::size_t fill = tabs < widest ? widest - tabs : 0;
        const long copies = std::min(repeat, kMaxRows - written);
        for (long k = 0; k < copies; ++k) {
            if (written++ > 0 && !out.Write("\n", 1))
                return false;
            for (std::size_t i = 0; i < count; ++i)
                for (std::size_t n = 0; n < cells[i].repeat; ++n)
                    if ((i + n > 0 && !out.Write("\t", 1)) || !out.Write(cells[i].text))
                        return false;
            if (!out.Repeat('\t', fill))
                return false;
        }
        widest = std::max(widest, tabs + fill);
    }
    if (!out.IsOpen())
        return WriteEmptySheet(out, sResultFile, bForTextMode, name);
    // In a text compare the next sheet's divider follows: it must start a line of its own.
    return (!bForTextMode || out.Write("\n", 1)) && out.Close();
}

bool COODocumentProcessor::GetSheetFromOOFile(bool bOOF, const wxString& sOOFile, const wxString& sContentFile,
                                              const wxString& /*sSheetName*/, XlsSheetMap& mSheets,
                                              wxString& sPathToClear, bool bForTextMode)
{
    wxString folder, part;
    const bool unpacked = Unpack(sOOFile, sContentFile, folder, part);
    sPathToClear = folder;
    if (!unpacked) {
        if (!folder.empty())
            korta_util::VD_RemoveDirectory(folder, true, nullptr, nullptr);
        return false;
    }
    const wxString data = folder + "/";
    std::vector<stSheetNames> sheets;
    if (bOOF)
        ReadSheetsFromOOFFile(part, sheets);
    else
        ReadSheetsFromXlsFile(part, sheets);
    mpXlsDictonary strings;
    if (!bOOF)
        ReadXlsDictonary(data + "xl/sharedStrings.xml", strings);
    CStringListW keep;
    bool recorded = false;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const stSheetNames& sheet = sheets[i];
        const wxString result = data + SheetFileName(bForTextMode ? sheets.front().sSheetName : sheet.sSheetName);
        // In a text compare the sheets are appended to one file: a sheet left out takes back what it wrote, and
        // the sheets after it still make up the file.
        std::error_code ec;
        const std::filesystem::path combined(std::string(result.fn_str()));
        const std::uintmax_t size = bForTextMode ? std::filesystem::file_size(combined, ec) : 0;
        const std::uintmax_t before = ec ? 0 : size;
        bool read = false;
        if (bOOF) {
            read = ReadSheetDataFromOOFFile(part, sheet, result, bForTextMode, i == 0);
        } else {
            wxString worksheet =
                IsPlainName(sheet.sSheetName) ? data + "xl/worksheets/" + sheet.sSheetName + ".xml" : data + "xl/worksheets/";
            read = ReadSheetDataFromXlsFile(worksheet, result, strings, data, sheet, bForTextMode, i == 0);
        }
        if (!read && bForTextMode)
            std::filesystem::resize_file(combined, before, ec);
        if (read && !(bForTextMode && recorded)) {
            keep.push_back(result.ToStdWstring());
            mSheets[sheet.sSheetName.ToStdWstring()] = {result.ToStdWstring(), false};
            recorded = true;
        }
    }
    bool keptParent = false;
    korta_util::VD_RemoveDirectory(folder, true, &keep, &keptParent);
    return recorded;
}
