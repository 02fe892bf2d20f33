// Deleting and renaming members of a plain tar archive, block by block.
#include "duplicates/TarMemberRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <wx/intl.h>

#include "archives/MemberFiles.h"
#include "archives/TarRecords.h"
#include "duplicates/TarMembers.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/paths/NativePath.h"

namespace {

using vd_archive::kTarGnuLongLink;
using vd_archive::kTarGnuLongName;
using vd_archive::kTarPaxMember;
using vd_archive::kTarRecord;
using vd_archive::TarPadded;

constexpr std::size_t kCopyChunk = 256 * 1024;
// Extension headers carry names and a few numbers: more than this is a damaged archive.
constexpr std::uint64_t kMostExtensionBytes = 1024 * 1024;

// A field's place in the header block: its first byte and its length.
struct Field {
    std::size_t at, length;
};
// The magic is taken together with the two version bytes after it, since the GNU mark runs across
// both.
constexpr Field kName{0, 100}, kSize{124, 12}, kTime{136, 12}, kChecksum{148, 8}, kMagic{257, 8},
    kPrefix{345, 155};
constexpr std::size_t kTypeAt = 156;

constexpr char kPaxGlobal = 'g';
const char kPosixMagic[8] = {'u', 's', 't', 'a', 'r', '\0', '0', '0'};
const char kGnuMagic[8] = {'u', 's', 't', 'a', 'r', ' ', ' ', '\0'};

using Block = std::array<char, kTarRecord>;

// Closes its descriptor on whichever return leaves the scope; -1 stands for nothing open.
struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads on through short reads until n bytes are there. atEnd is set only when the input ended
// before the first byte, so the caller can tell an archive that stops between blocks from one cut
// inside a block or a read error.
bool ReadExactly(int fd, char* data, std::size_t n, bool& atEnd)
{
    atEnd = false;
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::read(fd, data + done, n - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            atEnd = got == 0 && done == 0;
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool IsZero(const Block& h)
{
    for (const char c : h)
        if (c)
            return false;
    return true;
}

// A numeric field of the header.
bool ParseNumber(const Block& h, Field f, std::uint64_t& out)
{
    return vd_archive::ParseTarSize(h.data() + f.at, f.length, out);
}

std::string FieldText(const Block& h, Field f)
{
    // A field may be filled to its last byte with no NUL after it, so the length is bounded by the
    // field.
    return std::string(h.data() + f.at, strnlen(h.data() + f.at, f.length));
}

void PutField(Block& h, Field f, const std::string& text)
{
    // Cleared first, so that no tail of a longer old value stays behind a shorter new one. Text
    // longer than the field is cut, and text that fills it gets no closing NUL.
    std::memset(h.data() + f.at, 0, f.length);
    std::memcpy(h.data() + f.at, text.data(), std::min(text.size(), f.length));
}

// Six bytes, the NUL included, tell this from the GNU mark, which has a space there; the version
// digits are not compared.
bool IsPosix(const Block& h) { return std::memcmp(h.data() + kMagic.at, kPosixMagic, 6) == 0; }
bool IsGnu(const Block& h) { return std::memcmp(h.data() + kMagic.at, kGnuMagic, kMagic.length) == 0; }

// The types with no data after their header; any other type, known or not, is followed by its size in bytes.
bool HasData(char type) { return type == '\0' || std::strchr("123456", type) == nullptr; }
// A regular file is '0', the NUL of old archives, or '7', a contiguous file. Members of other
// types are copied without being matched to an edit.
bool IsRegular(char type) { return type == '0' || type == '\0' || type == '7'; }

using vd_archive::PaxRecord;
using vd_archive::PaxRecords;

// One header block ahead of a member that gives it more than its own header holds.
struct Extension {
    Block header;
    std::string data; // its bytes, padded to whole blocks
    std::size_t size; // its bytes before padding
};

// Dated as the member it goes ahead of.
Extension MakeExtension(char type, const std::string& name, const std::string& bytes, const Block& member,
                        bool posix)
{
    // The size is kept as it was before padding, both here and in the header, so that the records
    // can later be parsed without the zero bytes that fill the last block.
    Extension e{Block{}, bytes, bytes.size()};
    vd_archive::ExtensionHeaderRecord(e.header.data(), type, name, bytes.size(), member.data() + kTime.at, posix);
    e.data.resize(TarPadded(bytes.size()), '\0');
    return e;
}

// An extended header of the member's own, for records its header has no room for.
Extension NewPaxExtension(const std::string& records, const Block& member)
{
    return MakeExtension(kTarPaxMember, "PaxHeader", records, member, true);
}

// The member's header and extensions given its new name; its other fields stay as they were.
void Rename(Block& h, std::vector<Extension>& extensions, const std::string& name)
{
    // Puts the name in the header as far as it fits, then brings the extensions in line, because a
    // name given there overrules the header's. What the header cannot hold must end up in an
    // extension.
    const bool posix = IsPosix(h);
    std::string field = name, prefix;
    bool fits = name.size() <= kName.length;
    // A POSIX header splits a long name at a "/" into its prefix and name fields.
    if (!fits && posix)
        fits = vd_archive::SplitUstarName(name, prefix, field);
    // Without the POSIX magic, a name over 100 bytes is cut here, and the whole of it comes from
    // an extension added below.
    PutField(h, kName, field);
    // Written even when empty: an old prefix left in place would be joined to the new name. Other
    // formats do not keep a prefix here, so their bytes are left alone.
    if (posix)
        PutField(h, kPrefix, prefix);
    // The checksum covers the whole header, so it comes after the last change to a field.
    vd_archive::SetTarChecksum(h.data());
    bool named = false;
    for (auto it = extensions.begin(); it != extensions.end();) {
        const char type = it->header[kTypeAt];
        if (type == kTarGnuLongName) {
            // The old long name would overrule the new one in the header; if one is still needed
            // it is made afresh below.
            it = extensions.erase(it);
            continue;
        }
        if (type == kTarPaxMember) {
            // The path record names the member whatever the header holds.
            PaxRecords records;
            vd_archive::ParsePaxRecords(it->data.substr(0, it->size), records);
            std::string bytes;
            for (const auto& [key, value] : records)
                if (key != "path")
                    bytes += PaxRecord(key, value);
            bytes += PaxRecord("path", name);
            *it = MakeExtension(kTarPaxMember, FieldText(it->header, kName), bytes, h, true);
            // This record carries the whole name, so a header field that was cut needs no further
            // extension.
            named = true;
        }
        ++it;
    }
    if (fits || named)
        return;
    // A GNU archive gets its own kind of long name, stored with a closing NUL that counts in its
    // size; any other header gets a pax record. Either goes last, right before the member.
    if (IsGnu(h))
        extensions.push_back(MakeExtension(kTarGnuLongName, "././@LongLink", name + '\0', h, false));
    else
        extensions.push_back(NewPaxExtension(PaxRecord("path", name), h));
}

// The member's header given the size and time of the file that replaces its data; a pax extension's own size
// and time records go, so the header's fields are what counts, but for a time the field cannot hold (one before
// 1970 too), or one a global header would rule over, which goes whole in an extended record. False when the size
// does not fit the header.
bool Resize(Block& h, std::vector<Extension>& extensions, std::uint64_t size, std::int64_t modified,
            bool globalTime)
{
    // Tested before anything is changed, so a refusal leaves the header and extensions as they
    // were.
    if (!vd_archive::FitsTarOctal(size, kSize.length))
        return false;
    // The octal field has no sign, so a time of -5 is written as 0 there and kept as -5 in the
    // record below.
    const auto seconds = static_cast<std::uint64_t>(modified < 0 ? 0 : modified);
    vd_archive::PutTarOctal(h.data() + kSize.at, kSize.length, size);
    vd_archive::PutTarOctal(h.data() + kTime.at, kTime.length, seconds);
    vd_archive::SetTarChecksum(h.data());
    std::string time;
    if (globalTime || modified < 0 || !vd_archive::FitsTarOctal(seconds, kTime.length))
        time = PaxRecord("mtime", std::to_string(modified));
    for (Extension& e : extensions) {
        if (e.header[kTypeAt] != kTarPaxMember)
            continue;
        PaxRecords records;
        vd_archive::ParsePaxRecords(e.data.substr(0, e.size), records);
        std::string bytes;
        // An old size or time record would overrule the fields just written, and a stale size
        // would misplace every header after this member.
        for (const auto& [key, value] : records)
            if (key != "size" && key != "mtime")
                bytes += PaxRecord(key, value);
        e = MakeExtension(kTarPaxMember, FieldText(e.header, kName), bytes + time, h, true);
        // The first pax extension has taken the time, so later ones get none and no new one is
        // added after the loop.
        time.clear();
    }
    if (!time.empty())
        extensions.push_back(NewPaxExtension(time, h));
    return true;
}

// Reads from the same descriptor as the header loop of RewriteTarMembers and so shares its
// position: each call must leave it at the start of the next header. It owns neither the
// descriptor nor the output, and both must outlive it.
class Copier {
public:
    Copier(int in, korta_util::AtomicFile& out) : in_(in), out_(out) {}
    bool Write(const void* data, std::size_t n)
    {
        // A failed write is remembered and nothing is written after it, so WriteFailed still
        // answers rightly however much later it is asked.
        m_bWriteFailed = m_bWriteFailed || !out_.Write(data, n);
        return !m_bWriteFailed;
    }
    // Whether the last failure was the copy's, not the archive's.
    bool WriteFailed() const { return m_bWriteFailed; }
    // Copies or skips n bytes of the archive.
    bool Pass(std::uint64_t n, bool keep)
    {
        buffer_.resize(kCopyChunk);
        while (n > 0) {
            const std::size_t want = n < kCopyChunk ? static_cast<std::size_t>(n) : kCopyChunk;
            bool atEnd = false;
            // Skipped bytes are read too: seeking past the end of a file succeeds, so a seek would
            // not notice an archive cut short inside a removed member.
            if (!ReadExactly(in_, buffer_.data(), want, atEnd) || (keep && !Write(buffer_.data(), want)))
                return false;
            n -= want;
        }
        return true;
    }
    // Copies a local file's bytes, padded to whole blocks; false when it cannot be read to its size.
    bool File(int fd, std::uint64_t size)
    {
        buffer_.resize(kCopyChunk);
        for (std::uint64_t left = size; left > 0;) {
            const std::size_t want = left < kCopyChunk ? static_cast<std::size_t>(left) : kCopyChunk;
            bool atEnd = false;
            // Exactly the size put in the header is copied. A file that has shrunk since then
            // fails here, and one that has grown gives only its first bytes.
            if (!ReadExactly(fd, buffer_.data(), want, atEnd) || !Write(buffer_.data(), want))
                return false;
            left -= want;
        }
        // For 1000 bytes this is 24 zeros, up to 1024; a size that is already whole blocks needs
        // none.
        const std::string padding(TarPadded(size) - size, '\0');
        return padding.empty() || Write(padding.data(), padding.size());
    }
    // Copies what is left of the archive.
    bool Rest()
    {
        // Everything after the first zero block is taken over as it stands, with no header looked
        // for in it.
        buffer_.resize(kCopyChunk);
        for (;;) {
            const ssize_t got = ::read(in_, buffer_.data(), buffer_.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            if (!Write(buffer_.data(), static_cast<std::size_t>(got)))
                return false;
        }
    }

private:
    int in_;
    korta_util::AtomicFile& out_;
    std::vector<char> buffer_;
    bool m_bWriteFailed = false;
};

wxString NameOf(const std::string& bytes)
{
    // Stops at the first NUL and drops a closing slash, so that the names compare equal to those
    // TarMembers.cpp lists.
    return vd_archive::WithoutTrailingSlash(wxString(bytes.c_str(), vd_archive::MemberNameBytes()));
}

std::string BytesOf(const wxString& name)
{
    const wxCharBuffer bytes = name.mb_str(vd_archive::MemberNameBytes());
    // A name that cannot be converted comes back empty, which the caller refuses.
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

} // namespace

// Makes one pass over the archive. Each turn reads one header: extensions are held back until the
// member they belong to is known, then written with it, changed or dropped. Edits are crossed off
// as their members turn up, and the copy is committed only when none is left.
bool RewriteTarMembers(const wxString& sArchive, const TarMemberEdits& edits, wxString& sError)
{
    const auto unwritable = [&] {
        sError = wxString::Format(_("%s could not be written."), sArchive);
        return false;
    };
    FdCloser in{::open(korta_util::PathToNative(sArchive).c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat st {};
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        sError = wxString::Format(_("%s could not be read."), sArchive);
        return false;
    }
    korta_util::AtomicFile out(sArchive, true);
    if (!out.Open())
        return unwritable();
    Copier copy(in.fd, out);
    // Many conditions below join a read with a write, so the copier is asked first which of the
    // two failed.
    const auto damaged = [&] {
        if (copy.WriteFailed())
            return unwritable();
        sError = wxString::Format(_("%s is damaged: it was left as it is."), sArchive);
        return false;
    };
    // Working copies to cross off; what remains at the end names members the archive does not
    // hold.
    std::set<wxString> toRemove = edits.remove;
    std::map<wxString, wxString> toRename = edits.rename;
    std::map<wxString, wxString> toReplace = edits.replace;
    std::vector<Extension> extensions;
    std::optional<std::string> paxPath, longName;
    // The size an extended header gives the member after it, in place of its header's.
    bool paxSized = false;
    std::uint64_t paxSize = 0;
    // Whether a global header has given every later member a time.
    bool globalTime = false;
    Block h;
    for (;;) {
        bool atEnd = false;
        if (!ReadExactly(in.fd, h.data(), kTarRecord, atEnd)) {
            // An archive may end without its closing blocks, but not inside a member.
            if (atEnd && extensions.empty())
                break;
            return damaged();
        }
        // Comes before the checksum test, which a block of zeros would not pass. Extensions still
        // waiting here have lost their member, so the archive is damaged.
        if (IsZero(h)) {
            if (!extensions.empty() || !copy.Write(h.data(), kTarRecord) || !copy.Rest())
                return damaged();
            break;
        }
        std::uint64_t size = 0;
        if (!vd_archive::TarChecksumHolds(h.data()) || !ParseNumber(h, kSize, size))
            return damaged();
        const char type = h[kTypeAt];
        if (type == kPaxGlobal) {
            // The archive's own: copied where it stands, whatever members go.
            if (size > kMostExtensionBytes)
                return damaged();
            std::string data(TarPadded(size), '\0');
            PaxRecords records;
            if (!ReadExactly(in.fd, data.data(), data.size(), atEnd) ||
                !vd_archive::ParsePaxRecords(data.substr(0, static_cast<std::size_t>(size)), records))
                return damaged();
            for (const auto& record : records)
                globalTime = globalTime || record.first == "mtime";
            if (!copy.Write(h.data(), kTarRecord) || !copy.Write(data.data(), data.size()))
                return damaged();
            continue;
        }
        if (type == kTarPaxMember || type == kTarGnuLongName || type == kTarGnuLongLink) {
            if (size > kMostExtensionBytes)
                return damaged();
            // Keeps the header and data as read, so an extension no edit touches is written back
            // byte for byte.
            Extension e{h, std::string(TarPadded(size), '\0'), static_cast<std::size_t>(size)};
            if (!ReadExactly(in.fd, e.data.data(), e.data.size(), atEnd))
                return damaged();
            if (type == kTarPaxMember) {
                PaxRecords records;
                if (!vd_archive::ParsePaxRecords(e.data.substr(0, e.size), records))
                    return damaged();
                for (const auto& [key, value] : records) {
                    if (key == "path") {
                        // When a record comes twice, the later value stands.
                        paxPath = value;
                    } else if (key == "size") {
                        if (!vd_archive::ParseTarDecimal(value, paxSize))
                            return damaged();
                        paxSized = true;
                    }
                }
            } else if (type == kTarGnuLongName) {
                longName = std::string(e.data.c_str(), strnlen(e.data.c_str(), e.size));
            }
            extensions.push_back(std::move(e));
            continue;
        }
        // The header's field may not hold the true size. Stepping by the wrong one would take file
        // data for the next header.
        if (paxSized)
            size = paxSize;
        // The length of the old data in the archive, fixed before Resize changes the header, since
        // that much must be passed over whatever replaces it.
        const std::uint64_t data = HasData(type) ? TarPadded(size) : 0;
        std::string headerName = FieldText(h, kName);
        if (IsPosix(h) && h[kPrefix.at])
            headerName = FieldText(h, kPrefix) + "/" + headerName;
        // A pax path counts before a GNU long name, and either before the header's own name.
        const wxString name = NameOf(paxPath ? *paxPath : longName ? *longName : headerName);
        bool keep = true;
        FdCloser replacement{-1};
        std::uint64_t replacementSize = 0;
        // The type is tested first, so a folder of the same name does not use up the request. A
        // member takes one kind of edit, removal before replacement before renaming.
        if (IsRegular(type) && toRemove.erase(name)) {
            keep = false;
        } else if (const auto replaced = toReplace.find(name); IsRegular(type) && replaced != toReplace.end()) {
            replacement.fd = ::open(korta_util::PathToNative(replaced->second).c_str(), O_RDONLY | O_CLOEXEC);
            struct stat file {};
            // Asked of the open descriptor, so the size and time belong to the very file that is
            // then copied, even if its path is given to another.
            if (replacement.fd < 0 || ::fstat(replacement.fd, &file) != 0 || !S_ISREG(file.st_mode)) {
                sError = wxString::Format(_("%s could not be read."), replaced->second);
                return false;
            }
            replacementSize = static_cast<std::uint64_t>(file.st_size);
            if (!Resize(h, extensions, replacementSize, file.st_mtime, globalTime)) {
                sError = wxString::Format(_("%s is too large for its archive."), replaced->second);
                return false;
            }
            // Erasing ends the iterator's life, so it comes after the last use of the file's path.
            toReplace.erase(replaced);
        } else if (const auto renamed = toRename.find(name); IsRegular(type) && renamed != toRename.end()) {
            const std::string newName = BytesOf(renamed->second);
            if (newName.empty())
                return damaged();
            Rename(h, extensions, newName);
            toRename.erase(renamed);
        }
        // Extensions apply to the next member, so they are written before its header. Those of a
        // removed member go with it, or they would name and size the one after.
        if (keep) {
            for (const Extension& e : extensions)
                if (!copy.Write(e.header.data(), kTarRecord) || !copy.Write(e.data.data(), e.data.size()))
                    return damaged();
            if (!copy.Write(h.data(), kTarRecord))
                return damaged();
        }
        if (replacement.fd >= 0) {
            if (!copy.File(replacement.fd, replacementSize)) {
                if (copy.WriteFailed())
                    return unwritable();
                sError = wxString::Format(_("%s changed while it was written into its archive."), name);
                return false;
            }
            // The new bytes are in; the old ones are now passed over, which brings the input to
            // the next header.
            if (!copy.Pass(data, false))
                return damaged();
        } else if (!copy.Pass(data, keep)) {
            return damaged();
        }
        // What the extensions said holds for one member only. globalTime is not reset, since a
        // global header rules all that follow.
        extensions.clear();
        paxPath.reset();
        longName.reset();
        paxSized = false;
    }
    // One edit without its member refuses the whole rewrite, including the edits that did find
    // theirs.
    if (!toRemove.empty() || !toRename.empty() || !toReplace.empty()) {
        const wxString missing = !toRemove.empty()   ? *toRemove.begin()
                                 : !toRename.empty() ? toRename.begin()->first
                                                     : toReplace.begin()->first;
        sError = wxString::Format(_("%s holds no member %s: it was left as it is."), sArchive, missing);
        return false;
    }
    // The last step, so every failure above returns before the archive is replaced.
    return out.Commit(-1, false) || unwritable();
}

FoundFileState CheckFoundMember(const wxString& sMemberPath, std::uint64_t ullSize, std::int64_t llModified)
{
    wxString archive, inside;
    std::vector<TarMember> members;
    // An archive that is missing, unreadable or broken off counts as the member being gone, even
    // if the member was listed before the break.
    if (!SplitTarMemberPath(sMemberPath, archive, inside) || !ListTarMembers(archive, members))
        return FoundFileState::Gone;
    for (const TarMember& m : members)
        if (m.sName == inside)
            return m.ullSize == ullSize && m.llModified == llModified ? FoundFileState::Same : FoundFileState::Changed;
    return FoundFileState::Gone;
}
