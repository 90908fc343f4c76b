// coefpart.cpp - the modal participation of the calculation data: the
// participation factor of a dynamic hypothesis in a mode, and the solver's
// COEFPART.DAT (declared in datcalc.h).
//
// COEFPART.DAT (text; tabs, blanks and commas separate, ';' comments):
//   number of modes | number of dynamic hypotheses
//   | per mode m: periodo Lx Ly Lgz Mx My and the m + 1 correlations
//   |            then one line of D x (redDuct redDesplaz coefModo
//   |            aceleracionModo) - coefModo before aceleracionModo here,
//   |            after it in the record.
//
// Mended fault: a count that disagrees with the calculation data was an
// assertion read on into a half-filled record; the file is refused with a
// message naming it and the line, and the record and its flag stay as they
// were.
#define MODULO_FUENTE "coefpart (COMBS)"
#include <vector>

#include "datcalc.h"
#include "leecalc.h"
#include "sismocal.h"
#include "veassert.h"
#include "velkspy.h"

double coefpart_participacion(const coefParticipacion_t *c, const datsismo_t *sismo, uint16_t modo,
                              uint16_t hipDinamica)
{
    ASERTO_PUNTERO(c);
    if (c == NULL || sismo == NULL) return 0.;
    ASERTO(modo < sismocal_num_modos(sismo));
    if (modo >= sismocal_num_modos(sismo)) return 0.;
    const uint16_t dir = sismocal_direccion_hip_dinamica(sismo, hipDinamica);
    if (dir == 0) return c->datos_modo[modo].Lx;
    if (dir == 1) return c->datos_modo[modo].Ly;
    ERROR_INTERNO();
    return 0.;
}

BOOL coefpart_lee_fichero(uint16_t numModos, uint16_t D, BOOL *calculados, coefParticipacion_t **cp)
{
    ASERTO_PUNTERO(calculados);
    ASERTO_PUNTERO(cp);
    if (calculados == NULL || cp == NULL) return FALSO;
    if (D == 0) {
        ASERTO(numModos == 0 && !*calculados && *cp == NULL);
        return CIERTO;
    }
    ASERTO(numModos > 0);
    if (*calculados) ASERTO(*cp != NULL);
    else ASERTO(*cp == NULL);
    if (numModos == 0 || (*calculados && *cp == NULL)) return FALSO;

    lecalc_texto_t t;
    lecalc_abre_texto(&t, COEFPART_FICHERO);
    uint16_t n = 0, nd = 0;
    bool ok = lecalc_ushort(&t, &n) && lecalc_exige_texto(&t, n == numModos, "numero de modos") &&
              lecalc_fin_linea(&t) && lecalc_ushort(&t, &nd) &&
              lecalc_exige_texto(&t, nd == D, "numero de hipotesis dinamicas") && lecalc_fin_linea(&t);
    std::vector<double> modos, hips;
    for (uint16_t m = 0; ok && m < numModos; m++) {
        for (uint32_t k = 0; ok && k < 6u + m + 1u; k++) {
            double x = 0;
            ok = lecalc_double(&t, &x);
            modos.push_back(x);
        }
        ok = ok && lecalc_exige_texto(&t, modos[modos.size() - 7 - m] > 0., "periodo > 0") && lecalc_fin_linea(&t);
        for (uint32_t k = 0; ok && k < 4u * D; k++) {
            double x = 0;
            ok = lecalc_double(&t, &x);
            hips.push_back(x);
        }
        ok = ok && lecalc_fin_linea(&t);
    }
    lecalc_cierra_texto(&t);
    if (!ok) return FALSO;

    coefParticipacion_t *c = *cp;
    if (c == NULL) {
        datosCalc_t tam{};
        tam.numModos = numModos;
        tam.numDireccionesDinamicas = 1;
        tam.numHipotesisDinamDireccion = D;
        c = coefpart_crea(&tam);
    }
    size_t pm = 0, ph = 0;
    for (uint16_t m = 0; m < numModos; m++) {
        coefpart_datos_modo_t *dm = &c->datos_modo[m];
        dm->periodo = modos[pm++];
        dm->Lx = modos[pm++];
        dm->Ly = modos[pm++];
        dm->Lgz = modos[pm++];
        dm->Mx = modos[pm++];
        dm->My = modos[pm++];
        for (uint16_t k = 0; k <= m; k++) dm->coef_simultaneidad_modo[k] = modos[pm++];
        for (uint16_t i = 0; i < D; i++) {
            coefpart_modo_t *x = &c->hip[i].modo[m];
            x->redDuct = hips[ph++];
            x->redDesplaz = hips[ph++];
            x->coefModo = hips[ph++];
            x->aceleracionModo = hips[ph++];
        }
    }
    *cp = c;
    *calculados = CIERTO;
    return CIERTO;
}
