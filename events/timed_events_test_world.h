/*
 * Logs the timed events' client requests as short strings in heard, so a test can compare whole
 * sequences of them. SetUp binds one handler to each request, and these handlers only log: they
 * send nothing back. A test therefore plays the server's half itself through Reply, and then looks
 * at the result on the screen with Shown and TextOf.
 */
#pragma once
// The timed events' screens on the real scene, with the scripted server
// hearing every request they send, in order.
#include <string>
#include <utility>

#include "economy/economy_test_world.h"
#include "engine/ui_graphics.h"
#include "events/daily_login.h"
#include "events/daily_quests.h"
#include "events/quests_exam.h"
#include "events/event_flags.h"
#include "events/token_shops.h"

namespace game {

// On top of the economy's world, whose wallet and hotbar requests it hears
// as "wallet" and "hotbar".
class TimedEventsTest : public EconomyTest {
 protected:
  void SetUp() override {
    // The economy's world comes first; the handlers below are added to its server.
    EconomyTest::SetUp();
    Record<&SignInRequests::DailyLoginKontrolSunucu>("daily login");
    Record<&SignInRequests::EtkinlikVarmiKontrolEtSQL>("event flags");
    Record<&ShipTokenShops::EtkinlikMarketMenusunuGuncelleSQL>("event shop");
    Record<&ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleSQL>("second event shop");
    Record<&ShipTokenShops::SkullBonesMarketMenusunuGuncelleSQL>("skull bones shop");
    Record<&ShipDailyLogin::DailyLoginOdulAlSunucu>("claim");
    Record<&ShipDailyLogin::SunucuTarihZamanCekSQL>("server date");
    Record<&ShipQuestTracker::KenarMenuGorevBilgiGosterSQL>("side menu");
    Record<&ShipQuestTracker::KorsanSinaviGorevBilgiGosterSQL>("exam");
    Kind<&ShipDailyQuests::GunlukGorevlerBilgiGosterSQL>("quest info");
    Kind<&ShipDailyQuests::GunlukGorevBaslatSQL>("quest start");
    Kind<&ShipDailyQuests::GunlukGorevVazgecSQL>("quest reset");
    Buys<&ShipTokenShops::EtkinlikOzelMarkettenUrunAlSQL>("event buy");
    Buys<&ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlSQL>("second event buy");
    Buys<&ShipTokenShops::SkullBonesOzelMarkettenUrunAlSQL>("skull bones buy");
  }

  EventFlags& flags() { return *EventFlags::Of(gm()); }
  TokenShops& shops() { return *TokenShops::Of(gm()); }
  DailyLogin& login() { return *DailyLogin::Of(gm()); }
  template <auto M, class... A>
  void Reply(A&&... args) {
    // The reply is sent as from the server, then Settle runs, so a test can check the screen
    // straight after this call.
    game_.server().Reply<M>(OnServer(), std::forward<A>(args)...);
    Settle();
  }
  bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
  // The path must lead to an object that has a Text, since the component is used without a check.
  std::string TextOf(const std::string& path) { return At(path).GetComponent<engine::Text>()->text; }

 private:
  template <auto M>
  void Record(std::string name) {
    game_.server().Answer<M>([this, name](auto&, auto&) { heard.push_back(name); });
  }
  // For requests with one number, which is added to the name: kind 2 of "quest info" is heard as
  // "quest info 2".
  template <auto M>
  void Kind(std::string name) {
    game_.server().Answer<M>([this, name](auto&, auto&, int32_t kind) { heard.push_back(name + " " + std::to_string(kind)); });
  }
  // For purchases, where item 8 bought once in the event shop is heard as "event buy 8 x1".
  template <auto M>
  void Buys(std::string name) {
    game_.server().Answer<M>([this, name](auto&, auto&, int32_t id, int32_t adet) {
      heard.push_back(name + " " + std::to_string(id) + " x" + std::to_string(adet));
    });
  }
};

}  // namespace game
