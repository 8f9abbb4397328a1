#pragma once

#include <string>

#include "phone/sc_dadu_berputar.h"
#include "phone/sc_gerakan_hp_foto_ktp.h"
#include "phone/sc_gerakan_hp_selfie.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "phone/sc_text_whatsapp.h"
#include "tests/fixture/game_fixture.h"

// A house scene with the phone in the player's hand on the site's menu.
class PhoneTest : public GameTest {
 protected:
  explicit PhoneTest(DeviceKind kind = DeviceKind::desktop) : GameTest(kind) {}

  // Loads the scene in English, lets its day title pass and puts the phone in the player's hand on the site's menu.
  void SetUp() override;

  // The scene that SetUp loads.
  std::string scene_name = "scene_game_utama";

  sc_panel_awal_dan_top_up& site() const { return *hub().sc_Panel_Awal_Dan_Top_Up; }
  sc_dadu_berputar& dice() const { return *hub().sc_Dadu_Berputar; }
  sc_text_whatsapp& chat() const { return *hub().sc_Text_Whatsapp; }
};
