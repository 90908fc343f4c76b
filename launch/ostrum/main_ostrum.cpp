// main_ostrum.cpp - OSTRUM, the suite's launcher.
#include "ostrum.h"

int main(int argc, char **argv) { return ostrum_main(argc, argv); }
