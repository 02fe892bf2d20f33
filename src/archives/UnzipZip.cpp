// The reader of zip and jar archives.
#include "archives/UnzipZip.h"

#include <unzip.h>

#include <algorithm>
#include <vector>

#include <wx/filename.h>
#include <wx/stream.h>

#include "archives/MemberFiles.h"
#include "archives/ZipCrypto.h"
#include "archives/ZipDirectory.h"
#include "archives/ZipFormat.h"
#include "foundation/files/OpenForReading.h"

namespace {

// Uncompressed bytes read from a member at a time.
constexpr unsigned kReadChunk = 65536;
// A member name is read through this many bytes; longer names are cut there.
constexpr uLong kNameBytes = 4096;
constexpr uLong kCommentBytes = 255;
// An extra field is at most this long; the reader asks for it whole, for the extended time fields.
constexpr uLong kExtraBytes = 0xffff;
// The compression method of AES-encrypted members, which the zip library here cannot read.
constexpr std::uint64_t kAesMethod = 99;
// A wrong password is asked again this many times before the member fails.
constexpr int kPasswordTries = 3;

unzFile Handle(void* p) { return static_cast<unzFile>(p); }

// A member's name as text: UTF-8, with bytes of other code pages kept so the name goes back to disk as stored.
wxString MemberName(const char* bytes) { return wxString(bytes, vd_archive::MemberNameBytes()); }

// The current member's uncompressed bytes as a stream.
class MemberStream : public wxInputStream {
public:
    explicit MemberStream(unzFile zip) : m_zip(zip) {}
    int LastResult() const { return m_result; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        const int n = unzReadCurrentFile(m_zip, buffer, static_cast<unsigned>(std::min<size_t>(size, kReadChunk)));
        if (n <= 0) {
            m_result = n;
            m_lasterror = n == 0 ? wxSTREAM_EOF : wxSTREAM_READ_ERROR;
            return 0;
        }
        return static_cast<size_t>(n);
    }

private:
    unzFile m_zip;
    int m_result = 0;
};

} // namespace

CUnzipZip::CUnzipZip(int iSessionId, bool bSessionProgressAborted)
    : m_iSessionId(iSessionId), m_bSessionProgressAborted(bSessionProgressAborted)
{
}

CUnzipZip::~CUnzipZip() { CloseUnzip(); }

int CUnzipZip::Fail(const wxString& sWhy)
{
    m_sLastError = sWhy;
    return 0;
}

int CUnzipZip::OpenUnzip(const wxChar* szFileName)
{
    CloseUnzip();
    if (szFileName && *szFileName)
        m_uzFileUnzip = unzOpen64(static_cast<const char*>(wxString(szFileName).fn_str()));
    if (m_uzFileUnzip) {
        const wxULongLong size = wxFileName::GetSize(szFileName);
        const std::uint64_t bytes = size == wxInvalidSize ? 0 : size.GetValue();
        m_budget = bytes * m_limits.expansion + m_limits.freeBytes;
    }
    return m_uzFileUnzip ? 1 : 0;
}

int CUnzipZip::CloseUnzip()
{
    if (!m_uzFileUnzip)
        return 0;
    unzCloseCurrentFile(Handle(m_uzFileUnzip));
    const int rc = unzClose(Handle(m_uzFileUnzip));
    m_uzFileUnzip = nullptr;
    return rc == UNZ_OK ? 1 : 0;
}

int CUnzipZip::GetFileCount()
{
    unz_global_info64 info{};
    if (!m_uzFileUnzip || unzGetGlobalInfo64(Handle(m_uzFileUnzip), &info) != UNZ_OK)
        return 0;
    return static_cast<int>(info.number_entry);
}

int CUnzipZip::GotoFirstFile(const wxChar* szExt)
{
    if (!m_uzFileUnzip || unzGoToFirstFile(Handle(m_uzFileUnzip)) != UNZ_OK)
        return 0;
    if (!szExt || !*szExt)
        return 1;
    UZ_FileInfo_VD info;
    GetFileInfoUnzip(info);
    return info.szFileName.AfterFirst('.') == szExt && info.szFileName.Find('.') != wxNOT_FOUND ? 1
                                                                                                 : GotoNextFile(szExt);
}

int CUnzipZip::GotoNextFile(const wxChar* szExt)
{
    for (;;) {
        if (!m_uzFileUnzip || unzGoToNextFile(Handle(m_uzFileUnzip)) != UNZ_OK)
            return 0;
        if (!szExt || !*szExt)
            return 1;
        UZ_FileInfo_VD info;
        GetFileInfoUnzip(info);
        if (info.szFileName.Find('.') != wxNOT_FOUND && info.szFileName.AfterFirst('.') == szExt)
            return 1;
    }
}

int CUnzipZip::GetFileInfoUnzip(UZ_FileInfo_VD& info, wxString* psArchiveName)
{
    if (!m_uzFileUnzip)
        return 0;
    info = UZ_FileInfo_VD{};
    unz_file_info64 raw{};
    char name[kNameBytes + 1] = {};
    char comment[kCommentBytes + 1] = {};
    std::vector<unsigned char> extra(kExtraBytes);
    if (unzGetCurrentFileInfo64(Handle(m_uzFileUnzip), &raw, name, kNameBytes, extra.data(), kExtraBytes, comment,
                                kCommentBytes) != UNZ_OK)
        return 0;
    info.szFileName = MemberName(name);
    info.szComment = comment;
    info.dwVersion = raw.version;
    info.dwVersionNeeded = raw.version_needed;
    info.dwFlags = raw.flag;
    info.dwCompressionMethod = raw.compression_method;
    info.dwDosDate = raw.dosDate;
    info.dwCRC = raw.crc;
    info.dwCompressedSize = raw.compressed_size;
    info.dwUncompressedSize = raw.uncompressed_size;
    // The zip library leaves 64-bit sizes at their 32-bit mark (it compares them with a 64-bit -1).
    vd_archive::ApplyZip64Extra(extra.data(), std::min<std::size_t>(raw.size_file_extra, kExtraBytes),
                                info.dwUncompressedSize, info.dwCompressedSize, nullptr);
    info.dwInternalAttrib = raw.internal_fa;
    info.dwExternalAttrib = raw.external_fa;
    info.bFolder = !info.szFileName.empty() && info.szFileName.EndsWith("/") ? 1 : 0;
    info.llModTimeNs = vd_archive::ExtraFieldTime(extra.data(), std::min<std::size_t>(raw.size_file_extra, kExtraBytes));
    if (psArchiveName)
        *psArchiveName = info.szFileName;
    return 1;
}

std::int64_t CUnzipZip::GetZipDetails(wxString sFileName, int bUnzipOnly, int bAddmit)
{
    std::int64_t total = 0;
    if (!GotoFirstFile())
        return 0;
    do {
        UZ_FileInfo_VD info;
        GetFileInfoUnzip(info);
        const wxString name = vd_archive::WithoutTrailingSlash(info.szFileName);
        if (bAddmit && std::any_of(m_listToRemove.begin(), m_listToRemove.end(),
                                   [&](const wxString& r) { return vdxTarUntar::SameMemberName(name, r); }))
            continue;
        if (!vdxTarUntar::IsSelected(info.szFileName, sFileName))
            continue;
        total += static_cast<std::int64_t>(info.dwUncompressedSize);
        if (bUnzipOnly || !bAddmit)
            break;
    } while (GotoNextFile());
    GotoFirstFile();
    return total;
}

int CUnzipZip::Unzip(const wxString& sPassword, const wxChar* szFileName, wxString* szFolder, int bIgnoreFilePath,
                     wxString sFileName)
{
    CloseUnzip();
    m_sPassword = sPassword;
    m_sLastError.clear();
    if (!szFolder)
        return 0;
    if (!OpenUnzip(szFileName)) {
        const wxString why = korta_util::WhyUnreadable(szFileName ? szFileName : L"");
        return Fail(wxString(szFileName) + ": " + (why.empty() ? wxString("not a zip archive") : why));
    }
    m_sFileNameZip = szFileName;
    m_szOutputFolder = *szFolder;
    m_sAppendix.clear();
    const int result = UnzipTo(szFolder->wc_str(), bIgnoreFilePath, sFileName, wxString());
    if (result && !m_sAppendix.empty()) {
        *szFolder = m_szOutputFolder + (m_szOutputFolder.EndsWith("/") ? "" : "/") + vd_archive::WithoutTrailingSlash(m_sAppendix);
        m_sAppendix.clear();
    }
    return result;
}

int CUnzipZip::UnzipTo(const wxChar* szFolder, int bIgnoreFilePath, wxString sFileName, wxString sFileNameShort)
{
    if (!m_uzFileUnzip || !CreateFolder(szFolder))
        return 0;
    if (GetFileCount() == 0 || !GotoFirstFile())
        return Fail(m_sFileNameZip + ": the archive holds no members");
    do {
        if (!UnzipFile(szFolder, bIgnoreFilePath, sFileName, sFileNameShort))
            return 0;
    } while (GotoNextFile());
    return 1;
}

bool CUnzipZip::NextPassword(const UZ_FileInfo_VD& info, bool bWrongBefore, int& asked)
{
    if (!m_sPassword.empty() && !bWrongBefore)
        return true;
    wxString typed;
    if (asked == kPasswordTries || !m_pAsker || !m_pAsker->Ask(typed, bWrongBefore) || typed.empty()) {
        m_sPassword.clear();
        return Fail(m_sFileNameZip + ": the member \"" + info.szFileName + "\" needs a password" +
                    (bWrongBefore ? ", and the one given is wrong" : ""));
    }
    ++asked;
    m_sPassword = typed;
    return true;
}

int CUnzipZip::UnzipFile(const wxChar* szFolder, int bIgnoreFilePath, wxString sFileName, wxString sFileNameShort)
{
    if (!m_uzFileUnzip)
        return 0;
    const wxString folder = szFolder ? wxString(szFolder) : m_szOutputFolder;
    if (folder.empty())
        return 0;
    UZ_FileInfo_VD info;
    GetFileInfoUnzip(info);
    if (!vdxTarUntar::IsSelected(info.szFileName, sFileName))
        return 1;
    if (info.bFolder) {
        if (m_sAppendix.empty())
            m_sAppendix = info.szFileName;
        return 1;
    }
    // Symbolic links are never made (the listing leaves them out): one could lead a later member out of the folder.
    if (vd_archive::zipformat::IsSymbolicLink(static_cast<std::uint16_t>(info.dwVersion),
                                                static_cast<std::uint32_t>(info.dwExternalAttrib)))
        return 1;
    // The zip library reads no member past its 32-bit sizes: such a member would come out cut and be called damaged.
    if (info.dwUncompressedSize >= vd_archive::zipformat::kMax32 || info.dwCompressedSize >= vd_archive::zipformat::kMax32)
        return Fail(m_sFileNameZip + ": the member \"" + info.szFileName +
                    "\" is 4 GiB or larger, which this program cannot take out of a zip archive");
    if (info.dwCompressionMethod == kAesMethod)
        return Fail(m_sFileNameZip + ": the member \"" + info.szFileName +
                    "\" is encrypted with AES, which this program cannot read");
    wxString member = info.szFileName;
    if (bIgnoreFilePath && member.Find('/') != wxNOT_FOUND)
        member = member.AfterFirst('/');
    const std::optional<wxString> relative = vd_archive::SafeMemberPath(sFileNameShort.empty() ? member : sFileNameShort);
    if (!relative)
        return Fail(m_sFileNameZip + ": the member \"" + info.szFileName +
                    "\" would be written outside the unpack folder");
    unzFile zip = Handle(m_uzFileUnzip);
    // The same time the folder compare lists the member with.
    wxDateTime when;
    if (info.llModTimeNs)
        when = vd_archive::TimeFromNanoseconds(*info.llModTimeNs);
    else
        when.SetFromDOS(static_cast<unsigned long>(info.dwDosDate));
    const auto damaged = [&](const wxString& why) { return m_sFileNameZip + ": \"" + info.szFileName + "\": " + why; };
    if (!(info.dwFlags & 1)) {
        if (unzOpenCurrentFile(zip) != UNZ_OK)
            return Fail(damaged("cannot be read"));
        MemberStream data(zip);
        const vd_archive::MemberWrite w = vd_archive::WriteMember(
            folder, *relative, data, info.dwUncompressedSize, when, m_budget, false, [&]() -> wxString {
                // Reading to the member's end lets the library check its checksum.
                char rest;
                if (data.LastResult() < 0 || unzReadCurrentFile(zip, &rest, 1) != 0 ||
                    unzCloseCurrentFile(zip) != UNZ_OK)
                    return "its data are damaged";
                return wxString();
            });
        unzCloseCurrentFile(zip);
        return w.ok ? 1 : Fail(m_sFileNameZip + ": " + w.sError);
    }
    // An encrypted member: its stored bytes are decrypted here; the known password first, then the user's,
    // asked again while it does not fit.
    const bool sizesAfterData = info.dwFlags & 8;
    const auto check = static_cast<std::uint8_t>(sizesAfterData ? (info.dwDosDate >> 8) : (info.dwCRC >> 24));
    bool wrongBefore = false;
    for (int asked = 0;;) {
        if (!NextPassword(info, wrongBefore, asked))
            return 0;
        int method = 0, level = 0;
        if (unzOpenCurrentFile2(zip, &method, &level, 1) != UNZ_OK)
            return Fail(damaged("cannot be read"));
        MemberStream raw(zip);
        vd_archive::EncryptedMemberStream plain(raw, std::string(m_sPassword.utf8_str()), check, method == Z_DEFLATED);
        if (!plain.PasswordFits()) {
            unzCloseCurrentFile(zip);
            wrongBefore = true;
            continue;
        }
        bool readWhole = false;
        const vd_archive::MemberWrite w = vd_archive::WriteMember(
            folder, *relative, plain, info.dwUncompressedSize, when, m_budget, false, [&]() -> wxString {
                readWhole = true;
                if (plain.Damaged() || plain.Crc() != static_cast<std::uint32_t>(info.dwCRC))
                    return "the password does not open it, or it is damaged";
                return wxString();
            });
        unzCloseCurrentFile(zip);
        if (w.ok)
            return 1;
        // The header's check byte lets one wrong password in 256 through: what it decrypts then does not
        // inflate, ends before the member's size or does not match the checksum, and the user is asked again
        // rather than told of damage.
        if (plain.Damaged() || plain.Ended() || readWhole) {
            wrongBefore = true;
            continue;
        }
        return Fail(m_sFileNameZip + ": " + w.sError);
    }
}
