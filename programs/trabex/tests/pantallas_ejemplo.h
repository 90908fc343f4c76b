// pantallas_ejemplo.h - the shear-wall results file (DEP) of the calculated
// example job, as the column design program would leave it: every side of
// every used wall 3 m wide, from (0, 0) to (3, 0), on floors 3 m high,
// meshed 3 x 2, with no force in any solver hypothesis.  Header only.
#pragma once

#include <string>
#include <vector>

#include "datcalc.h"
#include "fobra.h"
#include "geoobra.h"
#include "obra.h"
#include "obrapath.h"
#include "prueba_dep.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"

// FALSO when the job cannot be read.
inline bool prueba_dep_ejemplo(const char *nombre)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(nombre);
    if (!obra_lee(&vdefObra, NULL)) {
        obra_libera(&vdefObra);
        return false;
    }
    const uint16_t H = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    std::vector<PruebaPantallaDep> muros;
    const geoObra_t *g = vdefObra.pantallas;
    for (uint16_t u = 0; g != NULL && u < g->numGeoUsadas; u++) {
        const geo_t *tipo = &g->geoTipo[g->geoUsada[u].geoTipo];
        PruebaPantallaDep w;
        w.numLados = tipo->SegBase.numero;
        w.numPlantas = ((const pantalla_t *)tipo->pdatos)->numPlantas;
        w.registro.resize(w.numPlantas);
        for (uint16_t pl = 0; pl < w.numPlantas; pl++)
            for (uint16_t l = 0; l < w.numLados; l++) {
                PruebaRegistroDep r;
                r.x1 = 0, r.y1 = 0, r.x2 = 3, r.y2 = 0, r.z1 = 3.0 * pl, r.z2 = 3.0 * pl + 3;
                r.ntx = 3, r.nty = 2;
                r.desp.assign((size_t)4 * 3 * 6 * H, 0.0);
                r.esf.assign((size_t)4 * 3 * 8 * H, 0.0);
                w.registro[pl].push_back(r);
            }
        muros.push_back(w);
    }
    char *ruta = opath_fichero_obra_tmp(vdefObra.nombre, ".DEP");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sis, sizeof sis);
    UnidadPrueba::escribe(sis, prueba_fichero_dep(H, muros));
    cad_libera(ruta);
    obra_libera(&vdefObra);
    return true;
}
