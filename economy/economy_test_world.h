/*
 * Shared base for the economy tests. SetUp makes the scripted server write a short line into heard
 * for the requests it listens to, then connects a player with a ship. A test presses buttons or
 * sends replies through OnServer, and Heard lets the frames run and hands over the lines. Lines of
 * requests with arguments contain their values, so one string comparison checks both the call and
 * what it carried.
 */
#pragma once
// The economy's screens on the real scene, with the scripted server hearing
// every request these screens send, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "core/remote_call_classes.h"
#include "economy/auction.h"
#include "economy/black_market.h"
#include "economy/country_ships.h"
#include "economy/gift_codes.h"
#include "economy/material_bag.h"
#include "economy/premium_market.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "ship/shipyard.h"
#include "testing/game/game_fixture.h"

namespace game {

class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Handlers attach to registered calls only.
    RegisterRemoteCalls();
    // These requests carry no arguments, so a fixed name is enough to recognise them.
    Record<&SignInRequests::AltinVeElmasimiziGuncelleSQL>("wallet");
    Record<&SignInRequests::HotbarVerileriniCekSQL>("hotbar");
    Record<&SignInRequests::OyunucununEnvarterVerileriniSunucudaGuncelleSQL>("inventory");
    Record<&ShipWallet::MalzemeMenusunuGuncelleSQL>("owned");
    Record<&ShipBag::CantaMalzemeleriGuncelleSQL>("bag");
    Record<&ShipPremium::TazmorMarketAcSQL>("premium market");
    Record<&ShipyardCalls::TersaneAcSQL>("shipyard");
    Record<&ShipAuction::IhaleMenuYenileSQL>("auction");
    Record<&ShipBlackMarket::KaraBorsaElimizdekinleriGosterSQL>("own ships");
    Record<&ShipBlackMarket::KaraBorsaMarketAcSQL>("black market");
    Record<&ShipBlackMarket::KaraBorsadanEsyayiKaldirSQL>("withdraw");
    Record<&ShipCountryShips::CountryShipsGosterSQL>("country ships");
    // The amount comes before the item in the call, and the line keeps that order.
    game_.server().Answer<&ShipAuction::IhaleEsyaTeklifVerSQL>([this](auto&, auto&, int32_t amount, int32_t item) {
      heard.push_back("bid " + std::to_string(amount) + " on " + std::to_string(item));
    });
    // The price comes first in the call but last in the line: price 50 and model 38 give "list 38
    // for 50".
    game_.server().Answer<&ShipBlackMarket::KaraBorsayaEsyayiKoy>([this](auto&, auto&, int32_t price, int32_t model) {
      heard.push_back("list " + std::to_string(model) + " for " + std::to_string(price));
    });
    game_.server().Answer<&ShipBlackMarket::KaraBorsaMarkketenSatinAlSunucuSQL>([this](auto&, auto&, int32_t seller) {
      heard.push_back("buy from " + std::to_string(seller));
    });
    game_.server().Answer<&ShipCountryShips::CountryShipMarkettenUrunAlSQL>([this](auto&, auto&, int32_t id) {
      heard.push_back("country ship " + std::to_string(id));
    });
    game_.server().Answer<&ShipWallet::MalzemeSatinAlSQL>([this](auto&, auto&, int32_t id, int32_t adet) {
      heard.push_back("buy " + std::to_string(id) + " x" + std::to_string(adet));
    });
    game_.server().Answer<&ShipWallet::TopYelkenMastSatinAlSQL>([this](auto&, auto&, int32_t id, int32_t n) {
      heard.push_back("part " + std::to_string(id) + " x" + std::to_string(n));
    });
    game_.server().Answer<&ShipBag::CantadanMalzemeSatinAlSQL>([this](auto&, auto&, int32_t id, int32_t n) {
      heard.push_back("bag " + std::to_string(id) + " x" + std::to_string(n));
    });
    game_.server().Answer<&ShipCodes::KodYolla>([this](auto&, auto&, const std::string& kod) {
      heard.push_back("gift " + kod);
    });
    game_.server().Answer<&ShipCodes::EtkinlikKodYolla>([this](auto&, auto&, const std::string& kod) {
      heard.push_back("event " + kod);
    });
    game_.server().Answer<&ShipPremium::OzelMarkettenUrunAlSQL>([this](auto&, auto&, int32_t id) {
      heard.push_back("offer " + std::to_string(id));
    });
    // Connecting comes after the handlers are in place. If it fails, the assertion leaves SetUp
    // before MyShip is read, and the test body does not run.
    ASSERT_TRUE(game_.ConnectWithShip());
    ship = game_.gm().MyShip.get();
  }

  GameManager& gm() { return game_.gm(); }
  // The server's counterpart of the player's ship, which replies are addressed to.
  Player& OnServer() { return *game_.OnServer(*ship); }
  // Lets requests reach the server and replies come back.
  void Settle() { game_.RunFrames(4); }
  // What the server heard since the last call.
  std::vector<std::string> Heard() {
    Settle();
    return std::exchange(heard, {});
  }

  // Paths are relative to the in-game canvas, with a slash between child names.
  engine::GameObject& At(const std::string& path) {
    engine::Transform* found = gm().oyunicicanvas->transform().Find(path);
    EXPECT_TRUE(found) << path;
    return found->gameObject();
  }
  // Invokes the click handlers directly, without a pointer event.
  void Press(const std::string& path) { At(path).GetComponent<engine::Button>()->onClick.Invoke(); }
  void Type(const std::string& path, const std::string& text) { At(path).GetComponent<engine::InputField>()->SetText(text); }
  // Reads the object's own switch; a hidden parent does not count.
  bool Shown(const std::string& path) { return At(path).activeSelf(); }

  testkit::GameFixture game_;
  // Borrowed from the GameManager and set at the end of SetUp.
  Player* ship = nullptr;
  std::vector<std::string> heard;

 private:
  // Fits requests without arguments, as the handler takes none beyond the two the server passes.
  // The name is captured by value because the handler runs long after SetUp has returned.
  template <auto M>
  void Record(std::string name) {
    game_.server().Answer<M>([this, name](auto&, auto&) { heard.push_back(name); });
  }
};

}  // namespace game
