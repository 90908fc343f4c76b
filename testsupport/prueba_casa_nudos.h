// prueba_casa_nudos.h - the slab program's pairing of a slab's nodes with
// the building's, for the tests: from a slab as the slab program's reader
// of PRULOS.TMP read it, every crossing of its edge ('E') and column ('P')
// contours with the grid lines (found by the hatching module the slab
// program uses, from the file's own points) must have exactly one node
// line within 1e-4 grid units (the sum of the two differences), nearest
// first, and every node line must be taken by one crossing.  Answers "" or
// the first fault.  Needs calc/modelo (mod_cruces_rejilla) and the slab
// model (velk_slabs_model).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "cruces.h"
#include "prueba_entrega_prulos.h"
#include "prueba_unidad.h"
#include "prulos.h"

inline std::string prueba_empareja_nudos(const malla_losas_t &ma, const lc_losa_prulos_t &l)
{
    std::vector<punto_t> lineas;   // the node lines in grid coordinates
    for (const lc_nudo_prulos_t &n : l.nudos)
        lineas.push_back(punto_t{(n.x - ma.BaseX) / ma.deltaX - ma.OrgX, (n.y - ma.BaseY) / ma.deltaY - ma.OrgY});
    std::vector<bool> unido(lineas.size(), false);
    for (const lc_contorno_prulos_t &c : l.contornos) {
        if (c.empty() || (c[0].tipoLado != 'E' && c[0].tipoLado != 'P')) continue;
        std::vector<punto_t> g;
        for (const lc_punto_prulos_t &p : c) g.push_back(punto_t{p.x, p.y});
        for (const punto_t &x : mod_cruces_rejilla(g)) {
            double mindist = 1e20;
            size_t minnudo = lineas.size();
            for (size_t j = 0; j < lineas.size(); j++) {
                const double d = std::fabs(lineas[j].x - x.x) + std::fabs(lineas[j].y - x.y);
                if (d < mindist) mindist = d, minnudo = j;
            }
            if (!(mindist < 0.0001))
                return "nudo no encontrado en (" + std::to_string(x.x) + ", " + std::to_string(x.y) + ")";
            if (unido[minnudo]) return "nudo encontrado dos veces: linea " + std::to_string(minnudo);
            unido[minnudo] = true;
        }
    }
    for (size_t j = 0; j < unido.size(); j++)
        if (!unido[j]) return "linea de nudo sin cruce: " + std::to_string(j);
    return "";
}

// The slab hand-over of model m written to the drive's files and its
// PRULOS.TMP read back by the slab program's reader, with the job's
// concrete code: "" or the first fault.
inline std::string prueba_entrega_losas(const modelo_t *m, const obra_t *o, planta_uni_t *const *plantas,
                                        const UnidadPrueba &u, prl_fichero_t *f)
{
    std::string e;
    if (!prl_graba(m, o, plantas, PRL_FICH_PRULOS, PRL_FICH_CAMBNUD, PRL_FICH_BARRLOSA, &e)) return "grabado: " + e;
    return prueba_lee_prulos(UnidadPrueba::lee(u.en("usr/VELK/BRALDEN/PRULOS.TMP")), -1, o->normaHorm, f);
}
