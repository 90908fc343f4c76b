// prueba_ejemplo_acero_fuerzas.h - forces for the steel storey of the
// calculated example job of prueba_ejemplo_acero.h, whose forces per
// hypothesis (EHP) are all 0: each of the storey's spans given, at every
// force point, an axial force in one solver hypothesis (t, compression
// positive, as the column's results store N), the other five values and
// hypotheses left 0.  The EHP lays a point's block as every solver
// hypothesis's six values (N, Qy, -Qx, T, Mx, My) from the double
// numHip * (posEsfuerzos + 6 * point).  Header only; the caller links the
// job's libraries.
#pragma once

#include <cstdio>
#include <string>

#include "obcmbtab.h"
#include "obrapath.h"
#include "obtramo.h"
#include "prueba_ejemplo_acero.h"
#include "velkdir.h"

// The job named nombre (a suite path, calculated by
// prueba_calcula_ejemplo_con_acero with the storey d): false when it cannot
// be read or its EHP cannot be written.
inline bool prueba_axil_planta_acero(const char *nombre, const prueba_acero_ejemplo_t &d, uint16_t hipotesis,
                                     double axil)
{
    if (!prueba_lee_obra(nombre)) return false;
    const uint16_t nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    char *ruta = opath_fichero_obra_tmp(vdefObra.nombre, ".EHP");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sis, sizeof sis);
    cad_libera(ruta);
    FILE *f = std::fopen(sis, "r+b");
    bool bien = f != NULL && hipotesis < nh && d.pilar < vdefObra.numPilares;
    const pilar_t *p = bien ? &vdefObra.pilar[d.pilar] : NULL;
    for (uint16_t t = 0; bien && t < obtramo_num_tramos(p); t++) {
        int planta = 0;
        obtramo_planta_y_tramo(p, t, &planta, NULL);
        if (planta != (int)d.planta) continue;
        const calc_tramo_t *c = obtramo_calculo(p, t);
        bien = c != NULL;
        for (uint16_t e = 0; bien && c != NULL && e < c->numPuntosEsf; e++) {
            const long doble = (long)nh * ((long)c->posEsfuerzos + 6L * e) + 6L * hipotesis;
            bien = std::fseek(f, 8L * doble, SEEK_SET) == 0 && std::fwrite(&axil, sizeof axil, 1, f) == 1;
        }
    }
    if (f != NULL) bien = std::fclose(f) == 0 && bien;
    obra_libera(&vdefObra);
    return bien;
}
