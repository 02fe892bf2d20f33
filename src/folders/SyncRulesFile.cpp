// The rules file: 32-bit little-endian integers and UTF-32LE strings, the version, then the rule sets to the end.
#include "folders/SyncRules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include <wx/intl.h>

#include "foundation/files/AtomicFile.h"
#include "foundation/paths/NativePath.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/HexCodec.h"

namespace {

// Bytes of an entry record before its two paths: flags, state and the two actions, then two string lengths.
constexpr int kEntryFixedBytes = 12;
// Bytes of a set record besides its texts and entries: id, two string lengths and the entries size.
constexpr int kSetFixedBytes = 16;

void PutInt(std::string& out, int value)
{
    const auto u = static_cast<unsigned>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

void PutString(std::string& out, const std::wstring& text)
{
    PutInt(out, static_cast<int>(4 * text.size()));
    for (const wchar_t c : text)
        PutInt(out, static_cast<int>(c));
}

// Reads from a file image; every read checks that it fits, and a failed one ends the reading.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    std::size_t Pos() const { return pos_; }

    bool Int(int& value)
    {
        if (Remaining() < 4)
            return false;
        unsigned u = 0;
        for (int i = 3; i >= 0; --i)
            u = (u << 8) | static_cast<unsigned char>(bytes_[pos_ + i]);
        pos_ += 4;
        value = static_cast<int>(u);
        return true;
    }
    bool Byte(unsigned char& value)
    {
        if (Remaining() < 1)
            return false;
        value = static_cast<unsigned char>(bytes_[pos_++]);
        return true;
    }
    // The text of length bytes, up to its first zero character; a length not a multiple of 4 gives its last bytes
    // as the low bytes of one more character.
    std::wstring Text(std::size_t length)
    {
        std::wstring text;
        bool ended = false;
        for (std::size_t at = 0; at < length; at += 4) {
            unsigned u = 0;
            const std::size_t n = length - at < 4 ? length - at : 4;
            for (std::size_t i = n; i-- > 0;)
                u = (u << 8) | static_cast<unsigned char>(bytes_[pos_ + at + i]);
            if (u == 0)
                ended = true;
            if (!ended)
                text.push_back(static_cast<wchar_t>(u));
        }
        pos_ += length;
        return text;
    }
    // A string field: its length must not be negative and its bytes must fit.
    bool String(std::wstring& text)
    {
        int length = 0;
        if (!Int(length) || length < 0 || static_cast<std::size_t>(length) > Remaining())
            return false;
        text = Text(static_cast<std::size_t>(length));
        return true;
    }

private:
    const std::string& bytes_;
    std::size_t pos_ = 0;
};

// One path of an entry: a path that does not fit stays empty and its bytes are not skipped. Counts the bytes read.
bool EntryPath(Reader& in, std::wstring& path, int& consumed)
{
    int length = 0;
    if (!in.Int(length))
        return false;
    if (length > 0 && static_cast<std::size_t>(length) <= in.Remaining()) {
        path = in.Text(static_cast<std::size_t>(length));
        consumed += length;
    }
    return true;
}

bool ReadSet(Reader& in, stRules& set)
{
    int id = 0;
    if (!in.Int(id) || !in.String(set.wsRulesName) || !in.String(set.wsRuleDescription))
        return false;
    set.btRulesID = static_cast<unsigned char>(id & 0xFF);
    int size = 0;
    if (!in.Int(size) || (size > 0 && static_cast<std::size_t>(size) > in.Remaining()))
        return false;
    if (size <= 0)
        return true;
    if (size < 4)
        return false;
    int consumed = 0;
    while (consumed < size) {
        if (size - consumed < 4)
            return false;
        stAction entry;
        if (!in.Byte(entry.btFlags) || !in.Byte(entry.btState) || !in.Byte(entry.btActionLeft) ||
            !in.Byte(entry.btActionRight) || !EntryPath(in, entry.wsPath1, consumed) ||
            !EntryPath(in, entry.wsPath2, consumed))
            return false;
        consumed += kEntryFixedBytes;
        set.actions.push_back(std::move(entry));
    }
    return true;
}

} // namespace

int CVD_RulesList::GetRulesSize(const stRules& actions)
{
    int size = 0;
    for (const stAction& a : actions.actions)
        size += kEntryFixedBytes + 4 * static_cast<int>(a.wsPath1.size() + a.wsPath2.size());
    return size;
}

void CVD_RulesList::GetRulesFileName(wxString& sRulesFileName, const wchar_t* ptcszSessionName)
{
    sRulesFileName = korta_util::GetVdxUserDirectoryPath(true) +
                     (ptcszSessionName ? wxString(ptcszSessionName) : wxString("DefaultRules")) + ".rlf";
}

bool CVD_RulesList::WriteRulesFile(vSyncRules& lstSFRules, const wchar_t* ptcszRulesFileName)
{
    if (!ptcszRulesFileName || !*ptcszRulesFileName)
        return true;
    std::string content;
    if (!lstSFRules.empty()) {
        PutInt(content, SF_RULES_FILE_VERSION);
        for (const stRules& set : lstSFRules) {
            if (set.btFlags & kRulesDeleted)
                continue;
            PutInt(content, set.btRulesID);
            PutString(content, set.wsRulesName);
            PutString(content, set.wsRuleDescription);
            PutInt(content, GetRulesSize(set));
            for (const stAction& a : set.actions) {
                content.push_back(static_cast<char>(a.btFlags));
                content.push_back(static_cast<char>(a.btState));
                content.push_back(static_cast<char>(a.btActionLeft));
                content.push_back(static_cast<char>(a.btActionRight));
                PutString(content, a.wsPath1);
                PutString(content, a.wsPath2);
            }
        }
        // Only deleted sets: the file as it was is worth more than a file holding nothing.
        if (content.size() == 4)
            return true;
    }
    // Written beside the file and renamed over it: a full disk at exit leaves the old rules whole, not cut.
    korta_util::AtomicFile file(ptcszRulesFileName, true);
    errno = 0;
    if (file.Open() && file.Write(content.data(), content.size()) && file.Commit(-1, false))
        return true;
    if (errno == 0)
        errno = EIO;
    return false;
}

void CVD_RulesList::ReadRulesFile(vSyncRules& lstSFRules, const wchar_t* ptcszRulesFileName, bool* pbFileIsAbsent,
                                  bool bTestDefaultRules, bool* pbFileIsDamaged)
{
    if (!ptcszRulesFileName || !*ptcszRulesFileName)
        return;
    const std::string path = korta_util::PathToNative(ptcszRulesFileName);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (pbFileIsAbsent)
            *pbFileIsAbsent = true;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto damaged = [pbFileIsDamaged] {
        if (pbFileIsDamaged)
            *pbFileIsDamaged = true;
    };
    if (bytes.size() <= 4) {
        // Nothing but the version is a list of no sets; anything else this short is not a rules file.
        if (!bytes.empty() && bytes != std::string("\x02\0\0\0", 4))
            damaged();
        return;
    }
    Reader in(bytes);
    int version = 0;
    in.Int(version);
    if (version != SF_RULES_FILE_VERSION && bTestDefaultRules) {
        const int answer = vd::GetPrompt().MessageBox(
            wxGetTranslation("The Default Rules for Folder Sync are out-of-date. Do you wish to update at this time?")
                .ToStdWstring(),
            wxGetTranslation("Veldane").ToStdWstring(), wxYES_NO | wxICON_QUESTION);
        if (answer == wxID_YES) {
            if (pbFileIsAbsent)
                *pbFileIsAbsent = true;
            return;
        }
    }
    while (in.Remaining() > 4) {
        stRules set;
        if (!ReadSet(in, set)) {
            damaged();
            return;
        }
        set.wsRulesGUID = korta::GenerateUUID();
        set.btFlags = 0;
        lstSFRules.push_back(std::move(set));
    }
    if (in.Remaining() > 0)
        damaged();
}
