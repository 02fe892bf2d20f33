// vdConfig: creation, the two INI files, their version check and writing, and single-entry access.
#include "config/Config.h"

#include "config/ConfigFile.h"
#include "config/ConfigHandlers.h"
#include "config/SettingRanges.h"
#include "config/DefaultConfigView.h"
#include "config/IniDocument.h"
#include "config/IniSyntax.h"
#include "config/IniText.h"
#include "config/RepeatedSections.h"
#include "config/RunFolder.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/text/SystemError.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

// Versions of the two files' layouts; a file holding any other text is rebuilt from defaults.
constexpr std::string_view kVersionKey = "Settings/Config Version";
constexpr std::string_view kMainVersion = "5";
constexpr std::string_view kVolatileVersion = "6";

const wxString kPrintFontFaceMarker = "{3071B352-9A9B-46B4-8BEF-4B4A3AD511AA}";
const wxString kPrintFontFaceDefault = "DejaVu Serif";
// The toolkit's default font family number.
constexpr int kDefaultFontFamily = 70;

} // namespace

// A default whose text is the one its value is written as is "canonical": a setting absent from its file and
// still at such a default is written as nothing, so a save can pass it by without forming its text.
struct vdConfig::Defaults {
    Values values;
    std::array<bool, kRowCount> canonical{};
    // Each default as written, for the defaults that are not canonical and so are written at every save.
    std::array<std::string, kRowCount> written;
};

vdConfig* vdConfig::instance_ = nullptr;
wxString vdConfig::configPath_;
wxString vdConfig::volatilePath_;
wxString vdConfig::sessionId_;
wxString vdConfig::tempDir_;
wxString vdConfig::binDir_;
wxString vdConfig::shareDir_;
wxString vdConfig::commonConfigDir_;

vdConfig* vdConfig::Instance()
{
    if (!instance_)
        instance_ = new vdConfig();
    return instance_;
}

void vdConfig::Cleanup()
{
    delete instance_;
    instance_ = nullptr;
}

vdConfig::vdConfig(TextsOnly, const std::string& mainText, const std::string& volatileText)
    : m_bTextsOnly(true), m_values(CatalogueDefaults().values)
{
    OpenText(false, vdconfig::MergeRepeatedSections(mainText));
    OpenText(true, vdconfig::MergeRepeatedSections(volatileText));
    LoadFromConfig();
}

std::unique_ptr<vdConfig> vdConfig::FromTexts(const std::string& mainText, const std::string& volatileText)
{
    return std::unique_ptr<vdConfig>(new vdConfig(TextsOnly{}, mainText, volatileText));
}

std::pair<std::string, std::string> vdConfig::SavedTexts()
{
    SaveToConfig();
    return {fileConfig_ ? fileConfig_->Text() : std::string(), volatileConfig_ ? volatileConfig_->Text() : std::string()};
}

vdConfig::vdConfig() : m_values(CatalogueDefaults().values)
{
    OpenFile(false);
    OpenFile(true);
    LoadFromConfig();
    tempDir_ = CreateSessionTempDir();
    // Files this run copies or fetches have nowhere to go; the user is told once, at start.
    if (tempDir_.empty())
        m_readProblems.push_back(wxString::Format(
            _("No temporary files can be made: no folder for them could be made in the temporary folder \"%s\"."),
            wxFileName::GetTempDir()));
    PublishProgramPaths(true);
    korta_util::InstallCodePageSettingsProvider(&vdConfig::ProvideCodePageSettings);
    vdconfig::DefaultConfigView::Install(volatileConfig_.get());
}

korta_util::CodePageSettings vdConfig::ProvideCodePageSettings()
{
    korta_util::CodePageSettings settings;
    if (const vdConfig* store = instance_) {
        // A number the encoding table cannot convert with (an edited file's) would fail every file read as
        // ANSI as if it could not be opened: it counts as no code page chosen, as the options dialog saves it.
        const int codePage = store->m_values.DefaultCodePage;
        settings.m_DefaultCodePage = IsConvertibleCodePage(codePage) ? codePage : 0;
        settings.m_DefaultEncoding = store->m_values.DefaultEncoding;
    }
    return settings;
}

vdConfig::~vdConfig()
{
    if (m_bTextsOnly)
        return;
    vdconfig::DefaultConfigView::Uninstall();
    PublishProgramPaths(false);
    TakeOthersChanges();
    SaveToConfig();
    const wxFileName folder(configPath_);
    if (!folder.GetPath().empty() && !wxFileName::DirExists(folder.GetPath()))
        wxFileName::Mkdir(folder.GetPath(), 0755, wxPATH_MKDIR_FULL);
    WriteFiles();
    // The run's folder belongs to this store: a store made again gets a new one.
    vdconfig::RemovePrivateRunFolder(tempDir_);
    tempDir_.clear();
}

bool vdConfig::Flush(bool bTell)
{
    TakeOthersChanges();
    SaveToConfig();
    return WriteFiles(bTell);
}

void vdConfig::OpenFile(bool vol)
{
    const wxString& path = vol ? volatilePath_ : configPath_;
    if (!wxFileName::Exists(path)) {
        vdconfig::CreateEmptyFile(path);
        m_bVeryFirstTime = true;
    }
    // An unreadable file gives no bytes; its repeated sections are folded before it is parsed.
    std::string bytes;
    m_onDisk[vol ? 1 : 0].Read(path, bytes);
    m_lastSeen[vol ? 1 : 0] = bytes;
    OpenText(vol, vdconfig::MergeRepeatedSections(std::move(bytes)));
}

void vdConfig::OpenText(bool vol, const std::string& text)
{
    const wxString& path = vol ? volatilePath_ : configPath_;
    std::unique_ptr<vdconfig::IniDocument> ini =
        vdconfig::IniFromText(text, &m_readProblems, m_bTextsOnly || path.empty() ? wxString("settings file") : path);
    if (!ini) {
        // A file no reader can take whole is damaged like any other: kept aside, then rebuilt.
        UpgradeConfig(vol);
        return;
    }
    std::string version;
    if (!ini->Read(kVersionKey, version) || version != (vol ? kVolatileVersion : kMainVersion)) {
        UpgradeConfig(vol);
        return;
    }
    (vol ? volatileConfig_ : fileConfig_) = std::move(ini);
}

void vdConfig::UpgradeConfig(bool vol)
{
    if (!m_bTextsOnly) {
        const wxString& path = vol ? volatilePath_ : configPath_;
        // A file set aside is the user's to mend: the start says where it went.
        const wxString backup = vdconfig::KeepBackupOf(path);
        if (!backup.empty())
            m_readProblems.push_back(wxString::Format(_("Settings reset: \"%s\" could not be used and was kept as \"%s\"."),
                                                      path, wxFileName(backup).GetFullName()));
        vdconfig::CreateEmptyFile(path);
    }
    auto rebuilt = std::make_unique<vdconfig::IniDocument>();
    rebuilt->Write(kVersionKey, vol ? kVolatileVersion : kMainVersion);
    (vol ? volatileConfig_ : fileConfig_) = std::move(rebuilt);
}

bool vdConfig::WriteFiles(bool bTell)
{
    if (m_bTextsOnly)
        return true;
    wxString failure;
    const auto write = [&failure, this](const wxString& path, const vdconfig::IniDocument* ini, bool vol) {
        if (!ini)
            return true;
        const std::string text = ini->Text();
        korta_util::KnownFileContents& known = m_onDisk[vol ? 1 : 0];
        if (known.Holds(path, text)) {
            m_lastSeen[vol ? 1 : 0] = text;
            return true;
        }
        int error = 0;
        if (vdconfig::ReplaceFileContents(path, text, error)) {
            known.Note(path, text);
            m_lastSeen[vol ? 1 : 0] = text;
            return true;
        }
        known.Forget();
        if (!failure.empty())
            failure << '\n';
        failure << path << ": " << korta_util::SystemErrorText(error);
        return false;
    };
    m_bMainFileWritten = write(configPath_, fileConfig_.get(), false);
    if (m_bMainFileWritten)
        NoteFileValues(false);
    if (write(volatilePath_, volatileConfig_.get(), true))
        NoteFileValues(true);
    m_writeFailure = failure;
    if (failure.empty())
        m_toldFailure.clear();
    else if (bTell)
        TellWriteFailure();
    return failure.empty();
}

void vdConfig::TellWriteFailure()
{
    // Both files are named in one message: the log window leads with one message, and with a message a file
    // the main file's failure was hidden behind the volatile one's. The same failure again (the closing window
    // flushes several times) is not told twice.
    const bool settings = !m_writeFailure.empty() && m_writeFailure != m_toldFailure;
    if (m_bHoldTells || (!settings && m_ownFileFailures.empty()))
        return;
    wxString failed = settings ? m_writeFailure : wxString();
    if (!m_ownFileFailures.empty())
        failed << (failed.empty() ? "" : "\n") << m_ownFileFailures;
    wxLogError("%s", _("The settings could not be saved:") + "\n" + failed);
    if (settings)
        m_toldFailure = m_writeFailure;
    m_ownFileFailures.clear();
}

void vdConfig::NoteOwnFileFailure(const wxString& failure)
{
    if (failure.empty())
        return;
    if (!m_ownFileFailures.empty())
        m_ownFileFailures << '\n';
    m_ownFileFailures << failure;
}

vdconfig::IniDocument* vdConfig::FileFor(bool vol) const
{
    return vol ? volatileConfig_.get() : fileConfig_.get();
}

wxString vdConfig::GetString(const wxString& section, const wxString& key, const wxString& def, bool vol) const
{
    vdconfig::IniDocument* config = FileFor(vol);
    std::string value;
    if (!config || !config->Read(vdconfig::BytesOf(section + "/" + key), value))
        return def;
    return vdconfig::WideOf(value);
}

bool vdConfig::WriteString(const wxString& section, const wxString& key, const wxString& value, bool vol)
{
    vdconfig::IniDocument* config = FileFor(vol);
    return config && config->Write(vdconfig::BytesOf(section + "/" + key), vdconfig::BytesOf(value));
}

bool vdConfig::DeleteString(const wxString& section, const wxString& key, bool vol)
{
    vdconfig::IniDocument* config = FileFor(vol);
    return config && config->DeleteEntry(vdconfig::BytesOf(section + "/" + key), true);
}

void vdConfig::GetGroupKeys(const wxString& section, vdxStringList& keys, bool vol) const
{
    vdconfig::IniDocument* config = FileFor(vol);
    if (!config)
        return;
    const std::string previous = config->GetPath();
    config->SetPath(vdconfig::BytesOf("/" + section));
    for (std::size_t i = 0; i < config->EntryCount(); ++i)
        keys.push_back(vdconfig::WideOf(config->EntryName(i)));
    config->SetPath(previous);
}

#define VD_MAIN false
#define VD_VOLATILE true

namespace {

// The catalogue's texts are plain ASCII: widening them directly skips the locale conversion, which made a full
// save (one on every history write) cost milliseconds.
wxString CatalogueText(const char* text)
{
    return wxString::FromAscii(text);
}

// One row's texts, widened once for every load and save of every store; the section, key and default also
// as the documents' bytes.
struct CatalogueRow {
    wxString section, key, def, extra;
    bool vol;
    std::string sectionPath, keyBytes, defBytes;
};

CatalogueRow MakeRow(const char* section, const char* key, const char* def, const char* extra, bool vol)
{
    return {CatalogueText(section), CatalogueText(key), CatalogueText(def), CatalogueText(extra), vol,
            std::string("/") + section, key, def};
}

// The rows as the catalogue spells them, a constant table: made into CatalogueRows by a loop, because one
// initializer of some 330 rows of wide strings was a single function the compiler took over a minute on.
struct CatalogueSpelling {
    const char *section, *key, *def, *extra;
    bool vol;
};

const std::vector<CatalogueRow>& Catalogue()
{
    static constexpr CatalogueSpelling spellings[] = {
#define VD_SETTING(type, name, section, key, def, extra, file) {section, key, def, extra, file},
#include "config/Settings.def"
#undef VD_SETTING
    };
    static const std::vector<CatalogueRow> rows = [] {
        std::vector<CatalogueRow> made;
        made.reserve(std::size(spellings));
        for (const CatalogueSpelling& s : spellings)
            made.push_back(MakeRow(s.section, s.key, s.def, s.extra, s.vol));
        return made;
    }();
    return rows;
}

// The ASCII name in lower case as the plain ASCII rule has it, eight bytes at a time: a byte from "A" up makes
// its top bit with 0x3F added, one above "Z" with 0x25 added, and a capital's 0x20 bit is set.
void AsciiLower(std::string_view name, std::string& lower)
{
    lower.assign(name);
    constexpr std::uint64_t kEach = 0x0101010101010101ULL;
    std::size_t i = 0;
    for (std::uint64_t word; i + sizeof word <= lower.size(); i += sizeof word) {
        std::memcpy(&word, lower.data() + i, sizeof word);
        const std::uint64_t capitals = (word + 0x3F * kEach) & ~(word + 0x25 * kEach) & (0x80 * kEach);
        word |= capitals >> 2;
        std::memcpy(lower.data() + i, &word, sizeof word);
    }
    for (; i < lower.size(); ++i)
        if (lower[i] >= 'A' && lower[i] <= 'Z')
            lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
}

// Whether the locale lowers ASCII capitals as the plain rule does (a Turkish one does not lower "I" to "i"):
// then two ASCII names are the same without case exactly when their ASCII lower cases are equal.
bool LocaleLowersAsciiPlainly()
{
    for (wint_t c = 'A'; c <= 'Z'; ++c)
        if (std::towlower(c) != c - 'A' + 'a')
            return false;
    return true;
}

// The groups catalogue rows keep their entries in, as a tree from a file's root (a "/" in a section or a key
// opens a group further down), each with the rows whose entries it holds. The catalogue's names are ASCII;
// children and rows are also kept by their names in ASCII lower case.
struct CatalogueGroup {
    std::string name;
    std::vector<std::pair<std::size_t, std::string>> rows;
    std::unordered_map<std::string, std::size_t> rowsByLowerName;
    std::vector<std::unique_ptr<CatalogueGroup>> children;
    std::unordered_map<std::string, const CatalogueGroup*> childrenByLowerName;

    // Sections spelled in two cases are one group in the files.
    CatalogueGroup& Child(const std::string& childName)
    {
        std::string lower, other;
        AsciiLower(childName, lower);
        for (const auto& child : children)
            if (AsciiLower(child->name, other), other == lower)
                return *child;
        children.push_back(std::make_unique<CatalogueGroup>());
        children.back()->name = childName;
        return *children.back();
    }

    void Index()
    {
        std::string lower;
        for (const auto& [row, rowName] : rows) {
            AsciiLower(rowName, lower);
            rowsByLowerName.emplace(lower, row);
        }
        for (const auto& child : children) {
            AsciiLower(child->name, lower);
            childrenByLowerName.emplace(lower, child.get());
            child->Index();
        }
    }
};

// The main file's tree and the volatile file's.
const CatalogueGroup& CatalogueRoot(bool vol)
{
    static const auto roots = [] {
        std::array<CatalogueGroup, 2> made;
        const std::vector<CatalogueRow>& rows = Catalogue();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string path = rows[i].sectionPath.substr(1) + "/" + rows[i].keyBytes;
            CatalogueGroup* group = &made[rows[i].vol ? 1 : 0];
            std::size_t start = 0;
            for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
                group = &group->Child(path.substr(start, slash - start));
            group->rows.emplace_back(i, path.substr(start));
        }
        for (CatalogueGroup& root : made)
            root.Index();
        return made;
    }();
    return roots[vol ? 1 : 0];
}

// Which catalogue rows have an entry in their file, found as a read finds them (names without case). Most
// loads meet files that hold few of them (a first run, a file rebuilt from defaults), so the file's groups
// and entries are walked and looked up in the catalogue rather than every row in the file.
class HeldRows {
public:
    HeldRows(const vdconfig::IniDocument* mainFile, const vdconfig::IniDocument* volatileFile)
        : held_(Catalogue().size(), 0), plain_(LocaleLowersAsciiPlainly())
    {
        if (mainFile)
            Mark(mainFile->RootGroup(), CatalogueRoot(false));
        if (volatileFile)
            Mark(volatileFile->RootGroup(), CatalogueRoot(true));
    }

    // Non-zero for each row held, by the row's index.
    const char* Flags() const { return held_.data(); }

private:
    using Doc = vdconfig::IniDocument;

    // A name beyond ASCII, or any name where the locale lowers ASCII its own way, is compared as the file
    // compares it; some characters beyond ASCII lower to an ASCII letter.
    bool Plain(const std::string& name) const { return plain_ && vdconfig::AsciiRunEnd(name, 0) == name.size(); }

    void Mark(const Doc::Group& file, const CatalogueGroup& catalogue)
    {
        for (std::size_t i = 0; !catalogue.rows.empty() && i < Doc::EntryCountIn(file); ++i) {
            const std::string& entry = Doc::EntryNameIn(file, i);
            if (Plain(entry)) {
                AsciiLower(entry, lower_);
                if (const auto row = catalogue.rowsByLowerName.find(lower_); row != catalogue.rowsByLowerName.end())
                    held_[row->second] = 1;
            } else {
                for (const auto& [row, name] : catalogue.rows)
                    if (vdconfig::CompareNoCase(entry, name) == 0)
                        held_[row] = 1;
            }
        }
        for (std::size_t i = 0; !catalogue.children.empty() && i < Doc::SubgroupCountIn(file); ++i) {
            const std::string& group = Doc::SubgroupNameIn(file, i);
            if (Plain(group)) {
                AsciiLower(group, lower_);
                if (const auto child = catalogue.childrenByLowerName.find(lower_);
                    child != catalogue.childrenByLowerName.end())
                    Mark(Doc::SubgroupIn(file, i), *child->second);
            } else {
                for (const auto& child : catalogue.children)
                    if (vdconfig::CompareNoCase(group, child->name) == 0)
                        Mark(Doc::SubgroupIn(file, i), *child);
            }
        }
    }

    std::vector<char> held_;
    const bool plain_;
    std::string lower_;
};

// Reads and writes a batch of catalogue entries with each file's path left at the section of the last one,
// as the files have always been read: a move to a section makes its group, as a lookup by a relative path
// does. Back at the root when done, where every other access starts.
class SectionCursor {
public:
    SectionCursor(vdconfig::IniDocument* mainFile, vdconfig::IniDocument* volatileFile) : files_{mainFile, volatileFile}
    {
    }
    ~SectionCursor()
    {
        for (int i = 0; i < 2; ++i)
            if (files_[i] && at_[i])
                files_[i]->SetPath("/");
    }

    // The entry's text, or the row's default when the file has none.
    const std::string& Read(bool vol, const CatalogueRow& row)
    {
        vdconfig::IniDocument* file = At(vol, row);
        return file && file->Read(row.keyBytes, value_) ? value_ : row.defBytes;
    }

    bool Write(bool vol, const CatalogueRow& row, const std::string& value)
    {
        vdconfig::IniDocument* file = At(vol, row);
        return file && file->Write(row.keyBytes, value);
    }

    // Into the row's section, as a read or a write of it goes.
    void MoveTo(bool vol, const CatalogueRow& row) { At(vol, row); }

private:
    vdconfig::IniDocument* At(bool vol, const CatalogueRow& row)
    {
        const int i = vol ? 1 : 0;
        if (files_[i] && (!at_[i] || at_[i]->sectionPath != row.sectionPath)) {
            files_[i]->SetPath(row.sectionPath);
            at_[i] = &row;
        }
        return files_[i];
    }

    vdconfig::IniDocument* files_[2];
    const CatalogueRow* at_[2] = {nullptr, nullptr};
    std::string value_;
};

// Writes the text unless the file already says it (a row it does not hold reads as its default). True when
// the file says it afterwards.
bool SaveBytes(SectionCursor& files, const std::string& bytes, const CatalogueRow& row, bool vol, bool held)
{
    if (bytes != (held ? files.Read(vol, row) : row.defBytes))
        return files.Write(vol, row, bytes);
    if (!held)
        files.MoveTo(vol, row); // as a read would have, so the groups a save makes stay the same
    return true;
}

template <typename T>
std::string WrittenBytes(const T& var, const CatalogueRow& row)
{
    wxString written;
    ToString(var, written, row.extra, {});
    return vdconfig::BytesOf(written);
}

template <typename T>
bool SaveValue(SectionCursor& files, const T& var, const CatalogueRow& row, bool vol, bool held)
{
    return SaveBytes(files, WrittenBytes(var, row), row, vol, held);
}

// Whether the text is the upper-case hex form of the value, told when it spells ASCII characters other than
// the zero (whose digits stop the written form): then the value is those characters one for one.
bool HexOfAsciiAs(const wxString& var, std::string_view text)
{
    if (text.size() % 2 != 0 || var.length() != text.size() / 2)
        return false;
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; };
    for (std::size_t i = 0; i < var.length(); ++i) {
        const int high = digit(text[2 * i]), low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0 || high > 7 || (high == 0 && low == 0) ||
            static_cast<int>(var[i].GetValue()) != high * 16 + low)
            return false;
    }
    return true;
}

// Whether a save would write the value as exactly the text it was read from; yes-no and number rows are
// told without forming the wide text.
template <typename T>
bool WrittenAs(const T& var, const std::string& text, const CatalogueRow& row)
{
    if constexpr (std::is_same_v<T, bool>) {
        return text == (var ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::is_same_v<T, int>) {
        char digits[16];
        const auto made = std::to_chars(std::begin(digits), std::end(digits), var);
        return std::string_view(digits, static_cast<std::size_t>(made.ptr - digits)) == text;
    } else if constexpr (std::is_same_v<T, wxString>) {
        return HexOfAsciiAs(var, text) || WrittenBytes(var, row) == text;
    } else {
        return WrittenBytes(var, row) == text;
    }
}

// A held row's text as its value; yes-no, number and text rows read an ASCII text straight from its bytes.
template <typename T>
void ReadStored(T& var, const std::string& text, const CatalogueRow& row)
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, wxString>)
        if (FromAsciiText(var, text))
            return;
    FromString(var, vdconfig::WideOf(text), row.extra, {});
}

// The first index from i whose flag is not the one given, eight flags at a time: a pass meets long runs of rows
// it has nothing to do for.
template <typename Flag>
std::size_t NextFlagNot(const Flag* flags, std::size_t count, std::size_t i, bool value)
{
    static_assert(sizeof(Flag) == 1, "one byte per flag, each 0 or 1");
    const std::uint64_t all = value ? 0x0101010101010101ULL : 0;
    for (std::uint64_t word; i + sizeof word <= count; i += sizeof word) {
        std::memcpy(&word, flags + i, sizeof word);
        if (word != all)
            break;
    }
    while (i < count && static_cast<bool>(flags[i]) == value)
        ++i;
    return i;
}

// What a load or a save of every catalogue row works with.
struct CataloguePass {
    CataloguePass(vdconfig::IniDocument* mainFile, vdconfig::IniDocument* volatileFile)
        : heldRows(mainFile, volatileFile), files(mainFile, volatileFile)
    {
    }

    const HeldRows heldRows;
    // Read once per row of a pass: a plain look-up.
    const char* held = heldRows.Flags();
    SectionCursor files;
    const CatalogueRow* rows = Catalogue().data();
};

} // namespace

const vdConfig::Defaults& vdConfig::CatalogueDefaults()
{
    // One small function per row, as for loads and saves below: the rows written out in one body made a single
    // function the compiler spent a minute on.
    using DefaultRow = void (*)(Values&, const CatalogueRow&, wxString& written);
    static constexpr DefaultRow rowDefaults[] = {
#define VD_SETTING(type, name, section_, key_, def_, extra_, file)                                              \
    [](Values& values, const CatalogueRow& row, wxString& written) {                                             \
        FromString(values.name, row.def, row.extra, {});                                                         \
        ToString(values.name, written, row.extra, {});                                                           \
    },
#include "config/Settings.def"
#undef VD_SETTING
    };
    static const Defaults defaults = [] {
        Defaults made;
        const CatalogueRow* rows = Catalogue().data();
        wxString written;
        for (std::size_t i = 0; i < kRowCount; ++i) {
            rowDefaults[i](made.values, rows[i], written);
            made.canonical[i] = written == rows[i].def;
            made.written[i] = vdconfig::BytesOf(written);
        }
        return made;
    }();
    return defaults;
}

// Each row's load and save have functions of their own, called only for the rows a pass works on: the settings
// a file holds, and those a save cannot pass by. A store is made with every value at its default (one copy of
// the defaults), so its load passes by each row its files do not hold.
void vdConfig::LoadRows(Values& values, std::array<bool, kRowCount>& saved, vdconfig::IniDocument* mainFile,
                        vdconfig::IniDocument* volatileFile)
{
    using LoadRow = bool (*)(Values&, const std::string& text, const CatalogueRow&);
    static constexpr LoadRow loads[] = {
#define VD_SETTING(type, name, section_, key_, def_, extra_, file)                                              \
    [](Values& values, const std::string& text, const CatalogueRow& row) {                                       \
        ReadStored(values.name, text, row);                                                                      \
        return WrittenAs(values.name, text, row);                                                                \
    },
#include "config/Settings.def"
#undef VD_SETTING
    };
    CataloguePass pass(mainFile, volatileFile);
    for (std::size_t i = NextFlagNot(pass.held, kRowCount, 0, false); i < kRowCount;
         i = NextFlagNot(pass.held, kRowCount, i + 1, false))
        saved[i] = loads[i](values, pass.files.Read(pass.rows[i].vol, pass.rows[i]), pass.rows[i]);
}

void vdConfig::LoadFromConfig()
{
    m_saved = CatalogueDefaults().canonical;
    LoadRows(m_values, m_saved, fileConfig_.get(), volatileConfig_.get());
    m_fileValues = m_values;
    ClampRangedValues();
    NoteSavedChanges();
}

void vdConfig::TakeOthersChanges()
{
    if (m_bTextsOnly)
        return;
    // True when the row's value is taken from theirs: this store left it as the file had it, and theirs differs.
    using TakeRow = bool (*)(Values& mine, Values& stored, const Values& theirs);
    static constexpr TakeRow takes[] = {
#define VD_SETTING(type, name, section_, key_, def_, extra_, file)                                              \
    [](Values& mine, Values& stored, const Values& theirs) {                                                     \
        if (!(mine.name == stored.name) || theirs.name == stored.name)                                           \
            return false;                                                                                        \
        mine.name = theirs.name;                                                                                 \
        stored.name = theirs.name;                                                                               \
        return true;                                                                                             \
    },
#include "config/Settings.def"
#undef VD_SETTING
    };
    const CatalogueRow* rows = Catalogue().data();
    bool took = false;
    for (const bool vol : {false, true}) {
        const int f = vol ? 1 : 0;
        const wxString& path = vol ? volatilePath_ : configPath_;
        std::string bytes;
        if (const std::string* known = m_onDisk[f].Current(path))
            bytes = *known;
        else if (!m_onDisk[f].Read(path, bytes))
            continue; // gone or unreadable: nothing to take, and the save puts it back
        if (bytes == m_lastSeen[f])
            continue;
        m_lastSeen[f] = bytes;
        std::unique_ptr<vdconfig::IniDocument> theirs = vdconfig::IniFromText(vdconfig::MergeRepeatedSections(bytes));
        std::string version;
        // A damaged file or one of another version says nothing this store can take.
        if (!theirs || !theirs->Read(kVersionKey, version) || version != (vol ? kVolatileVersion : kMainVersion))
            continue;
        Values theirValues = CatalogueDefaults().values;
        std::array<bool, kRowCount> unused{};
        LoadRows(theirValues, unused, vol ? nullptr : theirs.get(), vol ? theirs.get() : nullptr);
        for (std::size_t i = 0; i < kRowCount; ++i)
            if (rows[i].vol == vol && takes[i](m_values, m_fileValues, theirValues)) {
                m_saved[i] = false;
                took = true;
            }
    }
    if (took)
        ClampRangedValues(); // a hand edit may be out of range, as at a load
}

void vdConfig::NoteFileValues(bool vol)
{
    // Per file: a file written holds this store's values even when the other file's write failed, so a later
    // change back to the value it held before is still this store's own change.
    using CopyRow = void (*)(const Values& from, Values& to);
    static constexpr CopyRow copies[] = {
#define VD_SETTING(type, name, section_, key_, def_, extra_, file)                                              \
    [](const Values& from, Values& to) { to.name = from.name; },
#include "config/Settings.def"
#undef VD_SETTING
    };
    const CatalogueRow* rows = Catalogue().data();
    for (std::size_t i = 0; i < kRowCount; ++i)
        if (rows[i].vol == vol)
            copies[i](m_values, m_fileValues);
}

void vdConfig::ClampRangedValues()
{
    struct Ranged {
        int Values::*value;
        CatalogueIndex row;
        vdconfig::SettingRange range;
    };
    static constexpr Ranged kRanged[] = {
        {&Values::TabStopValue, kRowTabStopValue, vdconfig::kTabStopRange},
        {&Values::DiffBlockSizeInFile, kRowDiffBlockSizeInFile, vdconfig::kStoredLogicalLineScanRange},
        {&Values::IgnoreFirstNoOfLines, kRowIgnoreFirstNoOfLines, vdconfig::kIgnoredLinesRange},
        {&Values::IgnoreLastNoOfLines, kRowIgnoreLastNoOfLines, vdconfig::kIgnoredLinesRange},
        {&Values::DateTimeAlignment, kRowDateTimeAlignment, vdconfig::kDateAlignmentRange},
        {&Values::nLastActiveCfgPage, kRownLastActiveCfgPage, vdconfig::kOptionsPageRange},
        {&Values::KeyMapMode, kRowKeyMapMode, vdconfig::kKeySchemeRange},
    };
    for (const Ranged& r : kRanged) {
        int& value = m_values.*r.value;
        const int clamped = r.range.Clamp(value);
        if (clamped != value) {
            value = clamped;
            m_saved[r.row] = false;
        }
    }
}

void vdConfig::NoteSavedChanges()
{
    m_savedChanges[0] = fileConfig_ ? fileConfig_->Changes() : 0;
    m_savedChanges[1] = volatileConfig_ ? volatileConfig_->Changes() : 0;
}

void vdConfig::SaveToConfig()
{
    // A document changed by anything but the store's own load and save may no longer say what was saved.
    const bool unchanged[2] = {fileConfig_ && fileConfig_->Changes() == m_savedChanges[0],
                               volatileConfig_ && volatileConfig_->Changes() == m_savedChanges[1]};
    const CatalogueRow* rows = Catalogue().data();
    // With both documents unchanged, the rows to save are those not saved; otherwise every row of a changed one
    // too.
    const bool both = unchanged[0] && unchanged[1];
    const auto next = [&](std::size_t i) {
        if (both)
            return NextFlagNot(m_saved.data(), kRowCount, i, true);
        while (i < kRowCount && m_saved[i] && unchanged[rows[i].vol])
            ++i;
        return i;
    };
    const std::size_t first = next(0);
    if (first == kRowCount)
        return;

    // True when the file says the value afterwards.
    using SaveRow = bool (*)(const Values&, const Defaults&, CataloguePass&, std::size_t row);
    static constexpr SaveRow saves[] = {
#define VD_SETTING(type, name, section_, key_, def_, extra_, file)                                              \
    [](const Values& values, const Defaults& defaults, CataloguePass& pass, std::size_t i) {                     \
        if (!(values.name == defaults.values.name))                                                              \
            return SaveValue(pass.files, values.name, pass.rows[i], file, pass.held[i]);                         \
        if (pass.held[i] || !defaults.canonical[i])                                                              \
            return SaveBytes(pass.files, defaults.written[i], pass.rows[i], file, pass.held[i]);                 \
        return true;                                                                                             \
    },
#include "config/Settings.def"
#undef VD_SETTING
    };
    const Defaults& defaults = CatalogueDefaults();
    {
        CataloguePass pass(fileConfig_.get(), volatileConfig_.get());
        for (std::size_t i = first; i < kRowCount; i = next(i + 1))
            m_saved[i] = saves[i](m_values, defaults, pass, i);
    }
    NoteSavedChanges();
}

#undef VD_MAIN
#undef VD_VOLATILE

wxString vdConfig::PSFontFaceNew() const
{
    return m_values.PSFontFace == kPrintFontFaceMarker ? kPrintFontFaceDefault : m_values.PSFontFace;
}

int vdConfig::PSFontFamilyNew() const
{
    return m_values.PSFontFamily >= 0 ? m_values.PSFontFamily : kDefaultFontFamily;
}
