#pragma once
// The pictures of the windows' layouts, rendered from the SVG files beside this header.

namespace art {
inline constexpr char TitleBackground[] = ":/art/title_background.rgb32";
inline constexpr char Emblem[] = ":/art/emblem.rgb32";
inline constexpr char TitleLetters[] = ":/art/title_art.rgb32";
inline constexpr char StartPicture[] = ":/art/start.rgb32";
inline constexpr char EndPicture[] = ":/art/end.rgb32";
inline constexpr char ExitPicture[] = ":/art/exit.rgb32";
inline constexpr char MusicPicture[] = ":/art/music.rgb32";
inline constexpr char MenuBackground[] = ":/art/menu_background.rgb32";
inline constexpr char CatchMePicture[] = ":/art/menu_catch.rgb32";
inline constexpr char PuzzlePicture[] = ":/art/menu_puzzle.rgb32";
inline constexpr char TangramPicture[] = ":/art/menu_tangram.rgb32";
inline constexpr char HelpFigure[] = ":/art/help_clip.rgb32";
} // namespace art
