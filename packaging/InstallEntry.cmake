# Writes the desktop entry at install time, so that its Exec names the launcher where it is
# actually installed: a prefix given to cmake --install and CPack's staging (DESTDIR) are both
# only known then. Included from install(CODE) with the template, the entry's file name, the
# launcher and the entry folder (relative to the prefix, or absolute) set.

# A relative prefix is taken from the folder the install runs in, as it is for the files; in
# script mode that is the current source folder.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    NORMALIZE OUTPUT_VARIABLE prefix)
foreach(place LAUNCHER APPSDIR)
    cmake_path(ABSOLUTE_PATH KARUNIA_${place} BASE_DIRECTORY "${prefix}" NORMALIZE
        OUTPUT_VARIABLE full_${place})
endforeach()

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
