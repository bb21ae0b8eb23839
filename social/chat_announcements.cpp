/*
 * Turns a numbered server event into a banner text, shows it, and hides it again after a fixed
 * time. One switch builds the text, and some events also go to the general chat in yellow. An
 * event that does not concern the local ship leaves the banner unset. The running number
 * duyuruSayac links the two halves: it lets a newer banner outlive the countdown of an older one.
 */
#include <optional>
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/text_replace.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/rich_text.h"
#include "engine/ui_graphics.h"
#include "sailing/map_layout.h"
#include "social/chat_screen.h"

namespace game {
namespace {

constexpr int kMapUnderAttackText = 256;
constexpr int kFleetIslandText = 257;
constexpr int kLastShotReceivedText = 448;
constexpr int kLastShotNothingText = 449;
constexpr int kBaronComingText = 633;
constexpr int kSecondText = 634;
constexpr int kBaronBoosterText = 637;

// A finished banner text; toChat marks the events that also leave a line in the general chat.
struct Banner {
  std::string text;
  bool toChat = false;
};

}  // namespace

// The number Filoid changes meaning with duyuruId: a fleet id for type 2, a map for type 6, a
// number put before the kSecondText text for type 12, and a key for an event text in types 10 and
// 14.
void ChatScreen::DuyuruYazdir(std::string yazilacakduyurusunucu, int32_t duyuruId, int32_t Filoid) {
  GameManager* g = gm();
  if (!g) return;
  const Player* ship = g->MyShip.get();
  const DilSistemi* dil = g->DilSistemiObje.get();
  auto text = [&](int id) { return ReadText(scene(), id); };
  // Where the text names a player or a fleet, it is shown as typed.
  const std::string s = engine::EscapeRichText(yazilacakduyurusunucu);
  auto lastShot = [&](int id) { return ReplaceAll(text(id), "(Pelvaro)", "<b>" + s + "</b>"); };
  const std::string n = engine::ToText(Filoid);
  std::optional<Banner> banner;
  switch (duyuruId) {
    case 1: banner = Banner{yazilacakduyurusunucu, true}; break;
    case 2:
      // Type 2 is for the island owner's fleet; a player with no fleet owns none.
      if (ship && Filoid > 0 && Filoid == ship->oyuncununklanid.get()) {
        banner = Banner{GetMapCoordinate(yazilacakduyurusunucu) + ". " + text(kMapUnderAttackText)};
      }
      // When the check fails the banner stays unset, so whatever text is on screen is left as it
      // is.
      break;
    case 3: banner = Banner{lastShot(kLastShotReceivedText) + " " + (dil ? dil->EventReadString(0) : "")}; break;
    case 4: banner = Banner{s + text(kFleetIslandText)}; break;
    case 5: banner = Banner{lastShot(kLastShotReceivedText) + " Celeste"}; break;
    case 6:
      // Only a ship on the named map sees this text; without a local ship there is nothing to
      // compare, so no banner.
      if (ship && Filoid == ship->harita.get()) banner = Banner{yazilacakduyurusunucu};
      break;
    case 7: banner = Banner{lastShot(kLastShotNothingText)}; break;
    case 8: banner = Banner{lastShot(kLastShotReceivedText) + " Dreadnought"}; break;
    case 9: banner = Banner{lastShot(kLastShotReceivedText) + " Skull"}; break;
    case 10:
      banner = Banner{lastShot(kLastShotReceivedText) + " " + (dil ? dil->OzelEtkinlikNpcAdiCek(Filoid) : "")};
      break;
    case 11: banner = Banner{lastShot(kLastShotReceivedText) + " Baron"}; break;
    // With s "Ann" and n 30 this reads: text 633, "Ann ( 30 ", text 634, " )".
    case 12: banner = Banner{text(kBaronComingText) + " " + s + " ( " + n + " " + text(kSecondText) + " )"}; break;
    case 13: banner = Banner{lastShot(kLastShotReceivedText) + " " + text(kBaronBoosterText), true}; break;
    case 14: banner = Banner{s + (dil ? dil->FutboolEventReadString(Filoid) : ""), true}; break;
    default: break;
  }
  if (banner && DuyuruText) {
    DuyuruText->text = banner->text;
    // The text's parent is the object switched on here and off by the countdown, so both must go
    // through the same parent.
    if (engine::Transform* parent = DuyuruText->transform().parent()) parent->gameObject().SetActive(true);
  }
  if (banner && banner->toChat && g->Chat) AddChatLine("<color=yellow>" + banner->text + "</color>");
  // Runs for events without a banner too, and a banner still on screen then gets the full time
  // again from this moment.
  DuyuruSayaciniBaslat();
}

void ChatScreen::DuyuruSayaciniBaslat() {
  // Each countdown carries the number current at its start. If banner 4 is followed by banner 5,
  // countdown 4 later finds 5 here and hides nothing; countdown 5 does the hiding.
  ++duyuruSayac;
  engine::GameObject* bannerObject = nullptr;
  if (DuyuruText) {
    if (engine::Transform* parent = DuyuruText->transform().parent()) bannerObject = &parent->gameObject();
  }
  StartCoroutine(DuyuruGecKapatZamanlayici(kBannerSeconds, bannerObject, duyuruSayac));
}

engine::Routine ChatScreen::DuyuruGecKapatZamanlayici(float gelenZaman, engine::Ref<engine::GameObject> gelenObje,
                                                      int gelenID) {
  co_await engine::WaitForSeconds{gelenZaman};
  // Both tests belong after the wait, since a newer banner can arrive during it.
  if (gelenObje && duyuruSayac == gelenID) gelenObje->SetActive(false);
}

}  // namespace game
