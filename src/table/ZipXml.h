// The parts of zipped XML documents: one archive member's bytes, parsed XML, element names without prefixes.
#pragma once

#include <string>

#include <wx/string.h>

class wxXmlDocument;
class wxXmlNode;

namespace vd::doc {

enum class EntryRead { Read, NoArchive, NoEntry };

// Reads the member whole; a member cut short or failing its checksum counts as missing.
EntryRead ReadZipEntry(const wxString& path, const wxString& wanted, std::string& bytes);
// Parses UTF-8 XML keeping whitespace text; false for anything but a well-formed document.
bool ParseXml(const std::string& bytes, wxXmlDocument& doc);
// The element name without its namespace prefix, and the prefix with its colon.
wxString Local(const wxXmlNode* node);
wxString Prefix(const wxXmlNode* node);

} // namespace vd::doc
