/*
 * Switches a person's figure between plain and police parts by showing one set and hiding the
 * other. Both sets stay in the figure, so the change can be undone at any time.
 */
#include "game/model/figure.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kPlainArms[] = {"upperArm_front", "lowerArm_front", "hand_front",
                                           "upperArm_back",  "lowerArm_back",  "hand_back"};

}  // namespace

bool label_has_any(const Clip& figure, std::initializer_list<std::string_view> parts) {
  return std::ranges::any_of(parts, [&](auto part) { return figure.label_contains(part); });
}

// The head is switched along with the arms; `show_police_head` alone leaves the arms as they are.
void show_police_rig(Clip& figure, bool shown) {
  show_police_head(figure, shown);
  figure.get("torso.rameno1").set_visible(shown);
  figure.get("torso.rameno2").set_visible(shown);
  for (const std::string_view arm : kPlainArms) figure.get(arm).set_visible(!shown);
}

void show_police_head(Clip& figure, bool shown) {
  figure.get("torso.hlava").set_visible(shown);
  figure.get("head").set_visible(!shown);
  figure.get("face").set_visible(!shown);
}

Clip& gun_of(Clip& figure) { return figure.get("torso.rameno1.ikNode_46.zbran"); }

// The part's own frame count goes into the choice, since parts may differ in how many looks they
// have.
void dress(Clip& part, const BodyClip& person, PersonPart kind) {
  part.goto_and_stop(look_frame(person, kind, part.total_frames()));
}

}  // namespace game
