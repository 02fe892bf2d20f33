// The text of word-processing documents (zipped XML and RTF) and writing plain lines back into them.
#pragma once

#include <string>
#include <vector>

namespace vd::doc {

// OldBinary is the compound-file format of older word processors, which has no reader here.
enum class DocFormat { Unknown, ZippedWord, ZippedOpen, Rtf, OldBinary };

// The format by the bytes at the start of the file and, for zipped documents, by what the archive holds:
// a ".doc" that really is RTF or a zipped document is read as what it is.
DocFormat DetectDocFormat(const std::wstring& path);

enum class ReadOutcome { Read, Damaged, Unreadable };

// One line per paragraph; a tab or break inside a paragraph becomes a tab or a new line.
ReadOutcome ReadDocumentLines(const std::wstring& path, DocFormat format, std::vector<std::wstring>& lines);

// Replaces the document's body with one plain paragraph per line; formatting and other parts of the document
// stay as they were. The new document is built in scratchFolder and then copied over the original; false
// when anything fails (the original is then left untouched unless the final copy itself failed).
bool WriteDocumentLines(const std::wstring& path, DocFormat format, const std::vector<std::wstring>& lines,
                        const std::wstring& scratchFolder);

} // namespace vd::doc
