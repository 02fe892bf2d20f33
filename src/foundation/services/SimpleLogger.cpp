// Line logger and scope timer writing to standard output or a log file.
#include "foundation/services/SimpleLogger.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>

#include <wx/datetime.h>

bool SimpleLogger::enabled_ = false;
bool SimpleLogger::logToFile_ = false;
wxString SimpleLogger::logFile_;
wxFile SimpleLogger::file_;

unsigned SimpleProfiler::options_ = SimpleProfiler::LOG_TO_CONSOLE;

namespace {

constexpr const char* kProfilerFile = "debug.log";

} // namespace

SimpleLogger::SimpleLogger(const char* fileName, int lineNumber, bool localEnabled)
    : fileName_(fileName ? fileName : ""), lineNumber_(lineNumber), localEnabled_(localEnabled)
{
}

void SimpleLogger::WriteFormatted(const char* format, ...)
{
    char buffer[kMessageBuffer];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    if (n < 0)
        buffer[0] = 0;
    if (!logToFile_)
        WriteConsole(buffer);
    else
        WriteFile(wxString(buffer, wxConvLibc));
}

void SimpleLogger::WriteConsole(const std::string& message) const
{
    std::cout << fileName_ << ":" << lineNumber_ << " - " << message << "\n";
    std::cout.flush();
}

void SimpleLogger::WriteFile(const wxString& message) const
{
    if (!file_.IsOpened())
        return;
    wxString name(fileName_, wxConvLibc);
    const int slash = name.Find('/', true);
    if (slash != wxNOT_FOUND)
        name = name.Mid(static_cast<std::size_t>(slash) + 1);
    wxString line = wxDateTime::Now().Format(wxS("%c"));
    line << wxS(":") << name << wxS(":") << wxString::Format(wxS("%d"), lineNumber_) << wxS(": ") << message << wxS("\n");
    const wxScopedCharBuffer utf8 = line.utf8_str();
    file_.Write(utf8.data(), utf8.length());
}

SimpleLogger& SimpleLogger::operator<<(StandardEndLine)
{
    if (IsOn()) {
        if (!logToFile_)
            WriteConsole(ss.str());
        else
            WriteFile(wxString::FromUTF8(ss.str()));
    }
    ss.str(std::string());
    ss.clear();
    return *this;
}

void SimpleLogger::Enable(bool enabled)
{
    enabled_ = enabled;
}

void SimpleLogger::FileLogging(bool on, const wxString& logFile)
{
    logFile_ = logFile;
    logToFile_ = on;
    if (file_.IsOpened())
        file_.Close();
    if (on && !logFile_.empty())
        file_.Open(logFile_, wxFile::write_append);
}

SimpleProfiler::SimpleProfiler(const wxString& name) : start_(std::time(nullptr)), name_(name)
{
}

SimpleProfiler::~SimpleProfiler()
{
    finish_ = std::time(nullptr) - start_;
    Log(wxString::Format(wxS("Time in %s: %d"), name_, static_cast<int>(finish_)));
}

void SimpleProfiler::Log(const char* s)
{
    const char* text = s ? s : "";
    if (options_ & LOG_TO_CONSOLE) {
        std::cout << text << "\n";
        std::cout.flush();
    }
    if (options_ & LOG_TO_FILE) {
        if (std::FILE* f = std::fopen(kProfilerFile, "a")) {
            std::fputs(text, f);
            std::fputc('\n', f);
            std::fclose(f);
        }
    }
}

void SimpleProfiler::Log(const wxString& s)
{
    if (!(options_ & LOG_TO_CONSOLE))
        return;
    const wxCharBuffer narrow = s.mb_str(wxConvLibc);
    std::cout << (narrow.data() ? narrow.data() : "") << "\n";
    std::cout.flush();
}

void SimpleProfiler::Options(unsigned options)
{
    options_ = options;
}
