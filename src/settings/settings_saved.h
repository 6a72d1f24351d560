// Whether the record is what the store holds, so that closing the window has nothing to write. One
// object keeps it; whoever changes the record, or stores it, tells that object so.
#pragma once

namespace tessellum {

class SettingsSaved {
 public:
  bool Saved() const { return saved_; }
  // The record may now differ from the store: the next save writes it.
  void Changed() { saved_ = false; }
  // The record is what the store holds (just loaded, or written whole): a save has nothing to do.
  void Stored() { saved_ = true; }

 private:
  bool saved_ = false;
};

}  // namespace tessellum
