// SPDX-License-Identifier: MIT
// A module that is not the program's windows, though it has the name and the
// entry of an older one: the program must never run it. Were it run, the
// program would end with status 42.

extern "C" int vellumor_open_windows(int, char *[])
{
    return 42;
}
