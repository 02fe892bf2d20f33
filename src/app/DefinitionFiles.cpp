// The key-mapping and menu files of the per-user folder, checked at start-up.
#include "app/DefinitionFiles.h"

#include "app/AppPathRoutines.h"
#include "app/CommandLineRun.h"
#include "commands/CommandsXMLWriter.h"
#include "commands/MenuConfigFile.h"
#include "config/Config.h"
#include "foundation/paths/UserFolders.h"

void CheckDefinitionFiles(vdConfig& config)
{
    if (config.CommandsVersion() != kCommandsFileVersion || !CheckXMLStatus(korta_util::GetCommandsXmlPath())) {
        vdxCommandsXMLWriter writer(kVdxVersion);
        // Stored even when the write failed: a missing file is written at the next start all the same.
        config.SetCommandsVersion(kCommandsFileVersion);
    }
    if (config.MenuVersion() != kMenuFileVersion || !CheckXMLStatus(korta_util::GetMenuConfigXmlPath())) {
        korta_util::WriteMenuConfigXml();
        config.SetMenuVersion(kMenuFileVersion);
    }
}
