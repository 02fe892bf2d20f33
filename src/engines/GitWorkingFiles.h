// File and table steps shared by the Git compare and the Git result writers.
#pragma once

#include <string>

class CText3ModeResultWrapper;

namespace vd::git_files {

// Writes bytes as the whole file at path, replacing it only once everything is written.
bool WriteWhole(const std::string& path, const std::string& bytes);

// Replaces a table's lines by bytes (which may be empty); 0 on success.
int ReloadTable(CText3ModeResultWrapper& w, unsigned char table, const std::string& bytes);

} // namespace vd::git_files
