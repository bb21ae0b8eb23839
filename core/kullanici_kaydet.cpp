/*
 * Creating the component requests one-time call registration; RegisterCalls itself adds nothing.
 */
#include "core/kullanici_kaydet.h"

namespace game {

KullaniciKaydet::KullaniciKaydet() { net::RegisterCallsOnce<KullaniciKaydet>(); }

void KullaniciKaydet::RegisterCalls(net::RemoteCalls) {}

}  // namespace game
