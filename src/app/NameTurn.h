// The turn one process takes to look at the single-instance socket name and bind or remove it.
#pragma once

#include <wx/string.h>

// Held while one process looks at the socket path and binds or removes it, so that two starts racing for a free
// (or stale) name cannot both find it free and the second unlink the first's fresh socket. The lock file lies
// beside the socket, in the same private folder. A holder keeps it for a few system calls: one that cannot be had
// within a short while is gone without, at once when its holder is a stopped process (which does nothing until it
// is let go, however long this one would wait).
class NameTurn {
public:
    explicit NameTurn(const wxString& sSocketPath);
    ~NameTurn();
    NameTurn(const NameTurn&) = delete;
    NameTurn& operator=(const NameTurn&) = delete;

    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
