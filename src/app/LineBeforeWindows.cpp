// Parsing a start-up command line in the program's main, before the toolkit starts, and the compares begun there.
#include "app/LineBeforeWindows.h"

#include "app/EarlyFolderStart.h"
#include "app/EarlyTableStart.h"
#include "app/StartupSession.h"
#include "config/Config.h"
#include "foundation/paths/NativePath.h"

std::unique_ptr<vdLineBeforeWindows> ParseLineBeforeWindows(const std::vector<wxString>& args, const vdConfig& config,
                                                           CFileExtensions* extensions)
{
    // Only while the program's own conversions of names are the ones the application settles on, and never
    // read the toolkit's converter, which its start replaces.
    if (!korta_util::TakeBytewiseFileNamesEarly())
        return nullptr;
    // The checks of the sides convert through the toolkit's converter: the application's one, as yet with no
    // other thread to see it replaced.
    korta_util::UseBytewiseFileNames();
    auto line = std::make_unique<vdLineBeforeWindows>();
    line->state.m_AddressBarFileNotExist = config.AddressBarFileNotExist();
    line->state.m_pExtensions = extensions;
    // Git is asked about a Git line's paths once, by the application.
    if (ParseCommandLine(line->processor, args, wxString(), false) != 0)
        return nullptr;
    return line;
}

std::unique_ptr<vdLineBeforeWindows> BeginComparesBeforeWindows(const std::vector<wxString>& args,
                                                                const vdConfig& config, CFileExtensions* extensions)
{
    std::unique_ptr<vdLineBeforeWindows> line = ParseLineBeforeWindows(args, config, extensions);
    if (line && !StartFolderCompareBeforeWindows(*line, config))
        StartEarlyTableCompare(line->processor, config);
    return line;
}
