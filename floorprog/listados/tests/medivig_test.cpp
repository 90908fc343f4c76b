// Tests of the floor quantities: a small floor of 0.30 m beams around 5 m
// panels gives hand-computed surfaces and volumes; the invariant holds
// after rounding; beams outside frames measured between their supports'
// faces, the crossing beams at the angle limits; the side surface of deep
// beams; the floor listing's text for one floor, three floors and the
// total alone; the group records with and without results; the threshold
// of the differences of the beam steel.
#include "medivig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bordes.h"
#include "dlginfo.h"
#include "fdl.h"
#include "impresio.h"
#include "obra.h"
#include "obrapath.h"
#include "velkdir.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "prueba_pilar.h"
#include "tabmedgr.h"
#include "vdefobra.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigcota.h"

namespace {

const double PI = 3.14159265358979323846;

class Mediciones : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        if (vdefObra.nombre != NULL) cad_libera(vdefObra.nombre);
        vdefObra.nombre = cad_duplica("\\OBRAS\\MEDIR.Q8E");
        std::filesystem::create_directories(unidad.en("OBRAS"));
        if (vdefObra.titulo_1 == NULL) vdefObra.titulo_1 = cad_duplica("Obra de prueba");
        unidad.pon("VELKTEST", "1");   // the one-button boxes answer at once
        planta();
    }
    void TearDown() override
    {
        medivig_libera_caches();
        msg_selecciona_catalogo(NULL, 1);
        PruebaPlanta::TearDown();
    }
    // A row of panels of the kinds given, each x by y between 0.30 m beams
    // (depth `canto`, 0 the floor's), x from 0; the panels 0.30 m deep.
    std::vector<panyo_t *> fila(std::vector<int32_t> tipos, double x = 5, double y = 5, tipoViga_t tipo = VPLANA,
                                double canto = 0)
    {
        const size_t n = tipos.size();
        std::vector<apoyo_t *> abajo, arriba;
        for (size_t i = 0; i <= n; i++) {
            abajo.push_back(apoyo(APO_VIGA, x * (double)i, 0));
            arriba.push_back(apoyo(APO_VIGA, x * (double)i, y));
        }
        std::vector<viga_t *> inf, sup, lado;
        for (size_t i = 0; i < n; i++) {
            inf.push_back(viga(tipo, 0.3, {abajo[i], abajo[i + 1]}, canto));
            sup.push_back(viga(tipo, 0.3, {arriba[i + 1], arriba[i]}, canto));
        }
        for (size_t i = 0; i <= n; i++) lado.push_back(viga(tipo, 0.3, {abajo[i], arriba[i]}, canto));
        std::vector<panyo_t *> r;
        for (size_t k = 0; k < n; k++) {
            panyo_t *pa = panyo(tipos[k], {{inf[k]->trozos_viga[0], LADO_TRV_DER},
                                           {lado[k + 1]->trozos_viga[0], LADO_TRV_DER},
                                           {sup[k]->trozos_viga[0], LADO_TRV_DER},
                                           {lado[k]->trozos_viga[0], LADO_TRV_IZQ}});
            r.push_back(pa);
        }
        for (panyo_t *pa : r) EXPECT_TRUE(pa_rehace_recs(pa, pl_));
        return r;
    }
    // The floor listing of the groups selected (and the total) as text.
    std::string listado(std::vector<uint8_t> grupos, BOOL total)
    {
        vimpr_datos_t d{};
        vimpr_datos_defecto(&d);
        d.lineasPag = 200;
        vimpr_salida_t *s = vimpr_abre_salida("\\MEDICION.TXT", &d);
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return "";
        fdl_asigna_datos_impresion(&d);
        grupos.resize((size_t)vdefObra.numGrupos + 1, 0);
        EXPECT_EQ(medivig_listado_forjados(FALSO, grupos.data(), total, s, pl_), pl_);
        return UnidadPrueba::lee(unidad.en("MEDICION.TXT"));
    }
    static std::string esperado(const char *fichero)
    {
        return UnidadPrueba::lee(std::filesystem::path(prueba_rutas::fuentes()) / "floorprog/listados/tests/datos" /
                                 fichero);
    }
};

// Three panels of 4.70 x 4.70 m inside 0.30 m beams: the floor's outline
// 15.30 x 5.30 m, each panel 22.09 m2, the beams the rest; the solid slabs'
// concrete 44.18 x 0.30; the edge beams' outer faces (41.20 m, the floor's
// 0.30 m depth) are side surface below no slab; no frames, no beams
// outside them.
TEST_F(Mediciones, SuperficiesYVolumenesDeUnaPlanta)
{
    fila({PANYO_LOSA, PANYO_UNIDIR, PANYO_LOSA});
    medivig_planta_t m{}, total{};
    EXPECT_EQ(medivig_medicion_planta(pl_, &m, &total, 3), 0);   // armable beams outside alignments
    EXPECT_DOUBLE_EQ(m.supTotal, 81.09);
    EXPECT_DOUBLE_EQ(m.supLosas, 44.18);
    EXPECT_DOUBLE_EQ(m.supUni, 22.09);
    EXPECT_DOUBLE_EQ(m.supForj, 66.27);
    EXPECT_DOUBLE_EQ(m.supReticular, 0);
    EXPECT_DOUBLE_EQ(m.supVigas, 14.82);
    EXPECT_DOUBLE_EQ(m.volLosas, 13.25);   // 44.18 x 0.30 = 13.254
    EXPECT_DOUBLE_EQ(m.supLatVigas, 12.36);   // inside, the beams are no deeper than the slab
    EXPECT_DOUBLE_EQ(m.volVigas + m.volVigasT6 + m.volVigasT7, 0);
    EXPECT_DOUBLE_EQ(total.supTotal, 3 * 81.09);
    EXPECT_DOUBLE_EQ(total.volLosas, 3 * 13.25);
}

// A one-way slab's concrete is its area times its floor type's volume a
// square metre: the larger of what the type stores and the ribbed floor's
// minimum, (entre x canto - (entre - nervio) x (canto - capa)) / entre,
// rounded up to thousandths.  The panel is 4.70 x 4.70 = 22.09 m2 and each
// type has joists 0.12 wide every 0.70, 0.30 deep with a 0.04 topping:
// minimum (0.70 x 0.30 - 0.58 x 0.26) / 0.70 = 0.08457, so 0.085.
//   - nothing stored (the default type's file): 22.09 x 0.085 = 1.878 -> 1.88;
//   - 0.120 stored: 22.09 x 0.120 = 2.651 -> 2.65;
//   - 0.050 stored, under the minimum: 1.88 again;
//   - a panel without a type: nothing to measure, 0.
TEST_F(Mediciones, ElHormigonDeLasLosasUnidireccionales)
{
    const std::vector<panyo_t *> p = fila({PANYO_UNIDIR});
    ASSERT_EQ(p.size(), 1u);
    struct Caso {
        const char *tipo, *fichero;   // the type's name and its file (NULL: none)
        double volumen;
    };
    const Caso casos[] = {
        {"T30", "@2\r\nT30\r\n1\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.30\r\n0.30\r\n0.30\r\n30\r\n4\r\n0\r\n", 1.88},
        {"T30V", "@3\r\nT30V\r\n0.120\r\n1\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.30\r\n0.30\r\n0.30\r\n30\r\n4\r\n0\r\n",
         2.65},
        {"T30B", "@3\r\nT30B\r\n0.050\r\n1\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.30\r\n0.30\r\n0.30\r\n30\r\n4\r\n0\r\n",
         1.88},
        {"", NULL, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        if (c.fichero != NULL) {
            char *fichero = cad_formato("%s.TFO", c.tipo);
            char *ruta = opath_fichero_dat(vdefObra.nombre, fichero);
            cad_libera(fichero);
            ASSERT_NE(ruta, nullptr);
            char sistema[VELK_MAX_PATH];
            vdir_ruta_sistema(ruta, sistema, sizeof sistema);
            cad_libera(ruta);
            std::filesystem::create_directories(std::filesystem::path(sistema).parent_path());
            UnidadPrueba::escribe(sistema, c.fichero);
        }
        snprintf(p[0]->nombre_forjado, sizeof p[0]->nombre_forjado, "%s", c.tipo);
        medivig_planta_t m{};
        medivig_medicion_planta(pl_, &m, NULL, 1);
        EXPECT_DOUBLE_EQ(m.supUni, 22.09);
        EXPECT_DOUBLE_EQ(m.volUni, c.volumen);
        medivig_libera_caches();
    }
}

// Two panels of 4.70 x 4.705 m: 22.1135 m2 each, 44.227 together.  Each
// rounds to 22.11, and the slab surface is their sum, 44.22, not 44.23.
TEST_F(Mediciones, LaSumaSeImponeTrasRedondear)
{
    fila({PANYO_LOSA, PANYO_UNIDIR}, 5, 5.005);
    medivig_planta_t m{};
    medivig_medicion_planta(pl_, &m, NULL, 1);
    EXPECT_DOUBLE_EQ(m.supLosas, 22.11);
    EXPECT_DOUBLE_EQ(m.supUni, 22.11);
    EXPECT_DOUBLE_EQ(m.supForj, 44.22);
    EXPECT_EQ(m.supForj, m.supLosas + m.supUni + m.supAbacos + m.supAlig);
}

// Beams 0.60 m deep around a slab 0.30 m deep: their faces below the slab
// inside (4 x 4.70 x 0.30) and the outer faces of the floor's edge (4 x 5.30
// x 0.60).
TEST_F(Mediciones, SuperficieLateralDeVigasBajoElForjado)
{
    fila({PANYO_LOSA}, 5, 5, VT_CANTOF, 0.60);
    ASSERT_NEAR(vi_canto_total(pl_, (viga_t *)l_cabeza(pl_vigas(pl_))), 0.60, 1e-9);
    EXPECT_NEAR(medivig_superficie_lateral_vigas(pl_), 4 * 4.70 * 0.30 + 4 * 5.30 * 0.60, 1e-6);
}

// A beam along x ending at a beam support crossed by a 0.40 m downstand
// beam at the angle given: only strictly between 15 and 165 degrees (or
// their opposites) the crossing beam counts.
TEST_F(Mediciones, VigasCruzadasSegunElAngulo)
{
    struct {
        double grados, ancho;
    } casos[] = {
        {10, 0}, {15, 0}, {15.5, 0.40}, {90, 0.40}, {164.5, 0.40}, {165, 0}, {180, 0},
        {195, 0}, {200, 0.40}, {270, 0.40}, {345, 0},
    };
    for (auto &c : casos) {
        apoyo_t *a = apoyo(APO_VIGA, 0, 0), *s = apoyo(APO_VIGA, 5, 0);
        const double r = c.grados * PI / 180;
        apoyo_t *e = apoyo(APO_VIGA, 5 + 4 * std::cos(r), 4 * std::sin(r));
        viga_t *vi = viga(VTIPO_6, 0.3, {a, s});
        viga(VT_CANTOF, 0.40, {s, e}, 0.6);
        EXPECT_NEAR(medivig_ancho_vigas_cruzadas(s, vi, pl_), c.ancho, 1e-12) << c.grados << " grados";
    }
}

// A type-6 beam 0.30 m wide from a 0.40 m column to a beam support crossed
// at right angles by a 0.40 m beam: 5 - 0.20 - 0.20 = 4.60 m of the floor's
// depth.  A beam of width 0 adds nothing; one shorter than its deductions
// adds nothing and leaves the measurement incomplete.
TEST_F(Mediciones, VigasFueraDePorticos)
{
    bigpilar_t *bp = pilar_de_obra(0, 0, 0.40);
    apoyo_t *s = apoyo(APO_VIGA, 5, 0);
    viga_t *vi = viga(VTIPO_6, 0.3, {bp, s});
    viga(VT_CANTOF, 0.40, {apoyo(APO_VIGA, 5, -3), s, apoyo(APO_VIGA, 5, 3)}, 0.6);
    int completo = 1;
    EXPECT_NEAR(medivig_volumen_viga(vi, pl_, &completo), 4.60 * 0.30 * vi_canto_total(pl_, vi), 1e-6);
    EXPECT_EQ(completo, 1);
    viga_t *nula = viga(VTIPO_7, 0.0, {apoyo(APO_VIGA, 20, 0), apoyo(APO_VIGA, 25, 0)});
    EXPECT_EQ(medivig_volumen_viga(nula, pl_, &completo), 0);
    EXPECT_EQ(completo, 1);
    // 0.10 m between the faces of two 0.40 m crossing beams
    apoyo_t *p = apoyo(APO_VIGA, 30, 0), *q = apoyo(APO_VIGA, 30.3, 0);
    viga_t *corta = viga(VTIPO_6, 0.3, {p, q});
    viga(VT_CANTOF, 0.40, {apoyo(APO_VIGA, 30, -3), p, apoyo(APO_VIGA, 30, 3)}, 0.6);
    viga(VT_CANTOF, 0.40, {apoyo(APO_VIGA, 30.3, -3), q, apoyo(APO_VIGA, 30.3, 3)}, 0.6);
    EXPECT_EQ(medivig_volumen_viga(corta, pl_, &completo), 0);
    EXPECT_EQ(completo, 0);
    double v = 0, v6 = 0, v7 = 0;
    medivig_volumen_vigas(pl_, &v, &v6, &v7);
    EXPECT_NEAR(v6, 4.60 * 0.30 * vi_canto_total(pl_, vi), 1e-6);
    EXPECT_EQ(v7, 0);
}

// The listing of group 1 (one floor), of group 2 (three floors: value,
// floors and their product) with the total, and of the total alone.
TEST_F(Mediciones, TextoDelListado)
{
    fila({PANYO_LOSA, PANYO_UNIDIR});
    EXPECT_EQ(listado({0, 1}, FALSO), esperado("medicion_un_piso.txt"));
    pl_->nGrupo = 2;   // the fixture job's group 2 has three floors
    EXPECT_EQ(listado({0, 0, 1}, CIERTO), esperado("medicion_tres_pisos.txt"));
    EXPECT_EQ(listado({}, CIERTO), esperado("medicion_total.txt"));
}

// The group records: group 0 has no column arrays, the others one entry a
// floor; without results every steel is 0 and the warning comes once.
TEST_F(Mediciones, RegistrosDeGrupoSinResultados)
{
    fila({PANYO_LOSA});
    vdefObra.con_resultados = 0;
    mediRepl_t r0{}, r2{};
    pl_->nGrupo = 0;
    medivig_medicion_grupo(0, pl_, &r0);
    EXPECT_EQ(r0.calculado, 1);
    EXPECT_EQ(r0.numPlantasGrupo, 1);
    EXPECT_EQ(r0.superficie_pilares, nullptr);
    EXPECT_EQ(r0.kg_acero_pilares, nullptr);
    ASSERT_NE(r0.kg_acero_placas, nullptr);
    EXPECT_EQ(r0.kg_acero_placas[0], 0);
    pl_->nGrupo = 2;
    EXPECT_TRUE(prueba_informes([&] { medivig_medicion_grupo(2, pl_, &r2); }).empty());
    EXPECT_EQ(r2.numPlantasGrupo, 3);
    ASSERT_NE(r2.kg_acero_pilares, nullptr);
    for (int k = 0; k < 3; k++) EXPECT_EQ(r2.kg_acero_pilares[k] + r2.superficie_pilares[k] + r2.volumen_pilares[k], 0);
    EXPECT_DOUBLE_EQ(r2.superficie_total, 28.09);
    EXPECT_DOUBLE_EQ(r2.superficie_losas, 22.09);
    EXPECT_DOUBLE_EQ(r2.volumen_losas, 6.63);
    EXPECT_EQ(r2.kg_acero_vigas, 0);
    EXPECT_EQ(r2.kg_acero_losas, 0);
    medivig_libera_grupo(&r0);
    medivig_libera_grupo(&r2);
    EXPECT_EQ(r2.calculado, 0);
}

// The quantities table of the records: the slab and beam rows of a group
// of three floors carry "3 x ", the column rows none; the total of the
// range adds each group's floors.
TEST_F(Mediciones, TablasDeMediciones)
{
    fila({PANYO_LOSA});
    std::vector<mediRepl_t> r((size_t)vdefObra.numGrupos + 1);
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        pl_->nGrupo = g;
        prueba_informes([&] { medivig_medicion_grupo(g, pl_, &r[g]); });
    }
    char *f = cad_duplica("\\TABLAS.TXT");
    listado_t *l = vlist_abre_listado(f, VELKLIST_COMPRIMIDO);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(tabmedgr_escribe(l, r.data(), &vdefObra, 1, 1, 2));
    vlist_cierra_listado(l);
    cad_libera(f);
    const std::string t = UnidadPrueba::lee(unidad.en("TABLAS.TXT"));
    EXPECT_EQ(t, esperado("tablas_mediciones.txt"));
    for (mediRepl_t &m : r) medivig_libera_grupo(&m);
}

}  // namespace

namespace {

// Two computations of a frame's steel are reported when they differ by
// more than 5 % of the smaller; a frame weighing 0 in one of them differs
// without bound.
TEST(DiferenciasVigas, UmbralDelCincoPorCiento)
{
    struct {
        double a, b;
        bool informada;
    } casos[] = {{100, 104.9, false}, {104.9, 100, false}, {100, 105.1, true}, {105.1, 100, true},
                 {0, 0, false},       {0, 0.00004, false}, {0, 1, true},       {2, 0, true}};
    for (auto &c : casos) EXPECT_EQ(medivig_diferencia(c.a, c.b) > 5, c.informada) << c.a << " " << c.b;
}

}  // namespace
