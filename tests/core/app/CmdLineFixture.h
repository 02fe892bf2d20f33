// Parsing a command line the way the program does, against a tree of sample inputs.
#pragma once

#include <string>
#include <vector>

#include <wx/cmdline.h>

#include "support/TempDir.h"
#include "app/CmdLineOptions.h"
#include "app/CmdLineProcessor.h"

namespace vdtest {

// text.txt, binary.bin (with NULs), notes.xyz (text with an unknown extension), report.docx, report2.docx and
// paper.pdf (binary bytes, listed as text), setup.exe (text bytes, listed as binary), folder/, folder2/,
// folder3/, pack.zip, pack2.zip, bundle.tar and a name that does not exist (missing.txt).
class CmdLineTree {
public:
    CmdLineTree();
    const TempDir& dir() const { return dir_; }
    std::string operator/(const std::string& name) const { return (dir_ / name).string(); }

private:
    TempDir dir_;
};

// Parses args (program name left out) with the option table; the parser's result (0 when accepted).
int ParseArgs(CCmdLineProcessor& processor, const std::vector<std::string>& args, const std::string& cwd);

} // namespace vdtest
