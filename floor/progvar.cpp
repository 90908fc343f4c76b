// progvar.cpp - the values shared by the floor program's shell and the
// floor model (see progvar.h).  Their start values are those of a program
// that has not yet chosen a mode.
#include "progvar.h"

int16_t progEje = 0;
BOOL vdefEntradaPlanta = FALSO;
uint8_t MIMAQUINA = 0;
uint8_t vdefLectPlanta = 0;
int16_t pasarAEntradaPilares = 0;
uint8_t borrarEsfuerzosBarras = 0;
uint8_t plantaSeleccionadaGrupo = 0;
char refBaseActual[4] = "B0";
