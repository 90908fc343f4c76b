// Shear walls in the model: the panels' mesh against the column design's
// averaging table, a wall of two floors counted and weighed by hand, its
// substructure files read back by the element index and the panel file by
// the shear-wall reader and by the column design's pass up to its grids.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calcobra.h"
#include "elemento.h"
#include "frtrian6.h"
#include "geoobra.h"
#include "grabamod.h"
#include "lpant.h"
#include "modelo.h"
#include "obrapath.h"
#include "panelsst.h"
#include "prueba_modelo.h"
#include "prueba_obra.h"
#include "prueba_casa_nudos.h"
#include "prueba_entrega_prulos.h"
#include "prulos.h"
#include "panyo.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkstr.h"

namespace {

typedef std::set<std::pair<uint32_t, int>> vertices_t;   // (triangle, vertex 0..2)

// The triangles meeting at cell-corner node (ix, iy) of an nx x ny panel,
// as the column design's averaging table gives them.
vertices_t segun_tabla(unsigned nx, unsigned ny, unsigned ix, unsigned iy)
{
    vertices_t r;
    const bool igual = (ix % 2) == (iy % 2);
    if (iy > 0 && ix > 0) {
        const int b = (int)((2 * iy - 2) * nx + 2 * ix - 1);
        r.insert({b, 0});
        if (!igual) r.insert({b - 1, 2});
    }
    if (iy > 0 && ix < nx) {
        const int b = (int)((2 * iy - 2) * nx + 2 * ix - 1);
        if (igual) r.insert({b + 2, 1});
        else r.insert({b + 1, 2}), r.insert({b + 2, 1});
    }
    if (iy < ny && ix > 0) {
        const int b = (int)(2 * iy * nx + 2 * ix - 1);
        if (igual) r.insert({b - 1, 1});
        else r.insert({b - 1, 1}), r.insert({b, 2});
    }
    if (iy < ny && ix < nx) {
        const int b = (int)(2 * iy * nx + 2 * ix - 1);
        if (igual) r.insert({b + 1, 0});
        else r.insert({b + 2, 2}), r.insert({b + 1, 0});
    }
    return r;
}

mod_panel_t panel(uint16_t nx, uint16_t ny)
{
    mod_panel_t e{};
    e.x1 = 1, e.y1 = 2, e.x2 = 1 + nx, e.y2 = 2, e.z1 = 0, e.z2 = ny;
    e.nx = nx, e.ny = ny;
    return e;
}

}   // namespace

TEST(PanelPantalla, LosTriangulosDeCadaNudoSonLosDeLaTablaDePromedios)
{
    for (auto [nx, ny] : std::vector<std::pair<uint16_t, uint16_t>>{{1, 1}, {2, 3}, {4, 8}}) {
        SCOPED_TRACE(std::to_string(nx) + " x " + std::to_string(ny));
        const mod_panel_t e = panel(nx, ny);
        std::map<std::pair<unsigned, unsigned>, vertices_t> enNudo;
        std::set<std::pair<unsigned, unsigned>> cubiertos;
        for (uint32_t t = 0; t < 2u * nx * ny; t++) {
            unsigned ix[6], iy[6];
            mod_panel_triangulo(&e, t, ix, iy);
            // counter-clockwise in the panel's plane, mid-side nodes halfway
            const long area = ((long)ix[1] - ix[0]) * ((long)iy[2] - iy[0]) - ((long)ix[2] - ix[0]) * ((long)iy[1] - iy[0]);
            EXPECT_GT(area, 0) << t;
            for (int k = 0; k < 3; k++) {
                EXPECT_EQ(2 * ix[3 + k], ix[k] + ix[(k + 1) % 3]);
                EXPECT_EQ(2 * iy[3 + k], iy[k] + iy[(k + 1) % 3]);
                ASSERT_EQ(ix[k] % 2, 0u);
                enNudo[{ix[k] / 2, iy[k] / 2}].insert({t, k});
            }
            for (int k = 0; k < 6; k++) cubiertos.insert({ix[k], iy[k]});
        }
        EXPECT_EQ(cubiertos.size(), (size_t)(2 * nx + 1) * (2 * ny + 1));
        for (unsigned ix = 0; ix <= nx; ix++)
            for (unsigned iy = 0; iy <= ny; iy++)
                EXPECT_EQ(enNudo[std::make_pair(ix, iy)], segun_tabla(nx, ny, ix, iy)) << "nudo " << ix << ", " << iy;
    }
}

TEST(PanelPantalla, CadaPuntoTieneNumerosPropiosYLasFilasDePlantaSonExternas)
{
    const mod_panel_t e = panel(2, 3);
    const unsigned P = 5;
    std::set<uint32_t> usados;
    for (unsigned iy = 0; iy <= 6; iy++)
        for (unsigned ix = 0; ix < P; ix++) {
            uint32_t n, p;
            mod_panel_numeros(&e, ix, iy, &n, &p);
            EXPECT_TRUE(usados.insert(n).second) << ix << ", " << iy;
            const bool enPlanta = iy == 0 || iy == 6;
            if (enPlanta) EXPECT_EQ(p, iy == 0 ? 1u : 2u);
            else EXPECT_TRUE(usados.insert(p).second);
            EXPECT_EQ(n <= mod_panel_num_externos(&e), enPlanta) << ix << ", " << iy;
        }
    usados.insert(1), usados.insert(2);
    // 2 parts, 2 x 5 floor nodes, 5 x 5 inner points with a triple each
    EXPECT_EQ(mod_panel_num_numeros(&e), 2u + 10u + 50u);
    EXPECT_EQ(usados.size(), (size_t)mod_panel_num_numeros(&e));
    EXPECT_EQ(*usados.rbegin(), mod_panel_num_numeros(&e));
}

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\MURO.Q8E";

// A wall 4 m long, 0.30 thick, on the foundation and two floors of 3 m.
class Pantallas : public PruebaModelo {
protected:
    void SetUp() override
    {
        PruebaModelo::SetUp();
        elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
        grupos({1, 1});
        prueba_pantalla_recta(obra(), "M1", 0.0, 4.0, 0.0, 0, 2);
        hipotesis();
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
    }
    void TearDown() override
    {
        elemento_registra_sismo(NULL, NULL);
        PruebaModelo::TearDown();
    }

public:
    std::vector<planta_uni_t *> grupos_;
    modelo_t *genera()
    {
        std::string e;
        modelo_t *m = mod_genera(obra(), grupos_.data(), &e);
        EXPECT_EQ(e, "");
        return m;
    }
    std::filesystem::path front(const std::string &n) { return unidad.en("usr/VELK/FRONT/" + n); }
};

}   // namespace

TEST_F(Pantallas, UnaPantallaDeDosPlantasContadaYPesadaAMano)
{
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    // 4 m x 3 m storeys in 1 m cells; the three floor rows are 9 nodes each
    ASSERT_EQ(m->paneles.size(), 2u);
    for (const mod_panel_t &e : m->paneles) {
        EXPECT_EQ(e.nx, 4);
        EXPECT_EQ(e.ny, 3);
        EXPECT_DOUBLE_EQ(e.espesor, 0.30);
    }
    EXPECT_EQ(m->numeros.size(), 3u + 3u * 9u);
    EXPECT_EQ(m->paneles[0].nudosSup, m->paneles[1].nudosInf);   // one row at the floor between
    EXPECT_EQ(m->paneles[0].parteSup, m->partesNivel[1]);
    EXPECT_EQ(m->numCortes, 4u);
    EXPECT_EQ(m->paneles[1].registroInf, 2u);
    EXPECT_EQ(m->paneles[1].registroSup, 3u);
    // the foot row's w, rx, ry and the foundation part fixed
    std::vector<uint32_t> fijos;
    for (uint32_t n = 1; n <= 10; n++)
        for (unsigned k = 1; k <= 3; k++) fijos.push_back(3 * (n - 1) + k);
    EXPECT_EQ(m->gdlFijos, fijos);
    // self weight: b h L gamma
    const mod_suma_t s = mod_suma_cargas(m, 0);
    EXPECT_NEAR(s.fz, -0.30 * 3.0 * 4.0 * 2.5 * 2, 1e-9);
    EXPECT_NEAR(mod_peso_nivel(m, 1), 0.30 * 3.0 * 4.0 * 2.5, 1e-9);   // half of each storey
    mod_libera(m);
}

TEST_F(Pantallas, LasNegativasNombranLaPantallaYDondeEsta)
{
    struct caso_t {
        const char *que;
        void (*estropea)(obra_t *);
        const char *texto;
    };
    const caso_t casos[] = {
        {"sobre una viga", [](obra_t *o) { o->pantallas->geoUsada[0].pantUsada.cimentacion_o_apeo = 'A'; },
         "La pantalla P1 en (0.000, 0.000) no apoya en la cimentación ni en vigas."},
        {"sin espesor en su segunda planta",
         [](obra_t *o) {
             anchos_t *a = (anchos_t *)o->pantallas->geoTipo[0].SegBase.lista[0].datos;
             a->anchoIzq[1] = a->anchoDer[1] = 0;
         },
         "El lado 1 de la pantalla P1 en la planta 2 no tiene longitud, altura o espesor."},
        {"fuera de las plantas", [](obra_t *o) { geo_pantalla_usada(o->pantallas, 0)->numPlantas = 3; },
         "La pantalla P1 en (0.000, 0.000) no está en las plantas de la obra."},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        c.estropea(obra());
        std::string e;
        EXPECT_EQ(mod_genera(obra(), grupos_.data(), &e), nullptr);
        EXPECT_NE(e.find(c.texto), std::string::npos) << e;
        if (std::string(c.que) == "fuera de las plantas") geo_pantalla_usada(obra()->pantallas, 0)->numPlantas = 2;
    }
}

TEST_F(Pantallas, LasSubestructurasSeLeenDeLosFicheros)
{
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    const mod_rutas_t rutas = {"C:\\OBRAS\\MURO.TMP\\MURO.EHP", "C:\\OBRAS\\MURO.TMP\\MURO.EPG", NULL, NULL, NULL};
    std::string errores;
    ASSERT_TRUE(mod_graba(m, &rutas, &errores)) << errores;
    for (const char *n : {"ELEMENTO.TS$", "NODFIJOS.TS$", "COACC.TS$"}) EXPECT_FALSE(std::filesystem::exists(front(n)));
    EXPECT_EQ(std::filesystem::file_size(front("NODFIJOS.SST")), 0u);
    EXPECT_EQ(std::filesystem::file_size(front("COACC.SST")), 0u);

    front_t f{};
    fr_lee_front(&f, CIERTO, mod_lee_sismo);
    EXPECT_EQ(f.NumSubEstructuras, 2);
    EXPECT_EQ(f.NumElem, 2u);   // the two use records (no column, no beam, no loaded part)
    EXPECT_EQ(f.NumEsfGlobales, 6u * 4u);
    EXPECT_EQ(f.MaxNevab, 3 * (2 + 2 * 9));
    fr_libera_front(&f, mod_destruye_sismo);
    fr_abre_param_sst(CIERTO);
    for (uint16_t j = 0; j < 2; j++) {
        front_t s{};
        fr_lee_front_sst(j, &s);
        EXPECT_EQ(s.NumVar, 3u * (2u + 18u + 2u * 9u * 5u));
        EXPECT_EQ(s.NumElem, 24u);
        EXPECT_EQ(s.NumEsfuerzos, 2u * 4u * 3u * 3u * 8u);
        EXPECT_EQ(s.NumVarExternas, 3 * (2 + 18));
        EXPECT_EQ(s.numUsos, 1);
        EXPECT_EQ(s.NumGdlFijos, 0);
    }
    fr_cierra_param_sst();

    // the renumbering step copies the records as they are
    UnidadPrueba::escribe(front("ELEMENTO.DAT"), UnidadPrueba::lee(front("ELEMENTO.PRV")));
    UnidadPrueba::escribe(front("PARAMETR.FRT"), UnidadPrueba::lee(front("PARAMETR.PRV")));
    ASSERT_EQ(elemento_abre_ficheros(), 48u);
    double peso = 0;
    std::map<uint32_t, int> totalizados;   // global record -> triangles
    for (uint32_t i = 0; i < 48; i++) {
        elemento_t el{};
        ASSERT_TRUE(elemento_lee(i, &el)) << i;
        ASSERT_EQ(el.tipo, (uint32_t)FR_TRIANG6);
        const triang6_t *t = (const triang6_t *)el.datos;
        const mod_panel_t &e = m->paneles[i / 24];
        unsigned ix[6], iy[6];
        mod_panel_triangulo(&e, i % 24, ix, iy);
        for (int k = 0; k < 6; k++) {
            double x, y, z;
            mod_panel_punto(&e, ix[k], iy[k], &x, &y, &z);
            EXPECT_DOUBLE_EQ(t->nudo[k].x, x);
            EXPECT_DOUBLE_EQ(t->nudo[k].z, z);
        }
        // a triangle's area in its plane times its thickness and gamma
        const double a = std::fabs((t->nudo[1].x - t->nudo[0].x) * (t->nudo[2].z - t->nudo[0].z) -
                                   (t->nudo[2].x - t->nudo[0].x) * (t->nudo[1].z - t->nudo[0].z)) / 2;
        peso += a * t->t1 * t->peso_especifico;
        if (t->esfuerzo_totalizado != 0) {
            totalizados[t->esfuerzo_totalizado - 1]++;
            EXPECT_DOUBLE_EQ(t->cota, t->esfuerzo_totalizado % 2 == 1 ? e.z1 : e.z2);
        }
        elemento_libera(&el);
    }
    elemento_cierra_ficheros();
    EXPECT_NEAR(peso, 0.30 * 3.0 * 4.0 * 2.5 * 2, 1e-9);
    // each cut totals the four triangles along its floor
    EXPECT_EQ(totalizados, (std::map<uint32_t, int>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    mod_libera(m);
}

namespace {

uint16_t u16(const std::string &s, size_t p) { return (uint16_t)((uint8_t)s[p] | (uint8_t)s[p + 1] << 8); }
uint32_t u32(const std::string &s, size_t p) { return (uint32_t)u16(s, p) | (uint32_t)u16(s, p + 2) << 16; }

}   // namespace

TEST_F(Pantallas, ElFicheroDePantallasLoLeenElLectorYLaPasadaDeLosPilares)
{
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    obra()->nombre = cad_duplica(OBRA);
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS/MURO.TMP"));
    char *ruta = opath_fichero_obra_tmp(OBRA, ".DEP");
    vdir_crea_directorios_de_fichero(ruta);
    const uint16_t numHip = obcmb_numHipFrontTotal(obra()->datosCalc);
    std::string errores;
    ASSERT_TRUE(mod_graba_dep(m, obra(), numHip, ruta, &errores)) << errores;
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    const std::string dep = UnidadPrueba::lee(sistema);
    cad_libera(ruta);

    datosPant_t d{};
    lpant_lee(obra(), 0, 0, &d, CIERTO, CIERTO, FALSO);
    ASSERT_EQ(d.numPlantas, 2);
    EXPECT_EQ(d.numTriang_x, 4);
    EXPECT_EQ(d.x2 - d.x1, 4.0);
    EXPECT_EQ(d.datosPlanta[1].z1, 3.0);
    EXPECT_EQ(d.datosPlanta[1].z2, 6.0);
    EXPECT_EQ(d.datosPlanta[0].numTriang_y, 3);
    lpant_libera(&d);

    // the column design's pass: each record where the one before ends, in
    // increasing substructure order, every number within its substructure
    ASSERT_EQ(u16(dep, 0), 1);
    ASSERT_EQ(u16(dep, 2), numHip);
    ASSERT_EQ(u16(dep, 4), 1);   // legs
    ASSERT_EQ(u16(dep, 6), 2);   // floors
    const uint32_t tabla = u32(dep, 8);
    uint64_t posicion = tabla + 2 * 4;
    for (uint16_t j = 0; j < 2; j++) {
        const uint32_t reg = u32(dep, tabla + 4 * j);
        EXPECT_EQ(reg, posicion);
        const uint16_t nx = u16(dep, reg + 48), ny = u16(dep, reg + 50), sst = u16(dep, reg + 60);
        EXPECT_EQ(sst, j);
        const uint32_t numVar = 3u * mod_panel_num_numeros(&m->paneles[j]);
        const size_t puntos = (size_t)(2 * nx + 1) * (2 * ny + 1);
        for (size_t k = 0; k < 2 * puntos; k++) {
            const uint32_t n = u32(dep, reg + 78 + 4 * k);
            EXPECT_GT(n, 0u);
            EXPECT_LE(3u * n, numVar);
        }
        posicion = reg + 60 + (uint64_t)(nx + 1) * (ny + 1) * (6 + 8) * numHip * 8;
    }
    EXPECT_EQ(dep.size(), posicion);
    cad_libera(obra()->nombre);   // the fixture's job is not a named one
    obra()->nombre = NULL;
    mod_libera(m);
}

TEST_F(Pantallas, ElRegistroDeCalculoDeLaPantallaLlevaSusNumeros)
{
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    std::string errores;
    ASSERT_TRUE(mod_asigna_calculo(m, obra(), &errores)) << errores;
    const calc_pantalla_t *c = obra()->pantallas->geoUsada[0].pantUsada.calc;
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->numVertices, 2);
    ASSERT_EQ(c->numSegmentos, 1);
    EXPECT_EQ(c->segmentoPant[0].valor_1, 0);
    EXPECT_EQ(c->segmentoPant[0].valor_2, 1);
    // level by level: its part, then its nine nodes
    for (uint16_t k = 0; k <= 2; k++) {
        EXPECT_EQ(c->parteDePlanta[k], 1u + 10u * k);
        EXPECT_EQ(c->primerNudoDePlanta[k], 2u + 10u * k);
    }
    EXPECT_EQ(c->verticePant[0].valor, 2u);
    EXPECT_EQ(c->verticePant[1].valor, 10u);
    EXPECT_EQ(c->aristasDePlanta[1].valor, 2);
    obra_libera_calculo(obra());
    EXPECT_EQ(obra()->pantallas->geoUsada[0].pantUsada.calc, nullptr);
    mod_libera(m);
}

TEST_F(Pantallas, UnUsoConMasHipotesisDeLasQueLlevaSeNiegaSinTocarLosFicheros)
{
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    std::string errores;
    ASSERT_TRUE(mod_graba(m, NULL, &errores)) << errores;
    const std::string antes = UnidadPrueba::lee(front("ELEMENTO.PRV"));
    m->F = FR_MAX_HIP + 1;   // a use record carries at most FR_MAX_HIP coefficients
    EXPECT_FALSE(mod_graba(m, NULL, &errores));
    EXPECT_NE(errores.find("use record"), std::string::npos) << errores;
    EXPECT_EQ(UnidadPrueba::lee(front("ELEMENTO.PRV")), antes);
    mod_libera(m);
}

TEST_F(Pantallas, SinPantallasLosFicherosDeSubestructurasSeHacenDeNuevoVacios)
{
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(mod_graba(m, NULL, NULL));
    EXPECT_GT(std::filesystem::file_size(front("ELEMENTO.SST")), 0u);
    // the same building without its wall, on a column
    m->paneles.clear();
    m->cargas.clear();
    ASSERT_TRUE(mod_graba(m, NULL, NULL));
    for (const char *n : {"ELEMENTO.SST", "PARAMETR.SST", "NODFIJOS.SST", "COACC.SST"})
        EXPECT_EQ(std::filesystem::file_size(front(n)), 0u) << n;
    front_t f{};
    fr_lee_front(&f, CIERTO, mod_lee_sismo);
    EXPECT_EQ(f.NumSubEstructuras, 0);
    fr_libera_front(&f, mod_destruye_sismo);
    mod_libera(m);
}

namespace {

// Two 0.30 columns at x = 0 and 4 from the foundation to group 2, a beam
// between them on the first floor, and a shear wall 4 m long on the second
// storey only, along y (on the beam at y = 0).
class PantallaEnViga : public PruebaModelo {
protected:
    void SetUp() override
    {
        PruebaModelo::SetUp();
        grupos({1, 1});
        a_ = columna(0, 0, 2);
        b_ = columna(4, 0, 2);
        hipotesis();
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
        grupos_[1] = planta_de_grupo(1);
        viga(seccion(VPLANA, 0.30, 0.50), {en_planta(a_, 0, 0), en_planta(b_, 4, 0)});
    }

public:
    uint16_t a_ = 0, b_ = 0;
    std::vector<planta_uni_t *> grupos_;
};

}   // namespace

// The wall's foot row on the first floor splits the beam at each of its
// nodes, so the wall bears on it; the foot row is not fixed: only the
// columns' feet and the foundation part are.
TEST_F(PantallaEnViga, LaPantallaApoyaEnLaVigaQuePasaPorSuFila)
{
    prueba_pantalla_recta(obra(), "M1", 0.0, 4.0, 0.0, 1, 2);
    std::string e;
    modelo_t *m = mod_genera(obra(), grupos_.data(), &e);
    ASSERT_NE(m, nullptr) << e;
    ASSERT_EQ(m->paneles.size(), 1u);
    const mod_panel_t &p = m->paneles[0];
    EXPECT_TRUE(p.sobreVigas);
    ASSERT_EQ(p.nudosInf.size(), 9u);
    // the row's ends are the columns' nodes, the seven between cut the beam
    EXPECT_EQ(p.nudosInf.front(), 5u);
    EXPECT_EQ(p.nudosInf.back(), 6u);
    ASSERT_EQ(m->barras.size(), 8u);
    double largo = 0.0;
    for (size_t k = 0; k < m->barras.size(); k++) {
        const mod_barra_t &b = m->barras[k];
        EXPECT_EQ(b.nudoOrg, p.nudosInf[k]) << k;
        EXPECT_EQ(b.nudoExt, p.nudosInf[k + 1]) << k;
        largo += std::hypot(b.xext + b.dxext - b.xorg - b.dxorg, b.yext + b.dyext - b.yorg - b.dyorg);
    }
    EXPECT_NEAR(largo, 4.0 - 0.30, 1e-9);   // face to face
    // the columns' feet and the foundation part alone
    EXPECT_EQ(m->gdlFijos, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    mod_libera(m);
}

// A wall away from the beam and the columns stands on nothing: refused.
TEST_F(PantallaEnViga, UnaPantallaSinVigaNiPilarDebajoSeNiega)
{
    prueba_pantalla_recta(obra(), "M1", 0.0, 4.0, 2.0, 1, 2);
    std::string e;
    EXPECT_EQ(mod_genera(obra(), grupos_.data(), &e), nullptr);
    EXPECT_NE(e.find("La pantalla P3 en (0.000, 0.000) no apoya en la cimentación ni en vigas."), std::string::npos)
        << "[" << e << "]";
}

// A solid slab of 4 x 3 m whose edge y = 0 rests on the shear wall's first
// storey, on a mesh of 0.5 m cells with its lines 1/6 m apart: the edge
// crosses the lines x = k / 6, k = 0 .. 24.  The panel keeps its even grid
// (4 cells, a point every 0.5 m), so each crossing shares the point of the
// wall's top row nearest to it, at most 1/6 m off, and at x = 0, 0.5, ...,
// 4 the point itself: the nine points of the row, every one used.
TEST_F(Pantallas, UnaLosaSobreLaPantallaTieneLosNudosDeSuFila)
{
    losa_maciza(grupos_[1] = planta_de_grupo(1), 4, 3);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    const mod_panel_t &e = m->paneles[0];
    ASSERT_EQ(e.nx, 4);
    const std::set<uint32_t> fila(e.nudosSup.begin(), e.nudosSup.end());
    prl_fichero_t f;
    ASSERT_EQ(prueba_entrega_losas(m, obra(), grupos_.data(), unidad, &f), "");
    const prl_malla_t &ma = f.grupos.at(1).mallas.at(0);
    const lc_losa_prulos_t &l = ma.losas.at(0);
    EXPECT_EQ(prueba_empareja_nudos(ma, l), "");
    std::set<unsigned long> usados;
    size_t enBorde = 0;
    for (const lc_nudo_prulos_t &n : l.nudos) {
        if (std::fabs(n.y) > 1e-6) continue;
        enBorde++;
        EXPECT_EQ(fila.count((uint32_t)n.nudo), 1u) << n.x;
        EXPECT_NEAR(n.xNudo, 0.5 * std::round(n.x / 0.5), 1e-9) << n.x;
        EXPECT_NEAR(n.yNudo, 0.0, 1e-12);
        usados.insert(n.nudo);
    }
    EXPECT_EQ(enBorde, 25u);
    EXPECT_EQ(usados.size(), 9u);
    mod_libera(m);
}
