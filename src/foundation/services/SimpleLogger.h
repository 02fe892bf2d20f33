// A one-statement line logger for call sites (printf- or stream-style) and a scope timer.
#pragma once

#include <ctime>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include <wx/file.h>
#include <wx/string.h>

// Logs "file:line - message" on standard output, or a dated line to the log file when file
// logging is on. Writes only when created enabled or when Enable(true) switched every logger on.
// Formats are literals of the program; outside text goes in as an argument ("%s").
class SimpleLogger {
public:
    using CoutType = std::basic_ostream<char, std::char_traits<char>>;
    using StandardEndLine = CoutType& (*)(CoutType&);

    // Longest message in bytes, terminator included; longer ones are cut.
    static constexpr std::size_t kMessageBuffer = 512;

    SimpleLogger(const char* fileName, int lineNumber, bool localEnabled);

    template <std::size_t N, typename... Args>
    void operator()(const char (&s)[N], Args... args)
    {
        static_assert((IsPrintfArg<Args> && ...), "printf arguments must be numbers or pointers");
        if (!IsOn())
            return;
        WriteFormatted(s, args...);
    }

    // Wide format; the arguments are those of the narrow printf family ("%s" takes a narrow text).
    template <std::size_t N, typename... Args>
    void operator()(const wchar_t (&s)[N], Args... args)
    {
        static_assert((IsPrintfArg<Args> && ...), "printf arguments must be numbers or pointers");
        if (!IsOn())
            return;
        const wxCharBuffer narrow = wxString(s).mb_str(wxConvLibc);
        WriteFormatted(narrow.data() ? narrow.data() : "", args...);
    }

    // A writable buffer may hold outside text: it is never taken as a format.
    template <std::size_t N, typename... Args>
    void operator()(char (&s)[N], Args... args) = delete;
    template <std::size_t N, typename... Args>
    void operator()(wchar_t (&s)[N], Args... args) = delete;

    template <typename T>
    SimpleLogger& operator<<(const T& value)
    {
        ss << value;
        return *this;
    }
    // Any manipulator (std::endl) ends the message: one line is written and the stream emptied.
    SimpleLogger& operator<<(StandardEndLine manip);

    static void Enable(bool enabled);
    // Switches file logging on (the file opened for appending) or off (the file closed).
    static void FileLogging(bool on, const wxString& logFile);

private:
    template <typename T>
    static constexpr bool IsPrintfArg = std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T>;

    bool IsOn() const { return localEnabled_ || enabled_; }
    void WriteFormatted(const char* format, ...);
    void WriteConsole(const std::string& message) const;
    void WriteFile(const wxString& message) const;

    std::stringstream ss;
    const char* fileName_;
    int lineNumber_;
    bool localEnabled_;

    static bool enabled_;
    static bool logToFile_;
    static wxString logFile_;
    static wxFile file_;
};

// Logs "Time in <name>: <seconds>" when it goes out of scope.
class SimpleProfiler {
public:
    enum : unsigned { LOG_TO_CONSOLE = 1, LOG_TO_FILE = 2 };

    explicit SimpleProfiler(const wxString& name);
    ~SimpleProfiler();
    SimpleProfiler(const SimpleProfiler&) = delete;
    SimpleProfiler& operator=(const SimpleProfiler&) = delete;

    // Writes the text as one line: to standard output and, with LOG_TO_FILE, appended to "debug.log".
    static void Log(const char* s);
    // Writes the text to standard output only (with LOG_TO_CONSOLE).
    static void Log(const wxString& s);
    static void Options(unsigned options);

private:
    std::time_t start_;
    std::time_t finish_ = 0;
    wxString name_;
    static unsigned options_;
};
