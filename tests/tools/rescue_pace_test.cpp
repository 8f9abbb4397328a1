#include <gtest/gtest.h>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "tools/playthrough/player.h"
#include "tools/playthrough/route_steps.h"

namespace {

// The rescue's second try, as the restart button after a failed one leaves the store, played at a pace.
Route retry_at(Player& play, int per_second) {
  co_await play.launch(scene_name::house, [](Store& store) {
    store.set_int(stored::language, language::english);
    store.set_int(stored::continue_mode, 5);
    store.set_int(stored::scenario, 15);
    store.set_int(stored::has_seen_an_ending, 1);
    store.set_int(stored::failed_rescue, 123);
  });
  const Intended next;
  Route rescue = rescue_zovuz(play, per_second);
  while (rescue.advance()) co_await next;
}

struct Pace {
  DeviceKind device;
  int per_second;
  bool saves_her;
};

// A person who presses six times a second and pushes the husband away twice is in time on either device, with the
// handheld's longer timer; at a third of that pace the time runs out.
TEST(RescuePace, SixPressesASecondSaveHerAndTwoAreTooFew) {
  for (const Pace& pace : {Pace{DeviceKind::desktop, 6, true}, Pace{DeviceKind::handheld, 6, true},
                           Pace{DeviceKind::desktop, 2, false}, Pace{DeviceKind::handheld, 2, false}}) {
    const char* device = pace.device == DeviceKind::desktop ? "desktop" : "handheld";
    Player play(PlayOptions{.device = pace.device, .seed = 7});
    play.play(retry_at(play, pace.per_second));
    EXPECT_EQ(!rescue_failed(play), pace.saves_her) << pace.per_second << " a second on the " << device;
    EXPECT_EQ(play.store().get_int(stored::failed_rescue), pace.saves_her ? 0 : 123) << device;
    if (pace.saves_her) {
      const Object* customer = play.find("pelanggan_2");
      ASSERT_NE(customer, nullptr) << device;
      play.play([](Player& p) -> Route { co_await p.idle(4); }(play));
      EXPECT_EQ(customer->tag, "benda") << "the broken door shows the customer, to be faced, on the " << device;
    }
  }
}

}  // namespace
