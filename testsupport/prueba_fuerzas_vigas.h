// prueba_fuerzas_vigas.h - the beam force envelopes of a calculated job as
// a test writes them, in the layouts the calculation leaves: every beam
// alignment of a floor given its calculated data (one bar a beam, no
// support pieces, bars numbered from a first number in alignment order) and
// the bar records written to the job's force files (fpe.h).  Each bar sags
// at mid-span (the bottom moment a parabola of `momento` at its middle, 0
// at its ends) and carries a shear running from +cortante to -cortante.
// The caller links the floor program.  Header only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aliviga.h"
#include "alivigas.h"
#include "array.h"
#include "avi.h"
#include "fichplan.h"
#include "leeplant.h"
#include "progvar.h"
#include "uni.h"
#include "fpe.h"
#include "obra.h"
#include "planta.h"
#include "viga.h"
#include "vigageo.h"

// The force record of one bar (fpeMaximos, fpeMinimos), then written as bar n.
inline void prueba_graba_barra_viga(int n, double momento, double cortante)
{
    for (int i = 0; i < FPE_MAX_VALORES; i++) fpeMaximos[i] = fpeMinimos[i] = 0.0;
    for (int i = 0; i < 15; i++) {
        const double t = i / 14.0;
        fpeMaximos[i] = fpeMinimos[i] = cortante * (1.0 - 2.0 * t);
        fpeMaximos[15 + i] = fpeMinimos[15 + i] = -4.0 * momento * t * (1.0 - t);   // stored negative: sagging
    }
    fpe_graba_barra(n, CIERTO);
}

// The alignments of pl rebuilt and given calculated data, their bars
// numbered from *barra on (advanced past them) and written to the open
// force files.
inline void prueba_fuerzas_alineaciones(planta_uni_t *pl, int *barra, double momento, double cortante)
{
    avi_rehacer_alineaciones(pl, 0);
    array_t *als = pl_alivigas(pl);
    for (uint32_t k = 0; als != NULL && k < arr_GetNumElementos(als); k++) {
        aliviga_t *a = (aliviga_t *)arr_GetPuntero(als, k);
        const uint16_t n = alvi_num_vigas(a);
        punto_t *o = NULL, *e = NULL;
        alvi_origen_extremo(&o, &e, a);
        if (!(std::fabs(o->x) < 1e100 && std::fabs(e->x) < 1e100) && n > 0) {
            // ends the rebuild left unset: the first beam's end away from
            // the second, the last beam's end away from the one before
            viga_t *v0 = alvi_viga(0, a, pl), *v1 = n > 1 ? alvi_viga(1, a, pl) : NULL;
            viga_t *vn = alvi_viga((uint16_t)(n - 1), a, pl), *vm = n > 1 ? alvi_viga((uint16_t)(n - 2), a, pl) : NULL;
            auto lejos = [](viga_t *v, viga_t *otra, BOOL origen) {
                const punto_t P = *vi_punto_origen(v), Q = *vi_punto_extremo(v);
                if (otra == NULL) return origen ? P : Q;
                const punto_t R = *vi_punto_origen(otra), S = *vi_punto_extremo(otra);
                auto d = [](const punto_t &u, const punto_t &w) { return std::hypot(u.x - w.x, u.y - w.y); };
                const double dp = std::min(d(P, R), d(P, S)), dq = std::min(d(Q, R), d(Q, S));
                return dp > dq ? P : Q;
            };
            if (v0 != NULL && vn != NULL) {
                *o = lejos(v0, v1, CIERTO);
                *e = lejos(vn, vm, FALSO);
            }
        }
        punto_t C = *o;
        for (uint16_t i = 0; i < n; i++) {
            viga_t *vi = alvi_viga(i, a, pl);
            if (vi == NULL) continue;
            const punto_t P = *vi_punto_origen(vi), Q = *vi_punto_extremo(vi);
            const BOOL directa = std::hypot(P.x - C.x, P.y - C.y) <= std::hypot(Q.x - C.x, Q.y - C.y);
            const punto_t A = directa ? P : Q, B = directa ? Q : P;
            const double L = std::hypot(B.x - A.x, B.y - A.y);
            const uint16_t mm = (uint16_t)std::lround(L * 1000.0);
            alvi_asigna_datos_viga(i, 1, &mm, NULL, a);
            a->senos[i] = (float)((B.y - A.y) / L), a->cosenos[i] = (float)((B.x - A.x) / L);
            a->orgs[i] = A;
            a->tipos_nudo[i + 1] = directa ? 1 : -1;
            a->nBarras[i] = (uint16_t)*barra;
            prueba_graba_barra_viga((*barra)++, momento, cortante);
            C = B;
        }
    }
}

// Group ngr of the open job (vdefObra, read by the floor program's rules)
// with its alignments' calculated data saved, and its bars' records written
// to new force files of the job (barra.pes, entrebar.pes): FALSO when the
// group cannot be read or saved.
inline BOOL prueba_fuerzas_vigas_grupo(uint16_t ngr, double momento, double cortante)
{
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    vdefEntradaPlanta = 1;   // the floor file keeps its beam alignments
    vdefLectPlanta = CARGA_PLANTA_PROPIA;
    planta_uni_t *pl = fpl_lee_grupo(ngr, 0);
    vdefLectPlanta = 0;
    auto suelta = [&]() {
        progEje = 0;
        vdefEntradaPlanta = 0;
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
    };
    if (pl == NULL) {
        suelta();
        return FALSO;
    }
    fpe_abre(&vdefObra, "w+b", FALSO, CIERTO);
    int barra = 1;
    prueba_fuerzas_alineaciones(pl, &barra, momento, cortante);
    fpe_cierra(FALSO);
    const BOOL bien = fpl_graba_planta(ngr, pl);
    pl_borra(pl);
    suelta();
    return bien;
}
