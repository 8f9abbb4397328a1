#pragma once

#include "common/object.h"

// An endless road: two pieces scroll toward the viewer, and each is put back ahead of the other after it has passed.
class sc_jalan_tanpa_batas : public Component {
 public:
  Object* road1 = nullptr;
  Object* road2 = nullptr;
  float speed = 5;
  float roadLength = 93;

  void MoveRoad(Object& road);
  // Piece `id` (1 or 2) put back ahead of the other 5.5 seconds later; any other id does nothing.
  Routine delay_jalan(int id);

 protected:
  void on_frame() override;

 private:
  bool pending_[2] = {false, false};
};

// A flat cover that, while `muncul` is set, turns after every frame to face its target.
class sc_gerakan_plane_sensor : public Component {
 public:
  Object* targetCameraTransform = nullptr;
  Object* target = nullptr;
  bool muncul = false;

  void selesai_sensor();

 protected:
  void on_first_frame() override { muncul = false; }
  void after_frame() override;
};
