// The fleets' calls on the ship: one registration line each; a request is
// a one-line send, a reply hands its values to the fleet window.
#include "fleets/fleets.h"

#include <utility>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"

namespace game {
namespace {

// Looks the window up afresh for each reply instead of keeping a pointer. It gives null when there
// is no game manager or no fleet window, and the handlers below then skip their window update.
FleetScreen* Screen() {
  GameManager* gm = GameManager::gm.get();
  return gm ? FleetScreen::Of(*gm) : nullptr;
}

}  // namespace

// Ties each method to the pair of "Player" and its name on the wire: first the requests the client
// sends, then the replies that come back. A new call needs its line here as well as its body
// below. The endings of the names follow no single pattern (Sql, SQL, Sqldonus, GeriDonus, or none
// as in KlanLiderlikAktar), so copy a name exactly and do not derive it from a neighbour.
void ShipFleet::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipFleet::KlaniVarmiKontrolEtSql>("Player", "KlaniVarmiKontrolEtSql");
  calls.Request<&ShipFleet::KlanAraSql>("Player", "KlanAraSql");
  calls.Request<&ShipFleet::KlanBasvurSql>("Player", "KlanBasvurSql");
  calls.Request<&ShipFleet::KlanOlusturSql>("Player", "KlanOlusturSql");
  calls.Request<&ShipFleet::KlanIstekGosterSql>("Player", "KlanIstekGosterSql");
  calls.Request<&ShipFleet::KlanaIstekKabulEtSql>("Player", "KlanaIstekKabulEtSql");
  calls.Request<&ShipFleet::KlanaIstekReddetSql>("Player", "KlanaIstekReddetSql");
  calls.Request<&ShipFleet::KlanUyeGosterSql>("Player", "KlanUyeGosterSql");
  calls.Request<&ShipFleet::KlanUyeRutbeSql>("Player", "KlanUyeRutbeSql");
  calls.Request<&ShipFleet::KlanUyeSubayRutbeYukseltSql>("Player", "KlanUyeSubayRutbeYukseltSql");
  calls.Request<&ShipFleet::KlandanUyeAtSql>("Player", "KlandanUyeAtSql");
  calls.Request<&ShipFleet::KlandanCikSql>("Player", "KlandanCikSql");
  calls.Request<&ShipFleet::KlanAciklamaKaydetSql>("Player", "KlanAciklamaKaydetSql");
  calls.Request<&ShipFleet::KlanKasayaParaYatirSql>("Player", "KlanKasayaParaYatirSql");
  calls.Request<&ShipFleet::KlanKasayaElmasYatirSql>("Player", "KlanKasayaElmasYatirSql");
  calls.Request<&ShipFleet::KlanDostunaParaGonderSql>("Player", "KlanDostunaParaGonderSql");
  calls.Request<&ShipFleet::KlanDefterGosterSql>("Player", "KlanDefterGosterSql");
  calls.Request<&ShipFleet::KlanResimGuncelleSql>("Player", "KlanResimGuncelleSql");
  calls.Request<&ShipFleet::KlanAdTagGuncelleSQL>("Player", "KlanAdTagGuncelleSQL");
  calls.Request<&ShipFleet::KlanLiderlikAktar>("Player", "KlanLiderlikAktar");
  calls.Request<&ShipFleet::FiloVergiGuncelleSql>("Player", "FiloVergiGuncelleSql");
  calls.Request<&ShipFleet::KlanDiplomasiGosterSql>("Player", "KlanDiplomasiGosterSql");
  calls.Request<&ShipFleet::KlanDiplomasiEkleCikarSql>("Player", "KlanDiplomasiEkleCikarSql");
  calls.Request<&ShipFleet::KlanDiplomasiBasvurularSql>("Player", "KlanDiplomasiBasvurularSql");
  calls.Request<&ShipFleet::KlanDiplomasiSadeceEkleSql>("Player", "KlanDiplomasiSadeceEkleSql");
  calls.Request<&ShipFleet::KlanDiplomasiSadeceReddetSql>("Player", "KlanDiplomasiSadeceReddetSql");
  calls.Request<&ShipFleet::KlanSavasGosterSql>("Player", "KlanSavasGosterSql");
  calls.Request<&ShipFleet::FiloKulelerGosterSql>("Player", "FiloKulelerGosterSql");
  calls.Request<&ShipFleet::FiloKulesiDikSql>("Player", "FiloKulesiDikSql");
  calls.Request<&ShipFleet::FiloBaronuSayfasiniAcSQL>("Player", "FiloBaronuSayfasiniAcSQL");
  calls.Request<&ShipFleet::FiloBaronuCagirSQL>("Player", "FiloBaronuCagirSQL");

  // From here on the handlers run on the client when the server answers. Several replies can lead
  // to the same window method, so there is no strict pairing of one reply to one request.
  calls.Reply<&ShipFleet::KlaniVarmiKontrolEtSqldonus>("Player", "KlaniVarmiKontrolEtSqldonus");
  calls.Reply<&ShipFleet::Klanarasonuc>("Player", "Klanarasonuc");
  calls.Reply<&ShipFleet::KlanBasvurDonenVerisonucu>("Player", "KlanBasvurDonenVerisonucu");
  calls.Reply<&ShipFleet::Klankurmadenemesisonucu>("Player", "Klankurmadenemesisonucu");
  calls.Reply<&ShipFleet::KlanIstekGosterDonenVeriSonucu>("Player", "KlanIstekGosterDonenVeriSonucu");
  calls.Reply<&ShipFleet::KlanaIstekMenuDuzenleVeriSonucu>("Player", "KlanaIstekMenuDuzenleVeriSonucu");
  calls.Reply<&ShipFleet::KlanUyeGosterDonenVeriSonucu>("Player", "KlanUyeGosterDonenVeriSonucu");
  calls.Reply<&ShipFleet::KlandakiUyelereIslemYapildi>("Player", "KlandakiUyelereIslemYapildi");
  calls.Reply<&ShipFleet::KlandanCikGeriDonus>("Player", "KlandanCikGeriDonus");
  calls.Reply<&ShipFleet::KlanBildirimGeriDonus>("Player", "KlanBildirimGeriDonus");
  calls.Reply<&ShipFleet::KlanDefterGosterDonenVeriSonucu>("Player", "KlanDefterGosterDonenVeriSonucu");
  calls.Reply<&ShipFleet::KlanDiplomasiGosterDonenVeriSonucu>("Player", "KlanDiplomasiGosterDonenVeriSonucu");
  calls.Reply<&ShipFleet::KlanDiplomasiEkleDonenVeriSonucu>("Player", "KlanDiplomasiEkleDonenVeriSonucu");
  calls.Reply<&ShipFleet::KlanDiplomasiBasvurularDonenVeriSonucu>("Player", "KlanDiplomasiBasvurularDonenVeriSonucu");
  calls.Reply<&ShipFleet::KlanDiplomasiOyuncuyaEkleme>("Player", "KlanDiplomasiOyuncuyaEkleme");
  calls.Reply<&ShipFleet::KlanSavasGosterSqlDonenVeriSonucu>("Player", "KlanSavasGosterSqlDonenVeriSonucu");
  calls.Reply<&ShipFleet::FiloKulelerGosterGeriDonus>("Player", "FiloKulelerGosterGeriDonus");
  calls.Reply<&ShipFleet::FiloKulesiDikGeriDonus>("Player", "FiloKulesiDikGeriDonus");
  calls.Reply<&ShipFleet::MiniMapFiloGuncelleDonus>("Player", "MiniMapFiloGuncelleDonus");
  calls.Reply<&ShipFleet::FiloBaronuSayfasiniAcSqldonus>("Player", "FiloBaronuSayfasiniAcSqldonus");
  calls.Reply<&ShipFleet::FiloBaronuCagirSQLSqldonus>("Player", "FiloBaronuCagirSQLSqldonus");
}

// Each request passes itself to SendOnShip as the template argument. When copying such a line,
// change the name in both places: KlanAraSql and KlanBasvurSql take the same parameters, so a
// leftover name would compile and send the other request.
void ShipFleet::KlaniVarmiKontrolEtSql() { SendOnShip<&ShipFleet::KlaniVarmiKontrolEtSql>(*this); }
void ShipFleet::KlanAraSql(int32_t id) { SendOnShip<&ShipFleet::KlanAraSql>(*this, id); }
void ShipFleet::KlanBasvurSql(int32_t id) { SendOnShip<&ShipFleet::KlanBasvurSql>(*this, id); }
// Both arguments are strings, so swapping them would compile. The name goes first and the tag
// second, as in KlanAdTagGuncelleSQL.
void ShipFleet::KlanOlusturSql(std::string klanad, std::string klantag) {
  SendOnShip<&ShipFleet::KlanOlusturSql>(*this, klanad, klantag);
}
void ShipFleet::KlanIstekGosterSql() { SendOnShip<&ShipFleet::KlanIstekGosterSql>(*this); }
void ShipFleet::KlanaIstekKabulEtSql(int32_t id) { SendOnShip<&ShipFleet::KlanaIstekKabulEtSql>(*this, id); }
void ShipFleet::KlanaIstekReddetSql(int32_t id) { SendOnShip<&ShipFleet::KlanaIstekReddetSql>(*this, id); }
void ShipFleet::KlanUyeGosterSql(int32_t page) { SendOnShip<&ShipFleet::KlanUyeGosterSql>(*this, page); }
void ShipFleet::KlanUyeRutbeSql(int32_t id) { SendOnShip<&ShipFleet::KlanUyeRutbeSql>(*this, id); }
void ShipFleet::KlanUyeSubayRutbeYukseltSql(int32_t id) {
  SendOnShip<&ShipFleet::KlanUyeSubayRutbeYukseltSql>(*this, id);
}
// The id is a string here, unlike the int32_t ids of the requests around it. KlanSavasGosterSql
// also takes its id as a string.
void ShipFleet::KlandanUyeAtSql(std::string id) { SendOnShip<&ShipFleet::KlandanUyeAtSql>(*this, id); }
void ShipFleet::KlandanCikSql() { SendOnShip<&ShipFleet::KlandanCikSql>(*this); }
void ShipFleet::KlanAciklamaKaydetSql(std::string aciklama) {
  SendOnShip<&ShipFleet::KlanAciklamaKaydetSql>(*this, aciklama);
}
void ShipFleet::KlanKasayaParaYatirSql(int32_t para) { SendOnShip<&ShipFleet::KlanKasayaParaYatirSql>(*this, para); }
void ShipFleet::KlanKasayaElmasYatirSql(int32_t elmas) {
  SendOnShip<&ShipFleet::KlanKasayaElmasYatirSql>(*this, elmas);
}
// Two int32_t values in a row: the receiver comes first, then the amount. The compiler would not
// notice them being swapped.
void ShipFleet::KlanDostunaParaGonderSql(int32_t kime, int32_t para) {
  SendOnShip<&ShipFleet::KlanDostunaParaGonderSql>(*this, kime, para);
}
void ShipFleet::KlanDefterGosterSql() { SendOnShip<&ShipFleet::KlanDefterGosterSql>(*this); }
void ShipFleet::KlanResimGuncelleSql(int32_t id) { SendOnShip<&ShipFleet::KlanResimGuncelleSql>(*this, id); }
void ShipFleet::KlanAdTagGuncelleSQL(std::string klanad, std::string klantag) {
  SendOnShip<&ShipFleet::KlanAdTagGuncelleSQL>(*this, klanad, klantag);
}
void ShipFleet::KlanLiderlikAktar(int32_t id) { SendOnShip<&ShipFleet::KlanLiderlikAktar>(*this, id); }
void ShipFleet::FiloVergiGuncelleSql(int32_t vergi) { SendOnShip<&ShipFleet::FiloVergiGuncelleSql>(*this, vergi); }
void ShipFleet::KlanDiplomasiGosterSql() { SendOnShip<&ShipFleet::KlanDiplomasiGosterSql>(*this); }
// One request serves several actions on a fleet named by its tag, and neyapacak tells which one.
// The two KlanDiplomasiSadece requests further down take a numeric id instead.
void ShipFleet::KlanDiplomasiEkleCikarSql(std::string tag, int32_t neyapacak) {
  SendOnShip<&ShipFleet::KlanDiplomasiEkleCikarSql>(*this, tag, neyapacak);
}
void ShipFleet::KlanDiplomasiBasvurularSql() { SendOnShip<&ShipFleet::KlanDiplomasiBasvurularSql>(*this); }
void ShipFleet::KlanDiplomasiSadeceEkleSql(int32_t id) {
  SendOnShip<&ShipFleet::KlanDiplomasiSadeceEkleSql>(*this, id);
}
void ShipFleet::KlanDiplomasiSadeceReddetSql(int32_t id) {
  SendOnShip<&ShipFleet::KlanDiplomasiSadeceReddetSql>(*this, id);
}
void ShipFleet::KlanSavasGosterSql(std::string id) { SendOnShip<&ShipFleet::KlanSavasGosterSql>(*this, id); }
void ShipFleet::FiloKulelerGosterSql() { SendOnShip<&ShipFleet::FiloKulelerGosterSql>(*this); }
void ShipFleet::FiloKulesiDikSql(std::string kule) { SendOnShip<&ShipFleet::FiloKulesiDikSql>(*this, kule); }
// Asks for the summon page. The answer arrives in FiloBaronuSayfasiniAcSqldonus, which hands the
// maps and the state to the window.
void ShipFleet::FiloBaronuSayfasiniAcSQL() { SendOnShip<&ShipFleet::FiloBaronuSayfasiniAcSQL>(*this); }
// FleetScreen::FiloBaronuCagir calls this with a map number from its label table, for example 20
// for "10/2", and does not call it for a label that names no map.
void ShipFleet::FiloBaronuCagirSQL(int32_t map) { SendOnShip<&ShipFleet::FiloBaronuCagirSQL>(*this, map); }

// Carries the fleet's whole state in one reply: 14 values, of which yardimcilar, lider and
// subaylar are lists.
void ShipFleet::KlaniVarmiKontrolEtSqldonus(int32_t deger, std::string klanid, std::vector<std::string> yardimcilar,
                                            std::string klanad, std::vector<std::string> lider, int32_t rutbe,
                                            std::string aciklama, std::string kasa, std::vector<std::string> subaylar,
                                            int32_t resim, std::string aktif, int32_t ada, int32_t vergi,
                                            std::string elmas) {
  if (FleetScreen* screen = Screen()) {
    // The braces fill one parameter by position, so the order here has to follow the order of that
    // type's members. Many neighbours are plain strings, and two of them swapped would still
    // compile. The strings and lists are moved because they are not used again after this call.
    screen->KlaniVarmiKontrolEtMenuDuzenle({deger, std::move(klanid), std::move(yardimcilar), std::move(klanad),
                                            std::move(lider), rutbe, std::move(aciklama), std::move(kasa),
                                            std::move(subaylar), resim, std::move(aktif), ada, vergi,
                                            std::move(elmas)});
  }
  // Outside the window check on purpose: the ship must learn its rank even when there is no fleet
  // window. Reading rutbe here is fine after the moves above, since it is an int and was copied.
  if (Player* ship = GetComponent<Player>()) ship->oyuncununklanuyetagid = rutbe;
}

void ShipFleet::Klanarasonuc(std::string ad, std::string lider, int32_t id, int32_t donenveri) {
  if (FleetScreen* screen = Screen()) screen->KlanarasonucMenuDuzenle(ad, lider, id, donenveri);
}
void ShipFleet::KlanBasvurDonenVerisonucu(int32_t donenveri, std::string yazi1) {
  if (FleetScreen* screen = Screen()) screen->KlanBasvurMenuDuzenle(donenveri, yazi1);
}
void ShipFleet::Klankurmadenemesisonucu(int32_t donenveri, bool klankuruldu) {
  if (FleetScreen* screen = Screen()) screen->KlankurmadenemesisonucuMenuDuzenle(donenveri, klankuruldu);
}
// The count n travels beside the three lists, and this handler passes it on without comparing it
// with their lengths. KlanDiplomasiBasvurularDonenVeriSonucu does the same with two lists.
void ShipFleet::KlanIstekGosterDonenVeriSonucu(int32_t n, std::vector<std::string> ids, std::vector<std::string> names,
                                               std::vector<std::string> experience) {
  if (FleetScreen* screen = Screen()) screen->KlanIstekGosterMenuDuzenle(n, ids, names, experience);
}
// The reply brings no values; it is a signal that makes the window run KlanIstek.
void ShipFleet::KlanaIstekMenuDuzenleVeriSonucu() {
  if (FleetScreen* screen = Screen()) screen->KlanIstek();
}
// Four lists of strings in a row, so keep their order when changing the call: ids, names,
// experience, ranks. The last value is the player's own rank, not that of a listed member.
void ShipFleet::KlanUyeGosterDonenVeriSonucu(std::vector<std::string> ids, std::vector<std::string> names,
                                             std::vector<std::string> experience, std::vector<std::string> ranks,
                                             int32_t bizimklanrutbemiz) {
  if (FleetScreen* screen = Screen()) screen->KlanUyeGosterMenuDuzenle(ids, names, experience, ranks, bizimklanrutbemiz);
}
// Says that something was done to the members but not what, so the window runs its fleet check
// again and then shows the members from page 0, whichever page was open before.
void ShipFleet::KlandakiUyelereIslemYapildi() {
  if (FleetScreen* screen = Screen()) {
    screen->KlaniVarmiKontrolEt();
    screen->KlanUyeGoster(0);
  }
}
// After leaving, the fleet check alone is repeated; unlike the handler above, no member page is
// asked for.
void ShipFleet::KlandanCikGeriDonus() {
  if (FleetScreen* screen = Screen()) screen->KlaniVarmiKontrolEt();
}
// Besides showing the notice, it asks for the gold and gem balance again. That request stands
// outside the window check, so it goes out even when there is no window to show the notice in.
void ShipFleet::KlanBildirimGeriDonus(int32_t sayi) {
  if (FleetScreen* screen = Screen()) screen->KlanBildirimMenuDuzenle(sayi);
  if (auto* wallet = GetComponent<SignInRequests>()) wallet->AltinVeElmasimiziGuncelleSQL();
}
// Five lists of the same type, handed on in the order in which they arrive. Exchanging two of them
// would compile and put values in the wrong column of the log.
void ShipFleet::KlanDefterGosterDonenVeriSonucu(std::vector<std::string> kinds, std::vector<std::string> amounts,
                                                std::vector<std::string> actors, std::vector<std::string> targets,
                                                std::vector<std::string> times) {
  if (FleetScreen* screen = Screen()) screen->KlanDefterGosterMenuDuzenle(kinds, amounts, actors, targets, times);
}
// Both values are strings, dost first and dusman second, and the window method expects the same
// order.
void ShipFleet::KlanDiplomasiGosterDonenVeriSonucu(std::string dost, std::string dusman) {
  if (FleetScreen* screen = Screen()) screen->KlanDiplomasiGosterMenuDuzenle(dost, dusman);
}
void ShipFleet::KlanDiplomasiEkleDonenVeriSonucu(std::string donenzaman) {
  if (FleetScreen* screen = Screen()) screen->KlanDiplomasiEkleMenuDuzenle(donenzaman);
}
void ShipFleet::KlanDiplomasiBasvurularDonenVeriSonucu(int32_t n, std::vector<std::string> ids,
                                                       std::vector<std::string> names) {
  if (FleetScreen* screen = Screen()) screen->KlanDiplomasiBasvurularMenuDuzenle(n, ids, names);
}
// The ally list recolours every ship's plate, so it goes through SetAllies.
void ShipFleet::KlanDiplomasiOyuncuyaEkleme(std::vector<int32_t> gelenDizi) {
  // Goes to the game manager and not to the fleet window, so the allies are updated even when
  // there is no window. The braces build the container SetAllies takes from the two iterators, so
  // the ids are copied out of the reply.
  if (GameManager* gm = GameManager::gm.get()) gm->SetAllies({gelenDizi.begin(), gelenDizi.end()});
}
// Ten strings arrive in one flat row: five for bizim, then the matching five for dusman, and a
// flag at the end.
void ShipFleet::KlanSavasGosterSqlDonenVeriSonucu(std::string bizimFiloTag, std::string bizimFiloUyeSayisi,
                                                  std::string bizimFiloAdaSayisi, std::string bizimFiloKill,
                                                  std::string bizimGold, std::string dusmanFilolarTag,
                                                  std::string dusmanFilolarUyeSayisi,
                                                  std::string dusmanFilolarAdaSayisi, std::string dusmanFiloKill,
                                                  std::string dusmanGold, bool degerGeldimi) {
  if (FleetScreen* screen = Screen()) {
    // The flat values are grouped into two blocks of five with the same order inside: tag,
    // members, islands, kills, gold. A value added to one block needs its partner at the same
    // place in the other, or the two sides no longer line up.
    screen->KlanSavasGosterMenuDuzenle({bizimFiloTag, bizimFiloUyeSayisi, bizimFiloAdaSayisi, bizimFiloKill, bizimGold},
                                       {dusmanFilolarTag, dusmanFilolarUyeSayisi, dusmanFilolarAdaSayisi,
                                        dusmanFiloKill, dusmanGold},
                                       degerGeldimi);
  }
}
// The two balances do not stand together: gold comes before yaskliOlanlar and pearls after it,
// here and in the window method.
void ShipFleet::FiloKulelerGosterGeriDonus(std::vector<int32_t> donenDizi, std::string gold,
                                           std::vector<bool> yaskliOlanlar, std::string pearls) {
  if (FleetScreen* screen = Screen()) screen->FiloKulelerGosterMenuDuzenle(donenDizi, gold, yaskliOlanlar, pearls);
}
// The list in the reply is left unnamed because it is not used. The window runs
// FiloKuleleriniGoster instead, so what it shows does not come from this reply. The parameter has
// to stay, since it is part of the registered call.
void ShipFleet::FiloKulesiDikGeriDonus(std::vector<int32_t>) {
  if (FleetScreen* screen = Screen()) screen->FiloKuleleriniGoster();
}
void ShipFleet::MiniMapFiloGuncelleDonus(std::vector<std::string> dizi, std::vector<int32_t> filoIdler) {
  if (FleetScreen* screen = Screen()) screen->IslandOwners(dizi, filoIdler);
}
// Ends the round trip that FiloBaronuSayfasiniAc began. A durum other than 0 turns the page's line
// red with a 0, and 0 turns it lime with a 1.
void ShipFleet::FiloBaronuSayfasiniAcSqldonus(std::vector<std::string> maps, int32_t durum) {
  if (FleetScreen* screen = Screen()) screen->FiloBaronuSayfasiniDuzenle(maps, durum);
}
// Answers a summon. It first asks for the page again, because the summon may have changed its
// state, and then shows the notice. The dropdown is not rebuilt here but later, when
// FiloBaronuSayfasiniAcSqldonus arrives. Unlike KlanBildirimGeriDonus, this handler does not ask
// for the wallet.
void ShipFleet::FiloBaronuCagirSQLSqldonus(int32_t gelenSayi) {
  if (FleetScreen* screen = Screen()) {
    screen->FiloBaronuSayfasiniAc();
    screen->KlanBildirimMenuDuzenle(gelenSayi);
  }
}

}  // namespace game
