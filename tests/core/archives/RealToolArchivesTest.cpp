// Archives made by the real tar, gzip, bzip2 and zip from one tree of hard cases, listed and extracted here and
// checked against what the real tools list and extract from the same archive.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "archives/ArchiveMembers.h"
#include "archives/ArchiveSignature.h"
#include "archives/MemberFiles.h"
#include "archives/MergeOperations.h"
#include "archives/TarUntar.h"
#include "archives/UnzipZip.h"
#include "foundation/paths/ArchiveKind.h"
#include "support/CommandOutput.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace realtool {

int Tool(const std::string& command) { return std::system(command.c_str()); }
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }
// A command that makes an archive, with OUT standing for the archive's path.
std::string Recipe(std::string command, const fs::path& archive)
{
    command.replace(command.find("OUT"), 3, Quoted(archive));
    return command;
}
std::string Bytes(const wxString& s) { return std::string(s.mb_str(vd_archive::MemberNameBytes())); }

// Names past both ustar fields: a folder of 120 bytes holding a file of 150.
const std::string kLongDir = std::string(120, 'd');
const std::string kLongFile = std::string(146, 'f') + ".txt";
// A path of 186 bytes: past the name field, but ustar's prefix field takes its folder.
const std::string kSplitDir = std::string(90, 'p');
const std::string kSplitFile = std::string(86, 's') + ".txt";
// Every source file's time: even, as the archive side keeps times to two seconds.
constexpr long kWhen = 1600000000;

// The tree under root/top: plain, empty, executable, long-named (when the format can hold them), UTF-8- and Latin-1-named files, an empty folder,
// a hard link, a symbolic link and a sparse file with holes between seven pieces of data, linked once.
void MakeHardTree(const fs::path& root, bool withLongPath)
{
    const std::string t = Quoted(root / "top");
    std::string script = "set -e; mkdir -p " + t + "/empty-folder " + t + "/" + kSplitDir + " " + t +
                         "/caf\xc3\xa9 && cd " + t + " && printf 'plain\\n' > plain.txt && : > zero.bin && "
                         "printf '#!/bin/sh\\n' > run.sh && chmod 755 run.sh && "
                         "printf 'utf' > 'caf\xc3\xa9/\xc3\xbc.txt' && printf 'latin' > 'lat\xe9.txt' && "
                         "ln plain.txt hard.txt && ln -s plain.txt sym.txt && truncate -s 3M sparse.bin && "
                         "for i in 1 2 3 4 5 6 7; do printf \"piece $i\" | dd of=sparse.bin bs=1 "
                         "seek=$((i * 400000 + 13)) conv=notrunc 2>/dev/null; done && ln sparse.bin sparse.link";
    if (withLongPath)
        script += " && mkdir " + kLongDir + " && printf 'long' > " + kLongDir + "/" + kLongFile;
    script += " && printf 'split' > " + kSplitDir + "/" + kSplitFile;
    script += " && find . -exec touch -h -d @" + std::to_string(kWhen) + " {} +";
    ASSERT_EQ(Tool(script), 0);
}

struct Entry {
    std::uint64_t size = 0;
    bool folder = false;
    bool operator==(const Entry&) const = default;
};

// What extraction by the real tool made, less the symbolic links the program never makes, by path bytes.
std::map<std::string, Entry> Extracted(const fs::path& root)
{
    std::map<std::string, Entry> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).string();
        if (it->is_symlink())
            continue;
        out[rel] = {it->is_directory() ? 0 : fs::file_size(it->path()), it->is_directory()};
    }
    return out;
}

std::map<std::string, Entry> Listed(const stArchiveListing& listing)
{
    std::map<std::string, Entry> out;
    for (const stArchiveMember& m : listing.members)
        out[Bytes(m.sPath)] = {m.nSize, m.bFolder};
    return out;
}

// The folders of `tree` that hold nothing: the only ones a listing must name, as the others follow from paths.
std::set<std::string> EmptyFolders(const std::map<std::string, Entry>& tree)
{
    std::set<std::string> out;
    for (const auto& [path, e] : tree)
        if (e.folder)
            out.insert(path);
    for (const auto& [path, e] : tree)
        for (std::string up = fs::path(path).parent_path().string(); !up.empty();
             up = fs::path(up).parent_path().string())
            out.erase(up);
    return out;
}

// Lists the archive and checks it against the tree the real tool extracted: every file with its size, every empty
// folder, nothing else; `refused` members left out.
stArchiveListing ExpectListedAsExtracted(const fs::path& archive, const std::map<std::string, Entry>& theirs,
                                         std::uint64_t refused)
{
    stArchiveListing listing;
    wxString password;
    ListArchiveMembers(archive.string(), korta_util::ArchiveKindOfName(archive.string()), listing, password, nullptr);
    EXPECT_TRUE(listing.sError.empty()) << listing.sError;
    EXPECT_EQ(listing.nRefused, refused);
    std::map<std::string, Entry> listed = Listed(listing);
    for (const std::string& empty : EmptyFolders(theirs))
        EXPECT_TRUE(listed.count(empty) && listed[empty].folder) << empty;
    for (const auto& [path, e] : theirs) {
        if (!e.folder) {
            EXPECT_TRUE(listed.count(path) && listed[path] == e) << path << " " << listed[path].size;
        }
    }
    for (const auto& [path, e] : listed)
        EXPECT_TRUE(theirs.count(path)) << path;
    return listing;
}

void ExpectSameFiles(const fs::path& ours, const fs::path& theirs)
{
    EXPECT_EQ(Tool("diff -rq --no-dereference -x '*.vdpart~' " + Quoted(ours) + " " + Quoted(theirs) + " >&2"), 0);
    for (auto it = fs::recursive_directory_iterator(theirs); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file() || it->is_symlink())
            continue;
        const fs::path mine = ours / fs::relative(it->path(), theirs);
        struct stat a {}, b {};
        ASSERT_EQ(::stat(mine.c_str(), &a), 0) << mine;
        ASSERT_EQ(::stat(it->path().c_str(), &b), 0);
        EXPECT_EQ(a.st_mtime, b.st_mtime) << mine;
    }
}

// Unpacks the whole tar-family archive into `out` and checks it against what the real tar extracted into
// `reference`. Extraction makes folders only for the files it writes (the listing shows the empty ones), so the
// reference loses its empty folders.
void ExpectUnpackedAsTheRealTar(const fs::path& archive, const fs::path& out, const fs::path& reference)
{
    vdxTarUntar tar(1, false);
    wxString all;
    ASSERT_EQ(tar.UnPackTo(archive.string(), all, wxString(out.string()).wc_str(), 0, ""), 1) << tar.LastError();
    ASSERT_EQ(Tool("find " + Quoted(reference) + " -type d -empty -delete"), 0);
    ExpectSameFiles(out, reference);
}

struct TarRow {
    const char* name;   // the archive's file name, which gives its kind
    const char* format; // tar's --format
    const char* filter; // tar's compression option
};

const TarRow kTarRows[] = {
    {"gnu.tar", "gnu", ""},          {"gnu.tar.gz", "gnu", "-z"},      {"gnu.tbz", "gnu", "-j"},
    {"pax.tar", "pax", ""},          {"pax.tgz", "pax", "-z"},         {"pax.tar.bz2", "pax", "-j"},
    {"ustar.tar", "ustar", ""},      {"oldgnu.tar.gz", "oldgnu", "-z"},
};

// Makes the hard tree in src/top, the archive of the row from it (holes kept as holes, members in name order, so
// that sparse.bin holds the data its link sparse.link stands for) and what the real tar
// extracts from that, less its symbolic links unless asked to keep them.
void MakeTar(const vdtest::TempDir& dir, const TarRow& row, fs::path& archive, fs::path& reference,
             bool keepLinks = false)
{
    MakeHardTree(dir / "src", std::string(row.format) != "ustar");
    archive = dir / row.name;
    reference = dir / (std::string("ref-") + row.name);
    fs::create_directories(reference);
    // ustar has no sparse form: its archive holds the holes as zeros.
    const std::string sparse = std::string(row.format) == "ustar" ? "" : " -S";
    ASSERT_EQ(Tool(std::string("LC_ALL=C tar -C ") + Quoted(dir / "src") + " --sort=name --format=" + row.format + sparse + " " + row.filter +
                  " -cf " + Quoted(archive) + " top"),
              0);
    ASSERT_EQ(Tool(std::string("LC_ALL=C tar ") + row.filter + " -xf " + Quoted(archive) + " -C " + Quoted(reference)), 0);
    if (!keepLinks) {
        ASSERT_EQ(Tool("find " + Quoted(reference) + " -type l -delete"), 0);
    }
}

TEST(RealToolArchives, TarListingAndExtractionMatchTheRealTar)
{
    for (const TarRow& row : kTarRows) {
        SCOPED_TRACE(row.name);
        vdtest::TempDir dir;
        fs::path archive, reference;
        MakeTar(dir, row, archive, reference);
        const std::map<std::string, Entry> theirs = Extracted(reference);

        EXPECT_EQ(vd_archive::ArchiveStartTrouble(archive.string()), "");
        const stArchiveListing listing = ExpectListedAsExtracted(archive, theirs, 1); // the symbolic link left out
        for (const stArchiveMember& m : listing.members) {
            if (!m.bFolder) {
                EXPECT_EQ(m.when.GetTicks(), kWhen) << m.sPath;
            }
        }

        ExpectUnpackedAsTheRealTar(archive, dir / "all", reference);
        vdxTarUntar tar(1, false);
        // One member at a time, as opening a pair of the folder compare takes it out.
        for (const std::string one : {"top/sparse.bin", "top/hard.txt", "top/lat\xe9.txt"}) {
            wxString wanted(one.c_str(), vd_archive::MemberNameBytes());
            const fs::path out = dir / "one";
            fs::remove_all(out);
            ASSERT_EQ(tar.UnPackTo(archive.string(), wanted, wxString(out.string()).wc_str(), 0, ""), 1)
                << tar.LastError();
            EXPECT_EQ(Tool("cmp " + Quoted(out / one) + " " + Quoted(reference / one)), 0) << one;
            // A bzip2 tar is measured as one compressed file, not by member.
            if (std::string(row.filter) == "-j")
                continue;
            EXPECT_EQ(tar.GetArchiveDetails(wanted, archive.string(), 0, 0),
                      static_cast<std::int64_t>(fs::file_size(reference / one)));
        }
    }
}

// What `tar -tv` says of each member, a line each, less the members of `gone`.
std::vector<std::string> TarLines(const fs::path& archive, const std::vector<std::string>& gone = {})
{
    const std::string out = vdtest::CommandOutput("LC_ALL=C tar --full-time --numeric-owner -tvf " + Quoted(archive));
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = out.substr(at, end - at);
        bool dropped = false;
        for (const std::string& g : gone)
            dropped = dropped || line.find(" " + g) != std::string::npos;
        if (!dropped)
            lines.push_back(line);
    }
    return lines;
}

std::uint64_t Inode(const fs::path& p)
{
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(RealToolArchives, ATarWrittenAnewKeepsWhatTheRealTarSawAndTakesTheChanges)
{
    for (const TarRow& row : kTarRows) {
        SCOPED_TRACE(row.name);
        vdtest::TempDir dir;
        fs::path archive, reference;
        // Symbolic links count here: the real tar extracts both archives.
        MakeTar(dir, row, archive, reference, true);
        const std::vector<std::string> gone = {"top/zero.bin", "top/empty-folder", "top/sparse.bin"};
        // The link to the deleted sparse file becomes a file of its own, checked by its bytes below.
        const std::vector<std::string> before =
            TarLines(archive, {"top/zero.bin", "top/empty-folder/", "top/sparse.bin", "top/sparse.link"});

        // A merge put top/added.txt into the unpack folder; zero.bin, the sparse file and the empty folder are
        // deleted.
        const fs::path unpack = dir / "unpack";
        fs::create_directories(unpack / "top");
        ASSERT_EQ(Tool("printf 'added\\n' > " + Quoted(unpack / "top/added.txt") + " && chmod 640 " +
                       Quoted(unpack / "top/added.txt") + " && touch -d @1500000000 " + Quoted(unpack / "top/added.txt")),
                  0);
        fs::copy_file(unpack / "top/added.txt", reference / "top/added.txt");
        std::vector<stMergeOperations> ops(gone.size());
        for (std::size_t i = 0; i < ops.size(); ++i) {
            ops[i].sPathFrom = archive.string();
            ops[i].sFileName = gone[i];
            ops[i].btMode = kMergeOpDelete;
        }
        vdxTarUntar tar(1, false);
        ASSERT_EQ(tar.UpdateTarArchive(unpack.string(), archive.string(), ops), 1) << tar.LastError();

        std::vector<std::string> after = TarLines(archive, {"top/sparse.link"});
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(std::vector<std::string>(after.begin(), after.end() - 1), before);
        EXPECT_EQ(after.back().substr(0, 10), "-rw-r-----");
        EXPECT_NE(after.back().find(" 6 2017-07-14 "), std::string::npos) << after.back();
        EXPECT_NE(after.back().find(" top/added.txt"), std::string::npos) << after.back();

        // The kept link keeps its target's sparse form: the 3 MB file's holes are not written out.
        if (std::string(row.format) != "ustar") {
            const std::string filter = row.filter;
            const std::string unpacked = filter == "-z" ? "gzip -dc " : filter == "-j" ? "bzip2 -dc " : "cat ";
            EXPECT_LT(std::stoull(vdtest::CommandOutput(unpacked + Quoted(archive) + " | wc -c")), 1000000u);
        }
        const fs::path again = dir / "again";
        fs::create_directories(again);
        ASSERT_EQ(Tool(std::string("tar ") + row.filter + " -xf " + Quoted(archive) + " -C " + Quoted(again)), 0);
        for (const std::string& g : gone)
            fs::remove(reference / g);
        EXPECT_EQ(Tool("diff -r --no-dereference " + Quoted(reference) + " " + Quoted(again) + " >&2"), 0);
        EXPECT_EQ(fs::read_symlink(again / "top/sym.txt"), "plain.txt");
        EXPECT_EQ(Inode(again / "top/hard.txt"), Inode(again / "top/plain.txt"));
        EXPECT_FALSE(fs::exists(unpack / "top/added.txt")); // packed, so gone from the unpack folder
    }
}

struct ZipRow {
    const char* name; // .zip or .jar
    std::string make; // run in src, writing OUT
    bool unzipWarns = false; // unzip says it found bytes ahead of the archive (its exit code 1) and reads on
};

// Python's zipfile with zip64 records on every member, folders written after the files they hold.
const char* const kZip64Script =
    "import os, sys, zipfile\n"
    "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
    "folders = []\n"
    "for root, dirs, files in os.walk('top'):\n"
    "    folders.append(root)\n"
    "    for f in files:\n"
    "        p = os.path.join(root, f)\n"
    "        if not os.path.islink(p) and f.isprintable():  # zipfile names only in UTF-8\n"
    "            with z.open(zipfile.ZipInfo.from_file(p), 'w', force_zip64=True) as out:\n"
    "                out.write(open(p, 'rb').read())\n"
    "for d in reversed(folders):\n"
    "    z.write(d)\n"
    "z.close()\n";

TEST(RealToolArchives, ZipListingAndExtractionMatchTheRealUnzip)
{
    const ZipRow rows[] = {
        {"links-stored.zip", "zip -qry OUT top"},
        {"links-followed.zip", "zip -qr OUT top"},
        {"no-folders.jar", "zip -qrD OUT top"},
        {"stored.zip", "zip -qry0 OUT top"},
        {"zip64.zip", "python3 ../zip64.py OUT"},
        // A self-extracting archive: a program, then the zip, its offsets made to count from the file's start.
        {"self-extracting.zip", "printf '#!/bin/sh\\necho unpack\\n' > ../stub && head -c 3000 /dev/zero >> ../stub && "
                                "zip -qry ../inner.zip top && cat ../stub ../inner.zip > ../sfx && zip -qA ../sfx && "
                                "mv ../sfx OUT"},
        // The same joined and no more: every offset is short by the program's size.
        {"self-extracting-by-cat.zip",
         "printf '#!/bin/sh\\necho unpack\\n' > ../stub && head -c 3000 /dev/zero >> ../stub && "
         "zip -qry ../inner.zip top && cat ../stub ../inner.zip > OUT",
         true},
    };
    for (const ZipRow& row : rows) {
        SCOPED_TRACE(row.name);
        vdtest::TempDir dir;
        MakeHardTree(dir / "src", true);
        dir.write("zip64.py", kZip64Script);
        const fs::path archive = dir / row.name;
        const fs::path reference = dir / "ref";
        ASSERT_EQ(Tool("cd " + Quoted(dir / "src") + " && " + Recipe(row.make, archive)), 0);
        const std::string unzip = "unzip -q " + Quoted(archive) + " -d " + Quoted(reference);
        ASSERT_EQ(Tool(row.unzipWarns ? unzip + " 2>/dev/null; [ $? = 1 ]" : unzip), 0);
        const bool linkStored = vdtest::CommandOutput("unzip -Z " + Quoted(archive)).find("\nl") != std::string::npos;
        ASSERT_EQ(Tool("find " + Quoted(reference) + " -type l -delete"), 0);
        const std::map<std::string, Entry> theirs = Extracted(reference);

        // What a double click on the archive's row asks first.
        EXPECT_EQ(vd_archive::ArchiveStartTrouble(archive.string()), "");
        ExpectListedAsExtracted(archive, theirs, linkStored ? 1 : 0);

        CUnzipZip zip(1, false);
        wxString all = (dir / "all").string();
        ASSERT_EQ(zip.Unzip("", wxString(archive.string()).wc_str(), &all, 0, ""), 1) << zip.LastError();
        zip.CloseUnzip();
        ASSERT_EQ(Tool("find " + Quoted(reference) + " -type d -empty -delete"), 0);
        ExpectSameFiles(dir / "all", reference);
        for (const std::string& one : {std::string("top/sparse.bin"), std::string("top/lat\xe9.txt"), "top/" + kLongDir + "/" + kLongFile}) {
            if (!fs::exists(reference / one))
                continue;
            wxString into = (dir / "one").string();
            fs::remove_all(dir / "one");
            ASSERT_EQ(zip.Unzip("", wxString(archive.string()).wc_str(), &into, 0, wxString(one.c_str(), vd_archive::MemberNameBytes())), 1)
                << zip.LastError();
            zip.CloseUnzip();
            EXPECT_EQ(Tool("cmp " + Quoted(dir / "one" / one) + " " + Quoted(reference / one)), 0) << one;
        }
    }
}

// A stored member of four bytes whose zip64 records claim 5 GiB, with its checksum, written record by record.
const char* const kClaimedZip64Script =
    "import struct, sys, zlib\n"
    "name, data, claim = b'huge.bin', b'tiny', 5 << 30\n"
    "crc = zlib.crc32(data)\n"
    "extra = struct.pack('<HHQ', 1, 8, claim)\n"
    "local = struct.pack('<IHHHHHIIIHH', 0x04034b50, 45, 0, 0, 0, 0x21, crc, 4, 0xffffffff, len(name), len(extra))\n"
    "body = local + name + extra + data\n"
    "central = struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 0x031e, 45, 0, 0, 0, 0x21, crc, 4, 0xffffffff,\n"
    "                      len(name), len(extra), 0, 0, 0, 0o100644 << 16, 0) + name + extra\n"
    "end = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, 1, 1, len(central), len(body), 0)\n"
    "open(sys.argv[1], 'wb').write(body + central + end)\n";

// The size `tar -tv` or `unzip -Z` gives the one member named `name`.
std::uint64_t ToolSize(const std::string& listing, const std::string& name)
{
    const std::size_t line = listing.find(name);
    if (line == std::string::npos)
        return 0;
    const std::size_t start = listing.rfind('\n', line) + 1;
    std::vector<std::string> words;
    std::string word;
    for (char c : listing.substr(start, line - start) + " ") {
        if (c != ' ' && c != '\t') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // tar: mode, owner, size, date, time; unzip: mode, version, system, size, ...
    return std::stoull(words.at(words.at(1).find('/') != std::string::npos ? 2 : 3));
}

TEST(RealToolArchives, SizesPastFourAndEightGibibytesAreListedAndMeasuredButNeverWrittenPastTheLimits)
{
    vdtest::TempDir dir;
    ASSERT_EQ(Tool("mkdir -p " + Quoted(dir / "src") + " && cd " + Quoted(dir / "src") +
                   " && truncate -s 5G five.bin && truncate -s 9G nine.bin && printf end | dd of=nine.bin bs=1 "
                   "seek=$((9 * 1024 * 1024 * 1024 - 3)) conv=notrunc 2>/dev/null"),
              0);
    struct Row {
        const char* name;
        std::string make;
        const char* member;
    };
    dir.write("claim.py", kClaimedZip64Script);
    const std::string src = Quoted(dir / "src");
    const Row rows[] = {
        {"gnu.tar", "tar -C " + src + " --format=gnu -S -cf OUT five.bin nine.bin", "nine.bin"},
        {"pax.tar.gz", "tar -C " + src + " --format=pax -S -czf OUT five.bin nine.bin", "nine.bin"},
        {"pax01.tar", "tar -C " + src + " --format=pax --sparse-version=0.1 -cf OUT five.bin nine.bin", "five.bin"},
        {"claimed.zip", "python3 " + Quoted(dir / "claim.py") + " OUT", "huge.bin"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path archive = dir / row.name;
        ASSERT_EQ(Tool(Recipe(row.make, archive)), 0);
        const bool zip = archive.extension() == ".zip";
        const std::string theirs = vdtest::CommandOutput((zip ? "unzip -Z " : "tar -tvf ") + Quoted(archive));
        const std::uint64_t size = ToolSize(theirs, row.member);
        EXPECT_GT(size, 4ull << 30) << theirs;

        stArchiveListing listing;
        wxString password;
        ListArchiveMembers(archive.string(), korta_util::ArchiveKindOfName(archive.string()), listing, password, nullptr);
        EXPECT_TRUE(listing.sError.empty()) << listing.sError;
        std::map<std::string, Entry> listed = Listed(listing);
        EXPECT_EQ(listed[row.member].size, size);

        const fs::path out = dir / (std::string("out-") + row.name);
        wxString wanted = row.member;
        if (zip) {
            CUnzipZip unzip(1, false);
            ASSERT_EQ(unzip.OpenUnzip(wxString(archive.string()).wc_str()), 1);
            EXPECT_EQ(unzip.GetZipDetails(wanted, 0, 0), static_cast<std::int64_t>(size));
            unzip.CloseUnzip();
            wxString into = out.string();
            EXPECT_EQ(unzip.Unzip("", wxString(archive.string()).wc_str(), &into, 0, wanted), 0);
            EXPECT_TRUE(unzip.LastError().Contains("4 GiB")) << unzip.LastError();
        } else {
            vdxTarUntar tar(1, false);
            EXPECT_EQ(tar.GetArchiveDetails(wanted, archive.string(), 0, 0), static_cast<std::int64_t>(size));
            EXPECT_EQ(tar.UnPackTo(archive.string(), wanted, wxString(out.string()).wc_str(), 0, ""), 0);
            EXPECT_TRUE(tar.LastError().Contains("limits")) << tar.LastError();
        }
        EXPECT_TRUE(!fs::exists(out) || vdtest::Tree(out).empty());
    }
}

// Takes everything out of the archive as the folder compare would: true when listing and extraction both say it
// is whole. `out` then holds what was written.
bool TakesOutWhole(const fs::path& archive, const fs::path& out, wxString& why)
{
    stArchiveListing listing;
    wxString password;
    const unsigned long kind = korta_util::ArchiveKindOfName(archive.string());
    ListArchiveMembers(archive.string(), kind, listing, password, nullptr);
    why = listing.sError;
    int result = 0;
    wxString into = out.string();
    if (kind == korta_util::VD_ARCHIVE_ZIP) {
        CUnzipZip zip(1, false);
        result = zip.Unzip("", wxString(archive.string()).wc_str(), &into, 0, "");
        zip.CloseUnzip();
        why += zip.LastError();
    } else {
        vdxTarUntar tar(1, false);
        // A single compressed file is taken out under its one name.
        wxString wanted = archive.extension() == ".tar" || archive.string().find(".tar.") != std::string::npos ||
                                  archive.extension() == ".tgz" || archive.extension() == ".tbz"
                              ? wxString()
                              : wxString("data.txt");
        result = tar.UnPackTo(archive.string(), wanted, wxString(out.string()).wc_str(), 0, "");
        why += tar.LastError();
    }
    return listing.sError.empty() && result == 1;
}

TEST(RealToolArchives, CutOrDamagedArchivesAreToldAndNeverShowWrongBytesAsWhole)
{
    vdtest::TempDir dir;
    std::mt19937 random(20270104);
    std::string text;
    while (text.size() < 300000)
        text += "line " + std::to_string(random() % 100000) + " of the member\n";
    dir.write("src/data.txt", text);
    dir.write("src/more/second.txt", text.substr(1000, 5000));
    const std::string src = Quoted(dir / "src");
    struct Row {
        const char* name;
        std::string make;
        bool checked; // the format checks its data, so a changed byte is found
        // ...but only by the checksum at the stream's end, after the members before it were written
        bool checkedAtEnd = false;
    };
    const Row rows[] = {
        {"a.tar", "tar -C " + src + " -cf OUT data.txt more", false},
        {"a.tar.gz", "tar -C " + src + " -czf OUT data.txt more", true, true},
        {"a.tbz", "tar -C " + src + " -cjf OUT data.txt more", true},
        {"a.zip", "cd " + src + " && zip -qr OUT data.txt more", true},
        {"data.txt.gz", "gzip -c " + Quoted(dir / "src/data.txt") + " > OUT", true},
        {"data.txt.bz2", "bzip2 -c " + Quoted(dir / "src/data.txt") + " > OUT", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path whole = dir / row.name;
        ASSERT_EQ(Tool(Recipe(row.make, whole)), 0);
        const std::string bytes = vdtest::readBytes(whole);
        const std::string plain = whole.extension() == ".tar" ? "plain" : "";
        for (int trial = 0; trial < 10; ++trial) {
            std::string damaged = bytes;
            std::string what;
            if (trial < 5) {
                // A plain tar cut at a record's edge, or in its closing zeros, is a shorter whole archive.
                std::size_t cut = 16 + random() % (plain.empty() ? bytes.size() - 17 : bytes.size() / 2);
                if (!plain.empty() && cut % 512 == 0)
                    ++cut;
                damaged.resize(cut);
                what = "cut at " + std::to_string(cut);
            } else if (row.checked) {
                // Past the headers that name and date the stream, whose bytes nothing checks.
                const std::size_t at = 64 + random() % (bytes.size() - 128);
                damaged[at] = static_cast<char>(damaged[at] ^ (1 + random() % 255));
                what = "byte " + std::to_string(at) + " changed";
            } else {
                continue;
            }
            SCOPED_TRACE(what);
            const fs::path archive = dir / "trial" / row.name;
            fs::create_directories(archive.parent_path());
            dir.write("trial/" + std::string(row.name), damaged);
            const fs::path out = dir / "trial-out";
            fs::remove_all(out);
            wxString why;
            const bool whole = TakesOutWhole(archive, out, why);
            if (trial < 5 || row.checked) {
                EXPECT_FALSE(whole) << "told as whole";
                EXPECT_FALSE(why.empty());
            }
            // Nor is it written anew as if whole, with the damage under a fresh checksum.
            if (std::string(row.name).rfind("a.t", 0) == 0) { // the tar kinds
                std::vector<stMergeOperations> ops(1);
                ops[0].sPathFrom = archive.string();
                ops[0].sFileName = "more/second.txt";
                ops[0].btMode = kMergeOpDelete;
                vdxTarUntar tar(1, false);
                if (trial < 5 || row.checked) {
                    EXPECT_EQ(tar.UpdateTarArchive("", archive.string(), ops), 0);
                }
                if (!tar.LastError().empty()) {
                    EXPECT_EQ(vdtest::readBytes(archive), damaged);
                }
            }
            // Whatever was written under a member's own name holds its bytes; a member written before the
            // stream's checksum told of a changed byte is the one exception, and the damage was told above.
            const bool changedByte = what.rfind("byte", 0) == 0;
            for (const auto& [name, content] : {std::pair<std::string, std::string>{"data.txt", text},
                                                 {"more/second.txt", text.substr(1000, 5000)}}) {
                if (fs::exists(out / name) && !(row.checkedAtEnd && changedByte)) {
                    EXPECT_TRUE(vdtest::readBytes(out / name) == content) << name;
                }
            }
        }
    }
}

TEST(RealToolArchives, FoldersAfterTheirFilesOrNotListedAndRepeatedMembersReadAsTheRealTarReadsThem)
{
    struct Row {
        const char* name;
        const char* make; // run in src, writing OUT
    };
    const Row rows[] = {
        {"folders-last.tar", "tar --no-recursion -cf OUT top/d/e/f.txt top/d/g.txt top/d/e/ top/d/ top/empty/ top/"},
        {"no-folders.tar.gz", "tar --no-recursion -czf OUT top/d/e/f.txt top/d/g.txt"},
        // The second copy of g.txt, appended later, is the one extraction leaves.
        {"repeated.tar", "tar -cf OUT top && printf 'second copy' > top/d/g.txt && touch -d @1600000000 top/d/g.txt && "
                         "tar -rf OUT top/d/g.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vdtest::TempDir dir;
        ASSERT_EQ(Tool("mkdir -p " + Quoted(dir / "src/top/d/e") + " " + Quoted(dir / "src/top/empty") + " && cd " +
                       Quoted(dir / "src") + " && printf f > top/d/e/f.txt && printf first > top/d/g.txt && "
                       "find . -exec touch -d @1600000000 {} +"),
                  0);
        const fs::path archive = dir / row.name;
        const fs::path reference = dir / "ref";
        fs::create_directories(reference);
        ASSERT_EQ(Tool("cd " + Quoted(dir / "src") + " && " + Recipe(row.make, archive)), 0);
        ASSERT_EQ(Tool("tar -xf " + Quoted(archive) + " -C " + Quoted(reference)), 0);
        const std::map<std::string, Entry> theirs = Extracted(reference);
        // An empty folder the archive does not list is no folder the real tar makes either.
        ExpectListedAsExtracted(archive, theirs, 0);
        ExpectUnpackedAsTheRealTar(archive, dir / "all", reference);
    }
}

} // namespace
