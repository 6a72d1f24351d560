// The system's open and save dialogs for one file, as the settings and events pages use them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tessellum::ui {

enum class FileDialogKind { Open, Save };

// The full path of the chosen file; nothing when the user cancels. `filterText` is in the string
// table's form ("Files INI|*.ini"). An open dialog takes a missing file as typed; a save dialog
// asks before an existing file is picked and wants its folder to exist.
std::optional<std::string> ChooseFile(HWND owner, std::string_view filterText, const std::string& initialName,
                                      FileDialogKind kind);

}  // namespace tessellum::ui
