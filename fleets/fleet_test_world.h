/*
 * Signs a player in on a scripted server and records what the fleet screens send it as short texts
 * such as "kick 12", so that tests can compare whole lists of requests. SetUp attaches the
 * recorders, connects with a ship that already has an id, a name and a fleet, and then throws away
 * what the sign-in itself sent. A test acts on the client through screen(), changes server values
 * through OnServer() and reads the requests with Heard(), which runs frames and empties the list.
 * Replies do not come by themselves for the recorded calls; StateReply sends one when a test needs
 * it.
 */
#pragma once
// The fleets' screens on the real scene, signed in on a fleet, with the
// scripted server hearing every fleet request the screens send, in order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "core/remote_call_classes.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "fleets/fleets.h"
#include "testing/game/game_fixture.h"

namespace game {

inline constexpr int32_t kOwnId = 77;
inline constexpr int32_t kOwnFleet = 5;

class FleetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Handlers attach to registered calls only.
    RegisterRemoteCalls();
    // The recorders are attached before the connection is made, so requests sent during sign-in
    // are caught too and can be dropped together below.
    Hear<&ShipFleet::KlaniVarmiKontrolEtSql>([] { return std::string("state"); });
    Hear<&ShipFleet::KlanOlusturSql>([](const std::string& n, const std::string& t) { return "found " + n + " " + t; });
    Hear<&ShipFleet::KlandanUyeAtSql>([](const std::string& id) { return "kick " + id; });
    Hear<&ShipFleet::KlanAdTagGuncelleSQL>([](const std::string& n, const std::string& t) {
      return "rename '" + n + "' '" + t + "'";
    });
    Hear<&ShipFleet::FiloVergiGuncelleSql>([](int32_t v) { return "tax " + std::to_string(v); });
    Hear<&ShipFleet::FiloBaronuCagirSQL>([](int32_t map) { return "baron " + std::to_string(map); });
    Hear<&ShipFleet::KlanDostunaParaGonderSql>([](int32_t to, int32_t para) {
      return "gift " + std::to_string(to) + " " + std::to_string(para);
    });
    // ASSERT stops SetUp when the connection fails, before the ship pointer below is read.
    ASSERT_TRUE(game_.ConnectWithShip([](Player& p) {
      p.oyuncununid = kOwnId;
      p.oyuncununklanid = kOwnFleet;
      p.oyuncuadi = "me";
    }));
    ship = game_.gm().MyShip.get();
    // Empties the list of what was sent while signing in, so a test starts with nothing heard.
    Heard();
  }

  GameManager& gm() { return game_.gm(); }
  FleetScreen& screen() { return *FleetScreen::Of(gm()); }
  // The server's copy of the player; the member ship is the client's copy of the same one.
  Player& OnServer() { return *game_.OnServer(*ship); }
  std::string Text(int id) { return ReadText(game_.scene(), id); }
  // What the server heard since the last call.
  std::vector<std::string> Heard() {
    // The frames let requests already sent reach the server before the list is taken.
    game_.RunFrames(4);
    return std::exchange(heard, {});
  }
  // A fleet state reply with a rank, as the server sends it.
  void StateReply(int32_t deger, int32_t rank, std::vector<std::string> coLeaders = {"", "", "", ""},
                  std::vector<std::string> leader = {"Ann", "1"}, int32_t islands = 0) {
    // The arrays follow the layout FiloPenceresiAc reads, a name and then a picture number: one
    // pair for the leader, two for the co-leaders and eight empty texts for four officers.
    game_.server().Reply<&ShipFleet::KlaniVarmiKontrolEtSqldonus>(
        OnServer(), deger, std::string("5"), coLeaders, std::string("Sea Wolves"), leader, rank, std::string("hi"),
        std::string("1000"), std::vector<std::string>(8), int32_t{0}, std::string("3"), islands, int32_t{10},
        std::string("2000"));
    game_.RunFrames(4);
  }
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject().activeSelf();
  }

  testkit::GameFixture game_;
  Player* ship = nullptr;
  std::vector<std::string> heard;

 private:
  template <auto M, class F>
  void Hear(F describe) {
    // The first two arguments of the answer are ignored; the rest are the call's own and go to
    // describe.
    game_.server().Answer<M>([this, describe](auto&, auto&, const auto&... args) { heard.push_back(describe(args...)); });
  }
};

}  // namespace game
