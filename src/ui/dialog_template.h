// What the program reads from its dialog templates themselves, before a dialog is made of one.
#pragma once

namespace tessellum::ui {

// The width of a dialog template, in dialog units. Each page's template is as wide as its widest
// control with the same margin on both sides.
int TemplateWidth(int templateId);

}  // namespace tessellum::ui
