// Reading and writing the text of zipped XML documents (word-processing and open-document) and of RTF.
#include "table/DocumentText.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "foundation/files/TempFiles.h"
#include "table/ZipXml.h"

namespace vd::doc {

namespace {

const wxString kWordBody = "word/document.xml";
const wxString kOpenBody = "content.xml";

const wxString& BodyEntry(DocFormat format) { return format == DocFormat::ZippedWord ? kWordBody : kOpenBody; }

// Collects paragraphs as lines while walking a document tree.
class LineCollector {
public:
    explicit LineCollector(std::vector<std::wstring>& lines) : lines_(lines) {}

    void Walk(const wxXmlNode* parent, DocFormat format, bool inText)
    {
        for (const wxXmlNode* n = parent->GetChildren(); n; n = n->GetNext()) {
            if (n->GetType() == wxXML_TEXT_NODE || n->GetType() == wxXML_CDATA_SECTION_NODE) {
                if (inText)
                    current_ += n->GetContent().ToStdWstring();
                continue;
            }
            if (n->GetType() != wxXML_ELEMENT_NODE)
                continue;
            const wxString name = Local(n);
            if (format == DocFormat::ZippedWord)
                WordElement(n, name, inText);
            else
                OpenElement(n, name, inText);
        }
    }

private:
    void Paragraph(const wxXmlNode* n, DocFormat format, bool inText)
    {
        // A paragraph inside another (a text box) is a line of its own.
        std::wstring outer;
        outer.swap(current_);
        Walk(n, format, inText);
        lines_.push_back(current_);
        current_.swap(outer);
    }
    void Break()
    {
        lines_.push_back(current_);
        current_.clear();
    }
    void WordElement(const wxXmlNode* n, const wxString& name, bool inText)
    {
        if (name == "p")
            Paragraph(n, DocFormat::ZippedWord, false);
        else if (name == "t")
            Walk(n, DocFormat::ZippedWord, true);
        else if (name == "tab")
            current_ += L'\t';
        else if (name == "br" || name == "cr")
            Break();
        else if (name != "delText" && name != "instrText")
            Walk(n, DocFormat::ZippedWord, inText);
    }
    void OpenElement(const wxXmlNode* n, const wxString& name, bool inText)
    {
        if (name == "p" || name == "h") {
            Paragraph(n, DocFormat::ZippedOpen, true);
        } else if (name == "s") {
            long count = 1;
            n->GetAttribute("text:c", "1").ToLong(&count);
            current_.append(static_cast<std::size_t>(count > 0 && count < 10000 ? count : 1), L' ');
        } else if (name == "tab") {
            current_ += L'\t';
        } else if (name == "line-break") {
            Break();
        } else {
            Walk(n, DocFormat::ZippedOpen, inText);
        }
    }

    std::vector<std::wstring>& lines_;
    std::wstring current_;
};

ReadOutcome ReadZipped(const std::wstring& path, DocFormat format, std::vector<std::wstring>& lines)
{
    std::string bytes;
    if (ReadZipEntry(path, BodyEntry(format), bytes) != EntryRead::Read)
        return ReadOutcome::Damaged;
    wxXmlDocument doc;
    if (!ParseXml(bytes, doc))
        return ReadOutcome::Damaged;
    LineCollector(lines).Walk(doc.GetRoot(), format, false);
    return ReadOutcome::Read;
}

// ---- RTF ----

bool IsSkippedDestination(const std::string& word)
{
    static const char* const kSkipped[] = {
        "fonttbl", "colortbl", "stylesheet", "info",    "pict",         "object",    "themedata",
        "header",  "footer",   "listtable",  "rsidtbl", "generator",    "filetbl",   "revtbl",
        "datastore", "xmlnstbl", "latentstyles", "listoverridetable", "colorschememapping",
    };
    for (const char* skipped : kSkipped)
        if (word == skipped)
            return true;
    return false;
}

// A small reader of RTF text: groups, skipped destinations, paragraphs, tabs, \u and \'hh characters.
class RtfReader {
public:
    RtfReader(const std::string& bytes, std::vector<std::wstring>& lines) : in_(bytes), lines_(lines) {}

    bool Read()
    {
        if (in_.compare(0, 5, "{\\rtf") != 0)
            return false;
        struct Group {
            bool skip;
            int ucSkip;
        };
        std::vector<Group> groups;
        bool skip = false;
        int ucSkip = 1;
        int pendingSkip = 0; // fallback characters after a \u still to drop
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            if (c == '{') {
                groups.push_back({skip, ucSkip});
                if (in_.compare(pos_, 2, "\\*") == 0)
                    skip = true;
                continue;
            }
            if (c == '}') {
                if (groups.empty())
                    return false;
                skip = groups.back().skip;
                ucSkip = groups.back().ucSkip;
                groups.pop_back();
                if (groups.empty())
                    break;
                continue;
            }
            if (c == '\r' || c == '\n')
                continue;
            if (c != '\\') {
                Emit(static_cast<unsigned char>(c), skip, pendingSkip);
                continue;
            }
            if (pos_ >= in_.size())
                return false;
            const char e = in_[pos_];
            if (e == '\\' || e == '{' || e == '}') {
                ++pos_;
                Emit(static_cast<unsigned char>(e), skip, pendingSkip);
            } else if (e == '\'') {
                const unsigned value = std::stoul(in_.substr(pos_ + 1, 2), nullptr, 16);
                pos_ += 3;
                Emit(value, skip, pendingSkip);
            } else if (e == '~') {
                ++pos_;
                Emit(0xA0, skip, pendingSkip);
            } else if (!std::isalpha(static_cast<unsigned char>(e))) {
                ++pos_; // \- \_ \* and other symbols carry no text here
            } else {
                std::string word;
                while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
                    word += in_[pos_++];
                std::string number;
                if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_]))))
                    do
                        number += in_[pos_++];
                    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_])));
                if (pos_ < in_.size() && in_[pos_] == ' ')
                    ++pos_;
                const long value = number.empty() || number == "-" ? 0 : std::stol(number.substr(0, 9));
                if (IsSkippedDestination(word))
                    skip = true;
                else if (skip)
                    continue;
                else if (word == "par" || word == "line" || word == "row")
                    Break();
                else if (word == "tab" || word == "cell")
                    current_ += L'\t';
                else if (word == "uc")
                    ucSkip = static_cast<int>(value);
                else if (word == "u") {
                    current_ += static_cast<wchar_t>(value < 0 ? value + 65536 : value);
                    pendingSkip = ucSkip;
                }
            }
        }
        if (!groups.empty())
            return false;
        if (!current_.empty())
            lines_.push_back(current_);
        return true;
    }

private:
    void Emit(unsigned value, bool skip, int& pendingSkip)
    {
        if (skip)
            return;
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        current_ += static_cast<wchar_t>(value);
    }
    void Break()
    {
        lines_.push_back(current_);
        current_.clear();
    }

    const std::string& in_;
    std::size_t pos_ = 0;
    std::vector<std::wstring>& lines_;
    std::wstring current_;
};

bool ReadAll(const std::wstring& path, std::string& bytes)
{
    wxLogNull quiet;
    wxFFileInputStream in(path);
    if (!in.IsOk())
        return false;
    char buffer[16384];
    bytes.clear();
    while (in.Read(buffer, sizeof buffer).LastRead() > 0)
        bytes.append(buffer, in.LastRead());
    return true;
}

std::string RtfOf(const std::vector<std::wstring>& lines)
{
    std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n";
    for (const std::wstring& line : lines) {
        for (const wchar_t c : line) {
            if (c == L'\\' || c == L'{' || c == L'}') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c == L'\t') {
                out += "\\tab ";
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                const long code = c > 0xFFFF ? '?' : static_cast<long>(c);
                out += "\\u" + std::to_string(code > 32767 ? code - 65536 : code) + "?";
            }
        }
        out += "\\par\n";
    }
    return out + "}";
}

// ---- writing zipped documents ----

// Appends one paragraph per line to the body element, before its section properties when it has any.
void FillBody(wxXmlNode* body, DocFormat format, const std::vector<std::wstring>& lines)
{
    const wxString prefix = Prefix(body);
    const wxString textPrefix = format == DocFormat::ZippedWord ? prefix : wxString("text:");
    wxXmlNode* keepLast = nullptr;
    for (wxXmlNode* n = body->GetChildren(); n;) {
        wxXmlNode* next = n->GetNext();
        const wxString name = n->GetType() == wxXML_ELEMENT_NODE ? Local(n) : wxString();
        const bool keep = format == DocFormat::ZippedWord ? name == "sectPr"
                                                          : name.EndsWith("-decls") || name == "forms";
        if (keep) {
            if (format == DocFormat::ZippedWord)
                keepLast = n;
        } else {
            body->RemoveChild(n);
            delete n;
        }
        n = next;
    }
    for (const std::wstring& line : lines) {
        auto* paragraph = new wxXmlNode(wxXML_ELEMENT_NODE, textPrefix + "p");
        wxXmlNode* holder = paragraph;
        if (format == DocFormat::ZippedWord) {
            holder = new wxXmlNode(wxXML_ELEMENT_NODE, prefix + "r");
            paragraph->AddChild(holder);
        }
        std::size_t start = 0;
        while (start <= line.size()) {
            const std::size_t tab = line.find(L'\t', start);
            const std::wstring piece = line.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start);
            if (!piece.empty()) {
                if (format == DocFormat::ZippedWord) {
                    auto* t = new wxXmlNode(wxXML_ELEMENT_NODE, prefix + "t");
                    t->AddAttribute("xml:space", "preserve");
                    t->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), piece));
                    holder->AddChild(t);
                } else {
                    holder->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), piece));
                }
            }
            if (tab == std::wstring::npos)
                break;
            holder->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, textPrefix + "tab"));
            start = tab + 1;
        }
        if (keepLast)
            body->InsertChild(paragraph, keepLast);
        else
            body->AddChild(paragraph);
    }
}

wxXmlNode* FindBody(wxXmlNode* root, DocFormat format)
{
    for (wxXmlNode* n = root->GetChildren(); n; n = n->GetNext()) {
        if (n->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (Local(n) == "body") {
            if (format == DocFormat::ZippedWord)
                return n;
            for (wxXmlNode* t = n->GetChildren(); t; t = t->GetNext())
                if (t->GetType() == wxXML_ELEMENT_NODE && Local(t) == "text")
                    return t;
            return nullptr;
        }
    }
    return nullptr;
}

bool RezipWithBody(const std::wstring& path, DocFormat format, const std::string& body, const std::wstring& target)
{
    wxLogNull quiet;
    wxFFileInputStream file(path);
    wxFFileOutputStream outFile(target);
    if (!file.IsOk() || !outFile.IsOk())
        return false;
    wxZipInputStream zin(file);
    wxZipOutputStream zout(outFile);
    zout.CopyArchiveMetaData(zin);
    for (std::unique_ptr<wxZipEntry> entry(zin.GetNextEntry()); entry; entry.reset(zin.GetNextEntry())) {
        if (entry->GetInternalName() == BodyEntry(format)) {
            if (!zout.PutNextEntry(BodyEntry(format), entry->GetDateTime()) || !zout.WriteAll(body.data(), body.size()))
                return false;
        } else if (!zout.CopyEntry(entry.release(), zin)) {
            return false;
        }
    }
    return zout.Close() && outFile.Close();
}

} // namespace

DocFormat DetectDocFormat(const std::wstring& path)
{
    std::string head;
    {
        wxLogNull quiet;
        wxFFileInputStream in(path);
        if (!in.IsOk())
            return DocFormat::Unknown;
        char buffer[8] = {};
        in.Read(buffer, sizeof buffer);
        head.assign(buffer, in.LastRead());
    }
    if (head.compare(0, 5, "{\\rtf") == 0)
        return DocFormat::Rtf;
    if (head.compare(0, 4, "\xD0\xCF\x11\xE0") == 0)
        return DocFormat::OldBinary;
    if (head.compare(0, 2, "PK") != 0)
        return DocFormat::Unknown;
    std::string bytes;
    if (ReadZipEntry(path, kWordBody, bytes) == EntryRead::Read)
        return DocFormat::ZippedWord;
    if (ReadZipEntry(path, kOpenBody, bytes) == EntryRead::Read)
        return DocFormat::ZippedOpen;
    // An archive without a readable body is a damaged document of the kind its name says.
    return wxString(path).Lower().EndsWith(".odt") ? DocFormat::ZippedOpen : DocFormat::ZippedWord;
}

ReadOutcome ReadDocumentLines(const std::wstring& path, DocFormat format, std::vector<std::wstring>& lines)
{
    lines.clear();
    switch (format) {
    case DocFormat::ZippedWord:
    case DocFormat::ZippedOpen: return ReadZipped(path, format, lines);
    case DocFormat::Rtf: {
        std::string bytes;
        if (!ReadAll(path, bytes))
            return ReadOutcome::Unreadable;
        return RtfReader(bytes, lines).Read() ? ReadOutcome::Read : ReadOutcome::Damaged;
    }
    case DocFormat::OldBinary:
    case DocFormat::Unknown: break;
    }
    return ReadOutcome::Damaged;
}

bool WriteDocumentLines(const std::wstring& path, DocFormat format, const std::vector<std::wstring>& lines,
                        const std::wstring& scratchFolder)
{
    std::wstring scratch;
    const std::wstring prefix = scratchFolder + L"/VDX-";
    if (!korta_util::CreateEmptyTempFile(scratch, -1, prefix.c_str()))
        return false;
    bool built = false;
    if (format == DocFormat::Rtf) {
        const std::string rtf = RtfOf(lines);
        wxFFileOutputStream out(scratch);
        built = out.IsOk() && out.WriteAll(rtf.data(), rtf.size()) && out.Close();
    } else if (format == DocFormat::ZippedWord || format == DocFormat::ZippedOpen) {
        std::string bytes;
        wxXmlDocument doc;
        wxXmlNode* body = nullptr;
        if (ReadZipEntry(path, BodyEntry(format), bytes) == EntryRead::Read && ParseXml(bytes, doc))
            body = FindBody(doc.GetRoot(), format);
        if (body) {
            FillBody(body, format, lines);
            wxMemoryOutputStream xml;
            if (doc.Save(xml, wxXML_NO_INDENTATION)) {
                std::string text(xml.GetLength(), '\0');
                xml.CopyTo(text.data(), text.size());
                built = RezipWithBody(path, format, text, scratch);
            }
        }
    }
    bool copied = false;
    if (built) {
        wxLogNull quiet;
        copied = wxCopyFile(scratch, path, true);
    }
    std::remove(wxString(scratch).fn_str());
    return copied;
}

} // namespace vd::doc
