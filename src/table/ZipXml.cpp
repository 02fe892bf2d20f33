// Reading members of zipped XML documents.
#include "table/ZipXml.h"

#include <memory>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

namespace vd::doc {

// The element name without its namespace prefix.
wxString Local(const wxXmlNode* node)
{
    const wxString& name = node->GetName();
    const int colon = name.Find(':', true);
    return colon == wxNOT_FOUND ? name : name.Mid(static_cast<size_t>(colon) + 1);
}

wxString Prefix(const wxXmlNode* node)
{
    const wxString& name = node->GetName();
    const int colon = name.Find(':', true);
    return colon == wxNOT_FOUND ? wxString() : name.Left(static_cast<size_t>(colon) + 1);
}

EntryRead ReadZipEntry(const wxString& path, const wxString& wanted, std::string& bytes)
{
    wxLogNull quiet;
    wxFFileInputStream file(path);
    if (!file.IsOk())
        return EntryRead::NoArchive;
    wxZipInputStream zip(file);
    if (!zip.IsOk())
        return EntryRead::NoArchive;
    bool anyEntry = false;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        anyEntry = true;
        if (entry->GetInternalName() != wanted)
            continue;
        bytes.clear();
        char buffer[16384];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            bytes.append(buffer, zip.LastRead());
        // A member cut short or failing its checksum is a damaged document, not a short one.
        return zip.Eof() && zip.GetLastError() != wxSTREAM_READ_ERROR ? EntryRead::Read : EntryRead::NoEntry;
    }
    return anyEntry ? EntryRead::NoEntry : EntryRead::NoArchive;
}

bool ParseXml(const std::string& bytes, wxXmlDocument& doc)
{
    wxLogNull quiet;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return doc.Load(in, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES) && doc.GetRoot();
}

} // namespace vd::doc
