/*
 * Follows the fog's centre through one session: no ship yet, sign-in, movement, and a dropped
 * connection. It reads the centre back from the renderer's material, so it checks what is drawn.
 */
#include "core/fog_control.h"

#include <gtest/gtest.h>

#include "core/neighbour_calls.h"
#include "engine/material.h"
#include "engine/renderers.h"
#include "testing/game/connection_fixture.h"

namespace game::testing {
namespace {

class FogTest : public ConnectionTest {
 protected:
  engine::Material& FogMaterial() const {
    return *GameManager::gm->SisObjesi->GetComponent<engine::SpriteRenderer>()->material;
  }
  engine::Vector4 Centre() const { return FogMaterial().GetVector("_CenterPosition"); }
};

TEST_F(FogTest, CentresOnTheLocalShipFromItsSignInUntilTheShipGoes) {
  GameManager& gm = *GameManager::gm;
  ASSERT_TRUE(gm.SisObjesi);
  // The component and the renderer must share one material; with separate copies the centre would
  // be written where nothing draws it.
  ASSERT_EQ(gm.SisObjesi->GetComponent<SisKontrol>()->fogMat.get(), &FogMaterial()) << "what the fog draws with";
  Join();
  RunFor(0.1);
  EXPECT_FALSE(FogMaterial().HasProperty("_CenterPosition")) << "the fog started before there was a ship";

  server.answer = [&](ShipSignIn& s) { server.Accept(s, {150, 250, 0}); };
  SignIn();
  ASSERT_TRUE(RunUntil([&] { return LocalShip()->GirisYapildi; }));
  RunFor(0.1);
  // Start found no ship, so this holds only if the fog is given the ship again after sign-in.
  EXPECT_EQ(Centre(), (engine::Vector4{150, 250, 0, 0}));
  LocalShip()->transform().SetPosition({160, 240, 0});
  RunFor(0.1);
  EXPECT_EQ(Centre(), (engine::Vector4{160, 240, 0, 0}));

  script.Drop();
  ASSERT_TRUE(RunUntil([&] { return !gm.MyShip; }));
  RunFor(0.1);
  EXPECT_EQ(Centre(), (engine::Vector4{160, 240, 0, 0})) << "without a ship the material stays as it was";
  // Asking for the centre again while MyShip is null must not reset it.
  SisKonumuAyarla(gm.SisObjesi.get());
  RunFor(0.1);
  EXPECT_EQ(Centre(), (engine::Vector4{160, 240, 0, 0}));
}

}  // namespace
}  // namespace game::testing
