/*
 * Scrolls two road pieces down the z axis and, some seconds after one passes half a length behind
 * the origin, moves it one length ahead of the other.
 */
#include "world/effects/sc_jalan_tanpa_batas.h"

void sc_jalan_tanpa_batas::MoveRoad(Object& road) {
  Vec3 position = road.position();
  position.z -= speed * frame_time();
  road.set_position(position);
}

void sc_jalan_tanpa_batas::on_frame() {
  if (!road1 || !road2) return;
  MoveRoad(*road1);
  MoveRoad(*road2);
  const Object* pieces[] = {road1, road2};
  for (int piece = 0; piece < 2; ++piece) {
    // The piece stays past the limit (-46.5 for a length of 93) during the whole wait; without the
    // flag each frame would start another move.
    if (pieces[piece]->position().z <= -roadLength / 2 && !pending_[piece]) {
      pending_[piece] = true;
      start(delay_jalan(piece + 1));
    }
  }
}

Routine sc_jalan_tanpa_batas::delay_jalan(int id) {
  // Only the two pieces have a move.
  if (id != 1 && id != 2) co_return;
  co_await wait(5.5);
  Object* passed = id == 1 ? road1 : road2;
  const Object* ahead = id == 1 ? road2 : road1;
  if (passed && ahead) passed->set_position({0, 0, ahead->position().z + roadLength});
  pending_[id - 1] = false;
}

void sc_gerakan_plane_sensor::after_frame() {
  if (muncul && target) object().look_at(target->position());
}

void sc_gerakan_plane_sensor::selesai_sensor() { object().hide(); }
