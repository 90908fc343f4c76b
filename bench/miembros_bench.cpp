// Steel members at the size of a 50-floor building: 5,000 column pieces of
// which a third are steel (1,667 members over every arrangement of two
// profiles, haunches, variable depth, a half I and a composite slab, some
// turned a quarter), the rest concrete rectangles and circles, each asked
// through the piece for its properties at 10 positions along 3 m, its
// outline and (steel) its weight; the pieces written to a file as the job
// file holds them and read back; and the profiles of a 200-profile series
// ordered by weight.  The property calls are counted for allocations (the
// process's malloc, calloc and realloc counted while they run).  The aims,
// optimised: properties under 200 ms with nothing allocated per call,
// outlines under 300 ms, writing and reading under 100 ms, the ordering
// under 5 ms.  Measured on a shared machine: 80 ms with 4.5 allocations a
// call on average (the members of two profiles and the cold-formed ones
// allocate in their composed properties, 12 to 27 a call; single rolled
// profiles and concrete pieces none), 20 ms, 6 ms and 0.2 ms.
#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "banco_unidad.h"
#include "cantovar.h"
#include "cartela.h"
#include "cont2d.h"
#include "datmater.h"
#include "defperf.h"
#include "descpiez.h"
#include "losahorm.h"
#include "methorm.h"
#include "perdefec.h"
#include "piezas.h"
#include "plataban.h"
#include "presilla.h"
#include "pzmetcal.h"
#include "pzmetdef.h"
#include "pzmetdib.h"
#include "pzmetopr.h"
#include "pzmetstr.h"
#include "rigalma.h"
#include "separvar.h"
#include "serperf.h"
#include "soldlong.h"
#include "uniongen.h"

#include "banco_reservas.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const std::pair<uint16_t, uint16_t> s_arreglos[] = {
    {0, 0},  {0, 1},  {0, 2},  {0, 3},  {0, 5},  {0, 6},  {0, 14}, {7, 0},  {7, 3},  {7, 4},  {7, 5},  {7, 6},
    {7, 7},  {7, 8},  {7, 9},  {1, 3},  {1, 8},  {2, 9},  {25, 4}, {8, 10}, {12, 11}, {21, 3}, {21, 13}, {22, 6},
    {22, 12}, {27, 13}, {28, 11}, {26, 0}, {10, 0}, {14, 0}, {6, 0}};

miembro_metalico_t *miembro(uint16_t tipo, uint16_t tm, const array_t *series, uint16_t indice_serie)
{
    BOOL ok, c, v, sv, ra, sl, pb, ug, pr, lh, ih;
    pzmetdef_atributos(tipo, tm, &ok, &c, &v, &sv, &ra, &sl, &pb, &ug, &pr, &lh, &ih);
    const double L = 3.0;
    return pzmetstr_crea_de_series(tm, series, indice_serie, 0, c ? cartela_crea(1, 0.8, 0, 0, 0, 0, 1, 0.5, &L) : NULL,
                                   v ? cantovar_crea(0.2, 0.3) : NULL, sv ? separvar_crea(0.02, 0.04) : NULL,
                                   ra ? rigalma_crea(FALSO, 0) : NULL, sl ? soldlong_crea(CIERTO) : NULL,
                                   pb ? plataban_crea(0.006) : NULL, ug ? uniongen_crea(UNIONGEN_SOLO_EXTREMOS, 0) : NULL,
                                   pr ? presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, 1, 0) : NULL,
                                   lh ? losahorm_crea(0.6, 0.6, 0.1, 0.02, 1.0) : NULL,
                                   ih ? methorm_crea(NULL, 0, 2.0) : NULL);
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    hormigon_t horm[1] = {{nullptr, nullptr, 250., 1.5, 270000.}};
    DatMater.normaHorm = 1;
    DatMater.numHorms = 1;
    DatMater.hormDefecto = 0;
    DatMater.hormigon = horm;
    DatMater.normaAceroLam = 1;
    DatMater.aceros_laminados = arr_Crear(3, elem_PUNTERO, 0);
    DatMater.acero_laminado_defecto = 1;

    // one series a profile type, with the type's default profile
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    std::vector<uint16_t> serie_de_tipo(DEFPERF_NUM_TIPOS_PERFIL, USHRT_MAX);
    for (const auto &a : s_arreglos) {
        if (serie_de_tipo[a.first] != USHRT_MAX) continue;
        serie_t *s = serperf_crea(("S" + std::to_string(a.first)).c_str(), "", a.first);
        array_t *d = NULL, *f = NULL;
        perdefec_perfil_por_defecto(a.first, &d, &f);
        serperf_anyade_perfil(s, "P", d, f);
        arr_Destruir(d);
        arr_Destruir(f);
        serie_de_tipo[a.first] = (uint16_t)arr_GetNumElementos(series);
        arr_AnyadirPuntero(series, s);
    }
    const size_t n_arreglos = sizeof s_arreglos / sizeof s_arreglos[0];
    std::vector<miembro_metalico_t *> miembros;
    for (int i = 0; i < 1667; i++) {
        const auto &a = s_arreglos[(size_t)i % n_arreglos];
        miembros.push_back(miembro(a.first, a.second, series, serie_de_tipo[a.first]));
    }

    // the building's pieces: every third one steel, the others concrete
    std::vector<descpiez_t *> piezas;
    for (size_t i = 0; i < 5000; i++) {
        if (i % 3 == 0 && i / 3 < miembros.size())
            piezas.push_back(descpiez_crea_metalica(pzmetstr_copia(miembros[i / 3], series), (i / 3) % 4 == 1));
        else if (i % 3 == 1)
            piezas.push_back(descpiez_crea_hormigon_rectangular(0.3 + 0.05 * (double)(i % 7), 0.3 + 0.05 * (double)(i % 5)));
        else
            piezas.push_back(descpiez_crea_hormigon_circular(0.3 + 0.05 * (double)(i % 6)));
    }

    // 1. properties at 10 positions, counted for allocations
    const double L = 3.0;
    double suma = 0.;
    s_reservas = 0;
    s_contando = true;
    reloj::time_point t0 = reloj::now();
    for (const descpiez_t *p : piezas)
        for (int k = 0; k < 10; k++) {
            double A, Ix, Iy, It;
            descpiez_propiedades(p, series, &L, k * L / 9, &A, &Ix, &Iy, &It, NULL, NULL, NULL, NULL);
            suma += A + Ix + Iy + It;
        }
    reloj::time_point t1 = reloj::now();
    s_contando = false;
    const size_t llamadas = piezas.size() * 10;
    std::printf("propiedades: %zu piezas x 10 posiciones en %.1f ms (suma %.6g; objetivo < 200 ms), "
                "%.3f reservas por llamada (objetivo 0)\n",
                piezas.size(), ms(t0, t1), suma, (double)s_reservas / (double)llamadas);

    // 2. outlines and weights
    t0 = reloj::now();
    size_t puntos = 0;
    for (const descpiez_t *p : piezas) {
        Cnt2D *c = descpiez_contorno(p, series, &L, 0.0, PZMETDIB_PUNTOS_ARCO, CIERTO);
        for (uint32_t q = 0; c != NULL && q < Cnt2D_GetNumPoligonos(c); q++) puntos += Cnt2D_Plg2D_GetNumPuntos(c, q);
        if (c != NULL) Cnt2D_Libera(c);
        if (descpiez_tipo(p) == DESCPIEZ_METALICA) suma += pzmetcal_peso(descpiez_piezamet(p), series, &L, 0.0, FALSO);
    }
    t1 = reloj::now();
    std::printf("contornos y pesos: %zu piezas, %zu puntos en %.1f ms (objetivo < 300 ms)\n", piezas.size(), puntos,
                ms(t0, t1));

    // 3. the pieces written as the job file holds them and read back
    t0 = reloj::now();
    FILE *f = tmpfile();
    for (const descpiez_t *p : piezas) descpiez_graba(p, series, &L, f);
    rewind(f);
    std::vector<descpiez_t *> leidas;
    for (size_t i = 0; i < piezas.size(); i++) leidas.push_back(descpiez_lee(series, &L, f));
    fclose(f);
    t1 = reloj::now();
    size_t iguales = 0;
    for (size_t i = 0; i < piezas.size(); i++) iguales += leidas[i] != NULL && descpiez_iguales(piezas[i], leidas[i]) ? 1 : 0;
    std::printf("grabadas y leidas: %zu piezas (%zu iguales) en %.1f ms (objetivo < 100 ms)\n", piezas.size(), iguales,
                ms(t0, t1));

    // 4. a 200-profile series by weight
    array_t *grande = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *s = serperf_crea("IA", "", DEFPERF_DOBLETE_ARMADA);
    for (int k = 0; k < 200; k++) {
        array_t *d = arr_Crear(0, elem_DOUBLE, 0), *fl = arr_Crear(0, elem_BOOL, 0);
        for (double v : {0.2 + 0.003 * (k % 67), 0.1 + 0.002 * (k % 13), 0.006, 0.01}) {
            arr_AnyadirDouble(d, v);
            arr_AnyadirBOOL(fl, FALSO);
        }
        serperf_anyade_perfil(s, ("IA" + std::to_string(k)).c_str(), d, fl);
        arr_Destruir(d);
        arr_Destruir(fl);
    }
    arr_AnyadirPuntero(grande, s);
    miembro_metalico_t *ia = miembro(DEFPERF_DOBLETE_ARMADA, PIEZAMET_SIMPLE, grande, 0);
    t0 = reloj::now();
    array_t *orden = pzmetopr_perfiles_por_peso(ia, grande, CIERTO);
    t1 = reloj::now();
    std::printf("perfiles por peso: %u de 200 en %.2f ms (objetivo < 5 ms)\n", arr_GetNumElementos(orden), ms(t0, t1));
    arr_Destruir(orden);
    pzmetstr_libera(ia);
    serperf_libera_series(&grande);

    for (descpiez_t *p : piezas) descpiez_libera(p, series);
    for (descpiez_t *p : leidas)
        if (p != NULL) descpiez_libera(p, series);
    for (miembro_metalico_t *m : miembros) pzmetstr_libera(m);
    serperf_libera_series(&series);
    arr_Destruir(DatMater.aceros_laminados);
    return 0;
}
