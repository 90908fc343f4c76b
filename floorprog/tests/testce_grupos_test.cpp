// Tests of the group test pass: on the test job the checks, the floor copy,
// the beam rebuild and the contour and side checks run over the groups from
// the start group on, report nothing and leave the starting group current;
// the side check reports two panels of a piece on one side, by beam; the
// beam-deletion pass puts every group back as it was.
#include "testce.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>
#include <utility>

#include "bucledlg.h"
#include "caseton.h"
#include "escalas.h"
#include "listas.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "plat_pantalla.h"
#include "primitiv.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigueta.h"
#include "prueba_informes.h"
#include "prueba_obra_vigas.h"
#include "prueba_pantalla_planta.h"
#include "trozovig.h"
#include "undoredo.h"
#include "vplpanta.h"

namespace {

// The beam rebuild redraws the plan: a headless screen is laid out; the
// passes run as in a test run (VELKTEST), where the depth check lists
// instead of asking.
class PasoDeGrupos : public ObraVigas {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        ObraVigas::SetUp();
        pantalla_planta_abre(&pantalla_);
        testce_inicia();
        unidad.pon("VELKTEST", "1");
    }
    void TearDown() override
    {
        unidad.quita("VELKTEST");
        testce_inicia();
        pantalla_planta_cierra(&pantalla_);
        ObraVigas::TearDown();
    }
};

TEST_F(PasoDeGrupos, RecorreLosGruposYVuelveAlInicial)
{
    for (const char *o : {"M:COPIAPL", "M:CONTPANYOS", "M:LADOS_TRVS", "M:REHVIGAS"}) ASSERT_TRUE(testce_lee_opcion(o)) << o;
    planta_uni_t *planta = ope_GrupoActual;
    ASSERT_EQ(pl_nGrupo_planta(planta), 2);
    const int vigas = l_longitud(pl_vigas(ple_grupo_numero(1)));
    BOOL corrida = FALSO;
    const std::vector<std::string> informes = prueba_informes([&] { corrida = testce_pruebas_grupos(&planta, 1); });
    EXPECT_TRUE(corrida);
    EXPECT_TRUE(informes.empty()) << informes.front();
    ASSERT_NE(planta, nullptr);
    EXPECT_EQ(planta, ope_GrupoActual);
    EXPECT_EQ(pl_nGrupo_planta(planta), 2);
    EXPECT_EQ(l_longitud(pl_vigas(ple_grupo_numero(1))), vigas);
    // without any group option nothing runs
    testce_inicia();
    EXPECT_FALSE(testce_pruebas_grupos(&planta, 1));
}

// The drawing steps of the group pass: the references of columns and
// trimmers with the floor's labels (REFERENCIAS) and the domes (DIBCAS)
// are drawn on the current output, with no word of a step not available,
// and the starting group is current again.
TEST_F(PasoDeGrupos, ReferenciasYCasetonesSeDibujan)
{
    for (const char *o : {"M:REFERENCIAS", "M:DIBCAS"}) ASSERT_TRUE(testce_lee_opcion(o)) << o;
    planta_uni_t *planta = ope_GrupoActual;
    const std::vector<std::string> informes = prueba_informes([&] { EXPECT_TRUE(testce_pruebas_grupos(&planta, 1)); });
    EXPECT_TRUE(informes.empty()) << informes.front();
    EXPECT_EQ(planta, ope_GrupoActual);
    EXPECT_EQ(pl_nGrupo_planta(planta), 2);
}

// FILOS draws the floor's beams with their continuous edges: the floor's
// alignments are built for it, and the edge of P1-A-P2 along y = 0.15 is
// on the screen, with no word of a step not available.
TEST_F(PasoDeGrupos, LosFilosDeLasVigasSeDibujan)
{
    ASSERT_TRUE(testce_lee_opcion("M:FILOS"));
    punto_t o{-1, -1}, e{7, 6};
    esc_CambiaVentanaPantalla(&o, &e);
    vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
    pantalla_planta_blanco();
    ASSERT_EQ(pantalla_planta_tinta(1, 0.1, 2, 0.2), 0);
    planta_uni_t *planta = ope_GrupoActual;
    const std::vector<std::string> informes = prueba_informes([&] { EXPECT_TRUE(testce_pruebas_grupos(&planta, 2)); });
    EXPECT_TRUE(informes.empty()) << informes.front();
    EXPECT_GT(pantalla_planta_tinta(1, 0.1, 2, 0.2), 0);
    ASSERT_NE(pl_alivigas(ope_GrupoActual), nullptr);
    EXPECT_GT(arr_GetNumElementos(pl_alivigas(ope_GrupoActual)), 0u);
}

// DIBCAS draws the domes of the waffle panels of every group on the
// screen: a waffle panel of 4 x 3.2 m beside the current group's floor, on
// a 0.8 grid with 0.12 ribs, one piece a dome, shows the outline of its
// whole domes (the lower side of the dome of cell x 52.4..53.2, y 0.8..1.6
// at y 0.86), nothing inside a dome.
TEST_F(PasoDeGrupos, CasetonesDeUnReticularEnPantalla)
{
    planta_uni_t *planta = ope_GrupoActual;
    const int16_t g = (int16_t)pl_nGrupo_planta(planta);
    caseton_t *c = cas_crea();
    cas_asigna_nombre("CASDBG", c);
    cas_asigna_tipo('P', c);
    char *ruta = cas_ruta_fichero("CASDBG", CIERTO);
    vdir_crea_directorios_de_fichero(ruta);
    cad_libera(ruta);
    ASSERT_TRUE(cas_graba_fichero(c, "CASDBG", CIERTO));
    cas_libera(c);
    const double x0 = 50.0, x1 = 54.0, y0 = 0.0, y1 = 3.2;
    lista_t *trozos = l_crear();
    panyo_t *pa = pa_crea(PANYO_RETICULAR, 0.0, 0.0, 0.30, p_crea(x0, y0), 0.0, trozos, "CASDBG", 0, 0, planta);
    l_destruir(trozos);
    pa->reticula[0] = pa->reticula[1] = 800;
    pa->nervios[0] = pa->nervios[1] = 120;
    pa->mins[2] = 1;
    lista_t **recs = static_cast<lista_t **>(mem_calloc(1, sizeof(lista_t *)));
    recs[0] = l_crear();
    for (auto [x, y] : {std::pair<double, double>{x0 + 0.1, y0 + 0.1}, {x1 - 0.1, y0 + 0.1}, {x1 - 0.1, y1 - 0.1},
                        {x0 + 0.1, y1 - 0.1}})
        l_insertar_cola(p_crea(x, y), recs[0]);
    pa_asigna_recs(recs, 1, pa, CIERTO);
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    for (double y = 0.8; y < y1 - 0.1; y += 0.8)
        l_insertar_cola(vt_crea(p_crea(x0 + 0.1, y), p_crea(x1 - 0.1, y), '8'), pa->viguetas);
    for (double x = x0 + 0.8; x < x1 - 0.1; x += 0.8)
        l_insertar_cola(vt_crea(p_crea(x, y0 + 0.1), p_crea(x, y1 - 0.1), '9'), pa->viguetas);
    l_insertar_cola(pa, pl_panyos(planta));
    punto_t o = {49.5, -0.5}, e = {54.5, 3.7};
    esc_CambiaVentanaPantalla(&o, &e);
    plat_brocha_t b = plat_brocha_solida(0xFFFFFF);
    plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
    auto tinta = [](double x, double y) {
        esc_PuntoAPixels(&x, &y);
        const int i = (int)std::lround(x), j = d_YSIZE() - 1 - (int)std::lround(y);
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        for (int dj = -1; dj <= 1; dj++)
            for (int di = -1; di <= 1; di++)
                if (plat_dc_lee_pixel(bucle_GetHDC(), i + di, j + dj) != 0xFFFFFFu) return true;
        return false;
    };
    ASSERT_TRUE(testce_lee_opcion("M:DIBCAS"));
    prueba_informes([&] { EXPECT_TRUE(testce_pruebas_grupos(&planta, (uint16_t)g)); });
    ASSERT_EQ(planta, ope_GrupoActual);
    int lado = 0, total = 0;
    for (double x = 52.5; x <= 53.1; x += 0.05, total++) lado += tinta(x, 0.86);
    EXPECT_EQ(lado, total);
    EXPECT_FALSE(tinta(52.8, 1.2));
}

// The beam-deletion pass deletes every beam of each group and puts the
// group back by undo: every group reads back byte for byte as before, the
// starting group is current again, the undo stack is left empty and off,
// and the deletion's own warnings stay silent.
TEST_F(PasoDeGrupos, BorrarVigasDeshaceCadaGrupo)
{
    planta_uni_t *planta = ope_GrupoActual;
    ASSERT_EQ(pl_nGrupo_planta(planta), 2);
    std::vector<std::vector<uint8_t>> antes;
    int vigas = 0;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero(g);
        antes.push_back(pl != nullptr ? prueba_bytes_planta(pl) : std::vector<uint8_t>{});
        if (pl != nullptr) vigas += l_longitud(pl_vigas(pl));
    }
    ASSERT_GT(vigas, 0);
    ASSERT_TRUE(testce_lee_opcion("M:BORRAR_VIGAS"));
    const std::vector<std::string> informes = prueba_informes([&] { testce_borra_vigas(&planta); });
    EXPECT_TRUE(informes.empty()) << informes.front();
    ASSERT_NE(planta, nullptr);
    EXPECT_EQ(planta, ope_GrupoActual);
    EXPECT_EQ(pl_nGrupo_planta(planta), 2);
    EXPECT_FALSE(testce_borrando_vigas());
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_FALSE(unre_posible_REDO());
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero(g);
        EXPECT_TRUE((pl != nullptr ? prueba_bytes_planta(pl) : std::vector<uint8_t>{}) == antes[g]) << "grupo " << g;
    }
}

// The drawing steps say once that they are not available, the rest runs
// (no screen, no test run: an internal warning ends a test run).
class PasoDeGruposSinPantalla : public ObraVigas {
protected:
    void SetUp() override
    {
        ObraVigas::SetUp();
        testce_inicia();
    }
    void TearDown() override
    {
        testce_inicia();
        ObraVigas::TearDown();
    }
};

// The waffle generation is not in this version: the pass says so once;
// without a screen the beam edges and the domes draw nothing.
TEST_F(PasoDeGruposSinPantalla, PasosDeDibujoNoDisponibles)
{
    ASSERT_TRUE(testce_lee_opcion("M:ABACOS"));
    ASSERT_TRUE(testce_lee_opcion("M:FILOS"));
    ASSERT_TRUE(testce_lee_opcion("M:DIBCAS"));
    planta_uni_t *planta = ope_GrupoActual;
    const std::vector<std::string> informes = prueba_informes([&] { EXPECT_TRUE(testce_pruebas_grupos(&planta, 2)); });
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("no disponibles"), std::string::npos) << informes[0];
    EXPECT_NE(informes[0].find("reticulares"), std::string::npos) << informes[0];
}

class LadosDeTrozos : public PruebaPlanta {};

TEST_F(LadosDeTrozos, DosPanyosDeUnTrozoEnLadosDistintos)
{
    planta();
    viga_t *a = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)}, 0.5);
    viga_t *b = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 3), apoyo(APO_NADA, 5, 3)}, 0.5);
    viga_t *c = viga(BABACO, 0.0, {apoyo(APO_NADA, 0, 6), apoyo(APO_NADA, 5, 6)});
    for (viga_t *vi : {a, b, c}) {
        panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}});
        panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_DER}});
    }
    EXPECT_TRUE(prueba_informes([&] { testce_comprueba_lados_trozos(pl_); }).empty());
    // beam 2 gets both panels on its left; a drop-panel outline line may
    vi_trozo_viga(0, b)->lados[1] = LADO_TRV_IZQ;
    vi_trozo_viga(0, c)->lados[1] = LADO_TRV_IZQ;
    const std::vector<std::string> informes = prueba_informes([&] { testce_comprueba_lados_trozos(pl_); });
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("lados[0] != lados[1]"), std::string::npos) << informes[0];
    EXPECT_NE(informes[0].find("Viga 2. lados[1]: LADO_TRV_IZQ"), std::string::npos) << informes[0];
}

}  // namespace
