// A function of a system DLL looked up at run time, for those that newer Windows versions add:
// the program still starts where they are missing.
#pragma once

#include <windows.h>

namespace tessellum::ui {

// The function `name` of `module` as a pointer of type `Function`; null when the module is null or
// lacks it.
template <typename Function>
Function FunctionIn(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace tessellum::ui
