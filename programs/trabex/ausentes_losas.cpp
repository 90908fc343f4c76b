// ausentes_losas.cpp - what TRABEX answers for the services of the slab
// model (panels, drop panels, joists and their alignments, floor types)
// that the floor files reach and that this version does not have yet.
//
// A service of the slab model that the floor library defines is never
// answered here (in a link of static libraries an answer of the program's
// own would keep the library's object out): each one goes from this file
// as it is built.  The answers are weak so that a clash is never silent
// the other way.
#include <cstdint>
#include <cstdio>

#include "abacos.h"
#include "bordes.h"
#include "cadena.h"
#include "alivigas.h"
#include "panyo.h"
#include "vigueta.h"
#include "vtipoant.h"
#include "rpa.h"
#include "obra.h"
#include "obrapath.h"
#include "planta.h"
#include "velkbin.h"
#include "veassert.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// The slab model's checks that the floor check runs before a floor is
// saved: the floor is written after the check, so these say once that they
// are not available and let the rest of the check and the save go on
// (ending the program here would lose the floor).
#include "mensajes.h"

static bool s_comprobacionesLosasDichas = false;
static void comprobacion_no_disponible(void)
{
    if (s_comprobacionesLosasDichas) return;
    s_comprobacionesLosasDichas = true;
    mens_pon_textos("Comprobaci\xA2n de forjados no disponible en esta versi\xA2n", NULL, 7, 11);
}

__attribute__((weak)) BOOL armbasbi_comprueba_panyo(panyo_t *pa, BOOL *estaDefinida)
{
    comprobacion_no_disponible();
    if (estaDefinida != NULL) *estaDefinida = CIERTO;
    return CIERTO;
}

__attribute__((weak)) void armbasbi_libera_tablas(void) {}

