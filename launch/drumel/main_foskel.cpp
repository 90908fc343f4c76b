// main_foskel.cpp - FOSKEL, the slab re-reinforcement driver: no argument
// is read.
#include "drumel.h"

int main(void) { return ejecuta_rearmado(); }
