// Parsing the user's XML files with recovery, and listing unknown command names.
#include "commands/RecoveringXml.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <libxml/parser.h>
#include <wx/intl.h>

#include "foundation/paths/NativePath.h"

namespace {

// Names of unknown commands spelled out in one message; more are counted, not listed.
constexpr std::size_t kNamesListed = 8;

} // namespace

namespace korta_util {

XmlDocPtr ReadXmlRecovering(const std::string& bytes, bool& wellFormed)
{
    wellFormed = false;
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return nullptr;
    XmlDocPtr doc(xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                    XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    wellFormed = context->wellFormed != 0;
    xmlFreeParserCtxt(context);
    return doc;
}

XmlDocPtr ReadXmlFileRecovering(const wxString& path, bool& wellFormed)
{
    wellFormed = false;
    std::ifstream in(PathToNative(path), std::ios::binary);
    if (!in)
        return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ReadXmlRecovering(bytes.str(), wellFormed);
}

void NoteUnknownName(std::vector<wxString>& names, const wxString& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

wxString ListedNames(const std::vector<wxString>& names)
{
    wxString text;
    for (std::size_t i = 0; i < names.size() && i < kNamesListed; ++i)
        text << (i ? ", " : "") << (names[i].empty() ? wxString(_("(no name)")) : names[i]);
    if (names.size() > kNamesListed)
        text << wxString::Format(_(" and %zu more"), names.size() - kNamesListed);
    return text;
}

} // namespace korta_util
