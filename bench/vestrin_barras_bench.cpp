// vestrin_barras_bench.cpp - the slab reinforcement step's bar layout on
// the slab steps' anchor building: 20 storeys of a 60 m x 60 m solid mesh
// on a 0.25 m grid, 241 alignments a direction, each a stretch of 241
// points between the mesh's two limits, over 121 columns at 6 m.  Each
// alignment's law is the flat slab's: bottom need in the spans (up to
// 8 t.m/m), top need over the column lines (up to 12 t.m/m), a little more
// on every storey, on a 0.25 m slab without base with the installed EHE-08
// materials and bars of 12 and 16 mm; the longest bar 12 m.  Both faces of
// every alignment of both directions are laid (19,280 stretches over 20
// storeys).  The storeys 5, 10 and 20 show whether the time grows with the
// storeys alone; the passes a stretch (the laps merged and the cuts that
// lay a stretch again) are printed beside the time and must not grow with
// the storeys.
// Aim (optimised build, one core): the bar layout under 30 s for the 20
// storeys, linear in the storeys, the passes a stretch bounded.
// Measured here (optimised, one core of a shared machine): 109, 113 and
// 111 ms a storey at 5, 10 and 20 storeys (2.2 s for 19,280 stretches and
// 202,440 bars), one pass a stretch at every size.
// Then the walk whole on every storey: the laws written to LS.ley by the
// step's writer, the bars of both directions laid and written into the
// storey's MA001.ALO, the group block of its MA000.AG, and the unification
// of neighbouring alignments, whose visits an alignment are printed.
// Measured here (optimised, one core of a shared machine): 712, 664 and
// 732 ms a storey at 5, 10 and 20 storeys (14.6 s for the 20 storeys, a
// third of it the bar file's writes), 2.00 visits of the unification an
// alignment at every size.
// The building's laws are built here from the moment field (the shared
// building of bench/banco_mallas.h writes no laws; the law step has its
// own benchmark).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "datmater.h"
#include "lbley.h"
#include "lbmalla.h"
#include "lbtramo.h"
#include "leyfich.h"
#include "fal.h"
#include "armrech.h"
#include "unifica.h"
#include "losaley.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkspy.h"

static const int kNudos = 241;
static const double kPaso = 0.25, kVano = 6.0;

// The face's quantity (cm2/m) of a node for moment M (t.m/m) in a 0.25 m
// slab: M / (0.9 d fyd), d = 0.22 m, fyd = 4348 kp/cm2.
static float cuantia(double M) { return (float)(M * 1e5 / (0.9 * 22.0 * 4348.0)); }

static double momento(int i, int j, int planta)
{
    const double u = i * kPaso / kVano, v = j * kPaso / kVano;
    return (1.0 + 0.02 * planta) * std::cos(2 * M_PI * u) * (0.6 + 0.4 * std::cos(2 * M_PI * v));
}

// Alignment j of a storey: the mesh's limits at both ends, the nodes between.
// The law is the slab library's, mem_calloc'd: the layout may insert points.
static void ley_alineacion(int j, int planta, lc_ley_t *ley, char HoV = 'H')
{
    ley->numtrozos = 1;
    ley->trozo = (lc_trozo_t *)mem_calloc(1, sizeof(lc_trozo_t));
    lc_punto_ley_t *p = (lc_punto_ley_t *)mem_calloc(kNudos + 2, sizeof(lc_punto_ley_t));
    for (int k = 0; k < kNudos + 2; k++) {
        lc_punto_ley_t &q = p[k];
        q.abscisa = k == 0 ? 0 : k == kNudos + 1 ? (int32_t)(100 * (kNudos + 1) * kPaso) : (int32_t)(100 * k * kPaso);
        for (int s = 0; s < 3; s++) q.losaIzq[s] = q.losaDer[s] = LC_SIN_LOSA;
        q.factorPos[0] = q.factorNeg[0] = 255;
        if (k == 0 || k == kNudos + 1) {
            q.losa = LC_SIN_LOSA, q.IniContFin = 'L';
            q.CortarBarrasPos = q.CortarBarrasNeg = k == 0 ? -1 : 1;
            continue;
        }
        q.losa = 0, q.IniContFin = k == 1 ? 'I' : k == kNudos ? 'F' : ' ';
        q.CortarBarrasPos = q.CortarBarrasNeg = -2;
        const double f = momento(k - 1, j, planta);
        q.cuanPos = f < 0 ? cuantia(-8.0 * f) : 0.0f;
        q.cuanNeg = f > 0 ? cuantia(12.0 * f) : 0.0f;
    }
    ley->trozo->xTrozo = HoV == 'H' ? 0.0 : j * kPaso, ley->trozo->yTrozo = HoV == 'H' ? j * kPaso : 0.0;
    ley->trozo->cantoOrg = ley->trozo->cantoExt = 25;
    ley->trozo->numpuntos = (uint16_t)(kNudos + 2);
    ley->trozo->punto = p;
}

struct cuenta_t {
    unsigned long tramos = 0, pasadas = 0, barras = 0, maxPasadas = 0, rechazos = 0;
};

static void arma(int plantas, const lb_malla_t *m, cuenta_t *c)
{
    lc_datos_malla_t dm{};
    dm.cos_alfa = 1, dm.sen_beta = 1;
    std::vector<barra_losa_t> B;
    for (int planta = 0; planta < plantas; planta++)
        for (char HoV : {'H', 'V'})
            for (int j = 0; j < kNudos; j++)
                for (char IoS : {'I', 'S'}) {
                    lc_ley_t ley{};
                    ley_alineacion(j, planta + (HoV == 'V'), &ley);
                    lc_trozo_t &t = ley.trozo[0];
                    lc_maximos_t max{};
                    lb_maximos_ley(&ley, &max);
                    lb_cuenta_trozo_t n{};
                    const lb_contexto_trozo_t ct{m, HoV, IoS, (uint16_t)j, 0, NULL, NULL, NULL, &dm, NULL, NULL};
                    if (lb_arma_trozo(&t, &max.maximosTrozo[0], &ct, &B, &n) != 0) c->rechazos++;
                    lc_libera_ley(&ley, &max);
                    c->tramos++, c->pasadas += n.pasadas, c->barras += B.size();
                    c->maxPasadas = std::max(c->maxPasadas, (unsigned long)n.pasadas);
                }
}

// The walk whole on every storey: the laws written to LS.ley, each storey's
// bars laid into its MA001.ALO, the group block of its MA000.AG, and the
// unification of both directions.
struct cuenta_malla_t {
    unsigned long visitas = 0, rechazos = 0, barras = 0;
};

static void arma_mallas(int plantas, const lb_malla_t *m, cuenta_malla_t *c)
{
    const unsigned long v0 = lc_visitas_unificacion();
    for (int planta = 0; planta < plantas; planta++) {
        FILE *fley = tmpfile(), *fag = tmpfile();
        std::vector<uint32_t> pos(2 * kNudos, LC_SIN_POSICION);
        for (int k = 0; k < 2 * kNudos; k++) {
            lc_ley_t ley{};
            ley_alineacion(k % kNudos, planta + (k >= kNudos), &ley, k < kNudos ? 'H' : 'V');
            if (ley_graba((uint16_t)k, &ley, fley, pos.data(), 0, 0) != LF_BIEN) c->rechazos++;
            lc_libera_ley(&ley);
        }
        alins_de_losa_t a[1] = {};
        vs_agrupaciones_t g[4] = {};
        alins_a_armar_t vacia;
        if (!alins_de_losa_graba('H', 1, a, fag) || !alins_de_losa_graba('V', 1, a, fag) ||
            !lb_graba_agrupaciones(g, &vacia, fag))
            c->rechazos++;
        int nl = 1, nh = kNudos, nv = kNudos;
        if (!fal_abre_ruta("\\MA001.ALO", 'E', &nl, &nh, &nv, NULL)) c->rechazos++;
        fflush(fley);
        fseek(fley, 0, SEEK_END);
        lc_fichero_ls_t fls{fley, const_cast<char *>("LS.ley"), (uint32_t)ftell(fley)};
        alins_a_armar_t l;
        lista_inicia(&l, 0, 1, kNudos, kNudos);
        for (int k = 0; k < kNudos; k++)
            if (!lista_anyade('H', 'A', (uint16_t)k, &l) || !lista_anyade('V', 'A', (uint16_t)k, &l)) c->rechazos++;
        const lb_arma_t arma{m, 1.0, 0.0, 0.0, 1.0, kNudos, kNudos, &fls, pos.data(), NULL, NULL, fag, "MA000.AG", NULL,
                             NULL, NULL, NULL, NULL};
        if (lb_arma_malla(&arma, &l) != 0) {
            fprintf(stderr, "vestrin_barras: %s\n", vs_motivo());
            c->rechazos++;
        }
        for (char HoV : {'H', 'V'})
            for (int k = 0; k < kNudos; k += 60) {
                fal_t *lista = NULL;
                int n = 0;
                if (fal_lee_barras_alineacion(k, HoV, 'I', &lista, &n, FALSO, NULL)) c->barras += (unsigned long)n;
                fal_libera_barras(lista);
            }
        lista_libera(&l);
        fal_cierra_fichero();
        fclose(fley), fclose(fag);
    }
    c->visitas = lc_visitas_unificacion() - v0;
}

int main()
{
    BancoUnidad unidad;
    // the materials and the slab programs' catalog of the build's drive
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "BRALDEN"});
    Internacional.idioma = 1;
    dmater_lee_datmater(1, 1);
    if (DatMater.numSeries < 1 || DatMater.numAceros < 2) {
        fprintf(stderr, "vestrin_barras: no se leen los materiales instalados\n");
        return 1;
    }
    // bottom and top: 12 mm every 250, 150 and 100 mm, 16 mm every 100 mm
    static tab_ent_losas_t entradas[4] = {{{0, 0}, {250, 3}, 0.10, 0.50},
                                          {{0, 0}, {150, 3}, 0.10, 0.50},
                                          {{0, 0}, {100, 3}, 0.10, 0.50},
                                          {{0, 0}, {100, 5}, 0.10, 0.50}};
    tabla_armado_t tabla{};
    tabla.clase = TABLA_LOSAS, tabla.diametros.serie = 0, tabla.numEntradas = 4, tabla.lista.losas = entradas;
    tablaArm_t tablaArm{};
    tablaArm.losasInf = tablaArm.losasSup = &tabla;
    tablaArm.longitud_maxima = 12.0, tablaArm.decalaje = 1.0;
    tablaArm.pos_min[0] = 0.75, tablaArm.pos_min[1] = 0.6;
    tablaArm.neg_min_extremo[0] = tablaArm.neg_min_extremo[1] = 0.15;
    tablaArm.neg_min_centro[0] = tablaArm.neg_min_centro[1] = 0.25;
    vs_datos_losa_t losa{};
    losa.canto = 0.25, losa.es_de_la_malla = 1, losa.tipo = 'L', losa.Reti_de_Abaco = LC_SIN_LOSA;
    static vs_par_base_t base[1][4] = {};
    lb_malla_t m{};
    m.malla = 1, m.Reti_o_Losa = 'L', m.numdelosas = m.numdelosas_de_calculo = 1, m.losas = &losa, m.base = base;
    m.indHorm = 0, m.indAceroP = 1, m.indAceroN = 1, m.tablaArm = &tablaArm, m.norma = 1;
    bool bien = true;
    double ms20 = 0.0;
    for (int plantas : {5, 10, 20}) {
        cuenta_t c;
        const banco_tiempos_t t = banco_mide(1, [&] {
            c = cuenta_t{};
            arma(plantas, &m, &c);
        });
        printf("vestrin_barras: %2d plantas, %lu tramos, %lu barras: mejor %.0f ms, %.1f ms por planta; "
               "%.2f pasadas por tramo (m\xA0ximo %lu)\n",
               plantas, c.tramos, c.barras, t.mejor, t.mejor / plantas, (double)c.pasadas / (double)c.tramos, c.maxPasadas);
        if (c.rechazos != 0 || c.barras == 0) bien = false;
        if (plantas == 20) ms20 = t.mejor;
    }
    printf("vestrin_barras: 20 plantas %.0f ms (objetivo < 30000 ms)\n", ms20);
    double mallas20 = 0.0;
    for (int plantas : {5, 10, 20}) {
        cuenta_malla_t c;
        const banco_tiempos_t t = banco_mide(1, [&] {
            c = cuenta_malla_t{};
            arma_mallas(plantas, &m, &c);
        });
        const double alins = 2.0 * kNudos * plantas;
        printf("vestrin_barras: la malla entera, %2d plantas: mejor %.0f ms, %.1f ms por planta; %.2f visitas de la "
               "unificaci\xA2n por alineaci\xA2n\n",
               plantas, t.mejor, t.mejor / plantas, (double)c.visitas / alins);
        if (c.rechazos != 0 || c.barras == 0) bien = false;
        if (plantas == 20) mallas20 = t.mejor;
    }
    printf("vestrin_barras: la malla entera, 20 plantas %.0f ms (objetivo < 30000 ms)\n", mallas20);
    if (!bien) {
        fprintf(stderr, "vestrin_barras: un tramo no se pudo armar\n");
        return 1;
    }
    return 0;
}
