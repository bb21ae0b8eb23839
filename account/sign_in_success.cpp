// What the client does when the server accepts a sign-in, in the order the
// game does it. The same sequence runs after an automatic sign-in and on a
// device that took a ship over.
#include "core/game_manager.h"
#include "core/neighbour_calls.h"
#include "core/player.h"
#include "account/sign_in.h"
#include "account/sign_in_requests.h"
#include "social/chat_screen.h"
#include "economy/premium_market.h"
#include "fleets/fleets.h"
#include "events/token_shops.h"
#include "engine/camera.h"
#include "engine/renderers.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace game {
namespace {

// The camera object's behaviours are switched on; its transform is no
// behaviour and stays as it is.
void EnableBehaviours(engine::GameObject& object) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    engine::Component* c = object.componentAt(i);
    if (c && c != &object.transform()) c->SetEnabled(true);
  }
}

// The ring under the own ship is green.
void TintPlane(Player& ship) {
  engine::Transform* plane = ship.transform().Find("Plane");
  auto* renderer = plane ? plane->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer) renderer->color = engine::Color{0, 1, 0, 1};
}

void ShowRights(GameManager& gm, const Player& ship, int rights) {
  if (rights != 1 && rights != 2) return;
  const int id = ship.oyuncununid.get();
  if (rights == 1 && id != 2 && id != 3) SetActive(gm.adminPanelArayuzObje, true);
  for (const auto& button : gm.yetkiliButonlar) SetActive(button, true);
}

}  // namespace

void SignInScreen::GirisBasarili(Player& ship, const SignInResult& result) {
  GameManager* gm = GameManager::gm.get();
  auto* requests = ship.GetComponent<SignInRequests>();
  ship.GirisYapildi = true;
  if (gm) ChatOnSignIn(*gm);
  OyuncununGirisBilgileriniKaydet();
  if (gm && gm->maincamera) {
    EnableBehaviours(gm->maincamera->gameObject());
    KameraGemiyiTakipEtsin(gm->maincamera->gameObject(), ship);
  }
  OrtalamaTusuGorunurlugunuAyarla(false);
  SisKonumuAyarla(gm ? gm->SisObjesi.get() : nullptr);
  KonumunuYazdir(ship, result.isinlanilankonum.x, result.isinlanilankonum.y);
  if (gm && !gm->dalgaEfektiModu) {
    if (engine::Transform* foam = ship.transform().Find("default/KopukPrefap(Clone)")) {
      engine::Destroy(&foam->gameObject());
    }
  }
  ship.oyuncuLeveli = result.gelenoyuncuLeveli;
  ship.gidilecekkonum = result.isinlanilankonum;
  ship.transform().SetPosition(result.isinlanilankonum);
  TintPlane(ship);
  if (gm) ShowRights(*gm, ship, result.yetkidonenveri);
  if (requests) requests->MiniMapFiloGuncelle();
  ship.oyuncuelitpuan = result.elitpuan;
  ship.hangiElitGemiKullaniyor = result.donenhangiElitGemiyiKullaniyor;
  ship.oyuncununklanuyetagid = result.klanuyetagiddonus;
  // The controls of the account before must not outlast its sign-out.
  if (gm) FleetOnSignIn(*gm, ship.oyuncununklanuyetagid);
  ElitPuanLeveliniHesapla(ship, static_cast<int>(result.elitpuan));
  if (gm) {
    SetActive(gm->oyunicicanvas, true);
    SetActive(gm->logincanvas, false);
    // Offers another account bought up earlier in this run come back.
    if (auto* premium = gm->GetComponent<TazmorMarket>()) premium->ShowEveryOffer();
    if (auto* shops = TokenShops::Of(*gm)) shops->ShowEveryRow();
  }
  if (requests) requests->KlanDiplomasiOyuncuyaEkleSql();
  // GameManager's blacklist and daily-login look-ups go out on MyShip.
  Player* myShip = gm ? gm->MyShip.get() : nullptr;
  auto* myRequests = myShip ? myShip->GetComponent<SignInRequests>() : nullptr;
  if (myRequests) {
    myRequests->KaraListeGosterSql();
    myRequests->DailyLoginKontrolSunucu();
  }
  HotbarBilgisayarMenuDuzenle(ship);
  if (requests) {
    requests->AltinVeElmasimiziGuncelleSQL();
    requests->EtkinlikVarmiKontrolEtSQL();
  }
  // The quick revive is ready at once.
  ship.sonYardimKitiBasilmaZaman = time().time() - 300;
  if (requests) {
    requests->OyunucununEnvarterVerileriniSunucudaGuncelleSQL();
    requests->Invoke("YardimciKaptanBilgiGosterSQL", 1);
  }
  ship.clickdelay = 1;
}

}  // namespace game
