// The reader of RAR archives through lsar and unar.
#include "archives/UnrarRAR.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include <wx/filename.h>
#include <wx/wfstream.h>

#include "archives/JsonValue.h"
#include "archives/MemberFiles.h"
#include "foundation/system/ProcessLaunch.h"
#include "foundation/system/SiblingPrograms.h"

namespace {

namespace fs = std::filesystem;

// Wrong passwords tried for one member before extraction gives up, even when the asker keeps answering.
constexpr int kMaxPasswordTries = 10;
// MS-DOS dates start in 1980.
constexpr int kDosEpochYear = 1980;
// The year field of an MS-DOS date has seven bits, so it holds 0 to 127 and the last year is 2107.
constexpr int kDosLastYear = kDosEpochYear + 127;
// Where unar writes a member before it is checked, inside the unpack folder so that the move stays on one disk.
const char* const kStagingPattern = "/.vdrar-XXXXXX";

// One hop serves the whole process: the static is made on first use and handed out by reference,
// so SetToolHop assigns to the same object that RunTool reads. While it is empty, tools run
// directly.
CUnrarRAR::ToolHop& Hop()
{
    static CUnrarRAR::ToolHop hop;
    return hop;
}

// Runs a tool through the hop when one is set. The closure holds references to locals and
// arguments of this call, so the hop must have finished running it before it returns. If it never
// runs it, the status stays -1 and callers see a failure.
long RunTool(const wxArrayString& argv, wxArrayString& output, wxArrayString& errors)
{
    long status = -1;
    auto run = [&] { status = korta_util::RunAndCapture(argv, output, &errors, nullptr); };
    if (Hop())
        Hop()(run);
    else
        run();
    return status;
}

bool MentionsPassword(const wxArrayString& lines)
{
    for (const wxString& line : lines) {
        if (line.Lower().Contains("password"))
            return true;
    }
    return false;
}

// Packs local time into the 32-bit MS-DOS form, date in the upper half. 2020-01-02 10:31:44 gives
// the date 40<<9 | 1<<5 | 2 = 0x5022 and the time 10<<11 | 31<<5 | 22 = 0x53f6, so 0x502253f6.
// Seconds are stored halved, so an odd second is rounded down. 0 stands for no usable date: an
// invalid one, or a year outside 1980 to 2107.
std::uint32_t ToDosStamp(const wxDateTime& when)
{
    if (!when.IsValid())
        return 0;
    const wxDateTime::Tm tm = when.GetTm(wxDateTime::Local);
    if (tm.year < kDosEpochYear || tm.year > kDosLastYear)
        return 0;
    // wxDateTime counts months from 0, MS-DOS from 1; FromDosStamp takes the 1 off again.
    const std::uint32_t date = (static_cast<std::uint32_t>(tm.year - kDosEpochYear) << 9) |
                               (static_cast<std::uint32_t>(tm.mon + 1) << 5) | tm.mday;
    const std::uint32_t time = (static_cast<std::uint32_t>(tm.hour) << 11) | (tm.min << 5) | (tm.sec / 2);
    return (date << 16) | time;
}

wxDateTime FromDosStamp(std::uint32_t dos)
{
    if (dos == 0)
        return wxDateTime();
    const std::uint32_t date = dos >> 16, time = dos & 0xffff;
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(date & 0x1f),
                      static_cast<wxDateTime::Month>(((date >> 5) & 0x0f) - 1),
                      static_cast<int>((date >> 9) + kDosEpochYear), static_cast<wxDateTime::wxDateTime_t>(time >> 11),
                      static_cast<wxDateTime::wxDateTime_t>((time >> 5) & 0x3f),
                      static_cast<wxDateTime::wxDateTime_t>((time & 0x1f) * 2));
}

// lsar prints "2020-01-02 10:31:44 +0000". The clock time is taken as local and the offset dropped: lsar keeps a
// time zone of its own, not the process's TZ, and the MS-DOS times of RAR 4 members are local clock times already.
wxDateTime ListedDate(const std::string& text)
{
    wxDateTime when;
    wxString::const_iterator end;
    const wxString s = wxString::FromUTF8(text);
    if (!when.ParseFormat(s, "%Y-%m-%d %H:%M:%S", &end))
        return wxDateTime();
    return when;
}

std::string Utf8Lines(const wxArrayString& lines)
{
    std::string text;
    for (const wxString& line : lines) {
        text += line.utf8_string();
        text += '\n';
    }
    return text;
}

} // namespace

void CUnrarRAR::SetToolHop(ToolHop hop) { Hop() = std::move(hop); }

// Returns 0 so that a failing int method can note its reason and leave in one statement.
int CUnrarRAR::Fail(const wxString& sWhy)
{
    m_sLastError = sWhy;
    return 0;
}

wxString CUnrarRAR::GetWinRARPath(bool bGetLSar)
{
    return korta_util::GetThrdPartyAppPath(bGetLSar ? "lsar" : "unar", true);
}

// Turns lsar's JSON into member records. They are gathered apart and appended only at the end, so
// a false result leaves `members` as it was. One entry without a text name or a usable index fails
// the whole listing.
bool CUnrarRAR::ParseListing(const wxArrayString& output, std::vector<RARHeaderDataEx>& members)
{
    const std::optional<vd_archive::JsonValue> doc = vd_archive::JsonValue::Parse(Utf8Lines(output));
    if (!doc || !doc->IsObject())
        return false;
    // A listing that stopped early (a damaged or cut archive) says so here; its members are not offered.
    if (const vd_archive::JsonValue* error = doc->Find("lsarError"); error && error->Truthy())
        return false;
    const vd_archive::JsonValue* contents = doc->Find("lsarContents");
    if (!contents)
        return true; // an archive without members
    if (!contents->IsArray())
        return false;
    std::vector<RARHeaderDataEx> found;
    for (const vd_archive::JsonValue& entry : contents->Items()) {
        const vd_archive::JsonValue* name = entry.Find("XADFileName");
        const vd_archive::JsonValue* index = entry.Find("XADIndex");
        if (!name || name->kind() != vd_archive::JsonValue::Kind::String || !index || !index->Count())
            return false;
        RARHeaderDataEx member;
        member.FileNameW = vd_archive::WithoutTrailingSlash(wxString::FromUTF8(name->Text()));
        // This is lsar's own number for the entry, not its place in the vector; RunUnar hands it
        // back to unar to pick the member.
        member.lIndex = static_cast<long>(*index->Count());
        const vd_archive::JsonValue* size = entry.Find("XADFileSize");
        // A missing size counts as 0. The 64-bit value is split into two halves: 5 GiB
        // (5368709120) gives a high part of 1 and a low part of 1073741824.
        const std::uint64_t bytes = size && size->Count() ? *size->Count() : 0;
        member.UnpSize = static_cast<std::uint32_t>(bytes & 0xffffffffu);
        member.UnpSizeHigh = static_cast<std::uint32_t>(bytes >> 32);
        if (const vd_archive::JsonValue* date = entry.Find("XADLastModificationDate"))
            member.FileTime = ToDosStamp(ListedDate(date->Text()));
        const vd_archive::JsonValue* folder = entry.Find("XADIsDirectory");
        member.FileAttr = folder && folder->Truthy() ? kRarFolderAttr : kRarFileAttr;
        const vd_archive::JsonValue* encrypted = entry.Find("XADIsEncrypted");
        member.bEncrypted = encrypted && encrypted->Truthy();
        const vd_archive::JsonValue* link = entry.Find("XADIsLink");
        // A refused member stays in the listing with its reason, so it can be shown; Unrar checks
        // the reason before it extracts anything.
        if ((link && link->Truthy()) || entry.Find("XADLinkDestination"))
            member.sRefused = "a link, which is not extracted";
        else if (!vd_archive::SafeMemberPath(member.FileNameW))
            member.sRefused = "its name would leave the unpack folder";
        found.push_back(std::move(member));
    }
    members.insert(members.end(), found.begin(), found.end());
    return true;
}

// False only means that no path was given. Otherwise the outcome is in iResult_, which is 0 only
// when lsar succeeded and its whole output parsed, so a true result alone does not prove that
// there is a listing.
bool CUnrarRAR::GetRarListing(stRarArchiveData& data)
{
    if (data.wsPath_.empty())
        return false;
    const wxString program = GetWinRARPath(true);
    if (program.empty()) {
        data.iResult_ = -1;
        data.errors_.Add("lsar was not found on the search path");
        return true;
    }
    wxArrayString argv;
    argv.Add(program);
    argv.Add("-j");
    argv.Add("-nr");
    if (data.bNeedPassword_ && !data.wsPassword_.empty()) {
        argv.Add("-p");
        argv.Add(data.wsPassword_);
    }
    // Ends the options, so an archive path that begins with a dash is still taken as a path.
    argv.Add("--");
    argv.Add(data.wsPath_);
    wxArrayString output;
    data.iResult_ = static_cast<int>(RunTool(argv, output, data.errors_));
    for (const wxString& line : output)
        data.output_.Add(line);
    if (data.iResult_ == 0 && !output.empty() && ParseListing(output, data.vFilesFromArchive))
        return true;
    if (data.iResult_ == 0)
        data.iResult_ = -1; // a clean exit with no whole listing is still no listing
    // This flag is how List tells an archive that wants a password from one that simply cannot be
    // read.
    if (MentionsPassword(data.errors_) || MentionsPassword(output))
        data.bNeedPassword_ = true;
    return true;
}

// Lists the archive, asking for a password as often as needed: one first attempt and up to ten
// more. Each answer is written to sPassword, so after success it holds the password that opened
// the listing. `members` is replaced only on success.
int CUnrarRAR::List(const wxString& sArchive, wxString& sPassword, std::vector<RARHeaderDataEx>& members)
{
    bool bWrongBefore = false;
    for (int tries = 0; tries <= kMaxPasswordTries; ++tries) {
        stRarArchiveData data;
        data.wsPath_ = sArchive;
        data.wsPassword_ = sPassword;
        // A password at hand raises the flag from the start, since GetRarListing passes the
        // password to lsar only when both are set.
        data.bNeedPassword_ = !sPassword.empty();
        GetRarListing(data);
        if (data.iResult_ == 0) {
            members = std::move(data.vFilesFromArchive);
            return 1;
        }
        if (!data.bNeedPassword_ || !m_pAsker)
            return Fail(sArchive + ": " +
                        (data.bNeedPassword_ ? wxString("the archive needs a password")
                                             : wxString("the archive could not be listed")));
        if (!m_pAsker->Ask(sPassword, bWrongBefore))
            return Fail(sArchive + ": no password was given");
        bWrongBefore = true;
    }
    return Fail(sArchive + ": no password given opened the archive");
}

// Extracts one member into sInto and returns unar's exit status, 0 for success, or -1 when unar is
// not found. The tool's output is dropped; callers judge by the status and by what lies in the
// folder.
long CUnrarRAR::RunUnar(const wxString& sArchive, long lIndex, const wxString& sInto, const wxString& sPassword)
{
    const wxString program = GetWinRARPath(false);
    if (program.empty())
        return -1;
    wxArrayString argv;
    argv.Add(program);
    argv.Add("-q");
    argv.Add("-D"); // no containing folder: the member lands at its own path below sInto
    argv.Add("-o");
    argv.Add(sInto);
    if (!sPassword.empty()) {
        argv.Add("-p");
        argv.Add(sPassword);
    }
    // Makes unar read the last argument as an index instead of a name, so members that share a
    // name stay distinct and wildcard characters in a name do not matter.
    argv.Add("-i");
    argv.Add("--");
    argv.Add(sArchive);
    argv.Add(wxString::Format("%ld", lIndex));
    wxArrayString output, errors;
    return RunTool(argv, output, errors);
}

// Checks what unar left in the staging folder, then copies the member into the unpack folder
// through WriteMember. The staging folder must hold the output of one run only, as a second file
// fails the check. On failure m_sLastError is already set.
bool CUnrarRAR::Place(const wxString& sStaging, const RARHeaderDataEx& member, const wxString& sRelative,
                      const wxString& sFolder, std::uint64_t& budget)
{
    const fs::path root(sStaging.fn_str().data());
    const fs::path expected = root / fs::path(sRelative.mb_str(vd_archive::MemberNameBytes()).data());
    std::error_code ec;
    bool bFound = false;
    // Everything unar wrote is looked at without following links: only the member itself, a plain file at its
    // own path, may come out of the staging folder.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (ec)
            break;
        if (fs::is_directory(st))
            continue;
        if (!fs::is_regular_file(st)) {
            m_sLastError = member.FileNameW + ": the archive wrote a link or a special file";
            return false;
        }
        if (it->path() != expected) {
            m_sLastError = member.FileNameW + ": the archive wrote files other than the member";
            return false;
        }
        bFound = true;
    }
    if (ec) {
        m_sLastError = member.FileNameW + ": " + wxString(ec.message());
        return false;
    }
    if (!bFound) {
        m_sLastError = member.FileNameW + ": the member could not be extracted";
        return false;
    }
    const std::uintmax_t written = fs::file_size(expected, ec);
    if (ec || written != member.Size()) {
        m_sLastError = member.FileNameW + ": the extracted size differs from the listing";
        return false;
    }
    // Opened by its bytes: the staged name need not convert in the current locale.
    const int fd = ::open(expected.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // The stream takes over the descriptor and closes it when it goes out of scope.
    wxFileInputStream in(fd);
    if (fd < 0 || !in.IsOk()) {
        m_sLastError = member.FileNameW + ": the extracted member could not be read";
        return false;
    }
    const vd_archive::MemberWrite done = vd_archive::WriteMember(sFolder, sRelative, in, member.Size(),
                                                                 FromDosStamp(member.FileTime), budget);
    if (!done.ok)
        m_sLastError = done.sError;
    return done.ok;
}

// Extracts one member: list, choose, check against the limits, unpack into a staging folder, then
// Place. Passwords are tried on a local copy, so the caller's sPassword and sPassword_ change only
// on success.
int CUnrarRAR::Unrar(const wxString& szRARFile, const wxString& szFolder, const wxString& sFileName,
                     wxString& sPassword)
{
    m_sLastError.clear();
    if (szFolder.empty())
        return Fail("no unpack folder");
    wxString password = sPassword;
    std::vector<RARHeaderDataEx> members;
    if (!List(szRARFile, password, members))
        return 0;
    // ParseListing strips the slash from listed names too, so a folder is found whether or not it
    // is asked for with one.
    const wxString wanted = vd_archive::WithoutTrailingSlash(sFileName);
    const RARHeaderDataEx* member = nullptr;
    for (const RARHeaderDataEx& m : members) {
        if (m.FileNameW == wanted)
            member = &m; // a later member of the same name stands over an earlier one
    }
    if (!member)
        return Fail(wanted + ": no such member");
    // Must come before the path is dereferenced below: SafeMemberPath has no value for a name it
    // rejects, and ParseListing marked such members as refused.
    if (!member->sRefused.empty())
        return Fail(wanted + ": " + member->sRefused);
    const wxString relative = *vd_archive::SafeMemberPath(member->FileNameW);
    const wxULongLong archiveSize = wxFileName::GetSize(szRARFile);
    // An archive of 2000000 bytes with an expansion of 1000 and 1 GiB free may yield 3073741824
    // bytes. If the archive's size cannot be read, only the free part remains.
    std::uint64_t budget = (archiveSize == wxInvalidSize ? 0 : archiveSize.GetValue()) * m_limits.expansion +
                           m_limits.freeBytes;
    // Judged by the listed size, before any tool runs; Place later holds the extracted file to
    // that same size.
    if (member->Size() > budget)
        return Fail(wanted + ": larger than the archive can hold by its limits");
    if (!wxFileName::DirExists(szFolder) && !wxFileName::Mkdir(szFolder, 0700, wxPATH_MKDIR_FULL))
        return Fail(szFolder + ": the unpack folder could not be made");
    // A folder has no content to unpack, so it is made directly, without unar or staging.
    if (member->FileAttr & kRarFolderAttr) {
        wxString error;
        if (!vd_archive::MakeMemberFolders(szFolder, relative, error))
            return Fail(error);
        sPassword_ = sPassword = password;
        return 1;
    }

    std::string staging = (szFolder + kStagingPattern).fn_str().data();
    // mkdtemp replaces the X's in the string itself, so from here on `staging` names the new
    // folder.
    if (!::mkdtemp(staging.data()))
        return Fail(szFolder + ": no room for extracting");
    // Removes the staging folder on every way out below, failures included. It is set up only once
    // the folder exists, and the error code keeps the destructor from throwing.
    struct Cleanup {
        std::string path;
        ~Cleanup()
        {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } cleanup{staging};

    bool bWrongBefore = false;
    // An archive can list without a password and still hold encrypted members, so List may not
    // have asked for one yet.
    if (member->bEncrypted && password.empty()) {
        if (!m_pAsker || !m_pAsker->Ask(password, false))
            return Fail(wanted + ": the member needs a password");
    }
    // Ends only by the break on success or by a return: one first run and at most ten more, each
    // after a new password. A member that is not encrypted gets a single run, since another
    // password would not help it.
    for (int tries = 0;; ++tries) {
        if (RunUnar(szRARFile, member->lIndex, wxString(staging), password) == 0)
            break;
        if (!member->bEncrypted || !m_pAsker || tries >= kMaxPasswordTries)
            return Fail(wanted + ": the member could not be extracted");
        // unar may have left part of the member behind; the next try starts clean.
        std::error_code ec;
        // Only the contents go; the folder itself must stay, as the next run unpacks into it
        // again.
        for (const fs::directory_entry& e : fs::directory_iterator(staging, ec))
            fs::remove_all(e.path(), ec);
        bWrongBefore = true;
        if (!m_pAsker->Ask(password, bWrongBefore))
            return Fail(wanted + ": no password was given");
    }
    if (!Place(wxString(staging), *member, relative, szFolder, budget))
        return 0;
    sPassword_ = sPassword = password;
    return 1;
}
