/*
 * Hands the removal to the system's thread pool with a private copy of the settings, so the
 * caller's object may change or go away meanwhile.
 */
#include "output/win32/stale_temporary_files.h"

#include <windows.h>

#include <chrono>
#include <memory>

#include "output/temporary_names.h"
#include "output/win32/windows_files.h"

namespace tessellum {

namespace {

DWORD WINAPI RemoveStaleFiles(void* context) {
  const std::unique_ptr<Settings> settings(static_cast<Settings*>(context));
  WindowsFileSystem files;
  RemoveStaleTemporaryFiles(ShotFolders(*settings, files), std::chrono::system_clock::now(), files);
  return 0;
}

}  // namespace

void RemoveStaleTemporaryFilesInBackground(const Settings& settings) {
  auto copy = std::make_unique<Settings>(settings);
  // Once queued, the work item owns the copy; if queueing fails, the unique_ptr frees it.
  if (QueueUserWorkItem(RemoveStaleFiles, copy.get(), WT_EXECUTEDEFAULT)) copy.release();
}

}  // namespace tessellum
