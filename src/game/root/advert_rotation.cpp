/*
 * Takes turns among advert networks. load_reklamy sets a built-in list and asks the server for
 * another, which replaces it on arrival. The turn is a counter in the store so9, not in FrontEnd:
 * ukaz_nejaku_reklamu acts on the current entry and steps on, while nacitaj_nejaku_reklamu leaves
 * the turn where it is.
 */
#include "game/root/advert_rotation.h"

#include <fmt/format.h>

#include "game/root/console.h"
#include "game/root/maker_badge.h"

namespace game {
namespace {

void log_list(FrontEnd& front, std::string_view outcome) {
  log(front,
      fmt::format("{}   >>>>>  pole_reklamy:    {}", outcome, fmt::join(front.pole_reklamy, ",")));
}

// The advert list has arrived.
void reklamy_loaded(FrontEnd& front, std::string_view text) {
  // Begins with one empty name, so that back() is valid from the first letter and the list is
  // never empty, even after an empty reply. "a,b" gives two names; "a,,b" gives three, the middle
  // one empty.
  front.pole_reklamy = {""};
  for (const char letter : text) {
    if (letter == ',') {
      front.pole_reklamy.emplace_back();
    } else {
      front.pole_reklamy.back() += letter;
    }
  }
  log_list(front, "reklamy *.txt sa podarilo nacitat");
}

// A counter left over from a longer list starts again.
int current_turn(FrontEnd& front) {
  int turn = front.game.so9.get_int(store_key::kPocitadloReklam).value_or(0);
  // With two names, a stored 2 becomes 0, so the result can index pole_reklamy without a further
  // check.
  if (turn < 0 || turn >= std::ssize(front.pole_reklamy)) turn = 0;
  front.game.so9.set_int(store_key::kPocitadloReklam, turn);
  return turn;
}

void showPendingInterstitial(FrontEnd& front) { front.showAD(); }
// Show an advert, of the first network or of the second.
void ukaz_reklamu(FrontEnd& front) { showPendingInterstitial(front); }
void ukaz_reklamu2(FrontEnd& front) { log(front, "leadbolt ukazujem reklamu"); }
// Preload one, likewise.
void nacitaj_reklamu(FrontEnd& front) { log(front, "admob Preoading interstitial.."); }
void nacitaj_reklamu2(FrontEnd& front) { log(front, "leadbolt nacitavam reklamu"); }

}  // namespace

void load_reklamy(FrontEnd& front) {
  // Set before the request, so that there is a list to rotate through while it runs and if it
  // fails.
  front.pole_reklamy = {"leadbolt", "admob"};
  const std::string url = maker_url(front, "/assets/reklamy/reklamy_tundrafox.txt");
  if (url.empty()) {
    log(front, "Unable to load URL: maker_server is not set");
    log_list(front, "bohuzial reklamy *.txt sa NEPODARILO nacitat");
    return;
  }
  // The callback holds front by reference, so front must outlive the request.
  front.advert_list_request = front.game.runtime.http->get(url, [&front](const auto& reply) {
    if (reply.ok()) return reklamy_loaded(front, reply.body);
    front.game.runtime.log.write("advert list: " + reply.error);
  });
}

void ukaz_nejaku_reklamu(FrontEnd& front) {
  const int turn = current_turn(front);
  if (front.pole_reklamy[turn] == "admob") ukaz_reklamu(front);
  if (front.pole_reklamy[turn] == "leadbolt") ukaz_reklamu2(front);
  const int turns = static_cast<int>(front.pole_reklamy.size());
  // The turn is used up even if the name matched neither network. With two names it goes 0, 1, 0.
  front.game.so9.set_int(store_key::kPocitadloReklam, (turn + 1) % turns);
}

void nacitaj_nejaku_reklamu(FrontEnd& front) {
  const std::string& network = front.pole_reklamy[current_turn(front)];
  if (network == "admob") nacitaj_reklamu(front);
  if (network == "leadbolt") nacitaj_reklamu2(front);
}

}  // namespace game
