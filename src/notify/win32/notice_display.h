// Port: where the notices after a shot are shown, which the tray icon's owner implements.
#pragma once

#include <windows.h>

#include <string>

namespace tessellum {

class NoticeDisplay {
 public:
  virtual ~NoticeDisplay() = default;
  // Shows the notice, when there is an icon to show it at; a click on it opens `target` (a file or
  // a folder; nothing when empty). `picture` is its large icon, or null.
  virtual void ShowNotice(const std::wstring& title, const std::wstring& text, const std::wstring& target,
                          HICON picture) = 0;
};

}  // namespace tessellum
