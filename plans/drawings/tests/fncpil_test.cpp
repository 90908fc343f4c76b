// The column side's answers about the job, over a hand-made job of three
// groups of 1, 2 and 1 floors (floors 1; 2, 3; 4): elements in a floor range
// with the boxes of each kind, elements on the foundation, results present,
// the wall elevations' data, stored beam frames.
#include "fncpil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "cotas.h"
#include "geoobra.h"
#include "lineasrep.h"
#include "obra.h"
#include "obrapath.h"
#include "array.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "tplopc.h"
#include "velkstr.h"
#include "vfont.h"
#include "velkidx.h"
#include "prueba_porticos_obra.h"
#include "vigfich.h"

namespace {

struct Elemento {
    uint16_t gpi, gpf;
    char base;
};

class RespuestasPilares : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        grupos_.assign(3, grupo_t{});
        grupos_[0].numPlantas = 1;
        grupos_[1].numPlantas = 2;
        grupos_[2].numPlantas = 1;
        obra.numGrupos = 3;
        obra.numPlantas = 4;
        obra.grupo = grupos_.data();
        std::filesystem::create_directories(unidad.en("OBRAS"));
        obra.nombre = cad_duplica("/OBRAS/CASA.Q8E");
    }
    void TearDown() override
    {
        cad_libera(obra.nombre);
        PruebaCatalogo::TearDown();
    }
    void pon(const std::vector<Elemento> &pilares, const std::vector<Elemento> &pantallas)
    {
        pilares_.assign(pilares.size(), pilar_t{});
        for (size_t i = 0; i < pilares.size(); i++) {
            pilares_[i].gpi = pilares[i].gpi;
            pilares_[i].gpf = pilares[i].gpf;
            pilares_[i].cimentacion_o_apeo = pilares[i].base;
        }
        obra.numPilares = (uint16_t)pilares_.size();
        obra.pilar = pilares_.empty() ? NULL : pilares_.data();
        datos_.assign(pantallas.size(), pantalla_t{});
        tipos_.assign(pantallas.size(), geo_t{});
        usadas_.assign(pantallas.size(), geoUsada_t{});
        for (size_t i = 0; i < pantallas.size(); i++) {
            datos_[i].gpi = pantallas[i].gpi;
            datos_[i].gpf = pantallas[i].gpf;
            tipos_[i].pdatos = &datos_[i];
            usadas_[i].geoTipo = (uint16_t)i;
            usadas_[i].pantUsada.cimentacion_o_apeo = pantallas[i].base;
        }
        geo_ = {(uint16_t)tipos_.size(), (uint16_t)usadas_.size(), tipos_.data(), usadas_.data()};
        obra.pantallas = pantallas.empty() ? NULL : &geo_;
    }
    std::vector<std::string> cajas() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) r.push_back(plat_caja_mostrada(i)->texto);
        return r;
    }
    obra_t obra = {};
    std::vector<grupo_t> grupos_;
    std::vector<pilar_t> pilares_;
    std::vector<pantalla_t> datos_;
    std::vector<geo_t> tipos_;
    std::vector<geoUsada_t> usadas_;
    geoObra_t geo_ = {};
};

// Columns only, walls only and both, over elements on the foundation, from
// group 2, or none: the range narrowed to the floors they occupy.
TEST_F(RespuestasPilares, ElementosEnLasPlantas)
{
    const int16_t TODAS = (int16_t)USHRT_MAX;
    struct Caso {
        const char *nombre;
        std::vector<Elemento> pilares, pantallas;
        int32_t dibujar;
        int16_t plinic, plfin;
        bool ninguno;
        const char *caja;   // NULL: none
    } casos[] = {
        {"pilares desde la cimentacion", {{0, 3, 'C'}}, {}, DESPPIL_SOLO_PILARES, TODAS, TODAS, false, NULL},
        {"pilares desde el grupo 2, plantas 1 y 2", {{2, 3, 'A'}}, {}, DESPPIL_SOLO_PILARES, 1, 2, true, "msg906"},
        {"pilares desde el grupo 2, plantas 1 a 3", {{2, 3, 'A'}}, {}, DESPPIL_SOLO_PILARES, 1, 3, false, NULL},
        {"pilares hasta el grupo 2, planta 4", {{0, 2, 'C'}}, {}, DESPPIL_SOLO_PILARES, 4, 4, true, "msg906"},
        {"sin pilares", {}, {{0, 3, 'C'}}, DESPPIL_SOLO_PILARES, TODAS, TODAS, true, "msg906"},
        {"pantallas", {}, {{0, 2, 'C'}}, DESPPIL_SOLO_PANTALLAS, TODAS, TODAS, false, NULL},
        {"sin pantallas", {{0, 3, 'C'}}, {}, DESPPIL_SOLO_PANTALLAS, TODAS, TODAS, true, "msg1077"},
        {"ambos, una pantalla desde el grupo 2", {}, {{2, 3, 'A'}}, DESPPIL_AMBOS, TODAS, TODAS, false, NULL},
        {"ambos, ninguno", {}, {}, DESPPIL_AMBOS, TODAS, TODAS, true, "msg1078"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        plat_caja_reinicia();
        pon(c.pilares, c.pantallas);
        EXPECT_EQ(pil_no_hay_pilares_en_las_plantas(&obra, c.plinic, c.plfin, c.dibujar, FALSO, 0, 0) != 0, c.ninguno);
        const std::vector<std::string> v = cajas();
        ASSERT_EQ(v.size(), c.caja != NULL ? 1u : 0u);
        if (c.caja != NULL) {
            EXPECT_NE(v[0].find(c.caja), std::string::npos) << v[0];
        }
        plat_caja_reinicia();   // silent: the same answer, no box
        EXPECT_EQ(pil_no_hay_pilares_en_las_plantas(&obra, c.plinic, c.plfin, c.dibujar, CIERTO, 0, 0) != 0, c.ninguno);
        EXPECT_TRUE(cajas().empty());
    }
}

TEST_F(RespuestasPilares, ElementosQueLleganALaCimentacion)
{
    struct Caso {
        std::vector<Elemento> pilares, pantallas;
        bool llega;
    } casos[] = {
        {{{0, 3, 'A'}}, {}, true},
        {{{2, 3, 'A'}}, {}, false},
        {{{2, 3, 'C'}}, {}, true},
        {{}, {{0, 2, 'A'}}, true},
        {{}, {{1, 2, 'C'}}, true},
        {{{1, 3, 'A'}}, {{1, 2, 'A'}}, false},
        {{}, {}, false},
    };
    for (const Caso &c : casos) {
        pon(c.pilares, c.pantallas);
        EXPECT_EQ(pil_hay_pilares_a_cimentacion(&obra) != 0, c.llega) << c.pilares.size() << c.pantallas.size();
    }
    obra.con_resultados = FALSO;
    EXPECT_FALSE(pil_existe_CPU(NULL, &obra));
    obra.con_resultados = CIERTO;
    EXPECT_TRUE(pil_existe_CPU(NULL, &obra));
    obra.calculada = FALSO;
    EXPECT_FALSE(pil_existe_fichero_esfuerzos(&obra));
}

// The wall elevations' data: walls, then results, then the walls' results
// file in the job's temporary folder; each missing one said by its own box
// unless silent, which says nothing.
TEST_F(RespuestasPilares, DatosParaAlzadosDeMuros)
{
    EXPECT_FALSE(pil_hay_datos_para_alzado_de_muros(&obra, 1));   // no walls array at all
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    obra.muros = arr_Crear(1, elem_PUNTERO, 0);   // one wall (its record is not read)
    char *ruta = opath_fichero_obra_tmp(obra.nombre, ".MUR");
    std::string mur = ruta + 1;   // on the test's drive
    std::replace(mur.begin(), mur.end(), '\\', '/');
    cad_libera(ruta);
    struct Caso {
        bool resultados, fichero;
        int16_t silencioso;
        bool hay;
        const char *caja;
    } casos[] = {
        {false, true, 0, false, "msg2214"},
        {true, false, 0, false, "msg2215"},
        {true, false, 1, false, NULL},
        {true, true, 0, true, NULL},
    };
    for (const Caso &c : casos) {
        plat_caja_reinicia();
        obra.con_resultados = c.resultados ? CIERTO : FALSO;
        std::filesystem::create_directories(std::filesystem::path(unidad.en(mur)).parent_path());
        if (c.fichero)
            UnidadPrueba::escribe(unidad.en(mur), "x");
        else
            std::filesystem::remove(unidad.en(mur));
        EXPECT_EQ(pil_hay_datos_para_alzado_de_muros(&obra, c.silencioso) != 0, c.hay) << c.resultados << c.fichero;
        const std::vector<std::string> vistas = cajas();
        if (c.caja == NULL)
            EXPECT_TRUE(vistas.empty()) << vistas[0];
        else
            EXPECT_TRUE(vistas.size() == 1 && vistas[0].find(c.caja) != std::string::npos)
                << ::testing::PrintToString(vistas);
    }
    arr_Destruir(obra.muros);
    obra.muros = arr_Crear(0, elem_PUNTERO, 0);   // none
    plat_caja_reinicia();
    EXPECT_FALSE(pil_hay_datos_para_alzado_de_muros(&obra, 0));
    EXPECT_TRUE(cajas().size() == 1 && cajas()[0].find("msg2213") != std::string::npos);
    arr_Destruir(obra.muros);
    obra.muros = NULL;
}

// No frame file: 2 (and none made); a file whose groups hold no frame: 3;
// a group with frames: 4.
TEST_F(RespuestasPilares, PorticosDeVigasGuardados)
{
    EXPECT_EQ(pil_existe_Ds(&obra), 2);
    char *n = vig_nombre_fichero_porticos(obra.nombre);
    ASSERT_NE(n, nullptr);
    cad_libera(n);
    ASSERT_TRUE(vig_abre_fichero_porticos(obra.nombre));
    vig_graba_num_porticos_grupo(1, 0);
    vig_cierra_fichero_porticos();
    EXPECT_EQ(pil_existe_Ds(&obra), 3);
    ASSERT_TRUE(vig_abre_fichero_porticos(obra.nombre));
    vig_graba_num_porticos_grupo(2, 3);
    vig_cierra_fichero_porticos();
    EXPECT_EQ(pil_existe_Ds(&obra), 4);
    EXPECT_FALSE(vig_hay_fichero_porticos_abierto());
}

}   // namespace

namespace {

// The job's setting-out lines: a horizontal one at y = 2.5 "A" in groups 0
// and 1, a vertical one at x = -1 "1" in group 1 only, and one through a
// point that is no setting-out point (left out, said once).
class LineasDeLaObra : public PruebaObra {};

TEST_F(LineasDeLaObra, CadaLineaConSuPosicionNombreYGrupos)
{
    obra_t o = {};
    obra_crea(&o, CIERTO, FALSO);
    const uint16_t h = prueba_anyade_punto(o.puntos, 0, 2.5, COTA_HORVER, 'H');
    const uint16_t v = prueba_anyade_punto(o.puntos, -1, 0, COTA_HORVER, 'V');
    const uint16_t p = prueba_anyade_punto(o.puntos, 3, 3);
    o.numLineasRepl = 3;
    o.lineaRepl = static_cast<lineaRepl_t *>(mem_calloc(3, sizeof(lineaRepl_t)));
    const uint16_t puntos[3] = {h, v, p};
    const char *nombres[3] = {"A", "1", "X"};
    const BOOL grupos[3][2] = {{CIERTO, CIERTO}, {FALSO, CIERTO}, {CIERTO, CIERTO}};
    o.numGrupos = 1;
    for (int i = 0; i < 3; i++) {
        o.lineaRepl[i].nombre = cad_duplica(nombres[i]);
        o.lineaRepl[i].punto = puntos[i];
        o.lineaRepl[i].visible_en_grupos = static_cast<BOOL *>(mem_calloc(2, sizeof(BOOL)));
        for (int g = 0; g < 2; g++) o.lineaRepl[i].visible_en_grupos[g] = grupos[i][g];
    }
    lineasReplanteo_t *l = pil_lee_lineas_de_cota(NULL, &o, 1);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->numHorizontales, 1u);
    ASSERT_EQ(l->numVerticales, 1u);
    EXPECT_DOUBLE_EQ(l->horizontales[0].posicion, 2.5);
    EXPECT_STREQ(l->horizontales[0].nombre, "A");
    EXPECT_EQ(l->horizontales[0].enGrupo[0], 1);
    EXPECT_EQ(l->horizontales[0].enGrupo[1], 1);
    EXPECT_DOUBLE_EQ(l->verticales[0].posicion, -1);
    EXPECT_STREQ(l->verticales[0].nombre, "1");
    EXPECT_EQ(l->verticales[0].enGrupo[0], 0);
    EXPECT_EQ(l->verticales[0].enGrupo[1], 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    // the group's copy takes them (the floor program's and the plans' form)
    lineasReplanteo_t *g0 = replant_lineas_grupo(l, 0, 1);
    ASSERT_NE(g0, nullptr);
    EXPECT_EQ(g0->numHorizontales, 1u);
    EXPECT_EQ(g0->numVerticales, 0u);
    replant_libera_lineas_replanteo(g0);
    replant_libera_lineas_replanteo(l);
    // another group count: refused
    EXPECT_EQ(pil_lee_lineas_de_cota(NULL, &o, 2), nullptr);
    // no lines: both counts 0
    obra_t vacia = {};
    obra_crea(&vacia, CIERTO, FALSO);
    lineasReplanteo_t *n = pil_lee_lineas_de_cota(NULL, &vacia, (int16_t)vacia.numGrupos);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->numHorizontales + n->numVerticales, 0u);
    replant_libera_lineas_replanteo(n);
    obra_libera(&vacia);
    o.numGrupos = 0;   // the job had no group records: only its lines
    obra_libera(&o);
}

// The frames of a group: none without the frame file (and none made); the
// fixture's group 1 of 12 frames "P1.1" .. "P1.12" counts 12, with the
// plot length of its longest names (the two-digit ones, at 3 mm, width
// 2.4 mm); a group outside the job is said and answers 0; a file left open
// by the caller stays open.
TEST_F(RespuestasPilares, PorticosDeUnGrupoYSusNombres)
{
    escribe_fuentes_simples(unidad);
    double ancho = -1;
    EXPECT_EQ(pil_lee_porticos_reales(&obra, 1, 0.003, 0.0024, 0, &ancho), 0);
    EXPECT_EQ(ancho, 0.);
    char *n = vig_nombre_fichero_porticos(obra.nombre);
    EXPECT_FALSE(idx_existe_fichero(n));
    ASSERT_TRUE(prueba_porticos_obra(obra.nombre, {0, 12, 1}, 3));
    double largo = 0, corto = 0;
    vfont_longitud_texto("P1.12", 0.003, 0.0024, 0, &largo);
    vfont_longitud_texto("P1.9", 0.003, 0.0024, 0, &corto);
    ASSERT_GT(largo, corto);
    EXPECT_EQ(pil_lee_porticos_reales(&obra, 1, 0.003, 0.0024, 0, &ancho), 12);
    EXPECT_NEAR(ancho, largo, 1e-12);
    EXPECT_EQ(pil_lee_porticos_reales(&obra, 2, 0.003, 0.0024, 0, NULL), 1);
    EXPECT_EQ(pil_lee_porticos_reales(&obra, 0, 0.003, 0.0024, 0, &ancho), 0);
    EXPECT_FALSE(vig_hay_fichero_porticos_abierto());
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_EQ(pil_lee_porticos_reales(&obra, 4, 0.003, 0.0024, 0, &ancho), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    ASSERT_TRUE(vig_abre_fichero_porticos(obra.nombre));
    EXPECT_EQ(pil_lee_porticos_reales(&obra, 1, 0.003, 0.0024, 0, NULL), 12);
    EXPECT_TRUE(vig_hay_fichero_porticos_abierto());
    vig_cierra_fichero_porticos();
    cad_libera(n);
}

}   // namespace
