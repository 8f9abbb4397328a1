/*
 * One routine, started on the first frame, cuts between three camera objects with timed waits, so
 * the cuts come about 21 and 31 seconds in.
 */
#include "frontend/sc_trailer.h"

#include "common/object.h"

namespace {

constexpr double still_seconds = 8;
constexpr double move_seconds = 13;
constexpr double second_shot_seconds = 10;
constexpr double third_shot_seconds = 7;
constexpr int camera_move = 1;

}  // namespace

// The routine hides just the camera it leaves, so cameras 2 and 3 must start hidden.
void sc_trailer::on_create() {
  camera_1->show();
  camera_2->hide();
  camera_3->hide();
}

void sc_trailer::on_first_frame() { start(proses_trailer_mulai()); }

Routine sc_trailer::proses_trailer_mulai() {
  co_await wait(still_seconds);
  anim_camera_trailer_1->set_aksi(camera_move);
  co_await wait(move_seconds);
  camera_1->hide();
  camera_2->show();
  co_await wait(second_shot_seconds);
  camera_2->hide();
  camera_3->show();
  co_await wait(third_shot_seconds);
}
