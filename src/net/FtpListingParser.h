// Turns one line of an FTP LIST or MLSD answer into one listing entry, in the syntax of the server's system.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/ServerType.h"

namespace korta {

// The extra columns of an HP 3000 MPE file listing, each a NUL-terminated word.
struct HP3000Entry {
    static constexpr int kFieldSize = 16;
    char code[kFieldSize] = {};
    char size[kFieldSize] = {};
    char eof[kFieldSize] = {};
    char typ[kFieldSize] = {};
    char limit[kFieldSize] = {};
    char rb[kFieldSize] = {};
    char sectors[kFieldSize] = {};
    char x[kFieldSize] = {};
    char mx[kFieldSize] = {};
};

// One parsed listing line. The name is given exactly as the server sent it: whether it may become a local
// file name is IsSafeMirrorName's question, not the parser's.
struct FTPDirEntry {
    static constexpr int kNameSize = 256;
    char fileName[kNameSize] = {};
    std::int64_t fileSize = 0;
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int permissions = 0; // octal digits written as a decimal number: rwxr-xr-x is 755
    // The line gave a day and no time of it (a UNIX listing's older files): hour and minute are defaults.
    bool dateOnly = false;
    bool isDir = false;
    bool isLink = false;
    std::unique_ptr<HP3000Entry> hp; // HP 3000 MPE lines only

    // Back to the state of a new record.
    void Clear();
};

// What one listing carries from line to line. One object per listing being parsed, so connections that list
// at the same time never see each other's sections or columns.
struct FTPListingState {
    bool bNotDOS = false;   // a line has shown the listing is not DOS-style
    int iStratusType = 0;   // Stratus VOS section: 0 none, 1 files, 2 folders, 3 links
    int iStratusCount = 0;  // Stratus VOS entries still expected in the section
    int sizestart = 0;      // HP 3000: byte offset of the SIZE column, from the header line; kept across listings
};

// Parses one line (no line end, NUL-terminated) into `di`, which the caller has cleared; true when the line is
// an entry. `iNameIndex` and `iSizeIndex` replace a syntax's default columns where it allows (-1: the default);
// `iDateIndex` is accepted for the account setting's sake and not used.
bool ParseLine(FTPListingState& state, bool filter, bool bFirstTime, ServerType serverType, int iNameIndex,
               int iSizeIndex, int iDateIndex, bool bLongNameSupport, FTPDirEntry* di, const char* line);

// Whether a parsed name can be one entry of a local mirror folder: not empty, ".", "..", and no "/" or NUL,
// so that joining it to the folder never leaves the folder.
bool IsSafeMirrorName(std::string_view name);

// Tokenising. A piece is a maximal run of bytes outside `sepChars`, counted from 0; runs of separators count as
// one. A string without any separator has no piece here (callers tell forms apart by that).
// Copies piece `index` into `buf` and returns its byte offset, or -1 (buf emptied) when there is no such piece
// or it does not fit (`buflen` must exceed its length).
int ParseStringRetIndex(const char* str, const char* sepChars, int index, char* buf, int buflen);
bool ParseString(const char* str, const char* sepChars, int index, char* buf, int buflen);
// The piece's leading decimal digits as a number (none reads 0); false and `value` untouched when not found.
bool ParseString(const char* str, const char* sepChars, int index, long long& value);
bool ParseString(const char* str, const char* sepChars, int index, long& value);
// The number of pieces: 0 for an empty string, 1 for a string without separators.
int GetParseStringPieces(const char* str, const char* sepChars);
// The value of fact `factName` (such as "size="), found anywhere ignoring case, up to the next ";"; empty when
// the fact or its ";" is missing.
std::string ParseFact(const char* line, const char* factName);

// The syntaxes. Each takes the record and the line (working copy, at most 510 bytes) and returns true for an
// entry.
bool ParseVMSLine(FTPDirEntry* di, const char* line, int iNameIndex);
bool ParseTDLine(FTPDirEntry* di, const char* line, int iNameIndex, int iSizeIndex);
bool ParseBS2000Line(FTPDirEntry* di, const char* line, ServerType serverType, int iNameIndex, int iSizeIndex);
bool ParseDOSLine(FTPDirEntry* di, const char* line, int iNameIndex, int iSizeIndex, bool bLongNameSupport);
bool ParseAutoLine(FTPDirEntry* di, const char* line, bool& bNotDOS);
bool ParseAltAutoLine(FTPDirEntry* di, const char* line);
bool ParseAIXLine(FTPDirEntry* di, const char* line);
bool ParseStratusLine(FTPDirEntry* di, const char* line, bool bFirstTime, FTPListingState& state);
bool ParseOS9000Line(FTPDirEntry* di, const char* line);
bool ParseAS400Line(FTPDirEntry* di, const char* line);
bool ParseMVSLine(FTPDirEntry* di, const char* line);
bool ParseGenericLine(FTPDirEntry* di, const char* line, int iNameIndex, int iSizeIndex);
bool ParseHP3000MPELine(FTPDirEntry* di, const char* line, bool filter, int& sizestart);
bool ParseMLSDLine(FTPDirEntry* di, const char* line);

} // namespace korta
