#pragma once
// The catch-me window's own pictures, rendered from the SVG files in art/.

namespace catch_art {
inline constexpr char NewGamePicture[] = ":/catch/art/new_game.rgb32";
} // namespace catch_art
