// Tests of the cut of a floor along a section line where the beams are not
// plain crosswise ones: the flanges of downstand and foundation beams, two
// partial pieces joined at the support their beams share, and a beam the
// line runs along inside a gap.  Levels and lengths worked by hand.
#include "dibsec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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
        viga_t *vi = c.alas ? viga_con_alas(c.tipo) : viga(c.tipo, 0.3, {apoyo(APO_NADA, 2, -1), apoyo(APO_NADA, 2, 6)}, 0.5);
        prueba_contornos_vigas(pl);
        double s = 0, i = 0, d = 0, cf = 0;
        vi_cotas_bas(pl, vi, &s, &i, &d, &cf);
        const double h = 0.2;   // the downstand
        std::vector<Tramo> e;
        if (!c.alas) e = {{TS_VIGA, 0.3, s, i, 0}};
        else if (c.tipo == VT_CANTOF) e = {{TS_VIGA, 0.2, s, i + h, 0}, {TS_VIGA, 0.3, s, i, 0}, {TS_VIGA, 0.1, s, i + h, 0}};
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

}   // namespace
