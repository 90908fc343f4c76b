// Tests of the cut of a floor along a section line where the beams are not
// plain crosswise ones: the flanges of downstand and foundation beams, two
// partial pieces joined at the support their beams share, and a beam the
// line runs along inside a gap.  Levels and lengths worked by hand.
#include "dibsec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "listas.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "vigcota.h"
#include "vigageo.h"

namespace {

struct Tramo {
    int tipo;
    double longitud, sup, inf;
    int longitudinal;
};

class CorteDeVigas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        ds_reinicia();
        pl = planta();
    }
    void TearDown() override
    {
        ds_reinicia();
        PruebaPlanta::TearDown();
    }
    linsec_t *linea(double x1, double y1, double x2, double y2)
    {
        linsec_t *ls = static_cast<linsec_t *>(mem_calloc(1, sizeof(linsec_t)));
        ls->org = ls->iniCorte = punto_t{x1, y1};
        ls->ext = ls->finCorte = punto_t{x2, y2};
        ls->tipo = LS_SECCION_ABATIDA;
        ls->estilo = 1;
        ls->orientacion = 2;
        if (pl->lineasSec == NULL) pl->lineasSec = arr_CrearPunteros();
        arr_AnyadirPuntero(pl->lineasSec, ls);
        return ls;
    }
    std::vector<Tramo> tramos(linsec_t *ls)
    {
        std::vector<Tramo> r;
        datos_seccion_t *ds = ds_corta_planta(pl, ls, NULL, NULL, NULL);
        if (ds == NULL) return r;
        for (int i = 0; i < ds->numTramos; i++) {
            const tramo_sec_t &t = ds->tramos[i];
            r.push_back({t.tipo, t.longitud, t.sup, t.inf, t.longitudinal});
        }
        ds_libera_corte(ds);
        return r;
    }
    static void compara(const std::vector<Tramo> &t, const std::vector<Tramo> &e, const char *que)
    {
        ASSERT_EQ(t.size(), e.size()) << que;
        for (size_t k = 0; k < t.size(); k++) {
            EXPECT_EQ(t[k].tipo, e[k].tipo) << que << " " << k;
            EXPECT_NEAR(t[k].longitud, e[k].longitud, 1e-4) << que << " " << k;
            EXPECT_NEAR(t[k].sup, e[k].sup, 1e-9) << que << " " << k;
            EXPECT_NEAR(t[k].inf, e[k].inf, 1e-9) << que << " " << k;
            EXPECT_EQ(t[k].longitudinal, e[k].longitudinal) << que << " " << k;
        }
    }
    // A beam along y at x = 2 (from y = -1 to 6) of the given kind: web
    // 0.30 from x = 1.9 to 2.2, left flange 0.20, right flange 0.10, 0.50
    // deep with 0.30 flanges (0.20 downstand).
    viga_t *viga_con_alas(tipoViga_t tipo)
    {
        datosSeccionViga s = seccion(tipo, 0.3, 0.5);
        s.alaIzq = 0.2, s.alaDer = 0.1, s.cantoAla = 0.3;
        viga_t *vi = viga(s, {apoyo(APO_NADA, 2, -1), apoyo(APO_NADA, 2, 6)});
        vi->puntos_esp = static_cast<punto_t *>(mem_malloc(4 * sizeof(punto_t)));
        vi->puntos_esp[0] = {1.9, -1}, vi->puntos_esp[1] = {1.9, 6};
        vi->puntos_esp[2] = {2.2, -1}, vi->puntos_esp[3] = {2.2, 6};
        vi->num_puntos_esp = 4;
        return vi;
    }
    planta_uni_t *pl = NULL;
};

// A downstand beam: the flanges are pieces of their own, their bottom raised
// by the downstand; a foundation beam: its flanges' top lowered instead.
// Without flanges the beam is one piece.
TEST_F(CorteDeVigas, AlasDeVigasDescolgadasYDeCimentacion)
{
    struct Caso {
        tipoViga_t tipo;
        bool alas;
    };
    for (const Caso c : {Caso{VT_CANTOF, true}, Caso{VCIMENTACION, true}, Caso{VT_CANTOF, false}}) {
        PruebaPlanta::TearDown();
        PruebaPlanta::SetUp();
        pl = planta();
        viga_t *vi = c.alas ? viga_con_alas(c.tipo)
                            : viga(c.tipo, 0.3, {apoyo(APO_NADA, 2, -1), apoyo(APO_NADA, 2, 6)}, 0.5);
        prueba_contornos_vigas(pl);
        double s = 0, i = 0, d = 0, cf = 0;
        vi_cotas_bas(pl, vi, &s, &i, &d, &cf);
        const double h = 0.2;   // the downstand
        std::vector<Tramo> e;
        if (!c.alas) e = {{TS_VIGA, 0.3, s, i, 0}};
        else if (c.tipo == VT_CANTOF)
            e = {{TS_VIGA, 0.2, s, i + h, 0}, {TS_VIGA, 0.3, s, i, 0}, {TS_VIGA, 0.1, s, i + h, 0}};
        else e = {{TS_VIGA, 0.2, s - h, i, 0}, {TS_VIGA, 0.3, s, i, 0}, {TS_VIGA, 0.1, s - h, i, 0}};
        compara(tramos(linea(1, 2.5, 3, 2.5)), e, c.alas ? "con alas" : "sin alas");
        compara(tramos(linea(3, 2.5, 1, 2.5)), e, "de derecha a izquierda");
    }
}

// A line through the corner where beam A (along x, ending at x = 5) meets
// beam B (along y, starting at y = 0): it leaves A through A's end and
// enters B through B's start, each piece with one crossing only.  Sharing
// their support, they are joined: B starts where the line leaves A, no gap
// between them.  With supports of their own they stay as they were found,
// the gap between them being the overlap of their extensions.
TEST_F(CorteDeVigas, PiezasParcialesUnidasEnSuApoyoComun)
{
    const double r5 = std::sqrt(5.0);
    for (bool comun : {true, false}) {
        PruebaPlanta::TearDown();
        PruebaPlanta::SetUp();
        pl = planta();
        apoyo_t *esquina = apoyo(APO_VIGA, 5, 0);
        viga(VT_CANTOF, 0.3, {apoyo(APO_NADA, 0, 0), esquina}, 0.3);
        viga(VT_CANTOF, 0.3, {comun ? esquina : apoyo(APO_VIGA, 5, 0), apoyo(APO_NADA, 5, 5)}, 0.3);
        prueba_contornos_vigas(pl);
        const std::vector<Tramo> t = tramos(linea(4.5, -1, 5.5, 1));
        if (comun) {
            // A from y = -0.15 to 0.15, B from 0.15 to 0.30 (the line rises 2 in 1)
            compara(t, {{TS_VIGA, 0.30 * r5 / 2, 0, -0.3, 0}, {TS_VIGA, 0.15 * r5 / 2, 0, -0.3, 0}}, "comun");
        } else {
            ASSERT_EQ(t.size(), 3u);
            EXPECT_NEAR(t[0].longitud, 0.30 * r5 / 2, 1e-9);
            EXPECT_EQ(t[1].tipo, TS_VACIO);
            EXPECT_NEAR(t[2].longitud, 0.60 * r5 / 2, 1e-9);
        }
    }
}

// Two crosswise beams at x = 2 and 7 and, between them, a 0.40 beam along
// y = 2.5 resting on them, 0.50 deep, over a slab: a line along its axis
// crosses no side of it, and the gap between the crosswise beams is that
// beam, lengthwise; a line beside it keeps the slab.
TEST_F(CorteDeVigas, VigaALoLargoEnElHueco)
{
    viga(VT_CANTOF, 0.3, {apoyo(APO_NADA, 2, -1), apoyo(APO_NADA, 2, 6)}, 0.3);
    viga(VT_CANTOF, 0.3, {apoyo(APO_NADA, 7, -1), apoyo(APO_NADA, 7, 6)}, 0.3);
    viga_t *l = viga(VT_CANTOF, 0.4, {apoyo(APO_VIGA, 2, 2.5), apoyo(APO_VIGA, 7, 2.5)}, 0.5);
    panyo_t *pa = panyo_cuadrado(PANYO_LOSA, 0, 0, 10, 5);
    pa->alto = 30;
    prueba_contornos_vigas(pl);
    double s = 0, i = 0, d = 0, cf = 0;
    vi_cotas_bas(pl, l, &s, &i, &d, &cf);
    EXPECT_NEAR(i, -0.5, 1e-9);
    const Tramo borde0 = {TS_BORDE, -1, 0, -0.3, 0}, borde1 = {TS_BORDE, 1, 0, -0.3, 0}, v = {TS_VIGA, 0.3, 0, -0.3, 0};
    compara(tramos(linea(1, 2.5, 8, 2.5)), {borde0, v, {TS_VIGA, 4.7, 0, -0.5, 1}, v, borde1}, "a lo largo");
    compara(tramos(linea(8, 2.5, 1, 2.5)), {borde0, v, {TS_VIGA, 4.7, 0, -0.5, 1}, v, borde1}, "al reves");
    compara(tramos(linea(1, 1, 8, 1)), {borde0, v, {TS_FORJADO, 4.7, 0, -0.3, 0}, v, borde1}, "al lado");
}

// A grid floor (beams every 5 m both ways, of three widths, columns at every
// other crossing, a slab panel in every bay, one of them an opening) cut by
// 300 lines of every slope, some ending inside elements: with the box index
// open the cut gives the same stretches, levels and crossing points in the
// same order as the walk of every element with its ordered insertion.
TEST_F(CorteDeVigas, ElIndiceDaLosMismosTramosQueElRecorrido)
{
    const int N = 6;
    for (int i = 0; i <= N; i++) {
        const double a = 5.0 * i, w = 0.2 + 0.1 * (i % 3);
        viga(VT_CANTOF, w, {apoyo(APO_NADA, a, -0.5), apoyo(APO_NADA, a, 5.0 * N + 0.5)}, 0.3 + 0.1 * (i % 2));
        viga(VT_CANTOF, w, {apoyo(APO_NADA, -0.5, a), apoyo(APO_NADA, 5.0 * N + 0.5, a)}, 0.3);
    }
    viga(VT_CANTOF, 0.4, {apoyo(APO_VIGA, 5, 7.5), apoyo(APO_VIGA, 10, 7.5)}, 0.6);   // lengthwise in a bay
    for (int i = 0; i <= N; i += 2)
        for (int j = 0; j <= N; j += 2) pilar_de_obra(5.0 * i, 5.0 * j, 0.4);
    for (int i = 0; i < N; i++)
        for (int j = 0; j < N; j++) {
            panyo_t *pa = panyo_cuadrado(i == 2 && j == 3 ? PANYO_HUECO : PANYO_LOSA, 5.0 * i, 5.0 * j, 5.0 * i + 5,
                                         5.0 * j + 5);
            pa->alto = 25;
        }
    prueba_contornos_vigas(pl);
    uint32_t semilla = 12345;
    auto azar = [&](double hasta) {
        semilla = semilla * 1664525u + 1013904223u;
        return hasta * (double)(semilla >> 8) / (double)(1u << 24);
    };
    auto corte = [&](linsec_t *ls) {
        std::vector<double> r;
        datos_seccion_t *ds = ds_corta_planta(pl, ls, NULL, NULL, NULL);
        for (int i = 0; ds != NULL && i < ds->numTramos; i++) {
            const tramo_sec_t &t = ds->tramos[i];
            r.insert(r.end(), {(double)t.tipo, t.longitud, t.sup, t.inf, (double)t.longitudinal});
        }
        ds_libera_corte(ds);
        lista_t *listas = l_crear();
        ds_corta_planta(pl, ls, listas, NULL, NULL);
        for (nodo_lista_t *n = l_primero(listas); n != NULL; n = l_siguiente(n, listas)) {
            lista_t *l = static_cast<lista_t *>(l_dato(n));
            for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l)) {
                const punto_cota_t *e = static_cast<const punto_cota_t *>(l_dato(m));
                r.insert(r.end(), {e->punto.x, e->punto.y, (double)e->marca});
            }
        }
        ds_libera_puntos(listas);
        return r;
    };
    int conCorte = 0;
    for (int k = 0; k < 300; k++) {
        const double L = 5.0 * N + 2;
        punto_t a = {azar(L) - 1, azar(L) - 1}, b = {azar(L) - 1, azar(L) - 1};
        if (k % 4 == 0) b.y = a.y;                    // horizontal
        if (k % 4 == 1) b.x = a.x;                    // vertical
        if (k % 10 == 2) a = {5.0 * (k % N), 0.1};   // starting inside a column or beam
        if (k % 10 == 3) a.y = b.y = 7.5;            // along the lengthwise beam
        linsec_t *ls = linea(a.x, a.y, b.x, b.y);
        ds_corte_de_referencia(CIERTO);
        const std::vector<double> referencia = corte(ls);
        ds_corte_de_referencia(FALSO);
        ASSERT_TRUE(ds_abre_indice(pl));
        const std::vector<double> conIndice = corte(ls);
        ds_cierra_indice();
        ASSERT_EQ(conIndice.size(), referencia.size()) << k;
        for (size_t i = 0; i < referencia.size(); i++) ASSERT_EQ(conIndice[i], referencia[i]) << k << " " << i;
        conCorte += referencia.empty() ? 0 : 1;
    }
    EXPECT_GT(conCorte, 250);
}

}   // namespace
