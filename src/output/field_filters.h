// Which typed characters the directory and name fields refuse; the page drops a refused one
// with the default beep. Pasted text and loaded values are not filtered.
#pragma once

namespace tessellum {

// The folder fields: "/", "*", "|", "?", the double quote, "<" and ">".
bool DirectoryFieldRefuses(wchar_t typed);

// The name text fields: the same, and also "\" and ":".
bool NameFieldRefuses(wchar_t typed);

}  // namespace tessellum
