// Zipped XML documents: unpacking a whole archive into a folder with guards against hostile archives, and
// parsing one of its parts with libxml2.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <libxml/tree.h>
#include <wx/string.h>

class wxInputStream;

namespace vd::doc {

// Whatever an archive declares, unpacking stops beyond these; office documents stay far below them.
inline constexpr std::uint64_t kMaxUnpackedBytes = 256ull << 20; // all entries together
inline constexpr std::size_t kMaxEntries = 20000;                // parts of one document
// An entry that inflates to more than this many times its stored size is a bomb, not a document (XML packs some
// ten to fifty times); small entries are let through whatever their ratio, since a run of empty cells packs tightly.
inline constexpr std::uint64_t kMaxInflateRatio = 200;
inline constexpr std::uint64_t kRatioCheckFrom = 1ull << 20;

enum class UnpackResult { Unpacked, NoArchive, UnsafeName, TooLarge, Damaged, CannotWrite, Aborted };

// An entry name that stays inside the folder: relative, no "..", no back-slashes, no empty or NUL parts.
bool IsSafeEntryName(const std::string& name);

// Unpacks every entry, keeping the entries' folder paths, into folder (which must exist). Files are created new
// (never through an existing name or a link) with mode 0666 before the umask. A raised abort flag stops between
// entries. On any result but Unpacked what was written stays for the caller to remove with the folder.
UnpackResult UnpackZip(wxInputStream& archive, const wxString& folder, const std::atomic<int>* abort = nullptr);
UnpackResult UnpackZip(const wxString& archivePath, const wxString& folder, const std::atomic<int>* abort = nullptr);

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// Parses without touching the network and without messages; blank text between elements is dropped, so that a
// document's siblings are its elements however it was indented. Null for anything not well formed.
XmlDocPtr ParseXmlFile(const wxString& path);
XmlDocPtr ParseXmlBytes(const char* bytes, std::size_t size);

// The element's attribute by local name (any prefix), as UTF-8; empty when absent.
std::string XmlAttribute(const xmlNode* node, const char* localName);
// The element's local name compared exactly (case matters).
bool IsElementExactly(const xmlNode* node, const char* localName);
// The first child or following sibling that is an element; null when none.
xmlNode* FirstElement(xmlNode* node);
xmlNode* NextElement(xmlNode* node);

} // namespace vd::doc
