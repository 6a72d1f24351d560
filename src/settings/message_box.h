// Port: the program's modal message boxes, titled "Tessellum", shown over the main window after it
// was brought to the foreground.
#pragma once

#include <string>

namespace tessellum {

enum class MessageKind {
  Error,        // error icon, OK
  Warning,      // warning icon, Yes and No: questions that delete or discard
  Question,     // question icon, Yes and No: whether to go on
  Information,  // information icon, Yes and No: the quit confirmation
  Notice,       // warning icon, OK: something the user should know that stops nothing
};

enum class Answer { Ok, Yes, No };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual Answer Show(const std::string& text, MessageKind kind) = 0;
};

}  // namespace tessellum
