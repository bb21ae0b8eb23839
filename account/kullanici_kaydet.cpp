/*
 * Construction registers this class's remote calls, and that registration is handed straight on to
 * AccountScreens.
 */
#include "account/kullanici_kaydet.h"

#include "account/account_screens.h"

namespace game {

KullaniciKaydet::KullaniciKaydet() { net::RegisterCallsOnce<KullaniciKaydet>(); }

void KullaniciKaydet::RegisterCalls(net::RemoteCalls calls) { AccountScreens::RegisterCalls(calls); }

}  // namespace game
