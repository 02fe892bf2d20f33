// vdConfig: creation, the two INI files, their version check and writing, and single-entry access.
#include "config/Config.h"

#include "config/ConfigFile.h"
#include "config/ConfigHandlers.h"
#include "config/DefaultConfigView.h"
#include "config/IniText.h"
#include "config/RepeatedSections.h"
#include "config/RunFolder.h"
#include "foundation/files/WholeFile.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/mstream.h>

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

std::string SavedText(wxFileConfig& config)
{
    wxMemoryOutputStream out;
    config.Save(out, wxConvAuto());
    const std::size_t size = out.GetSize();
    std::string bytes(size, '\0');
    if (size > 0)
        out.CopyTo(bytes.data(), size);
    return bytes;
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
    std::unique_ptr<wxFileConfig> ini = vdconfig::IniFromText(FileText(path));
    if (!ini) {
        // A file the toolkit cannot take whole is damaged like any other: kept aside, then rebuilt.
        UpgradeConfig(vol);
        return;
    }
    (vol ? volatileConfig_ : fileConfig_) = std::move(ini);
    if (GetString(kVersionSection, kVersionKey, "0", vol) != (vol ? kVolatileVersion : kMainVersion))
        UpgradeConfig(vol);
}

void vdConfig::UpgradeConfig(bool vol)
{
    const wxString& path = vol ? volatilePath_ : configPath_;
    vdconfig::KeepBackupOf(path);
    vdconfig::CreateEmptyFile(path);
    (vol ? volatileConfig_ : fileConfig_) = vdconfig::EmptyIni();
    WriteString(kVersionSection, kVersionKey, vol ? kVolatileVersion : kMainVersion, vol);
}

bool vdConfig::WriteFiles()
{
    bool ok = true;
    if (fileConfig_)
        ok = vdconfig::ReplaceFileContents(configPath_, SavedText(*fileConfig_)) && ok;
    if (volatileConfig_)
        ok = vdconfig::ReplaceFileContents(volatilePath_, SavedText(*volatileConfig_)) && ok;
    return ok;
}

wxFileConfig* vdConfig::FileFor(bool vol) const
{
    return vol ? volatileConfig_.get() : fileConfig_.get();
}

wxString vdConfig::GetString(const wxString& section, const wxString& key, const wxString& def, bool vol) const
{
    wxFileConfig* config = FileFor(vol);
    if (!config)
        return def;
    wxString value;
    config->Read(section + "/" + key, &value, def);
    return value;
}

bool vdConfig::WriteString(const wxString& section, const wxString& key, const wxString& value, bool vol)
{
    wxFileConfig* config = FileFor(vol);
    return config && config->Write(section + "/" + key, value);
}

bool vdConfig::DeleteString(const wxString& section, const wxString& key, bool vol)
{
    wxFileConfig* config = FileFor(vol);
    return config && config->DeleteEntry(section + "/" + key, true);
}

void vdConfig::GetGroupKeys(const wxString& section, vdxStringList& keys, bool vol) const
{
    wxFileConfig* config = FileFor(vol);
    if (!config)
        return;
    const wxString previous = config->GetPath();
    config->SetPath("/" + section);
    wxString name;
    long cookie = 0;
    for (bool more = config->GetFirstEntry(name, cookie); more; more = config->GetNextEntry(name, cookie))
        keys.push_back(name);
    config->SetPath(previous);
}

template <typename T>
void vdConfig::LoadSetting(T& var, const wxString& section, const wxString& key, const wxString& defaultValue,
                           const wxString& extra, const wxString& validation, bool vol)
{
    FromString(var, GetString(section, key, defaultValue, vol), extra, validation);
}

template <typename T>
void vdConfig::SaveSetting(const T& var, const wxString& section, const wxString& key,
                           const wxString& defaultValue, const wxString& extra, const wxString& validation,
                           bool vol)
{
    wxString written;
    ToString(var, written, extra, validation);
    if (written != GetString(section, key, defaultValue, vol))
        WriteString(section, key, written, vol);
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

} // namespace

void vdConfig::LoadFromConfig()
{
#define VD_SETTING(type, name, section, key, def, extra, file)                                                  \
    LoadSetting(m_##name, CatalogueText(section), CatalogueText(key), CatalogueText(def), CatalogueText(extra), {}, file);
#include "config/Settings.def"
#undef VD_SETTING
}

void vdConfig::SaveToConfig()
{
#define VD_SETTING(type, name, section, key, def, extra, file)                                                  \
    SaveSetting(m_##name, CatalogueText(section), CatalogueText(key), CatalogueText(def), CatalogueText(extra), {}, file);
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
