/*
 * Applies the server's answer on which events and event shops are open to the scene.
 * EtkinlikVarmiKontrolEt asks through the local ship; the reply lands on ShipEventFlags, which
 * splits it into two pairs and gives each to its setter on EventFlags. The setters store the flags
 * and switch buttons and objects to match.
 */
#include "events/event_flags.h"

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_selectable.h"

namespace game {
namespace {

constexpr size_t kEventButton = 0;
constexpr size_t kSecondEventEntry = 0;

// The scene object at `index`, or null after a log line when the scene
// has none there.
engine::GameObject* ObjectAt(const std::vector<engine::Ref<engine::GameObject>>& objects, size_t index,
                             std::string_view what) {
  // Covers both a list that is too short and an empty entry within it.
  if (index < objects.size() && objects[index]) return objects[index].get();
  engine::Log::Warning("Event flags: the scene has no " + std::string(what) + "; it keeps its state.");
  return nullptr;
}

}  // namespace

void ShipEventFlags::RegisterCalls(net::RemoteCalls& calls) {
  calls.Reply<&ShipEventFlags::EtkinlikVarmiVeriSonucu>("Player", "EtkinlikVarmiVeriSonucu");
}

void ShipEventFlags::EtkinlikVarmiVeriSonucu(bool donenetkinlikvarmi, bool donenetkinlikmarket,
                                             bool donenFarkliEtkinlikVarmi, bool donenFarkliEtkinlikmarket) {
  GameManager* gm = GameManager::gm.get();
  EventFlags* flags = gm ? EventFlags::Of(*gm) : nullptr;
  if (!flags) return;
  flags->EtkinlikVarmiDegerAta(donenetkinlikvarmi, donenetkinlikmarket);
  flags->FarkliEtkinlikVarmiDegerAta(donenFarkliEtkinlikVarmi, donenFarkliEtkinlikmarket);
}

EventFlags* EventFlags::Of(const GameManager& gm) { return gm.GetComponent<EventFlags>(); }

void EventFlags::EtkinlikVarmiKontrolEt() {
  const GameManager* gm = GetComponent<GameManager>();
  // With no ship there is nothing to send through, and the question is dropped.
  auto* requests = gm && gm->MyShip ? gm->MyShip->GetComponent<SignInRequests>() : nullptr;
  if (requests) requests->EtkinlikVarmiKontrolEtSQL();
}

// The event button and the shop button follow separate flags, so the shop can stay open after the
// event has ended.
void EventFlags::EtkinlikVarmiDegerAta(bool yeniDeger, bool donenetkinlikmarket) {
  etkinlikVarmi = yeniDeger;
  etkinlikMarketAcikmi = donenetkinlikmarket;
  if (engine::GameObject* holder = ObjectAt(etkinlikGosterObjeler, kEventButton, "event button")) {
    if (auto* button = holder->GetComponent<engine::Button>()) button->SetEnabled(yeniDeger);
  }
  if (etkinlikMarketButon) etkinlikMarketButon->SetEnabled(donenetkinlikmarket);
  if (!yeniDeger) {
    engine::SetActive(ozelTazmorCoinTextObje, false);
    // Leaves before the mark below is set, so a reply without an event does not use up the
    // notice's one showing.
    return;
  }
  if (!birkezEtkinlikVarmiGosterecek) engine::SetActive(ozelDuyuruObje, true);
  engine::SetActive(ozelTazmorCoinTextObje, true);
  // Never cleared here: an event that ends and starts again shows the coin text again, but not the
  // notice.
  birkezEtkinlikVarmiGosterecek = true;
}

// Both flags are stored before the early return, so they are current even when the scene is left
// alone.
void EventFlags::FarkliEtkinlikVarmiDegerAta(bool yeniDeger, bool market) {
  farkliEtkinlikVarmi = yeniDeger;
  farkliEtkinlikMarketAcikmi = market;
  // A closed shop leaves the entry as it was: once shown it stays.
  if (!market) return;
  if (engine::GameObject* entry = ObjectAt(farkliEtkinlikGosterObjeler, kSecondEventEntry, "second event entry")) {
    entry->SetActive(true);
  }
}

}  // namespace game
