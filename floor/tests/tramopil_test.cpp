// Tests of the column spans at a floor: the merging of beam bands, the spans
// written into the job's column records, the division of long pieces and
// the repair of storeys without height.
#include "tramopil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bigpilar.h"
#include "glpilar.h"
#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "pilares.h"
#include "prueba_informes.h"
#include "prueba_pilar.h"
#include "prueba_planta.h"
#include "vdefobra.h"
#include "vigmuro.h"
#include "vikpilar.h"

namespace {

struct Banda {
    double sup, inf;
    int tipo;
};
std::vector<Banda> bandas(const tramos_pilar_t *t)
{
    std::vector<Banda> r;
    for (uint16_t i = 0; t != nullptr && i < t->numTramos; i++)
        r.push_back({t->tramo[i].cota_superior, t->tramo[i].cota_inferior, t->tramo[i].tipo_tramo});
    return r;
}
::testing::AssertionResult MismasBandas(const std::vector<Banda> &a, const std::vector<Banda> &b)
{
    bool igual = a.size() == b.size();
    for (size_t i = 0; igual && i < a.size(); i++)
        igual = std::fabs(a[i].sup - b[i].sup) < 1e-9 && std::fabs(a[i].inf - b[i].inf) < 1e-9 && a[i].tipo == b[i].tipo;
    if (igual) return ::testing::AssertionSuccess();
    auto texto = [](const std::vector<Banda> &v) {
        std::string s;
        for (const Banda &x : v) s += "(" + std::to_string(x.sup) + ", " + std::to_string(x.inf) + ", " + std::to_string(x.tipo) + ") ";
        return s;
    };
    return ::testing::AssertionFailure() << texto(a) << " frente a " << texto(b);
}

// The fixture's job: group 1 (floor 1), group 2 (floors 2 to 4), group 3
// (floor 5), every storey 3 m high.
class Tramos : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        anyade_grupo(1);
        planta();
        vdef_anota_obra_abierta();
    }
    // Column line from group 0 to group 3 at (x, y), 0.4 square.
    uint16_t linea(double x, double y)
    {
        obra_t *o = &vdefObra;
        pilar_t *p = prueba_linea_pilar(o, x, y, 3, [] { return descpiez_crea_hormigon_rectangular(0.4, 0.4); });
        for (uint16_t k = 0; k < p->numPlantas; k++) p->planta[k].tramos.tramo[0].tipo_tramo = TRAMO_PLANO;
        return ++o->numPilares;
    }
    // The column's record at the floor of group 1.
    bigpilar_t *registro(uint16_t gl)
    {
        obra_t *o = &vdefObra;
        const uint16_t f = vdef_ultima_planta_grupo(1);
        bigpilar_t *bp = bp_crea(vik_poligono_pilar(&o->pilar[gl - 1], f, o), gl, (int16_t)f);
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
    // A beam through the column's support, with its top at sup and depth canto.
    viga_t *viga_en(bigpilar_t *bp, tipoViga_t tipo, double sup, double canto, double dx)
    {
        datosSeccionViga s = seccion(tipo, 0.3, canto);
        s.desnivel = sup;
        return viga(s, {bp, apoyo(APO_NADA, bp->centro.x + dx, bp->centro.y + 3)});
    }
    // Spans of floor f set by hand, lowest first.
    void pon(uint16_t gl, uint16_t f, std::vector<Banda> v)
    {
        tramos_pilar_t *t = gl_tramos_planta(f, gl);
        mem_free(t->tramo);
        t->numTramos = (uint16_t)v.size();
        t->tramo = (tramo_pilar_t *)mem_calloc(v.size(), sizeof(tramo_pilar_t));
        for (size_t i = 0; i < v.size(); i++) t->tramo[i] = {v[i].inf, v[i].sup, v[i].tipo};
    }
};

TEST(TramosBandas, Solape)
{
    struct caso {
        double a, b, c, d;
        bool contacto, solapan;
    } casos[] = {
        {0, -0.5, -0.3, -0.6, true, true},    {0, -0.5, -0.3, -0.6, false, true},
        {0, -0.3, -0.3, -0.6, true, true},    {0, -0.3, -0.3, -0.6, false, false},   // touching
        {0, -0.2, -0.3, -0.6, true, false},   {0, 0, 0, 0, false, true},             // equal bands
        {-0.3, -0.6, 0, -0.3, false, false},
    };
    for (const caso &c : casos)
        EXPECT_EQ((bool)bp_se_solapan(c.a, c.b, c.c, c.d, c.contacto), c.solapan)
            << c.a << " " << c.b << " " << c.c << " " << c.d << " " << c.contacto;
}

// The bands of the beams meeting at a column, highest first.
TEST_F(Tramos, BandasDeVigas)
{
    struct caso {
        const char *nombre;
        std::vector<std::pair<double, double>> vigas;   // top and depth of VT_CANTOF beams
        bool contacto;
        std::vector<Banda> esperado;
    } casos[] = {
        {"solapadas", {{0, 0.5}, {-0.3, 0.3}}, true, {{0, -0.6, TRAMO_VIGAS}}},
        {"en contacto, al calcular", {{0, 0.3}, {-0.3, 0.3}}, true, {{0, -0.6, TRAMO_VIGAS}}},
        {"en contacto, al comprobar", {{0, 0.3}, {-0.3, 0.3}}, false, {{0, -0.3, TRAMO_VIGAS}, {-0.3, -0.6, TRAMO_VIGAS}}},
        {"separadas, la alta despues", {{-1.0, 0.3}, {0, 0.3}}, true, {{0, -0.3, TRAMO_VIGAS}, {-1.0, -1.3, TRAMO_VIGAS}}},
        {"una tercera las une", {{0, 0.3}, {-1.0, 0.3}, {-0.2, 1.0}}, true, {{0, -1.3, TRAMO_VIGAS}}},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        bigpilar_t *bp = registro(linea(0, 0));
        lista_t *vis = l_crear();
        double dx = 0;
        for (auto &[sup, canto] : c.vigas) l_insertar_cola(viga_en(bp, VT_CANTOF, sup, canto, dx += 1), vis);
        const int nMax = (int)c.vigas.size();
        std::vector<double> sup(nMax), inf(nMax);
        std::vector<int> tipos(nMax);
        const int n = bp_intervalos_vigas(vis, c.contacto ? CIERTO : FALSO, nMax, sup.data(), inf.data(), tipos.data());
        std::vector<Banda> r;
        for (int i = 0; i < n; i++) r.push_back({sup[i], inf[i], tipos[i]});
        EXPECT_TRUE(MismasBandas(r, c.esperado));
        EXPECT_EQ(l_longitud(vis), nMax - 1);   // the first beam was taken out
        l_destruir(vis);
    }
}

// The spans written into the job's record of the storey arriving at the
// floor, against its beams or the two-way panel holding it.
TEST_F(Tramos, TramosEnLaObra)
{
    const uint16_t f = vdef_ultima_planta_grupo(1);
    {
        SCOPED_TRACE("dos vigas a distinto nivel");
        uint16_t gl = linea(0, 0);
        bigpilar_t *bp = registro(gl);
        viga_en(bp, VT_CANTOF, 0, 0.3, 1);
        viga_en(bp, VT_CANTOF, -1.0, 0.5, 2);
        bp_calcula_tramos(bp, pl_->vigas, pl_->panyos, 1, pl_);
        EXPECT_TRUE(MismasBandas(bandas(gl_tramos_planta(f, gl)), {{-1.0, -1.5, TRAMO_VIGAS}, {0, -0.3, TRAMO_VIGAS}}));
        EXPECT_NEAR(bp_desnivel_medio(bp, pl_), -0.15, 1e-9);
    }
    struct caso {
        const char *nombre;
        int tipoPanyo, dentro;
        std::vector<Banda> esperado;
    } casos[] = {
        {"sin vigas ni losa", PANYO_UNIDIR, 1, {{0, 0, TRAMO_PLANO}}},
        {"fuera de la losa", PANYO_LOSA, 0, {{0, 0, TRAMO_PLANO}}},
        {"dentro de una losa", PANYO_LOSA, 1, {{-0.1, -0.35, TRAMO_VIGAS}}},
        {"dentro de un reticular", PANYO_RETICULAR, 1, {{-0.1, -0.35, TRAMO_VIGAS}}},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        uint16_t gl = linea(10, 0);
        bigpilar_t *bp = registro(gl);
        panyo_t *pa = panyo(c.tipoPanyo, {}, 0.25);
        pa->desnivel = -10;
        if (c.dentro) {   // an outline around the column at (10, 0)
            lista_t *r = l_crear();
            for (auto [x, y] : {std::pair{9.0, -1.0}, {9.0, 1.0}, {11.0, 1.0}, {11.0, -1.0}}) l_insertar_cola(p_crea(x, y), r);
            lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
            recs[0] = r;
            pa_asigna_recs(recs, 1, pa, CIERTO);
        }
        bp_calcula_tramos(bp, pl_->vigas, pl_->panyos, 1, pl_);
        EXPECT_TRUE(MismasBandas(bandas(gl_tramos_planta(f, gl)), c.esperado));
    }
}

// A piece 7.5 long with a limit of 3.0 gets two breaks, at two thirds and
// one third of its height; a limit of 0 divides nothing.
TEST_F(Tramos, DivisionDePiezasLargas)
{
    struct caso {
        double limite;
        std::vector<Banda> esperado;
    } casos[] = {
        {3.0, {{-5.0, -5.0, TRAMO_ROTURA}, {-2.5, -2.5, TRAMO_ROTURA}, {0, -0.3, TRAMO_VIGAS}}},
        {8.0, {{0, -0.3, TRAMO_VIGAS}}},
        {0.0, {{0, -0.3, TRAMO_VIGAS}}},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.limite);
        const uint16_t gl = linea(0, 0);
        vdefObra.planta[2].altura = 7.5;   // the storey arriving at floor 3
        pon(gl, 2, {{0, 0, TRAMO_PLANO}});
        pon(gl, 3, {{0, -0.3, TRAMO_VIGAS}});
        EXPECT_NEAR(gl_altura_tramo(3, 0, gl), 7.5, 1e-9);
        const double limites[] = {c.limite};
        gl_divide_tramos(gl, 3, 3, limites);
        EXPECT_TRUE(MismasBandas(bandas(gl_tramos_planta(3, gl)), c.esperado));
    }
}

// Storeys left without height: raised or lowered plain floors, and the
// names of the columns that cannot be repaired.
TEST_F(Tramos, PlantasSinAltura)
{
    const double nivel1 = obra_cota_planta(&vdefObra, 1);
    // Floor 2 plain, floor 1's band reaching 0.01 above floor 2's level:
    // floor 2's span is raised 0.06 (the 0.05 clearance shared by one floor).
    const uint16_t a = linea(0, 0);
    pon(a, 1, {{obra_cota_planta(&vdefObra, 2) - nivel1 + 0.01, -0.3, TRAMO_VIGAS}});
    // Floor 2's band starting 0.02 below floor 1's level, floor 1 plain:
    // the plain floor 1 is lowered halfway to the start top.
    const uint16_t b = linea(5, 0);
    pon(b, 2, {{-2.9, obra_cota_planta(&vdefObra, 1) - obra_cota_planta(&vdefObra, 2) - 0.02, TRAMO_VIGAS}});
    // The same with the start top only 0.01 under floor 1: no room.
    const uint16_t c = linea(10, 0);
    pon(c, 2, {{-2.9, obra_cota_planta(&vdefObra, 1) - obra_cota_planta(&vdefObra, 2) - 0.02, TRAMO_VIGAS}});
    vdefObra.pilar[c - 1].cota_sup_apoyo_gpi = nivel1 - obra_cota_planta(&vdefObra, 0) - 0.01;
    vdefObra.pilar[c - 1].cota_inf_apoyo_gpi = vdefObra.pilar[c - 1].cota_sup_apoyo_gpi;
    lista_t *nombres = bp_pilares_sin_altura(2);
    ASSERT_NE(nombres, nullptr);
    ASSERT_EQ(l_longitud(nombres), 1);
    EXPECT_STREQ((const char *)l_cabeza(nombres), vdefObra.pilar[c - 1].ref);
    l_liberar(nombres);
    EXPECT_TRUE(MismasBandas(bandas(gl_tramos_planta(2, a)), {{0.06, 0.06, TRAMO_PLANO}}));
    const double libre = obra_cota_planta(&vdefObra, 1) - 0.02 - 0.05 - obra_cota_planta(&vdefObra, 0);
    const double nuevo = obra_cota_planta(&vdefObra, 0) + libre / 2 - nivel1;
    EXPECT_TRUE(MismasBandas(bandas(gl_tramos_planta(1, b)), {{nuevo, nuevo, TRAMO_PLANO}}));
}

}   // namespace

namespace {

// The subgrade modulus at the base of a column that starts at the floor's
// group goes into its line's calculation data: the largest of the
// foundation beams at it; a column starting at another group keeps its
// value, and a job not calculated (no calculation data) takes nothing and
// reports nothing.
TEST_F(Tramos, BalastoEnLaBase)
{
    const uint16_t gl = linea(0, 0), otra = linea(20, 0);
    vdefObra.pilar[gl - 1].gpi = 1;
    bigpilar_t *bp = registro(gl), *bo = registro(otra);
    viga_t *a = viga_en(bp, VCIMENTACION, 0, 0.6, 1);
    viga_t *b = viga_en(bp, VCIMENTACION, 0, 0.6, -1);
    viga_en(bo, VCIMENTACION, 0, 0.6, 1);
    vi_asigna_modulo_balasto(5.0, a);
    vi_asigna_modulo_balasto(7.0, b);
    ASSERT_TRUE(pl_es_de_cimentacion(pl_));
    // not calculated: nothing to write into
    EXPECT_TRUE(prueba_informes([&] { bp_asigna_balasto(pl_, FALSO, pl_obra(pl_)); }).empty());
    for (uint16_t g : {gl, otra}) {
        vdefObra.pilar[g - 1].calc = (calc_pilar_t *)mem_calloc(1, sizeof(calc_pilar_t));
        vdefObra.pilar[g - 1].calc->modulo_balasto_base = -1.0;
    }
    bp_asigna_balasto(pl_, CIERTO, pl_obra(pl_));   // beams only
    EXPECT_EQ(vdefObra.pilar[gl - 1].calc->modulo_balasto_base, -1.0);
    bp_asigna_balasto(pl_, FALSO, pl_obra(pl_));
    EXPECT_DOUBLE_EQ(vdefObra.pilar[gl - 1].calc->modulo_balasto_base, 7.0);
    EXPECT_EQ(vdefObra.pilar[otra - 1].calc->modulo_balasto_base, -1.0);
    for (uint16_t g : {gl, otra}) {
        mem_free(vdefObra.pilar[g - 1].calc);
        vdefObra.pilar[g - 1].calc = NULL;
    }
}

// A shear-wall beam of a shear wall whose first column starts at the
// floor's group, on a foundation floor, takes the largest subgrade modulus
// of the foundation slabs beside its pieces and of the foundation beams at
// its origin and end supports; when the wall's first column starts at
// another group the beam's value is cleared.
TEST_F(Tramos, BalastoDeVigasDePantalla)
{
    const uint16_t gl = linea(0, 0);
    vdefObra.pilar[gl - 1].gpi = 1;
    bigpilar_t *bp = registro(gl);
    apoyo_t *fin = apoyo(APO_NADA, 0, 4);
    viga_t *vp = viga(seccion(VPIL_PANTALLA, 0.3, 0.6), {bp, fin});
    viga_t *enPilar = viga_en(bp, VCIMENTACION, 0, 0.6, 3);
    viga_t *enFin = viga(seccion(VCIMENTACION, 0.6, 0.6), {fin, apoyo(APO_NADA, 4, 4)});
    panyo_t *losa = panyo(PANYO_LOSA_CIMENTACION, {{vi_trozo_viga(0, vp), LADO_TRV_IZQ}}, 0.5);
    pantalla({bp}, {vp});
    ASSERT_TRUE(pl_es_de_cimentacion(pl_));
    struct caso {
        double pilar, extremo, losa, esperado;
    } casos[] = {
        {5.0, 2.0, 3.0, 5.0},   // the beam at the column
        {2.0, 6.0, 3.0, 6.0},   // the beam at the free end
        {2.0, 6.0, 9.0, 9.0},   // the slab beside it
        {0.0, 0.0, 0.0, 0.0},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.esperado);
        vi_asigna_modulo_balasto(c.pilar, enPilar);
        vi_asigna_modulo_balasto(c.extremo, enFin);
        pa_asigna_terreno(c.losa, 1.0, losa);
        vi_asigna_modulo_balasto(-1.0, vp);
        bp_asigna_balasto(pl_, CIERTO, pl_obra(pl_));
        double tension = 0;
        EXPECT_DOUBLE_EQ(vi_datos_terreno(vp, &tension, pl_obra(pl_)), c.esperado);
    }
    // The wall's first column starts below this group: nothing at its base here.
    vdefObra.pilar[gl - 1].gpi = 0;
    vi_asigna_modulo_balasto(5.0, enPilar);
    vi_asigna_modulo_balasto(-1.0, vp);
    bp_asigna_balasto(pl_, CIERTO, pl_obra(pl_));
    double tension = 0;
    EXPECT_EQ(vi_datos_terreno(vp, &tension, pl_obra(pl_)), 0.0);
}

}   // namespace
