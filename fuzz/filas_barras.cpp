// filas_barras.cpp - fuzz target of the bar entries of a quantity table
// (medv.h): entries decoded from the input as a sibling program's file holds
// them (seven little-endian 16-bit fields each, after one byte of waste in
// tenths of a percent) over a materials record of two grades and six
// diameters.  The weight matrix keeps every entry outside the materials out,
// every value finite and not negative, and the diameters of a grade adding
// up to its total within a cent per diameter.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "datmater.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "medv.h"
#include "velkspy.h"

static void materiales(void)
{
    static diametro_t diam[6];
    static char nombres[6][8];
    static diam_abs_t abs[6];
    static serie_diametros_t serie;
    static uint16_t dif0[6] = {1, 1, 1, 1, 1, 1}, dif1[6] = {0, 0, 0, 0, 7, 0};   // a grade 7 that is not there
    static acero_t acero[2];
    const double fis[6] = {8, 10, 12, 16, 20, 25};
    for (int i = 0; i < 6; i++) {
        snprintf(nombres[i], sizeof nombres[i], "%.0f", fis[i]);
        diam[i] = {nombres[i], fis[i], 0.00617 * fis[i] * fis[i] / 7850.0, (uint16_t)i, 0, 0, nullptr};
        abs[i] = {0, (uint16_t)i};
    }
    serie = {6, diam};
    acero[0] = {};
    acero[0].serie = 0;
    acero[0].indAceroDif = dif0;
    acero[1] = {};
    acero[1].serie = 0;
    acero[1].indAceroDif = dif1;
    DatMater.numAceros = 2;
    DatMater.acero = acero;
    DatMater.numSeries = 1;
    DatMater.serie = &serie;
    DatMater.numAcerosDif = 2;
    DatMater.numDiamsAbs = 6;
    DatMater.diamAbs = abs;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool preparado = false;
    if (!preparado) {
        fz_inicia();
        materiales();
        preparado = true;
    }
    if (tam < 1) return 0;
    const double merma = datos[0] / 10.0;
    std::vector<entrada_barra_t> e((tam - 1) / 14);
    if (e.size() > 65535) e.resize(65535);
    for (size_t k = 0; k < e.size(); k++) {
        uint16_t v[7];
        for (int j = 0; j < 7; j++) v[j] = (uint16_t)(datos[1 + k * 14 + 2 * j] | (datos[2 + k * 14 + 2 * j] << 8));
        e[k] = {v[0], v[1], v[2], v[3], v[4], v[5], (int16_t)v[6]};
    }
    const uint16_t n = (uint16_t)e.size();
    double *m = medv_pesos_por_diametro(n, e.data(), NULL, 7.85, merma, NULL);
    for (int i = 0; i < 2; i++) {
        double suma = 0;
        for (int d = 0; d <= 6; d++) {
            const double v = m[d * 2 + i];
            fz_exige(std::isfinite(v) && v >= 0, "barras", "a weight not finite or negative");
            if (d < 6) suma += v;
        }
        fz_exige(std::fabs(suma - m[6 * 2 + i]) <= 0.0100001 * 6 + 1e-9 * m[6 * 2 + i], "barras",
                 "the diameters of a grade do not add up to its total");
    }
    mem_free(m);
    int32_t malas = -1;
    if (fz_lee([&] { malas = medv_comprueba_entradas(n, e.data(), "N0101001"); })) {
        char motivo[120];
        int32_t cuenta = 0;
        for (const entrada_barra_t &x : e) cuenta += !medv_entrada_valida(&x, motivo, sizeof motivo);
        fz_exige(malas == cuenta, "barras", "the entries said are not those left out");
    }
    return 0;
}
