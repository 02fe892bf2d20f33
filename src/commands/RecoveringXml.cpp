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
                                    kRecoveringXmlOptions));
    wellFormed = context->wellFormed != 0;
    xmlFreeParserCtxt(context);
    return doc;
}

std::optional<std::string> XmlFileBytes(const wxString& path)
{
    std::ifstream in(PathToNative(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

XmlDocPtr ReadXmlFileRecovering(const wxString& path, bool& wellFormed)
{
    wellFormed = false;
    const std::optional<std::string> bytes = XmlFileBytes(path);
    return bytes ? ReadXmlRecovering(*bytes, wellFormed) : nullptr;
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
