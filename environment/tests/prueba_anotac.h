// prueba_anotac.h - the annotation services for the environment's tests:
// the real ones of the annotation library registered in the environment's
// table.
//
// Include it in exactly one file of a test program.  fcsm::registra() puts
// the library's services in the table, the annotation menu as the library
// makes it; the drawing and the details check are counted on their way to
// the real functions.  The detail library's pick (a later part's) is a
// chooser of the test's own, registered with the annotation dialogs.
// fcsm::nueva(kinds) makes a real record with one annotation of each kind
// given (a detail named fcsm::DETALLE), freed by fcsm::reinicia().
#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "anotac.h"
#include "cosmetic.h"
#include "csmserv.h"
#include "dgcsm.h"
#include "dlginfo.h"
#include "velkdgen.h"
#include "velkstr.h"

namespace fcsm {
const char *const DETALLE = "/VIGA.FPL";
struct estado_t {
    int dibujos = 0;
    int revisiones = 0;
    std::string detalleElegido;      // the library's pick; empty: cancelled
    std::vector<cosmetica_t *> registros;
};
inline estado_t &estado()
{
    static estado_t e;
    return e;
}
inline void reinicia()
{
    for (cosmetica_t *c : estado().registros) csm_libera(c);
    estado() = estado_t();
}
inline cosmetica_t *nueva(std::initializer_list<int> tipos)
{
    cosmetica_t *c = csm_crea();
    for (int t : tipos) switch (t) {
        case CSM_ACOTACION: csm_anyade_acotacion({0, 0}, {1, 0}, 0.5, 2, 2, NULL, 0, 2, 0, c); break;
        case CSM_LINEA: csm_anyade_linea({0, 0}, {10, 5}, 2, c); break;
        case CSM_TEXTO_PUNTO: csm_anyade_texto_punto({1, 1}, {2, 2}, 2, 2, cad_duplica("Nota"), c); break;
        case CSM_DETALLE: csm_anyade_detalle({1, 1}, {2, 1}, DETALLE, 1, c); break;
        case CSM_ARCO: csm_anyade_arco({1, 0}, {-1, 0}, {0, 1}, 2, c); break;
        }
    estado().registros.push_back(c);
    return c;
}
}   // namespace fcsm

static void dibuja_contado(vplan_salida_t *salida, cosmetica_t *c, double apertura, int16_t *cambiada, int16_t modo)
{
    fcsm::estado().dibujos++;
    csm_dibuja_pantalla(salida, c, apertura, cambiada, modo);
}

static int16_t filtra_contado(cosmetica_t *c)
{
    fcsm::estado().revisiones++;
    return csm_filtra_detalles(c);
}

// The detail library's pick as the test sets it: 0 when cancelled.
static int16_t elige_detalle(char *buffer)
{
    if (fcsm::estado().detalleElegido.empty()) return 0;
    snprintf(buffer, VELK_MAX_PATH, "%s", fcsm::estado().detalleElegido.c_str());
    return 1;
}

namespace fcsm {
inline void registra()
{
    csm_registra_servicios(nullptr);
    csm_registra_entorno();
    csm_servicios_t t = *csm_servicios();
    t.dibuja_pantalla = dibuja_contado;
    t.filtra_detalles = filtra_contado;
    csm_registra_servicios(&t);
    dgcsm_PonEligeBiblioteca(elige_detalle);
}
}   // namespace fcsm
