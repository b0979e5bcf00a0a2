#pragma once
// The tangram window's own pictures: drawn as SVG in art/, or computed from the pieces.

namespace art {
inline constexpr char NewGamePicture[] = ":/tangram/new_game.rgb32";
inline constexpr char ReadyPicture[] = ":/tangram/ready.rgb32";
inline constexpr char HintPicture[] = ":/tangram/hint.rgb32";
inline constexpr char BackPicture[] = ":/tangram/back.rgb32";
inline constexpr char Silhouettes[] = ":/tangram/silhouettes.rgb32";
inline constexpr char Solutions[] = ":/tangram/solutions.rgb32";
} // namespace art
