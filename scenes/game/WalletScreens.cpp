/*
 * Builds the wallet page and its sub-screens as UI objects and connects them to the wallet's
 * managers. BuildWalletScreen makes an empty, hidden page at once; on the first showing its
 * callback creates the window and WalletManager_Ovaro, then hands both to the helpers. The helpers
 * store what they make in the manager's fields, so the manager has to exist before they run.
 * Presses travel the other way: button callbacks keep a Ref to a manager and test it before
 * calling. The send and receive screens carry managers of their own, while the history rows are
 * made later through a function the wallet keeps.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/rewards/WalletManager_Ovaro.h"
#include "game/rewards/WalletRecieveManager_Ovaro.h"
#include "game/rewards/WalletSendManager_Ovaro.h"
#include "game/rewards/WalletTranscationManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/BannerClearance.h"
#include "scenes/game/HistoryPager.h"
#include "scenes/game/LockNotice.h"
#include "scenes/game/RewardScreens.h"

using namespace ui_palette;

namespace {

// Backs both the history list and the strip with the converted amount on the send screen.
constexpr glm::vec4 kWell{0.93f, 0.86f, 0.76f, 1};
constexpr glm::vec4 kCard{0.40f, 0.32f, 0.62f, 1};

/// A caption over a value line, both left-aligned in a band `width` wide. The value is one word (an
/// address, an amount): a wide one is drawn smaller rather than past the band.
Text* CaptionedValue(Transform* parent, const std::string& name, const std::string& caption, glm::vec2 at, float width,
                     float valueSize = 28) {
  // Positions are centres, so the caption covers at.y + 7 to at.y + 41 and the value at.y - 39 to
  // at.y + 7: the two meet without overlapping. A pair is thus 80 high, and callers that stack
  // pairs 90 apart leave a gap of 10.
  auto* c = MakeLabel(name + "Caption", parent, {at.x, at.y + 24}, {width, 34}, caption, 24, kPurple, true);
  c->alignment = TextAnchor::MiddleLeft;
  // The value starts empty and its label is returned, because the caller has to store it in a
  // manager's field for the text to be filled in later. The caption never changes and is not
  // handed out.
  auto* v = MakeLabel(name, parent, {at.x, at.y - 16}, {width, 46}, "", valueSize, kInk, true);
  v->alignment = TextAnchor::MiddleLeft;
  v->shrinkToFit = true;
  return v;
}

/// A white rounded text field with its text and a grey hint while empty.
InputField* Field(const std::string& name, Transform* parent, glm::vec2 at, const std::string& hint) {
  // The text and hint labels are 500 wide in a box of 540, which leaves 20 at either side, and
  // share one place, so the first typed letter appears where the hint began.
  auto* box = MakePanel(name, parent, at, {540, 76}, kWhite, 22);
  auto* field = box->AddComponent<InputField>();
  auto* text = MakeLabel("Text", box->transform(), {0, 0}, {500, 70}, "", 28, kInk, true);
  text->alignment = TextAnchor::MiddleLeft;
  text->wrap = false;
  // A pasted address is longer than the box at this size: drawn smaller, it stays inside the box.
  text->shrinkToFit = true;
  auto* placeholder = MakeLabel("Placeholder", box->transform(), {0, 0}, {500, 70}, hint, 26, {0.42f, 0.42f, 0.47f, 1}, false);  // readable on the white field
  placeholder->alignment = TextAnchor::MiddleLeft;
  // The field has to be told which label shows the typed text and which the hint; without these
  // two calls they would be two unrelated labels lying over each other.
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  return field;
}

/// A padlock drawn from panels.
void Padlock(Transform* parent, glm::vec2 at) {
  auto* lock = MakeRect("Padlock", parent, at, {120, 140});
  // The panels are painted back to front, so their order matters. The hole is no real gap: it is
  // filled with kPanel over the grey shackle, and looks open just on a background of that colour.
  // The body comes later and hides the shackle's lower end, from y = 18 down.
  MakePanel("Shackle", lock->transform(), {0, 34}, {76, 80}, kGrey, 38);
  MakePanel("Hole", lock->transform(), {0, 30}, {44, 56}, kPanel, 22);
  MakePanel("Body", lock->transform(), {0, -24}, {112, 84}, kGold, 16);
  MakePanel("Keyhole", lock->transform(), {0, -20}, {18, 30}, kInk, 9);
}

/// One history row: recipient, amount and status; a press opens the send's detail.
GameObject* HistoryRow(Transform* parent) {
  // The button starts with an empty callback because its real one needs the manager, which can be
  // added once the row exists. The listener is attached at the end instead.
  auto* row = MakeButton("TransactionRow", parent, {0, 0}, {580, 64}, kCream, "", [] {});
  auto* manager = row->AddComponent<WalletTranscationManager_Ovaro>();
  // Three bands with a gap between each: a wide address, amount or status is drawn smaller rather
  // than running into its neighbour.
  manager->addressTxt = MakeLabel("addressTxt", row->transform(), {-146, 0}, {268, 56}, "", 24, kInk, true);
  // With centres at -146, 60 and 206, the bands cover -280 to -12, -4 to 124 and 128 to 284,
  // inside the row's half width of 290. Widening one means moving its neighbours.
  manager->addressTxt->alignment = TextAnchor::MiddleLeft;
  manager->zuvoTxt = MakeLabel("zuvoTxt", row->transform(), {60, 0}, {128, 56}, "", 24, kInk, true);
  manager->statusTxt = MakeLabel("statusTxt", row->transform(), {206, 0}, {156, 56}, "", 24, kPurple, true);
  for (Text* t : {manager->addressTxt.get(), manager->zuvoTxt.get(), manager->statusTxt.get()}) t->shrinkToFit = true;
  // The callback lives as long as the button, so it holds a Ref and tests it rather than keeping
  // the raw pointer.
  Ref<WalletTranscationManager_Ovaro> m(manager);
  row->GetComponent<Button>()->onClick.AddListener([m] { if (m) m->openHistory(); });
  return row;
}

// Fills the wallet's lock fields with separate handles to the screen, its panel, the title and the
// Close button, so that they can be switched one by one. The screen is left hidden.
void BuildLockScreen(Transform* page, WalletManager_Ovaro* wallet) {
  Ref<WalletManager_Ovaro> w(wallet);
  auto* screen = MakeFullScreen("lockScreen", page, kShade);
  // The title sits in the notice's own panel: over the shade it would cross the balance card behind it.
  auto* panel = MakePanel("lockObj", screen->transform(), {0, 0}, {560, 560}, kPanel, 40);
  auto* title = MakeLabel("titleObj", panel->transform(), {0, 222}, {500, 70}, "Wallet Locked", 44, kInk, true);
  wallet->titleObj = title->gameObject();
  Padlock(panel->transform(), {0, 100});
  // LockNotice gets the title and the empty text label, so the wording of the notice is not set
  // here.
  auto* notice = screen->AddComponent<LockNotice>();
  notice->title = title;
  notice->text = MakeLabel("Text", panel->transform(), {0, -48}, {500, 120}, "", 28, kInk, false);
  // The button is a child of the screen, not of the panel it is drawn on: switching lockObj off
  // leaves it showing, and it needs closeBtnObj to be hidden by itself.
  wallet->closeBtnObj = MakeButton("closeBtnObj", screen->transform(), {0, -200}, {240, 84}, kBlue, "Close", [w] {
    if (w) w->CloseLockScreen();
  });
  wallet->lockObj = panel;
  screen->SetActive(false);
  wallet->lockScreen = screen;
}

// One window serves two purposes: the rows of a single transfer, and a plain message in the
// description label. The rows and the note can be switched off without touching the message or the
// Close button.
void BuildDetailScreen(Transform* page, WalletManager_Ovaro* wallet) {
  Ref<WalletManager_Ovaro> w(wallet);
  auto* screen = BuildRibbonWindow("HistoryScreen", page, "Details", kPurple, {620, 860});
  Transform* window = WindowIn(screen);
  // Groups the four captioned rows under one object so that a single switch hides them all. It is
  // centred on the window and just as high, so the rows' y values read as window positions.
  Transform* rows = MakeRect("detailRows", window, {0, 0}, {540, 860})->transform();
  wallet->detailRows = rows->gameObject();
  wallet->historyFromTxt = CaptionedValue(rows, "historyFromTxt", "From", {0, 300}, 540, 24);
  wallet->historyToTxt = CaptionedValue(rows, "historyToTxt", "To", {0, 210}, 540, 24);
  wallet->zuvoAmtTxt = CaptionedValue(rows, "zuvoAmtTxt", "Amount", {0, 120}, 540);
  wallet->statusTxt = CaptionedValue(rows, "statusTxt", "Status", {0, 30}, 540, 32);
  // Kept on the manager as well as shown at the start, so the label can be set back to this
  // message after showing something else. It has to be assigned before the next line reads it.
  wallet->maintenanceText = "Deposits and withdrawals are under maintenance. Please check back later.";
  wallet->descriptionTxt = MakeLabel("descriptionTxt", window, {0, -110}, {540, 170}, wallet->maintenanceText, 27, kInk, false);
  wallet->noteTxt = MakeLabel("noteTxt", window, {0, -240}, {540, 80},
                              "The coins of this transfer come back to your balance.", 24, kPink, true)->gameObject();
  // The note speaks of coins coming back, which does not suit every transfer, so it starts hidden.
  wallet->noteTxt->SetActive(false);
  MakeButton("historyCloseBtn", window, {0, -350}, {240, 84}, kBlue, "Close", [w] { if (w) w->CloseHistoryScreen(); });
  wallet->HistoryScreen = screen;
}

// Lays out the send form and, inside it, the confirm window. The form's Send button calls
// SendZuvoBtn; the transfer itself is confirmed or cancelled by the buttons of the second window,
// which work on the same manager.
void BuildSendScreen(Transform* page, WalletManager_Ovaro* wallet) {
  auto* screen = BuildRibbonWindow("sendCoinScreen", page, "Send Coins", kGreen, {620, 900});
  Transform* window = WindowIn(screen);
  auto* send = screen->AddComponent<WalletSendManager_Ovaro>();
  Ref<WalletSendManager_Ovaro> s(send);
  send->availBalanceTxt = CaptionedValue(window, "availBalanceTxt", "Available", {0, 300}, 540, 34);
  MakeLabel("AddressCaption", window, {0, 200}, {540, 34}, "Recipient address", 24, kPurple, true)->alignment = TextAnchor::MiddleLeft;
  send->recipientAddress = Field("recipientAddress", window, {0, 148}, "Type the recipient's address");
  // Runs once when editing ends, not at every key, so the text is not rewritten under the player's
  // cursor. The amount below is converted again at each change instead.
  send->recipientAddress->onEndEdit.AddListener([s](const std::string&) {
    if (s) s->TextToUpper(*s->recipientAddress);
  });
  // The minimum is plain text here and nothing in this builder reads it; a changed minimum needs a
  // new caption too.
  MakeLabel("AmountCaption", window, {0, 70}, {540, 34}, "Amount in coins (over 100)", 24, kPurple, true)->alignment = TextAnchor::MiddleLeft;
  send->zuvoAmt = Field("zuvoAmt", window, {0, 18}, "0");
  // Ten digits reach 9999999999, which is more than a 32-bit int can hold; code that parses this
  // text has to allow for that.
  send->zuvoAmt->characterLimit = 10;
  send->zuvoAmt->onValueChanged.AddListener([s](const std::string&) { if (s) s->ConvertZuvo(); });
  auto* display = MakePanel("Display", window, {0, -80}, {540, 70}, kWell, 22);
  MakeLabel("Caption", display->transform(), {-150, 0}, {220, 60}, "Zuvo to send", 24, kPurple, true);
  send->zuvoAmountTxt = MakeLabel("zuvoAmountTxt", display->transform(), {110, 0}, {280, 60}, "0", 32, kInk, true);
  MakeButton("sendZuvoBtn", window, {0, -200}, {300, 96}, kGreen, "Send", [s] { if (s) s->SendZuvoBtn(); }, 40);
  MakeButton("sendBackBtn", window, {0, -330}, {240, 84}, kBlue, "Back", [s] { if (s) s->Back(); });

  // A child of the send screen, so it goes out of sight together with the form. It is built last
  // and therefore lies over the form's fields.
  auto* confirm = BuildRibbonWindow("confirmScreen", screen->transform(), "Confirm Send", kOrange, {600, 640});
  Transform* panel = WindowIn(confirm);
  send->fromAddressTxt = CaptionedValue(panel, "fromAddressTxt", "From", {0, 190}, 520, 24);
  send->toAddressTxt = CaptionedValue(panel, "toAddressTxt", "To", {0, 100}, 520, 24);
  send->amtAddressTxt = CaptionedValue(panel, "amtAddressTxt", "Amount", {0, 10}, 520, 34);
  MakeButton("confirmBtn", panel, {0, -120}, {300, 92}, kGreen, "Confirm", [s] { if (s) s->ConfirmTransactiion(); }, 38);
  MakeButton("cancelBtn", panel, {0, -235}, {240, 80}, kPink, "Cancel", [s] { if (s) s->CancelTransactiion(); });
  send->confirmScreen = confirm;
  wallet->sendCoinScreen = screen;
}

// Needs no input: the manager fills in the balance and the address, and Back goes to the receive
// manager rather than to the wallet's own.
void BuildReceiveScreen(Transform* page, WalletManager_Ovaro* wallet) {
  auto* screen = BuildRibbonWindow("recieveCoinScreen", page, "Receive Coins", kBlue, {620, 700});
  Transform* window = WindowIn(screen);
  auto* receive = screen->AddComponent<WalletRecieveManager_Ovaro>();
  Ref<WalletRecieveManager_Ovaro> r(receive);
  receive->availBalanceTxt = CaptionedValue(window, "availBalanceTxt", "Available", {0, 200}, 540, 34);
  MakeLabel("AddressCaption", window, {0, 90}, {540, 34}, "Your wallet address", 24, kPurple, true);
  auto* plate = MakePanel("AddressPlate", window, {0, 30}, {560, 80}, kWhite, 22);
  receive->addressTxt = MakeLabel("addressTxt", plate->transform(), {0, 0}, {520, 70}, "", 27, kInk, true);
  // The address has one line of 520 to fit in, so a long one shrinks rather than leaving the
  // plate.
  receive->addressTxt->shrinkToFit = true;
  MakeLabel("Hint", window, {0, -70}, {540, 90}, "Share this address to receive coins from another wallet.", 24, kInk, false);
  MakeButton("recieveBackBtn", window, {0, -250}, {240, 84}, kBlue, "Back", [r] { if (r) r->Back(); });
  wallet->recieveCoinScreen = screen;
}

/// The balance card: total, the short address with its copy button, and what is available.
void BuildBalanceCard(Transform* window, WalletManager_Ovaro* wallet) {
  // All positions below are relative to the card's centre, so the card can be moved as a whole by
  // changing its own place alone.
  Ref<WalletManager_Ovaro> w(wallet);
  auto* card = MakePanel("BalanceCard", window, {0, 330}, {600, 200}, kCard, 34);
  Transform* t = card->transform();
  MakeLabel("BalanceCaption", t, {-150, 66}, {260, 36}, "Total balance", 24, {0.92f, 0.90f, 1, 1}, true);
  wallet->balanceTxt = MakeLabel("balanceTxt", t, {-110, 18}, {340, 64}, "", 48, kWhite, true);
  wallet->balanceTxt->alignment = TextAnchor::MiddleLeft;
  MakeLabel("AvailableCaption", t, {180, 66}, {200, 36}, "Available", 24, {0.92f, 0.90f, 1, 1}, true);
  wallet->availBalanceTxt = MakeLabel("availBalanceTxt", t, {180, 18}, {200, 56}, "", 28, kWhite, true);
  // The plate covers x from -280 to 160 and the copy button from 160 to 280, so they touch; a
  // wider plate would run under the button.
  auto* plate = MakePanel("AddressPlate", t, {-60, -56}, {440, 60}, {1, 1, 1, 0.18f}, 24);
  wallet->addressTxt = MakeLabel("addressTxt", plate->transform(), {0, 0}, {420, 56}, "", 28, kWhite, true);
  MakeButton("copyBtn", t, {220, -56}, {120, 60}, kOrange, "Copy", [w] { if (w) w->CopyAddress(); }, 26);
}

// Makes the list's frame but no rows. The pager and the wallet are linked in both directions here:
// the pager calls on the wallet, and the wallet takes its page size from the pager.
void BuildHistoryList(Transform* window, WalletManager_Ovaro* wallet) {
  MakeLabel("HistoryCaption", window, {-180, 10}, {240, 44}, "History", 32, kInk, true)->alignment = TextAnchor::MiddleLeft;
  auto* well = MakePanel("HistoryList", window, {0, -220}, {610, 430}, kWell, 28);
  // Holds the rows apart from the well's own children. Rows of 64 have 408 to share: six take 384
  // and leave 24 for gaps, so a larger page size needs a higher holder or lower rows.
  auto* holder = MakeRect("transcationHolder", well->transform(), {0, 0}, {580, 408});
  auto* pager = holder->AddComponent<HistoryPager>();
  Ref<HistoryPager> p(pager);
  // Right-aligned with the list below them, so they keep the same margin from the window's rim.
  pager->upBtn = MakeButton("pageUpBtn", window, {160, 10}, {90, 56}, kPurple, "\u25b2", [p] { if (p) p->Scroll(-1); }, 28);
  // Its right edge is 260 + 45 = 305, half of the list's width of 610.
  pager->downBtn = MakeButton("pageDownBtn", window, {260, 10}, {90, 56}, kPurple, "\u25bc", [p] { if (p) p->Scroll(1); }, 28);
  pager->wallet = Ref<WalletManager_Ovaro>(wallet);
  // Copied from the pager so that the number of rows on a page is set in one place.
  wallet->historyPageRows = pager->visibleRows;
  wallet->transcationHolder = holder;
  // A child of the well, not of the holder, so emptying the holder of its rows leaves this message
  // in place.
  wallet->noHistoryTxt =
      MakeLabel("noHistoryTxt", well->transform(), {0, 0}, {540, 120}, "No transactions yet.\nSend coins and they show here.", 28, kPurple, true)
          ->gameObject();
  // Stores the function itself, not a finished row: calling it with a parent makes a new row
  // there.
  wallet->contentPrefab = HistoryRow;
}

}  // namespace

// Leaves gm->walletScreen pointing at a page that has no window or manager until it is first
// shown. Code that wants the WalletManager_Ovaro component has to show the page first.
void BuildWalletScreen(Transform* canvas, GameManager* gm) {
  auto* screen = MakeFullScreen("walletScreen", canvas, kShade);
  // Built hidden: the wallet's start-up (address, sub-screens) runs when it first slides in, and its
  // pages and their controller are made then, in the order they always had. Nothing reads them before.
  screen->SetActive(false);
  // The callback below runs long after this function has returned, so it captures a Ref to the
  // canvas component rather than a local pointer.
  Ref<Canvas> ui(canvas->gameObject()->GetComponent<Canvas>());
  screen->MakeChildrenOnFirstShow([ui](Transform* page) {
    auto* window = MakePanel("Window", page, {0, -40}, {660, 1080}, kPanel, 44);
    // The page reaches nearly to the bottom edge: while an ad banner shows there, the page (and its
    // Back button) moves up over it.
    window->AddComponent<BannerClearance>()->canvas = ui;
    Transform* w = window->transform();
    MakeLabel("Title", w, {0, 480}, {600, 80}, "Wallet", 52, kInk, true);
    // Sits on the page itself, beside the window, and has to be added before the helpers below,
    // which write into its fields.
    auto* wallet = page->gameObject()->AddComponent<WalletManager_Ovaro>();
    Ref<WalletManager_Ovaro> wm(wallet);
    BuildBalanceCard(w, wallet);
    MakeButton("sendBtn", w, {-150, 170}, {280, 90}, kGreen, "Send", [wm] { if (wm) wm->SendCoins(); }, 36);
    MakeButton("recieveBtn", w, {150, 170}, {280, 90}, kBlue, "Receive", [wm] { if (wm) wm->RecieveCoins(); }, 36);
    // Deposit and Withdraw share one method; the string tells it which was pressed, so it must
    // match what DepositWithdraw expects.
    MakeButton("depositBtn", w, {-150, 80}, {280, 76}, kOrange, "Deposit", [wm] { if (wm) wm->DepositWithdraw("Deposit_Coin"); }, 32);
    MakeButton("withdrawBtn", w, {150, 80}, {280, 76}, kPurple, "Withdraw", [wm] { if (wm) wm->DepositWithdraw("Withdraw_Coin"); }, 32);
    BuildHistoryList(w, wallet);
    MakeButton("walletBackBtn", w, {0, -490}, {240, 76}, kBlue, "Back", [wm] { if (wm) wm->backButton(); });
    // The sub-screens are children of the page and come after the window, so they cover it when
    // shown.
    BuildLockScreen(page, wallet);
    BuildDetailScreen(page, wallet);
    BuildSendScreen(page, wallet);
    BuildReceiveScreen(page, wallet);
  });
  screen->transform()->localPosition = {684, 0, 0};  // slides in from the right when opened
  gm->walletScreen = screen;
}
