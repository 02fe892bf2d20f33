// Small office and PDF documents for tests: a word-processing document zipped by the outside `zip` program
// from a tiny document.xml, an open-document text, and a one-page PDF written by hand.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace vdtest {

// Runs `zip -q -X archive names...` in the folder; true when it exited with 0.
inline bool RunZip(const std::filesystem::path& folder, const std::filesystem::path& archive,
                   const std::vector<std::string>& names)
{
    std::vector<std::string> words = {"zip", "-q", "-X", archive.string()};
    words.insert(words.end(), names.begin(), names.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        execvp("zip", argv.data());
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

// A workbook with sheets in the given order, each a list of rows of inner XML for <row> (cells).
inline bool MakeXlsx(const std::filesystem::path& xlsx,
                     const std::vector<std::pair<std::string, std::vector<std::string>>>& sheets,
                     const std::vector<std::string>& sharedStrings)
{
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    std::string workbook = "<workbook " + ns + "><bookViews><workbookView activeTab=\"1\"/></bookViews><sheets>";
    std::string rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::vector<std::pair<std::string, std::string>> parts;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        workbook += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        std::string sheet = "<worksheet " + ns + "><sheetData>";
        for (const std::string& row : sheets[i].second)
            sheet += row;
        parts.push_back({"xl/worksheets/sheet" + n + ".xml", sheet + "</sheetData></worksheet>"});
    }
    std::string shared = "<sst " + ns + ">";
    for (const std::string& s : sharedStrings)
        shared += "<si>" + s + "</si>";
    parts.push_back({"xl/workbook.xml", workbook + "</sheets></workbook>"});
    parts.push_back({"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
    parts.push_back({"xl/sharedStrings.xml", shared + "</sst>"});
    return MakeZip(xlsx, parts);
}

// An open-document spreadsheet with one table per entry, each given as the inner XML of <table:table>.
inline bool MakeOds(const std::filesystem::path& ods, const std::vector<std::pair<std::string, std::string>>& tables)
{
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content ") +
                      kOdfNamespaces + "><office:body><office:spreadsheet>";
    for (const auto& [name, inner] : tables)
        xml += "<table:table table:name=\"" + name + "\">" + inner + "</table:table>";
    return MakeZip(ods, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                         {"content.xml", xml + "</office:spreadsheet></office:body></office:document-content>"}});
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
