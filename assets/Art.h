#pragma once
// The pictures of the windows' layouts, rendered from the SVG files beside this header. A
// transparent picture is rendered onto the ground it stands on, so the exit and music
// pictures come once for each window that shows them.

namespace art {
inline constexpr char TitleBackground[] = ":/art/title_background.rgb32";
inline constexpr char Emblem[] = ":/art/emblem.rgb32";
inline constexpr char TitleLetters[] = ":/art/title_art.rgb32";
inline constexpr char StartPicture[] = ":/art/start.rgb32";
inline constexpr char EndPicture[] = ":/art/end.rgb32";
inline constexpr char MenuBackground[] = ":/art/menu_background.rgb32";
inline constexpr char CatchMePicture[] = ":/art/menu_catch.rgb32";
inline constexpr char PuzzlePicture[] = ":/art/menu_puzzle.rgb32";
inline constexpr char TangramPicture[] = ":/art/menu_tangram.rgb32";
inline constexpr char HelpFigure[] = ":/art/help_clip.rgb32";

// The shared picture buttons, by the window they stand on.
inline constexpr char MusicPictureOnTitle[] = ":/art/music_title.rgb32";
inline constexpr char ExitPictureOnMenu[] = ":/art/exit_menu.rgb32";
inline constexpr char MusicPictureOnMenu[] = ":/art/music_menu.rgb32";
inline constexpr char ExitPictureOnCatch[] = ":/art/exit_catch.rgb32";
inline constexpr char MusicPictureOnCatch[] = ":/art/music_catch.rgb32";
inline constexpr char ExitPictureOnPuzzle[] = ":/art/exit_puzzle.rgb32";
inline constexpr char MusicPictureOnPuzzle[] = ":/art/music_puzzle.rgb32";
inline constexpr char ExitPictureOnTangram[] = ":/art/exit_tangram.rgb32";
inline constexpr char MusicPictureOnTangram[] = ":/art/music_tangram.rgb32";
} // namespace art
