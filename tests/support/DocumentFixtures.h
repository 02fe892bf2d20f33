// Small office and PDF documents for tests: word-processing documents zipped by the outside `zip` program from
// tiny XML parts, workbooks written by the real spreadsheet libraries, and a one-page PDF written by hand.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/RunProgram.h"

namespace vdtest {

// Runs the program (looked up on the path unless given with its folder) with the arguments, in the folder when one
// is given; true when it exited with 0.
inline bool RunFixtureProgram(const std::filesystem::path& folder, const std::vector<std::string>& words)
{
    return RunProgram(folder, words).exitCode == 0;
}

// Runs `zip -q -X archive names...` in the folder; true when it exited with 0.
inline bool RunZip(const std::filesystem::path& folder, const std::filesystem::path& archive,
                   const std::vector<std::string>& names)
{
    std::vector<std::string> words = {"zip", "-q", "-X", archive.string()};
    words.insert(words.end(), names.begin(), names.end());
    return RunFixtureProgram(folder, words);
}

inline void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The XML of a word-processing body with one paragraph per entry; each entry is the inner XML of a run list,
// so a test can put tabs and breaks in.
inline std::string WordBodyXml(const std::vector<std::string>& paragraphs)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                      "<w:body>";
    for (const std::string& p : paragraphs)
        xml += "<w:p>" + p + "</w:p>";
    return xml + "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>";
}

// A plain paragraph's runs for WordBodyXml.
inline std::string WordRun(const std::string& text)
{
    return "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

// An archive of the named parts, zipped by the outside program in that order.
inline bool MakeZip(const std::filesystem::path& archive,
                    const std::vector<std::pair<std::string, std::string>>& parts)
{
    const std::filesystem::path work = archive.parent_path() / (archive.filename().string() + ".parts");
    std::vector<std::string> names;
    for (const auto& [name, text] : parts) {
        WriteText(work / name, text);
        names.push_back(name);
    }
    std::filesystem::remove(archive);
    const bool ok = RunZip(work, std::filesystem::absolute(archive), names);
    std::filesystem::remove_all(work);
    return ok;
}

// A .docx holding the given body XML (and a content-types part).
inline bool MakeDocx(const std::filesystem::path& docx, const std::string& bodyXml)
{
    return MakeZip(docx, {{"[Content_Types].xml",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                           "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
                          {"word/document.xml", bodyXml}});
}

inline constexpr const char* kOdfNamespaces = "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"";

// An .odt whose text is one paragraph per entry (inner XML of the paragraph).
inline bool MakeOdt(const std::filesystem::path& odt, const std::vector<std::string>& paragraphs)
{
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content ") +
                      kOdfNamespaces + "><office:body><office:text>";
    for (const std::string& p : paragraphs)
        xml += "<text:p>" + p + "</text:p>";
    return MakeZip(odt, {{"mimetype", "application/vnd.oasis.opendocument.text"},
                         {"content.xml", xml + "</office:text></office:body></office:document-content>"}});
}

// The Python with the spreadsheet libraries the workbook fixtures are written by (Debian's packages).
inline constexpr const char* kFixturePython = "/usr/bin/python3";

// Runs the Python script with the arguments; true when it exited with 0.
inline bool RunPython(const std::string& script, const std::vector<std::string>& args)
{
    std::vector<std::string> words = {kFixturePython, "-c", script};
    words.insert(words.end(), args.begin(), args.end());
    return RunFixtureProgram({}, words);
}

// A workbook written by the spreadsheet library: `body` is Python run with `wb` (a new workbook whose default
// sheet is removed) and `openpyxl` at hand, before the workbook is saved.
inline bool MakeXlsxWith(const std::filesystem::path& xlsx, const std::string& body)
{
    return RunPython("import sys, openpyxl\nwb = openpyxl.Workbook()\nwb.remove(wb.active)\n" + body +
                         "\nwb.save(sys.argv[1])\n",
                     {xlsx.string()});
}

// One sheet's rows, each cell a Python literal ('text', 42, 1.5, True, None for no cell).
using FixtureRows = std::vector<std::vector<std::string>>;

// A workbook with the named sheets in order, each filled row by row.
inline bool MakeXlsx(const std::filesystem::path& xlsx,
                     const std::vector<std::pair<std::string, FixtureRows>>& sheets)
{
    std::string body;
    for (const auto& [name, rows] : sheets) {
        body += "ws = wb.create_sheet(" + std::string("'") + name + "')\n";
        for (const auto& row : rows) {
            body += "ws.append([";
            for (const std::string& cell : row)
                body += cell + ",";
            body += "])\n";
        }
    }
    return MakeXlsxWith(xlsx, body);
}

// Rewrites the archive by the zip library with the given parts replaced or added (their text as given), so a
// test can put exactly the stored values it needs into a workbook a library wrote.
inline bool ReplaceZipParts(const std::filesystem::path& archive,
                            const std::vector<std::pair<std::string, std::string>>& parts)
{
    std::vector<std::string> args = {archive.string()};
    for (const auto& [name, text] : parts) {
        args.push_back(name);
        args.push_back(text);
    }
    return RunPython("import sys, zipfile\n"
                     "path = sys.argv[1]\nnew = dict(zip(sys.argv[2::2], sys.argv[3::2]))\n"
                     "with zipfile.ZipFile(path) as z:\n"
                     "    old = [(i, z.read(i.filename)) for i in z.infolist()]\n"
                     "with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:\n"
                     "    for i, data in old:\n"
                     "        z.writestr(i.filename, new.pop(i.filename, data))\n"
                     "    for name, text in new.items():\n"
                     "        z.writestr(name, text)\n",
                     args);
}

// An open-document spreadsheet written by the document library: `body` is Python run with `doc` (a new
// spreadsheet), `Table`, `TableRow`, `TableCell` and `P` at hand, before the document is saved.
inline bool MakeOdsWith(const std::filesystem::path& ods, const std::string& body)
{
    return RunPython("import sys\nfrom odf.opendocument import OpenDocumentSpreadsheet\n"
                     "from odf.table import Table, TableRow, TableCell\nfrom odf.text import P\n"
                     "doc = OpenDocumentSpreadsheet()\n" +
                         body + "\ndoc.save(sys.argv[1])\n",
                     {ods.string()});
}

// A spreadsheet with the named tables in order; each cell is its text, an empty one a cell without text.
inline bool MakeOds(const std::filesystem::path& ods,
                    const std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>>& tables)
{
    std::string body;
    for (const auto& [name, rows] : tables) {
        body += "t = Table(name='" + name + "')\n";
        for (const auto& row : rows) {
            body += "r = TableRow()\n";
            for (const std::string& cell : row) {
                body += "c = TableCell()\n";
                if (!cell.empty())
                    body += "c.addElement(P(text='" + cell + "'))\n";
                body += "r.addElement(c)\n";
            }
            body += "t.addElement(r)\n";
        }
        body += "doc.spreadsheet.addElement(t)\n";
    }
    return MakeOdsWith(ods, body);
}

// A one-page PDF showing each line in Helvetica, with a correct cross-reference table.
inline void MakePdf(const std::filesystem::path& pdf, const std::vector<std::string>& lines)
{
    std::string content = "BT /F1 12 Tf 72 720 Td 14 TL";
    for (const std::string& line : lines)
        content += " (" + line + ") Tj T*";
    content += " ET";
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    WriteText(pdf, out);
}

} // namespace vdtest
