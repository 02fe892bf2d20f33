// A file written beside its target and put in its place by one rename, so readers never see half of it.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <wx/string.h>

namespace korta_util {

class AtomicFile {
public:
    // bFollowLink: a target that is a link to a file is replaced at the link's end (the user's own files);
    // without it the link itself is replaced (shared folders, where a planted link must not be followed).
    AtomicFile(const wxString& sTarget, bool bFollowLink);
    ~AtomicFile(); // discards the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file exclusively in the target's folder; false with errno set when it cannot, or when
    // the target is there but no regular file (EISDIR for a folder, EINVAL for anything else).
    bool Open();
    // Writes every byte or reports failure.
    bool Write(const void* pData, std::size_t nSize);
    // Flushes to the disk, sets the permissions and renames over the target; with bNoReplace an existing
    // target makes it fail instead. mode < 0: the target's own permissions when it exists, else 0666
    // less the umask.
    bool Commit(int mode, bool bNoReplace);

    // The path the temporary file will replace.
    const std::string& TargetNative() const { return target_; }

private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool committed_ = false;
};

// The folder part of a system path ("." without one, "/" for the root) and its last name.
std::string NativeFolderOf(const std::string& path);
std::string NativeNameOf(const std::string& path);
// The pattern of a hidden temporary file beside the target: "." + its name + tail (which ends in mkstemp's
// "XXXXXX"), the name cut so that the whole stays within the longest name the target's folder holds (the system's
// limit where the folder cannot tell), or within longestName.
std::string HiddenPatternBeside(const std::string& target, const std::string& tail);
std::string HiddenPatternBeside(const std::string& target, const std::string& tail, std::size_t longestName);

} // namespace korta_util
