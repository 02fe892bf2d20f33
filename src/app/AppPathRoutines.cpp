// Application path, text and report routines.
#include "app/AppPathRoutines.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "app/CommandLineRun.h"
#include "folders/FileHash.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/system/ProcessLaunch.h"

// Free helpers that tidy paths, hand files to the desktop or a hasher, check a saved XML file and
// split packed settings strings. They keep no state between calls, so no order is needed. Two work
// on the caller's variables: get_folder_path rewrites its argument, and
// SetValueDataFromTextCompIgnor fills two references. CheckXMLStatus can also delete the file it
// is given.
bool OpenFile(const wxString& filename, bool inDefApp)
{
    if (!inDefApp || !wxFileName::FileExists(filename))
        return false;
    const wxString program = "xdg-open";
    const wchar_t* argv[] = {program.wc_str(), filename.wc_str(), nullptr};
    return korta_util::VDxExecute(argv, wxEXEC_ASYNC, nullptr, nullptr) != 0;
}

bool get_folder_path(wxString& sFilePath)
{
    // SplitPath drops whatever follows the last slash, so the slash decides what is lost. The
    // folder "/a/b/" keeps its slash and gives "/a/b"; a kind ranked above a folder loses it
    // first, so "/a/b.zip/" gives "/a".
    if (korta_util::IsArchiveOrFolderOrFile(sFilePath, 1) > korta_util::VD_PATH_FOLDER && sFilePath.EndsWith("/"))
        sFilePath.RemoveLast();
    wxString volume, path;
    wxFileName::SplitPath(sFilePath, &volume, &path, nullptr, nullptr);
    sFilePath = volume.empty() ? path : volume + wxFileName::GetVolumeSeparator() + path;
    return wxFileName::DirExists(sFilePath);
}

wxString ValidateComboFilePath(const wxString& fileName, wxChar /*Seperator*/)
{
    if (fileName.empty())
        return wxString();
    // Returned before the loop, which would squeeze the "//" of the scheme into one slash.
    if (fileName.Contains("ftp://") || fileName.Contains("sftp://"))
        return fileName;
    wxString out;
    for (const wxUniChar c : fileName)
        if (c != '/' || out.empty() || out.Last() != '/')
            out += c;
    // Last() needs a non-empty string; the first character is always copied, so out has one here.
    // "a//b" ends as "a/b/".
    if (out.Last() != '/')
        out += '/';
    return out;
}

wxString GetLCSPath(const wxString& sPath, const wxString& sShortestPath)
{
    if (sPath.empty() || sShortestPath.empty())
        return sPath;
    const std::size_t n = std::min(sPath.length(), sShortestPath.length());
    std::size_t afterSlash = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The cut falls after the last shared slash, never inside a name: "/a/bc" and "/a/bd"
        // differ at index 4 and give "/a/".
        if (sPath[i] != sShortestPath[i])
            return sPath.Left(afterSlash);
        if (sPath[i] == '/')
            afterSlash = i + 1;
    }
    return sPath.Left(n);
}

wxString GetLocalCRC(const wxString& sLocalFile, int iIntegrity)
{
    return CVD_CRC(sLocalFile, iIntegrity).GetFileHash();
}

namespace {

// Builds the root element alone: the check needs the whole file parsed for its well-formedness, but of the tree
// only the root's attributes, and the loaders parse the file again in any case.
void RootElementOnly(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int nbNamespaces,
                     const xmlChar** namespaces, int nbAttributes, int nbDefaulted, const xmlChar** attributes)
{
    const auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    // Once the first element has become the document's root, later elements add no node.
    if (ctxt->myDoc && !xmlDocGetRootElement(ctxt->myDoc))
        xmlSAX2StartElementNs(ctx, localname, prefix, uri, nbNamespaces, namespaces, nbAttributes, nbDefaulted,
                              attributes);
}

// Replaces the default end handler, which pops the parser's node stack: elements below the root
// were never pushed there.
void NoEndElement(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}

} // namespace

bool CheckXMLStatus(const wxString& strFileName)
{
    if (!wxFileName::FileExists(strFileName))
        return false;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDocPtr doc = nullptr;
    if (ctxt) {
        // The parser checks the same as for a whole tree; only the nodes below the root are not made.
        xmlSAXHandler* sax = ctxt->sax;
        sax->startElementNs = RootElementOnly;
        sax->endElementNs = NoEndElement;
        sax->characters = nullptr;
        sax->ignorableWhitespace = nullptr;
        sax->cdataBlock = nullptr;
        sax->comment = nullptr;
        sax->processingInstruction = nullptr;
        sax->reference = nullptr;
        // Without the recover option a malformed file gives a null document, which leads to the
        // deletion below. The document outlives the parser context and is freed separately.
        doc = xmlCtxtReadFile(ctxt, strFileName.utf8_str(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        xmlFreeParserCtxt(ctxt);
    }
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!root) {
        if (doc)
            xmlFreeDoc(doc);
        wxRemoveFile(strFileName); // the caller writes a fresh one
        return false;
    }
    // xmlGetProp returns a copy to be freed, or null when the attribute is missing. A well-formed
    // file of another version also gives false, but stays on disk.
    xmlChar* version = xmlGetProp(root, reinterpret_cast<const xmlChar*>("version"));
    const bool current = version && xmlStrcmp(version, reinterpret_cast<const xmlChar*>(kVdxVersion)) == 0;
    xmlFree(version);
    xmlFreeDoc(doc);
    return current;
}

bool SetValueDataFromTextCompIgnor(const wxChar* ptsData, int& nFrom, int& nTo)
{
    nFrom = nTo = 0;
    if (!ptsData)
        return false;
    wxStringTokenizer tokens(ptsData, " ", wxTOKEN_STRTOK);
    long value = 0;
    if (tokens.HasMoreTokens())
        nFrom = tokens.GetNextToken().ToLong(&value) ? static_cast<int>(value) : 0;
    if (tokens.HasMoreTokens())
        nTo = tokens.GetNextToken().ToLong(&value) ? static_cast<int>(value) : 0;
    // A single number stands for a range of one: "5" gives 5 to 5, "3 7" gives 3 to 7. Text that
    // is no number counts as 0, and an empty string gives 0 to 0 with true.
    if (nFrom != 0 && nTo == 0)
        nTo = nFrom;
    return true;
}

wxString GetAssosiatedShortcutKey(int iSelectedOS, const wxString& strCompositeShortcut)
{
    constexpr int kParts = 5;
    if (iSelectedOS < 0 || iSelectedOS >= kParts)
        return wxString();
    // The '\0' turns off wxSplit's escape character, so a backslash in a shortcut stays as it is.
    const wxArrayString parts = wxSplit(strCompositeShortcut, ':', '\0');
    wxString result;
    // Each full group of five overwrites the result, so the last one wins, even with an empty
    // field: for "a:b:c:d:e:f:g:h:i:j", index 1 gives "g". An incomplete group at the end is
    // ignored.
    for (std::size_t group = 0; group + kParts <= parts.size(); group += kParts)
        result = parts[group + static_cast<std::size_t>(iSelectedOS)];
    return result;
}

