#pragma once
// The pictures of the windows' layouts, rendered from the SVG files beside this header.

namespace art {
inline constexpr char TitleBackground[] = ":/art/title_background.png";
inline constexpr char Emblem[] = ":/art/emblem.png";
inline constexpr char TitleLetters[] = ":/art/title_art.png";
inline constexpr char StartPicture[] = ":/art/start.png";
inline constexpr char EndPicture[] = ":/art/end.png";
inline constexpr char ExitPicture[] = ":/art/exit.png";
inline constexpr char MusicPicture[] = ":/art/music.png";
inline constexpr char MenuBackground[] = ":/art/menu_background.png";
inline constexpr char CatchMePicture[] = ":/art/menu_catch.png";
inline constexpr char PuzzlePicture[] = ":/art/menu_puzzle.png";
inline constexpr char TangramPicture[] = ":/art/menu_tangram.png";
inline constexpr char HelpFigure[] = ":/art/help_clip.png";
} // namespace art
