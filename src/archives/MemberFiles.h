// Writing archive members as files inside an unpack folder: member names checked so nothing lands outside it,
// links inside it never followed, and a member visible under its name only once it is whole.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/datetime.h>
#include <wx/stream.h>
#include <wx/strconv.h>
#include <wx/string.h>

namespace vd_archive {

// The member's name as a path below the unpack folder ("a/b.txt"), or nothing for a name that would leave it
// (absolute, "..", empty) or holds a NUL. "." components are dropped.
std::optional<wxString> SafeMemberPath(const wxString& sMemberName);

// How member names and their bytes convert: UTF-8, with bytes that are not UTF-8 (names made on systems with other
// code pages) kept as the folder scan keeps them, so that such a name meets its file on disk and converts back to
// its own bytes. Those bytes reach an archive only through a writer that stores them as given: the toolkit's tar
// writer puts its extended records in its own UTF-8 instead.
wxMBConv& MemberNameBytes();

// A time in nanoseconds since 1970 as the whole seconds a folder compare takes of a file's time (rounded down).
wxDateTime TimeFromNanoseconds(std::int64_t ns);

// The name less one trailing "/" (a folder member's mark).
wxString WithoutTrailingSlash(wxString sName);

// Why writing a member failed, in the system's words; empty after success.
struct MemberWrite {
    bool ok = false;
    // Nothing stood at the member's name before the write: the name is this write's own to take back.
    bool bCreated = false;
    wxString sError;
    // The folders the write made below the unpack folder ("a", "a/b"), outermost first; failed or not.
    std::vector<wxString> madeFolders;
};

// What one extraction wrote below its unpack folder, so that an extraction that finds its archive damaged can
// take it back: no file of a damaged archive stays there as if it were whole.
class WrittenMembers {
public:
    // Notes what a write of folder/relative made: its folders, and the file when it was written under a new name.
    void Note(const wxString& sRelative, const MemberWrite& w);
    // Removes the files noted below sFolder, then the folders the writes made, innermost first, where nothing
    // else has come into them; every name the folder held before stays (one a member replaced holds its bytes).
    void Remove(const wxString& sFolder);

private:
    std::vector<wxString> m_files, m_folders;
};

// Copies `size` bytes of the stream into folder/relative (folders made as needed, 0755), written beside under a
// passing name and renamed over the target when whole; sets the modification time. `budget` is how many bytes
// extraction may still write; the copy fails without writing past it. With bToEnd the member's length is not
// known: the stream is copied to its end, and a stream longer than ullSize fails as past the limits.
// `finish`, when given, is asked once the bytes are copied and before the member takes its name: an error text
// it returns (a checksum that does not match) fails the member.
MemberWrite WriteMember(const wxString& sFolder, const wxString& sRelative, wxInputStream& data,
                        std::uint64_t ullSize, const wxDateTime& when, std::uint64_t& budget, bool bToEnd = false,
                        const std::function<wxString()>& finish = {});

// Makes the folders of folder/relative below folder, refusing any that is a link or not a folder.
bool MakeMemberFolders(const wxString& sFolder, const wxString& sRelative, wxString& sError);

// The plain files below root/rel by their path below root ("a/b.txt"), in name order, each folder's files after
// it; links are never followed. `folders`, when given, receives the folders met, each before what it holds.
void FolderFiles(const std::string& root, const std::string& rel, std::vector<std::string>& out,
                 std::vector<std::string>* folders = nullptr);

} // namespace vd_archive
