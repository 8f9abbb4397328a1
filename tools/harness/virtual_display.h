#pragma once

#include <sys/types.h>

#include <string>

// A display server of the caller's own, with no screen behind it, for as long as it lives.
class VirtualDisplay {
 public:
  VirtualDisplay(int width = 800, int height = 600);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Like ":1"; empty when the server could not be started.
  const std::string& name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};
