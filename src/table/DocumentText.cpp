// COODocumentProcessor: the unpack step every reader shares, and the word-processing readers (one line per
// paragraph of a zipped word-processing or open-document text).
#include "table/OODocumentProcessor.h"

#include <sys/stat.h>

#include <cerrno>

#include <wx/filename.h>

#include "foundation/files/FileOps.h"
#include "foundation/files/FileTests.h"
#include "foundation/services/AppServices.h"
#include "foundation/text/XmlNodeHelpers.h"
#include "table/ResultFile.h"

namespace {

// A temporary folder crowded with this many same-named unpack folders is not worth searching further.
constexpr int kMaxFolderNumbers = 100000;

// lstat does not follow links, so a link whose target is gone still counts as a name in use.
bool Exists(const wxString& path)
{
    struct stat st {};
    return ::lstat(std::string(path.fn_str()).c_str(), &st) == 0;
}

// The folder around the unpack: removed on every way out unless released.
class FolderGuard {
public:
    explicit FolderGuard(const wxString& folder) : folder_(folder) {}
    // An empty path means no folder was made, and nothing is removed.
    ~FolderGuard()
    {
        if (!folder_.empty())
            korta_util::VD_RemoveDirectory(folder_, true, nullptr, nullptr);
    }
    FolderGuard(const FolderGuard&) = delete;
    // A copied guard would remove the same folder a second time.
    FolderGuard& operator=(const FolderGuard&) = delete;

private:
    wxString folder_;
};

bool WriteWhole(const wxString& path, const std::string& text)
{
    vd::doc::ResultFile out;
    // The steps run in order and stop at the first failure; the result of closing counts as well
    // as that of writing.
    return out.Open(path, false) && out.Write(text) && out.Close();
}

} // namespace

// Proposes a free name in the temporary folder but does not create it. Report7.docx is tried as it
// stands, then as Report8.docx; Report.docx goes on with Report1.docx. Leading zeros are lost in
// the counting, so Report007 is followed by Report8. An empty result means every try was taken.
wxString COODocumentProcessor::UnpackFolderFor(const wxString& sOOFile)
{
    const wxFileName document(sOOFile);
    wxString stem = document.GetName();
    const wxString ext = document.GetExt();
    // A number that already ends the name is where the counting starts.
    std::size_t digits = stem.size();
    while (digits > 0 && wxIsdigit(stem[digits - 1]))
        --digits;
    unsigned long number = 0;
    if (digits < stem.size())
        stem.Mid(digits).ToULong(&number);
    const wxString base = stem.Left(digits);
    const wxString temp = wxFileName::GetTempDir() + "/";
    const wxString dotted = ext.empty() ? wxString() : "." + ext;
    wxString candidate = temp + document.GetFullName();
    for (int tries = 0; tries < kMaxFolderNumbers; ++tries) {
        if (!Exists(candidate) && candidate != sOOFile)
            return candidate;
        candidate = temp + base + wxString::Format("%lu", ++number) + dotted;
    }
    return wxString();
}

// The caller passes folder empty, as the loop makes one only then. After a failure folder may
// already be set, with part of the document in it, and removing it is up to the caller.
bool COODocumentProcessor::Unpack(const wxString& sOOFile, const wxString& sContentFile, wxString& folder,
                                  wxString& partPath)
{
    if (sOOFile.empty() || sContentFile.empty() || !korta_util::IsFileExistW(sOOFile.wc_str(), true))
        return false;
    // The folder is made here and now, never taken over: a name that turned up meanwhile means the next one.
    for (int tries = 0; tries < 16 && folder.empty(); ++tries) {
        const wxString candidate = UnpackFolderFor(sOOFile);
        if (candidate.empty())
            return false;
        wxFileName::Mkdir(wxFileName(candidate).GetPath(), 0755, wxPATH_MKDIR_FULL);
        // mkdir is both the test and the claim: if another process takes the name after
        // UnpackFolderFor looked, it fails with EEXIST and the next round asks for a new name. Any
        // other error would come back on each try, so it ends the search.
        if (::mkdir(std::string(candidate.fn_str()).c_str(), 0755) == 0)
            folder = candidate;
        else if (errno != EEXIST)
            return false;
    }
    if (folder.empty())
        return false;
    vd::AppServices* app = vd::GetAppServices();
    if (vd::doc::UnpackZip(sOOFile, folder, app ? &app->m_bAppAbortState : nullptr) != vd::doc::UnpackResult::Unpacked)
        return false;
    partPath = folder + "/" + sContentFile;
    // An archive can unpack well and still lack the wanted part, so the part is checked by itself.
    return korta_util::IsFileExistW(partPath.wc_str(), true);
}

bool COODocumentProcessor::DocxLines(xmlDoc* doc, std::string& text)
{
    text.clear();
    xmlNode* body = doc ? FindXmlMode(xmlDocGetRootElement(doc), "body") : nullptr;
    std::vector<xmlNode*> paragraphs;
    if (body)
        FindParagraphs(kXmlWordProcessing, body, paragraphs);
    for (xmlNode* paragraph : paragraphs) {
        // A paragraph without a run is an empty line of the document and stays one. The paragraphs
        // "A", an empty one and a lone picture give "A", an empty line and a line of one blank.
        if (!FindXmlMode(paragraph->children, "r")) {
            text += "\n";
            continue;
        }
        std::string line;
        bool drawing = false;
        if (!FindXmlContent(kXmlWordProcessing, paragraph->children, line, "t", drawing)) {
            // Runs holding only tabs or breaks give no line; a picture alone stands as one blank.
            if (!drawing)
                continue;
            line = " ";
        }
        text += line + "\n";
    }
    // A document without a body or without any text still gives one empty line, so this reader
    // reports success where OdtLines fails.
    if (text.empty())
        text = "\n";
    return true;
}

bool COODocumentProcessor::OdtLines(xmlDoc* doc, std::string& text)
{
    text.clear();
    xmlNode* body = doc ? FindXmlMode(xmlDocGetRootElement(doc), "body") : nullptr;
    std::vector<xmlNode*> paragraphs;
    if (body)
        FindParagraphs(kXmlOpenDocument, body, paragraphs);
    // No paragraph at all is a failure here. Otherwise each paragraph gives exactly one line, an
    // empty one too.
    if (paragraphs.empty())
        return false;
    for (xmlNode* paragraph : paragraphs) {
        std::string line;
        bool image = false;
        if (!FindXmlContent(kXmlOpenDocument, paragraph->children, line, nullptr, image) && image)
            line = " ";
        text += line + "\n";
    }
    return true;
}

bool COODocumentProcessor::ReadWordPart(const wxString& sOOFile, const wxString& sContentFile,
                                        const wxString& sResultFile, bool (*lines)(xmlDoc*, std::string&))
{
    wxString folder, part;
    const bool unpacked = Unpack(sOOFile, sContentFile, folder, part);
    // Stands before the check of unpacked, so a folder left by a failed unpack is removed too. It
    // cannot stand before Unpack, because it copies the path that Unpack sets.
    FolderGuard removed(folder);
    if (!unpacked)
        return false;
    const vd::doc::XmlDocPtr doc = vd::doc::ParseXmlFile(part);
    std::string text;
    // The result file is opened only once the lines are there, so a document that cannot be parsed
    // or read leaves an existing result file alone.
    return doc && lines(doc.get(), text) && WriteWhole(sResultFile, text);
}

bool COODocumentProcessor::GetTextFromDocxFile(const wxString& sOOFile, const wxString& sContentFile,
                                               const wxString& sResultFile)
{
    return ReadWordPart(sOOFile, sContentFile, sResultFile, &DocxLines);
}

bool COODocumentProcessor::GetTextFromOOFileNew(const wxString& sOOFile, const wxString& sContentFile,
                                                const wxString& sResultFile)
{
    return ReadWordPart(sOOFile, sContentFile, sResultFile, &OdtLines);
}
