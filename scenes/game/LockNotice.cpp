/*
 * Both texts come from a single reading of the sending state on every enable, so the title and the
 * line below it always agree.
 */
#include "scenes/game/LockNotice.h"

#include "game/rewards/WalletManager_Ovaro.h"

void LockNotice::OnEnable() {
  const bool sending = WalletManager_Ovaro::SendingUnlocked();
  if (title) title->text = sending ? "Deposits Locked" : "Wallet Locked";
  if (text)
    text->text = sending ? "Sending is open. Collect 25001 coins to unlock deposits and withdrawals."
                         : "Collect 25000 coins to unlock sending, and 25001 to unlock deposits and withdrawals.";
}
