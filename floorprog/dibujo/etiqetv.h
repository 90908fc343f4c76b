// etiqetv.h - the beam label codes' record of a span filled from the frame
// detailing's label record (etv.h) and the frame's listed bars (vigl.h).
//
// The filler fits the slot vigl_etiqueta_tramo of etiq_servicios_t: the
// frame, its listed assembly and positive bars, the span (0-based), the
// detailing options and the job; FALSO when the span is not one of the
// frame's.  Field by field:
//
//   refOrg, refExt          <- refOrg, refExt (five characters at most)
//   ancho1, canto1          <- ancho, alto;  ancho2, canto2 <- anchoTotal, altoAlas
//   negativos NRI NRD NPI NPD <- negIzq, negDer, negPasaIzq, negPasaDer
//   valorNegativos          <- negIzqFuera, negDerFuera, negPasaIzqFuera, negPasaDerFuera
//   montaje                 <- montajeNumero, montajeDiam, montajeLuz, montajeIzq/Der,
//                              montajeDentroIzq/Der (the cut-backs)
//   positivos, celosias, macizados, estribos (left, right, centre), serie
//   tipoOrg, tipoExt, tipo  <- tipoNudoOrg, tipoNudoExt, tipoTramo
//   anchoOrg, anchoExt      <- anchoInfOrg, anchoInfExt
//   prolOrg, prolExt        <- extraOrg, extraExt;  ajusteOrg, ajusteExt 0
//   numPiel, diamPiel       <- pielPorCara, pielDiam (the skin bars reach
//                              spans by the options' lateral cover, its
//                              foundation variant in a foundation frame)
//   posiciones PI PD RI RD  <- posPataIzq, posPataDer, posFueraIzq, posFueraDer
//   error                   <- noCabe
//
// nombre is the writer's (the block's floor or group).  The prestressed
// data NI, FI, LI, ND, FD and LD have no source in the label record and
// stay 0 (to confirm).  Without an options record the cover is 0.
#pragma once

#include <cstdint>

#include "etiqvig.h"
#include "plat_base.h"

struct etv_tramo_t;

// The codes' record of a span from its label record.
void etiq_etv_de_tramo(const struct etv_tramo_t *origen, etiq_etv_t *etv);
// The slot vigl_etiqueta_tramo: etv_rellena and the fields above.
BOOL etiq_etv_rellena(void *portico, void *montaje, void *positivas, int16_t tramo, const void *opciones,
                      struct obra_t *obra, etiq_etv_t *etv);
