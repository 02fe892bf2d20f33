// The sample tree and the parse helper of the command-line tests.
#include "CmdLineFixture.h"

#include <filesystem>

#include "app/StartupSession.h"

namespace vdtest {

CmdLineTree::CmdLineTree()
{
    dir_.write("text.txt", "one\ntwo\n");
    dir_.write("text2.txt", "one\nthree\n");
    dir_.write("text3.txt", "base\n");
    dir_.write("binary.bin", std::string("\x7f" "ELF\0\0\0\x01\0\0", 10));
    dir_.write("binary2.bin", std::string("\0\0\0\x02", 4));
    dir_.write("notes.xyz", "plain words\n");
    // Documents are a zip and a PDF by their bytes (zero bytes, no line breaks); the list calls them text.
    dir_.write("report.docx", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10));
    dir_.write("report2.docx", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10));
    dir_.write("paper.pdf", std::string("%PDF-1.4 %\xe2\xe3\xcf\xd3 \0\0", 17));
    dir_.write("setup.exe", "plain words\n");
    dir_.write("pack.zip", "PK\x03\x04");
    dir_.write("pack2.zip", "PK\x03\x04");
    dir_.write("bundle.tar", std::string(512, '\0'));
    dir_.write("bundle.tar.gz", std::string("\x1f\x8b\x08\0", 4));
    dir_.write("bundle2.tar.gz", std::string("\x1f\x8b\x08\0", 4));
    for (const char* f : {"folder", "folder2", "folder3"})
        std::filesystem::create_directory(dir_ / f);
}

int ParseArgs(CCmdLineProcessor& processor, const std::vector<std::string>& args, const std::string& cwd)
{
    std::vector<wxString> wide;
    for (const std::string& a : args)
        wide.push_back(wxString::FromUTF8(a));
    return ParseCommandLine(processor, wide, wxString::FromUTF8(cwd));
}

} // namespace vdtest
