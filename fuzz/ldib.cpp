// ldib.cpp - fuzz target of the slab results reader (plans/ldib.h) over
// the job slab files LS.*: the input is six u32 lengths (ali, idx, ley,
// des, esf, cua) and those files one after another (a current version
// record is written beside them).  The files are opened with results, and
// every mesh (at most 16) is walked: its stretches, the node values, law,
// largest displacement and marks at a few grid points, the neighbour
// alignments, bar limits, stretches and reference points, and its nodes
// for the listings.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "array.h"
#include "fz_gancho.h"
#include "ldib.h"
#include "losals.h"
#include "velkspy.h"

static int nada(int, double, double, double, double) { return 1; }

static uint32_t u32(const uint8_t *b)
{
    return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}

static void consulta_malla(uint16_t m)
{
    ldib_dibuja_alineaciones(m, nada);
    const ldib_malla_t *malla = ldib_malla_actual();
    if (malla == NULL || malla->malla != m) return;
    const lc_geometria_t g = malla->geometria;
    const datosCalc_t *d = ldib_datos_calculo();
    double coef[NUM_MAX_HIP_FRONT_TOTAL] = {};
    CoefsComb coefs = {};
    coefs.numero = 1, coefs.coef = coef, coefs.numHipTotal = obcmb_numHipRealTotal(d);
    for (uint16_t i = 0; i < coefs.numHipTotal && i < NUM_MAX_HIP_FRONT_TOTAL; i++) coef[i] = 1.0;
    const double puntos[3][2] = {{1.2, 1.1}, {2.0, 2.4}, {3.6, 1.5}};
    for (const auto &p : puntos) {
        double x = p[0], y = p[1];
        lc_malla_a_global(&x, &y, &g);
        double xn, yn, *de, *es, *cu, x1, y1, x2, y2, v1, v2;
        uint16_t np, nv, a, b;
        if (ldib_valores_nudo(NULL, m, x, y, &xn, &yn, &np, &nv, &de, &es, &cu)) ldib_libera_valores_nudo(de, es, cu);
        if (ldib_nudo_desplazamiento_maximo(NULL, m, x, y, &xn, &yn, &np, &nv, &de))
            ldib_libera_valores_nudo(de, NULL, NULL);
        ldib_dibuja_ley(m, x, y, 0.1, 'H', 'A', nada);
        ldib_dibuja_ley(m, x, y, 0.1, 'V', 'I', nada);
        const char dirs[2] = {'H', 'V'};
        for (char HoV : dirs)
            if (ldib_alineacion_en_punto(m, x, y, HoV, &a, &b)) {
                ldib_limites_alineacion(m, a, x, y, HoV, 'I', &x1, &y1, &x2, &y2, &v1, &v2);
                ldib_tramo_alineacion(m, a, x, y, HoV, 'S', &x1, &y1, &x2, &y2, &v1, &v2);
                ldib_punto_referencia_alineacion(m, a, x - 0.3, y - 0.3, x + 0.3, y + 0.3, HoV, &x1, &y1);
            }
        if (d != NULL && coefs.numHipTotal <= NUM_MAX_HIP_FRONT_TOTAL) ldib_valor_marca(0, m, x, y, d, NULL, &coefs, &xn, &yn, &v1);
    }
    array_t *nudos = arr_Crear(0, elem_PUNTO2DX, 0);
    ldib_nudos_malla(nudos, m);
    arr_DestruirPunto2DX(nudos, mem_free);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 24) return 0;
    std::error_code ec;
    std::filesystem::create_directories(fz_unidad_c() + "/usr/VELK/FUZZ/OBRA.TMP", ec);
    static const char *const ext[6] = {"ali", "idx", "ley", "des", "esf", "cua"};
    size_t pos = 24;
    for (int i = 0; i < 6; i++) {
        const uint32_t n = u32(datos + 4 * i);
        if (n > tam - pos) return 0;
        const std::string ruta = std::string("usr/VELK/FUZZ/OBRA.TMP/LS.") + ext[i];
        if (!fz_escribe(ruta.c_str(), datos + pos, n)) return 0;
        pos += n;
    }
    uint8_t ver[16];
    for (int i = 0; i < 8; i++) ver[2 * i] = (uint8_t)(lc_version_ls_actual[i] & 0xFF), ver[2 * i + 1] = 0;
    if (!fz_escribe("usr/VELK/FUZZ/OBRA.TMP/LS.ver", ver, sizeof ver)) return 0;
    fz_lee([] {
        if (ldib_abre_ficheros("/usr/VELK/FUZZ/OBRA", CIERTO, NULL)) {
            const lc_datos_losas_t *l = ldib_datos_losas();
            for (uint16_t m = 0; l != NULL && m < l->numMallas && m < 16; m++) consulta_malla(m);
        }
        ldib_cierra_ficheros();
    }, [] { ldib_cierra_ficheros(); });
    return 0;
}
