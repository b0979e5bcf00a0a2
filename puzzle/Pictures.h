#pragma once
// The thumbnails of the twelve puzzle pictures, rendered from the SVG files in art/.

namespace pictures {
inline constexpr char Ducks[] = ":/puzzle/ducks.rgb32";
inline constexpr char Tiger[] = ":/puzzle/tiger.rgb32";
inline constexpr char Flower[] = ":/puzzle/flower.rgb32";
inline constexpr char Snowdrops[] = ":/puzzle/snowdrops.rgb32";
inline constexpr char Dolphin[] = ":/puzzle/dolphin.rgb32";
inline constexpr char Hedgehog[] = ":/puzzle/hedgehog.rgb32";
inline constexpr char Mushroom[] = ":/puzzle/mushroom.rgb32";
inline constexpr char Tortoise[] = ":/puzzle/tortoise.rgb32";
inline constexpr char Fox[] = ":/puzzle/fox.rgb32";
inline constexpr char Wolf[] = ":/puzzle/wolf.rgb32";
inline constexpr char Nature[] = ":/puzzle/nature.rgb32";
inline constexpr char Parrot[] = ":/puzzle/parrot.rgb32";
} // namespace pictures
