// Unpacking zipped XML documents into a folder and parsing their parts.
#include "table/ZipXml.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <libxml/parser.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "foundation/files/FdWrite.h"

namespace vd::doc {

namespace {

// Writes the entries of a zip archive into a folder and gives small helpers for parsing XML and
// walking its tree. UnpackZip takes the entries in archive order, checks each name before a path
// is built from it, and hands the entry to UnpackEntry, which makes its folders, copies its bytes
// and adds them to a running total shared by the whole archive. The first entry that fails ends
// the walk with its result. The XML helpers keep no state; documents come back in an owning
// pointer, while the nodes they walk belong to the document and live no longer than it.
constexpr std::size_t kCopyBuffer = 64 * 1024;

std::string Native(const wxString& path) { return std::string(path.fn_str()); }

// Makes every folder of the relative path below root; an existing part must be a real folder, not a link.
bool MakeFolders(const std::string& root, const std::string& relative)
{
    // For "a/b/c.txt" this makes root/a and root/a/b; the text after the last slash is never made.
    // A caller that wants the whole path as folders ends it with a slash.
    std::string path = root;
    std::size_t start = 0;
    while (start < relative.size()) {
        std::size_t slash = relative.find('/', start);
        if (slash == std::string::npos)
            break;
        path += "/" + relative.substr(start, slash - start);
        start = slash + 1;
        if (::mkdir(path.c_str(), 0755) == 0)
            continue;
        struct stat st {};
        // errno is tested first, because lstat may overwrite it. lstat looks at the name itself,
        // so a link to a folder is refused too.
        if (errno != EEXIST || ::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

// Owns the descriptor of one newly created file. O_EXCL makes the open fail when the name exists,
// so a second entry of the same name ends as CannotWrite. On an early return the destructor closes
// the descriptor, but the partly written file stays.
class OutFile {
public:
    explicit OutFile(const std::string& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666))
    {
    }
    ~OutFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;
    bool IsOpen() const { return fd_ >= 0; }
    bool Write(const char* data, std::size_t size) { return korta_util::WriteAllToFd(fd_, data, size); }
    bool Close()
    {
        // The member is cleared before the close, so the destructor cannot close the same number
        // again. The result matters, as a file system may report a failed write only here.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool LooksLikeBomb(std::uint64_t inflated, std::uint64_t stored)
{
    // Whole-number division: 2 MiB (2097152 bytes) from 10000 stored bytes gives 209 and is
    // refused, from 10500 it gives 199 and passes. The test for 0 stored bytes comes first and
    // prevents a division by zero.
    return inflated > kRatioCheckFrom && (stored == 0 || inflated / stored > kMaxInflateRatio);
}

UnpackResult UnpackEntry(wxZipInputStream& zip, const wxZipEntry& entry, const std::string& root,
                         const std::string& name, std::uint64_t& total)
{
    if (entry.IsDir())
        return MakeFolders(root, name + "/") ? UnpackResult::Unpacked : UnpackResult::CannotWrite;
    const wxFileOffset declared = entry.GetSize();
    const wxFileOffset stored = entry.GetCompressedSize();
    // An entry can come without a known size; then only the bytes counted in the copy loop limit
    // it.
    const bool sized = declared != wxInvalidOffset && declared >= 0;
    // Refused before a byte is written: a size beyond the limit, or one its stored bytes cannot honestly hold.
    if (sized && static_cast<std::uint64_t>(declared) > kMaxUnpackedBytes - total)
        return UnpackResult::TooLarge;
    if (sized && stored != wxInvalidOffset && stored >= 0 &&
        LooksLikeBomb(static_cast<std::uint64_t>(declared), static_cast<std::uint64_t>(stored)))
        return UnpackResult::TooLarge;
    if (!MakeFolders(root, name))
        return UnpackResult::CannotWrite;
    OutFile out(root + "/" + name);
    if (!out.IsOpen())
        return UnpackResult::CannotWrite;
    std::unique_ptr<char[]> buffer(new char[kCopyBuffer]);
    std::uint64_t written = 0;
    for (;;) {
        const std::size_t n = zip.Read(buffer.get(), kCopyBuffer).LastRead();
        if (n == 0)
            break;
        // Counted and checked before the write, so a chunk that crosses a limit never reaches the
        // disk.
        written += n;
        // An entry that lies about its size is stopped as soon as it passes what it declared or the limits.
        if (total + written > kMaxUnpackedBytes)
            return UnpackResult::TooLarge;
        if (sized && written > static_cast<std::uint64_t>(declared))
            return UnpackResult::Damaged;
        if (stored != wxInvalidOffset && stored >= 0 && LooksLikeBomb(written, static_cast<std::uint64_t>(stored)))
            return UnpackResult::TooLarge;
        if (!out.Write(buffer.get(), n))
            return UnpackResult::CannotWrite;
    }
    // A member cut short or failing its checksum is a damaged document.
    if (!zip.Eof() || zip.GetLastError() == wxSTREAM_READ_ERROR ||
        (sized && written != static_cast<std::uint64_t>(declared)))
        return UnpackResult::Damaged;
    // Only an entry that was read completely is added to the total.
    total += written;
    return out.Close() ? UnpackResult::Unpacked : UnpackResult::CannotWrite;
}

} // namespace

bool IsSafeEntryName(const std::string& name)
{
    // A leading slash would make the path absolute. The NUL test is needed because the path later
    // goes to open as a C string, which would end at that character.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        if (slash == std::string::npos)
            slash = name.size();
        // For "a/b/" the parts are "a", "b" and an empty last one, which passes because its end is
        // the end of the name. In "a//b" the empty part lies before the end and is refused.
        const std::string part = name.substr(start, slash - start);
        // A trailing slash marks a folder entry; an empty part anywhere else is a malformed name.
        if ((part.empty() && slash != name.size()) || part == "." || part == "..")
            return false;
        start = slash + 1;
    }
    return true;
}

UnpackResult UnpackZip(wxInputStream& archive, const wxString& folder, const std::atomic<int>* abort)
{
    wxLogNull quiet;
    wxZipInputStream zip(archive);
    if (!zip.IsOk())
        return UnpackResult::NoArchive;
    const std::string root = Native(folder);
    std::uint64_t total = 0;
    std::size_t entries = 0;
    // The next header is fetched before reset frees the entry in hand.
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        if (abort && abort->load())
            return UnpackResult::Aborted;
        if (++entries > kMaxEntries)
            return UnpackResult::TooLarge;
        std::string name = entry->GetInternalName().utf8_string();
        if (!IsSafeEntryName(name))
            return UnpackResult::UnsafeName;
        // The name cannot become empty here, since the check above refuses one that starts with a
        // slash.
        while (!name.empty() && name.back() == '/')
            name.pop_back();
        const UnpackResult one = UnpackEntry(zip, *entry, root, name, total);
        if (one != UnpackResult::Unpacked)
            return one;
    }
    // A stream without a single entry is reported as no archive, not as an empty one.
    if (entries == 0)
        return UnpackResult::NoArchive;
    // A header that could not be read ends the walk early: the archive is damaged, not shorter.
    return zip.GetLastError() == wxSTREAM_READ_ERROR ? UnpackResult::Damaged : UnpackResult::Unpacked;
}

UnpackResult UnpackZip(const wxString& archivePath, const wxString& folder, const std::atomic<int>* abort)
{
    wxLogNull quiet;
    wxFFileInputStream file(archivePath);
    if (!file.IsOk())
        return UnpackResult::NoArchive;
    return UnpackZip(file, folder, abort);
}

namespace {
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
}

XmlDocPtr ParseXmlFile(const wxString& path)
{
    return XmlDocPtr(xmlReadFile(Native(path).c_str(), nullptr, kParseOptions));
}

XmlDocPtr ParseXmlBytes(const char* bytes, std::size_t size)
{
    // xmlReadMemory takes the length as an int, so a larger size is refused before the cast could
    // change it.
    if (size > static_cast<std::size_t>(INT32_MAX))
        return nullptr;
    return XmlDocPtr(xmlReadMemory(bytes, static_cast<int>(size), "part.xml", nullptr, kParseOptions));
}

std::string XmlAttribute(const xmlNode* node, const char* localName)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return {};
    // The first attribute whose local name fits wins: asked for "id", it finds "r:id" as well. An
    // absent attribute and an empty one both give an empty string.
    for (const xmlAttr* a = node->properties; a; a = a->next) {
        if (!a->name || std::strcmp(reinterpret_cast<const char*>(a->name), localName) != 0)
            continue;
        // libxml2 allocates this string with entities replaced by their text, so it is copied and
        // then released with xmlFree.
        xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
        std::string text = value ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        return text;
    }
    return {};
}

bool IsElementExactly(const xmlNode* node, const char* localName)
{
    return node && node->type == XML_ELEMENT_NODE && node->name &&
           std::strcmp(reinterpret_cast<const char*>(node->name), localName) == 0;
}

// A node that is an element itself is returned unchanged, which is why NextElement starts from the
// following sibling.
xmlNode* FirstElement(xmlNode* node)
{
    while (node && node->type != XML_ELEMENT_NODE)
        node = node->next;
    return node;
}

xmlNode* NextElement(xmlNode* node) { return node ? FirstElement(node->next) : nullptr; }

} // namespace vd::doc
