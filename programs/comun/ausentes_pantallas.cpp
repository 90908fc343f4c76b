// ausentes_pantallas.cpp - the answers for the shear walls' finite-element
// results view (ausentes_obra.h).
#include <cstdint>
#include <cstdio>

#include "abacos.h"
#include "bigpilar.h"
#include "obra.h"
#include "acciones.h"
#include "alivigas.h"
#include "anotac.h"
#include "cotas.h"
#include "dlginfo.h"
#include "empujter.h"
#include "entpil.h"
#include "muros.h"
#include "panyo.h"
#include "piezas.h"
#include "pantmef.h"
#include "pilares.h"
#include "placas.h"
#include "pzmetstr.h"
#include "vigincl_vecinos.h"
#include "vtipoant.h"
#include "lps.h"
#include "rpa.h"
#include "vdefobra.h"
#include "ausentes_obra.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// ---- the shear walls' finite-element results view: the forces option of
// the floor program reaches it with a click on a shear wall of a calculated
// job, after any edit.  The triangles are built as no records (the nodes
// are the walls subsystem's own, esftrian.h), and the view says it is not
// available; the option goes on.
triangulo_mef_t *esftrian_crea_triangulo(uint16_t planta, const double esquinas[3][2], const double medios[3][2],
                                         const uint32_t nudos[3], void *datos)
{
    return NULL;
}

void esftrian_libera_triangulo(void *triangulo) {}

void dgmef2d_muestra(const char *titulo, array_t *triangulos, array_t *nudos, array_t *espesores,
                     const datosCalc_t *datosCalc, const datsismo_t *sismo, array_t *nombresHip, double coseno,
                     double seno, int32_t modo)
{
    di_DlogInfo("%s", SELOBRA_NO_DISPONIBLE);
}
