// main_drumel.cpp - DRUMEL, the calculation driver: no argument is read.
#include "drumel.h"

int main(void) { return ejecuta_calculo(); }
