#include "output/win32/picture_save_dialog.h"

#include <commdlg.h>

#include <vector>

#include "ui/text.h"

namespace tessellum {

namespace {

// Pairs of text and pattern, each ended by a zero, the list by a second one.
constexpr wchar_t kFilter[] =
    L"Windows Bitmap (*.bmp)\0*.bmp\0"
    L"JPEG Image File (*.jpg)\0*.jpg\0"
    L"PNG Image File (*.png)\0*.png\0"
    L"TIFF Image File (*.tif)\0*.tif\0";

// Long paths fit: the dialog fails rather than cut a name that does not.
constexpr std::size_t kNameCapacity = 32768;

}  // namespace

std::optional<SaveDialogChoice> WindowsPictureSaveDialog::Run(const std::string& fileName, int filterIndex) {
  std::vector<wchar_t> name(kNameCapacity, L'\0');
  const std::wstring initial = ui::Widen(fileName);
  if (initial.size() < name.size()) std::copy(initial.begin(), initial.end(), name.begin());

  OPENFILENAMEW dialog{sizeof dialog};
  dialog.hwndOwner = owner_.Handle();
  dialog.lpstrFilter = kFilter;
  dialog.nFilterIndex = static_cast<DWORD>(filterIndex);
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_ENABLESIZING;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return SaveDialogChoice{ui::Narrow(name.data()), static_cast<int>(dialog.nFilterIndex)};
}

}  // namespace tessellum
