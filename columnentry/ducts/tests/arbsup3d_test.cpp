// Tests of the 3D surfaces of the duct trees: straight walls, circular
// strips, the plan elbow's arcs, and the joints left open with a warning.
#include "arbsup3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "prueba_conductos.h"

namespace {

class Superficies : public ArbObra {
protected:
    // A fan at a, segments through the points given, a diffuser at the last.
    void cadena(const std::vector<uint16_t> &p, int32_t tipo, const std::vector<double> &anchos, double alto)
    {
        for (size_t i = 0; i + 1 < p.size(); i++) {
            cond_seccion_horz_t *h = horizontal(1, p[i], p[i + 1], tipo, anchos[i], alto);
            h->entero_1 = 0;   // centred on the axis
            if (i == 0) h->valor[0] = {ELEM_VENTILADOR, valor(1000.0)};
            if (i + 2 == p.size()) h->valor[1] = {ELEM_DIFUSOR, valor(100.0)};
        }
    }
    // The warnings shown.
    size_t construye_superficies()
    {
        EXPECT_EQ(construye(), 0);
        return prueba_informes([&] { arbobra_construye_superficies(&o, &inst); }).size();
    }
    static double dist_eje_x(const cond_punto3d_t &p, double y, double z) { return std::hypot(p.y - y, p.z - z); }
};

TEST_F(Superficies, UnTramoRectangularSonCuatroParedes)
{
    cadena({punto(0, 0), punto(4, 0)}, COND_RECTANGULAR, {0.4}, 0.2);
    EXPECT_EQ(construye_superficies(), 0u);
    const cond_rama_t &r = inst.arbol[0]->rama;
    ASSERT_EQ(r.supTramo.numero, 4);
    EXPECT_EQ(r.supElemExtremo.numero, 0);
    const double z = 3.0;
    // the left wall (O1, E1, E2, O2): y = +0.2 from the top to the bottom
    const cond_contorno_t &c = r.supTramo.lista[0].contorno[0];
    ASSERT_EQ(c.numPuntos, 4);
    const double esperado[4][3] = {{0, 0.2, z + 0.1}, {4, 0.2, z + 0.1}, {4, 0.2, z - 0.1}, {0, 0.2, z - 0.1}};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(c.punto[i].x, esperado[i][0], 1e-12);
        EXPECT_NEAR(c.punto[i].y, esperado[i][1], 1e-12);
        EXPECT_NEAR(c.punto[i].z, esperado[i][2], 1e-12);
    }
}

TEST_F(Superficies, UnTramoCircularSonDieciseisBandasSobreElCirculo)
{
    cadena({punto(0, 0), punto(4, 0)}, COND_CIRCULAR, {0.3}, 0.0);
    EXPECT_EQ(construye_superficies(), 0u);
    const cond_rama_t &r = inst.arbol[0]->rama;
    ASSERT_EQ(r.supTramo.numero, 16);
    for (uint16_t s = 0; s < 16; s++) {
        const cond_contorno_t &c = r.supTramo.lista[s].contorno[0];
        ASSERT_EQ(c.numPuntos, 4);
        for (uint16_t i = 0; i < 4; i++) EXPECT_NEAR(dist_eje_x(c.punto[i], 0.0, 3.0), 0.15, 1e-9) << s << " " << i;
    }
}

TEST_F(Superficies, UnCodoEnAnguloRectoSeEmpalmaConArcosDeCincoPuntos)
{
    // 0.4 wide to the east, then 0.3 wide to the north: a left turn
    cadena({punto(0, 0), punto(4, 0), punto(4, 3)}, COND_RECTANGULAR, {0.4, 0.3}, 0.2);
    EXPECT_EQ(construye_superficies(), 0u);
    const cond_arbol_t *b = inst.arbol[0], *c = b->arbol[0];
    ASSERT_EQ(b->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_CODO);
    // the straight walls stop at the tangent points: inner (K1 = (3.75, 0.3),
    // radius 0.1), outer (K2 = (3.65, 0.3), radius 0.5)
    const cond_contorno_t &izq = b->rama.supTramo.lista[0].contorno[0];
    EXPECT_NEAR(izq.punto[1].x, 3.75, 1e-12);
    const cond_contorno_t &der = b->rama.supTramo.lista[2].contorno[0];   // (O3, E3, E4, O4)
    EXPECT_NEAR(der.punto[1].x, 3.65, 1e-12);
    const cond_contorno_t &ci = c->rama.supTramo.lista[0].contorno[0];
    EXPECT_NEAR(ci.punto[0].y, 0.3, 1e-12);
    EXPECT_NEAR(ci.punto[0].x, 3.85, 1e-12);
    // walls of four steps each, then the roof and the floor of ten points
    const cond_superficies_t &e = b->rama.supElemExtremo;
    ASSERT_EQ(e.numero, 10);
    for (uint16_t s = 0; s < 4; s++)
        for (uint16_t i = 0; i < 4; i++) {
            const cond_punto3d_t &p = e.lista[s].contorno[0].punto[i];
            EXPECT_NEAR(std::hypot(p.x - 3.75, p.y - 0.3), 0.1, 1e-9);
            const cond_punto3d_t &q = e.lista[4 + s].contorno[0].punto[i];
            EXPECT_NEAR(std::hypot(q.x - 3.65, q.y - 0.3), 0.5, 1e-9);
        }
    for (uint16_t s : {8, 9}) EXPECT_EQ(e.lista[s].contorno[0].numPuntos, 2 * ARBSUP3D_PUNTOS_ARCO);
    EXPECT_EQ(c->rama.supElemExtremo.numero, 0);   // a leaf
}

TEST_F(Superficies, UnaDerivacionAvisaYAcortaCadaTramoUnTercio)
{
    const uint16_t a = punto(0, 0), b = punto(3, 0), c = punto(6, 0), d = punto(3, 3);
    cond_seccion_horz_t *t = horizontal(1, a, b, COND_RECTANGULAR, 0.4, 0.2);
    t->valor[0] = {ELEM_VENTILADOR, valor(1000.0)};
    t->entero_1 = 0;
    for (uint16_t x : {c, d}) {
        cond_seccion_horz_t *h = horizontal(1, b, x, COND_RECTANGULAR, 0.3, 0.2);
        h->valor[1] = {ELEM_DIFUSOR, valor(100.0)};
        h->entero_1 = 0;
    }
    // each child's origin, the trunk's end and its fitting
    EXPECT_EQ(construye(), 0);
    const std::vector<std::string> avisos = prueba_informes([&] { arbobra_construye_superficies(&o, &inst); });
    ASSERT_EQ(avisos.size(), 4u);
    EXPECT_NE(avisos[0].find("Origen de rama desconocido"), std::string::npos) << avisos[0];
    EXPECT_NE(avisos[1].find("Origen de rama desconocido"), std::string::npos) << avisos[1];
    EXPECT_NE(avisos[2].find("Extremo de rama desconocido"), std::string::npos) << avisos[2];
    EXPECT_NE(avisos[3].find("de conductos no contemplada"), std::string::npos) << avisos[3];
    const cond_arbol_t *r = inst.arbol[0];
    ASSERT_EQ(r->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_DERIVACION);
    EXPECT_EQ(r->rama.supElemExtremo.numero, 0);
    EXPECT_NEAR(r->rama.supTramo.lista[0].contorno[0].punto[1].x, 2.0, 1e-12);   // end moved back 1 m
    EXPECT_NEAR(r->arbol[0]->rama.supTramo.lista[0].contorno[0].punto[0].x, 4.0, 1e-12);   // origin 1 m on
    EXPECT_NEAR(r->arbol[1]->rama.supTramo.lista[0].contorno[0].punto[0].y, 1.0, 1e-12);
}

// A rectangular vertical duct 0.4 x 0.2 rising from its fan into a
// horizontal 0.4 x 0.2 run along +x (centred on its axis) with the elbow
// the network gives the joint: the vertical duct is turned along the run,
// so its corners stop short of the bend (those on the run's side at the
// run's bottom less r, the far ones at its top less r and the larger side
// W = 0.4), and the run starts past it, every corner at 0.2 + r from the
// duct's axis; nothing warns.  Turned 45 degrees the joint is one the
// surfaces do not model.
TEST_F(Superficies, UnCodoVerticalDetieneAmbosTramosAntesDelGiro)
{
    const uint16_t a = punto(0, 0), b = punto(4, 0);
    conductoVert_t *v = vertical(a, 0, 1, COND_RECTANGULAR, 0.4, 0.2);
    v->planta[0].valor[0] = {ELEM_VENTILADOR, valor(1000.0)};
    cond_seccion_horz_t *h = horizontal(1, a, b, COND_RECTANGULAR, 0.4, 0.2);
    h->entero_1 = 0;
    h->valor[1] = {ELEM_DIFUSOR, valor(100.0)};
    EXPECT_EQ(construye_superficies(), 0u);
    const cond_arbol_t *V = inst.arbol[0];
    ASSERT_EQ(V->numArboles, 1);
    ASSERT_EQ(V->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_CODO);
    const double r = V->rama.seccion.elem_extremo.datos.codo.radio;
    const cond_rama_t &H = V->arbol[0]->rama;
    double x, y, z;
    arbobra_posicion_nudo(H.inic, &o, &x, &y, &z);
    const double zt = z + 0.1, zb = z - 0.1, W = 0.4;
    ASSERT_EQ(V->rama.supTramo.numero, 4);
    const double alturas[4] = {zt - r - W, zb - r, zb - r, zt - r - W};   // V's end corners 1..4
    for (int k = 0; k < 4; k++) {
        const cond_contorno_t &c = V->rama.supTramo.lista[k].contorno[0];
        EXPECT_NEAR(c.punto[1].z, alturas[k], 1e-9) << k;
        EXPECT_NEAR(c.punto[1].x, c.punto[0].x, 1e-12) << k;   // plan positions kept
    }
    ASSERT_EQ(H.supTramo.numero, 4);
    for (int k = 0; k < 4; k++) {
        const cond_contorno_t &c = H.supTramo.lista[k].contorno[0];
        EXPECT_NEAR(c.punto[0].x, 0.2 + r, 1e-9) << k;
        EXPECT_NEAR(c.punto[0].z, (k == 0 || k == 3) ? zt : zb, 1e-9) << k;
    }

    cond_libera_instalacion(&inst);
    cond_inicia_instalacion(&inst);
    o.conductoVert[0].giro = M_PI / 4;
    EXPECT_EQ(construye(), 0);
    const std::vector<std::string> avisos = prueba_informes([&] { arbobra_construye_superficies(&o, &inst); });
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_NE(avisos[0].find("Origen de rama desconocido"), std::string::npos) << avisos[0];
    EXPECT_NE(avisos[1].find("Extremo de rama vertical desconocido"), std::string::npos) << avisos[1];
}

// A run from its fan at (4, 0) rising at (0, 0) into a vertical duct up to
// a diffuser: the run's fitting warns (the vertical elbow has no surfaces),
// while its end corners stop at 0.2 + r from the duct's axis and the duct
// starts above the run's top.
TEST_F(Superficies, UnTramoQueSubeAUnConductoVerticalSeDetieneAntesDelGiro)
{
    const uint16_t a = punto(0, 0), b = punto(4, 0);
    cond_seccion_horz_t *h = horizontal(1, b, a, COND_RECTANGULAR, 0.4, 0.2);
    h->entero_1 = 0;
    h->valor[0] = {ELEM_VENTILADOR, valor(1000.0)};
    conductoVert_t *v = vertical(a, 1, 2, COND_RECTANGULAR, 0.4, 0.2);
    v->planta[v->numPlantas - 1].valor[1] = {ELEM_DIFUSOR, valor(100.0)};
    EXPECT_EQ(construye(), 0);
    const std::vector<std::string> avisos = prueba_informes([&] { arbobra_construye_superficies(&o, &inst); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("de conductos no contemplada"), std::string::npos) << avisos[0];
    const cond_arbol_t *H = inst.arbol[0];
    ASSERT_EQ(H->numArboles, 1);
    const double r = H->rama.seccion.elem_extremo.datos.codo.radio;
    double x, y, z;
    arbobra_posicion_nudo(H->rama.final, &o, &x, &y, &z);
    for (int k = 0; k < 4; k++) EXPECT_NEAR(H->rama.supTramo.lista[k].contorno[0].punto[1].x, 0.2 + r, 1e-9) << k;
    const cond_rama_t &V = H->arbol[0]->rama;
    for (int k = 0; k < 4; k++) EXPECT_GT(V.supTramo.lista[k].contorno[0].punto[0].z, z + 0.1 + r - 1e-9) << k;
}

// The visible-surface pass hands the 3D viewer's removal one polygon a
// surface, trees in order, a node's straight piece then its fitting,
// parents before children (here the trunk of a tee, then its two branches
// in order), and takes back what it answers; without the removal (it says
// "not available") and after a failed one nothing is left.
struct Ocultacion {
    static std::vector<double> &vistos()
    {
        static std::vector<double> v;
        return v;
    }
    static BOOL bien;
    // Records each polygon's first x and gives back the first polygon.
    static BOOL oculta(const cond_superficies_t *e, cond_superficies_t *r)
    {
        for (uint16_t k = 0; k < e->numero; k++) vistos().push_back(e->lista[k].contorno[0].punto[0].x);
        if (e->numero > 0) {
            const cond_superficies_t una{1, &e->lista[0]};
            r->lista = (cond_superficie_t *)mem_calloc(1, sizeof(cond_superficie_t));
            r->numero = 1;
            r->lista[0].numContornos = 1;
            r->lista[0].contorno = (cond_contorno_t *)mem_calloc(1, sizeof(cond_contorno_t));
            r->lista[0].contorno[0].numPuntos = una.lista[0].contorno[0].numPuntos;
            r->lista[0].contorno[0].punto =
                (cond_punto3d_t *)mem_calloc(r->lista[0].contorno[0].numPuntos, sizeof(cond_punto3d_t));
            for (uint16_t i = 0; i < r->lista[0].contorno[0].numPuntos; i++)
                r->lista[0].contorno[0].punto[i] = una.lista[0].contorno[0].punto[i];
        }
        return bien;
    }
};
BOOL Ocultacion::bien = CIERTO;

TEST_F(Superficies, LasVisiblesSonLasQueDejaElOcultadoDelVisor3D)
{
    const uint16_t a = punto(0, 0), b = punto(3, 0), c = punto(6, 0), d = punto(3, 3);
    cond_seccion_horz_t *t = horizontal(1, a, b, COND_RECTANGULAR, 0.4, 0.2);
    t->valor[0] = {ELEM_VENTILADOR, valor(1000.0)};
    t->entero_1 = 0;
    for (uint16_t x : {c, d}) {
        cond_seccion_horz_t *h = horizontal(1, b, x, COND_RECTANGULAR, 0.3, 0.2);
        h->valor[1] = {ELEM_DIFUSOR, valor(100.0)};
        h->entero_1 = 0;
    }
    EXPECT_EQ(construye(), 0);
    prueba_informes([&] { arbobra_construye_superficies(&o, &inst); });
    const cond_arbol_t *r = inst.arbol[0];
    std::vector<double> esperados;
    for (const cond_arbol_t *n : std::vector<const cond_arbol_t *>{r, r->arbol[0], r->arbol[1]})
        for (uint16_t k = 0; k < n->rama.supTramo.numero; k++)
            esperados.push_back(n->rama.supTramo.lista[k].contorno[0].punto[0].x);
    ASSERT_EQ(esperados.size(), 12u);

    cond_superficies_t v{};
    arbsup3d_registra_ocultacion(nullptr);
    EXPECT_FALSE(arbsup3d_superficies_visibles(&inst, &v));   // its box: TRABEX's row 19 session
    EXPECT_EQ(v.numero, 0);

    arbsup3d_registra_ocultacion(Ocultacion::oculta);
    Ocultacion::vistos().clear();
    Ocultacion::bien = CIERTO;
    ASSERT_TRUE(arbsup3d_superficies_visibles(&inst, &v));
    EXPECT_EQ(Ocultacion::vistos(), esperados);
    ASSERT_EQ(v.numero, 1);
    EXPECT_EQ(v.lista[0].contorno[0].punto[0].x, esperados[0]);
    cond_libera_superficies(&v);

    Ocultacion::bien = FALSO;
    EXPECT_FALSE(arbsup3d_superficies_visibles(&inst, &v));
    EXPECT_EQ(v.numero, 0);
    EXPECT_EQ(v.lista, nullptr);
    arbsup3d_registra_ocultacion(nullptr);
}

}  // namespace
