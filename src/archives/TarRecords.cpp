// Reading a tar stream record by record, with just enough of the header formats (ustar prefix, pax path and
// size, GNU long names) to know each member's name and how much data follows it.
#include "archives/TarRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include <wx/strconv.h>

#include "archives/MemberFiles.h"

namespace vd_archive {

namespace {

// Extended headers are names and attributes: one this large is damage, not something to hold in memory.
constexpr std::uint64_t kMaxExtension = 1 << 20;
constexpr std::size_t kCopyChunk = 64 * 1024;
// Bytes passed over are read into a buffer on the stack: small enough for any thread's.
constexpr std::size_t kSkipChunk = 16 * 1024;
// A ustar header's name field, and the prefix field a longer name's leading folders may go to.
constexpr std::size_t kName = 100, kPrefix = 155;

constexpr char kPaxGlobal = 'g';
constexpr char kGnuSparse = 'S';
// The old GNU sparse form: four pieces in the header, 21 in each record after it while a record says more follow.
constexpr std::size_t kSparseAt = 386, kSparseInHeader = 4, kExtendedAt = 482, kRealSizeAt = 483;
constexpr std::size_t kSparseInExtension = 21, kExtensionExtendedAt = 504;
// More pieces than this is damage: a real file's holes never need so many records of map.
constexpr std::size_t kMaxSparsePieces = 1 << 20;
// The longest member a length can mean: its records' padding must still fit the signed 64-bit offsets the
// streams above count in. A longer one is a damaged field, not a file.
constexpr std::uint64_t kMaxMemberSize = (std::uint64_t{1} << 63) - kTarRecord;

std::string Field(const char* record, std::size_t offset, std::size_t width)
{
    const char* start = record + offset;
    return std::string(start, static_cast<std::size_t>(std::find(start, start + width, '\0') - start));
}

// Types with no data records after the header, whatever their size field says.
bool HasNoData(char type) { return std::strchr("123456", type) != nullptr && type != '\0'; }

void PutText(char* record, std::size_t offset, std::size_t width, const std::string& text)
{
    std::memcpy(record + offset, text.data(), std::min(width, text.size()));
}

// A ustar header of the type; the name goes whole into the name field, or split at a "/" into prefix and name.
// False when it fits neither way (the name field then holds as much of its last part as fits).
bool UstarHeader(char* record, char type, const std::string& name, std::uint64_t size, const TarFileHeader& file)
{
    std::memset(record, 0, kTarRecord);
    std::string prefix, rest;
    bool fits = name.size() <= kName;
    if (fits) {
        PutText(record, 0, kName, name);
    } else if (SplitUstarName(name, prefix, rest)) {
        PutText(record, 345, kPrefix, prefix);
        PutText(record, 0, kName, rest);
        fits = true;
    } else {
        PutText(record, 0, kName, name.substr(name.rfind('/') + 1));
    }
    PutTarOctal(record + 100, 8, file.mode & 07777);
    PutTarOctal(record + 108, 8, file.user);
    PutTarOctal(record + 116, 8, file.group);
    PutTarOctal(record + 124, 12, size < (std::uint64_t(1) << 33) ? size : 0);
    PutTarOctal(record + 136, 12, file.modified > 0 ? static_cast<std::uint64_t>(file.modified) : 0);
    record[156] = type;
    std::memcpy(record + 257, "ustar\0" "00", 8);
    PutText(record, 265, 31, file.userName);
    PutText(record, 297, 31, file.groupName);
    SetTarChecksum(record);
    return fits;
}

} // namespace

bool ParseTarDecimal(const std::string& text, std::uint64_t& value)
{
    if (text.empty() || text.size() > 19)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

bool TarChecksumHolds(const char* record)
{
    // The checksum is taken with its own field as spaces.
    constexpr std::size_t kSumAt = 148, kSumWidth = 8;
    std::uint64_t asUnsigned = 0;
    std::int64_t asSigned = 0;
    for (std::size_t i = 0; i < kTarRecord; ++i) {
        const char c = i >= kSumAt && i < kSumAt + kSumWidth ? ' ' : record[i];
        asUnsigned += static_cast<unsigned char>(c);
        asSigned += static_cast<signed char>(c);
    }
    std::uint64_t stored = 0;
    return ParseTarSize(record + kSumAt, kSumWidth, stored) &&
           (stored == asUnsigned || static_cast<std::int64_t>(stored) == asSigned);
}

bool FitsTarOctal(std::uint64_t value, std::size_t width) { return value < std::uint64_t(1) << (3 * (width - 1)); }

void PutTarOctal(char* field, std::size_t width, std::uint64_t value)
{
    if (!FitsTarOctal(value, width))
        value = (std::uint64_t(1) << (3 * (width - 1))) - 1;
    char digits[24];
    std::snprintf(digits, sizeof digits, "%0*llo", static_cast<int>(width - 1), static_cast<unsigned long long>(value));
    std::memcpy(field, digits, width - 1);
    field[width - 1] = '\0';
}

void SetTarChecksum(char* record)
{
    std::memset(record + 148, ' ', 8);
    unsigned sum = 0;
    for (std::size_t i = 0; i < kTarRecord; ++i)
        sum += static_cast<unsigned char>(record[i]);
    std::snprintf(record + 148, 8, "%06o", sum);
    record[155] = ' ';
}

bool SplitUstarName(const std::string& name, std::string& prefix, std::string& rest)
{
    for (std::size_t slash = name.find('/'); slash != std::string::npos && slash <= kPrefix;
         slash = name.find('/', slash + 1))
        if (slash > 0 && name.size() - slash - 1 <= kName) {
            prefix = name.substr(0, slash);
            rest = name.substr(slash + 1);
            return true;
        }
    return false;
}

void ExtensionHeaderRecord(char* record, char type, const std::string& name, std::uint64_t size,
                           const char* timeField, bool posix)
{
    std::memset(record, 0, kTarRecord);
    PutText(record, 0, kName, name);
    PutTarOctal(record + 100, 8, 0644);
    PutTarOctal(record + 108, 8, 0);
    PutTarOctal(record + 116, 8, 0);
    PutTarOctal(record + 124, 12, size);
    std::memcpy(record + 136, timeField, 12);
    record[156] = type;
    std::memcpy(record + 257, posix ? "ustar\0" "00" : "ustar  ", 8);
    SetTarChecksum(record);
}

std::string ExtensionRecords(char type, const std::string& name, std::string body, const char* timeField, bool posix)
{
    char record[kTarRecord];
    ExtensionHeaderRecord(record, type, name, body.size(), timeField, posix);
    body.resize(static_cast<std::size_t>(TarPadded(body.size())), '\0');
    return std::string(record, kTarRecord) + body;
}

std::string GnuLongNameRecords(const std::string& name, const char* timeField)
{
    return ExtensionRecords(kTarGnuLongName, "././@LongLink", name + '\0', timeField, false);
}

std::string PaxRecord(const std::string& key, const std::string& value)
{
    const std::string body = " " + key + "=" + value + "\n";
    std::size_t length = body.size() + 1;
    while (std::to_string(length).size() + body.size() != length)
        ++length;
    return std::to_string(length) + body;
}

std::string PlainFileRecords(const TarFileHeader& file)
{
    char record[kTarRecord];
    const bool fits = UstarHeader(record, '0', file.name, file.size, file);
    const std::string own(record, kTarRecord);
    std::string before, extended;
    if (!fits && wxConvUTF8.ToWChar(nullptr, 0, file.name.data(), file.name.size()) == wxCONV_FAILED) {
        // The toolkit's reader takes an extended header's path only as UTF-8; a long-name record it leaves to us,
        // and every reader takes its bytes as they are.
        before = GnuLongNameRecords(file.name, "00000000000");
    } else if (!fits) {
        extended += PaxRecord("path", file.name);
    }
    if (file.size >= (std::uint64_t(1) << 33))
        extended += PaxRecord("size", std::to_string(file.size));
    if (!FitsTarOctal(file.user, 8))
        extended += PaxRecord("uid", std::to_string(file.user));
    if (!FitsTarOctal(file.group, 8))
        extended += PaxRecord("gid", std::to_string(file.group));
    // A time before 1970 has no octal form.
    if (file.ownTimeRecord || file.modified < 0 || !FitsTarOctal(static_cast<std::uint64_t>(file.modified), 12))
        extended += PaxRecord("mtime", std::to_string(file.modified));
    if (!extended.empty()) {
        // Named after the member's last part, in plain characters for readers that show it.
        std::string shown = file.name.substr(file.name.rfind('/') + 1);
        for (char& c : shown)
            if (static_cast<unsigned char>(c) >= 0x80)
                c = '_';
        TarFileHeader plain = file;
        plain.mode = 0600;
        UstarHeader(record, kTarPaxMember, ("PaxHeaders/" + shown).substr(0, 100), extended.size(), plain);
        extended.resize(TarPadded(extended.size()), '\0');
        before += std::string(record, kTarRecord) + extended;
    }
    return before + own;
}

bool ParseTarSize(const char* field, std::size_t width, std::uint64_t& size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(field);
    if (bytes[0] & 0x80) {
        // Base-256, big-endian after the marker bit; a negative or over-long value is no size.
        if (bytes[0] != 0x80)
            return false;
        std::uint64_t value = 0;
        for (std::size_t i = 1; i < width; ++i) {
            if (value >> 56)
                return false;
            value = value << 8 | bytes[i];
        }
        size = value;
        return true;
    }
    std::size_t i = 0;
    while (i < width && field[i] == ' ')
        ++i;
    std::uint64_t value = 0;
    for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i) {
        if (value >> 60)
            return false;
        value = value * 8 + static_cast<std::uint64_t>(field[i] - '0');
    }
    for (; i < width; ++i)
        if (field[i] != '\0' && field[i] != ' ')
            return false;
    size = value;
    return true;
}

bool ParsePaxRecords(const std::string& data, PaxRecords& records)
{
    std::size_t at = 0;
    while (at < data.size() && data[at] != '\0') {
        const std::size_t space = data.find(' ', at);
        std::uint64_t length = 0;
        if (space == std::string::npos || !ParseTarDecimal(data.substr(at, space - at), length) ||
            length <= space + 1 - at || at + length > data.size() || data[at + length - 1] != '\n')
            return false;
        const std::string body = data.substr(space + 1, at + length - 1 - (space + 1));
        const std::size_t equals = body.find('=');
        if (equals == std::string::npos)
            return false;
        records.emplace_back(body.substr(0, equals), body.substr(equals + 1));
        at += length;
    }
    return true;
}

namespace {

// The value of the key's last record among parsed ones; empty when absent.
std::string LastPaxValue(const PaxRecords& parsed, const std::string& key)
{
    std::string found;
    for (const auto& [name, value] : parsed)
        if (name == key)
            found = value;
    return found;
}

// What a member's extended header gives it: the last path, size and link name (an empty one leaves what an
// earlier header gave), and GNU tar's sparse records in order.
void TakePaxMemberRecords(PaxRecords& parsed, std::string& path, std::string& size, std::string& link,
                          PaxRecords& sparse)
{
    std::string lastPath, lastSize, lastLink;
    for (auto& record : parsed) {
        if (record.first == "path")
            lastPath = record.second;
        else if (record.first == "size")
            lastSize = record.second;
        else if (record.first == "linkpath")
            lastLink = record.second;
        else if (record.first.rfind("GNU.sparse.", 0) == 0)
            sparse.push_back(std::move(record));
    }
    if (!lastPath.empty())
        path = std::move(lastPath);
    if (!lastSize.empty())
        size = std::move(lastSize);
    if (!lastLink.empty())
        link = std::move(lastLink);
}

} // namespace

std::string PaxValue(const std::string& records, const std::string& key)
{
    PaxRecords parsed;
    ParsePaxRecords(records, parsed);
    return LastPaxValue(parsed, key);
}

void RetypeAsPlainFile(char* record, std::uint64_t size)
{
    record[156] = '0';
    std::memset(record + 157, 0, 100);
    PutTarOctal(record + 124, 12, size);
    SetTarChecksum(record);
}

bool AsPlainFileHeader(std::string& header, std::uint64_t size)
{
    // Eleven octal digits; larger members would need an extended header of their own.
    if (header.size() < kTarRecord || !FitsTarOctal(size, 12))
        return false;
    RetypeAsPlainFile(header.data() + header.size() - kTarRecord, size);
    return true;
}

bool AsSparseFileHeader(std::string& header, const std::string& name, const TarRecordMember& target)
{
    if (!target.sparse || !AsPlainFileHeader(header, target.size))
        return false;
    const std::size_t ownAt = header.size() - kTarRecord;
    const char* targetOwn = target.header.data() + target.ownHeaderAt;
    if (target.sparseRecords.empty()) {
        char* own = header.data() + ownAt;
        if (std::memcmp(own + 257, "ustar\0", 6) == 0)
            return false;
        // The map's fields, the flag that extension records follow and the whole length, then those records.
        own[156] = kGnuSparse;
        std::memcpy(own + kSparseAt, targetOwn + kSparseAt, kRealSizeAt + 12 - kSparseAt);
        SetTarChecksum(own);
        header.append(target.header, target.ownHeaderAt + kTarRecord, std::string::npos);
        return true;
    }
    // The pax forms: the target's sparse records join the link's extended header (a later record rules over an
    // earlier one), with the link's name where the target's own stood.
    std::string added;
    for (const auto& [key, value] : target.sparseRecords)
        added += PaxRecord(key, key == "GNU.sparse.name" ? name : value);
    std::string body;
    std::size_t keptFrom = 0;
    if (header.size() > kTarRecord && header[156] == kTarPaxMember) {
        std::uint64_t size = 0;
        if (!ParseTarSize(header.data() + 124, 12, size) || kTarRecord + TarPadded(size) > ownAt)
            return false;
        // A link's own length or link name would rule over the file's.
        PaxRecords own;
        ParsePaxRecords(header.substr(kTarRecord, static_cast<std::size_t>(size)), own);
        for (const auto& [key, value] : own)
            if (key != "size" && key != "linkpath")
                body += PaxRecord(key, value);
        keptFrom = kTarRecord + static_cast<std::size_t>(TarPadded(size));
    }
    body += added;
    header = ExtensionRecords(kTarPaxMember, "PaxHeaders/sparse", body, header.data() + ownAt + 136, true) +
             header.substr(keptFrom);
    return true;
}

bool TarRecordReader::ReadExactly(char* into, std::size_t size)
{
    while (size > 0) {
        m_data.Read(into, size);
        const std::size_t got = m_data.LastRead();
        if (got == 0)
            return false;
        into += got;
        size -= got;
    }
    return true;
}

bool TarRecordReader::ReadRecord(char* record)
{
    m_data.Read(record, kTarRecord);
    const std::size_t got = m_data.LastRead();
    // An archive may end without its closing records; one that stops inside a record is cut short, and so is one
    // whose decompression fails between records.
    if (got == 0) {
        const wxStreamError e = m_data.GetLastError();
        m_damaged = e != wxSTREAM_NO_ERROR && e != wxSTREAM_EOF;
        return false;
    }
    if (got < kTarRecord && !ReadExactly(record + got, kTarRecord - got)) {
        m_damaged = true;
        return false;
    }
    return true;
}

namespace {

// Reads up to `count` pieces of (offset, length) fields from `fields`; false at a field that is no number. A
// piece whose fields are empty ends the map.
bool ReadSparsePieces(const char* fields, std::size_t count, SparseMap& map, bool& ended)
{
    for (std::size_t i = 0; i < count && !ended; ++i) {
        const char* piece = fields + i * 24;
        if (piece[0] == '\0') {
            ended = true;
            break;
        }
        std::uint64_t offset = 0, length = 0;
        if (!ParseTarSize(piece, 12, offset) || !ParseTarSize(piece + 12, 12, length))
            return false;
        map.emplace_back(offset, length);
    }
    return map.size() <= kMaxSparsePieces;
}

// The map a pax sparse member's records give: the 0.1 form's one list, or the 0.0 form's pairs of records.
bool PaxSparseMap(const PaxRecords& records, SparseMap& map)
{
    std::optional<std::uint64_t> offset;
    for (const auto& [key, value] : records) {
        if (key == "GNU.sparse.map") {
            map.clear();
            std::vector<std::uint64_t> numbers;
            std::size_t at = 0;
            while (at <= value.size() && !value.empty()) {
                const std::size_t comma = std::min(value.find(',', at), value.size());
                std::uint64_t n = 0;
                if (!ParseTarDecimal(value.substr(at, comma - at), n))
                    return false;
                numbers.push_back(n);
                at = comma + 1;
            }
            if (numbers.size() % 2 || numbers.size() / 2 > kMaxSparsePieces)
                return false;
            for (std::size_t i = 0; i < numbers.size(); i += 2)
                map.emplace_back(numbers[i], numbers[i + 1]);
        } else if (key == "GNU.sparse.offset") {
            std::uint64_t n = 0;
            if (!ParseTarDecimal(value, n))
                return false;
            offset = n;
        } else if (key == "GNU.sparse.numbytes") {
            std::uint64_t n = 0;
            if (!offset || !ParseTarDecimal(value, n) || map.size() >= kMaxSparsePieces)
                return false;
            map.emplace_back(*offset, n);
            offset.reset();
        }
    }
    return true;
}

// A member that pax records of GNU tar's sparse forms describe: its own name and length from them, and its map
// from them or (the 1.0 form) from its data. False when they do not read as a map of the stored bytes.
bool SparsePaxMember(const PaxRecords& records, std::string& raw, TarRecordMember& member)
{
    std::string name, size, major;
    for (const auto& [key, value] : records) {
        if (key == "GNU.sparse.name")
            name = value;
        else if (key == "GNU.sparse.realsize" || key == "GNU.sparse.size")
            size = value;
        else if (key == "GNU.sparse.major")
            major = value;
    }
    if (size.empty())
        return true; // no length of its own: a plain member after all
    member.sparse = true;
    if (!name.empty())
        raw = name;
    if (!ParseTarDecimal(size, member.sparseSize))
        return false;
    if (major == "1") {
        member.mapInData = true;
        return true;
    }
    return PaxSparseMap(records, member.sparseMap) && SparseMapHolds(member.sparseMap, member.sparseSize, member.size);
}

} // namespace

bool SparseMapHolds(const SparseMap& map, std::uint64_t fileSize, std::uint64_t stored)
{
    std::uint64_t end = 0, bytes = 0;
    for (const auto& [offset, length] : map) {
        if (offset < end || offset > fileSize || length > fileSize - offset)
            return false;
        end = offset + length;
        bytes += length;
    }
    return bytes == stored;
}

bool ParseSparseDataMap(const std::string& records, SparseMap& map, std::size_t& used)
{
    map.clear();
    std::vector<std::uint64_t> numbers;
    std::uint64_t count = 0;
    bool counted = false;
    for (std::size_t at = 0;;) {
        const std::size_t newline = records.find('\n', at);
        if (newline == std::string::npos)
            return false;
        std::uint64_t n = 0;
        if (!ParseTarDecimal(records.substr(at, newline - at), n))
            return false;
        at = newline + 1;
        if (!counted) {
            counted = true;
            count = n; // the first line counts the pieces
            if (count > kMaxSparsePieces)
                return false;
        } else {
            numbers.push_back(n);
        }
        if (numbers.size() == 2 * count) {
            for (std::size_t i = 0; i < numbers.size(); i += 2)
                map.emplace_back(numbers[i], numbers[i + 1]);
            used = static_cast<std::size_t>(TarPadded(at));
            return true;
        }
    }
}

bool TarRecordReader::ReadGnuSparseMap(const char* record, TarRecordMember& member)
{
    bool ended = false;
    if (!ParseTarSize(record + kRealSizeAt, 12, member.sparseSize) ||
        !ReadSparsePieces(record + kSparseAt, kSparseInHeader, member.sparseMap, ended))
        return false;
    // Each record after the header must go on with the map: one that says more follow once the map has ended
    // is damage, else a run of them would grow the header without end.
    for (bool more = record[kExtendedAt] != '\0'; more;) {
        char extension[kTarRecord];
        if (ended || !ReadRecord(extension))
            return false;
        member.header.append(extension, kTarRecord);
        if (!ReadSparsePieces(extension, kSparseInExtension, member.sparseMap, ended))
            return false;
        more = extension[kExtensionExtendedAt] != '\0';
    }
    return true;
}

std::uint64_t TarRecordReader::Discard(std::uint64_t most)
{
    char scratch[kSkipChunk];
    std::uint64_t passed = 0;
    while (passed < most) {
        m_data.Read(scratch, static_cast<std::size_t>(std::min<std::uint64_t>(most - passed, sizeof scratch)));
        const std::size_t got = m_data.LastRead();
        if (got == 0)
            break;
        passed += got;
    }
    return passed;
}

bool TarRecordReader::ReadToEnd()
{
    Discard(std::numeric_limits<std::uint64_t>::max());
    const wxStreamError e = m_data.GetLastError();
    if (e != wxSTREAM_NO_ERROR && e != wxSTREAM_EOF)
        m_damaged = true;
    return !m_damaged;
}

bool TarRecordReader::ReadData(char* into, std::size_t size)
{
    if (ReadExactly(into, size))
        return true;
    m_damaged = true;
    return false;
}

bool TarRecordReader::Next(TarRecordMember& member)
{
    member = TarRecordMember();
    std::string longName, longLink, paxPath, paxSize, paxLink;
    PaxRecords paxSparse;
    char record[kTarRecord];
    for (;;) {
        if (!ReadRecord(record))
            return false;
        if (std::all_of(record, record + kTarRecord, [](char c) { return c == '\0'; }))
            return false;
        std::uint64_t size = 0;
        if (!TarChecksumHolds(record) || !ParseTarSize(record + 124, 12, size)) {
            m_damaged = true;
            return false;
        }
        member.header.append(record, kTarRecord);
        const char type = record[156];
        if (type == kTarPaxMember || type == kPaxGlobal || type == kTarGnuLongName || type == kTarGnuLongLink) {
            if (size > kMaxExtension) {
                m_damaged = true;
                return false;
            }
            std::string body(TarPadded(size), '\0');
            if (!ReadExactly(body.data(), body.size())) {
                m_damaged = true;
                return false;
            }
            member.header += body;
            body.resize(size);
            if (type == kTarGnuLongName || type == kTarGnuLongLink) {
                (type == kTarGnuLongName ? longName : longLink) = body.substr(0, body.find('\0'));
                continue;
            }
            // Records before one that does not read as a record still count.
            PaxRecords parsed;
            ParsePaxRecords(body, parsed);
            if (type == kPaxGlobal) {
                member.global = true;
                member.datesMembers = !LastPaxValue(parsed, "mtime").empty();
                return true;
            }
            TakePaxMemberRecords(parsed, paxPath, paxSize, paxLink, paxSparse);
            continue;
        }
        member.ownHeaderAt = member.header.size() - kTarRecord;
        std::string raw = !paxPath.empty() ? paxPath : longName;
        if (raw.empty()) {
            raw = Field(record, 0, 100);
            // Only the POSIX form keeps a name prefix there; the older GNU form keeps other fields in its place.
            const std::string prefix = std::memcmp(record + 257, "ustar\0", 6) == 0 ? Field(record, 345, 155) : "";
            if (!prefix.empty())
                raw = prefix + "/" + raw;
        }
        if (!paxSize.empty() && !ParseTarDecimal(paxSize, size)) {
            m_damaged = true;
            return false;
        }
        if (size > kMaxMemberSize) {
            m_damaged = true;
            return false;
        }
        member.paddedSize = HasNoData(type) ? 0 : TarPadded(size);
        member.size = HasNoData(type) ? 0 : size;
        if (type == kGnuSparse) {
            member.sparse = true;
            if (!ReadGnuSparseMap(record, member) || !SparseMapHolds(member.sparseMap, member.sparseSize, size)) {
                m_damaged = true;
                return false;
            }
        } else if (!paxSparse.empty() && (type == '0' || type == '\0' || type == '7')) {
            if (!SparsePaxMember(paxSparse, raw, member)) {
                m_damaged = true;
                return false;
            }
            if (member.sparse)
                member.sparseRecords = std::move(paxSparse);
        }
        if (member.sparseSize > kMaxMemberSize) {
            m_damaged = true;
            return false;
        }
        member.name = wxString(raw.c_str(), MemberNameBytes());
        member.type = type;
        const std::string link = !paxLink.empty() ? paxLink : !longLink.empty() ? longLink : Field(record, 157, 100);
        member.linkName = wxString(link.c_str(), MemberNameBytes());
        if (type == '5' && !member.name.EndsWith("/"))
            member.name += "/";
        return true;
    }
}

bool TarRecordReader::CopyData(const TarRecordMember& member, wxOutputStream& out)
{
    std::vector<char> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(member.paddedSize, kCopyChunk)));
    for (std::uint64_t left = member.paddedSize; left > 0;) {
        const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
        if (!ReadExactly(chunk.data(), step)) {
            m_damaged = true;
            return false;
        }
        if (!out.WriteAll(chunk.data(), step))
            return false;
        left -= step;
    }
    return true;
}

bool TarRecordReader::SkipBytes(std::uint64_t size)
{
    if (Discard(size) == size)
        return true;
    m_damaged = true;
    return false;
}

} // namespace vd_archive
