// The main frame's first command maps, made on a worker while the window thread builds the frame.
#include "app/StartCommandTables.h"

#include <utility>

#include "app/CommandLineRun.h"

// Builds a command map by loading the commands file over the table's entries, normally on a worker
// thread. Begin starts that work and Take waits for it, handing the result over only if path and
// key map mode still match.
CommandTables MakeCommandTables(CommandObjectMap fromTable, std::optional<CommandsFileContents> checked,
                                const wxString& path, int keyMapMode)
{
    CommandTables tables;
    tables.path = path;
    tables.keyMapMode = keyMapMode;
    tables.menuMap = std::move(fromTable);
    const CommandsFileContents file = checked ? std::move(*checked) : korta_util::ReadCommandsFile(path);
    tables.load = korta_util::LoadCommandsXML(file, path, keyMapMode, kVdxVersion, tables.menuMap);
    return tables;
}

void StartCommandTables::Begin(std::optional<CommandsFileContents> checked, const wxString& path, int keyMapMode)
{
    m_tables = std::async(std::launch::async, MakeCommandTables, korta_util::CommandObjectsFromTable(),
                          std::move(checked), path, keyMapMode);
}

std::optional<CommandTables> StartCommandTables::Take(const wxString& path, int keyMapMode)
{
    if (!m_tables.valid())
        return std::nullopt;
    // get() blocks until the worker ends, rethrows its exception and empties the future, so tables
    // that fail the match below are gone too.
    CommandTables tables = m_tables.get();
    if (tables.path != path || tables.keyMapMode != keyMapMode)
        return std::nullopt;
    return tables;
}
