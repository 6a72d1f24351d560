#include "app/win32/dependent_controls.h"

#include "page_ids.h"

namespace tessellum {

namespace {

const SoundRowControls kSoundRows[5] = {
    {IDC_CHECKBOX7, IDC_RADIOBUTTON15, IDC_RADIOBUTTON16, IDC_RADIOBUTTON17, IDC_EDIT4, IDC_PNGBITBTN4, IDC_PNGBITBTN5},
    {IDC_CHECKBOX15, IDC_RADIOBUTTON26, IDC_RADIOBUTTON27, IDC_RADIOBUTTON28, IDC_EDIT7, IDC_PNGBITBTN6, IDC_PNGBITBTN7},
    {IDC_CHECKBOX16, IDC_RADIOBUTTON29, IDC_RADIOBUTTON30, IDC_RADIOBUTTON31, IDC_EDIT8, IDC_PNGBITBTN8, IDC_PNGBITBTN9},
    {IDC_CHECKBOX17, IDC_RADIOBUTTON32, IDC_RADIOBUTTON33, IDC_RADIOBUTTON34, IDC_EDIT9, IDC_PNGBITBTN10,
     IDC_PNGBITBTN11},
    {IDC_CHECKBOX18, IDC_RADIOBUTTON35, IDC_RADIOBUTTON36, IDC_RADIOBUTTON37, IDC_EDIT10, IDC_PNGBITBTN12,
     IDC_PNGBITBTN13},
};

}  // namespace

void EnableControls(const PageSet& pages, std::initializer_list<int> ids, bool enabled) {
  for (int id : ids) {
    if (HWND control = pages.Control(id)) EnableWindow(control, enabled);
  }
}

const SoundRowControls& SoundRow(int event) { return kSoundRows[event - 1]; }

void EnablePriorityControls(const PageSet& pages, bool enabled) {
  EnableControls(pages, {IDC_RADIOBUTTON1, IDC_RADIOBUTTON2, IDC_LABEL6, IDC_COMBOBOX1}, enabled);
}

void EnableSoundKindControls(const PageSet& pages, int event, bool enabled) {
  const SoundRowControls& row = SoundRow(event);
  EnableControls(pages, {row.systemSound, row.audioFile, row.speaker, row.test}, enabled);
}

void EnableSoundFileControls(const PageSet& pages, int event, bool enabled) {
  const SoundRowControls& row = SoundRow(event);
  EnableControls(pages, {row.file, row.browse}, enabled);
}

void EnableAfterSaveModeControls(const PageSet& pages, bool enabled) {
  EnableControls(pages, {IDC_RADIOBUTTON18, IDC_RADIOBUTTON19, IDC_RADIOBUTTON20, IDC_RADIOBUTTON38}, enabled);
}

void EnableCommandControls(const PageSet& pages, bool enabled) {
  EnableControls(pages, {IDC_EDIT11, IDC_PNGBITBTN17, IDC_IMAGE6, IDC_LABEL48, IDC_LABEL51, IDC_LABEL53}, enabled);
}

}  // namespace tessellum
