/*
 * Gives each chest kind its fixed traits and runs the client's side of a chest's life. Where a
 * kind has a set-up, the server runs it before the spawn; on the client, Start then shows a model
 * and settles the collider from the traits. When a chest is opened, its reply reaches ShowReward,
 * which pulls fresh amounts and writes the logbook line. The pirate chest takes another path: its
 * reply arrives on the ship, through ShipPirateChest.
 */
#include "events/chests.h"

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "economy/wallet.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "events/daily_quests.h"
#include "moderation/anti_macro.h"
#include "sailing/hotbar.h"

namespace game {
namespace {

constexpr int kChestReceived = 202, kFortuneReceived = 186, kEventBuff = 572;
constexpr int kPirateReceived = 558, kNoPirateKey = 559;
constexpr int kXmasModels = 5;

using Model = ChestKind::Model;

std::string Text(const engine::Component& on, int id) { return ReadText(on.scene(), id); }

}  // namespace

// The chest base keeps only a reference to this record, so it has to outlive the chests; a
// function-local static does. After the model come captainCollider, the head text id, tracker,
// antiMacroCount and eventBuffLine, in that order.
const ChestKind& SandikKontrol::Kind() {
  static const ChestKind kind{"SandikKontrol", Model::Tier, true, kChestReceived, true, true, false};
  return kind;
}
const ChestKind& EventSandikKontrol::Kind() {
  static const ChestKind kind{"EventSandikKontrol", Model::Own, true, kChestReceived, true, true, false};
  return kind;
}
const ChestKind& XmasEventSandikKontrol::Kind() {
  static const ChestKind kind{"XmasEventSandikKontrol", Model::Drawn, false, kChestReceived, true, false, true};
  return kind;
}
const ChestKind& ServetSandigi::Kind() {
  static const ChestKind kind{"ServetSandigi", Model::Own, false, kFortuneReceived, false, false, false};
  return kind;
}
const ChestKind& KorsanSandigiKontrol::Kind() {
  static const ChestKind kind{"KorsanSandigiKontrol", Model::Own, false, kPirateReceived, false, false, false};
  return kind;
}

int ChestTier(int gelennpcid) {
  if (gelennpcid < 60) return 0;
  // Of the rolls 0 to 99, the 37 from 60 to 96 give tier 1 and the three from 97 give tier 2.
  return gelennpcid <= 96 ? 1 : 2;
}

std::string ChestRewardLine(std::string_view head, std::string_view amount, std::string_view item) {
  std::string line(head);
  line.append(" ").append(amount).append(" <b>").append(item).append("</b>");
  return line;
}

void ChestBase::Start() {
  if (!isClient()) return;
  // Asked once and kept, because the Christmas chest draws a new number on each call.
  const int model = ModelIndex();
  if (model >= 0) {
    engine::Transform* holder = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    if (holder && static_cast<size_t>(model) < holder->childCount()) {
      // Only switches the chosen model on; nothing here switches its siblings off.
      holder->GetChild(static_cast<size_t>(model))->gameObject().SetActive(true);
    } else {
      engine::Log::Warning(std::string(kind_.wireClass) + ": no model " + std::to_string(model) + " to show");
    }
  }
  auto* collider = GetComponent<engine::BoxCollider>();
  if (!collider) return;
  if (kind_.captainCollider) {
    // Settled once: a later switch of the captain does not reach chests
    // already at sea.
    const GameManager* gm = GameManager::gm.get();
    // Without a game manager the collider stays but is disabled.
    collider->SetEnabled(gm && gm->yardimciKaptanAktifmi);
  } else {
    engine::Destroy(collider);
  }
}

void ChestBase::ShowReward(int32_t deger1, int32_t deger2) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  HotbarMiktarlariniCek(*gm);
  AltinVeElmasimiziGuncelle(*gm);
  // The buff's own text takes the item's place and the amount is dropped: a reply of 7 and 572
  // shows no 7.
  if (kind_.eventBuffLine && deger2 == kEventBuff) {
    gm->SonOLayYazdir(Text(*this, kind_.headTextId) + " <b>" + Text(*this, kEventBuff) + "</b>");
  } else {
    gm->SonOLayYazdir(ChestRewardLine(Text(*this, kind_.headTextId), std::to_string(deger1), Text(*this, deger2)));
  }
  if (kind_.tracker) KenarMenuGunlukGorevlerAcikmiKontrol(*gm);
  if (!kind_.antiMacroCount) return;
  // The count is kept on the player's own ship, so it is skipped while there is none.
  if (Player* ship = gm->MyShip.get()) {
    if (auto* check = ship->GetComponent<AntiMacro>()) check->PiriltiToplamaSayisiDegerAta(1);
  }
}

void SandikKontrol::DegiskenleriAyarla(const std::string& gelengeminame, int gelennpcid, int gelenharitakac) {
  SandikName = gelengeminame;
  gameObject().SetName(gelengeminame);
  // Has to be set before the spawn, since the client's Start reads the tier to pick the model.
  sandikID.Set(ChestTier(gelennpcid));
  Sandikharita = gelenharitakac;
}

void EventSandikKontrol::DegiskenleriAyarla(const std::string& gelengeminame, int, int gelenharitakac) {
  SandikName = gelengeminame;
  gameObject().SetName(gelengeminame);
  Sandikharita = gelenharitakac;
}

void XmasEventSandikKontrol::DegiskenleriAyarla(const std::string& gelengeminame, int, int gelenharitakac) {
  SandikName = gelengeminame;
  gameObject().SetName(gelengeminame);
  Sandikharita = gelenharitakac;
}

// Each client draws its own, so two players may see different models.
int XmasEventSandikKontrol::ModelIndex() {
  // The upper bound is exclusive, so this draws 0 to 4.
  sandikID = engine::Random::Range(0, kXmasModels);
  return sandikID;
}

void KorsanSandigiKontrol::DegiskenleriAyarla(const std::string& gelengeminame, int gelenharitakac) {
  SandikName = gelengeminame;
  gameObject().SetName(gelengeminame);
  Sandikharita = gelenharitakac;
}

void ShipPirateChest::RegisterCalls(net::RemoteCalls& calls) {
  calls.Reply<&ShipPirateChest::KorsanSandikAcDonus>("Player", "KorsanSandikAcDonus");
}

void ShipPirateChest::KorsanSandikAcDonus(int32_t deger1, int32_t deger2, bool gelenDeger) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  // Without the key nothing was received, so no amounts are pulled.
  if (!gelenDeger) {
    gm->SonOLayYazdir(Text(*this, kNoPirateKey));
    return;
  }
  HotbarMiktarlariniCek(*gm);
  // The amount is grouped here, 1500 becoming 1.500, while ShowReward writes it plain.
  gm->SonOLayYazdir(ChestRewardLine(Text(*this, kPirateReceived),
                                    GelenSayiyiNoktaliYapDondur(std::to_string(deger1)), Text(*this, deger2)));
}

// The pirate chest is absent because its reply is registered by ShipPirateChest. Registering here
// makes the replies known before a first chest is constructed.
void RegisterChestCalls() {
  net::RegisterCallsOnce<SandikKontrol>();
  net::RegisterCallsOnce<EventSandikKontrol>();
  net::RegisterCallsOnce<XmasEventSandikKontrol>();
  net::RegisterCallsOnce<ServetSandigi>();
}

}  // namespace game
