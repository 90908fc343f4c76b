// Tests of the check of one candidate on a two-storey 0.30 x 0.30 column
// of the code 1 materials: the accepted candidate resists every vertex of
// both ends when the section check is called directly on its own laid-out
// bars; a candidate that fails only at the upper end is rejected and
// leaves the record as it was; the start is checked once, with the first
// storey's piece; the symmetric preference keeps an unequal candidate
// until a symmetric one within the percentage replaces it.
#include <gtest/gtest.h>

#include <cmath>

#include "armpilar.h"
#include "diseno_prueba.h"

namespace {

class Candidato : public ObraDiseno {
protected:
    // Checks a candidate on span 0 of p (span 1 above) with the sets given.
    BOOL comprueba(pilar_t *p, const pesimos_t *inf, const pesimos_t *sup, tab_barras_t esq, tab_barras_t x,
                   tab_barras_t y, tramo_result_t *res, double porcentaje = 0.0, BOOL *cumplido = NULL,
                   double *area = NULL, dimenpil_pesimo_t *informe = NULL)
    {
        double Lx, Ly, h, LxS, LyS, hS, canto;
        BOOL ultima;
        dimenpil_geometria_tramo(&o, p, 0, &Lx, &Ly, &h, &ultima, &canto);
        dimenpil_geometria_tramo(&o, p, 1, &LxS, &LyS, &hS, NULL, NULL);
        return dimenpil_comprueba_armado(&p->planta[0], &p->planta[1], inf, sup, res, &o, p, horm, acero, horm, ultima,
                                         canto, Lx, Ly, h, LxS, LyS, hS, &esq, &x, &y, porcentaje, cumplido, area, informe);
    }
    // Whether every vertex passes the section check on the record's bars
    // laid out at one end of piece pl.
    bool resiste(const planta_pilar_t *pl, const tramo_result_t *r, const pesimos_t *c, double L, BOOL superior)
    {
        pos_barras_t pos{0, NULL};
        armpilar_posicion_barras(pl, r, serie(), serie(), NULL, 2.5, superior, &pos);
        bool todos = true;
        for (uint32_t i = 0; i < c->vertices.numero; i++) {
            const vertice_pesimo_t &v = c->vertices.lista[i];
            double N1, N2, Mx, My, a, b;
            if (armpilar_comprueba_esfuerzos(v.N, v.Mx, v.My, &N1, &N2, &Mx, &My, pl, L, L, L, horm, acero, 0, 0, &pos,
                                             &a, &b, NULL, NULL) != 0)
                todos = false;
        }
        sechorm_libera_pos_barras(&pos);
        return todos;
    }
    // The governing vertex of one end by the section check called directly:
    // the largest failure ratio, that of the second-order axial force when
    // it is positive; the forces the check gives for it and its own.
    struct Gobierna {
        double rel = 0, N = 0, Mx = 0, My = 0, Nr = 0, Mxr = 0, Myr = 0;
    };
    void gobierna(const planta_pilar_t *pl, const tramo_result_t *r, const pesimos_t *c, double L, BOOL superior,
                  Gobierna *g)
    {
        pos_barras_t pos{0, NULL};
        armpilar_posicion_barras(pl, r, serie(), serie(), NULL, 2.5, superior, &pos);
        for (uint32_t i = 0; i < c->vertices.numero; i++) {
            const vertice_pesimo_t &v = c->vertices.lista[i];
            double N1, N2, Mx, My, a, b, c1 = 0, c2 = 0;
            armpilar_comprueba_esfuerzos(v.N, std::fabs(v.Mx), std::fabs(v.My), &N1, &N2, &Mx, &My, pl, L, L, L, horm,
                                         acero, 0, 1, &pos, &a, &b, &c1, &c2);
            if (c1 > g->rel) *g = {c1, N1, Mx, My, v.N, v.Mx, v.My};
            if (c2 > 0 && c2 > g->rel) *g = {c2, N2, Mx, My, v.N, v.Mx, v.My};
        }
        sechorm_libera_pos_barras(&pos);
    }
};

TEST_F(Candidato, ElAceptadoResisteEnAmbosExtremosYElQueFallaArribaSeRechaza)
{
    pilar_t *p = columna({1, 1});
    const pesimos_t *abajo = conjunto({{40, 1, 0.5}, {20, 2, 0}});
    const pesimos_t *arriba = conjunto({{60, 6, 3}, {30, 0.2, 5}});
    tramo_result_t *r = &p->planta[0].result->tramo[0];
    const uint16_t d0 = diams[0], dg = diams.back();
    double L;
    dimenpil_geometria_tramo(&o, p, 0, &L, &L, &L, NULL, NULL);

    // the small candidate resists the lower end but not the upper one
    tramo_result_t prueba{};
    const tab_barras_t e{4, (uint8_t)d0}, nada{0, 0};
    dimenpil_asigna_armado(&prueba, DESCPIEZ_HORMIGON_RECTANGULAR, &e, &nada, &nada, &p->planta[0], &o);
    ASSERT_TRUE(resiste(&p->planta[0], &prueba, abajo, L, FALSO));
    ASSERT_FALSE(resiste(&p->planta[1], &prueba, arriba, L, CIERTO));
    tabla_libera_disp_cercos(prueba.rr.disp_cercos);
    EXPECT_FALSE(comprueba(p, abajo, arriba, {4, (uint8_t)d0}, {0, 0}, {0, 0}, r));
    EXPECT_EQ(r->rr.esq.numBarras, 0);   // the record is untouched
    EXPECT_EQ(r->rr.disp_cercos, nullptr);

    // a strong one passes and is written with ties and laps; both ends resist
    EXPECT_TRUE(comprueba(p, abajo, arriba, {4, (uint8_t)dg}, {2, (uint8_t)dg}, {2, (uint8_t)dg}, r));
    EXPECT_FALSE(r->insuficiente);
    EXPECT_EQ(r->rr.esq.numBarras, 4);
    EXPECT_EQ(r->rr.caraX.numBarras, 2);
    EXPECT_EQ(r->rr.esq.indDiam, dg);
    EXPECT_GT(r->rr.esq.solape, 0.15 - 1e-12);
    EXPECT_NE(r->rr.disp_cercos, nullptr);
    EXPECT_TRUE(resiste(&p->planta[0], r, abajo, L, FALSO));
    EXPECT_TRUE(resiste(&p->planta[1], r, arriba, L, CIERTO));
}

TEST_F(Candidato, ElArranqueSeCompruebaUnaVezConLaPiezaDeLaPrimeraPlanta)
{
    pilar_t *p = columna({1, 1});
    tramo_result_t *r = &p->result->arranque;
    const uint16_t d0 = diams[0], dg = diams.back();
    double Lx, Ly, h;
    dimenpil_geometria_tramo(&o, p, 0, &Lx, &Ly, &h, NULL, NULL);
    auto arranque = [&](const pesimos_t *set, tab_barras_t esq, tab_barras_t x) {
        return dimenpil_comprueba_armado(NULL, &p->planta[0], NULL, set, r, &o, p, horm, acero, horm, FALSO, 0.0, -1, -1,
                                         -1, Lx, Ly, h, &esq, &x, &x, 0.0, NULL, NULL, NULL);
    };
    const pesimos_t *fuerte = conjunto({{60, 6, 3}});
    EXPECT_FALSE(arranque(fuerte, {4, (uint8_t)d0}, {0, 0}));
    EXPECT_TRUE(arranque(fuerte, {4, (uint8_t)dg}, {2, (uint8_t)dg}));
    EXPECT_EQ(r->tipoPil, DESCPIEZ_HORMIGON_RECTANGULAR);
    EXPECT_EQ(r->rr.caraY.numBarras, 2);
    EXPECT_TRUE(resiste(&p->planta[0], r, fuerte, h, CIERTO));
}

TEST_F(Candidato, LaPreferenciaSimetricaGuardaElDesigualHastaUnoSimetricoDentroDelPorcentaje)
{
    pilar_t *p = columna({1, 1});
    const pesimos_t *ligero = conjunto({{10, 0.1, 0.1}});
    tramo_result_t *r = &p->planta[0].result->tramo[0];
    const uint8_t d = (uint8_t)diams[1];
    BOOL cumplido = FALSO;
    double valido = 0.0;
    // unequal faces: stored, the search goes on
    EXPECT_FALSE(comprueba(p, ligero, ligero, {4, d}, {2, d}, {0, 0}, r, 10.0, &cumplido, &valido));
    EXPECT_TRUE(cumplido);
    EXPECT_NEAR(valido, 6 * area(d), 1e-12);
    EXPECT_EQ(r->rr.caraX.numBarras, 2);
    EXPECT_GT(r->rr.esq.solape, 0.0);   // stored whole, laps included
    // another unequal one within 10 %: not taken
    EXPECT_FALSE(comprueba(p, ligero, ligero, {4, d}, {0, 0}, {2, d}, r, 10.0, &cumplido, &valido));
    EXPECT_EQ(r->rr.caraX.numBarras, 2);
    // a symmetric one above 10 %: the search ends, the unequal one stays
    EXPECT_TRUE(comprueba(p, ligero, ligero, {4, d}, {2, d}, {2, d}, r, 10.0, &cumplido, &valido));
    EXPECT_EQ(r->rr.caraY.numBarras, 0);
    // from the start again: a symmetric one within 10 % replaces it
    cumplido = FALSO;
    const uint8_t d2 = (uint8_t)diams[0];
    ASSERT_LE(8 * area(d2), 1.10 * 6 * area(d));
    EXPECT_FALSE(comprueba(p, ligero, ligero, {4, d}, {2, d}, {0, 0}, r, 10.0, &cumplido, &valido));
    EXPECT_TRUE(comprueba(p, ligero, ligero, {4, d2}, {2, d2}, {2, d2}, r, 10.0, &cumplido, &valido));
    EXPECT_EQ(r->rr.caraY.numBarras, 2);
    EXPECT_EQ(r->rr.esq.indDiam, d2);
}


// The worst-point report looks at every vertex of both ends, past a failing
// one and whatever vertex failed the check before, and names the one of
// largest failure ratio with the section check's forces and its own.
TEST_F(Candidato, ElInformeDelPesimoRecorreAmbosExtremosYDaElVerticeQueGobierna)
{
    pilar_t *p = columna({1, 1});
    const uint16_t d0 = diams[0], dg = diams.back();
    double L;
    dimenpil_geometria_tramo(&o, p, 0, &L, &L, &L, NULL, NULL);
    struct Caso {
        const char *nombre;
        std::vector<std::array<double, 3>> abajo, arriba;
        uint8_t diam;
        bool cumple;
        double gobernante;   // axial force of the vertex that governs
    };
    const Caso casos[] = {
        {"gobierna abajo", {{20, 2, 0}, {40, 1, 0.5}}, {{10, 0.2, 0.1}}, (uint8_t)dg, true, 40},
        {"gobierna arriba", {{10, 0.2, 0.1}}, {{8, 0.1, 0}, {60, 6, 3}}, (uint8_t)dg, true, 60},
        {"falla el primero y gobierna otro", {{30, 3, 3}, {10, 0.2, 0.1}}, {{60, 6, -5}, {5, 0, 0}}, (uint8_t)d0, false,
         60},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        const pesimos_t *abajo = conjunto(k.abajo), *arriba = conjunto(k.arriba);
        const tab_barras_t e{4, k.diam}, nada{0, 0};
        tramo_result_t lay{};
        dimenpil_asigna_armado(&lay, DESCPIEZ_HORMIGON_RECTANGULAR, &e, &nada, &nada, &p->planta[0], &o);
        Gobierna g;
        gobierna(&p->planta[0], &lay, abajo, L, FALSO, &g);
        gobierna(&p->planta[1], &lay, arriba, L, CIERTO, &g);
        tabla_libera_disp_cercos(lay.rr.disp_cercos);
        ASSERT_EQ(g.Nr, k.gobernante);
        tramo_result_t r{};
        comprueba(p, abajo, arriba, e, nada, nada, &r);   // leaves the vertex that failed, if any, to start from
        dimenpil_pesimo_t inf{};
        tramo_result_t r2{};
        EXPECT_EQ(comprueba(p, abajo, arriba, e, nada, nada, &r2, 0.0, NULL, NULL, &inf) != FALSO, k.cumple);
        EXPECT_DOUBLE_EQ(inf.Axil_Referencia, g.Nr);
        EXPECT_DOUBLE_EQ(inf.Mx_Referencia, g.Mxr);
        EXPECT_DOUBLE_EQ(inf.My_Referencia, g.Myr);
        EXPECT_DOUBLE_EQ(inf.Axil_Pesimo, g.N);
        EXPECT_DOUBLE_EQ(inf.Mx_Pesimo, g.Mx);
        EXPECT_DOUBLE_EQ(inf.My_Pesimo, g.My);
        for (tramo_result_t *t : {&r, &r2})
            if (t->rr.disp_cercos != NULL) tabla_libera_disp_cercos(t->rr.disp_cercos);
    }
}

}  // namespace
