#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace game {

/// Every kind and state that a body can be in.
inline constexpr std::string_view kTagTexts[] = {
    "",
    // The dinosaur; a civilian or sheep; an officer; meat; a ragdoll part.
    "tank_telo", "clovek", "police", "maso", "chlap",
    // Car, lorry, motorbike, jet, boss, gun, undercarriage, wreck, thrown item.
    "auto", "kamion", "valec", "stihacka", "transporter", "gulomet", "podvozok", "vrak", "kamen",
    // Crate, appliance, mine, star, arrow sign, crane part, lift, platform, tyre, spikes.
    "krabica", "spotrebic", "mina", "hviezda", "sipka", "zeriav", "vytah01", "platforma01", "pneu",
    "ostne",
    // Plain things that only collide.
    "kocka", "tycka", "kruh", "lego", "trojuholnik", "trojuholnik_lavy", "enemy", "objekt", "bedna",
    "anti",
    // Goal, side bounds, barrier, catch, bus stopper.
    "tycka_ciel", "hranica_lava", "hranica_prava", "zabrana", "zachytka", "zastavovacka",
    // Zoom zone, achievement zone, depth marker, water, jumper block, stairs, trapdoor.
    "mierkotvorca", "achievement", "indexovac", "voda", "skokan", "schody", "schodovy_prepad",
    // Shot, fire particle, shard, explosion, score pop-up, dust, blood, smoke.
    "strela", "fire", "crepina", "vybuch", "skore", "prach", "krv", "dym",
    // States: remove; shatter; mine set off; bitten; wrecked; broken; goal reached; inert.
    "znicit_zab", "znicit", "znicit_minu", "clovek_znicit", "auto_znicit", "krabica_znicit",
    "next_level", "xxx"};

class TagPart;

/// A body's kind or state. Written as text (`meno == "clovek"`, `meno.contains("skore")`) but
/// looked up by the compiler, so a test costs one comparison and a misspelt tag doesn't build.
class Tag {
 public:
  constexpr Tag() = default;
  consteval Tag(const char* text) {
    while (kTagTexts[index_] != text) ++index_;
  }

  constexpr std::string_view text() const { return kTagTexts[index_]; }
  constexpr bool contains(const TagPart& part) const;
  constexpr bool operator==(const Tag&) const = default;

 private:
  friend class TagSet;
  std::uint8_t index_ = 0;
};

/// `TagSet{"kamen", "vrak"}.has(meno)`.
class TagSet {
 public:
  constexpr TagSet() = default;
  constexpr TagSet(std::initializer_list<Tag> tags) {
    for (const Tag tag : tags) add(tag);
  }

  constexpr void add(Tag tag) { add_index(tag.index_); }
  constexpr bool has(Tag tag) const { return bits_[tag.index_ / 64] >> tag.index_ % 64 & 1; }
  constexpr bool empty() const { return *this == TagSet{}; }
  constexpr bool operator==(const TagSet&) const = default;

 protected:
  constexpr void add_index(std::size_t index) { bits_[index / 64] |= 1ULL << index % 64; }

 private:
  std::array<std::uint64_t, std::size(kTagTexts) / 64 + 1> bits_{};
};

/// The tags whose text holds a given text.
class TagPart : public TagSet {
 public:
  consteval TagPart(const char* part) {
    for (std::size_t i = 0; i < std::size(kTagTexts); ++i) {
      if (kTagTexts[i].find(part) != std::string_view::npos) add_index(i);
    }
  }
};

constexpr bool Tag::contains(const TagPart& part) const { return part.has(*this); }

}  // namespace game
