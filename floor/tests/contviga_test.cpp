// Tests of beam outlines and of the encounters of beams with columns and
// beams, on hand-computed corners and points.
#include "contviga.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "prueba_informes.h"
#include "prueba_planta.h"
#include "velkspy.h"
#include "vigageo.h"

namespace {

::testing::AssertionResult Cerca(const punto_t *p, double x, double y, double tol = 1e-6)
{
    if (p == nullptr) return ::testing::AssertionFailure() << "ningun punto, se esperaba (" << x << ", " << y << ")";
    if (std::fabs(p->x - x) > tol || std::fabs(p->y - y) > tol)
        return ::testing::AssertionFailure() << "(" << p->x << ", " << p->y << ") frente a (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}
#define CERCA(p, x, y) EXPECT_TRUE(Cerca((p), (x), (y)))

// Takes the point returned and tells where it is (or that there is none).
::testing::AssertionResult Toma(punto_t *p, bool esperado, double x = 0, double y = 0)
{
    ::testing::AssertionResult r = ::testing::AssertionSuccess();
    if (!esperado && p != nullptr) r = ::testing::AssertionFailure() << "(" << p->x << ", " << p->y << ") sin esperarlo";
    else if (esperado) r = Cerca(p, x, y);
    if (p != nullptr) p_libera(p);
    return r;
}

class Contornos : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
    }
    // A rectangular column record of half-sides hx, hy centred at (x, y),
    // turned by ang, with its outline; it belongs to the floor.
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
    apoyo_t *libre(double x, double y) { return apoyo(APO_NADA, x, y); }
};

TEST(Contorno, EsquinasDeUnEje)
{
    const double r = std::sqrt(0.5) * 0.1;
    struct caso {
        const char *nombre;
        double ox, oy, ex, ey, izq, der;
        double oi[2], od[2], ei[2], ed[2];
    } casos[] = {
        {"asimetrico", 0, 0, 5, 0, 0.30, 0.10, {0, 0.30}, {0, -0.10}, {5, 0.30}, {5, -0.10}},
        {"ancho nulo", 0, 0, 4, 0, 0, 0, {0, 0.0005}, {0, -0.0005}, {4, 0.0005}, {4, -0.0005}},
        {"solo un lado", 0, 0, 0, -2, 0.2, 0, {0.2, 0}, {0, 0}, {0.2, -2}, {0, -2}},
        {"a 45 grados", 0, 0, 1, 1, 0.1, 0.1, {-r, r}, {r, -r}, {1 - r, 1 + r}, {1 + r, 1 - r}},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        punto_t o{c.ox, c.oy}, e{c.ex, c.ey}, oi, od, ei, ed;
        cv_contorno_viga(&o, &e, c.izq, c.der, &oi, &od, &ei, &ed);
        CERCA(&oi, c.oi[0], c.oi[1]);
        CERCA(&od, c.od[0], c.od[1]);
        CERCA(&ei, c.ei[0], c.ei[1]);
        CERCA(&ed, c.ed[0], c.ed[1]);
    }
}

// An axis of no length: the report of the segment and four corners on its
// point, never corners that are not numbers.
class ContornoCatalogo : public PruebaCatalogoActual {};
TEST_F(ContornoCatalogo, EjeSinLongitud)
{
    punto_t o{2, 3}, oi, od, ei, ed;
    auto cajas = prueba_informes([&] { cv_contorno_viga(&o, &o, 0.2, 0.1, &oi, &od, &ei, &ed); });
    EXPECT_EQ(cajas.size(), 1u);
    for (const punto_t *p : {&oi, &od, &ei, &ed}) CERCA(p, 2, 3);
}

TEST(Contorno, PuntoEnFranja)
{
    const punto_t po[2] = {{0, 0.3}, {0, -0.1}}, pe[2] = {{5, 0.3}, {5, -0.1}};
    struct caso {
        double x, y;
        bool dentro;
    } casos[] = {
        {2, 0, true}, {2, 0.3, true},   // on an edge line
        {-7, 0.2, true},                // the band runs beyond the ends
        {2, 0.31, false}, {2, -0.2, false},
    };
    for (const caso &c : casos) {
        punto_t p{c.x, c.y};
        EXPECT_EQ((bool)cv_punto_en_franja(&p, po, pe), c.dentro) << c.x << ", " << c.y;
    }
}

TEST(Contorno, EjeCentrado)
{
    struct caso {
        double d1, d2, d3, d4;
        double desplazamiento;
    } casos[] = {
        {0.30, 0, 0.10, 0, 0.10},
        {0.00008, 0, 0, 0, 0.0},   // a shift of 0.00004 copies the points
        {0.10, 0.30, 0.20, 0.20, -0.10},
    };
    for (const caso &c : casos) {
        punto_t o{0, 0}, e{5, 0};
        punto_t *on = nullptr, *en = nullptr;
        cv_eje_centrado(&o, &e, c.d1, c.d2, c.d3, c.d4, 1.0, 0.0, &on, &en);
        CERCA(on, 0, c.desplazamiento);
        CERCA(en, 5, c.desplazamiento);
        p_libera(on);
        p_libera(en);
    }
}

// Stored outlines: kept when usable, computed again when forced or when an
// edge has coincident ends; the validity of the stored ones.
TEST_F(Contornos, ContornoGuardado)
{
    viga_t *vi = viga(VPLANA, 0.4, {libre(0, 0), libre(4, 0)});
    auto guarda = [&](punto_t a, punto_t b, punto_t c, punto_t d) {
        punto_t *o = (punto_t *)mem_malloc(2 * sizeof(punto_t)), *e = (punto_t *)mem_malloc(2 * sizeof(punto_t));
        o[0] = a, o[1] = b, e[0] = c, e[1] = d;
        mem_free(vi_asigna_puntos_org(o, 2, vi));
        mem_free(vi_asigna_puntos_ext(e, 2, vi));
    };
    EXPECT_TRUE(cv_contorno_valido(vi));   // none stored
    guarda({0, 0.3}, {0, -0.3}, {4, 0.3}, {4, -0.3});
    EXPECT_TRUE(cv_contorno_valido(vi));
    punto_t *po, *pe;
    EXPECT_FALSE(cv_contorno_de_viga(vi, FALSO, &po, &pe));
    EXPECT_EQ(po, vi_puntos_org(vi));
    ASSERT_TRUE(cv_contorno_de_viga(vi, CIERTO, &po, &pe));
    CERCA(&po[0], 0, 0.2);
    CERCA(&pe[1], 4, -0.2);
    mem_free(po);
    mem_free(pe);
    punto_t p{2, 0.25};
    EXPECT_TRUE(cv_punto_en_franja_viga(&p, vi, FALSO));
    EXPECT_FALSE(cv_punto_en_franja_viga(&p, vi, CIERTO));
    EXPECT_TRUE(cv_punto_en_contorno_viga(&p, vi));
    punto_t fuera{4.5, 0};
    EXPECT_FALSE(cv_punto_en_contorno_viga(&fuera, vi));
    EXPECT_TRUE(cv_punto_en_franja_viga(&fuera, vi, FALSO));
    EXPECT_FALSE(cv_punto_en_viga(&fuera, vi));

    guarda({0, -0.3}, {0, 0.3}, {4, -0.3}, {4, 0.3});   // edges swapped
    EXPECT_FALSE(cv_contorno_valido(vi));
    guarda({0, 0.3}, {0, -0.3}, {0, 0.3}, {4, -0.3});   // left edge of no length
    EXPECT_FALSE(cv_contorno_valido(vi));
    ASSERT_TRUE(cv_contorno_de_viga(vi, FALSO, &po, &pe));
    CERCA(&pe[0], 4, 0.2);
    mem_free(po);
    mem_free(pe);
    INVARIANTES_PLANTA(pl_);
}

// The end of a beam along x resting at (0, 0) on a beam at angle a: the
// corners move along their edges onto the normal of the supporting beam
// only when the two are less than 60 degrees from parallel.
TEST_F(Contornos, RecorteEnApoyoOblicuo)
{
    struct caso {
        double grados;
        int8_t tipo;
        double izq[2], der[2];
    } casos[] = {
        {90, APO_VIGA, {0, 0.15}, {0, -0.15}},
        {120, APO_VIGA, {0, 0.15}, {0, -0.15}},     // 30 degrees from perpendicular
        {121, APO_VIGA, {0.15 * std::tan(59 * M_PI / 180), 0.15}, {0, -0.15}},
        {45, APO_VIGA, {0, 0.15}, {0.15, -0.15}},   // the other corner falls off its edge
        {45, APO_NADA, {0, 0.15}, {0, -0.15}},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.grados);
        const double a = c.grados * M_PI / 180;
        apoyo_t *ap = apoyo(c.tipo, 0, 0);
        viga_t *soporte = viga(VPLANA, 0.3, {libre(-std::cos(a), -std::sin(a)), ap, libre(std::cos(a), std::sin(a))});
        punto_t ext[2] = {{0, 0.15}, {0, -0.15}}, otro[2] = {{5, 0.15}, {5, -0.15}};
        punto_t p{0, 0};
        cv_recorta_contorno_en_apoyo(ext, otro, &p, ap, NULL, soporte);
        CERCA(&ext[0], c.izq[0], c.izq[1]);
        CERCA(&ext[1], c.der[0], c.der[1]);
    }
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Contornos, EncuentroNoAlineado)
{
    struct caso {
        const char *nombre;
        double fx, fy;   // far end of the second beam (the first from (-3, 0))
        double ancho2;
        double px, py;
        bool esperado;
    } casos[] = {
        {"colineales, fuera del apoyo", 3, 0, 0.3, 0.1, 0, false},
        {"colineales, en el apoyo", 3, 0, 0.3, 0, 0, true},
        {"a 90 grados, en ambas franjas", 0, 3, 0.3, 0.05, 0.05, true},
        {"a 90 grados, en una franja", 0, 3, 0.3, 1, 0.05, false},
        {"a 150 grados, casi alineadas", 3, 1.7320508, 0.3, 0.1, 0.0, false},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
        viga(VPLANA, 0.3, {libre(-3, 0), ap});
        viga(VPLANA, c.ancho2, {ap, libre(c.fx, c.fy)});
        punto_t p{c.px, c.py};
        EXPECT_EQ((bool)cv_encuentro_no_alineado(&p, ap, FALSO, NULL), c.esperado);
    }
    // A single beam, a column support.
    apoyo_t *solo = apoyo(APO_VIGA, 10, 0);
    viga(VPLANA, 0.3, {libre(7, 0), solo});
    punto_t p{10, 0};
    EXPECT_FALSE(cv_encuentro_no_alineado(&p, solo, FALSO, NULL));
    bigpilar_t *bp = columna(20, 0, 0.2, 0.2);
    viga(VPLANA, 0.3, {libre(17, 0), bp});
    apoyo_t *apPilar = vi_apoyo_origen(viga(VPLANA, 0.3, {bp, libre(20, 3)}));
    punto_t q{20, 0};
    EXPECT_FALSE(cv_encuentro_no_alineado(&q, apPilar, FALSO, NULL));
    INVARIANTES_PLANTA(pl_);
}

// Where the axis of a beam along y = 0 meets a 0.4 column centred at
// (2, cy): the axis crossing, the foot of an edge crossing, the foot of the
// centre, or with cerca the nearest crossings.
TEST_F(Contornos, EncuentroConPilar)
{
    struct caso {
        const char *nombre;
        double cy;
        bool cerca;
        bool hay;
        double x;
    } casos[] = {
        {"eje cruzado", 0, false, true, 2.0},
        {"eje cruzado, el corte cercano", 0, true, true, 1.8},
        {"el borde toca", 0.3, false, true, 2.0},
        {"el borde toca, cerca", 0.3, true, true, 1.8},
        {"sin contacto: el pie del centro", 0.5, false, true, 2.0},
        {"sin contacto, cerca: la franja del centro", 0.5, true, true, 1.8},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        bigpilar_t *bp = columna(2, c.cy, 0.2, 0.2);
        punto_t o{0, 0}, e{5, 0};
        EXPECT_TRUE(Toma(cv_encuentro_pilar(&o, &e, 0.15, 0.15, bp, c.cerca ? CIERTO : FALSO), c.hay, c.x, 0));
        if (!c.cerca) {
            EXPECT_TRUE(Toma(cv_encuentro_pilar_medio(&o, &e, 0.15, 0.15, bp), c.hay, c.x, 0));
        }
    }
    // Nearest of two crossings to p, and none.
    bigpilar_t *bp = columna(10, 0, 0.2, 0.2);
    punto_t p{15, 0}, q{12, 0}, r{15, 1}, s{12, 1};
    EXPECT_TRUE(Toma(cv_corte_pilar_cercano(&p, &q, bp), true, 10.2, 0));
    EXPECT_TRUE(Toma(cv_corte_pilar_cercano(&r, &s, bp), false));
}

// The end p of a beam against a beam along x = 0 of half-width 0.15.
TEST_F(Contornos, ApoyoEnViga)
{
    struct caso {
        const char *nombre;
        double px, py, qx, qy;
        bool hay;
        double x, y;
    } casos[] = {
        {"a 0.15 del eje", 0.15, 1, 5, 1, true, 0, 1},
        {"a 0.20 del eje", 0.20, 1, 5, 1, false, 0, 0},
        {"al otro lado", -0.15, 1, -5, 2, true, 0, 1.0 - 0.15 / 4.85},
        {"fuera del tramo", 0.1, 4, 5, 4, false, 0, 0},
        {"a lo largo de la otra", 0.1, -1, 0.1, 1, false, 0, 0},
    };
    const punto_t r{0, -3}, s{0, 3};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        viga_t *vi = viga(VPLANA, 0.3, {libre(c.px, c.py), libre(c.qx, c.qy)});
        punto_t p{c.px, c.py}, q{c.qx, c.qy};
        EXPECT_TRUE(Toma(cv_apoyo_en_viga(&p, &q, vi, &r, &s, 0.15, 0.15, 1, 1), c.hay, c.x, c.y));
        // Seen from the other end the same beam.
        if (c.hay) {
            EXPECT_TRUE(Toma(cv_apoyo_en_viga(&q, &p, vi, &r, &s, 0.15, 0.15, 1, 1), false));
        }
    }
    INVARIANTES_PLANTA(pl_);
}

// A beam from column A to column B crosses C on its way; the columns it
// rests on do not count, nor one beside its band.
TEST_F(Contornos, CruceDeOtrosPilares)
{
    bigpilar_t *a = columna(0, 0, 0.2, 0.2), *b = columna(6, 0, 0.2, 0.2);
    bigpilar_t *lado = columna(3, 0.5, 0.2, 0.2);
    viga_t *vi = viga(VPLANA, 0.3, {a, b});
    EXPECT_FALSE(cv_viga_cruza_otro_pilar(vi, NULL, NULL, pl_->pilares));
    bigpilar_t *c = columna(3, 0.3, 0.2, 0.2);   // its edge reaches the band
    EXPECT_TRUE(cv_viga_cruza_otro_pilar(vi, NULL, NULL, pl_->pilares));
    punto_t o{0, 0}, e{2.5, 0};
    EXPECT_FALSE(cv_viga_cruza_otro_pilar(vi, &o, &e, pl_->pilares));   // a shorter axis stops before it
    const punto_t po[2] = {{0, 0.15}, {0, -0.15}}, pe[2] = {{6, 0.15}, {6, -0.15}};
    EXPECT_TRUE(cv_pilar_fuera_de_franja(po, pe, lado));
    EXPECT_FALSE(cv_pilar_fuera_de_franja(po, pe, c));
    punto_t p{0, 0}, q{6, 0};
    EXPECT_EQ(cv_primer_pilar_cortado(&p, &q, pl_->pilares), a);
    INVARIANTES_PLANTA(pl_);
}

// A beam being built from a free end at (1.5, 0) towards a free end at (5, 0):
// the origin edge inside a column turns the origin into a column support on
// its face; a column that the band does not reach leaves it alone.
TEST_F(Contornos, ApoyosEnPilares)
{
    struct caso {
        const char *nombre;
        double cx, cy, h;
        bool pilar;
        double x;
    } casos[] = {
        {"el borde del extremo cruza el pilar", 1.5, 0, 0.1, true, 1.5},
        {"el borde del extremo toca el pilar por un lado", 1.5, 0.3, 0.2, true, 1.5},
        {"ningun pilar en el extremo", 0, 0, 0.2, false, 0},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        bigpilar_t *bp = columna(c.cx, c.cy, c.h, c.h);
        apoyo_t *org = apoyo(APO_NADA, 1.5, 0), *ext = apoyo(APO_NADA, 5, 0);
        apoyo_t *o = org, *e = ext;
        int8_t to = APO_NADA, te = APO_NADA;
        cv_apoyos_en_pilares(&o, &e, NULL, NULL, &to, &te, NULL, NULL, 0.15, 0.15, CIERTO, CIERTO, CIERTO, pl_);
        EXPECT_EQ(to == APO_PILAR, c.pilar);
        EXPECT_EQ(te, APO_NADA);
        EXPECT_EQ(e, ext);
        if (c.pilar) {
            EXPECT_EQ(ap_elemento(o), bp);
            CERCA(ap_punto(o), c.x, 0);
            ap_libera(o);
        } else {
            EXPECT_EQ(o, org);
            ap_libera(org);
        }
        ap_libera(ext);
    }
}

// Two beams leaving a 0.4 column at the origin, each from its end there.
TEST_F(Contornos, VigasQueChocanEnPilar)
{
    bigpilar_t *bp = columna(0, 0, 0.2, 0.2);
    struct caso {
        const char *nombre;
        double p2x, p2y, q2x, q2y;
        bool choca;
    } casos[] = {
        {"ejes que se cortan en el pilar", 0, 0, 0, 5, false},
        {"convergentes fuera del pilar", 0, 0.1, 10, -0.7, true},
        {"paralelas", 0, 0.1, 10, 0.1, false},
    };
    const punto_t p1{0, 0}, q1{10, 0};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        punto_t p2{c.p2x, c.p2y}, q2{c.q2x, c.q2y};
        EXPECT_EQ((bool)cv_vigas_chocan_en_pilar(&p1, &q1, 0.15, 0.15, &p2, &q2, 0.15, 0.15, bp, NULL, NULL), c.choca);
    }
}

}   // namespace

namespace {

// A wall beam of job wall id with the wall's widths left and right of the
// beam axis.
datosSeccionViga seccion_muro(uint16_t id, double izq, double der)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VMURO_OBRA;
    vsec_inicia_muro(&s, id);
    s.ancho = izq + der;
    s.datos->anchoIzq = izq;
    s.datos->anchoDer = der;
    return s;
}

// Where a wall beam ends at a support shared with other wall beams: an L
// corner takes the crossing of the wall axes, collinear walls the support
// point, and walls whose axes run parallel (they never cross) the support
// point too, never a point of no value.
TEST_F(Contornos, ExtremoDeMuroEnApoyo)
{
    struct Caso {
        const char *nombre;
        double bx0, by0, bx1, by1;   // the second wall beam
        double izqA, derA;           // the first one's widths (along (0,0)-(5,0))
        double xA, yA, xB, yB;       // where each ends at (5, 0)
    } casos[] = {
        {"esquina centrada", 5, 0, 5, 5, 0.15, 0.15, 5, 0, 5, 0},
        {"esquina con el primer eje desplazado", 5, 0, 5, 5, 0.20, 0.10, 5, 0, 5, 0.05},
        {"alineados", 5, 0, 10, 0, 0.20, 0.10, 5, 0, 5, 0},
        {"paralelos hacia el mismo lado", 0, 0, 5, 0, 0.20, 0.10, 5, 0, 5, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        apoyo_t *s = apoyo(APO_VIGA, 5, 0);
        viga_t *a = viga(seccion_muro(1, c.izqA, c.derA), {libre(0, 0), s});
        viga_t *b = c.bx0 == 5 ? viga(seccion_muro(2, 0.15, 0.15), {s, libre(c.bx1, c.by1)})
                               : viga(seccion_muro(2, 0.15, 0.15), {libre(c.bx0, c.by0), s});
        BOOL pasante = CIERTO;
        EXPECT_TRUE(Toma(cv_extremo_muro_en_apoyo(s, a, &vdefObra, &pasante), true, c.xA, c.yA));
        EXPECT_FALSE(pasante);
        EXPECT_TRUE(Toma(cv_extremo_muro_en_apoyo(s, b, &vdefObra, NULL), true, c.xB, c.yB));
    }
}

}   // namespace
