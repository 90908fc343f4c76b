// Tests of the ends of beams at columns: the node on the column face, the
// support width, entry and exit points, and the beam lists of the reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "contviga.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_pilar.h"
#include "glpilar.h"
#include "obragrup.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vigcota.h"
#include "vdefobra.h"
#include "vikpilar.h"

namespace {

::testing::AssertionResult Cerca(const punto_t *p, double x, double y, double tol = 1e-6)
{
    if (p == nullptr) return ::testing::AssertionFailure() << "ningun punto, se esperaba (" << x << ", " << y << ")";
    if (std::fabs(p->x - x) > tol || std::fabs(p->y - y) > tol)
        return ::testing::AssertionFailure() << "(" << p->x << ", " << p->y << ") frente a (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

class NudosEnPilares : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        anyade_grupo(1);   // group 3, one floor
        planta();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        // The covers that the effective depth of a beam takes off.
        vdef_asigna_sep_min_barras(1);
        vdef_calcula_recubrimientos();
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    // A rectangular record of half-sides hx, hy at (x, y) turned by ang.
    bigpilar_t *columna(double x, double y, double hx, double hy, double ang = 0.0)
    {
        poligono_t *pg = pg_crea();
        const double c = std::cos(ang), s = std::sin(ang);
        const double esq[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        for (auto &e : esq) pg_anade_vertice(p_crea(x + c * e[0] - s * e[1], y + s * e[0] + c * e[1]), pg);
        bigpilar_t *bp = bp_crea_de_pantalla(pg, (uint16_t)(l_longitud(pl_->pilares) + 1), 1, x, y, 2 * hx, 2 * hy, ang);
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
    // A column line of the job at (x, y) from group gpi to gpf, every storey
    // with the piece pieza() gives; its record at the floor of group 1.
    bigpilar_t *linea(double x, double y, uint16_t gpi, uint16_t gpf, const std::function<descpiez_t *()> &pieza)
    {
        obra_t *o = &vdefObra;
        o->pilar = (pilar_t *)mem_realloc(o->pilar, (o->numPilares + 1u) * sizeof(pilar_t));
        pilar_t *p = &o->pilar[o->numPilares];
        memset(p, 0, sizeof *p);
        p->ref = cad_formato("P%u", o->numPilares + 1u);
        p->cimentacion_o_apeo = 'C';
        p->gpi = gpi;
        p->gpf = gpf;
        obra_plantas_de_grupos(o, gpi, gpf, &p->primeraPlanta, &p->numPlantas);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            p->planta[k].pieza = pieza();
            p->planta[k].tramos.numTramos = 1;
            p->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
        p->punto = prueba_anyade_punto(o->puntos, x, y);
        const uint16_t gl = ++o->numPilares;
        const uint16_t f = (uint16_t)(obra_primera_planta_grupo(o, 1) + obra_numplantas_grupo(o, 1) - 1);
        bigpilar_t *bp = bp_crea(vik_poligono_pilar(&o->pilar[gl - 1], f, o), gl, (int16_t)f);
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
    // A beam of width ancho (0.6 deep) from a support of the column at the
    // origin along +x.
    viga_t *viga_x(double ancho, bigpilar_t *bp)
    {
        return viga(VT_CANTOF, ancho, {ap_crea(APO_PILAR, p_crea(0, 0), bp), apoyo(APO_NADA, 5, 0)}, 0.6);
    }
    punto_t *nodo(viga_t *vi, bigpilar_t *bp, double angulo, double *ancho = nullptr, punto_t *cara[2] = nullptr)
    {
        const punto_t ext{0, 0}, opuesto{5, 0};
        return odc_punto_encuentro(&opuesto, &ext, vi, bp, angulo, 1.0, 0.0, cara, CIERTO, pl_, ancho, FALSO, NULL,
                                   FALSO);
    }
    std::string mensajes(const std::function<void()> &f)
    {
        const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        std::filesystem::remove(lst);
        unidad.pon("VELKTEST", "1");
        f();
        unidad.quita("VELKTEST");
        return std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : "";
    }
};

// The node of a beam along +x from a column at the origin, the face hit and
// the width it supports.
TEST_F(NudosEnPilares, NodoYAnchoDeApoyo)
{
    struct caso {
        const char *nombre;
        double hx, hy, giro;
        double anchoViga;
        double nx;
        double anchoApoyo;   // < 0: the column's width plus the allowance
    } casos[] = {
        {"alineada y centrada, mas estrecha", 0.2, 0.2, 0, 0.3, 0.2, 0.3},
        {"mas ancha: el pilar y las holguras", 0.2, 0.2, 0, 0.5, 0.2, 0.5},
        {"mucho mas ancha: holguras de medio canto util", 0.2, 0.2, 0, 2.0, 0.2, -1},
        {"girado 45 grados, esquina hacia la viga", 0.2, 0.2, M_PI / 4, 0.3, std::sqrt(0.08) - 0.2, 0.3},
        {"girado 5 grados: no esviado", 0.2, 0.2, 5 * M_PI / 180, 0.3, -1, 0.3},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        bigpilar_t *bp = columna(0, 0, c.hx, c.hy, c.giro);
        viga_t *vi = viga_x(c.anchoViga, bp);
        double ancho = -7;
        punto_t *cara[2] = {nullptr, nullptr};
        punto_t *n = nodo(vi, bp, 0.0, &ancho, cara);
        // A column turned a little: its face line crossed by the axis.
        const double nx = c.nx >= 0 ? c.nx : (0.2 - 0.0) / std::cos(c.giro);
        EXPECT_TRUE(Cerca(n, nx, 0));
        const double esperado = c.anchoApoyo >= 0 ? c.anchoApoyo : 0.4 + 2 * (vi_canto_util(pl_, vi) / 2);
        EXPECT_NEAR(ancho, esperado, 1e-6);
        if (c.giro == 0) {
            EXPECT_TRUE(Cerca(cara[0], 0.2, -0.2));
            EXPECT_TRUE(Cerca(cara[1], 0.2, 0.2));
        }
        for (punto_t *p : {n, cara[0], cara[1]})
            if (p != nullptr) p_libera(p);
        INVARIANTES_PLANTA(pl_);
    }
}

// A beam that passes beside a column with one corner of the facing side in
// its width: the foot of that corner, or under NUDO_VP the foot of the side
// line's crossing with that face.
TEST_F(NudosEnPilares, UnaEsquinaDentroDeLaViga)
{
    const double giro = 5 * M_PI / 180, c = std::cos(giro), s = std::sin(giro);
    // Column of half-side 0.1 at (0, 0.25), beam 0.6 wide along +x.
    auto vertice = [&](double lx, double ly) { return punto_t{c * lx - s * ly, 0.25 + s * lx + c * ly}; };
    const punto_t esquina = vertice(0.1, -0.1), otra = vertice(0.1, 0.1);
    // The side line y = 0.3 on the face from esquina to otra.
    const double t = (0.3 - esquina.y) / (otra.y - esquina.y);
    const double xLado = esquina.x + t * (otra.x - esquina.x);
    for (bool nudoVp : {false, true}) {
        SCOPED_TRACE(nudoVp ? "NUDO_VP" : "sin NUDO_VP");
        planta();
        EntornoPrueba entorno("NUDO_VP", nudoVp ? "1" : nullptr);
        bigpilar_t *bp = columna(0, 0.25, 0.1, 0.1, giro);
        viga_t *vi = viga_x(0.6, bp);
        punto_t *n = nodo(vi, bp, 0.0);
        EXPECT_TRUE(Cerca(n, nudoVp ? xLado : esquina.x, 0));
        if (n != nullptr) p_libera(n);
    }
}

TEST_F(NudosEnPilares, PuntosParaPunzonamiento)
{
    bigpilar_t *bp = columna(1, 1, 0.3, 0.1);
    punto_t *p[2] = {nullptr, nullptr};
    odc_puntos_para_punzonamiento(bp, NULL, 0.0, 1.0, 0.0, p);
    EXPECT_TRUE(Cerca(p[0], 0.7, 0.9));   // farthest right of +x, first vertex on ties
    EXPECT_TRUE(Cerca(p[1], 1.3, 1.1));
    for (punto_t *q : p)
        if (q != nullptr) p_libera(q);
    punto_t r;
    const punto_t a{1, 1}, q{0, 0};
    odc_simetrico(&a, &q, 1, 0, &r);
    EXPECT_TRUE(Cerca(&r, 1, -1));
}

// A circular column counts as the square of equal area turned with the beam.
TEST_F(NudosEnPilares, PilarCircular)
{
    bigpilar_t *bp = linea(0, 0, 0, 3, [] { return descpiez_crea_hormigon_circular(0.4); });
    ASSERT_TRUE(bp_es_circ(bp));
    const double lado = std::sqrt(M_PI) * 0.2;
    poligono_t *cuad = odc_cuadrado_equivalente(bp, M_PI / 6);
    ASSERT_EQ(pg_caras(cuad), 4);
    EXPECT_NEAR(std::fabs(pg_area(cuad)), lado * lado, 1e-9);
    EXPECT_NEAR(p_angulo(pg_vertice(1, cuad), pg_vertice(2, cuad)), M_PI / 6, 1e-9);
    pg_libera(cuad);
    viga_t *vi = viga_x(0.3, bp);
    double ancho = 0;
    punto_t *n = nodo(vi, bp, 0.0, &ancho);
    EXPECT_TRUE(Cerca(n, lado / 2, 0));
    EXPECT_NEAR(ancho, 0.3, 1e-6);
    if (n != nullptr) p_libera(n);
}

// Entry and exit through a column; the points on the column of the floor
// above only when the column goes on above the group.
TEST_F(NudosEnPilares, EntradaYSalida)
{
    struct caso {
        const char *nombre;
        uint16_t gpf;
        bool arriba;
    } casos[] = {{"sigue encima", 3, true}, {"no sigue encima", 1, false}};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        bigpilar_t *bp = linea(0, 0, 0, c.gpf, [] { return descpiez_crea_hormigon_rectangular(0.4, 0.4); });
        viga_t *vi = viga_x(0.3, bp);
        const punto_t ext{0, 0}, opuesto{5, 0};
        punto_t *salida = nullptr, *ea = nullptr, *sa = nullptr;
        punto_t *entrada = odc_puntos_entrada_salida(&opuesto, &ext, vi, bp, 0.0, 1.0, 0.0, NULL, CIERTO, pl_, NULL,
                                                     &salida, &ea, &sa, &vdefObra, FALSO);
        EXPECT_TRUE(Cerca(entrada, 0.2, 0));
        EXPECT_TRUE(Cerca(salida, -0.2, 0));
        EXPECT_EQ(ea != nullptr, c.arriba);
        EXPECT_EQ(sa != nullptr, c.arriba);
        if (c.arriba) {
            EXPECT_TRUE(Cerca(ea, 0.2, 0));
            EXPECT_TRUE(Cerca(sa, -0.2, 0));
        }
        for (punto_t *p : {entrada, salida, ea, sa})
            if (p != nullptr) p_libera(p);
    }
}

// The beam numbers of a report never run past the buffer: the list ends
// with "..." when the next number does not fit.
TEST_F(NudosEnPilares, ListaDeNumerosDeVigas)
{
    lista_t *todas = l_crear();
    for (int i = 0; i < 12; i++) l_insertar_cola(viga(VPLANA, 0.3, {apoyo(APO_NADA, i, 0), apoyo(APO_NADA, i, 1)}), todas);
    struct caso {
        size_t tam;
        const char *esperado;
    } casos[] = {
        {64, "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"},
        {20, "1, 2, 3, 4, 5, 6..."},
        {6, "1,..."},   // "..." over the end of "1, 2"
        {4, "..."},
    };
    for (const caso &c : casos) {
        std::vector<char> buf(c.tam + 8, 'X');
        odc_lista_numeros_vigas(todas, pl_, buf.data(), c.tam, NULL);
        EXPECT_STREQ(buf.data(), c.esperado) << c.tam;
        EXPECT_EQ(buf[c.tam], 'X');   // nothing written past the size given
    }
    lista_t *otra = l_crear();
    viga_t *fuera = (viga_t *)l_cabeza(todas);
    l_insertar_cola(fuera, otra);
    l_insertar_cola(l_cola(todas), otra);
    char b[16];
    odc_lista_numeros_vigas(otra, pl_, b, sizeof b, NULL);
    EXPECT_STREQ(b, "1, 12");
    EXPECT_EQ(odc_numero_viga(fuera, otra), 1);
    EXPECT_EQ(odc_numero_viga(NULL, otra), 0);

    // The report of beams that do not reach their column.
    bigpilar_t *bp = linea(0, 0, 0, 3, [] { return descpiez_crea_hormigon_rectangular(0.4, 0.4); });
    std::string m = mensajes([&] { odc_aviso_viga_sin_pilar(otra, NULL, pl_, bp, FALSO); });
    EXPECT_NE(m.find(std::string("Las vigas 1, 12 no llegan al pilar ") + bp_nombre(bp)), std::string::npos) << m;
    m = mensajes([&] { odc_aviso_viga_sin_pilar(todas, NULL, pl_, NULL, FALSO); });
    EXPECT_NE(m.find("Las vigas 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 no llegan a su pilar"), std::string::npos) << m;
    l_destruir(otra);
    l_destruir(todas);
}

}   // namespace
