/*
 * Looks one typed character up in a fixed set.
 */
#include "output/field_filters.h"

#include <cwchar>

namespace tessellum {

// wcschr also finds the terminating null, so zero is ruled out first.
bool DirectoryFieldRefuses(wchar_t typed) { return typed != 0 && std::wcschr(L"/*|?\"<>", typed) != nullptr; }

bool NameFieldRefuses(wchar_t typed) { return DirectoryFieldRefuses(typed) || typed == L'\\' || typed == L':'; }

}  // namespace tessellum
