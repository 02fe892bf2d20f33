// Reading a workbook's sheet names from the part that lists them: "xl/workbook.xml" of an xlsx file, the
// spreadsheet body of an ods file's "content.xml", read as a stream so that the sheets' cells are passed over.
#include "table/WorkbookSheetNames.h"

#include <memory>

#include <libxml/xmlreader.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "table/ZipXml.h"

namespace vd::doc {

namespace {

// Finds the sheet names of a zipped workbook by unpacking a single part into memory and parsing it
// there. WorkbookSheetNames picks the format from the path's ending, ReadPart walks the archive up
// to that format's list part and fills a byte string, and the parser for the format turns those
// bytes into names. The xlsx list is parsed as a tree, the ods content as a stream. No state is
// kept between calls, and a step that fails ends the call with false and an empty list.
constexpr const char* kXlsxList = "xl/workbook.xml";
constexpr const char* kOdsList = "content.xml";
constexpr const char* kOdsTableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::size_t kReadChunk = 1 << 16;

// The whole of one part, bounded as unpacking is; false when it is missing, too large or damaged.
bool ReadPart(const wxString& path, const std::string& part, std::string& bytes)
{
    // Holds back wxWidgets' log messages until the return, so that a file that is no archive shows
    // up only as false.
    wxLogNull quiet;
    wxFFileInputStream file(path);
    if (!file.IsOk())
        return false;
    // The zip stream reads through file and does not own it, so file has to be declared first and
    // destroyed last.
    wxZipInputStream zip(file);
    if (!zip.IsOk())
        return false;
    std::size_t entries = 0;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        // Counts the entries passed on the way to the part: the 20000th is still looked at, the
        // 20001st ends the search.
        if (++entries > kMaxEntries)
            return false;
        if (entry->GetInternalName().utf8_string() != part)
            continue;
        std::unique_ptr<char[]> buffer(new char[kReadChunk]);
        for (;;) {
            const std::size_t n = zip.Read(buffer.get(), kReadChunk).LastRead();
            if (n == 0)
                break;
            // Tested before the append, so bytes never grows past 256 MiB, which also keeps its
            // size within the int that OdsNames casts it to.
            if (bytes.size() + n > kMaxUnpackedBytes)
                return false;
            bytes.append(buffer.get(), n);
        }
        // A read of 0 bytes can mean the end of the entry or an error; only the end without a read
        // error counts as a whole part.
        return zip.Eof() && zip.GetLastError() != wxSTREAM_READ_ERROR;
    }
    return false;
}

bool XlsxNames(const std::string& bytes, std::vector<std::wstring>& names)
{
    const XmlDocPtr doc = ParseXmlBytes(bytes.data(), bytes.size());
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    for (xmlNode* n = root ? FirstElement(root->children) : nullptr; n; n = NextElement(n)) {
        if (!IsElementExactly(n, "sheets"))
            continue;
        for (xmlNode* s = FirstElement(n->children); s; s = NextElement(s))
            if (IsElementExactly(s, "sheet"))
                names.push_back(wxString::FromUTF8(XmlAttribute(s, "name")).ToStdWstring());
        // The first "sheets" element decides. An empty one still gives true here, and
        // WorkbookSheetNames turns the empty list into false.
        return true;
    }
    return false;
}

// The tables directly inside the spreadsheet body; a table nested in a cell is not a sheet.
bool OdsNames(const std::string& bytes, std::vector<std::wstring>& names)
{
    std::unique_ptr<xmlTextReader, void (*)(xmlTextReaderPtr)> reader(
        xmlReaderForMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeTextReader);
    if (!reader)
        return false;
    xmlTextReader* r = reader.get();
    const auto* tableNs = reinterpret_cast<const xmlChar*>(kOdsTableNs);
    // Depth of the spreadsheet element, -1 until it is met. With the body at depth 2, a table
    // counts as a sheet only at depth 3.
    int bodyDepth = -1;
    int status = xmlTextReaderRead(r);
    while (status == 1) {
        if (xmlTextReaderNodeType(r) == XML_READER_TYPE_ELEMENT) {
            const auto* local = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(r));
            const int depth = xmlTextReaderDepth(r);
            const std::string name = local ? local : "";
            if (bodyDepth < 0 && name == "spreadsheet") {
                bodyDepth = depth;
            } else if (bodyDepth >= 0 && depth == bodyDepth + 1 && name == "table" &&
                       xmlStrEqual(xmlTextReaderConstNamespaceUri(r), tableNs)) {
                xmlChar* sheet = xmlTextReaderGetAttributeNs(r, reinterpret_cast<const xmlChar*>("name"), tableNs);
                names.push_back(wxString::FromUTF8(sheet ? reinterpret_cast<const char*>(sheet) : "").ToStdWstring());
                xmlFree(sheet);
                // The sheet's rows are passed over whole.
                status = xmlTextReaderNext(r);
                // xmlTextReaderNext has already moved to the node after the table, so the read at
                // the end of the loop is left out; it would step over a sheet that follows
                // directly.
                continue;
            }
        } else if (bodyDepth >= 0 && xmlTextReaderNodeType(r) == XML_READER_TYPE_END_ELEMENT &&
                   xmlTextReaderDepth(r) == bodyDepth) {
            return true;
        }
        status = xmlTextReaderRead(r);
    }
    // Reached at the document's end (status 0) or on a parse error (-1). A self-closed body has no
    // end element event and also comes here, giving true without names.
    return bodyDepth >= 0 && status == 0;
}

} // namespace

bool WorkbookSheetNames(const wxString& path, std::vector<std::wstring>& names)
{
    names.clear();
    const wxString lower = path.Lower();
    const bool ods = lower.EndsWith(".ods");
    std::string bytes;
    if (!ReadPart(path, ods ? kOdsList : kXlsxList, bytes))
        return false;
    const bool read = ods ? OdsNames(bytes, names) : XlsxNames(bytes, names);
    // A parser can fail after it has added some names, so these are dropped.
    if (!read)
        names.clear();
    return read && !names.empty();
}

} // namespace vd::doc
