/*
 * Deletes the stored settings, on its own or at the end of a dialogue with the user.
 * RemoveSettings asks, deletes through DeleteOldSettings and tells the load by its outcome whether
 * to go on, stop loading or end the process.
 */
#include "settings/removal.h"

#include "settings/autostart.h"

namespace tessellum {

void DeleteOldSettings(KeyValueStore& store, bool isAdmin) {
  store.DeleteTree(StoreScope::CurrentUser, kSettingsKey);
  DeleteAutostartValues(store, isAdmin);
}

RemoveOutcome RemoveSettings(bool keyExists, bool deleteRequested, bool isAdmin, Settings& settings,
                             SettingsPorts& ports) {
  if (!deleteRequested) return RemoveOutcome::NotRemoved;
  auto ask = [&](int id, MessageKind kind) {
    return ports.messages.Show(ports.strings.Lookup(id), kind) == Answer::Yes;
  };
  if (!keyExists) {
    // Nothing to delete: go on starting, or end before anything is shown.
    return ask(808, MessageKind::Question) ? RemoveOutcome::NotRemoved : RemoveOutcome::EndProcess;
  }
  // Anything but Yes leaves the registry as it was.
  if (!ask(806, MessageKind::Warning)) return RemoveOutcome::NotRemoved;
  DeleteOldSettings(ports.store, isAdmin);
  // Asked after the deletion: declining ends the process with the settings already gone.
  if (!ask(807, MessageKind::Question)) return RemoveOutcome::EndProcess;
  SetDefaultSettings(settings, ports.environment, ports.strings);
  return RemoveOutcome::Removed;
}

}  // namespace tessellum
