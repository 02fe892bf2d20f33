// Spreadsheet cells as text: workbook parts are found through the workbook's relations, shared strings are
// resolved, cell references place cells in their columns; open-document tables expand repeated cells.
#include "table/SheetText.h"

#include <algorithm>
#include <map>

#include <wx/xml/xml.h>

#include "table/ZipXml.h"

namespace vd::doc {

namespace {

// Rows and columns a sheet may place far out with an empty gap; anything beyond is cut off.
constexpr long kMaxGap = 100000;

const wxXmlNode* Child(const wxXmlNode* parent, const char* local)
{
    for (const wxXmlNode* n = parent ? parent->GetChildren() : nullptr; n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && Local(n) == local)
            return n;
    return nullptr;
}

// All text below a node, each paragraph after the first joined with a space.
void TextBelow(const wxXmlNode* node, wxString& text, const char* textElement)
{
    for (const wxXmlNode* n = node->GetChildren(); n; n = n->GetNext()) {
        if (n->GetType() == wxXML_TEXT_NODE || n->GetType() == wxXML_CDATA_SECTION_NODE) {
            text += n->GetContent();
        } else if (n->GetType() == wxXML_ELEMENT_NODE) {
            const wxString name = Local(n);
            if (name == "rPh" || name == "phoneticPr")
                continue; // reading aids, not the cell's text
            if (name == textElement && !text.empty())
                text += ' ';
            TextBelow(n, text, textElement);
        }
    }
}

bool LoadPart(const std::wstring& path, const wxString& part, wxXmlDocument& doc)
{
    std::string bytes;
    return ReadZipEntry(path, part, bytes) == EntryRead::Read && ParseXml(bytes, doc);
}

// Column number from a cell reference such as "BC12" (A is 0); -1 without letters.
long ColumnOf(const wxString& reference)
{
    long column = 0;
    bool any = false;
    for (const wxUniChar c : reference) {
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + (c - 'A' + 1);
        any = true;
        if (column > kMaxGap)
            return -1;
    }
    return any ? column - 1 : -1;
}

// Appends the cell at its column, empty cells filling the gap; a column already passed takes the next one.
void PlaceCell(std::wstring& row, long& placed, long column, const wxString& text)
{
    if (column < placed)
        column = placed;
    for (; placed <= column; ++placed)
        if (placed > 0)
            row += L'\t';
    row += text.ToStdWstring();
}

std::vector<std::wstring> XlsxRows(const wxXmlDocument& sheet, const std::vector<wxString>& shared)
{
    std::vector<std::wstring> rows;
    const wxXmlNode* data = Child(sheet.GetRoot(), "sheetData");
    for (const wxXmlNode* r = data ? data->GetChildren() : nullptr; r; r = r->GetNext()) {
        if (r->GetType() != wxXML_ELEMENT_NODE || Local(r) != "row")
            continue;
        long number = 0;
        if (r->GetAttribute("r").ToLong(&number) && number > static_cast<long>(rows.size()) + 1 &&
            number - static_cast<long>(rows.size()) < kMaxGap)
            rows.resize(static_cast<std::size_t>(number - 1));
        std::wstring row;
        long columns = 0;
        for (const wxXmlNode* c = r->GetChildren(); c; c = c->GetNext()) {
            if (c->GetType() != wxXML_ELEMENT_NODE || Local(c) != "c")
                continue;
            const wxString type = c->GetAttribute("t");
            wxString text;
            if (type == "inlineStr") {
                if (const wxXmlNode* is = Child(c, "is"))
                    TextBelow(is, text, "");
            } else if (const wxXmlNode* v = Child(c, "v")) {
                TextBelow(v, text, "");
                unsigned long index = 0;
                if (type == "s")
                    text = text.ToULong(&index) && index < shared.size() ? shared[index] : wxString();
                else if (type == "b")
                    text = text == "1" ? "TRUE" : "FALSE";
            }
            const long column = ColumnOf(c->GetAttribute("r"));
            PlaceCell(row, columns, column < 0 ? columns : column, text);
        }
        rows.push_back(row);
    }
    return rows;
}

bool ReadXlsx(const std::wstring& path, std::vector<SheetText>& sheets)
{
    wxXmlDocument workbook, relations;
    if (!LoadPart(path, "xl/workbook.xml", workbook) || !LoadPart(path, "xl/_rels/workbook.xml.rels", relations))
        return false;
    std::map<wxString, wxString> targets;
    for (const wxXmlNode* n = relations.GetRoot()->GetChildren(); n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && Local(n) == "Relationship") {
            wxString target = n->GetAttribute("Target");
            target = target.StartsWith("/") ? target.Mid(1) : "xl/" + target;
            targets[n->GetAttribute("Id")] = target;
        }
    std::vector<wxString> shared;
    wxXmlDocument strings;
    if (LoadPart(path, "xl/sharedStrings.xml", strings))
        for (const wxXmlNode* si = strings.GetRoot()->GetChildren(); si; si = si->GetNext())
            if (si->GetType() == wxXML_ELEMENT_NODE && Local(si) == "si") {
                wxString text;
                TextBelow(si, text, "");
                shared.push_back(text);
            }
    long activeTab = 0;
    if (const wxXmlNode* view = Child(Child(workbook.GetRoot(), "bookViews"), "workbookView"))
        view->GetAttribute("activeTab", "0").ToLong(&activeTab);
    const wxXmlNode* list = Child(workbook.GetRoot(), "sheets");
    long index = 0;
    for (const wxXmlNode* s = list ? list->GetChildren() : nullptr; s; s = s->GetNext()) {
        if (s->GetType() != wxXML_ELEMENT_NODE || Local(s) != "sheet")
            continue;
        wxXmlDocument sheet;
        const auto target = targets.find(s->GetAttribute("r:id"));
        if (target == targets.end() || !LoadPart(path, target->second, sheet))
            return false;
        sheets.push_back({s->GetAttribute("name").ToStdWstring(), XlsxRows(sheet, shared), index == activeTab});
        ++index;
    }
    return !sheets.empty();
}

long Repeated(const wxXmlNode* node, const char* attribute)
{
    long count = 1;
    node->GetAttribute(attribute, "1").ToLong(&count);
    return count < 1 ? 1 : count;
}

std::vector<std::wstring> OdsRows(const wxXmlNode* table)
{
    std::vector<std::wstring> rows;
    std::size_t lastWithText = 0;
    // Rows may sit inside row groups and header rows: walk them all in order.
    std::vector<const wxXmlNode*> pending{table->GetChildren()};
    while (!pending.empty()) {
        const wxXmlNode* r = pending.back();
        pending.pop_back();
        if (!r)
            continue;
        pending.push_back(r->GetNext());
        if (r->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = Local(r);
        if (name == "table-row-group" || name == "table-header-rows" || name == "table-rows") {
            pending.push_back(r->GetChildren());
            continue;
        }
        if (name != "table-row")
            continue;
        std::wstring row;
        long columns = 0;
        std::size_t rowEnd = 0; // the row without its trailing empty cells
        for (const wxXmlNode* c = r->GetChildren(); c; c = c->GetNext()) {
            if (c->GetType() != wxXML_ELEMENT_NODE || (Local(c) != "table-cell" && Local(c) != "covered-table-cell"))
                continue;
            wxString text;
            TextBelow(c, text, "p");
            const long repeat = text.empty() ? std::min(Repeated(c, "table:number-columns-repeated"), kMaxGap)
                                             : std::min(Repeated(c, "table:number-columns-repeated"), 1000L);
            for (long i = 0; i < repeat; ++i) {
                PlaceCell(row, columns, columns, text);
                if (!text.empty())
                    rowEnd = row.size();
            }
        }
        row.resize(rowEnd);
        const long repeat = Repeated(r, "table:number-rows-repeated");
        for (long i = 0; i < repeat && rows.size() < static_cast<std::size_t>(kMaxGap) * 10; ++i) {
            rows.push_back(row);
            if (!row.empty())
                lastWithText = rows.size();
        }
    }
    // Open-document files end their tables with a huge run of empty rows.
    rows.resize(lastWithText);
    return rows;
}

bool ReadOds(const std::wstring& path, std::vector<SheetText>& sheets)
{
    wxXmlDocument content;
    if (!LoadPart(path, "content.xml", content))
        return false;
    const wxXmlNode* book = Child(Child(content.GetRoot(), "body"), "spreadsheet");
    for (const wxXmlNode* t = book ? book->GetChildren() : nullptr; t; t = t->GetNext())
        if (t->GetType() == wxXML_ELEMENT_NODE && Local(t) == "table")
            sheets.push_back({t->GetAttribute("table:name").ToStdWstring(), OdsRows(t), sheets.empty()});
    return book != nullptr;
}

} // namespace

bool ReadSpreadsheet(const std::wstring& path, std::vector<SheetText>& sheets)
{
    sheets.clear();
    std::string probe;
    if (ReadZipEntry(path, "xl/workbook.xml", probe) == EntryRead::Read)
        return ReadXlsx(path, sheets);
    if (ReadZipEntry(path, "content.xml", probe) == EntryRead::Read)
        return ReadOds(path, sheets);
    return false;
}

} // namespace vd::doc
