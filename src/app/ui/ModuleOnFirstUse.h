// A module of the program's own that brings toolkit libraries a run seldom needs (the help window's, the crash
// report's): loaded at its first use, so a run that never needs it maps none of them.
#pragma once

#include <wx/string.h>

#include "foundation/paths/ProgramPaths.h"
#include "foundation/system/RunTimeModule.h"

template <class Api>
class ModuleOnFirstUse {
public:
    ModuleOnFirstUse(const char* fileName, const char* entry, int version)
        : m_fileName(fileName), m_entry(entry), m_version(version)
    {
    }

    // Where the module is looked for: ../lib/vdx from the program's folder, as installed and as a build lays it out.
    wxString Path() const { return m_pathForTests.empty() ? vd::ModulePath(m_fileName) : m_pathForTests; }

    // The module's table, loaded at the first call and kept; null when it cannot be used, with `why` the loader's
    // reason, the same at every call after a failed load. Window thread only.
    const Api* Get(wxString& why)
    {
        if (!m_tried) {
            m_tried = true;
            m_api = vd::LoadToolkitModuleApi<Api>(Path(), m_entry, m_version, m_why);
        }
        why = m_why;
        return m_api;
    }

    // Loads from `path` at the next use; an empty path is the program's own module again.
    void UseForTests(const wxString& path)
    {
        m_pathForTests = path;
        m_tried = false;
        m_api = nullptr;
        m_why.clear();
    }

private:
    const char* m_fileName;
    const char* m_entry;
    int m_version;
    wxString m_pathForTests;
    bool m_tried = false;
    const Api* m_api = nullptr;
    wxString m_why;
};
