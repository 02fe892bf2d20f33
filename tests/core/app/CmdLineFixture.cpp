// The sample tree and the parse helper of the command-line tests.
#include "CmdLineFixture.h"

#include <filesystem>


namespace vdtest {

CmdLineTree::CmdLineTree()
{
    dir_.write("text.txt", "one\ntwo\n");
    dir_.write("text2.txt", "one\nthree\n");
    dir_.write("text3.txt", "base\n");
    dir_.write("binary.bin", std::string("\x7f" "ELF\0\0\0\x01\0\0", 10));
    dir_.write("binary2.bin", std::string("\0\0\0\x02", 4));
    dir_.write("notes.xyz", "plain words\n");
    dir_.write("pack.zip", "PK\x03\x04");
    dir_.write("pack2.zip", "PK\x03\x04");
    dir_.write("bundle.tar", std::string(512, '\0'));
    for (const char* f : {"folder", "folder2", "folder3"})
        std::filesystem::create_directory(dir_ / f);
}

int ParseArgs(CCmdLineProcessor& processor, const std::vector<std::string>& args, const std::string& cwd)
{
    std::vector<wxString> copies{"vdx"};
    for (const std::string& a : args)
        copies.push_back(wxString::FromUTF8(a));
    std::vector<wxChar*> argv;
    for (wxString& a : copies)
        argv.push_back(const_cast<wxChar*>(a.wc_str()));
    argv.push_back(nullptr);
    wxCmdLineParser parser(GetCmdLineDesc(), static_cast<int>(copies.size()), argv.data());
    const int result = ParseQuietly(parser);
    if (result == 0)
        processor.ParseToken(parser, wxString::FromUTF8(cwd));
    return result;
}

} // namespace vdtest
