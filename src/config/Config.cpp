// vdConfig: creation, the two INI files, their version check and writing, and single-entry access.
#include "config/Config.h"

#include "config/ConfigFile.h"
#include "config/ConfigHandlers.h"
#include "config/DefaultConfigView.h"
#include "config/IniDocument.h"
#include "config/IniText.h"
#include "config/RepeatedSections.h"
#include "config/RunFolder.h"
#include "foundation/files/WholeFile.h"

#include <wx/filename.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const wxString kVersionSection = "Settings";
const wxString kVersionKey = "Config Version";
// Versions of the two files' layouts; a file holding any other text is rebuilt from defaults.
const wxString kMainVersion = "5";
const wxString kVolatileVersion = "6";

const wxString kPrintFontFaceMarker = "{3071B352-9A9B-46B4-8BEF-4B4A3AD511AA}";
const wxString kPrintFontFaceDefault = "DejaVu Serif";
// The toolkit's default font family number.
constexpr int kDefaultFontFamily = 70;

// The file's bytes with repeated sections folded; an unreadable file gives none.
std::string FileText(const wxString& path)
{
    std::string bytes;
    korta_util::ReadFileBytes(path, bytes, 0);
    return vdconfig::MergeRepeatedSections(bytes);
}

} // namespace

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
    : m_bTextsOnly(true)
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

vdConfig::vdConfig()
{
    OpenFile(false);
    OpenFile(true);
    LoadFromConfig();
    tempDir_ = CreateSessionTempDir();
    PublishProgramPaths(true);
    korta_util::InstallCodePageSettingsProvider(&vdConfig::ProvideCodePageSettings);
    vdconfig::DefaultConfigView::Install(volatileConfig_.get());
}

korta_util::CodePageSettings vdConfig::ProvideCodePageSettings()
{
    korta_util::CodePageSettings settings;
    if (const vdConfig* store = instance_) {
        settings.m_DefaultCodePage = store->m_DefaultCodePage;
        settings.m_DefaultEncoding = store->m_DefaultEncoding;
    }
    return settings;
}

vdConfig::~vdConfig()
{
    if (m_bTextsOnly)
        return;
    vdconfig::DefaultConfigView::Uninstall();
    PublishProgramPaths(false);
    SaveToConfig();
    const wxFileName folder(configPath_);
    if (!folder.GetPath().empty() && !wxFileName::DirExists(folder.GetPath()))
        wxFileName::Mkdir(folder.GetPath(), 0755, wxPATH_MKDIR_FULL);
    WriteFiles();
    // The run's folder belongs to this store: a store made again gets a new one.
    vdconfig::RemovePrivateRunFolder(tempDir_);
    tempDir_.clear();
}

void vdConfig::Flush()
{
    SaveToConfig();
    WriteFiles();
}

void vdConfig::OpenFile(bool vol)
{
    const wxString& path = vol ? volatilePath_ : configPath_;
    if (!wxFileName::Exists(path)) {
        vdconfig::CreateEmptyFile(path);
        m_bVeryFirstTime = true;
    }
    OpenText(vol, FileText(path));
}

void vdConfig::OpenText(bool vol, const std::string& text)
{
    std::unique_ptr<vdconfig::IniDocument> ini = vdconfig::IniFromText(text);
    if (!ini) {
        // A file no reader can take whole is damaged like any other: kept aside, then rebuilt.
        UpgradeConfig(vol);
        return;
    }
    (vol ? volatileConfig_ : fileConfig_) = std::move(ini);
    if (GetString(kVersionSection, kVersionKey, "0", vol) != (vol ? kVolatileVersion : kMainVersion))
        UpgradeConfig(vol);
}

void vdConfig::UpgradeConfig(bool vol)
{
    if (!m_bTextsOnly) {
        const wxString& path = vol ? volatilePath_ : configPath_;
        vdconfig::KeepBackupOf(path);
        vdconfig::CreateEmptyFile(path);
    }
    (vol ? volatileConfig_ : fileConfig_) = std::make_unique<vdconfig::IniDocument>();
    WriteString(kVersionSection, kVersionKey, vol ? kVolatileVersion : kMainVersion, vol);
}

bool vdConfig::WriteFiles()
{
    if (m_bTextsOnly)
        return true;
    bool ok = true;
    if (fileConfig_)
        ok = vdconfig::ReplaceFileContents(configPath_, fileConfig_->Text()) && ok;
    if (volatileConfig_)
        ok = vdconfig::ReplaceFileContents(volatilePath_, volatileConfig_->Text()) && ok;
    return ok;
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

const std::vector<CatalogueRow>& Catalogue()
{
    static const std::vector<CatalogueRow> rows = {
#define VD_SETTING(type, name, section, key, def, extra, file) MakeRow(section, key, def, extra, file),
#include "config/Settings.def"
#undef VD_SETTING
    };
    return rows;
}

// Every setting's default as its value, read from the catalogue's text once per run. A default whose text
// is the one its value is written as is "canonical": a setting absent from its file and still at such a
// default is written as nothing, so a save can pass it by without forming its text.
struct CatalogueDefaults {
#define VD_SETTING(type, name, section, key, def, extra, file) type name{};
#include "config/Settings.def"
#undef VD_SETTING
    std::vector<char> canonical;
    // Each default as written, for the defaults that are not canonical and so are written at every save.
    std::vector<std::string> written;
};

const CatalogueDefaults& Defaults()
{
    static const CatalogueDefaults defaults = [] {
        CatalogueDefaults made;
        const CatalogueRow* row = Catalogue().data();
        wxString written;
#define VD_SETTING(type, name, section_, key_, def_, extra_, file)                                              \
    FromString(made.name, row->def, row->extra, {});                                                             \
    ToString(made.name, written, row->extra, {});                                                                \
    made.canonical.push_back(written == row->def);                                                               \
    made.written.push_back(vdconfig::BytesOf(written));                                                          \
    ++row;
#include "config/Settings.def"
#undef VD_SETTING
        return made;
    }();
    return defaults;
}

// The catalogue rows by their entry's path in their file ("Section/Key"), one index per file.
const std::unordered_map<std::string, std::size_t>& RowsByPath(bool vol)
{
    static const auto indexes = [] {
        std::array<std::unordered_map<std::string, std::size_t>, 2> made;
        const std::vector<CatalogueRow>& rows = Catalogue();
        for (std::size_t i = 0; i < rows.size(); ++i)
            made[rows[i].vol ? 1 : 0].emplace(rows[i].sectionPath.substr(1) + "/" + rows[i].keyBytes, i);
        return made;
    }();
    return indexes[vol ? 1 : 0];
}

// Which catalogue rows have an entry in their file. Most loads meet files that hold few of them (a first
// run, a file rebuilt from defaults), and a walk over the entries that are there costs less than a lookup
// of every row.
class HeldRows {
public:
    HeldRows(vdconfig::IniDocument* mainFile, vdconfig::IniDocument* volatileFile) : held_(Catalogue().size(), 0)
    {
        for (vdconfig::IniDocument* file : {mainFile, volatileFile})
            if (file) {
                Walk(*file, RowsByPath(file == volatileFile), std::string());
                file->SetPath("/");
            }
    }

    bool Held(std::size_t row) const { return held_[row] != 0; }

private:
    void Walk(vdconfig::IniDocument& file, const std::unordered_map<std::string, std::size_t>& rows,
              const std::string& group)
    {
        file.SetPath("/" + group);
        const std::string prefix = group.empty() ? group : group + "/";
        for (std::size_t i = 0; i < file.EntryCount(); ++i) {
            const auto found = rows.find(prefix + file.EntryName(i));
            if (found != rows.end())
                held_[found->second] = 1;
        }
        std::vector<std::string> subgroups;
        for (std::size_t i = 0; i < file.GroupCount(); ++i) {
            const std::string& name = file.GroupName(i);
            if (!name.empty() && name != "." && name != "..") // never a way back up the tree
                subgroups.push_back(prefix + name);
        }
        for (const std::string& subgroup : subgroups)
            Walk(file, rows, subgroup);
    }

    std::vector<char> held_;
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

    wxString ReadWide(bool vol, const CatalogueRow& row) { return vdconfig::WideOf(Read(vol, row)); }

    void Write(bool vol, const CatalogueRow& row, const std::string& value)
    {
        if (vdconfig::IniDocument* file = At(vol, row))
            file->Write(row.keyBytes, value);
    }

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

void SaveBytes(SectionCursor& files, const std::string& bytes, const CatalogueRow& row, bool vol)
{
    if (bytes != files.Read(vol, row))
        files.Write(vol, row, bytes);
}

template <typename T>
void SaveValue(SectionCursor& files, const T& var, const CatalogueRow& row, bool vol)
{
    wxString written;
    ToString(var, written, row.extra, {});
    SaveBytes(files, vdconfig::BytesOf(written), row, vol);
}

// What a load or a save of every catalogue row works with.
struct CataloguePass {
    CataloguePass(vdconfig::IniDocument* mainFile, vdconfig::IniDocument* volatileFile)
        : held(mainFile, volatileFile), files(mainFile, volatileFile)
    {
    }

    const CatalogueDefaults& defaults = Defaults();
    const HeldRows held;
    SectionCursor files;
    const CatalogueRow* rows = Catalogue().data();
};

} // namespace

void vdConfig::LoadFromConfig()
{
    CataloguePass pass(fileConfig_.get(), volatileConfig_.get());
    std::size_t i = 0;
#define VD_SETTING(type, name, section_, key_, def_, extra_, file)                                              \
    if (pass.held.Held(i))                                                                                       \
        FromString(m_##name, pass.files.ReadWide(file, pass.rows[i]), pass.rows[i].extra, {});                       \
    else                                                                                                         \
        m_##name = pass.defaults.name;                                                                           \
    ++i;
#include "config/Settings.def"
#undef VD_SETTING
}

void vdConfig::SaveToConfig()
{
    CataloguePass pass(fileConfig_.get(), volatileConfig_.get());
    std::size_t i = 0;
#define VD_SETTING(type, name, section_, key_, def_, extra_, file)                                              \
    if (!(m_##name == pass.defaults.name))                                                                       \
        SaveValue(pass.files, m_##name, pass.rows[i], file);                                                     \
    else if (pass.held.Held(i) || !pass.defaults.canonical[i])                                                   \
        SaveBytes(pass.files, pass.defaults.written[i], pass.rows[i], file);                                     \
    ++i;
#include "config/Settings.def"
#undef VD_SETTING
}

#undef VD_MAIN
#undef VD_VOLATILE

wxString vdConfig::PSFontFaceNew() const
{
    return m_PSFontFace == kPrintFontFaceMarker ? kPrintFontFaceDefault : m_PSFontFace;
}

int vdConfig::PSFontFamilyNew() const
{
    return m_PSFontFamily >= 0 ? m_PSFontFamily : kDefaultFontFamily;
}
