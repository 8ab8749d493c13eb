// SPDX-License-Identifier: MIT
// The floor for --version: a C++ program that prints one line, linked as
// Debian links C++ programs (bench/floor.py).

#include <iostream>

int main()
{
    std::cout << "vellumor 1.0.0\n";
}
