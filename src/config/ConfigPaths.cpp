// vdConfig's program folders: the configuration files, shared data, executables and the run's temporary folder.
#include "config/Config.h"

#include "config/InstallFolders.h"
#include "config/RunFolder.h"
#include "foundation/text/HexCodec.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/services/SimpleLogger.h"
#include "foundation/files/UserFolders.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <unistd.h>

#include <memory>
#include <ostream>

namespace {

const wxString kConfigFileName = "vdx.conf";
const wxString kVolatileSuffix = "_vol";
// The longest symbolic-link target read for a stand-in executable path.
constexpr std::size_t kMaxLinkBytes = 4096;

// The folder taken as written, with variables, tilde and dots resolved and made absolute.
wxString NormalisedFolder(const wxString& folder)
{
    wxFileName name = wxFileName::DirName(folder);
    name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE |
                   wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT);
    return name.GetPath();
}

wxString LinkTargetOr(const wxString& path)
{
    char buf[kMaxLinkBytes + 1];
    const ssize_t n = ::readlink(path.fn_str(), buf, kMaxLinkBytes);
    if (n <= 0)
        return path;
    buf[n] = '\0';
    return wxString(buf, wxConvLocal);
}

wxString MainConfigFile(const wxString& userFolder, const wxString& configPath)
{
    const wxString userFile = userFolder + "/" + kConfigFileName;
    if (configPath.empty())
        return userFile;
    const wxString folder = configPath.BeforeLast('/');
    const wxString candidate =
        configPath.Contains("/") && wxFileName::DirExists(folder) ? folder + "/" + kConfigFileName : configPath;
    return wxFileName::FileExists(candidate) ? candidate : userFile;
}

wxString ExecutableFolder(const wxString& argPath)
{
    const wxString running = korta::GetAppPath(false);
    if (!running.empty())
        return NormalisedFolder(running);
    return NormalisedFolder(LinkTargetOr(NormalisedFolder(argPath)));
}

// The foundation asks for the program's temporary and shared data folders through this seam; while the
// store exists it answers with the run's own folders.
class StoreProgramPaths : public vd::ProgramPaths {
public:
    explicit StoreProgramPaths(const vdConfig& store) : store_(store) {}
    wxString TempPath(bool withSep) const override { return store_.TempPath(withSep); }
    wxString SharePath(bool withSep) const override { return store_.SharePath(withSep); }

private:
    const vdConfig& store_;
};

} // namespace

void vdConfig::PublishProgramPaths(bool install)
{
    static std::unique_ptr<StoreProgramPaths> published;
    vd::InstallProgramPaths(nullptr);
    published.reset(install ? new StoreProgramPaths(*this) : nullptr);
    vd::InstallProgramPaths(published.get());
}

void vdConfig::SetupPaths(const wxString& argPath, const wxString& configPath)
{
    const wxString userFolder = korta_util::GetVdxUserDirectoryPath(false);
    if (!wxFileName::DirExists(userFolder))
        wxFileName::Mkdir(userFolder, 0755, wxPATH_MKDIR_FULL);

    configPath_ = MainConfigFile(userFolder, configPath);
    volatilePath_ = configPath_ + kVolatileSuffix;

    wxString root;
    wxGetEnv("VDXROOT", &root);
    const vdconfig::InstallFolders folders =
        vdconfig::ResolveInstallFolders(root, ExecutableFolder(argPath), vdconfig::kDefaultShareDir);
    shareDir_ = folders.shareDir;
    binDir_ = folders.binDir;

    commonConfigDir_ = korta_util::GetCommonConfigDirectoryPath();
    if (!wxFileName::DirExists(commonConfigDir_) && !wxFileName::Mkdir(commonConfigDir_, 0755, wxPATH_MKDIR_FULL))
        SimpleLogger("Config/vdConfig", __LINE__, true) << "Unable to create common configuration path." << std::endl;
}

wxString vdConfig::CreateSessionTempDir() const
{
    return vdconfig::CreatePrivateRunFolder(
        wxFileName::GetTempDir(), [] { return wxString(korta::GenerateUUID()); }, sessionId_);
}

wxString vdConfig::ConfigPath(bool withSep) const
{
    return vd::FolderWithSep(wxFileName(configPath_).GetPath(), withSep);
}

wxString vdConfig::CommonConfigPath(bool withSep) const
{
    return vd::FolderWithSep(commonConfigDir_, withSep);
}

wxString vdConfig::SharePath(bool withSep) const
{
    return vd::FolderWithSep(shareDir_, withSep);
}

wxString vdConfig::BinPath(bool withSep) const
{
    return vd::FolderWithSep(binDir_, withSep);
}

wxString vdConfig::TempPath(bool withSep) const
{
    return vd::FolderWithSep(tempDir_, withSep);
}
