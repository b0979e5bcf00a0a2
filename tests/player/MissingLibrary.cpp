// A library with the name of one the sound opens, but none of its functions.
extern "C" int karunia_missing_library_stand_in()
{
    return 0;
}
