// medv.cpp - fuzz target of the beam measurement reader
// (plans/drawings/medvigas.h): the input is a sheet's measurement file,
// read over a job of one bar series of six diameters whose normal beams use
// steel 0 and foundation beams steel 1.  A file is either refused whole (no
// entries) or gives entries whose steels and diameters lie in the series
// and whose kind-1 bars carry no hooks.
#include <cstdint>
#include <cstdlib>

#include "datmater.h"
#include "fz_gancho.h"
#include "medv.h"
#include "medvigas.h"
#include "obra.h"
#include "velkspy.h"

static obra_t s_obra;

static void materiales(void)
{
    static diametro_t diam[6];
    static diam_abs_t abs[6];
    static serie_diametros_t serie;
    static uint16_t dif[6] = {0, 0, 0, 0, 0, 0};
    static acero_t acero[3];
    static serie_vigas_t sv[2];
    const double fis[6] = {8, 10, 12, 16, 20, 25};
    for (int i = 0; i < 6; i++) {
        diam[i] = {(char *)"d", fis[i], 0.00617 * fis[i] * fis[i] / 7850.0, (uint16_t)i, 0, 0, nullptr};
        abs[i] = {0, (uint16_t)i};
    }
    serie = {6, diam};
    for (acero_t &a : acero) {
        a = {};
        a.serie = 0;
        a.indAceroDif = dif;
    }
    DatMater.numAceros = 3;
    DatMater.acero = acero;
    DatMater.numSeries = 1;
    DatMater.serie = &serie;
    DatMater.numAcerosDif = 1;
    DatMater.numDiamsAbs = 6;
    DatMater.diamAbs = abs;
    sv[0] = {};
    sv[1] = {};
    sv[1].acero_pos_vigas.indice = 1;
    s_obra = {};
    s_obra.datosRes.numSeries = 1;
    s_obra.datosRes.serie = &serie;
    s_obra.datosRes.VigasNormales = {1, &sv[0]};
    s_obra.datosRes.VigasCimentacion = {1, &sv[1]};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    materiales();
    if (!fz_escribe("OBRA/V0101001.MPL", datos, tam)) return 0;
    fz_lee([] {
        entrada_barra_t *e = NULL;
        const int32_t n = medv_lee_fichero_medicion("/OBRA/V0101001.MPL", &s_obra, &e);
        if (n <= 0) {
            if (e != NULL) abort();   // a refused file gives no entries
            return;
        }
        for (int32_t i = 0; i < n; i++) {
            if (e[i].indAcero > 1 || e[i].indDiam >= 6) abort();
            if (e[i].p1 == MEDV_SIN_PATILLA && e[i].p2 != 0) abort();
        }
        (void)medv_peso_total_vigas(n, e, &s_obra, FALSO);
        mem_free(e);
    });
    return 0;
}
