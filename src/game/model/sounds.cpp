/*
 * Pairs each sound of the game with its name in the sound library and hands the pairs out as one
 * read-only table. The table is fixed at compile time, and a static check ties its order and
 * length to the numbering of Snd, so an edit to one usually needs the matching edit to the other.
 */
#include "game/model/sounds.h"

#include <algorithm>

namespace game {
namespace {

using enum Snd;

// A new sound's row goes where its enumerator stands in Snd, not simply at the end.
constexpr SoundEntry kSounds[] = {
    {fire_snd, "fire_zvuk"},
    {motorka_idle_snd, "motorka_idle_zvuk"},
    {motorka_zrychli_snd, "motorka_zrychli_zvuk"},
    {hit_snd, "Hit5"},
    {gold2_snd, "gold2_zvuk"},
    {roar_snd, "roar_zvuk"},
    {car_idle_snd, "idle_minicar"},
    {car_speed_snd, "speed_minicar"},
    {stihacka_snd, "stihacka_zvuk"},
    {sklo_snd, "sklo01_zvuk"},
    {truck_speed_snd, "truck_speed"},
    {truck_idle_snd, "truck_idle"},
    {heli_snd, "heli_zvuk"},
    {sirena_snd, "sirena_zvuk"},
    {train_snd, "train_zvuk"},
    {ufo_snd, "ufo_zvuk"},
    {blesk_snd, "blesk_zvuk"},
    {potlesk1_snd, "potlesk1"},
    {potlesk2_snd, "potlesk2"},
    {dopadnutie_snd, "dopadnutie_zvuk"},
    {muz01_snd, "rev_muz01"},
    {muz02_snd, "rev_muz02"},
    {muz03_snd, "rev_muz03"},
    {muz04_snd, "rev_muz04"},
    {muz05_snd, "rev_muz05"},
    {zena01_snd, "rev_zena01"},
    {zena02_snd, "rev_zena02"},
    {gorm01_snd, "rev01_zvuk"},
    {gorm02_snd, "rev02_zvuk"},
    {gorm03_snd, "rev03_zvuk"},
    {umrtie_snd, "umrtie_zvuk01"},
    {vystrel01_snd, "vystrel01_zvuk"},
    {vystrel02_snd, "vystrel02_zvuk"},
    {vystrel03_snd, "vystrel03_zvuk"},
    {vystrel04_snd, "vystrel04_zvuk"},
    {smash01_snd, "smash01"},
    {smash02_snd, "smash02"},
    {dupot_snd, "dupot_zvuk"},
    {ovca_snd, "ovca_zvuk"},
    {au_snd, "au_zvuk"},
    {hlt_snd, "hlt_zvuk"},
    {mina_vybuch_snd, "mina_vybuch"},
    {krabica_crash1_snd, "krabica_crash1"},
    {krabica_crash2_snd, "krabica_crash2"},
    {krabica_crash3_snd, "krabica_crash3"},
    {auto_crash1_snd, "auto_crash1"},
    {auto_crash2_snd, "auto_crash2"},
    {auto_crash4_snd, "auto_crash4"},
    {zvuk_over_snd, "zvuk_over"},
    {zvuk_click_snd, "zvuk_click"},
    {zvuk_odraz_snd, "zvuk_odraz"},
    {prazdne_snd, "prazdne"},
    {yeah_snd, "yeah"},
    {melodia1_snd, "melodia1"},
    {melodia2_snd, "melodia2"},
    {melodia3_snd, "melodia3"},
    {gold_snd, "gold_zvuk"},
    {klapnutie_snd, "klapnutie_zvuk"},
    {smash03_snd, "smash03"},
    {truck_bang1_snd, "truck_bang1"},
    {truck_bang2_snd, "truck_bang2"},
    {truck_hit_snd, "truck_hit"},
    {auto_crash3_snd, "auto_crash3"},
    {zvuk_cink_snd, "zvuk_cink"},
    {zvuk_svih_snd, "zvuk_svih"},
    {prazdne2_snd, "prazdne2"},
};
// Snd counts up from 0, so prazdne2_snd is 65 and the table needs 66 rows. Dropping a row from the
// middle leaves 65 and stops the build, as do two rows with different ids that are swapped.
static_assert(std::ranges::is_sorted(kSounds, {}, &SoundEntry::id) &&
              std::size(kSounds) == static_cast<std::size_t>(std::end(kSounds)[-1].id) + 1);

}  // namespace

// The span points into the constant table, which lasts as long as the program, so callers may keep
// it.
std::span<const SoundEntry> sound_table() { return kSounds; }

}  // namespace game
