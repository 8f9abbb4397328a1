#pragma once

#include "common/animation.h"
#include "common/component.h"

class Object;

// Switches between three cameras on a fixed schedule, for recording a trailer: camera 1 holds for 8 seconds and then
// makes its move ("aksi" 1) for 13, camera 2 follows for 10, and camera 3 stays on from then on.
class sc_trailer : public Component {
 public:
  Object* camera_1 = nullptr;
  Object* camera_2 = nullptr;
  Object* camera_3 = nullptr;
  Animator* anim_camera_trailer_1 = nullptr;

  Routine proses_trailer_mulai();

 protected:
  void on_create() override;
  void on_first_frame() override;
};
