// What a table controller needs to put a side back on its server: the local copy a server's file is read from
// and written to, its address, and the upload of that copy. The session record gives one; without it every side
// is a local file.
#pragma once

#include <string>

namespace vd {

class TableRemoteSides {
public:
    virtual ~TableRemoteSides() = default;
    // The local copy that side 1 or 2 is read through; empty for a side that is no server's file.
    virtual std::wstring LocalCopy(int side) const = 0;
    // The server's address of the side, as the user knows the file.
    virtual std::wstring Address(int side) const = 0;
    // Sends the side's local copy back to its address; false, the user told why, when it did not arrive whole.
    virtual bool Upload(int side) = 0;
};

} // namespace vd
