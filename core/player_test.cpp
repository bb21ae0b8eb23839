/*
 * Checks how a ship's synchronised fields travel as bytes: what a fresh ship holds, how full
 * states and deltas are laid out, and which change handlers run at the receiving end. The usual
 * path sets fields on one ship, writes them with Full or Delta, reads the bytes into another ship,
 * then compares the receiver's full state or its list of handler runs. Both ends live in one scene
 * without a transport, so the bytes are all that passes between them. A field's place in the bit
 * order also settles when its handler runs.
 */
#include "core/player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/scene.h"
#include "net/network_identity.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

// Notes each change handler as it runs, with the fields the order rules are
// about, so that bit order and old/new values can be checked.
class WatchedPlayer : public Player {
 public:
  // Handler runs in the order they happened, kept until a test clears them. The overrides do not
  // call Player's own handlers, so this list is their only effect.
  std::vector<std::string> seen;

  void SyncGemiOldumu(uint8_t, uint8_t n) override { seen.push_back("SyncGemiOldumu " + std::to_string(n)); }
  void SyncGemiYarat(uint8_t, uint8_t n) override {
    // Can comes later in the bit order than hangiGemi, so the value noted here shows whether the
    // handler ran before the later fields were read.
    seen.push_back("SyncGemiYarat " + std::to_string(n) + " Can " + std::to_string(Can.get()));
  }
  void CanKontrol(int32_t, int32_t n) override {
    // MaksCan comes earlier in the bit order than Can, so its new value must already be stored
    // when this runs.
    seen.push_back("CanKontrol " + std::to_string(n) + " MaksCan " + std::to_string(MaksCan.get()));
  }
  void KameraKonumAyarla(uint8_t, uint8_t n) override { seen.push_back("KameraKonumAyarla " + std::to_string(n)); }
  void SyncOyuncuAdiYazdir(const std::string& o, const std::string& n) override {
    seen.push_back("SyncOyuncuAdiYazdir " + o + ">" + n);
  }
  void SyncGemiyiKonumaYolla(engine::Vector3, engine::Vector3) override { seen.push_back("SyncGemiyiKonumaYolla"); }
  void SyncHizTasiEfekti(bool, bool) override { seen.push_back("SyncHizTasiEfekti"); }
  void SyncDokunulmazlik(bool, bool) override { seen.push_back("SyncDokunulmazlik"); }
  void SyncGemiOzelBirseyYapti(int32_t, int32_t) override { seen.push_back("SyncGemiOzelBirseyYapti"); }
  void SyncOyuncuIdYazdir(int32_t, int32_t) override { seen.push_back("SyncOyuncuIdYazdir"); }
  void SyncGemiBotKullanimi(bool, bool) override { seen.push_back("SyncGemiBotKullanimi"); }
};

// Holds two fresh ships, one to write state and one to read it. Tests that need an untouched ship
// for each case make more with NewShip.
class PlayerTest : public ::testing::Test {
 protected:
  WatchedPlayer& NewShip() {
    auto* object = scene.CreateObject("ship");
    object->AddComponent<net::NetworkIdentity>();
    return *object->AddComponent<WatchedPlayer>();
  }
  static Bytes Full(const Player& p) {
    net::NetworkWriter w;
    p.WriteFullState(w);
    return {w.Data().begin(), w.Data().end()};
  }
  // Clears the dirty bits after writing, so the next call carries only what was changed since. The
  // bytes are copied out because the writer ends with the function.
  static Bytes Delta(Player& p) {
    net::NetworkWriter w;
    p.WriteDelta(w);
    p.ClearDirty();
    return {w.Data().begin(), w.Data().end()};
  }
  // Reading must succeed and also use up the last byte, so a field written longer than it is read
  // fails here. A failed ASSERT leaves only this helper; the calling test goes on.
  static void ApplyFull(Player& p, const Bytes& bytes) {
    net::NetworkReader r(bytes);
    ASSERT_TRUE(p.ReadFullState(r, {}) && r.AtEnd()) << r.Error();
  }
  static void ApplyDelta(Player& p, const Bytes& bytes) {
    net::NetworkReader r(bytes);
    ASSERT_TRUE(p.ReadDelta(r, {}) && r.AtEnd()) << r.Error();
  }

  engine::ManualClock clock;
  // The scene must be declared before the two ships: members are initialised in this order, and
  // NewShip creates its objects in the scene.
  engine::Scene scene{clock};
  WatchedPlayer& server = NewShip();
  WatchedPlayer& client = NewShip();
};

TEST_F(PlayerTest, FullStateOfAFreshShipIsTheInitialValuesInBitOrder) {
  // Signed integers are zigzag coded, so 1 becomes 0x02. A string starts with its length plus one
  // in two bytes, low byte first: "" is 01 00 and "0" is 02 00 '0'. The model's 255 takes a single
  // byte.
  const Bytes expected = {
      0x00,                          // hangitakim
      0x00,                          // gemiOlmeDurumu
      0xff,                          // hangiGemi
      0x00, 0x00,                    // oyuncununklanid, oyuncununid
      0x02,                          // MaksCan 1
      0x01, 0x00,                    // klantagi ""
      0x02, 0x00, '0', 0x02, 0x00, '0',  // rutbe, savasrutbe "0"
      0x00, 0x00, 0x00, 0x00,        // hiz
      0x02,                          // Can 1
      0x00,                          // harita
      0x01, 0x00,                    // oyuncuadi ""
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // gidileceksonkonum
      0x00, 0x00,                    // hiztasiaktif, oyuncuGemiDokunulmaz
      0x02,                          // gemiOzelBirSeyYapti 1
      0x00, 0x00,                    // oyuncununkemikguvertesi, gemibotkullaniyor
  };
  EXPECT_EQ(Full(server), expected);
  ApplyFull(client, expected);
  // Each value read equals what the fresh client already holds, so no handler may run.
  EXPECT_TRUE(client.seen.empty());
}

TEST_F(PlayerTest, DeltaMasks) {
  struct Case {
    const char* name;
    std::function<void(Player&)> change;
    // The bytes the delta must begin with: the mask, and for the single-field cases the value too.
    // A size of 0 leaves the total length unchecked.
    Bytes start;
    size_t size;
  };
  // The mask is a variable-length integer. Can is bit 10, so the mask is 1024: 1024 - 240 = 784 =
  // 3 * 256 + 16, which gives 0xf1 + 3 = 0xf4, then 0x10; the value 5 follows as zigzag 0x0a. Bit
  // 18 needs the longer form, 0xfa and three bytes with the low one first: 00 00 04. All nineteen
  // bits make 0x7ffff, so ff ff 07.
  const Case cases[] = {
      {"Can alone", [](Player& p) { p.Can = 5; }, {0xf4, 0x10, 0x0a}, 3},
      {"gemibotkullaniyor alone", [](Player& p) { p.gemibotkullaniyor = true; }, {0xfa, 0x00, 0x00, 0x04, 0x01}, 5},
      {"all nineteen", [](Player& p) {
         p.hangitakim = true, p.gemiOlmeDurumu = 1, p.hangiGemi = 3, p.oyuncununklanid = 2, p.oyuncununid = 9;
         p.MaksCan = 100, p.klantagi = "TAG", p.rutbe = "3", p.savasrutbe = "-1", p.hiz = 4.5f, p.Can = 50;
         p.harita = 7, p.oyuncuadi = "Bora", p.gidileceksonkonum = {1, 2, 0}, p.hiztasiaktif = true;
         p.oyuncuGemiDokunulmaz = true, p.gemiOzelBirSeyYapti = 6, p.oyuncununkemikguvertesi = 2;
         p.gemibotkullaniyor = true;
       }, {0xfa, 0xff, 0xff, 0x07}, 0},
  };
  for (const auto& c : cases) {
    WatchedPlayer& source = NewShip();
    WatchedPlayer& target = NewShip();
    c.change(source);
    const Bytes delta = Delta(source);
    // Must stop the test when the delta is too short, since the next line would otherwise read
    // past its end.
    ASSERT_GE(delta.size(), c.start.size()) << c.name;
    EXPECT_EQ(Bytes(delta.begin(), delta.begin() + static_cast<long>(c.start.size())), c.start) << c.name;
    if (c.size != 0) {
      EXPECT_EQ(delta.size(), c.size) << c.name;
    }
    ApplyDelta(target, delta);
    // Comparing full states also shows that fields outside the mask kept their initial values.
    EXPECT_EQ(Full(target), Full(source)) << c.name;
  }
}

TEST_F(PlayerTest, HandlersOfTheFirstFullStateRunOnlyForValuesOtherThanInitial) {
  struct Case {
    const char* name;
    std::function<void(Player&)> set;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {"model 255 is the initial value", [](Player& p) { p.hangiGemi = 255; }, {}},
      {"model 0 runs the model handler", [](Player& p) { p.hangiGemi = 0; }, {"SyncGemiYarat 0 Can 1"}},
      {"a name runs the name handler", [](Player& p) { p.oyuncuadi = "Bora"; }, {"SyncOyuncuAdiYazdir >Bora"}},
      {"not invulnerable runs nothing", [](Player& p) { p.oyuncuGemiDokunulmaz = false; }, {}},
      {"fields without handler run nothing", [](Player& p) { p.oyuncununid = 4, p.klantagi = "X"; }, {}},
  };
  for (const auto& c : cases) {
    WatchedPlayer& source = NewShip();
    // A new receiver for each case, so that the values are compared with the initial ones and not
    // with those of the case before.
    WatchedPlayer& fresh = NewShip();
    c.set(source);
    ApplyFull(fresh, Full(source));
    EXPECT_EQ(fresh.seen, c.seen) << c.name;
  }
}

TEST_F(PlayerTest, HandlersSeeLowerBitsUpdatedAndHigherBitsNot) {
  server.MaksCan = 500;
  server.Can = 400;
  server.hangiGemi = 12;
  ApplyDelta(client, Delta(server));
  // The handlers follow bit order, not the order of assignment above. At bit 2 the model handler
  // still sees Can at 1; at bit 10 CanKontrol already sees the 500 stored at bit 5.
  EXPECT_EQ(client.seen, (std::vector<std::string>{"SyncGemiYarat 12 Can 1", "CanKontrol 400 MaksCan 500"}));
}

TEST_F(PlayerTest, AnEqualValueRunsNoHandler) {
  server.Can = 30;
  ApplyDelta(client, Delta(server));
  client.seen.clear();
  // This delta is built by hand so that bit 10 is set although the client already holds 30. The
  // handler must depend on the value changing, not on the bit being present.
  net::NetworkWriter same;
  same.WriteVarUInt(1u << 10);
  same.WriteInt(30);
  ApplyDelta(client, {same.Data().begin(), same.Data().end()});
  ApplyFull(client, Full(server));
  EXPECT_TRUE(client.seen.empty());
}

TEST_F(PlayerTest, ConstructionValues) {
  const Player& p = server;
  EXPECT_EQ(p.oyuncuLagEngelleme.size(), 160u);
  EXPECT_EQ(p.sezonGorevProgress.size(), 30u);
  EXPECT_TRUE(p.path.empty());
  EXPECT_TRUE(p.waypointList.empty());
  EXPECT_EQ(p.gidilecekkonum, engine::Vector3());
  struct Case {
    const char* name;
    double value;
    double expected;
  };
  const Case cases[] = {
      {"Menzil", p.Menzil, 13},
      {"SonHasarAlinanZamani", p.SonHasarAlinanZamani, -20},
      {"clickdelay", p.clickdelay, 0.5},
      {"oyuncuLeveli", double(p.oyuncuLeveli), 1},
      {"oyuncuelitpuan", double(p.oyuncuelitpuan), 1},
      {"baseGuverteTopSayisi", double(p.baseGuverteTopSayisi), 20},
      {"baseYelkenSayisi", double(p.baseYelkenSayisi), 3},
      {"baseDirekSayisi", double(p.baseDirekSayisi), 30},
      {"Maxhasar", double(p.Maxhasar), 2},
      {"vurusIhtimali", p.vurusIhtimali, 1},
      {"saldirihizi", p.saldirihizi, 6},
      {"oyundancikmakalansure", p.oyundancikmakalansure, 15},
      {"sonroketatilanzaman", p.sonroketatilanzaman, -10},
      {"soncanbasilanzaman", p.soncanbasilanzaman, -15},
      {"sonHizTasiBasilanZaman", p.sonHizTasiBasilanZaman, -10},
      {"sonelmosfireatilanzaman", p.sonelmosfireatilanzaman, -20},
      {"sonunstoppablebasilanzaman", p.sonunstoppablebasilanzaman, -120},
      {"sonYardimKitiBasilmaZaman", p.sonYardimKitiBasilmaZaman, -150},
      {"rutbe is \"0\"", p.rutbe.get() == "0" ? 1.0 : 0.0, 1},
      {"savasrutbe is \"0\"", p.savasrutbe.get() == "0" ? 1.0 : 0.0, 1},
      {"MaksCan", double(p.MaksCan.get()), 1},
      {"Can", double(p.Can.get()), 1},
      {"gemiOzelBirSeyYapti", double(p.gemiOzelBirSeyYapti.get()), 1},
      {"hangiGemi", double(p.hangiGemi.get()), 255},
  };
  // Exact comparison works because the expected values are whole numbers or 0.5, which floats hold
  // exactly. The two string checks are turned into 1 or 0 to fit the numeric table.
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

}  // namespace
}  // namespace game
