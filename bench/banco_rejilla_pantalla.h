// banco_rejilla_pantalla.h - the floor of the screen benchmarks: lado x lado
// columns on a 6 m grid (the job's column lines and the floor's records of
// them with their outlines), main beams between neighbouring columns over two
// beam supports each, secondary beams across the cells between those
// supports, every end outlined by the encounters at its supports.
#pragma once

#include <vector>

#include "apoyo.h"
#include "banco_pilares.h"
#include "banco_rejilla.h"
#include "bigpilar.h"
#include "encuentr.h"
#include "obra.h"
#include "obrapil.h"
#include "planta.h"
#include "prueba_obra.h"
#include "trozovig.h"
#include "viga.h"
#include "vikpilar.h"

const double BANCO_PASO_REJILLA = 6.0;

inline planta_uni_t *banco_planta_rejilla(obra_t *obra, int LADO)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    const std::vector<bigpilar_t *> pilares = banco_pilares_en_rejilla(obra, pl, LADO, LADO, BANCO_PASO_REJILLA);
    std::vector<apoyo_t *> apoyos;
    auto pilar = [&](int i, int j) {
        bigpilar_t *bp = pilares[(size_t)(j * LADO + i)];
        apoyo_t *ap = ap_crea(APO_PILAR, p_crea(bp->centro.x, bp->centro.y), bp);
        apoyos.push_back(ap);
        return ap;
    };
    std::vector<std::vector<apoyo_t *>> tercios((size_t)(LADO * LADO));
    for (int dir = 0; dir < 2; dir++)
        for (int j = 0; j < LADO; j++)
            for (int i = 0; i + 1 < LADO; i++) {
                const int x0 = dir == 0 ? i : j, y0 = dir == 0 ? j : i;
                const int x1 = dir == 0 ? i + 1 : j, y1 = dir == 0 ? j : i + 1;
                std::vector<apoyo_t *> ext{pilar(x0, y0)};
                for (int k = 1; k <= 2; k++) {
                    apoyo_t *s = ap_crea(
                        APO_VIGA, p_crea(BANCO_PASO_REJILLA * (x0 + (x1 - x0) * k / 3.0), BANCO_PASO_REJILLA * (y0 + (y1 - y0) * k / 3.0)), NULL);
                    ext.push_back(s);
                    apoyos.push_back(s);
                    if (dir == 0) tercios[(size_t)(y0 * LADO + x0)].push_back(s);
                }
                ext.push_back(pilar(x1, y1));
                banco_rejilla::viga_por(pl, 0.30, ext);
            }
    for (int j = 0; j + 1 < LADO; j++)
        for (int i = 0; i + 1 < LADO; i++)
            for (int k = 0; k < 2; k++)
                banco_rejilla::viga_por(pl, 0.25,
                         {tercios[(size_t)(j * LADO + i)][(size_t)k], tercios[(size_t)((j + 1) * LADO + i)][(size_t)k]});
    enc_abre_indice(pl->vigas);
    for (apoyo_t *ap : apoyos) enc_calcula_encuentro(ap, NULL, 2, pl->vigas, 0, pl);
    enc_cierra_indice();
    return pl;
}

