// The members of a tar stream as the records they were written in: a rewrite copies a kept member's header
// records and data unchanged, so its name, owner, times and extended attributes stay as the archive had them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <wx/stream.h>
#include <wx/string.h>

namespace vd_archive {

// A tar stream is made of records of this size: each header is one, and a member's data fills whole ones.
inline constexpr std::size_t kTarRecord = 512;
// The older GNU form's records ahead of a member that hold its long name, or the long name it links to.
inline constexpr char kTarGnuLongName = 'L';
inline constexpr char kTarGnuLongLink = 'K';
// A POSIX extended header ahead of one member.
inline constexpr char kTarPaxMember = 'x';
// A length rounded up to whole records, as the stream stores that many bytes.
constexpr std::uint64_t TarPadded(std::uint64_t size) { return (size + kTarRecord - 1) / kTarRecord * kTarRecord; }

// The pieces of a sparse file that hold data: offset and length of each, in order.
using SparseMap = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

struct TarRecordMember {
    // Every record before the data: extended headers with their contents, then the member's own header.
    std::string header;
    // The name extraction gives the member ("./" and all), "/" added to a folder's.
    wxString name;
    // Data bytes after the header, rounded up to whole records, and how many of them are the member's.
    std::uint64_t paddedSize = 0;
    std::uint64_t size = 0;
    // A header for the whole archive, not a member of its own: kept wherever it stands.
    bool global = false;
    // Such a header with a time for every member after it, which readers take over their own headers' fields.
    bool datesMembers = false;
    // The header's type flag, and the name a link points at, whole (from a long-link or extended header).
    char type = '0';
    wxString linkName;
    // Where the member's own header record starts in `header`: the old GNU sparse form writes records of its
    // map after it.
    std::size_t ownHeaderAt = 0;
    // A file stored without its holes (GNU tar's sparse forms): `name` is the file's own name, not the one in
    // the header, and `sparseSize` its whole length. Its data holds the pieces of `sparseMap` one after another;
    // with `mapInData` the map is not in the headers but in whole records at the start of the data.
    bool sparse = false;
    bool mapInData = false;
    std::uint64_t sparseSize = 0;
    SparseMap sparseMap;
    // The GNU.sparse records of the extended header that made it sparse, in order; empty in the old GNU form.
    std::vector<std::pair<std::string, std::string>> sparseRecords;
};

class TarRecordReader {
public:
    explicit TarRecordReader(wxInputStream& data) : m_data(data) {}
    // The next member, or false at the archive's end or at a damaged record (then Damaged() tells).
    bool Next(TarRecordMember& member);
    // The member's data, as stored, to out; false when the stream ends early or out fails.
    bool CopyData(const TarRecordMember& member, wxOutputStream& out);
    // Reads what follows the archive's end to the stream's own end, so that a compressed stream checks its
    // checksum: a changed byte is found only there. False (the reader damaged) when the stream fails.
    bool ReadToEnd();
    bool Damaged() const { return m_damaged; }
    // Exactly `size` bytes of the member's data; false (the reader damaged) when the stream ends first.
    bool ReadData(char* into, std::size_t size);
    // Passes over `size` bytes of the member's data (a whole member's: its paddedSize); false (the reader
    // damaged) when the stream ends first.
    bool SkipBytes(std::uint64_t size);

private:
    // Reads and drops up to `most` bytes; how many the stream had.
    std::uint64_t Discard(std::uint64_t most);
    bool ReadRecord(char* record);
    bool ReadExactly(char* into, std::size_t size);
    bool ReadGnuSparseMap(const char* record, TarRecordMember& member);

    wxInputStream& m_data;
    bool m_damaged = false;
};

// The map a sparse member of the newest GNU form keeps ahead of its data: its piece count, then each offset and
// length, a number a line. `records` is the start of the data; `used` the bytes of whole records the map takes.
// False while the map does not yet end within `records`, or when it does not read as one.
bool ParseSparseDataMap(const std::string& records, SparseMap& map, std::size_t& used);
// Whether the pieces lie in order inside a file of fileSize bytes and hold `stored` bytes in all.
bool SparseMapHolds(const SparseMap& map, std::uint64_t fileSize, std::uint64_t stored);

// The member's header records as those of a plain file of `size` bytes: its own header retyped, its link name
// dropped and its checksum made anew; the records before it stay. False when the size does not fit the field.
bool AsPlainFileHeader(std::string& header, std::uint64_t size);
// One header record so retyped, as a plain file of `size` bytes (which must fit the size field).
void RetypeAsPlainFile(char* record, std::uint64_t size);
// The header records of a hard link named `name` as those of the sparse file `target` it links to, in the
// target's sparse form, so that the target's stored data follows them as it is: the link's own header retyped
// with the target's map and lengths. False when the form cannot be written so (an old GNU map cannot go in a
// POSIX header, whose name prefix takes its place) or the stored length does not fit the header.
bool AsSparseFileHeader(std::string& header, const std::string& name, const TarRecordMember& target);

// What a plain file member's header records say of it. The name is the member's bytes as they are.
struct TarFileHeader {
    std::string name;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // seconds since 1970
    unsigned mode = 0644;
    unsigned user = 0, group = 0;
    std::string userName, groupName;
    // The time in an extended record even when the header's field holds it: an archive's global header may
    // give every member another time, and only a member's own record comes before it.
    bool ownTimeRecord = false;
};

// The records that begin such a member: its ustar header, after a long-name record when the name fits none of
// the header's fields and is not UTF-8, and after an extended header when a UTF-8 name, the size, the owner or
// group number or the time (one before 1970 too) does not fit.
std::string PlainFileRecords(const TarFileHeader& file);

// Whether a value has room in a header's numeric field of `width` bytes: octal digits and a closing NUL.
bool FitsTarOctal(std::uint64_t value, std::size_t width);
// Writes the value into such a field, zero-filled and NUL-closed; a value with no room is written as the largest
// the field holds, for an extended record to carry it whole.
void PutTarOctal(char* field, std::size_t width, std::uint64_t value);
// The checksum field of a header record, made from the record's bytes.
void SetTarChecksum(char* record);
// A name too long for a ustar header's name field, split at its first "/" that leaves both parts fitting the
// prefix and name fields; false (prefix and rest untouched) when no "/" does.
bool SplitUstarName(const std::string& name, std::string& prefix, std::string& rest);
// The header record (512 bytes) of a record ahead of a member: a long-name record in the older GNU form, or an
// extended header in the POSIX form, of `size` bytes, dated by `timeField` (a header's 12-byte time field).
void ExtensionHeaderRecord(char* record, char type, const std::string& name, std::uint64_t size,
                           const char* timeField, bool posix);
// Such a header record followed by its body, padded to whole records.
std::string ExtensionRecords(char type, const std::string& name, std::string body, const char* timeField, bool posix);
// The long-name record of the older GNU form that gives the next member `name`, bytes as they are.
std::string GnuLongNameRecords(const std::string& name, const char* timeField);

// The size field of a header: octal digits, or the base-256 form for large members; false when neither.
bool ParseTarSize(const char* field, std::size_t width, std::uint64_t& size);
// Whether a header record's checksum field holds the sum of its bytes: as unsigned bytes, or as signed bytes
// as some old writers summed them.
bool TarChecksumHolds(const char* record);
// A decimal number as extended records write sizes and counts: digits only, no sign, no spaces.
bool ParseTarDecimal(const std::string& text, std::uint64_t& value);
// One "length key=value\n" record of an extended header.
std::string PaxRecord(const std::string& key, const std::string& value);
// The key and value of each "length key=value\n" record of an extended header, in order, appended to records;
// false at the first that does not read as one (those before it stay). The header's padding ends them.
using PaxRecords = std::vector<std::pair<std::string, std::string>>;
bool ParsePaxRecords(const std::string& data, PaxRecords& records);
// The value of one key among such records, the last given; empty when absent.
std::string PaxValue(const std::string& records, const std::string& key);

} // namespace vd_archive
