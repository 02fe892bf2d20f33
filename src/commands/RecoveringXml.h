// The user's XML files parsed with recovery, so that a damaged or truncated file still gives what stands before
// the damage, and the names of unknown commands as the notices list them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <libxml/tree.h>
#include <wx/string.h>

namespace korta_util {

struct XmlDocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// The document of the bytes, or null when nothing could be made of them; wellFormed tells whether the bytes
// parsed without damage. No network access, no messages on standard error.
XmlDocPtr ReadXmlRecovering(const std::string& bytes, bool& wellFormed);
// The same for a file; null when it cannot be read.
XmlDocPtr ReadXmlFileRecovering(const wxString& path, bool& wellFormed);

// Names appended to a list once each, the first few spelled out and the rest counted ("A, B and 3 more").
void NoteUnknownName(std::vector<wxString>& names, const wxString& name);
wxString ListedNames(const std::vector<wxString>& names);

} // namespace korta_util
