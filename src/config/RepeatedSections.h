// Folds a settings file's repeated section headers into one section each before the file is read.
#pragma once

#include <string>

namespace vdconfig {

// The INI reader refuses a section that is opened twice (a hand-edited or merged file), as the files'
// readers always have. This returns the text with every later body of a
// section moved under the section's first header, in file order; the lines themselves are not changed.
// Sections count as the same when the reader would take them as one: names compared without case, after
// backslash escapes, empty path components and ".." are resolved. Text without repeats comes back as is.
std::string MergeRepeatedSections(std::string text);

} // namespace vdconfig
