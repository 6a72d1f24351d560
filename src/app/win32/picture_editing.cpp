#include "app/win32/picture_editing.h"

#include <memory>

#include "app/win32/message_boxes.h"
#include "editor/remembered_style.h"
#include "lang/text_ids.h"
#include "output/shot_write.h"
#include "output/target.h"
#include "output/win32/clipboard_picture.h"
#include "output/win32/picture_file_read.h"
#include "output/win32/picture_save_dialog.h"
#include "ui/file_dialog.h"
#include "ui/text.h"

namespace tessellum {

std::string PictureProblemMessage(const Strings& strings, PictureProblem problem, const std::string& path) {
  int text = kTextNotAPicture;
  switch (problem) {
    case PictureProblem::kMissing: text = kTextPictureMissing; break;
    case PictureProblem::kUnreadable: text = path.empty() ? kTextClipboardHeld : kTextPictureUnreadable; break;
    case PictureProblem::kTooBig: text = kTextPictureTooBig; break;
    default: text = path.empty() ? kTextNoClipboardPicture : kTextNotAPicture; break;
  }
  return path.empty() ? strings.Lookup(text) : strings.Lookup(text) + "\n\n" + path;
}

bool PictureEditing::Refused() {
  if (!IsOpen() && !shotEditorOpen_()) return false;
  // The editor open keeps its picture: a new one would take its place.
  MessageBeep(0);
  return true;
}

void PictureEditing::ChooseAndOpenFile() {
  if (Refused()) return;
  const std::optional<std::string> path =
      ui::ChooseFile(window_.Handle(), strings_.Lookup(kTextPictureFilter), "", ui::FileDialogKind::Open);
  if (path) OpenFile(*path);
}

void PictureEditing::OpenFile(const std::string& path) {
  if (Refused()) return;
  PictureProblem problem = PictureProblem::kNone;
  std::optional<Image> picture = ReadPictureFile(path, problem);
  if (!picture) return Tell(problem, path);
  Open(std::move(*picture), path);
}

void PictureEditing::OpenPicture(Image picture, const std::string& path) {
  if (Refused()) return;
  Open(std::move(picture), path);
}

void PictureEditing::OpenClipboardPicture() {
  if (Refused()) return;
  PictureProblem problem = PictureProblem::kNone;
  std::optional<Image> picture = ReadClipboardPicture(window_.Handle(), &problem);
  if (!picture) return Tell(problem, "");
  Open(std::move(*picture), "");
}

void PictureEditing::Tell(PictureProblem problem, const std::string& path) {
  ShowProgramMessage(window_.Handle(), PictureProblemMessage(strings_, problem, path), MB_ICONERROR | MB_OK);
}

void PictureEditing::Open(Image picture, const std::string& path) {
  path_ = path;
  // No shot place: the editor opens on the monitor of the pointer, the picture fitted to it.
  POINT pointer{};
  GetCursorPos(&pointer);
  const Rect at{pointer.x, pointer.y, pointer.x + 1, pointer.y + 1};
  // The editor takes a read-only hold of the pixels, which keeps them for as long as it is open;
  // Done saves, and what it hands on after is not wanted.
  EditorServices services;
  services.style = RememberedStyle(settings_);
  services.accept = [this](const Image& composed) { return Save(composed); };
  // Ctrl+S saves a copy through the same dialog, the editor staying open; Ctrl+C copies.
  services.saveCopy = [this](const Image& composed) { Save(composed); };
  services.copy = copyPicture_;
  editor_.Open(picture, at, window_.Handle(), [](Image) {}, std::move(services));
}

bool PictureEditing::Save(const Image& picture) {
  // The original's folder and name, in its format where it is one the program writes (a GIF is
  // offered as PNG). The clipboard's picture has neither: the last manual save's, as its dialog
  // offers it, or the autosave folder while there was none.
  constexpr int kPng = 3;
  std::string name = settings_.LastSavePath;
  int format = settings_.LastSaveFormat;
  if (!path_.empty()) {
    const int original = SaveFormatOfExtension(ExtensionOf(path_));
    format = original != 0 ? original : kPng;
    name = path_;
  } else if (name.find_first_of("\\:") == std::string::npos) {
    format = kPng;
    const std::string folder = ExistingDirectory(settings_.DirAutosave, files_);
    if (!folder.empty()) name = folder + (folder.ends_with('\\') ? "" : "\\") + name;
  }
  saving_ = true;
  WindowsPictureSaveDialog dialog(editor_);
  bool saved = false;
  while (!saved) {
    const std::optional<SaveDialogChoice> choice = dialog.Run(name, format, picture);
    if (!choice) break;
    format = ChosenSaveFormat(choice->fileName, choice->filterIndex);
    const std::string target = TargetPath(choice->fileName, format);
    name = target;
    // The original too is replaced only once the user has said so.
    if (files_.FileExists(target) &&
        MessageBoxW(editor_.Handle(), ui::Widen(target + strings_.Lookup(kTextRewriteQuestion)).c_str(),
                    L"Tessellum", MB_ICONWARNING | MB_YESNO) != IDYES) {
      continue;
    }
    const std::string extension = ExtensionOf(target);
    ShotWrite write{std::make_shared<const Image>(Image()), target,
                    target.substr(0, target.size() - extension.size()), extension, false, true, format,
                    settings_.QualityJPEG};
    // A second hold of the composed picture, not a copy: it is done with once written.
    write.image = picture.ShareReadOnly();
    if (WriteShot(write, files_).outcome == WriteResult::kWritten) {
      saved = true;
    } else {
      MessageBoxW(editor_.Handle(),
                  ui::Widen(strings_.Lookup(kTextCannotSave) + target + strings_.Lookup(kTextCannotSaveReasons)).c_str(),
                  L"Tessellum", MB_ICONERROR | MB_OK);
    }
  }
  saving_ = false;
  return saved;
}

bool PictureEditing::Leave() {
  if (saving_) {
    SetForegroundWindow(GetLastActivePopup(editor_.Handle()));
    return false;
  }
  return editor_.Leave();
}

}  // namespace tessellum
