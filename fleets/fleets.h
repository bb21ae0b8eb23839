#pragma once
// Fleets: the fleet window and its pages, diplomacy and the war page, the
// island owners and the tower page, the baron summon and the help call. The
// server keeps every fleet and decides every result; the client checks the
// shape of what is typed, sends it on the local ship and shows the replies.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class Player;

// The id a fleet page's row button sends: a player or a fleet, -1 until a
// page reply fills it.
class Filopanelioyuncuid : public engine::Component {
 public:
  int oyuncuid = -1;
};

// A feature component of every ship object: the fleets' requests and owner
// replies, under the wire class "Player".
class ShipFleet : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void KlaniVarmiKontrolEtSql();
  void KlanAraSql(int32_t aranacakklanid);
  void KlanBasvurSql(int32_t gelenklanid);
  void KlanOlusturSql(std::string klanad, std::string klantag);
  void KlanIstekGosterSql();
  void KlanaIstekKabulEtSql(int32_t klanaAlinacakOlanKullaniciId);
  void KlanaIstekReddetSql(int32_t KlandanReddedilecekOlanKullaniciId);
  void KlanUyeGosterSql(int32_t gelenSayfa);
  void KlanUyeRutbeSql(int32_t RutbesiYukseltilecekKullaniciId);
  void KlanUyeSubayRutbeYukseltSql(int32_t RutbesiYukseltilecekKullaniciId);
  void KlandanUyeAtSql(std::string klandanAtilacakOlanKullaniciId);
  void KlandanCikSql();
  void KlanAciklamaKaydetSql(std::string aciklama);
  void KlanKasayaParaYatirSql(int32_t para);
  void KlanKasayaElmasYatirSql(int32_t elmas);
  void KlanDostunaParaGonderSql(int32_t kimegidecekid, int32_t para);
  void KlanDefterGosterSql();
  void KlanResimGuncelleSql(int32_t gelenResimID);
  void KlanAdTagGuncelleSQL(std::string klanad, std::string klantag);
  void KlanLiderlikAktar(int32_t gelenOyuncuID);
  void FiloVergiGuncelleSql(int32_t gelenVergi);
  void KlanDiplomasiGosterSql();
  void KlanDiplomasiEkleCikarSql(std::string gelenTag, int32_t neyapacak);
  void KlanDiplomasiBasvurularSql();
  void KlanDiplomasiSadeceEkleSql(int32_t dostfiloid);
  void KlanDiplomasiSadeceReddetSql(int32_t dostfiloid);
  void KlanSavasGosterSql(std::string gelenDusmanFiloID);
  void FiloKulelerGosterSql();
  void FiloKulesiDikSql(std::string kacinciKule);
  void FiloBaronuSayfasiniAcSQL();
  void FiloBaronuCagirSQL(int32_t gelenHarita);

  // Owner replies.
  void KlaniVarmiKontrolEtSqldonus(int32_t deger, std::string klanid, std::vector<std::string> klanyardimcilideribilgi,
                                   std::string klanad, std::vector<std::string> klanlideribilgi,
                                   int32_t klanuyetagiddonen, std::string klaninaciklamasi, std::string klankasasi,
                                   std::vector<std::string> klanSubayBilgi, int32_t gelenklanresimID,
                                   std::string gidecekAktifUye, int32_t gelenfiloada, int32_t gelenvergi,
                                   std::string klanelmaskasa);
  void Klanarasonuc(std::string gelenklanadi, std::string gelenklanlideriad, int32_t gelenklanid, int32_t donenveri);
  void KlanBasvurDonenVerisonucu(int32_t donenveri, std::string yazi1);
  void Klankurmadenemesisonucu(int32_t donenveri, bool klankuruldu);
  void KlanIstekGosterDonenVeriSonucu(int32_t kackezgidecek, std::vector<std::string> istekkullaniciid,
                                      std::vector<std::string> istekkullaniciad,
                                      std::vector<std::string> istekkullanicitecrube);
  void KlanaIstekMenuDuzenleVeriSonucu();
  void KlanUyeGosterDonenVeriSonucu(std::vector<std::string> klankullaniciid, std::vector<std::string> klankullaniciad,
                                    std::vector<std::string> klankullanicitecrube,
                                    std::vector<std::string> klankullanicitagid, int32_t bizimklanrutbemiz);
  void KlandakiUyelereIslemYapildi();
  void KlandanCikGeriDonus();
  void KlanBildirimGeriDonus(int32_t sayi);
  void KlanDefterGosterDonenVeriSonucu(std::vector<std::string> klankullanicineyapti,
                                       std::vector<std::string> klankullanicibirim,
                                       std::vector<std::string> klankullaniciad,
                                       std::vector<std::string> klankullanicikimead,
                                       std::vector<std::string> klanyapilmazamani);
  void KlanDiplomasiGosterDonenVeriSonucu(std::string dostFilolar, std::string dusmanFilolar);
  void KlanDiplomasiEkleDonenVeriSonucu(std::string donenzaman);
  void KlanDiplomasiBasvurularDonenVeriSonucu(int32_t kackezgidecek, std::vector<std::string> istekkullaniciid,
                                              std::vector<std::string> istekkullaniciad);
  void KlanDiplomasiOyuncuyaEkleme(std::vector<int32_t> gelenDizi);
  void KlanSavasGosterSqlDonenVeriSonucu(std::string bizimFiloTag, std::string bizimFiloUyeSayisi,
                                         std::string bizimFiloAdaSayisi, std::string bizimFiloKill,
                                         std::string bizimGold, std::string dusmanFilolarTag,
                                         std::string dusmanFilolarUyeSayisi, std::string dusmanFilolarAdaSayisi,
                                         std::string dusmanFiloKill, std::string dusmanGold, bool degerGeldimi);
  void FiloKulelerGosterGeriDonus(std::vector<int32_t> donenDizi, std::string kasadakiParaDonus,
                                  std::vector<bool> yaskliOlanlar, std::string gelenklanelmas);
  void FiloKulesiDikGeriDonus(std::vector<int32_t> donenDizi);
  void MiniMapFiloGuncelleDonus(std::vector<std::string> dizi, std::vector<int32_t> filoIdler);
  void FiloBaronuSayfasiniAcSqldonus(std::vector<std::string> gelenHaritalar, int32_t gelenbaroncagirmadurumu);
  void FiloBaronuCagirSQLSqldonus(int32_t gelenSayi);
};

// The fleet window, its pages and the fleets' broadcasts, on GameManager's
// object.
class FleetScreen : public engine::Component {
 public:
  static constexpr int kPortraits = 7;
  static constexpr int kRows = 10;
  static constexpr int kLogRows = 120;
  static constexpr int kTowerPlaces = 12;
  static constexpr int kWarTexts = 10;
  static constexpr int kWarSliders = 4;
  static constexpr size_t kFleetPanel = 11;
  static constexpr float kNamePlateDelay = 1;

  FleetScreen();
  static void RegisterCalls(net::RemoteCalls calls);
  static FleetScreen* Of(const GameManager& gm);

  void Awake() override;

  // Broadcasts to every client.
  void FilodanOyuncuAtildiBildirim(int32_t oyuncuid);
  void FiloTagiDegistiBildirim(int32_t Filoid);
  void FiloVergisiAlindiBildiri();
  void OyuncularaDostDumanFiloEklendi(int32_t Filoid);
  void MiniMapKlanlariniYazdir(std::vector<std::string> dizi, std::vector<int32_t> filoIdler);
  void OyuncularaDonenYardimCagrisi(int32_t gelenFiloid, std::string yardimCagiranOyuncuAd, std::string konum);

  // The fleet state and the window (fleet_window.cpp).
  void KlaniVarmiKontrolEt();
  struct FleetState {
    int32_t deger = 0;
    std::string klanid;
    std::vector<std::string> klanyardimcilideribilgi;
    std::string klanad;
    std::vector<std::string> klanlideribilgi;
    int32_t klanuyetagiddonen = 0;
    std::string klaninaciklamasi;
    std::string klankasasi;
    std::vector<std::string> klanSubayBilgi;
    int32_t gelenklanresimID = 0;
    std::string gidecekAktifUye;
    int32_t gelenfiloada = 0;
    int32_t gelenvergi = 0;
    std::string klanelmaskasa;
  };
  void KlaniVarmiKontrolEtMenuDuzenle(const FleetState& state);
  void FiloPenceresiAc(int32_t deger, const std::vector<std::string>& yardimcilar, const std::string& ad,
                       const std::vector<std::string>& lider, const std::vector<std::string>& subaylar);
  void GecAdiGuncelle();
  void KlanBildirimMenuDuzenle(int id);
  // Shows the leader's and co-leader's controls for `rank` and hides them
  // for any other, so that none outlives a demotion or a sign-in.
  void LiderKontrolleriniAyarla(int rank);

  // Search, application and founding (fleet_pages.cpp).
  void KlanAra();
  void KlanarasonucMenuDuzenle(const std::string& gelenklanadi, const std::string& gelenklanlideriad,
                               int32_t gelenklanid, int32_t donenveri);
  void KlanBasvur();
  void KlanBasvurMenuDuzenle(int32_t donenveri, const std::string& yazi1);
  void KlanOlustur();
  void KlankurmadenemesisonucuMenuDuzenle(int32_t donenveri, bool klankuruldu);
  // The time left of a day for `m` minutes passed: "h Hour m Minute".
  std::string WaitTime(int m) const;

  // Join requests and members (fleet_members.cpp).
  void KlanIstek();
  void KlanIstekGosterMenuDuzenle(int32_t kackezgidecek, const std::vector<std::string>& ids,
                                  const std::vector<std::string>& names, const std::vector<std::string>& experience);
  void KlanaKabulEt(engine::Button* button);
  void KlanaIstekReddet(engine::Button* button);
  void KlanUyeGoster(int gelenSayfa);
  void KlanUyeGosterMenuDuzenle(const std::vector<std::string>& ids, const std::vector<std::string>& names,
                                const std::vector<std::string>& experience, const std::vector<std::string>& ranks,
                                int32_t bizimklanrutbemiz);
  void KlanUyeRutbeYukselt(engine::Button* button);
  void KlanUyeSubayRutbeYukselt(engine::Button* button);
  void KlanUyeAt(engine::Button* button);
  void KlandanGercektenAt();
  void KlandanCik();

  // The log, the treasury, gifts, leadership, name, tag and tax
  // (fleet_treasury.cpp).
  void KlanDefterGoster();
  void KlanDefterGosterMenuDuzenle(const std::vector<std::string>& kinds, const std::vector<std::string>& amounts,
                                   const std::vector<std::string>& actors, const std::vector<std::string>& targets,
                                   const std::vector<std::string>& times);
  void KlanKasayaParaYatir(engine::InputField* amount);
  void KlanKasayaElmasYatir(engine::InputField* amount);
  void KlanDostunaParaGonder();
  void KlanLiderlikAktar(engine::InputField* playerId);
  void KlanAciklamaKaydet();
  void KlanResimGuncelle(int resimID);
  void KlanTagAdGuncelle();
  void FiloVergiSliderVeriDegistikceYazdir();
  void FiloVergiGuncelle();

  // Diplomacy and the war page (fleet_diplomacy.cpp).
  void KlanDiplomasiGoster();
  void KlanDiplomasiEkleCikar(int id);
  void KlanDiplomasiBasvurular();
  void KlanaDiplomasiKabulEt(engine::Button* button);
  void KlanaDiplomasiIstekReddet(engine::Button* button);
  void KlanSavasGoster();
  void KlanDiplomasiGosterMenuDuzenle(const std::string& dost, const std::string& dusman);
  void KlanDiplomasiEkleMenuDuzenle(const std::string& donenzaman);
  void KlanDiplomasiBasvurularMenuDuzenle(int32_t kackezgidecek, const std::vector<std::string>& ids,
                                          const std::vector<std::string>& names);
  void KlanDiplomasiOyuncuyaEklemeMenuDuzenle(const std::vector<int32_t>& gelenDizi);
  struct WarFigures {
    std::string tag, members, islands, kills, gold;
  };
  void KlanSavasGosterMenuDuzenle(const WarFigures& own, const WarFigures& enemy, bool degerGeldimi);

  // Islands and towers (fleet_islands.cpp).
  void FiloKuleleriniGoster();
  void FiloKulesiDik(const std::string& kacinciKule);
  void FiloKulelerGosterMenuDuzenle(const std::vector<int32_t>& donenDizi, const std::string& gold,
                                    const std::vector<bool>& yaskliOlanlar, const std::string& pearls);
  void IslandOwners(const std::vector<std::string>& dizi, const std::vector<int32_t>& filoIdler);
  // The server's, with no body here.
  void MiniMapKlanlariniGuncelle() {}
  void MiniMapKlanlariniCekVeGuncelle() {}
  void FiloAdasiniKlanaAktar() {}
  void FiloKuleDikmeYasakBaslat(int, int, int) {}
  void KlanVergiAlsin() {}

  // The baron summon and the help call (fleet_baron.cpp).
  void FiloBaronuSayfasiniAc();
  void FiloBaronuSayfasiniDuzenle(const std::vector<std::string>& gelenHaritalar, int32_t gelenbaroncagirmadurumu);
  void FiloBaronuCagir();
  void ShowHelpCall(const std::string& name, const std::string& konum);

  std::string klandanislemoyuncuid = "-1";

  // The window.
  engine::Ref<engine::GameObject> KlanVarObje, KlanYokObje;
  engine::Ref<engine::Text> FiloAdiText;
  std::array<engine::Ref<engine::Text>, kPortraits> filoOyuncuBilgileriText;
  std::array<engine::Ref<engine::Image>, kPortraits> filoOyuncuBilgileriImage;
  engine::Ref<engine::Text> KlanKasaPara, KlanKasaElmas, klanLevelBonuslarText;
  engine::Ref<engine::InputField> KlanAciklama;
  engine::Ref<engine::Image> klaninResmi;
  std::vector<engine::Sprite> filoResimleri;
  engine::Ref<engine::Text> filoAktifOyuncularText, filoVergiBilgiText;
  engine::Ref<engine::GameObject> KlanIstekButon, KlanAciklamaButon, filoAltinBagislaButon, filoBaronLiderArayuzu,
      diplomasiPencere, KlanAdDegistimePencere, filoVergiOranAyarlaButon;
  // Search and founding.
  engine::Ref<engine::InputField> KlanTagBulText;
  engine::Ref<engine::GameObject> KlanBilgi;
  engine::Ref<engine::Text> KlanAdBulunduText, KlanLiderBulunduText, KlanIdBulunduText, KlanBulBildiriText;
  engine::Ref<engine::InputField> KlanAdInputText, KlanTagText;
  engine::Ref<engine::Text> KlanBildirimText;
  // Join requests and members.
  engine::Ref<engine::Text> filoadibasvurular;
  std::array<engine::Ref<engine::Text>, kRows> OyuncuIstekAdText, OyuncuIstekTecrubeText;
  std::array<engine::Ref<engine::Button>, kRows> KlanaIstekKabulButon, KlanaIstekReddetButon;
  std::array<engine::Ref<engine::Text>, kRows> KlanUyeAdText, KlanUyeTecrube;
  std::array<engine::Ref<engine::Button>, kRows> KlanUyeAtButon, KlanUyeRutbeButon, KlanUyeSubayButon;
  engine::Ref<engine::GameObject> KlandanAtPencere;
  engine::Ref<engine::Text> AtilacakOyuncuText;
  engine::Ref<engine::Button> KlandanAtOnayButon;
  // Log, notice, name and tag, gift, tax.
  std::array<engine::Ref<engine::Text>, kLogRows> klanSeyirDefteriText;
  engine::Ref<engine::GameObject> klanSatinAlmaBilidirmObje;
  engine::Ref<engine::Text> klanSatinAlmaBilidirmText;
  engine::Ref<engine::InputField> FiloAdiGuncelleInputField, FiloTagiGuncelleInputField;
  engine::Ref<engine::InputField> klanDostIDInputField, klanDostunaParaGonderInputField;
  engine::Ref<engine::Slider> filoVergiSlider;
  engine::Ref<engine::Text> filoVergiSliderText;
  // Diplomacy and war.
  engine::Ref<engine::Text> klanDostText, klanDusmanText, klanDiplomasiDonenZaman;
  engine::Ref<engine::InputField> klanTagDiplamasiInputField;
  std::array<engine::Ref<engine::Text>, kRows> klanIstekAdText;
  std::array<engine::Ref<engine::Button>, kRows> klanDiplomasiIstekKabulButon, klanDiplomasiIstekReddetButon;
  engine::Ref<engine::InputField> filoSavasInputField;
  std::array<engine::Ref<engine::Text>, kWarTexts> klanSavasTextler;
  std::array<engine::Ref<engine::Slider>, kWarSliders> klanSavasSliderlar;
  // Towers.
  std::array<engine::Ref<engine::GameObject>, 3 * kTowerPlaces> filoKuleYukseltButonObje;
  engine::Ref<engine::Text> filoKasasindakiPara, filoKasasindakiElmas;
  engine::Ref<engine::GameObject> filoKulelerCanvasObje;
  // Baron.
  engine::Ref<engine::Dropdown> filoBaronuDropdown;
  engine::Ref<engine::Text> filoBaronuText;

 private:
  GameManager* gm() const;
  Player* MyShip() const;
  ShipFleet* Ship() const;
};

// A sign-in: the leader controls follow the account's rank.
void FleetOnSignIn(GameManager& gm, int rank);

// The war page's share of the own figure in percent, in single precision,
// halves to even; 50 when the sum is not positive. `whole` tests the sum
// on the figures read as whole numbers, as the kills, members and islands
// are; the gold tests it on decimals. Nothing for a figure that is no
// number.
std::optional<int> WarShare(std::string_view own, std::string_view enemy, bool whole);

// The summon drop-down's label to map: "3/1" is map 5 up to "10/2", map 20;
// 0 for any other text.
int BaronLabelToMap(std::string_view label);

// The server halves of the islands and the baron, which only a server runs:
// a component on the server's GameManager object. What it spawns and
// announces goes through the server's hooks.
class FleetIslandsServer : public engine::Component {
 public:
  static constexpr int kIslands = 16;
  static constexpr int kPlaces = 12;
  static constexpr float kBanLift = 1800;
  static constexpr float kIslandRadius = 90;
  static constexpr int kBaronAnnouncement = 12;

  // Island centres and baron spawn points, by FleetIslandIndex.
  static engine::Vector3 IslandCentre(int map);
  static engine::Vector3 FiloBaronSpawnKonumDondur(int gelenHarita);
  static bool FiloAdasindaOyuncuVarmi(engine::Vector3 gelenKonum, int gelenHarita);

  void FiloKuleKonumBelirle();
  // Places a built tower of grade index `gelenFiloKule` on place
  // `gelenKuleKac` (1 to 12) of island `gelenHaritaIndex`; false when any
  // of them is out of range or there is no template for the grade.
  bool FiloKulesiBuilt(int gelenFiloKule, int gelenHaritaIndex, int gelenKuleKac);
  engine::Routine FiloKuleDikmeYasakAc(int harita, int filoId, int kuleID);
  void SunucuFiloBaronGeliyor(const std::string&, int, engine::Vector3) {}
  engine::Routine FiloBaronGeriSayim(int gelenSure, std::string name, int hangiHaritadaDogacak,
                                     engine::Vector3 gelenKonum);

  std::array<int, kIslands> MapFiloIdleri{};
  std::array<std::array<engine::Vector3, kPlaces>, kIslands> filoKuleKonum{};
  std::array<std::array<engine::Ref<engine::GameObject>, kPlaces>, kIslands> mapFiloAdalarObje;
  std::array<std::array<bool, kPlaces>, kIslands> miniMapFiloKuleDikmeYasagi{};
  std::array<std::array<engine::Vector3, kPlaces>, 2> redblueFiloKuleKonum{};
  std::vector<engine::Template> filoKuleler;
  // The tower places of every island and the two team rings: the scene's
  // data, which FiloKuleKonumBelirle puts in place.
  std::array<std::array<engine::Vector3, kPlaces>, kIslands> kuleHalkalari{};
  std::array<std::array<engine::Vector3, kPlaces>, 2> takimKuleHalkalari{};

  // The server's own: what sets a tower up for its map and place (the
  // tower's DegiskenleriAyarla) and puts it on the network, the baron's
  // spawner and the announcement broadcast.
  std::function<void(engine::GameObject& tower, int map, int place)> setUpTower;
  std::function<void(const std::string& name, int map, engine::Vector3 at)> FiloDusmanBaronUret;
  std::function<void(const std::string& text, int type, int number)> DuyuruYazdir;
};

}  // namespace game
