// A found file's path kept in few bytes: a tree may hold millions of them, and as wide text each character
// takes four. Unpacking gives back exactly the text packed, whatever code points it holds (names that are not
// valid in any encoding come through the file-name conversion as odd code points, and must survive).
#pragma once

#include <string>

#include <wx/string.h>

class PackedPath {
public:
    PackedPath() = default;
    explicit PackedPath(const wxString& path);

    wxString Unpack() const;
    // Equal bytes exactly when the texts are equal.
    const std::string& Bytes() const { return m_bytes; }
    bool empty() const { return m_bytes.empty(); }

private:
    // ASCII as one byte each; any other code point in groups of seven bits, high group first, every byte but
    // its last with the top bit set.
    std::string m_bytes;
};
