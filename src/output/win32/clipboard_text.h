// A text on the clipboard, as Unicode text.
#pragma once

#include <windows.h>

#include <string>

namespace tessellum {

// Replaces the clipboard's contents by `text`, announced as `owner`'s; false when another program
// holds the clipboard open or there is no memory for it.
bool CopyTextToClipboard(HWND owner, const std::wstring& text);

}  // namespace tessellum
