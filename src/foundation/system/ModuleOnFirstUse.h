// A module of the program's own that brings libraries a run seldom needs (the help window's, the crash report's,
// the remote name filter's): loaded at its first use, so a run that never needs it maps none of them.
#pragma once

#include <mutex>

#include <wx/string.h>

#include "foundation/paths/ProgramPaths.h"
#include "foundation/system/RunTimeModule.h"

// Whether the module's libraries bring toolkit parts that must be started after its load (an HTML view's tag
// handlers) or none (the debug report library has no part of that kind).
enum class ModuleParts { None, Toolkit };

template <class Api>
class ModuleOnFirstUse {
public:
    ModuleOnFirstUse(const char* fileName, const char* entry, int version, ModuleParts parts)
        : m_fileName(fileName), m_entry(entry), m_version(version), m_parts(parts)
    {
    }

    // Where the module is looked for: ../lib/vdx from the program's folder, as installed and as a build lays it out.
    // Worked out at the first call and kept, so that a load from a fatal-signal handler only opens the file.
    wxString Path()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return PathLocked();
    }

    // The module's table, loaded at the first call and kept; null when it cannot be used, with `why` the loader's
    // reason, the same at every call after a failed load; `triedNow`, when given, tells whether this call made the
    // try. A module with toolkit parts: window thread only. One without may be loaded from any thread (the crash
    // report's, from the fatal-signal handler, once its Path() was taken at start-up: its load does no more than
    // open the module and call its entry).
    const Api* Get(wxString& why, bool* triedNow = nullptr)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const bool trying = !m_tried;
        if (trying) {
            m_tried = true;
            m_api = m_parts == ModuleParts::Toolkit
                        ? vd::LoadToolkitModuleApi<Api>(PathLocked(), m_entry, m_version, m_why)
                        : vd::LoadModuleApi<Api>(PathLocked(), m_entry, m_version, false, m_why);
        }
        if (triedNow)
            *triedNow = trying;
        why = m_why;
        return m_api;
    }

    // Loads from `path` at the next use; an empty path is the program's own module again.
    void UseForTests(const wxString& path)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pathForTests = path;
        m_tried = false;
        m_api = nullptr;
        m_why.clear();
    }

private:
    wxString PathLocked()
    {
        if (!m_pathForTests.empty())
            return m_pathForTests;
        if (m_path.empty())
            m_path = vd::ModulePath(m_fileName);
        return m_path;
    }

    const char* m_fileName;
    const char* m_entry;
    int m_version;
    ModuleParts m_parts;
    std::mutex m_lock;
    wxString m_path;
    wxString m_pathForTests;
    bool m_tried = false;
    const Api* m_api = nullptr;
    wxString m_why;
};
