// Pictures opened for editing, apart from the shot in hand: a picture file (the tray's open
// dialog or "/edit:PATH") or the clipboard's picture, in an editor of its own on the pointer's
// monitor, whose Done saves through the save dialog. The preview page and its shot are untouched.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "editor/win32/editor_window.h"
#include "image/image.h"
#include "image/opened_picture.h"
#include "lang/strings.h"
#include "output/files.h"
#include "settings/font_choice.h"
#include "settings/settings.h"
#include "ui/window.h"

namespace tessellum {

// What a picture that could not be opened is, for the user: the reason, and for a file its path.
std::string PictureProblemMessage(const Strings& strings, PictureProblem problem, const std::string& path);

class PictureEditing {
 public:
  // `shotEditorOpen` tells whether the editor over the shot in hand is open: one editor at a time.
  // `copyPicture` puts a picture on the clipboard as the shot's copy does (the editor's Ctrl+C).
  PictureEditing(const ui::Window& window, Settings& settings, const Strings& strings, FontChoice& fonts,
                 FileSystem& files, std::function<bool()> shotEditorOpen,
                 std::function<void(const Image&)> copyPicture)
      : window_(window),
        settings_(settings),
        strings_(strings),
        fonts_(fonts),
        files_(files),
        shotEditorOpen_(std::move(shotEditorOpen)),
        copyPicture_(std::move(copyPicture)) {}

  bool IsOpen() const { return editor_.IsOpen(); }
  // Refused with a beep while an editor is open, as a shot key is.
  void ChooseAndOpenFile();
  void OpenFile(const std::string& path);
  // A picture already read (the command line's, read when the program started).
  void OpenPicture(Image picture, const std::string& path);
  void OpenClipboardPicture();
  // The program ends: with changes, the editor's question first; false when the user stays (or a
  // save dialog of the editor is open, which is brought forward).
  bool Leave();

 private:
  bool Refused();
  void Open(Image picture, const std::string& path);
  // Done: the save dialog until a file is written or the user cancels (the editor stays open).
  bool Save(const Image& picture);
  void Tell(PictureProblem problem, const std::string& path);

  const ui::Window& window_;
  Settings& settings_;
  const Strings& strings_;
  FontChoice& fonts_;
  FileSystem& files_;
  std::function<bool()> shotEditorOpen_;
  std::function<void(const Image&)> copyPicture_;
  EditorWindow editor_{strings_, fonts_, settings_};
  // The opened file's path; empty for the clipboard's picture.
  std::string path_;
  bool saving_ = false;
};

}  // namespace tessellum
