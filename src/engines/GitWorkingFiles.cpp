#include "engines/GitWorkingFiles.h"

#include "foundation/files/AtomicFile.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/Utf8WorkingCopy.h"

namespace vd::git_files {

bool WriteWhole(const std::string& path, const std::string& bytes)
{
    korta_util::AtomicFile file(wxString::FromUTF8(path.c_str()), true);
    return file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit(-1, false);
}

int ReloadTable(CText3ModeResultWrapper& w, unsigned char table, const std::string& bytes)
{
    // Loading nothing would keep the old lines, so the table is emptied first.
    w.ResetMaps(table, 1, 1);
    w.UpdateRealLineCount(table);
    MemoryByteSource source(bytes.data(), bytes.size());
    return w.LoadWorkingCopy(table, source, stSourceEncoding(), false, nullptr);
}

} // namespace vd::git_files
