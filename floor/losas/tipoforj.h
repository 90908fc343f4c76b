// tipoforj.h - what the floor model uses of the one-way floor types and
// the job's list of the types each group uses.  The slab model defines
// these operations (tests: testsupport/prueba_planta.h).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

// Records that group nG uses exactly these one-way and dome types (names).
void ltf_actualiza(uint16_t nG, const lista_t *tipos_unidir, const lista_t *tipos_caseton);
// The default floor type named from spacing, width and depth in cm.
void tfo_crea_defecto(const char *nombre, double ancho, double entre, double alto);
// The topping (m) of the one-way floor type named; FALSO when it cannot be
// read.
BOOL tfo_capa_compresion(const char *nombre, double *capa);
// Reads the one-way floor type named: its joist spacing and width (m);
// FALSO when it cannot be read.
BOOL tfo_lee_forjado(const char *nombre, double *entre, double *ancho);
