#pragma once
// The requests and replies of the blacklist, the profiles, the rankings and
// the player locator: a feature component of every ship object under the
// wire class "Player". The replies hand what arrives to the screens on
// GameManager's object. The blacklist's own request goes out with the
// sign-in's requests, which send it first.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "net/remote_calls.h"

namespace game {

class SocialCalls : public engine::Component {
 public:
  SocialCalls();
  static void RegisterCalls(net::RemoteCalls calls);

  // Requests; their bodies are the server's.
  void KaraListeEkleCikarSql(int32_t gelenID, int32_t neyapacak);
  void ProfilGoster(int32_t gelenOyuncuID);
  void SiralamaGetirSql(int32_t deger);
  void SiralamaBaskaLigGetirSql(int32_t deger, int32_t hangiLig);
  void CasusNeredeBulSQL(int32_t kim);

  // Owner replies.
  void KaraListeGosterDonenVeriSonucu(std::vector<int32_t> gelenKaraListeID);
  void KaraListeEkleDonenVeriSonucu();
  void ProfilDonenVeriSonucu(std::string DonenKulad, std::string DonenFilo, std::string DonenTecrube,
                             std::string DonenSaldiriGucu, std::string DonenVurusihtimali, std::string DonenMenzil,
                             std::string DonenSaldiriHizi, std::string DonenCan, std::string DonenHiz,
                             std::string DonenDefans, std::string DonenElitPuan, std::string DonenSavasPuan,
                             std::string DonenKritikOran, std::string DonenKritikHasar, std::string DonenKayitTarihi,
                             std::vector<int32_t> donenBasariDizi, int32_t donenGemiResim,
                             std::vector<int32_t> donenDizi);
  void ProfilDonenPosta(std::string gelenEposta);
  void SiralamanadonenveriTargetRpc(std::vector<std::string> gelenkolon1, std::vector<std::string> gelenkolon2,
                                    int32_t sira, int32_t kolonAdi, std::vector<std::string> digerikikolon1,
                                    std::vector<std::string> digerikikolon2, std::vector<int32_t> gelen3lu,
                                    std::vector<int32_t> gelenkolon3);
  void SiralamaBaskaLigGetirDonenveriTargetRpc(std::vector<std::string> gelenkolon1,
                                               std::vector<std::string> gelenkolon2, std::vector<int32_t> gelenkolon3);
  void CasusNeredeBulDonenVeri(bool onlinemi, std::string nerede, int32_t gelenHaritaKonum);
};

// The local ship's calls; nothing before it exists.
SocialCalls* LocalSocialCalls();

}  // namespace game
