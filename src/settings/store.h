// Port: where settings are kept between runs, one named value per setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessellum {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // Whether the program's settings exist at all.
  virtual bool Exists() = 0;

  // A stored value; nothing when it is missing or stored as another type.
  virtual std::optional<std::int32_t> ReadNumber(std::string_view name) = 0;
  virtual std::optional<std::string> ReadText(std::string_view name) = 0;

  // Creates the settings when missing; false when the value could not be written.
  virtual bool WriteNumber(std::string_view name, std::int32_t value) = 0;
  virtual bool WriteText(std::string_view name, const std::string& value) = 0;
};

}  // namespace tessellum
