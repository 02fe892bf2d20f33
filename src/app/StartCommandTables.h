// The main frame's first command maps, made on a worker while the window thread builds the frame.
#pragma once

#include <future>
#include <optional>

#include <wx/string.h>

#include "commands/CommandObject.h"
#include "commands/CommandsFileReader.h"

// The command map from the command table with commands.xml read over it, and what that load found.
struct CommandTables {
    wxString path;
    int keyMapMode = 0;
    CommandObjectMap menuMap; // the menus' and the toolbars' both
    CommandsFileLoad load;
};

// The command table's map (fromTable) with the file as the start-up check kept it read over it, or the file at
// path read anew when it kept none. It reads no setting and touches no window.
CommandTables MakeCommandTables(CommandObjectMap fromTable, std::optional<CommandsFileContents> checked,
                                const wxString& path, int keyMapMode);

// The tables made on a worker from Begin on, taken once by the frame's first load. The command table is read on
// the thread that begins: its texts are translated in place later, on the window thread.
class StartCommandTables {
public:
    void Begin(std::optional<CommandsFileContents> checked, const wxString& path, int keyMapMode);
    // The tables, waited for, when they were begun and made of path in keyMapMode; none otherwise, or once taken.
    std::optional<CommandTables> Take(const wxString& path, int keyMapMode);

private:
    std::future<CommandTables> m_tables;
};
