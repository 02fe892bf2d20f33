// Starting the early folder compare of a start-up command line.
#include "app/EarlyFolderStart.h"

#include <memory>
#include <optional>
#include <utility>

#include <wx/filefn.h>

#include "app/CmdLineProcessor.h"
#include "app/LineBeforeWindows.h"
#include "config/Config.h"
#include "folders/EarlyFolderCompare.h"
#include "folders/FolderPathCheck.h"
#include "foundation/paths/ArchiveKind.h"
#include "session/TextIgnoreDefaults.h"

namespace {

// A side as the session's pane takes it: a local folder that is there, with "/" at its end; empty otherwise.
wxString LocalFolderSide(const wxString& input)
{
    constexpr std::size_t kMaxName = 4095; // the record field the session keeps names in
    const wxString name = input.Left(kMaxName);
    if (name.empty() || vd::IsRemoteFolderPath(name) ||
        korta_util::IsArchiveOrFolderOrFile(name, 0) != korta_util::VD_PATH_FOLDER)
        return wxString();
    wxString bare = name;
    while (bare.size() > 1 && bare.EndsWith("/"))
        bare.RemoveLast();
    if (!wxDirExists(bare))
        return wxString();
    return bare == "/" ? bare : bare + "/";
}

// The folder compare method the command line chose, the last of its switches winning as the session applies them.
int MethodOf(const vdCmdLineOptions& o, int configured)
{
    int method = configured;
    if (o.bFolderBasic)
        method = kFMSBasic;
    if (o.bFolderFull)
        method = kFMSFull;
    if (o.bFolderSmart)
        method = kFMSSmart;
    return method;
}

} // namespace

namespace {

// The inputs of a start-up line's early compare; none when the session would not compare them at once as given.
std::optional<vd::FolderCompareInputs> EarlyFolderInputs(const CCmdLineProcessor& processor, const vdConfig& config)
{
    // A line without a mode switch takes the kind its session will settle from its paths.
    const std::vector<wxString>& folders = processor.Paths(FOLDER_PARAM);
    const int mode = processor.m_nCompareMode > VD_MODE_NONE ? processor.m_nCompareMode : processor.SwitchlessMode();
    // A session that waits for the user's start compares nothing by itself.
    if ((mode != VD_MODE_FOLDER && mode != VD_MODE_FOLDER_3WAY) || config.ManualFolderCompare())
        return std::nullopt;
    const vdCmdLineOptions& o = processor.m_cmdLineOptions;
    // Options that change the session's rows or its text compare in ways not read here: the session compares.
    if (o.bShowAll || o.bShowMatch || o.bShowDiff || o.bResetIgnore)
        return std::nullopt;
    // The panes take the first folders; one left without a folder has nothing to compare early.
    const std::size_t panes = mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
    if (folders.size() < panes)
        return std::nullopt;
    vd::FolderCompareInputs in;
    in.mode = mode;
    wxString texts[3];
    for (std::size_t side = 0; side < panes; ++side)
        if ((texts[side] = LocalFolderSide(folders[side])).empty())
            return std::nullopt;
    bool usable[3] = {false, false, false};
    if (vd::CheckValidDirectory(texts, mode, usable) == -1)
        return std::nullopt;
    for (std::size_t side = 0; side < panes; ++side) {
        if (!usable[side])
            return std::nullopt;
        in.paths[side] = texts[side];
    }
    // As a new folder session sets itself up from the settings, then takes the command line's switches.
    stFolderSettings s;
    s.m_bFMS_DisplayRootDir = config.DisplayRootDirectories();
    s.m_iFMSCompareMode = MethodOf(o, config.FolderComparisonMethod());
    s.m_sDirCompIgnoreFilter = config.IgnoreFoldersFileTypes();
    s.m_bTextModeCompareResultInDirMode = config.TextModeInResult() ? 1 : 0;
    s.m_bFMS_IgnoreTimestampDifferences = config.IgnoreTimestampDifferences() ? 1 : 0;
    (mode == VD_MODE_FOLDER_3WAY ? s.m_bRecursyD3M : s.m_bRecursy) =
        o.bFolderRecursive || config.FolderCompareRecursiveMode() ? 1 : 0;
    s.m_bUseCRC = config.UseCRC() ? 1 : 0;
    in.settings = vd::ComparedFolderSettings(s, mode);
    if (in.settings.m_iFMSCompareMode == kFMSSmart) {
        // The session turns an old from/to-line pair into a rule first; this start leaves such a line alone.
        if (!config.IgnoreFromLine().empty() && !config.IgnoreToLine().empty())
            return std::nullopt;
        stTMSIgnoreOptions text;
        ReadTextIgnoreDefaults(config, text);
        text.m_bIgnoreCase |= o.bIgnoreCase ? 1 : 0;
        text.m_bIgnoreWSpace |= o.bIgnoreSpace ? 1 : 0;
        text.m_bIgnoreBlankLines |= o.bIgnoreBlankLine ? 1 : 0;
        text.m_bIgnoreLineTermDiffs |= o.bIgnoreLineTerm ? 1 : 0;
        in.textOptions = std::move(text);
    }
    return in;
}

bool Offer(std::optional<vd::FolderCompareInputs> inputs)
{
    if (!inputs)
        return false;
    vd::OfferEarlyFolderCompare(std::make_unique<vd::EarlyFolderCompare>(std::move(*inputs)));
    return true;
}

} // namespace

bool StartEarlyFolderCompare(const CCmdLineProcessor& processor, const vdConfig& config)
{
    return Offer(EarlyFolderInputs(processor, config));
}

bool StartFolderCompareBeforeWindows(const vdLineBeforeWindows& line, const vdConfig& config)
{
    std::optional<vd::FolderCompareInputs> inputs = EarlyFolderInputs(line.processor, config);
    // A compare by names, sizes and dates alone: one that opens files reads the file types, the settings and
    // the log, which the application's start sets up and replaces, so it begins there.
    if (!inputs || inputs->settings.m_iFMSCompareMode != kFMSBasic || inputs->settings.m_bUseCRC)
        return false;
    return Offer(std::move(inputs));
}
