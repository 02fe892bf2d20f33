// The rights a folder copy gives the folders it made, once their files are in: until then each stays writable for
// its owner, or a source folder without write rights would refuse its own contents.
#pragma once

#include <sys/types.h>

#include <string>

#include <wx/string.h>

namespace vd::folderop {

// A folder a copy made, known by its identity as well as its path: by the time it takes its rights another user
// who may write to its parent could have put a link or another folder in its place.
struct vdMadeFolder {
    std::string folder;
    mode_t mode = 0; // the rights it ends with
    dev_t dev = 0;
    ino_t ino = 0;
};

// Notes the folder a copy just made at `folder` for a source folder of rights `sourceMode`: it ends with the
// source's rights within those it was made with, and keeps a set-group-ID bit it took from its parent. False when
// it needs no change, or is no folder of its own (a link in its place).
bool NoteMadeFolder(const std::string& folder, mode_t sourceMode, vdMadeFolder& out);

// Makes the folders missing above the file `target`, each with the rights of the folder at the same place above
// the file `source` (its owner keeps every right, so that the copies can go in), or 0755 where that folder is not
// there under the same name. The process umask applies as to any new folder.
void MakeFoldersLike(const std::string& source, const std::string& target);

// Gives the noted folder its rights, only while the folder at its path is the one that was made, never through a
// link in its place. False with the reason in words when it could not.
bool GiveMadeFolderRights(const vdMadeFolder& made, wxString& reason);

} // namespace vd::folderop
