#include "tools/harness/virtual_display.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

VirtualDisplay::VirtualDisplay(int width, int height) {
  int chosen[2];
  if (pipe(chosen) != 0) return;
  server_ = fork();
  if (server_ == 0) {
    close(chosen[0]);
    const std::string descriptor = std::to_string(chosen[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           nullptr);
    _exit(127);
  }
  close(chosen[1]);
  // The server writes the number and the line's end apart, and dies if nobody is left to read the end.
  std::string number;
  for (char c = 0; read(chosen[0], &c, 1) == 1 && c != '\n';) number += c;
  close(chosen[0]);
  if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}
