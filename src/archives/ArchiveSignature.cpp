// Whether a file named as an archive starts as one, from its first record.
#include "archives/ArchiveSignature.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <wx/intl.h>

#include "archives/TarRecords.h"
#include "archives/TarUntar.h"
#include "archives/ZipDirectory.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/NativePath.h"

namespace vd_archive {
namespace {

bool StartsWith(const std::string& head, const char* magic, std::size_t length)
{
    return head.size() >= length && std::memcmp(head.data(), magic, length) == 0;
}

// A tar begins with a header whose checksum holds, or with the zero records of an archive of no members.
bool StartsAsTar(const std::string& head)
{
    if (head.size() < kTarRecord)
        return false;
    if (head.find_first_not_of('\0') == std::string::npos)
        return true;
    return TarChecksumHolds(head.data());
}

} // namespace

wxString ArchiveStartTrouble(const wxString& sPath)
{
    const unsigned long kind = korta_util::ArchiveKindOfName(sPath);
    std::ifstream in(korta_util::PathToNative(sPath), std::ios::binary);
    if (!in)
        return wxString::Format(_("Cannot open file: %s\n%s"), sPath, wxString::FromUTF8(std::strerror(errno)));
    std::string head(kTarRecord, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));

    bool holds = false;
    switch (kind) {
    case korta_util::VD_ARCHIVE_ZIP:
    case korta_util::VD_ARCHIVE_JAR:
        // A member's local header, or the end record of an archive of no members; or, as readers of zip take
        // it, an end record at the file's end, with data ahead of the archive (a self-extracting one).
        holds = StartsWith(head, "PK\x03\x04", 4) || StartsWith(head, "PK\x05\x06", 4) ||
                EndsAsZip(std::string(korta_util::PathToNative(sPath)));
        break;
    case korta_util::VD_ARCHIVE_RAR: holds = StartsWith(head, "Rar!\x1a\x07", 6); break;
    case korta_util::VD_ARCHIVE_TAR:
    case korta_util::VD_ARCHIVE_TARGZ:
    case korta_util::VD_ARCHIVE_TARBZ2: {
        const wxString ext = vdxTarUntar::KindOf(sPath);
        if (ext == "tar")
            holds = StartsAsTar(head);
        else if (ext == "tar.gz" || ext == "tgz" || ext == "gz")
            holds = StartsWith(head, "\x1f\x8b", 2);
        else
            holds = StartsWith(head, "BZh", 3);
        break;
    }
    default: break;
    }
    if (holds)
        return wxString();
    return wxString::Format(_("%s is not an archive that can be opened: its content is not what its name says."),
                            sPath);
}

} // namespace vd_archive
