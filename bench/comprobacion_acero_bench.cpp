// The steel member check at the size of a large design: 20,000 simple
// rolled I members (five HEB and IPE sizes by their section values) of
// 3 to 5 m, each checked under MV-103 over 40 combinations of axial force,
// shears, torsion and biaxial bending.  The allocations of the checks are
// counted (the process's malloc, calloc and realloc while they run), and
// the same members are checked again on 4 threads at once, each thread a
// quarter, which must give every member the same verdict, ratio and
// governing combination (the check keeps no state of its own).  Aim,
// optimised: under 0.5 s on one thread, nothing allocated per combination.
// Measured on a shared machine: 59 ms (0.07 us a combination), no
// allocation, 23 to 34 ms on 4 threads with every answer the same; 12,000
// members pass, 8,000 are refused with an error under the larger forces
// (3,488 the web buckling of the IPE 400's compressed web, error 41; 4,512
// a lateral-buckling limit, error 42).  Then the first 10,000 members
// under ASD 89 (one combination in four a wind combination with its
// increase), timed and counted the same way.  Last, 5,000 cold-formed
// members, a series of each single profile the cold-formed checks take
// (channels, Z, angles, hats, the channel with a web stiffener), 2 mm
// sheet, under AISI and under MV-110 (aim under 2 s each; their
// allocations are the section routine's, once a member, none a
// combination).  Measured: 155 ms under AISI and 147 ms under MV-110,
// 13.2 allocations a member, all before its combinations.  Then 5,000
// pairs of those profiles chord by chord (channels back to back and toe to
// toe, angles in a T, in a box and in a cross, linked) under both codes
// (aim under 2 s each): 160 ms under AISI and 445 ms under MV-110, 44 and
// 49 allocations a member (the chords' section routine and check record),
// none a combination; the angles in a box and a cross at their lengths are
// refused for slenderness (error 10), the T for its Euler stress (11).
// Last, 1,000 slender welded members (plate girders of h/tw 193 and boxes
// of b/t 98), a tenth of the LRFD members, each combination on its
// effective section: 80 ms under LRFD 86 and 71 ms under NBR 8800, no
// allocation.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "array.h"
#include "banco_unidad.h"
#include "creaperf.h"
#include "acerolam.h"
#include "datmater.h"
#include "defperf.h"
#include "perdefec.h"
#include "pzmetdef.h"
#include "pzmetstr.h"
#include "pzmetten.h"
#include "rigalma.h"
#include "separvar.h"
#include "serperf.h"
#include "uniongen.h"

#include "banco_reservas.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int MIEMBROS = 20000, COMBINACIONES = 40;

// h, b, tw, tf (m), A (m2), Iy, Iz, It (m4), Iw (m6)
struct seccion_t {
    const char *nombre;
    double d[9];
};
const seccion_t SECCIONES[] = {
    {"HEB 200", {0.20, 0.20, 0.009, 0.015, 78.1e-4, 5696e-8, 2003e-8, 59.3e-8, 171100e-12}},
    {"HEB 300", {0.30, 0.30, 0.011, 0.019, 149.1e-4, 25170e-8, 8563e-8, 185e-8, 1688000e-12}},
    {"HEB 400", {0.40, 0.30, 0.0135, 0.024, 197.8e-4, 57680e-8, 10820e-8, 356e-8, 3817000e-12}},
    {"IPE 300", {0.30, 0.15, 0.0071, 0.0107, 53.8e-4, 8356e-8, 603.8e-8, 20.1e-8, 125900e-12}},
    {"IPE 400", {0.40, 0.18, 0.0086, 0.0135, 84.5e-4, 23130e-8, 1318e-8, 51.1e-8, 490000e-12}},
};

struct caso_t {
    miembro_metalico_t *m;
    double L;
    double f[COMBINACIONES][6];
};

void fuerzas(const void *datos, int i, double *N, double *Vy, double *Vz, double *T, double *My, double *Mz,
             int16_t *inc)
{
    const double *f = ((const caso_t *)datos)->f[i];
    *N = f[0], *Vy = f[1], *Vz = f[2], *T = f[3], *My = f[4], *Mz = f[5];
    *inc = i % 4 == 3 ? 1 : 0;   // a wind combination in four
}

struct veredicto_t {
    int16_t r = -1;
    double razon = 0;
    int error = -1, pesima = -1;
};

void comprueba(const array_t *series, const std::vector<caso_t> &casos, size_t desde, size_t hasta,
               std::vector<veredicto_t> &v)
{
    for (size_t i = desde; i < hasta; i++) {
        const caso_t &c = casos[i];
        pzmetten_comprueba_pieza(c.m, series, c.L, 0.0, 0, 0, c.L, c.L, 1.0, 1.0, c.L, c.L, 1.0, 1.0, COMBINACIONES, &c,
                                 fuerzas, &v[i].r, &v[i].razon, &v[i].error, &v[i].pesima);
    }
}

// One timed run under a code: the first member checked once outside the
// count, then members [0, n) timed with their allocations counted, and
// their verdicts tallied.
struct tanda_t {
    int norma;
    double ms;
    size_t reservas;
    int pasan, errores;
};

void mide(tanda_t &t, const array_t *series, const std::vector<caso_t> &casos, size_t n)
{
    std::vector<veredicto_t> v(n);
    comprueba(series, casos, 0, 1, v);
    s_reservas = 0;
    s_contando = true;
    const auto a = reloj::now();
    comprueba(series, casos, 0, n, v);
    const auto b = reloj::now();
    s_contando = false;
    t.ms = ms(a, b);
    t.reservas = s_reservas;
    for (const veredicto_t &x : v) {
        t.pasan += x.r == 1;
        t.errores += x.error != 0;
    }
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    acero_laminado_t acero{nullptr, nullptr, 26000.0, 0};
    DatMater.normaAceroLam = 1;
    DatMater.aceros_laminados = arr_Crear(1, elem_PUNTERO, 0);
    arr_SetPuntero(DatMater.aceros_laminados, 0, &acero);
    DatMater.acero_laminado_defecto = 0;

    // one series of the five sections, their values given
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *serie = serperf_crea("I", "", DEFPERF_DOBLETE_LAMINADA);
    const int kinds[9] = {0, 1, 2, 3, 13, 14, 15, 16, 17};
    for (const seccion_t &s : SECCIONES) {
        array_t *d = NULL, *def = NULL;
        perdefec_perfil_por_defecto(DEFPERF_DOBLETE_LAMINADA, &d, &def);
        for (int k = 0; k < 9; k++) {
            arr_SetDouble(d, defperf_indice_tipo_dato_real(DEFPERF_DOBLETE_LAMINADA, kinds[k]), s.d[k]);
            arr_SetBOOL(def, defperf_indice_tipo_dato_real(DEFPERF_DOBLETE_LAMINADA, kinds[k]), FALSO);
        }
        serperf_anyade_perfil(serie, s.nombre, d, def);
        arr_Destruir(d);
        arr_Destruir(def);
    }
    arr_AnyadirPuntero(series, serie);

    // the members and their combinations, from a fixed sequence
    std::vector<caso_t> casos((size_t)MIEMBROS);
    uint32_t semilla = 12345;
    auto azar = [&](double a, double b) {
        semilla = semilla * 1664525u + 1013904223u;
        return a + (b - a) * (double)(semilla >> 8) / 16777216.0;
    };
    for (int i = 0; i < MIEMBROS; i++) {
        caso_t &c = casos[(size_t)i];
        c.m = pzmetstr_crea_de_series(PIEZAMET_SIMPLE, series, 0, (uint16_t)(i % 5), NULL, NULL, NULL, NULL, NULL,
                                      NULL, NULL, NULL, NULL, NULL);
        c.L = 3.0 + 0.5 * (i % 5);
        const double escala = 0.5 + (i % 5);
        for (int j = 0; j < COMBINACIONES; j++) {
            double *f = c.f[j];
            f[0] = azar(-60, 10) * escala;
            f[1] = azar(-2, 2);
            f[2] = azar(-4, 4);
            f[3] = azar(-0.05, 0.05);
            f[4] = azar(-6, 6) * escala;
            f[5] = azar(-1, 1) * escala;
        }
    }

    std::vector<veredicto_t> uno((size_t)MIEMBROS), cuatro((size_t)MIEMBROS);
    comprueba(series, casos, 0, 1, uno);   // the first call outside the count
    s_reservas = 0;
    s_contando = true;
    const auto t0 = reloj::now();
    comprueba(series, casos, 0, casos.size(), uno);
    const auto t1 = reloj::now();
    s_contando = false;
    const size_t reservas = s_reservas;

    std::vector<std::thread> hilos;
    const auto t2 = reloj::now();
    for (size_t h = 0; h < 4; h++)
        hilos.emplace_back(comprueba, series, std::cref(casos), h * casos.size() / 4, (h + 1) * casos.size() / 4,
                           std::ref(cuatro));
    for (std::thread &h : hilos) h.join();
    const auto t3 = reloj::now();

    int pasan = 0, errores = 0, distintos = 0, por_codigo[64] = {};
    for (size_t i = 0; i < casos.size(); i++) {
        pasan += uno[i].r == 1;
        errores += uno[i].error != 0;
        if (uno[i].error > 0 && uno[i].error < 64) por_codigo[uno[i].error]++;
        distintos += uno[i].r != cuatro[i].r || uno[i].razon != cuatro[i].razon || uno[i].error != cuatro[i].error ||
                     uno[i].pesima != cuatro[i].pesima;
    }
    // the first 10,000 under ASD 89, with one wind combination in four
    const int ASD = 10000;
    tanda_t asd{3, 0, 0, 0, 0};
    DatMater.normaAceroLam = asd.norma;
    mide(asd, series, casos, (size_t)ASD);
    DatMater.normaAceroLam = 1;

    // 5,000 cold-formed members under AISI and MV-110: each of twelve
    // single profiles, 2 mm sheet, r 3 mm, the forces a tenth of the rolled
    // members'
    acero_perfil_conf_t conf{nullptr, nullptr, 2700.0, 0, 2100000.0, 0.3, 0, 0, 200.0};
    DatMater.numAcerosPerfilConf = 1;
    DatMater.aceroPerfilConf = &conf;
    array_t *series_conf = arr_Crear(0, elem_PUNTERO, 0);
    {
        const double e = 0.002, r = 0.003;
        struct perfil_t {
            uint16_t tipo;
            std::function<void(array_t **, array_t **)> crea;
        } perfiles[] = {
            {DEFPERF_CANAL_SIMPLE_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_canal_simple_conformado(0.15, 0.06, e, r, d, f); }},
            {DEFPERF_CANAL_RIGIDIZADO_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_canal_rigidizado_conformado(0.15, 0.06, 0.02, e, r, d, f); }},
            {DEFPERF_ZETA_SIMPLE_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_zeta_simple_conformado(0.20, 0.07, 0.07, e, r, d, f); }},
            {DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_zeta_rigidizada_conformado(0.20, 0.07, 0.06, 0.02, 0.02, e, r, d, f); }},
            {DEFPERF_ANGULAR_SIMETRICO_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_angular_simetrico_conformado(0.06, e, r, d, f); }},
            {DEFPERF_ANGULAR_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_angular_conformado(0.08, 0.05, e, r, d, f); }},
            {DEFPERF_OMEGA_SIMPLE_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_omega_simple_conformado(0.10, 0.08, 0.03, e, r, d, f); }},
            {DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_omega_inclinada_simple_conformado(0.10, 0.08, 0.03, e, r, 75.0, d, f); }},
            {DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_omega_inclinada_rigidizada_conformado(0.12, 0.06, 0.03, 0.015, e, r, 75.0, d, f); }},
            {DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, [&](array_t **d, array_t **f) { creaperf_crea_canal_tecnosteel_conformado(0.20, 0.06, 0.02, e, r, 0.035, 0.06, 0.06, d, f); }},
        };
        for (const perfil_t &pf : perfiles) {
            array_t *d = NULL, *f = NULL;
            pf.crea(&d, &f);
            serie_t *sc = serperf_crea("C", "", pf.tipo);
            serperf_anyade_perfil(sc, "P", d, f);
            arr_Destruir(d);
            arr_Destruir(f);
            arr_AnyadirPuntero(series_conf, sc);
        }
    }
    const int CONFORMADOS = 5000;
    const uint16_t num_series_conf = (uint16_t)arr_GetNumElementos(series_conf);
    std::vector<caso_t> casos_conf((size_t)CONFORMADOS);
    for (int i = 0; i < CONFORMADOS; i++) {
        caso_t &c = casos_conf[(size_t)i];
        c.m = pzmetstr_crea_de_series(PIEZAMET_SIMPLE, series_conf, (uint16_t)(i % num_series_conf), 0, NULL, NULL,
                                      NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
        c.L = 1.5 + 0.25 * (i % 5);
        for (int j = 0; j < COMBINACIONES; j++)
            for (int k = 0; k < 6; k++) c.f[j][k] = casos[(size_t)i].f[j][k] * (k == 3 ? 0.01 : 0.02);
    }
    tanda_t conformados[2] = {{2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
    for (tanda_t &k : conformados) {
        DatMater.normaAceroConf = k.norma;
        mide(k, series_conf, casos_conf, casos_conf.size());
    }

    // 5,000 pairs of cold-formed profiles chord by chord under AISI and
    // MV-110: plain channels back to back and lipped channels toe to toe
    // 1 cm apart, angles in a T, at opposite corners of a box and in a
    // cross, with links at their automatic spacing; the forces twice the
    // single profiles'
    struct pareja_t {
        uint16_t serie, pieza;
    } parejas[] = {{0, PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA},
                   {1, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA},
                   {4, PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA},
                   {5, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA},
                   {4, PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA}};
    std::vector<caso_t> casos_par((size_t)CONFORMADOS);
    for (int i = 0; i < CONFORMADOS; i++) {
        caso_t &c = casos_par[(size_t)i];
        const pareja_t &p = parejas[i % 5];
        c.m = pzmetstr_crea_de_series(p.pieza, series_conf, p.serie, 0, NULL, NULL, separvar_crea(0.01, 0.01), NULL,
                                      NULL, NULL, uniongen_crea(UNIONGEN_AUTOMATICA, 0), NULL, NULL, NULL);
        c.L = casos_conf[(size_t)i].L;
        for (int j = 0; j < COMBINACIONES; j++)
            for (int k = 0; k < 6; k++) c.f[j][k] = 2.0 * casos_conf[(size_t)i].f[j][k];
    }
    tanda_t pares[2] = {{2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
    for (tanda_t &k : pares) {
        DatMater.normaAceroConf = k.norma;
        mide(k, series_conf, casos_par, casos_par.size());
    }

    // 1,000 slender welded members under LRFD 86 and NBR 8800, a tenth of
    // the 10,000 below: plate girders 1.2 m deep, webs 6 mm (h/tw 193),
    // and boxes 0.6 x 0.6 of 6 mm walls (b/t 98), each combination on its
    // effective section; the forces the rolled members' times 4
    array_t *series_esb = arr_Crear(0, elem_PUNTERO, 0);
    {
        array_t *d = NULL, *f = NULL;
        creaperf_crea_doblete_armada(1.20, 0.006, 0.30, 0.02, &d, &f);
        serie_t *a = serperf_crea("PG", "", DEFPERF_DOBLETE_ARMADA);
        serperf_anyade_perfil(a, "PG", d, f);
        arr_Destruir(d);
        arr_Destruir(f);
        arr_AnyadirPuntero(series_esb, a);
        creaperf_crea_cajon_armado(0.60, 0.60, 0.006, 0.006, &d, &f);
        serie_t *b = serperf_crea("CA", "", DEFPERF_CAJON_ARMADO);
        serperf_anyade_perfil(b, "CA", d, f);
        arr_Destruir(d);
        arr_Destruir(f);
        arr_AnyadirPuntero(series_esb, b);
    }
    const int ESBELTOS = 1000;
    std::vector<caso_t> casos_esb((size_t)ESBELTOS);
    for (int i = 0; i < ESBELTOS; i++) {
        caso_t &c = casos_esb[(size_t)i];
        c.m = pzmetstr_crea_de_series(PIEZAMET_SIMPLE, series_esb, (uint16_t)(i % 2), 0, NULL, NULL, NULL,
                                      rigalma_crea(FALSO, 0), NULL, NULL, NULL, NULL, NULL, NULL);
        c.L = casos[(size_t)i].L;
        for (int j = 0; j < COMBINACIONES; j++)
            for (int k = 0; k < 6; k++) c.f[j][k] = 4.0 * casos[(size_t)i].f[j][k];
    }
    tanda_t esbeltos[2] = {{2, 0, 0, 0, 0}, {4, 0, 0, 0, 0}};
    for (tanda_t &k : esbeltos) {
        DatMater.normaAceroLam = k.norma;
        mide(k, series_esb, casos_esb, casos_esb.size());
    }
    DatMater.normaAceroLam = 1;

    // the same 10,000 under LRFD 86 and NBR 8800
    tanda_t lrfd[2] = {{2, 0, 0, 0, 0}, {4, 0, 0, 0, 0}};
    for (tanda_t &l : lrfd) {
        DatMater.normaAceroLam = l.norma;
        mide(l, series, casos, (size_t)ASD);
    }
    DatMater.normaAceroLam = 1;

    const double total = ms(t0, t1);
    std::printf("%d members x %d combinations under MV-103: %.1f ms (aim 500), %.3f us a combination\n", MIEMBROS,
                COMBINACIONES, total, 1000.0 * total / (MIEMBROS * COMBINACIONES));
    std::printf("allocations while checking: %zu (%.4f a combination; aim 0)\n", reservas,
                (double)reservas / (MIEMBROS * COMBINACIONES));
    std::printf("pass %d, refused with an error %d, fail %d\n", pasan, errores, MIEMBROS - pasan - errores);
    for (int e = 1; e < 64; e++)
        if (por_codigo[e] > 0) std::printf("  error %d: %d members\n", e, por_codigo[e]);
    std::printf("4 threads: %.1f ms, %d members with another answer than on one thread\n", ms(t2, t3), distintos);

    std::printf("%d members x %d combinations under ASD 89: %.1f ms (aim 500), allocations %zu; pass %d, refused %d\n",
                ASD, COMBINACIONES, asd.ms, asd.reservas, asd.pasan, asd.errores);

    for (const tanda_t &l : lrfd)
        std::printf("%d members x %d combinations under %s: %.1f ms (aim 1000), allocations %zu; pass %d, refused %d\n",
                    ASD, COMBINACIONES, l.norma == 2 ? "LRFD 86" : "NBR 8800", l.ms, l.reservas, l.pasan, l.errores);

    for (const tanda_t &k : conformados)
        std::printf("%d cold-formed members x %d combinations under %s: %.1f ms (aim 2000), allocations %zu "
                    "(%.2f a member; aim none a combination); pass %d, refused %d\n",
                    CONFORMADOS, COMBINACIONES, k.norma == 2 ? "AISI" : "MV-110", k.ms, k.reservas,
                    (double)k.reservas / CONFORMADOS, k.pasan, k.errores);
    for (const tanda_t &k : pares)
        std::printf("%d cold-formed pairs x %d combinations under %s: %.1f ms (aim 2000), allocations %zu "
                    "(%.2f a member; aim none a combination); pass %d, refused %d\n",
                    CONFORMADOS, COMBINACIONES, k.norma == 2 ? "AISI" : "MV-110", k.ms, k.reservas,
                    (double)k.reservas / CONFORMADOS, k.pasan, k.errores);
    for (const tanda_t &k : esbeltos)
        std::printf("%d slender welded members x %d combinations under %s: %.1f ms (aim 100, a tenth of 1000), "
                    "allocations %zu; pass %d, refused %d\n",
                    ESBELTOS, COMBINACIONES, k.norma == 2 ? "LRFD 86" : "NBR 8800", k.ms, k.reservas, k.pasan,
                    k.errores);
    for (caso_t &c : casos_esb) pzmetstr_libera(c.m);
    serperf_libera_series(&series_esb);
    for (caso_t &c : casos_par) pzmetstr_libera(c.m);
    for (caso_t &c : casos_conf) pzmetstr_libera(c.m);
    serperf_libera_series(&series_conf);
    DatMater.aceroPerfilConf = NULL;
    DatMater.numAcerosPerfilConf = 0;

    for (caso_t &c : casos) pzmetstr_libera(c.m);
    serperf_libera_series(&series);
    arr_SetPuntero(DatMater.aceros_laminados, 0, NULL);
    arr_Destruir(DatMater.aceros_laminados);
    DatMater.aceros_laminados = NULL;
    return distintos == 0 && reservas == 0 && asd.reservas == 0 ? 0 : 1;
}
