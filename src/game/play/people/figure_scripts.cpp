/*
 * Scripts the timeline of the figure that civilians and officers share, so that poses stop, loop
 * or lead into one another by themselves. The figure's frames carry plain stops, links to labels
 * taken from a table, and recoveries that roll dice. Scripts on the first frame of the body parts
 * find the person who owns the part and dress it to suit. The callbacks hold references to the
 * constant tables and to the runtime's random source, so that source has to outlive them.
 */
#include "game/play/people/figure_scripts.h"

#include "game/model/figure.h"

namespace game {
namespace {

using platform::Library;
using platform::Random;

constexpr std::string_view kFigure = "clovekx_493";

constexpr int kStops[] = {119,  192,  193,  431,  900,  1004, 1053, 1054, 1055, 1061,
                          1066, 1071, 1183, 1184, 1185, 1259, 1269, 1279, 1289};

/// A frame that leads on to a label. Where that is left to chance, the figure waits for it.
struct Link {
  int frame;
  std::string_view label;
  double chance = 1;
};

// The frames are bare positions on the figure's timeline, as in `kStops`, so a change to that
// timeline has to be carried over to both tables.
constexpr Link kLinks[] = {
    {75, "idle"},
    {116, "idleShield"},
    {142, "crawl"},
    {226, "deadBack"},
    {274, "rise_medzi"},
    {290, "idle"},
    {334, "walk"},
    {378, "walkShield"},
    {405, "walkFast"},
    {430, "run"},
    {527, "pivo", 3.0 / 270},
    {566, "attack1", 2.0 / 270},
    {602, "attack2", 3.0 / 70},
    {639, "attack3", 3.0 / 70},
    {669, "grabLoop", 1.0 / 70},
    {821, "idle"},
    {871, "idle"},
    {917, "rise"},
    {1033, "rise"},
    {1060, "deadSit"},
    {1100, "walk_dozadu"},
    {1141, "fotograf"},
    {1182, "kava", 0.01},
    {1225, "stoj"},
    {1248, "cupenie", 0.03},
};

struct Part {
  std::string_view class_name;
  PersonPart kind;
};

constexpr Part kParts[] = {
    {"hlavax_533", PersonPart::kHead},      {"trupx_529", PersonPart::kTorso},
    {"rukax11_494", PersonPart::kArms},     {"rukax13_464", PersonPart::kArms},
    {"rukax13copy_540", PersonPart::kArms}, {"person_hand", PersonPart::kArms},
    {"nohax11_521", PersonPart::kLegs},     {"nohax12_513", PersonPart::kLegs},
    {"person_foot", PersonPart::kLegs},
};

void turn_and_play(Clip& figure, std::string_view label) {
  flip(figure);
  figure.goto_and_play(label);
}

void add_links(Library& library, Random& random) {
  for (const Link& link : kLinks) {
    library.add_script(kFigure, link.frame, [&link, &random](Clip& figure) {
      // A failed roll steps back one frame, and playing on brings the figure here to roll again.
      // With 0.03 at frame 1248 it goes back to 1247, and takes about 33 rolls on average to get
      // away.
      const bool goes_on = link.chance == 1 || random.next() < link.chance;
      figure.goto_and_play(goes_on ? figure.frame_of(link.label) : link.frame - 1);
    });
  }
}

// The dice keep a crowd from getting up, or lying, all alike.
void add_recoveries(Library& library, Random& random) {
  // Skips ahead by 0 to 11 frames, landing on 242 to 253.
  library.add_script(kFigure, 242, [&random](Clip& figure) {
    figure.goto_and_play(figure.frame() + random.below(12));
  });
  for (const int frame : {719, 775}) {
    library.add_script(kFigure, frame, [](Clip& figure) { turn_and_play(figure, "run"); });
  }
  // Comes to rest on one of the four frames 892 to 895.
  library.add_script(kFigure, 892, [&random](Clip& figure) {
    figure.goto_and_stop(figure.frame() + random.below(4));
  });
  // 85 in 100 go on to get up; the rest turn round and crawl.
  library.add_script(kFigure, 1003, [&random](Clip& figure) {
    if (random.next() < 0.85) return figure.goto_and_play("rise");
    turn_and_play(figure, "crawl");
  });
}

void dress_part(Clip& part, PersonPart kind) {
  part.stop();
  // The person in the jaw is part of the dinosaur's record, and is dressed by the eating rules.
  BodyClip* person = owning_record(part);
  // A part without an owner, or whose owner's "mc" is some other class of figure, stays as it is,
  // merely stopped on its first frame.
  Clip* figure = person ? person->find("mc") : nullptr;
  if (!figure || figure->class_name() != kFigure) return;
  dress(part, *person, kind);

  // The rig belongs to the whole figure, so only a torso sitting directly in it sets the rig, not
  // one nested deeper.
  if (kind == PersonPart::kTorso && part.parent() == figure)
    show_police_rig(*figure, person->police);
}

}  // namespace

void add_figure_scripts(platform::Runtime& runtime) {
  Library& library = runtime.library;
  library.add_script(kFigure, 1, [](Clip& figure) {
    figure.stop();
    figure.takes_pointer = false;
  });
  library.add_script(kFigure, 1290, [](Clip& figure) { figure.goto_and_stop("lietanie"); });
  for (const int frame : kStops) library.add_script(kFigure, frame, &Clip::stop);
  add_links(library, runtime.random);
  add_recoveries(library, runtime.random);

  for (const Part& part : kParts) {
    library.add_script(part.class_name, 1, [&part](Clip& clip) { dress_part(clip, part.kind); });
  }
  // The kicking loops short of the limp frame.
  library.add_script("zradlo_mc", 11, [](Clip& held) { held.goto_and_play(1); });
  library.add_script("zivot_bar_mc_317", 1, [](Clip& bar) { bar.set_visible(false); });
}

}  // namespace game
