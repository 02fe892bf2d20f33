// A session whose temporary files go to a folder of the test, or cannot be made at all, for the comparers
// that spill their links to files.
#pragma once

#include <string>

#include "support/StubSession.h"
#include "support/TempDir.h"

class SpillSession : public StubSession {
public:
    SpillSession(const vdtest::TempDir& dir, bool canCreate, int mode) : StubSession(mode), m_dir(dir), m_canCreate(canCreate)
    {
    }
    bool CreateEmptyTempFile(std::wstring& fileName, int) override
    {
        if (!m_canCreate)
            return false;
        fileName = m_dir.write("VDX-" + std::to_string(++m_made), "").wstring();
        return true;
    }
    int Made() const { return m_made; }

private:
    const vdtest::TempDir& m_dir;
    bool m_canCreate;
    int m_made = 0;
};
