// Common string utilities of the shared library: Latin-1 case mapping, blank trimming, counting, copying, base-path stripping.
#pragma once

#include <string>

namespace korta {

// In place on the first len bytes/code points: A-Z and 0xC0-0xDE get bit 0x20 set.
void ToLower(unsigned char* s, int len);
void ToLower(wchar_t* s, int len);
std::wstring ToLower(const std::wstring& s);
// Narrow: a-z and 0xE0-0xFF get bit 0x20 cleared. Wide: the C library's towupper (current locale).
void ToUpper(unsigned char* s, int len);
void ToUpper(wchar_t* s, int len);

// Remove leading blanks (space, tab) / trailing blanks (space, tab, LF, CR); return how many.
int string_trimleft(std::string& str);
int string_trimleft(std::wstring& str);
int string_trimright(std::string& str);
int string_trimright(std::wstring& str);
// Remove every `src` / replace every `src` by `rep`; return how many.
int string_strip(std::string& str, char src);
int string_strip(std::wstring& str, wchar_t src);
int string_replace(std::string& str, char src, char rep);
int string_replace(std::wstring& str, wchar_t src, wchar_t rep);

// Removes every c from the NUL-terminated s in place; returns s.
char* strstrip(char* s, char c);
wchar_t* strstrip(wchar_t* s, wchar_t c);
// Copies s into d until c, the end of s or size characters, then terminates; d holds size + 1.
char* strncpyc(char* d, const char* s, char c, int size);
wchar_t* strncpyc(wchar_t* d, const wchar_t* s, wchar_t c, int size);
// How many c among the first size characters of s (stopping at its end); 0 when size <= 0.
int strncntc(const char* s, char c, int size);
int strncntc(const wchar_t* s, wchar_t c, int size);
// Index of the count-th c in s (from 1); -1 when there are fewer or count <= 0.
int strnchr(const char* s, char c, int count);
int strnchr(const wchar_t* s, wchar_t c, int count);

// The rest of full_path after base_path (compared without case), without trailing separators;
// "." when both are the same folder; empty when full_path does not start with base_path.
std::wstring StripBasePath(const std::wstring& base_path, const std::wstring& full_path);

} // namespace korta
