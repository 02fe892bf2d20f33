// Writes the user's key-mapping file, commands.xml, from the command table.
#pragma once

#include <string>

#include <wx/string.h>

class vdxCommandsXMLWriter {
public:
    // Writes the file at once, with sVersion (the program's) as the root's version; a failure is told to the user.
    explicit vdxCommandsXMLWriter(const wxString& sVersion);
    virtual ~vdxCommandsXMLWriter() = default;

    // Replaces the file as a whole with one element per command row, in table order; false when it was not written.
    static bool WriteXMLFromStructs(const wxString& sVersion, const wxString& sPath);
    // The bytes that write gives, empty when the command table is not set up.
    static std::string BuiltInText(const wxString& sVersion);
};
