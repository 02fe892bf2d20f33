// The user's XML files parsed with recovery, so that a damaged or truncated file still gives what stands before
// the damage, and the names of unknown commands as the notices list them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <wx/string.h>

namespace korta_util {

struct XmlDocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// How the user's files are parsed: with recovery, no network access, no messages on standard error.
inline constexpr int kRecoveringXmlOptions = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// The document of the bytes, or null when nothing could be made of them; wellFormed tells whether the bytes
// parsed without damage. No network access, no messages on standard error.
XmlDocPtr ReadXmlRecovering(const std::string& bytes, bool& wellFormed);
// A file's bytes; nothing when it cannot be read.
std::optional<std::string> XmlFileBytes(const wxString& path);
// The same for a file; null when it cannot be read.
XmlDocPtr ReadXmlFileRecovering(const wxString& path, bool& wellFormed);

// Names appended to a list once each, the first few spelled out and the rest counted ("A, B and 3 more").
void NoteUnknownName(std::vector<wxString>& names, const wxString& name);
wxString ListedNames(const std::vector<wxString>& names);

} // namespace korta_util
