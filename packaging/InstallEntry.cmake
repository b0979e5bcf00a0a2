# Writes the desktop entry and the launcher at install time, so that the entry's Exec names the
# launcher where it is actually installed and the launcher finds the program in the folder
# chosen for this prefix: a prefix given to cmake --install and CPack's staging (DESTDIR) are
# both only known then. Included from install(CODE) with the templates, the entry's file name,
# the launcher, the entry folder, the demo folder and the program's folder (relative to the
# prefix, or absolute) set.

# A relative prefix is taken from the folder the install runs in, as it is for the files; in
# script mode that is the current source folder.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    NORMALIZE OUTPUT_VARIABLE prefix)
foreach(place LAUNCHER APPSDIR DEMO_DIR PROGRAM_DIR)
    cmake_path(ABSOLUTE_PATH KARUNIA_${place} BASE_DIRECTORY "${prefix}" NORMALIZE
        OUTPUT_VARIABLE full_${place})
endforeach()

# The launcher, with the program and the demo folder relative to its own folder.
cmake_path(GET full_LAUNCHER PARENT_PATH launcher_dir)
file(RELATIVE_PATH KARUNIA_LAUNCHER_TO_PROGRAM "${launcher_dir}" "${full_PROGRAM_DIR}/karunia")
file(RELATIVE_PATH KARUNIA_LAUNCHER_TO_DEMO "${launcher_dir}" "${full_DEMO_DIR}")
message(STATUS "Installing: $ENV{DESTDIR}${full_LAUNCHER}")
file(READ "${KARUNIA_LAUNCHER_TEMPLATE}" template)
file(CONFIGURE OUTPUT "$ENV{DESTDIR}${full_LAUNCHER}" CONTENT "${template}" @ONLY)
file(CHMOD "$ENV{DESTDIR}${full_LAUNCHER}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${full_LAUNCHER}")

# An argument of Exec is quoted when it holds anything but plain path characters, with " ` $ \
# escaped inside the quotes; then, as for every string value, \ is doubled, and % is a field
# code unless doubled.
set(KARUNIA_ENTRY_EXEC "${full_LAUNCHER}")
if(KARUNIA_ENTRY_EXEC MATCHES "[^A-Za-z0-9_./+-]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" KARUNIA_ENTRY_EXEC "${KARUNIA_ENTRY_EXEC}")
    set(KARUNIA_ENTRY_EXEC "\"${KARUNIA_ENTRY_EXEC}\"")
endif()
string(REPLACE "\\" "\\\\" KARUNIA_ENTRY_EXEC "${KARUNIA_ENTRY_EXEC}")
string(REPLACE "%" "%%" KARUNIA_ENTRY_EXEC "${KARUNIA_ENTRY_EXEC}")

set(entry "${full_APPSDIR}/${KARUNIA_ENTRY_NAME}")
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
file(READ "${KARUNIA_ENTRY_TEMPLATE}" template)
file(CONFIGURE OUTPUT "$ENV{DESTDIR}${entry}" CONTENT "${template}" @ONLY)
# Recorded like every other installed file, so that the install manifest lists it.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
