#include "app/win32/page_looks.h"

#include <memory>

#include "inscription/win32/watermark_look.h"
#include "lang/win32/language_look.h"
#include "resource.h"

namespace tessellum {
namespace {

// The warning word of a page, in red from the start.
class WarningWordLook : public PageLook {
 public:
  explicit WarningWordLook(int id) : id_(id) {}
  void Init(SettingsPage& page) override { page.SetLabelColour(id_, RGB(255, 0, 0)); }

 private:
  int id_;
};

// A note's picture: the system's information icon, at the small icons' size.
class NotePictureLook : public PageLook {
 public:
  explicit NotePictureLook(int id) : id_(id) {}
  void Init(SettingsPage& page) override {
    HWND picture = page.Control(id_);
    if (!picture) return;
    HANDLE icon = LoadImageW(nullptr, IDI_INFORMATION, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                             GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  }

 private:
  int id_;
};

}  // namespace

void AddPageLooks(Page page, SettingsPage& settingsPage) {
  switch (page) {
    case Page::Main:
      settingsPage.AddLook(std::make_unique<LanguageLook>());
      settingsPage.AddLook(std::make_unique<WarningWordLook>(IDC_JPEG_WARNING));
      break;
    case Page::Watermark:
      settingsPage.AddLook(std::make_unique<WatermarkLook>());
      break;
    case Page::Events:
      settingsPage.AddLook(std::make_unique<NotePictureLook>(IDC_AFTER_SAVE_NOTE_IMAGE));
      break;
    case Page::Series:
      settingsPage.AddLook(std::make_unique<NotePictureLook>(IDC_SERIES_NOTE_IMAGE));
      break;
    default:
      break;
  }
}

}  // namespace tessellum
