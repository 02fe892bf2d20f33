// The pattern list: built-ins, its UTF-32 file, lookups and learning the kind of a file from its first bytes.
#include "app/FileExtensions.h"
#include "app/FileExtensionListEdit.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include <wx/filename.h>
#include <wx/intl.h>

#include "commands/MenuConfigFile.h"
#include "config/Config.h"
#include "foundation/encoding/EncodingSniffing.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileTests.h"
#include "foundation/files/FdWrite.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/paths/NativePath.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/text/CaseFold.h"
#include "foundation/text/SystemError.h"
#include "foundation/files/UserFolders.h"
#include "foundation/files/WholeFile.h"

namespace korta_util {

void CopyExtensionMap(const vdxList<stFilesExtensions>& src, vdxList<stFilesExtensions>& dst)
{
    dst.RemoveAll();
    for (VDX_POSITION pos = src.GetHeadPosition(); pos;)
        dst.AddTail(src.GetNext(pos));
}

unsigned char ClassifyFileContent(const unsigned char* bytes, std::size_t n)
{
    if (!bytes || n == 0)
        return 2;
    std::size_t zeros = 0, lf = 0, cr = 0, spaces = 0;
    for (std::size_t i = 0; i < n; ++i) {
        switch (bytes[i]) {
        case 0: ++zeros; break;
        case 0x0A: ++lf; break;
        case 0x0D: ++cr; break;
        case 0x20: ++spaces; break;
        default: break;
        }
    }
    // Single-precision shares, as the learned lists of earlier versions were made with.
    const float pL = static_cast<float>(lf) / static_cast<float>(n) * 100.0f;
    const float pC = static_cast<float>(cr) / static_cast<float>(n) * 100.0f;
    const float pS = static_cast<float>(spaces) / static_cast<float>(n) * 100.0f;
    const bool text = (static_cast<double>(pL) > 1.6 && pS > 2.0f) || (pL == pC && (zeros == 0 || pL > 0)) ||
                      pL > 2.5f || pC > 2.5f;
    return text ? 1 : 2;
}

} // namespace korta_util

namespace {

constexpr unsigned char kMarker[2] = {0xFF, 0xFE};
constexpr std::size_t kShortestPattern = korta_util::kShortestExtensionPattern;

struct BuiltIn {
    unsigned short type;
    const wchar_t* pattern;
    const wchar_t* desc;
    int ownIcons;
};

const BuiltIn kBuiltIns[] = {
    {4, L"...", L"FOLDER", 0},
    {1, L"*.c", L"C src file", 0},
    {1, L"*.cpp", L"C++ src file", 0},
    {1, L"*.doc", L"WORD file", 0},
    {1, L"*.docx", L"WORD file", 0},
    {1, L"*.h", L"C/C++ header file", 0},
    {1, L"*.htm", L"Hyper text markup format", 0},
    {1, L"*.html", L"Hyper text markup language format", 0},
    {1, L"*.pas", L"Pascal src file", 0},
    {1, L"*.pdf", L"Adobe Pdf file", 0},
    {1, L"*.rtf", L"Rich text format", 0},
    {1, L"*.txt", L"Text file", 0},
    {1, L"*.xml", L"Extended markup language format", 0},
    {1, L"*.xls", L"Excel file", 0},
    {1, L"*.xlsx", L"Excel file", 0},
    {1, L"*.ods", L"Excel file", 0},
    {1, L"*.odt", L"WORD file", 0},
    {2, L"*.cur", L"Cursor picture file", 0},
    {2, L"*.dll", L"Dynamic-link library", 0},
    {2, L"*.exe", L"Executable file", 1},
    {2, L"*.ico", L"Icon file", 1},
    {2, L"*.lnk", L"Link", 0},
    {5, L"*.jar", L"JAR archive", 0},
    {5, L"*.rar", L"RAR archive", 0},
    {5, L"*.zip", L"ZIP archive", 0},
};

const wchar_t* TypeWord(unsigned short type)
{
    switch (type) {
    case 1: return L"TXT";
    case 4: return L"DIR";
    case 5: return L"ARC";
    default: return L"BIN";
    }
}

// The type of a stored type word, or 0 for an unknown word.
unsigned short TypeOfWord(const wxString& word)
{
    if (vd::EqualNoCase(word.ToStdWstring(), L"TXT"))
        return 1;
    if (vd::EqualNoCase(word.ToStdWstring(), L"BIN"))
        return 2;
    if (vd::EqualNoCase(word.ToStdWstring(), L"DIR"))
        return 4;
    if (vd::EqualNoCase(word.ToStdWstring(), L"ARC"))
        return 5;
    return 0;
}

void PutUtf32(std::string& out, const wxString& text)
{
    for (wxUniChar c : text) {
        const std::uint32_t v = c.GetValue();
        for (int shift = 0; shift < 32; shift += 8)
            out += static_cast<char>((v >> shift) & 0xFF);
    }
}

stFilesExtensions FreshEntry()
{
    stFilesExtensions e;
    e.wAutodetect = 2;
    return e;
}

} // namespace

CFileExtensions::CFileExtensions(const wxString& sFilePath) : m_sFilePath(sFilePath) {}

std::size_t CFileExtensions::Count()
{
    std::lock_guard<std::mutex> lock(m_csExtensions_);
    return m_listExtensions.size();
}

unsigned char CFileExtensions::AddExtensionLocked(stFilesExtensions item, int bRescan)
{
    if (bRescan) {
        for (stFilesExtensions& e : m_listExtensions)
            if (korta_util::SameExtensionPattern(e.sExt, item.sExt)) {
                const bool wasText = e.wAutodetect == 1;
                e.wAutodetect = item.wAutodetect;
                e.sDesc = item.sDesc;
                e.sType = korta_util::GetAutodetectTypeDesc(item.wAutodetect);
                return wasText ? 1 : 2;
            }
    }
    if (item.sExt.length() <= kShortestPattern)
        return kRefusedPattern;
    item.nFileIconNormal = -1;
    item.sType = korta_util::GetAutodetectTypeDesc(item.wAutodetect);
    m_listExtensions.push_back(item);
    return 0;
}

unsigned char CFileExtensions::AddExtension(stFilesExtensions FEItemToAdd, int bRescan)
{
    std::lock_guard<std::mutex> lock(m_csExtensions_);
    return AddExtensionLocked(std::move(FEItemToAdd), bRescan);
}

void CFileExtensions::AddExtension(const wchar_t* pwcsExtension, const wchar_t* pwcsDesc, unsigned short wType,
                                   int bOwnIcons, bool bAddedByVDx)
{
    if (!pwcsExtension || !pwcsDesc)
        return;
    stFilesExtensions item;
    item.sExt = pwcsExtension;
    item.sDesc = pwcsDesc;
    item.wAutodetect = wType;
    item.bOwnIcons = bOwnIcons;
    item.bAddedByVDx = bAddedByVDx;
    AddExtension(item, 1);
}

void CFileExtensions::ClearExtensionsList()
{
    std::lock_guard<std::mutex> lock(m_csExtensions_);
    m_listExtensions.clear();
}

void CFileExtensions::LoadInitialExtensions(int bSave)
{
    for (const BuiltIn& b : kBuiltIns)
        AddExtension(b.pattern, b.desc, b.type, b.ownIcons, false);
    if (bSave)
        WriteExtensions();
}

int CFileExtensions::WriteExtensions()
{
    // Only a repair writes over a damaged file, once its bytes are kept aside.
    return IsFileDamaged() ? 0 : std::max(WriteList(), 0);
}

bool CFileExtensions::SaveList() { return !IsFileDamaged() && WriteList() >= 0; }

int CFileExtensions::WriteList()
{
    std::string bytes;
    {
        std::lock_guard<std::mutex> lock(m_csExtensions_);
        if (!m_listExtensions.empty()) {
            bytes.assign(reinterpret_cast<const char*>(kMarker), sizeof kMarker);
            for (const stFilesExtensions& e : m_listExtensions)
                PutUtf32(bytes, wxString(TypeWord(e.wAutodetect)) + wxUniChar(7) + e.sExt + wxUniChar(7) + e.sDesc +
                                    wxUniChar(10));
        }
    }
    // Written beside the file and renamed over it: a crash never leaves half a list.
    korta_util::AtomicFile file(m_sFilePath, true);
    if (!file.Open() || !file.Write(bytes.data(), bytes.size()) || !file.Commit(-1, false))
        return -1;
    return bytes.empty() ? 0 : 1;
}

bool CFileExtensions::ParseExtensions(const std::string& bytes)
{
    // Cleared by anything the reader passes over: a line or field it drops, a character no code point names,
    // a line cut short or bytes that make no whole character.
    bool whole = true;
    std::size_t at = 0;
    if (bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == kMarker[0] &&
        static_cast<unsigned char>(bytes[1]) == kMarker[1])
        at = 2;
    enum class State { Type, Pattern, Description, SkipLine } state = State::Type;
    stFilesExtensions entry = FreshEntry();
    wxString field;
    for (; at + 4 <= bytes.size(); at += 4) {
        std::uint32_t v = 0;
        for (int k = 3; k >= 0; --k)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
        const bool bel = v == 7, lf = v == 10;
        if (state == State::SkipLine) {
            if (lf)
                state = State::Type;
            continue;
        }
        if (!bel && !lf) {
            if (v > 0x10FFFF)
                whole = false;
            else if (!(v == 13 && field.empty()))
                field += wxUniChar(v);
            continue;
        }
        switch (state) {
        case State::Type:
            if (bel) {
                entry.wAutodetect = TypeOfWord(field);
                // A line with an unknown type word is skipped; the lines after it still count.
                state = entry.wAutodetect ? State::Pattern : State::SkipLine;
            }
            // An empty line loses nothing; any other line that is no entry does.
            whole = whole && (bel ? entry.wAutodetect != 0 : field.empty());
            break;
        case State::Pattern:
            if (bel) {
                entry.sExt = field;
                state = State::Description;
            }
            whole = whole && bel;
            break;
        case State::Description:
            whole = whole && lf;
            if (lf) {
                entry.sDesc = field;
                // A pattern the file holds twice (in any case) stays one entry, as the extension window keeps
                // it: two would type files by the first and let the window remove the wrong one.
                AddExtension(entry, 1);
                entry = FreshEntry();
                state = State::Type;
            }
            break;
        case State::SkipLine: break;
        }
        field.clear();
    }
    return whole && at == bytes.size() && state == State::Type && field.empty();
}

int CFileExtensions::ReadExtensions()
{
    bool whole = true;
    std::string bytes;
    // Why a file that is there cannot be read (a folder, no rights, a pipe, which is not opened): it is the
    // user's, and the built-ins do not take its place on disk.
    wxString unreadable;
    struct stat st {};
    const bool present = ::stat(korta_util::PathToNative(m_sFilePath).c_str(), &st) == 0 || errno != ENOENT;
    if (present)
        unreadable = korta_util::WhyUnreadable(m_sFilePath);
    if (present && unreadable.empty()) {
        errno = 0;
        if (korta_util::ReadFileBytes(m_sFilePath, bytes, 0)) {
            ClearExtensionsList();
            whole = ParseExtensions(bytes);
        } else {
            unreadable = korta_util::SystemErrorText(errno ? errno : EIO);
        }
    }
    const bool builtIns = Count() == 0;
    {
        std::lock_guard<std::mutex> lock(m_csExtensions_);
        m_damaged.reset();
        if (!whole || !unreadable.empty())
            m_damaged = Damage{bytes, builtIns, unreadable};
    }
    // A damaged file is the user's: it stays as it is until RepairDamagedFile keeps it aside, and the list read
    // (or the built-ins) is used meanwhile.
    if (builtIns)
        LoadInitialExtensions(whole && unreadable.empty() ? 1 : 0);
    return 0;
}

bool CFileExtensions::IsFileDamaged()
{
    std::lock_guard<std::mutex> lock(m_csExtensions_);
    return m_damaged.has_value();
}

wxString CFileExtensions::RepairDamagedFile()
{
    std::optional<Damage> damaged;
    {
        std::lock_guard<std::mutex> lock(m_csExtensions_);
        damaged = m_damaged;
    }
    if (!damaged)
        return wxString();
    // Nothing of an unreadable file can be kept aside: it stays as it is, and so does the state that keeps the
    // run's writes off it.
    if (!damaged->unreadable.empty())
        return wxString::Format(_("The file extensions list %s could not be read: %s. The built-in list is used and "
                                  "the file is left as it is; changes to the list are not saved in this run."),
                                m_sFilePath, damaged->unreadable);
    // Without a copy of the user's bytes the file stays as it is.
    const wxString aside = korta_util::KeepUserFileAside(m_sFilePath, damaged->bytes);
    if (aside.empty())
        return wxString();
    errno = 0;
    const bool written = WriteList() == 1;
    if (!written) {
        const int error = errno ? errno : EIO;
        // The copy goes again, or every start would leave one more of the same bytes.
        ::unlink(korta_util::PathToNative(aside).c_str());
        return wxString::Format(_("The file extensions list %s is damaged and could not be replaced: %s. It is left "
                                  "as it is."),
                                m_sFilePath, korta_util::SystemErrorText(error));
    }
    {
        std::lock_guard<std::mutex> lock(m_csExtensions_);
        m_damaged.reset();
    }
    return wxString::Format(damaged->builtIns
                                ? _("The file extensions list %s was damaged: the built-in list was written over "
                                    "it, and the earlier file is kept as %s.")
                                : _("The file extensions list %s was damaged: the entries read before the damage "
                                    "are kept, and the earlier file is kept as %s."),
                            m_sFilePath, aside);
}

int CFileExtensions::GetExtensionData(const wxString& sExt, stFilesExtensions& FETemp)
{
    std::lock_guard<std::mutex> lock(m_csExtensions_);
    for (const stFilesExtensions& e : m_listExtensions)
        if (e.sExt.length() == sExt.length() && korta_util::SameExtensionPattern(e.sExt, sExt)) {
            FETemp = e;
            return 1;
        }
    return 0;
}

wxString CFileExtensions::GetExtensionType(const wxString& sExt)
{
    stFilesExtensions e;
    return GetExtensionData(sExt, e) ? e.sType : wxString();
}

void CFileExtensions::GetMainExtensionMap(vdxList<stFilesExtensions>& dstMap)
{
    std::lock_guard<std::mutex> lock(m_csExtensions_);
    dstMap.RemoveAll();
    for (const stFilesExtensions& e : m_listExtensions)
        dstMap.AddTail(e);
}

int CFileExtensions::SetMainExtensionMap(const vdxList<stFilesExtensions>& srcMap, bool bSave)
{
    {
        std::lock_guard<std::mutex> lock(m_csExtensions_);
        m_listExtensions.clear();
        for (VDX_POSITION pos = srcMap.GetHeadPosition(); pos;)
            m_listExtensions.push_back(srcMap.GetNext(pos));
    }
    return bSave ? WriteExtensions() : 0;
}

int CFileExtensions::DetectFileType(int bAsUnicode, const wxChar* pwsFilePath, wxString sFileName,
                                    unsigned char& wType, unsigned char btDetectMode, int bIgnoreStoredExtensions,
                                    int /*bGetIcon*/, int* /*pnFileIconNormal*/, int /*bRoot*/)
{
    if (bAsUnicode && !pwsFilePath)
        return 0;
    korta_util::RemoveExtraSlases(sFileName);
    if (!sFileName.empty() && wxFileName::DirExists(sFileName)) {
        wType = 4;
        return 1;
    }
    sFileName = korta_util::AddRemoveSlashes(sFileName, 0, 0);
    wxString volume, folder, name, ext;
    wxFileName::SplitPath(sFileName, &volume, &folder, &name, &ext, wxPATH_NATIVE);
    const wxString key = "*." + ext;

    if (Count() == 0)
        ReadExtensions();
    const bool askedFolder = wType == 4;
    bool matched = false;
    {
        std::lock_guard<std::mutex> lock(m_csExtensions_);
        for (const stFilesExtensions& e : m_listExtensions)
            // Lengths first: the list is walked for every row of a folder result.
            if ((askedFolder && e.wAutodetect == 4) ||
                (e.sExt.length() == key.length() && korta_util::SameExtensionPattern(e.sExt, key))) {
                wType = static_cast<unsigned char>(e.wAutodetect);
                matched = true;
                break;
            }
    }
    const bool remember = vdConfig::Instance()->RememberCompareModeForFileExtensions();
    if (!remember && !bIgnoreStoredExtensions)
        return matched ? 1 : 0;
    if (bIgnoreStoredExtensions) {
        if (matched && wType == 5)
            return 1;
    } else if (matched) {
        return 1;
    }
    if (btDetectMode & 1) {
        wType = (btDetectMode & 2) ? 2 : 1;
        return 1;
    }
    if (ext == "zip" || !korta_util::IsFileExistW(sFileName.wc_str(), true))
        return 0;
    // A pipe, socket or device has no head to judge (and opening a pipe would wait for its writer).
    const int fd = korta_util::OpenRegularFile(korta_util::PathToNative(sFileName));
    if (fd < 0)
        return 0;
    std::vector<unsigned char> head(kDetectBytes);
    // Past interruptions and short reads: a head cut short would judge the file from too few bytes.
    const long long got = korta_util::ReadFullFromFd(fd, head.data(), head.size());
    ::close(fd);
    if (got <= 0)
        return 0;
    const auto n = static_cast<std::size_t>(got);
    const unsigned char decided = korta_util::ClassifyFileContent(head.data(), n);

    stFilesExtensions learned;
    learned.sExt = key;
    learned.sDesc = wxGetTranslation("Extension was added by Veldane");
    learned.wAutodetect = decided;
    // A refused pattern ("*." of a name without an extension) changed nothing: writing the list again for it
    // cost a whole synced file per such row of a folder result.
    if (AddExtension(learned, bIgnoreStoredExtensions) != kRefusedPattern)
        WriteExtensions();
    wType = decided;
    return 1;
}

std::unique_ptr<CFileExtensions> ReadUserFileExtensions()
{
    auto list = std::make_unique<CFileExtensions>(korta_util::ReplaceVDSysFile("VDExts32.exf"));
    list->ReadExtensions();
    return list;
}
