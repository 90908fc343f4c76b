// esfpil.cpp - column and wall forces from the result files (see esfpil.h).
#define MODULO_FUENTE "esfpil (PILARES)"

#include "esfpil.h"

#include <cmath>

#include "geoobra.h"
#include "obra.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"

// ---------------------------------------------------------------- files

static FILE *abre(const char *nombre, const char *extension)
{
    // The path is allocated for this call and released as soon as the open has been tried; the
    // stream passes to the caller, who closes it with lc_fclose.
    char *ruta = opath_fichero_obra_tmp(nombre, extension);
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    cad_libera(ruta);
    return f;
}

FILE *esfpil_abre_fichero_esfuerzos(const char *nombre) { return abre(nombre, ".EHP"); }
FILE *esfpil_abre_fichero_esfuerzos_si_existe(const char *nombre)
{
    char *ruta = opath_fichero_obra_tmp(nombre, ".EHP");
    // A job without the file is an ordinary case here, so a path that could not be built and a
    // file that is absent both come out as NULL, and callers must test for it.
    FILE *f = ruta != NULL ? lc_fopen_si_existe(ruta, "rb") : NULL;
    cad_libera(ruta);
    return f;
}
FILE *esfpil_abre_fichero_esfuerzos_pantallas(const char *nombre) { return abre(nombre, ".EPG"); }
FILE *esfpil_abre_fichero_pesimos(const char *nombre) { return abre(nombre, ".EPP"); }

// ---------------------------------------------------------------- shear walls

uint16_t esfpil_registro_pantalla_inf(const obra_t *obra, uint16_t pantusada, uint16_t indPlanta)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->pantallas == NULL) return 0;
    ASERTO(pantusada < obra->pantallas->numGeoUsadas);
    if (pantusada >= obra->pantallas->numGeoUsadas) return 0;
    uint32_t previas = 0;
    for (uint16_t i = 0; i < pantusada; i++) {
        const pantalla_t *p = geo_pantalla_usada(obra->pantallas, i);
        if (p != NULL) previas += p->numPlantas;
    }
    const pantalla_t *pantalla = geo_pantalla_usada(obra->pantallas, pantusada);
    ASERTO_PUNTERO(pantalla);
    if (pantalla == NULL) return 0;
    ASERTO(indPlanta < pantalla->numPlantas);
    if (indPlanta >= pantalla->numPlantas) return 0;
    // Each floor takes two records, bottom then top, and earlier walls push the base up by their
    // own floors. With walls of 3 and 4 floors, floor 2 of wall 1 gives 2 x 3 + 2 x 2 = 10 for the
    // bottom and 11 for the top.
    return (uint16_t)(2 * previas + 2 * indPlanta);
}

uint16_t esfpil_registro_pantalla_sup(const obra_t *obra, uint16_t pantusada, uint16_t indPlanta)
{
    return (uint16_t)(esfpil_registro_pantalla_inf(obra, pantusada, indPlanta) + 1);
}

// ---------------------------------------------------------------- column forces

BOOL esfpil_lee_esfuerzos_punto(int32_t posEsfuerzos, uint16_t punto, uint16_t hip, double coef,
                                uint16_t numPuntosEsf, uint16_t numHipFront, double *N, double *Mx, double *My,
                                double *Qx, double *Qy, double *T, FILE *fEsf)
{
    // The array keeps the file's order, not that of the outputs. Shear x is stored negated, so a
    // stored -20 with coefficient 1.5 comes back as Qx = 30. Without a stream the zeros stay and
    // are handed back with FALSO.
    double v[6] = {0, 0, 0, 0, 0, 0};
    ASERTO(fEsf != NULL);
    const BOOL leido =
        fEsf != NULL && fr_lee_valores_hip_punto(hip, numHipFront, punto, 6, numPuntosEsf, posEsfuerzos, v, fEsf, 0, 0, 0);
    *N = coef * v[0];
    *Mx = coef * v[4];
    *My = coef * v[5];
    *Qx = -coef * v[2];
    *Qy = coef * v[1];
    *T = coef * v[3];
    return leido;
}

// Works in three steps: find the span and the relative height in it, turn that height into an
// interval between force points, then read one point or blend two. The outputs are zeroed first,
// so each early refusal leaves zero forces.
BOOL esfpil_esfuerzos_en_cota(double z, uint16_t hip, double coef, uint16_t numTramos, const double *z1,
                              const double *z2, const uint16_t *numEsf, const int32_t *posEsf,
                              uint16_t numHipFront, double *N, double *Mx, double *My, double *Qx, double *Qy,
                              double *T, FILE *fEsf)
{
    *N = *Mx = *My = *Qx = *Qy = *T = 0.0;
    ASERTO(fEsf != NULL);
    ASERTO(numTramos > 0);
    if (fEsf == NULL || numTramos == 0) return FALSO;

    // 1. the span and the relative position in it
    uint16_t tramo = 0;
    double pos = 0.0;
    // A level under the first span skips the search and keeps span 0 with position 0, which is its
    // lowest point.
    if (z >= z1[0]) {
        // The loop needs no bound of its own: it goes round again only when a next span exists,
        // and any other path breaks or returns.
        for (uint16_t i = 0;; i++) {
            ASERTO(z2[i] > z1[i]);
            if (!(z2[i] > z1[i])) return FALSO;
            // Both ends count as inside, so a level shared by two touching spans is taken as the
            // top of the lower one, not the bottom of the upper.
            if (z1[i] <= z && z <= z2[i]) {
                tramo = i;
                pos = (z - z1[i]) / (z2[i] - z1[i]);
                break;
            }
            if (i + 1 < numTramos && z >= z1[i + 1]) continue;
            if (i + 1 < numTramos) {   // in the gap above span i: the nearer end, the upper on a tie
                // With a gap from 3 to 4, level 3.5 is a tie and goes to the bottom of the upper
                // span, while 3.25 goes to the top of the lower one.
                if (z1[i + 1] - z <= z - z2[i]) tramo = (uint16_t)(i + 1), pos = 0.0;
                else tramo = i, pos = 1.0;
            } else {
                tramo = i, pos = 1.0;
            }
            break;
        }
    }
    ASERTO(tramo < numTramos);
    ASERTO(pos >= 0. && pos <= 1.);
    if (tramo >= numTramos || !(pos >= 0. && pos <= 1.)) return FALSO;

    // 2. the interval between two force points
    const uint16_t n = numEsf[tramo];
    ASERTO(numEsf[tramo] > 1);
    if (n < 2) return FALSO;
    // n points make n - 1 equal intervals. With 5 points and position 0.6 the product is 2.4:
    // interval 2, and t = 0.4 of the way to point 3.
    uint16_t intervalo = (uint16_t)std::floor((n - 1) * pos);
    // The very top falls on the last point, which starts no interval; stepping back one makes t =
    // 1, so the last point is still the one read.
    if (intervalo == n - 1) {
        ASERTO(pos == 1.);
        intervalo = (uint16_t)(n - 2);
    }
    ASERTO(intervalo < numEsf[tramo] - 1);
    if (intervalo >= n - 1) return FALSO;
    const double t = (n - 1) * pos - intervalo;
    ASERTO(t >= 0. && t <= 1.);

    // 3. one point, or both and the straight line between them
    double a[6], b[6];
    if (t == 0.0 || t == 1.0) {
        const uint16_t p = t == 0.0 ? intervalo : (uint16_t)(intervalo + 1);
        return esfpil_lee_esfuerzos_punto(posEsf[tramo], p, hip, coef, n, numHipFront, N, Mx, My, Qx, Qy, T, fEsf);
    }
    // The coefficient is already applied in both reads and must not be applied again to the blend.
    // Reading into a and b keeps the outputs at zero if either read fails.
    if (!esfpil_lee_esfuerzos_punto(posEsf[tramo], intervalo, hip, coef, n, numHipFront, &a[0], &a[1], &a[2], &a[3],
                                    &a[4], &a[5], fEsf) ||
        !esfpil_lee_esfuerzos_punto(posEsf[tramo], (uint16_t)(intervalo + 1), hip, coef, n, numHipFront, &b[0], &b[1],
                                    &b[2], &b[3], &b[4], &b[5], fEsf))
        return FALSO;
    double *r[6] = {N, Mx, My, Qx, Qy, T};
    for (int k = 0; k < 6; k++) *r[k] = (1 - t) * a[k] + t * b[k];
    return CIERTO;
}
