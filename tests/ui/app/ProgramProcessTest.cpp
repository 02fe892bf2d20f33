// The program as scripts and a desktop run it: quick checks and output files without a display, version and
// help, and later invocations handing their files to the instance already running.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <wx/utils.h>

#include "app/InstanceChannel.h"
#include "app/SessionOpener.h"
#include "app/StartupSession.h"
#include "config/Config.h"
#include "config/RunFolder.h"
#include "session/SessionDetails.h"
#include "session/SessionProp.h"
#include "support/DocumentFixtures.h"
#include "support/OwnDisplay.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "ProcessWindows.h"
#include "ProgramProcesses.h"

namespace {

using vdtest::TempDir;
using namespace vdtest;
namespace fs = std::filesystem;

// No display and a locale without UTF-8: what a script under cron gives the program.
const ProcessEnv kScriptEnv = {
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"LANG", "C"}, {"LC_ALL", std::nullopt}};

// A running instance on the home's channel that keeps every request handed to it.
class ListeningInstance {
public:
    bool Listen(const SingleInstanceHome& home) { return server_.Create(home.Service()); }
    std::vector<InstanceRequest> Requests()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return got_;
    }

private:
    std::mutex lock_;
    std::vector<InstanceRequest> got_;
    InstanceChannelServer server_{[this](const InstanceRequest& r) {
        std::lock_guard<std::mutex> hold(lock_);
        got_.push_back(r);
        return true;
    }};
};

TEST(ProgramProcess, QuickCheckRunsWithoutADisplay)
{
    TempDir dir;
    const std::string big(3 * 1024 * 1024, 'x');
    std::string last = big;
    last.back() = 'y';
    dir.write("a.bin", big);
    dir.write("b.bin", big);
    dir.write("c.bin", last);
    dir.write("d.bin", big + "z");
    dir.write("é ü.txt", big);
    fs::path unreadable = dir / "locked";
    if (::geteuid() == 0)
        fs::create_directory(unreadable); // root reads any file; a folder cannot be read as one
    else
        ::chmod(dir.write("locked", "x").c_str(), 0);
    fs::create_directory(dir / "out");
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out, errPart;
    };
    const Row rows[] = {
        {"equal files", {"-qc", "a.bin", "b.bin"}, 0, "Same\n", ""},
        {"last byte differs", {"-qc", "a.bin", "c.bin"}, 1, "Different\n", ""},
        {"different sizes", {"-qc", "a.bin", "d.bin"}, 1, "Different\n", ""},
        {"non-ASCII name in a C locale", {"-qc", "é ü.txt", "a.bin"}, 0, "Same\n", ""},
        {"missing file", {"-qc", "a.bin", "missing.bin"}, 2, "", (dir / "missing.bin").string()},
        {"unreadable file", {"-qc", unreadable.filename().string(), "a.bin"}, 2, "", unreadable.string()},
        {"version", {"-v"}, 0, "Veldane Version 21.00.0.18\n", ""},
        {"unknown switch", {"-nosuch"}, 2, "", "nosuch"},
        {"binary report onto a folder", {"-p", "-op", "out", "a.bin", "c.bin"}, 2, "", "Cannot open temp file"},
    };
    for (const Row& row : rows) {
        const Outcome r = RunVdx(row.args, dir.path(), kScriptEnv);
        EXPECT_EQ(r.status, row.status) << row.name << ": " << r.err;
        EXPECT_EQ(r.out, row.out) << row.name;
        if (row.errPart.empty())
            EXPECT_EQ(r.err, "") << row.name;
        else
            EXPECT_NE(r.err.find(row.errPart), std::string::npos) << row.name << ": " << r.err;
    }
    // A report that cannot be written leaves the folder in its place as it was.
    EXPECT_TRUE(fs::is_directory(dir / "out"));
    EXPECT_TRUE(fs::is_empty(dir / "out"));
    const Outcome help = RunVdx({"-h"}, dir.path(), kScriptEnv);
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"-qc", "--quick-diff", "-gitdt", "files to open", "-title1"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

TEST(ProgramProcess, SecondInvocationHandsOverItsFilesWhole)
{
    SingleInstanceHome h;
    TempDir work;
    work.write("a b.txt", "one\n");
    work.write("say \"hi\".txt", "two\n");
    work.write("sub/rel.txt", "three\n");
    std::mutex lock;
    std::vector<InstanceRequest> got;
    CCmdLineProcessor processor;
    RecordedSessions sessions;
    int last = 3;
    InstanceChannelServer server([&](const InstanceRequest& r) {
        std::lock_guard<std::mutex> hold(lock);
        got.push_back(r);
        HandleInstanceRequest(r, processor, sessions, last);
        return true;
    });
    ASSERT_TRUE(server.Create(h.Service()));

    const Outcome quoted = RunVdx({"-i", (work / "a b.txt").string(), "say \"hi\".txt"}, work.path(), h.Env());
    EXPECT_EQ(quoted.status, 0) << quoted.err;
    const Outcome relative = RunVdx({"rel.txt", "../a b.txt"}, work / "sub", h.Env());
    EXPECT_EQ(relative.status, 0) << relative.err;

    std::lock_guard<std::mutex> hold(lock);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].args, (std::vector<wxString>{"-i", (work / "a b.txt").string(), "say \"hi\".txt"}));
    ASSERT_EQ(sessions.Sessions().size(), 2u);
    const vdSessionDetails& first = *sessions.Sessions()[0]->GetSessionDetails();
    EXPECT_EQ(first.GetFileName(1), wxString((work / "a b.txt").string()).ToStdWstring());
    EXPECT_EQ(first.GetFileName(2), wxString((work / "say \"hi\".txt").string()).ToStdWstring());
    EXPECT_EQ(first.m_stTMSIgnoreOptions.m_bIgnoreCase, 1);
    const vdSessionDetails& second = *sessions.Sessions()[1]->GetSessionDetails();
    EXPECT_EQ(second.GetFileName(1), wxString((work / "sub/rel.txt").string()).ToStdWstring());
    EXPECT_EQ(second.GetFileName(2), wxString((work / "a b.txt").string()).ToStdWstring());
}

// Without a locale in the environment (scripts, services) names are still taken as UTF-8, as the runs without
// windows take them: the instance gets the name the user typed, not its bytes one by one.
TEST(ProgramProcess, NamesAreTakenAsUtf8WithoutALocale)
{
    SingleInstanceHome h;
    TempDir work;
    const wxString name = wxString::FromUTF8("\xc3\xbcn\xc3\xaf.txt");
    work.write(name.ToStdString(wxConvUTF8), "one\n");
    work.write("b.txt", "two\n");
    ListeningInstance instance;
    ASSERT_TRUE(instance.Listen(h));
    ProcessEnv env = h.Env();
    for (const char* variable : {"LANG", "LC_ALL", "LC_CTYPE"})
        env[variable] = std::nullopt;

    const Outcome run = RunVdx({name.ToStdString(wxConvUTF8), "b.txt"}, work.path(), env);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<InstanceRequest> got = instance.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].args, (std::vector<wxString>{name, "b.txt"}));
}

TEST(ProgramProcess, OutputFilesAreWrittenByTheInvokingProcessWithoutADisplay)
{
    // An instance is listening: an output run must neither hand its files over nor need it.
    SingleInstanceHome h;
    ListeningInstance instance;
    ASSERT_TRUE(instance.Listen(h));
    auto env = h.Env();
    env.insert(kScriptEnv.begin(), kScriptEnv.end());
    TempDir work;
    work.write("a.txt", "same\nold\n");
    work.write("b.txt", "same\nnew\n");
    work.write("copy.txt", "same\nold\n");
    work.write("é ü.txt", "same\nGröße ✓\n");
    work.write("a.csv", "id,name\n1,ab\n2,cd\n");
    work.write("b.csv", "id,name\n1,ab\n2,XY\n");
    work.write("left/same", "1\n");
    work.write("left/diff", "1\n");
    work.write("left/only", "x\n");
    work.write("right/same", "1\n");
    work.write("right/diff", "22\n");
    // One time for the folder files: times count to the millisecond, and "diff" is to differ in content alone.
    const fs::file_time_type stamp = fs::last_write_time(work / "left/same");
    for (const char* name : {"left/diff", "left/only", "right/same", "right/diff"})
        fs::last_write_time(work / name, stamp);
    work.write("a.bin", std::string("ab\0d", 4));
    work.write("b.bin", std::string("aX\0d!", 5));
    work.write("conflict.txt", "top\n<<<<<<< HEAD\nours\n=======\ntheirs\n>>>>>>> topic\nend\n");
    fs::create_directory(work / "sub");
    struct Row {
        const char* name;
        std::vector<std::string> args;
        fs::path cwd;
        int status;
        std::string errPart;
        fs::path report;
        std::vector<std::string> reportParts;
    };
    const Row rows[] = {
        {"equal files", {"-o", "equal.txt", "a.txt", "copy.txt"}, work.path(), 0, "", work / "equal.txt",
         {"The files are identical"}},
        {"different files", {"-o", "diff.txt", "a.txt", "b.txt"}, work.path(), 0, "", work / "diff.txt",
         {"2\t* \told\n \t* \tnew\n"}},
        {"relative paths from another folder", {"-o", "../rel.txt", "../a.txt", "../b.txt"}, work / "sub", 0, "",
         work / "rel.txt", {"[ 1 ] " + (work / "a.txt").string()}},
        {"non-ASCII lines and names in a C locale", {"-o", "résumé.txt", "a.txt", "é ü.txt"}, work.path(), 0, "",
         work / "résumé.txt", {"[ 2 ] " + (work / "é ü.txt").string(), "\t* \tGröße ✓\n"}},
        {"missing file", {"-o", "missing.txt", "a.txt", "gone.txt"}, work.path(), 2, (work / "gone.txt").string(),
         work / "missing.txt", {}},
        {"tables", {"-tb", "-o", "table.txt", "a.csv", "b.csv"}, work.path(), 0, "", work / "table.txt",
         {"  \t  \t|A | B  |\n1 \t  \t|id|name|\n2 \t  \t|1 |ab  |\n=======\n3 \t* \t|2 |cd  |\n \t* \t|2 |XY  |\n",
          "Report type:All (Matching and Differences)\n"}},
        {"tables' differences only", {"-tb", "-ne", "-o", "table-ne.txt", "a.csv", "b.csv"}, work.path(), 0, "",
         work / "table-ne.txt",
         {"  \t  \t|A | B  |\n=======\n3 \t* \t|2 |cd  |\n \t* \t|2 |XY  |\n" + std::string(120, '-'),
          "Report type:Different columns\nDifferent rows\n"}},
        {"folders", {"-d", "-dmf", "-o", "folders.txt", "left", "right"}, work.path(), 0, "", work / "folders.txt",
         {"\n| File/Folder | Size | Date ", "\n|   |only ", "\n|   |same ", "Content Different: 1  1\n"}},
        {"fast binary", {"-p", "-o", "binary.txt", "a.bin", "b.bin"}, work.path(), 0, "", work / "binary.txt",
         {"[ 2 ] " + (work / "b.bin").string(), std::string(120, '-') + "\n" + std::string(120, '-') + "\n",
          "\n\n1 : 2 Byte(s) diff   \n3 Byte(s) match   \n4 : 5 Byte(s) total   \n" + std::string(120, '-')}},
        {"smart binary of one file twice", {"-x", "-o", "smart.txt", "a.bin", "a.bin"}, work.path(), 0, "",
         work / "smart.txt", {"\nThe files are identical\n\n"}},
        {"binary report into a missing folder", {"-p", "-o", "gone/binary.txt", "a.bin", "b.bin"}, work.path(), 2,
         "Cannot open temp file (No such file or directory): " + (work / "gone/binary.txt").string(),
         work / "gone/binary.txt", {}},
        {"Git conflict", {"-gitc", "-o", "git.txt", "conflict.txt"}, work.path(), 0, "", work / "git.txt",
         {"2\t* \tours\n \t* \ttheirs\n", "1 : 1 Line(s) diff; 1 Git Conflict(s)\n"}},
        {"table report into a missing folder", {"-tb", "-o", "gone/table.txt", "a.csv", "b.csv"}, work.path(), 2,
         "Cannot open temp file (No such file or directory): " + (work / "gone/table.txt").string(),
         work / "gone/table.txt", {}},
    };
    for (const Row& row : rows) {
        const Outcome r = RunVdx(row.args, row.cwd, env);
        EXPECT_EQ(r.status, row.status) << row.name << ": " << r.err;
        EXPECT_EQ(r.out, "") << row.name;
        if (row.errPart.empty())
            EXPECT_EQ(r.err, "") << row.name;
        else
            EXPECT_NE(r.err.find(row.errPart), std::string::npos) << row.name << ": " << r.err;
        if (row.reportParts.empty()) {
            EXPECT_FALSE(fs::exists(row.report)) << row.name;
            continue;
        }
        const std::string report = vdtest::readBytes(row.report);
        for (const std::string& part : row.reportParts)
            EXPECT_NE(report.find(part), std::string::npos) << row.name << ": " << report;
        // Every line of the report ends with its line feed, the closing ruler too: as wide as a folder table, else
        // 120 columns.
        const std::size_t header = report.find("\n| File/Folder") + 1;
        const std::size_t width = row.args.front() == "-d" ? report.find('\n', header) - header : 120;
        const std::string ruler = "\n" + std::string(width, '-') + "\n";
        EXPECT_EQ(report.substr(report.size() - std::min(report.size(), ruler.size())), ruler) << row.name;
    }
    // Differences only leave the equal file out of a folder report.
    ASSERT_EQ(RunVdx({"-d", "-dmf", "-ne", "-o", "folders-ne.txt", "left", "right"}, work.path(), env).status, 0);
    const std::string differences = vdtest::readBytes(work / "folders-ne.txt");
    EXPECT_NE(differences.find("\n|   |diff "), std::string::npos) << differences;
    EXPECT_EQ(differences.find("\n|   |same "), std::string::npos) << differences;
    EXPECT_NE(differences.find("Report type:Just Differences\n"), std::string::npos) << differences;
    // Append mode adds each report after the last.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(RunVdx({"-op", "log.txt", "a.txt", "b.txt"}, work.path(), env).status, 0);
    const std::string log = vdtest::readBytes(work / "log.txt");
    const std::size_t first = log.find("Summary:");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find("Summary:", first + 1), std::string::npos) << log;
    EXPECT_TRUE(instance.Requests().empty()) << "an output run handed its command line to the running instance";
}

// A text in one of the encodings the inputs come in; every character here fits each of them.
std::string Encoded(const std::u32string& text, const std::string& encoding)
{
    std::string bytes;
    const auto put16 = [&](char32_t c, bool little) {
        const auto hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        bytes += little ? lo : hi;
        bytes += little ? hi : lo;
    };
    if (encoding == "utf-16le")
        bytes = "\xFF\xFE";
    else if (encoding == "utf-16be")
        bytes = "\xFE\xFF";
    for (const char32_t c : text) {
        if (encoding == "utf-16le" || encoding == "utf-16be") {
            put16(c, encoding == "utf-16le");
        } else if (encoding == "latin-1" || c < 0x80) {
            bytes += static_cast<char>(c);
        } else {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// Without a display both inputs are read at the same time, each decoded by its own worker: a pair in two
// encodings gives the report of the same texts in UTF-8, line for line.
TEST(ProgramProcess, InputsInTwoEncodingsGiveTheReportOfTheirTexts)
{
    TempDir work;
    // Long enough that the two reads overlap.
    std::u32string left, right;
    for (int i = 1; i <= 20000; ++i) {
        const std::string n = std::to_string(i);
        const std::u32string line = U"line " + std::u32string(n.begin(), n.end()) + U" café naïve über\n";
        left += line;
        right += i == 11 ? U"changed line été\n" : i == 501 ? std::u32string() : line;
        if (i == 1500)
            right += U"inserted à la carte\n";
    }
    const std::string ruler = std::string(120, '-') + "\n";
    // The report from its first ruler on: the header before it names the files and their times.
    const auto reportOf = [&](const std::string& leftEncoding, const std::string& rightEncoding) {
        const std::string a = "a-" + leftEncoding + ".txt", b = "b-" + rightEncoding + ".txt";
        work.write(a, Encoded(left, leftEncoding));
        work.write(b, Encoded(right, rightEncoding));
        const std::string out = leftEncoding + "-" + rightEncoding + ".txt";
        const Outcome r = RunVdx({"-o", out, a, b}, work.path(), kScriptEnv);
        EXPECT_EQ(r.status, 0) << leftEncoding << "/" << rightEncoding << ": " << r.err;
        EXPECT_EQ(r.err, "") << leftEncoding << "/" << rightEncoding;
        const std::string report = vdtest::readBytes(work / out);
        const std::size_t body = report.find(ruler);
        return body == std::string::npos ? "(no ruler in: " + report + ")" : report.substr(body);
    };
    const std::string utf8 = reportOf("utf-8", "utf-8");
    ASSERT_NE(utf8.find("\n11\t* \tline 11 café naïve über\n"), std::string::npos) << utf8;
    ASSERT_NE(utf8.find("\t* \tchanged line été\n"), std::string::npos) << utf8;
    ASSERT_NE(utf8.find("\t!>\tinserted à la carte\n"), std::string::npos) << utf8;
    ASSERT_NE(utf8.find("3 Block(s) diff"), std::string::npos) << utf8;
    const std::pair<const char*, const char*> pairs[] = {
        {"utf-16le", "latin-1"}, {"latin-1", "utf-16be"}, {"utf-16be", "utf-16le"}, {"utf-8", "latin-1"}};
    for (const auto& [l, r] : pairs)
        EXPECT_EQ(reportOf(l, r), utf8) << l << "/" << r;
}

TEST(ProgramProcess, DocumentsNamedWithoutASwitchAreComparedByTheirText)
{
    // Their bytes are zips with zero bytes in them: only the extension list tells that they compare as text.
    TempDir home, work;
    using vdtest::WordRun;
    ASSERT_TRUE(vdtest::MakeDocx(work / "old.docx",
                                 vdtest::WordBodyXml({WordRun("alpha"), WordRun("beta gamma"), WordRun("delta")})));
    ASSERT_TRUE(vdtest::MakeDocx(work / "new.docx",
                                 vdtest::WordBodyXml({WordRun("alpha"), WordRun("beta omega"), WordRun("delta")})));
    auto env = kScriptEnv;
    env["HOME"] = home.path().string();
    const Outcome r = RunVdx({"-o", "report.txt", "old.docx", "new.docx"}, work.path(), env);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string report = vdtest::readBytes(work / "report.txt");
    for (const char* part : {"\t* \tbeta gamma\n", "\t* \tbeta omega\n", "1 Block(s) diff"})
        EXPECT_NE(report.find(part), std::string::npos) << part << " in:\n" << report;
}

// The sessions an instance stored at its exit, read from its home: the two file names of each.
std::vector<std::pair<wxString, wxString>> StoredSessionFiles(const fs::path& home)
{
    std::vector<std::pair<wxString, wxString>> files;
    vdConfig::Cleanup();
    {
        ScopedEnv homeEnv("HOME", home.string());
        vdConfig::SetupPaths("", "");
        for (const wxString& s : vdConfig::Instance()->OpenFiles())
            files.emplace_back(SessionStringField(s, 4), SessionStringField(s, 5));
        vdConfig::Cleanup();
    }
    vdConfig::SetupPaths("", "");
    return files;
}

TEST(ProgramProcess, FirstInstanceReplacesAStaleSocketAndTakesHandOvers)
{
    SingleInstanceHome h;
    TempDir work;
    work.write("x.txt", "x\n");
    work.write("y.txt", "y\n");
    work.write("a b.txt", "one\n");
    work.write("say \"hi\".txt", "two\n");
    work.write("sub/rel.txt", "three\n");
    const wxString service = h.Service();
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, service.fn_str(), sizeof addr.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd); // nobody listens any more
    }
    TempDir io;
    const pid_t first = Start({"x.txt", "y.txt"}, work.path(), h.Env(), io / "out1", io / "err1");
    bool up = false;
    for (int i = 0; i < 600 && !up; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::vector<pid_t> shown = ProcessesWithWindows();
        up = Listening(service) && std::find(shown.begin(), shown.end(), first) != shown.end();
    }
    if (!up)
        Stop(first);
    ASSERT_TRUE(up) << vdtest::readBytes(io / "err1");

    // Each later invocation hands its files over and ends; the sender's own folder resolves relative names.
    struct Pair {
        std::vector<std::string> args;
        fs::path cwd;
        fs::path left, right;
    };
    std::vector<Pair> pairs = {
        {{(work / "a b.txt").string(), "say \"hi\".txt"}, work.path(), work / "a b.txt", work / "say \"hi\".txt"},
        {{"rel.txt", "../a b.txt"}, work / "sub", work / "sub/rel.txt", work / "a b.txt"},
    };
    for (int i = 0; i < 6; ++i) {
        const std::string l = "left " + std::to_string(i) + ".txt", r = "right " + std::to_string(i) + ".txt";
        pairs.push_back({{l, r}, work.path(), work.write(l, l + "\n"), work.write(r, r + "\n")});
    }
    for (const Pair& p : pairs) {
        const Outcome r = RunVdx(p.args, p.cwd, h.Env());
        EXPECT_EQ(r.status, 0) << p.left << ": " << r.err;
    }
    // Nine sessions with files; a bare invocation asks for one new session, the tenth and last the instance
    // keeps open: files handed over after it, and further requests, open nothing.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"x.txt", "a b.txt"}, std::vector<std::string>{}}) {
        const Outcome r = RunVdx(args, work.path(), h.Env());
        EXPECT_EQ(r.status, 0) << r.err;
    }
    EXPECT_FALSE(WaitFor(first, std::chrono::seconds(1)).has_value()); // the first keeps running

    ASSERT_TRUE(CloseWindowsOf(first));
    const std::optional<int> status = WaitFor(first, std::chrono::seconds(60));
    if (!status)
        Stop(first);
    ASSERT_EQ(status, std::optional<int>(0)) << vdtest::readBytes(io / "err1");
    const auto stored = StoredSessionFiles(h.home.path());
    // The empty session is not stored; the files refused at the limit are not there either.
    ASSERT_EQ(stored.size(), 1 + pairs.size());
    EXPECT_EQ(stored[0], std::make_pair(wxString((work / "x.txt").string()), wxString((work / "y.txt").string())));
    for (std::size_t i = 0; i < pairs.size(); ++i)
        EXPECT_EQ(stored[i + 1],
                  std::make_pair(wxString(pairs[i].left.string()), wxString(pairs[i].right.string())))
            << "session " << i + 2;
}

// With several instances allowed a second start runs beside the first and takes the channel over; a later start
// that may not run beside them hands its files to that newest instance, not to the first, until it ends.
TEST(ProgramProcess, SeveralInstancesRunSideBySideAndTheNewestTakesHandOvers)
{
    SingleInstanceHome h;
    const auto allow = [&](bool several) {
        h.home.write(".korta/vdx/vdx.conf", SettingsText(several));
    };
    TempDir work, io;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"})
        work.write(name, std::string(name) + "\n");
    const auto shown = [](pid_t pid) {
        const std::vector<pid_t> windows = ProcessesWithWindows();
        return std::find(windows.begin(), windows.end(), pid) != windows.end();
    };
    const auto waitShown = [&](pid_t pid) {
        for (int i = 0; i < 600; ++i) {
            if (shown(pid) && Listening(h.Service()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    allow(true);
    const pid_t first = Start({"a.txt", "b.txt"}, work.path(), h.Env(), io / "out1", io / "err1");
    const bool firstUp = waitShown(first);
    const pid_t second = firstUp ? Start({"c.txt", "d.txt"}, work.path(), h.Env(), io / "out2", io / "err2") : -1;
    const bool secondUp = firstUp && waitShown(second);
    if (!secondUp) {
        Stop(first);
        if (second > 0)
            Stop(second);
    }
    ASSERT_TRUE(firstUp) << vdtest::readBytes(io / "err1");
    ASSERT_TRUE(secondUp) << vdtest::readBytes(io / "err2");
    EXPECT_TRUE(shown(first)) << "the first instance runs on";

    allow(false);
    const Outcome third = RunVdx({"e.txt", "f.txt"}, work.path(), h.Env());
    EXPECT_EQ(third.status, 0) << third.err;

    // Each instance stores its open sessions as it ends. The newest goes first, and the first, still running,
    // takes the channel back: a later start hands its files to it.
    const auto end = [&](pid_t pid) {
        if (!CloseWindowsOf(pid))
            return false;
        const std::optional<int> status = WaitFor(pid, std::chrono::seconds(60));
        if (!status)
            Stop(pid);
        return status == std::optional<int>(0);
    };
    const auto pair = [&](const char* l, const char* r) {
        return std::make_pair(wxString((work / l).string()), wxString((work / r).string()));
    };
    EXPECT_TRUE(end(second));
    EXPECT_EQ(StoredSessionFiles(h.home.path()),
              (std::vector<std::pair<wxString, wxString>>{pair("c.txt", "d.txt"), pair("e.txt", "f.txt")}));
    bool back = false;
    for (int i = 0; i < 200 && !back; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        back = Listening(h.Service());
    }
    EXPECT_TRUE(back) << "the first instance did not take the channel back";
    allow(false); // the second stored its own settings as it ended
    const Outcome fourth = RunVdx({"a.txt", "f.txt"}, work.path(), h.Env());
    EXPECT_EQ(fourth.status, 0) << fourth.err;
    EXPECT_TRUE(end(first));
    EXPECT_EQ(StoredSessionFiles(h.home.path()),
              (std::vector<std::pair<wxString, wxString>>{pair("a.txt", "b.txt"), pair("a.txt", "f.txt")}));
}

TEST(ProgramProcess, AHandOverWithForceFocusBringsTheRunningWindowToTheFront)
{
    SingleInstanceHome h;
    TempDir work;
    work.write("x.txt", "x\n");
    work.write("y.txt", "y\n");
    TempDir io;
    const pid_t first = Start({"x.txt", "y.txt"}, work.path(), h.Env(), io / "out", io / "err");
    auto until = [](const std::function<bool()>& done) {
        for (int i = 0; i < 600; ++i) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return done();
    };
    auto onTop = [](pid_t pid) {
        const std::vector<pid_t> order = StackingOrder();
        return !order.empty() && order.back() == pid;
    };
    const bool up = until([&] {
        const std::vector<pid_t> shown = ProcessesWithWindows();
        return Listening(h.Service()) && std::find(shown.begin(), shown.end(), first) != shown.end();
    });
    if (!up)
        Stop(first);
    ASSERT_TRUE(up) << vdtest::readBytes(io / "err");
    // A new session tab takes the focus and with it raises the window: at the ten-session limit a hand-over
    // opens nothing, so only the request for the focus can bring the window up.
    for (int i = 0; i < 9; ++i) {
        const std::string l = "l" + std::to_string(i) + ".txt", r = "r" + std::to_string(i) + ".txt";
        work.write(l, l + "\n");
        work.write(r, r + "\n");
        EXPECT_EQ(RunVdx({l, r}, work.path(), h.Env()).status, 0);
    }
    {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const CoverWindow cover;
        ASSERT_TRUE(until([&] { return onTop(::getpid()); })) << "the cover lies over the program's window";
        EXPECT_EQ(RunVdx({"x.txt", "y.txt"}, work.path(), h.Env()).status, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(onTop(::getpid())) << "a hand-over without -ff leaves the window where it is";
        EXPECT_EQ(RunVdx({"-ff", "x.txt", "y.txt"}, work.path(), h.Env()).status, 0);
        EXPECT_TRUE(until([&] { return onTop(first); })) << "the running window comes up above the cover";
    }

    ASSERT_TRUE(CloseWindowsOf(first));
    const std::optional<int> status = WaitFor(first, std::chrono::seconds(60));
    if (!status)
        Stop(first);
    ASSERT_EQ(status, std::optional<int>(0)) << vdtest::readBytes(io / "err");
}

// The run folders below a temporary folder: folders holding the owner mark.
std::vector<fs::path> RunFolders(const fs::path& tmp)
{
    std::vector<fs::path> found;
    for (const fs::directory_entry& e : fs::directory_iterator(tmp))
        if (e.is_directory() && fs::exists(e.path() / vdconfig::kRunFolderMark))
            found.push_back(e.path());
    return found;
}

// Waits until the started program's window shows and it listens for later invocations; -1 (stopped) if it never
// does.
pid_t Shown(const SingleInstanceHome& h, pid_t pid)
{
    for (int i = 0; i < 600; ++i) {
        const std::vector<pid_t> shown = ProcessesWithWindows();
        if (Listening(h.Service()) && std::find(shown.begin(), shown.end(), pid) != shown.end())
            return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Stop(pid);
    return -1;
}

// Starts the program on two files (or what `args` name) and waits until it shows.
pid_t StartUp(const SingleInstanceHome& h, const TempDir& work, const fs::path& out, const fs::path& err,
              const std::vector<std::string>& args = {"x.txt", "y.txt"})
{
    return Shown(h, Start(args, work.path(), h.Env(), out, err));
}

// A killed instance leaves its socket behind; two starts racing after it end with one instance, which the other
// and a later start hand their files to.
TEST(ProgramProcess, StartsRacingAfterAKilledInstanceEndWithOneThatTakesTheOthersFiles)
{
    SingleInstanceHome h;
    TempDir work, io;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"})
        work.write(name, std::string(name) + "\n");
    const pid_t killed = StartUp(h, work, io / "out0", io / "err0", {"a.txt", "b.txt"});
    ASSERT_GT(killed, 0) << vdtest::readBytes(io / "err0");
    Stop(killed);
    ASSERT_TRUE(fs::exists(h.Service().ToStdString())) << "the killed instance left its socket";
    ASSERT_FALSE(Listening(h.Service()));

    const pid_t racers[] = {Start({"a.txt", "b.txt"}, work.path(), h.Env(), io / "out1", io / "err1"),
                            Start({"c.txt", "d.txt"}, work.path(), h.Env(), io / "out2", io / "err2")};
    // Within a minute one ends, having handed its files over, and the other shows and listens.
    const auto ended = [](pid_t pid) { return WaitFor(pid, std::chrono::milliseconds(1)); };
    std::optional<int> handedOver;
    pid_t running = -1;
    for (int i = 0; i < 1200; ++i) {
        for (int k = 0; k < 2 && !handedOver; ++k)
            if ((handedOver = ended(racers[k])))
                running = racers[1 - k];
        if (handedOver && Listening(h.Service()) && ShownWindowsOf(running) > 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const bool alive = running > 0 && !ended(running);
    const bool one = alive && Listening(h.Service()) && ShownWindowsOf(running) > 0;
    if (!one)
        for (pid_t pid : racers)
            if (!(handedOver && pid != running) && !ended(pid)) // the one reaped already is not stopped
                Stop(pid);
    ASSERT_TRUE(one) << (alive ? "" : "no racer ended, or both did\n") << vdtest::readBytes(io / "err1")
                     << vdtest::readBytes(io / "err2");
    EXPECT_EQ(handedOver, std::optional<int>(0));

    const Outcome later = RunVdx({"e.txt", "f.txt"}, work.path(), h.Env());
    EXPECT_EQ(later.status, 0) << later.err;
    ASSERT_TRUE(CloseWindowsOf(running));
    const std::optional<int> status = WaitFor(running, std::chrono::seconds(60));
    if (!status)
        Stop(running);
    ASSERT_EQ(status, std::optional<int>(0));
    auto stored = StoredSessionFiles(h.home.path());
    std::sort(stored.begin(), stored.end());
    const auto pair = [&](const char* l, const char* r) {
        return std::make_pair(wxString((work / l).string()), wxString((work / r).string()));
    };
    EXPECT_EQ(stored, (std::vector<std::pair<wxString, wxString>>{pair("a.txt", "b.txt"), pair("c.txt", "d.txt"),
                                                                  pair("e.txt", "f.txt")}));
}

// The first-run Git question is a modal dialog: a start meanwhile still hands its files to the instance that
// shows it, and starts no window of its own.
TEST(ProgramProcess, AStartWhileTheGitQuestionShowsHandsItsFilesOver)
{
    SingleInstanceHome h;
    h.home.write(".korta/vdx/vdx.conf", SettingsText(false, false));
    ProcessEnv env = h.Env();
    env["XDG_CONFIG_HOME"] = (h.home.path() / ".config").string();
    TempDir work, io;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        work.write(name, std::string(name) + "\n");
    const std::string question = "Enable Git integration?";
    const pid_t first = Start({"a.txt", "b.txt"}, work.path(), env, io / "out", io / "err");
    bool asked = false;
    for (int i = 0; i < 1200 && !asked; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        asked = Listening(h.Service()) && ShownWindowPlace(first, question).width > 0;
    }
    if (!asked)
        Stop(first);
    ASSERT_TRUE(asked) << "git is on this machine's path and the home is fresh\n" << vdtest::readBytes(io / "err");

    const Outcome second = RunVdx({"a.txt", "c.txt"}, work.path(), env);
    EXPECT_EQ(second.status, 0) << "the second start ran on its own: " << second.err;
    EXPECT_TRUE(Listening(h.Service()));
    EXPECT_GT(ShownWindowPlace(first, question).width, 0) << "the question is still the user's to answer";

    ASSERT_TRUE(PressKey(first, "alt+n"));
    for (int i = 0; i < 400 && ShownWindowPlace(first, question).width > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(CloseWindowsOf(first));
    const std::optional<int> status = WaitFor(first, std::chrono::seconds(60));
    if (!status)
        Stop(first);
    ASSERT_EQ(status, std::optional<int>(0)) << vdtest::readBytes(io / "err");
    const auto pair = [&](const char* l, const char* r) {
        return std::make_pair(wxString((work / l).string()), wxString((work / r).string()));
    };
    EXPECT_EQ(StoredSessionFiles(h.home.path()),
              (std::vector<std::pair<wxString, wxString>>{pair("a.txt", "b.txt"), pair("a.txt", "c.txt")}));
}

TEST(ProgramProcess, TheRunFolderOfAKilledRunGoesAtTheNextStart)
{
    SingleInstanceHome h;
    TempDir work, io;
    work.write("x.txt", "x\n");
    work.write("y.txt", "y\n");
    const fs::path unmarked = h.tmp / "0F0E0D0C-AAAA-BBBB-CCCC-000000000000";
    fs::create_directory(unmarked);

    const pid_t killed = StartUp(h, work, io / "out1", io / "err1");
    ASSERT_GT(killed, 0) << vdtest::readBytes(io / "err1");
    const std::vector<fs::path> left = RunFolders(h.tmp.path());
    ASSERT_EQ(left.size(), 1u);
    Stop(killed);
    ASSERT_TRUE(fs::is_directory(left[0])) << "a killed run cannot remove its own folder";

    const pid_t next = StartUp(h, work, io / "out2", io / "err2");
    ASSERT_GT(next, 0) << vdtest::readBytes(io / "err2");
    EXPECT_FALSE(fs::exists(left[0]));
    const std::vector<fs::path> now = RunFolders(h.tmp.path());
    ASSERT_EQ(now.size(), 1u) << "the running instance keeps its own";
    EXPECT_TRUE(fs::is_directory(unmarked)) << "a folder without the mark is not the program's to delete";

    ASSERT_TRUE(CloseWindowsOf(next));
    const std::optional<int> status = WaitFor(next, std::chrono::seconds(60));
    if (!status)
        Stop(next);
    ASSERT_EQ(status, std::optional<int>(0)) << vdtest::readBytes(io / "err2");
    EXPECT_FALSE(fs::exists(now[0])) << "a run that ends normally takes its folder with it";
}

// A run killed before it stored the key file's number leaves the next start to write the built-in keys again; a
// file equal to them is not the user's and is not kept aside, a file the user changed is.
TEST(ProgramProcess, AStartAfterAKilledRunKeepsOnlyTheUsersOwnKeyFileAside)
{
    SingleInstanceHome h;
    TempDir work, io;
    work.write("x.txt", "x\n");
    work.write("y.txt", "y\n");
    const fs::path settings = h.home / ".korta/vdx/vdx.conf";
    const std::string fresh = vdtest::readBytes(settings);
    const fs::path keys = h.home / ".korta/vdx/commands.xml";
    const fs::path aside = keys.string() + ".old";
    const auto killedRun = [&](const char* name) {
        const pid_t pid = StartUp(h, work, io / "out", io / "err");
        ASSERT_GT(pid, 0) << name << ": " << vdtest::readBytes(io / "err");
        Stop(pid);
        // Killed before the settings were written: none of this run's settings reach the next start.
        work.write("settings", fresh);
        fs::copy_file(work / "settings", settings, fs::copy_options::overwrite_existing);
    };
    killedRun("first run");
    const std::string builtIn = vdtest::readBytes(keys);
    ASSERT_NE(builtIn.find("<COMMANDS"), std::string::npos);
    killedRun("run after a killed one");
    EXPECT_FALSE(fs::exists(aside)) << "the built-in keys were kept aside as the user's";
    EXPECT_EQ(vdtest::readBytes(keys), builtIn);

    std::string own = builtIn;
    const std::string stock = "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L";
    ASSERT_NE(own.find(stock), std::string::npos);
    own.replace(own.find(stock), stock.size(), "Ctrl+Q::::");
    work.write("own.xml", own);
    fs::copy_file(work / "own.xml", keys, fs::copy_options::overwrite_existing);
    killedRun("run over the user's keys");
    EXPECT_EQ(vdtest::readBytes(aside), own) << "the user's keys are kept before the file is written anew";
}

// A start that ends before its windows (help, a bad argument, a hand-over to the running instance) cannot tell of a
// damaged extension list: it leaves the file to a start that can. A report run tells it on standard error.
TEST(ProgramProcess, ADamagedExtensionListIsOnlyReplacedWhereThatIsTold)
{
    SingleInstanceHome h;
    ListeningInstance instance;
    ASSERT_TRUE(instance.Listen(h));
    TempDir work;
    work.write("a.txt", "a\n");
    work.write("b.txt", "b\n");
    const std::string garbage = "not a list\n";
    const fs::path list = h.home.write(".korta/vdx/VDExts32.exf", garbage);
    const fs::path aside = list.string() + ".old";
    const std::vector<std::vector<std::string>> early = {{"-h"}, {"-nosuch"}, {"a.txt", "b.txt"}};
    for (const std::vector<std::string>& args : early) {
        const Outcome r = RunVdx(args, work.path(), h.Env());
        EXPECT_EQ(r.err.find("VDExts32"), std::string::npos) << args[0] << ": " << r.err;
        EXPECT_EQ(vdtest::readBytes(list), garbage) << args[0];
        EXPECT_FALSE(fs::exists(aside)) << args[0];
    }
    EXPECT_EQ(instance.Requests().size(), 1u) << "the last line was handed over";
    const Outcome report = RunVdx({"-o", "diff.txt", "a.txt", "b.txt"}, work.path(), h.Env());
    EXPECT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.err.find("The file extensions list " + list.string() + " was damaged"), std::string::npos)
        << report.err;
    EXPECT_EQ(vdtest::readBytes(aside), garbage);
    EXPECT_NE(vdtest::readBytes(list), garbage);
}

// A start that goes well says nothing on standard error: the toolkit's debugging notes are not the user's. A
// folder start also sets up the picture loader and compares on threads of their own while its windows are built.
TEST(ProgramProcess, AStartThatGoesWellPrintsNothingOnStandardError)
{
    const std::vector<std::vector<std::string>> lines = {{"x.txt", "y.txt"}, {"-d", "-r", "A", "B"}};
    for (const std::vector<std::string>& line : lines) {
        SingleInstanceHome h;
        TempDir work, io;
        work.write("x.txt", "same\nold\n");
        work.write("y.txt", "same\nnew\n");
        work.write("A/sub/one.txt", "1\n");
        work.write("B/sub/one.txt", "2\n");
        const pid_t pid = StartUp(h, work, io / "out", io / "err", line);
        ASSERT_GT(pid, 0) << line[0] << ": " << vdtest::readBytes(io / "err");
        ASSERT_TRUE(CloseWindowsOf(pid)) << line[0];
        const std::optional<int> status = WaitFor(pid, std::chrono::seconds(60));
        if (!status)
            Stop(pid);
        EXPECT_EQ(status, std::optional<int>(0)) << line[0];
        EXPECT_EQ(vdtest::readBytes(io / "err"), "") << line[0];
        EXPECT_EQ(vdtest::readBytes(io / "out"), "") << line[0];
    }
}

// A run started with its standard streams closed (by a daemon, say) gives their numbers to no file of its own: a
// later write to standard output would otherwise land in the file that took number 1, the run's lock file.
TEST(ProgramProcess, ClosedStandardStreamsAreHeldOnDevNull)
{
    SingleInstanceHome h;
    TempDir work, io;
    work.write("x.txt", "x\n");
    work.write("y.txt", "y\n");
    const pid_t pid = Shown(h, StartShell("exec '" + ProgramPath() + "' x.txt y.txt <&- >&- 2>&-", work.path(),
                                          h.Env(), io / "out", io / "err"));
    ASSERT_GT(pid, 0);
    for (int fd = 0; fd <= 2; ++fd) {
        std::error_code error;
        const fs::path target = fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), error);
        EXPECT_EQ(target, "/dev/null") << fd << " " << error.message();
    }
    ASSERT_TRUE(CloseWindowsOf(pid));
    const std::optional<int> status = WaitFor(pid, std::chrono::seconds(60));
    if (!status)
        Stop(pid);
    EXPECT_EQ(status, std::optional<int>(0));
}

// A run whose display goes away (its X server ended) still ends with status 1, but no longer without a word: one
// line on standard error says why.
TEST(ProgramProcess, ALostDisplayIsToldOnStandardError)
{
    const char* ours = std::getenv("DISPLAY");
    const ScopedEnv keepDisplay("DISPLAY", ours ? std::optional<std::string>(ours) : std::nullopt);
    std::optional<OwnDisplay> lost(std::in_place);
    ASSERT_TRUE(lost->ok());
    SingleInstanceHome h;
    TempDir work, io;
    work.write("x.txt", "x\n");
    work.write("y.txt", "y\n");
    const pid_t pid = StartUp(h, work, io / "out", io / "err");
    ASSERT_GT(pid, 0) << vdtest::readBytes(io / "err");
    lost.reset();
    const std::optional<int> status = WaitFor(pid, std::chrono::seconds(60));
    if (!status)
        Stop(pid);
    EXPECT_EQ(status, std::optional<int>(1));
    const std::string err = vdtest::readBytes(io / "err");
    EXPECT_NE(err.find("the connection to the display"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// The program keeps the toolkit from probing OpenGL by a variable it sets for itself; the programs it starts (git
// here, asked at a first start for the user's name and address) do not see it, while a value the user set reaches
// them.
TEST(ProgramProcess, ProgramsItStartsSeeTheUsersToolkitVariableButNotItsOwn)
{
    const struct {
        const char* name;
        std::optional<std::string> users;
        std::string seen;
    } cases[] = {
        {"not set by the user", std::nullopt, "unset"},
        {"set by the user", "always", "always"},
    };
    const std::string path = std::getenv("PATH");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SingleInstanceHome h;
        // Git's first-run check reads the user's name and address from git.
        h.home.write(".korta/vdx/vdx.conf", SettingsText(false, false));
        TempDir work, io, bin;
        work.write("A/one.txt", "1\n");
        work.write("B/one.txt", "2\n");
        const fs::path seen = io / "git-saw";
        bin.write("git", "#!/bin/sh\nprintf '%s\\n' \"${GDK_GL-unset}\" >> '" + seen.string() + "'\nPATH='" + path +
                             "' exec git \"$@\"\n");
        ::chmod((bin / "git").c_str(), 0755);
        ProcessEnv env = h.Env();
        env["PATH"] = bin.path().string() + ":" + path;
        env["GDK_GL"] = c.users;
        const pid_t pid = Start({"-d", "A", "B"}, work.path(), env, io / "out", io / "err");
        for (int i = 0; i < 1200 && vdtest::readBytes(seen).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Stop(pid);
        const std::string lines = vdtest::readBytes(seen);
        ASSERT_FALSE(lines.empty()) << "git never ran: " << vdtest::readBytes(io / "err");
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = lines.find('\n', at);
            EXPECT_EQ(lines.substr(at, end - at), c.seen);
            at = end == std::string::npos ? lines.size() : end + 1;
        }
    }
}

// A start asks where the search path finds the program for Git's tool entries and for the installed products:
// one run of `which` answers both (a `which` ahead on the search path notes each run; the whole run has ended,
// so every look-up of the start has too).
TEST(ProgramProcess, AStartLooksTheProgramUpOnTheSearchPathOnce)
{
    SingleInstanceHome h;
    TempDir work, io, bin;
    work.write("x.txt", "x\n");
    work.write("y.txt", "y\n");
    const fs::path runs = io / "which-runs";
    bin.write("which", "#!/bin/sh\necho \"$*\" >> '" + runs.string() + "'\nexec /usr/bin/which \"$@\"\n");
    ::chmod((bin / "which").c_str(), 0755);
    ProcessEnv env = h.Env();
    env["PATH"] = bin.path().string() + ":" + std::getenv("PATH");
    const pid_t pid = Shown(h, Start({"x.txt", "y.txt"}, work.path(), env, io / "out", io / "err"));
    ASSERT_GT(pid, 0) << vdtest::readBytes(io / "err");
    ASSERT_TRUE(CloseWindowsOf(pid));
    const std::optional<int> status = WaitFor(pid, std::chrono::seconds(60));
    if (!status)
        Stop(pid);
    EXPECT_EQ(status, std::optional<int>(0));
    const std::string lines = vdtest::readBytes(runs);
    std::size_t own = 0;
    for (std::size_t at = lines.find("-- vdx\n"); at != std::string::npos; at = lines.find("-- vdx\n", at + 1))
        ++own;
    EXPECT_EQ(own, 1u) << lines;
}

} // namespace
