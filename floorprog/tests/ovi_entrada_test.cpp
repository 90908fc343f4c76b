// Tests of the entry of inclined beams through the environment's events on
// the test job: the option moves to the beam's first group, the first end
// on a column there moves the entry to its last group, an end 0.05 m from
// the first in plan and a beam already there are refused, and the beam made
// holds a support in each group; the 0.1 m least length in plan; the beam
// deletion of the floor program under an inclined beam's end; the inclined
// beams and a selection's highlights through a redraw of the floor; the
// end marks of a list of inclined beams, each end on its own floor.
#include "ovi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bv.h"
#include "cajas_dialogo.h"
#include "cap.h"
#include "dibplant.h"
#include "linestun.h"
#include "lsdibujo.h"
#include "opcflo.h"
#include "opciones.h"
#include "plat_caja.h"
#include "prueba_obra_vigas.h"
#include "prueba_pantalla_planta.h"
#include "sonido.h"
#include "uni.h"
#include "vigincl.h"
#include "datosobr.h"
#include "ope.h"
#include "vdefobra.h"
#include "velkstr.h"

namespace {

// The entry draws its rubber band and the beam: a headless screen is laid out.
class EntradaInclinadas : public ObraVigasEventos {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        ObraVigasEventos::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        unidad.pon("VELKTEST", "1");   // the depth check of a group change lists instead of asking
        punto_t o = {-1.0, -1.0}, e = {7.0, 6.0};
        esc_CambiaVentanaPantalla(&o, &e);
        ovi_reinicia();
        ovi_pon_dialogo([]() -> int16_t { return 1; });   // the dialog's entry button
    }
    void TearDown() override
    {
        dp_registra_capas(nullptr);
        ls_reinicia_dibujo();
        ovi_pon_dialogo(nullptr);
        ovi_reinicia();
        vinc_libera_todas();
        unidad.quita("VELKTEST");
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        ObraVigasEventos::TearDown();
    }
    // A click at (x, y) of the drawing zone; the option's answer.
    static int clic(double x, double y)
    {
        pulsa(x, y);
        return ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual);
    }
    // The pixels of the model box (x0, y0) - (x1, y1) on the screen.
    static std::vector<uint32_t> pixeles(double x0, double y0, double x1, double y1)
    {
        esc_PuntoAPixels(&x0, &y0);
        esc_PuntoAPixels(&x1, &y1);
        std::vector<uint32_t> v;
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        for (int y = d_YSIZE() - 1 - int(std::lround(y1)); y <= d_YSIZE() - 1 - int(std::lround(y0)); y++)
            for (int x = int(std::lround(x0)); x <= int(std::lround(x1)); x++)
                v.push_back(plat_dc_lee_pixel(bucle_GetHDC(), x, y));
        return v;
    }
    // The inclined-beam supports of the current floor.
    static uint32_t apoyos_planta()
    {
        return ope_GrupoActual->apoyosInc != nullptr ? arr_GetNumElementos(ope_GrupoActual->apoyosInc) : 0;
    }
    // The floor's redraw hooks, and the inclined beam from P4 (group 1) to
    // the middle of C-D (group 2) entered.
    static void entra_p4_cd()
    {
        lin_registra_ganchos();
        uni_registra_capas_planta();
        EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
        EXPECT_EQ(clic(0.0, 5.0), 0);
        EXPECT_EQ(clic(4.5, 2.5), 2);
    }
    static uint32_t vigas()
    {
        array_t *l = vinc_lista();
        return l != nullptr ? arr_GetNumElementos(l) : 0;
    }
};

TEST_F(EntradaInclinadas, DeUnGrupoAOtroConSusRechazos)
{
    ASSERT_EQ(pl_nGrupo_planta(ope_GrupoActual), 2);
    ASSERT_EQ(ovi_datos_actuales()->grIni, 1);
    ASSERT_EQ(ovi_datos_actuales()->grFin, 2);
    // the option starts in the beam's first group
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
    EXPECT_EQ(pl_nGrupo_planta(ope_GrupoActual), 1);
    // first end on column P1: the entry goes on in the last group
    EXPECT_EQ(clic(0.0, 0.0), 0);
    EXPECT_EQ(pl_nGrupo_planta(ope_GrupoActual), 2);
    // 0.05 m away in plan, on the same support: refused (the beam would have
    // no length in plan), the entry waits
    EXPECT_EQ(clic(0.05, 0.0), 0);
    EXPECT_EQ(vigas(), 0u);
    // on column P2: made; the entry ends
    EXPECT_EQ(clic(6.0, 0.0), 2);
    ASSERT_EQ(vigas(), 1u);
    const viga_incl_t *v = static_cast<const viga_incl_t *>(arr_GetPuntero(vinc_lista(), 0));
    EXPECT_EQ(v->grIni, 1);
    EXPECT_EQ(v->grFin, 2);
    EXPECT_NEAR(v->puntoPlano1.x, 3.0, 1e-9);
    EXPECT_NEAR(v->puntoPlano1.y, 0.0, 1e-9);
    const punto_t *fin = api_punto(v->apoyoFin, ope_GrupoActual);
    ASSERT_NE(fin, nullptr);
    EXPECT_NEAR(fin->x, 6.0, 1e-9);
    const punto_t *ini = api_punto(v->apoyoIni, ple_grupo_numero(1));
    ASSERT_NE(ini, nullptr);
    EXPECT_NEAR(ini->x, 0.0, 1e-9);
    // the same beam again: refused at its last end
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
    EXPECT_EQ(clic(0.0, 0.0), 0);
    EXPECT_EQ(clic(6.0, 0.0), 0);
    EXPECT_EQ(vigas(), 1u);
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('0', -1, ope_GrupoActual), -1);
    EXPECT_TRUE(cajas_mostradas.empty()) << cajas_mostradas.front();
}

// A beam entered from column P1 of group 1 to column P2 of group 2 has its
// ends in space at once, and the group's save writes them to DATOS.OBR: x
// and y of the columns, z the levels of the groups' first floors.
TEST_F(EntradaInclinadas, ExtremosEnElEspacioHastaDatosObr)
{
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
    ASSERT_EQ(clic(0.0, 0.0), 0);
    ASSERT_EQ(clic(6.0, 0.0), 2);
    ASSERT_EQ(vigas(), 1u);
    const double z1 = obra_cota_planta(&vdefObra, vdef_primera_planta_grupo(1));
    const double z2 = obra_cota_planta(&vdefObra, vdef_primera_planta_grupo(2));
    ASSERT_LT(z1, z2);   // between two floors
    const viga_incl_t *v = static_cast<const viga_incl_t *>(arr_GetPuntero(vinc_lista(), 0));
    EXPECT_NEAR(v->xIni, 0.0, 1e-9);
    EXPECT_NEAR(v->zIni, z1, 1e-9);
    EXPECT_NEAR(v->xFin, 6.0, 1e-9);
    EXPECT_NEAR(v->zFin, z2, 1e-9);
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('0', -1, ope_GrupoActual), -1);
    // Saved through the group's save, read back from the file.
    ASSERT_EQ(ope_graba_planta(ope_GrupoActual, FALSO, FALSO), 1);
    char *obra = vdef_nombre_fichero_obra(uni_nombreObra);
    datos_obra_t d{};
    ASSERT_EQ(fvi_lee(obra, &d), 1);
    cad_libera(obra);
    ASSERT_EQ(d.numVigasIncl, 1);
    const viga_incl_t &g = d.vigasIncl[0];
    const double leidos[6] = {g.xIni, g.yIni, g.zIni, g.xFin, g.yFin, g.zFin};
    const double esperados[6] = {0.0, 0.0, z1, 6.0, 0.0, z2};
    for (int k = 0; k < 6; k++) EXPECT_NEAR(leidos[k], esperados[k], 1e-9) << k;
    fvi_libera(&d);
    EXPECT_TRUE(cajas_mostradas.empty()) << cajas_mostradas.front();
}

}  // namespace

namespace {

// The plan distance between the two ends must be at least 0.1 m: along
// beam P1-A-P2, whose axis takes both clicks as they are, so that the two
// supports are different points of the same line.  A refusal beeps and adds
// nothing; the entry keeps waiting for the last end.
TEST_F(EntradaInclinadas, LongitudMinimaEnPlanta)
{
    struct Caso {
        double x;            // the last end at (x, 0); the first at (1.5, 0)
        bool hecha;
    };
    for (const Caso &c : {Caso{1.58, false}, Caso{1.62, true}}) {
        SCOPED_TRACE(c.x);
        ovi_reinicia();
        vinc_libera_todas();
        EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
        ASSERT_EQ(clic(1.5, 0.0), 0);
        ASSERT_EQ(pl_nGrupo_planta(ope_GrupoActual), 2);
        const uint32_t apoyos = apoyos_planta();
        sonido_pitido(SONIDO_INFORMACION);
        const int informacion = plat_ultimo_pitido();
        sonido_pitido(SONIDO_DEFECTO);
        EXPECT_EQ(clic(c.x, 0.0), c.hecha ? 2 : 0);
        if (!c.hecha) {
            EXPECT_EQ(plat_ultimo_pitido(), informacion);
            EXPECT_EQ(vigas(), 0u);
            EXPECT_EQ(apoyos_planta(), apoyos);
            // still waiting: the next end far enough makes the beam
            EXPECT_EQ(clic(2.0, 0.0), 2);
            EXPECT_EQ(vigas(), 1u);
            continue;
        }
        ASSERT_EQ(vigas(), 1u);
        const viga_incl_t *v = static_cast<const viga_incl_t *>(arr_GetPuntero(vinc_lista(), 0));
        EXPECT_NEAR(v->puntoPlano1.x, (1.5 + c.x) / 2, 1e-9);
        EXPECT_NEAR(v->puntoPlano1.y, 0.0, 1e-9);
        EXPECT_EQ(apoyos_planta(), apoyos + 1);
    }
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('0', -1, ope_GrupoActual), -1);
}

// The floor program's beam deletion under an end of an inclined beam: the
// inclined beam goes, named in the warning of the messages log, and is gone
// from the plan after the redraw; an inclined beam on a column stays drawn.
TEST_F(EntradaInclinadas, BorrarLaVigaBajoUnExtremo)
{
    lin_registra_ganchos();
    uni_registra_capas_planta();
    ls_dibuja_zona();
    const std::vector<uint32_t> sinPilar = pixeles(3.8, -0.3, 4.2, 0.3);
    // P1 (group 1) to P2 (group 2), on columns: stays
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
    EXPECT_EQ(clic(0.0, 0.0), 0);
    EXPECT_EQ(clic(6.0, 0.0), 2);
    // P4 (group 1) to the middle of C-D (group 2), a beam support; its half
    // on group 2 runs from (4.5, 2.5) to (2.25, 3.75), across the box below
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
    EXPECT_EQ(clic(0.0, 5.0), 0);
    ls_dibuja_zona();
    const std::vector<uint32_t> sin = pixeles(3.4, 2.8, 3.8, 3.2);
    EXPECT_EQ(clic(4.5, 2.5), 2);
    ASSERT_EQ(vigas(), 2u);
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('0', -1, ope_GrupoActual), -1);
    const std::vector<uint32_t> con = pixeles(3.4, 2.8, 3.8, 3.2);
    EXPECT_NE(con, sin);
    ls_dibuja_zona();   // the floor drawing shows both inclined beams again
    EXPECT_EQ(pixeles(3.4, 2.8, 3.8, 3.2), con);
    const std::vector<uint32_t> conPilar = pixeles(3.8, -0.3, 4.2, 0.3);
    EXPECT_NE(conPilar, sinPilar);

    const std::string m = mensajes([&] {
        cap_reinicia();
        bv_reinicia();
        pulsa(4.5, 2.55);   // C-D, one piece
        EXPECT_EQ(bv_borrar_vigas(0, 8, ope_GrupoActual), 1);
        EXPECT_EQ(bv_borrar_vigas(CAP_TECLA_SELECCION, 8, ope_GrupoActual), 1);
        bv_borrar_vigas('0', -1, ope_GrupoActual);
        bv_reinicia();
        cap_reinicia();
    });
    unidad.pon("VELKTEST", "1");
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS - 1);
    // named by its ends in space, computed when it was entered
    EXPECT_EQ(m, "MENSAJE:\r\nSe han borrado las vigas inclinadas cuyos apoyos ya no existen: "
                 "(0.00, 5.00, 3.00) - (4.50, 2.50, 6.00)\r\n");
    ASSERT_EQ(vigas(), 1u);
    const viga_incl_t *v = static_cast<const viga_incl_t *>(arr_GetPuntero(vinc_lista(), 0));
    EXPECT_NEAR(v->puntoPlano1.x, 3.0, 1e-9);   // the one on the columns
    EXPECT_NEAR(v->puntoPlano1.y, 0.0, 1e-9);
    EXPECT_EQ(apoyos_planta(), 1u);   // the support on C-D freed
    EXPECT_EQ(pixeles(3.4, 2.8, 3.8, 3.2), sin);
    EXPECT_EQ(pixeles(3.8, -0.3, 4.2, 0.3), conPilar);
    EXPECT_TRUE(cajas_mostradas.empty()) << cajas_mostradas.front();
}

// Deleting selected beams asks first: the first button ("Sí", the default
// that Return takes) deletes them, Escape keeps them.
TEST_F(EntradaInclinadas, BorrarSeleccionadasPreguntaAntes)
{
    entra_p4_cd();
    ASSERT_EQ(vigas(), 1u);
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('0', -1, ope_GrupoActual), -1);
    ovi_pon_dialogo([]() -> int16_t { return 3; });   // delete selected beams
    for (const uint16_t tecla : {static_cast<uint16_t>(PLAT_VK_ESCAPE), static_cast<uint16_t>(PLAT_VK_RETURN)}) {
        SCOPED_TRACE(tecla);
        cajas_mostradas.clear();
        cajas_teclas = {tecla};
        EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
        EXPECT_EQ(clic(3.6, 3.0), 0);
        ASSERT_EQ(ovi_seleccion().size(), 1u);
        pulsa(3.6, 3.0);
        EXPECT_EQ(ovi_opcion_vigas_inclinadas('2', 20, ope_GrupoActual), 2);
        ASSERT_EQ(cajas_mostradas.size(), 1u);   // the question was asked
        EXPECT_EQ(vigas(), tecla == PLAT_VK_RETURN ? 0u : 1u);
        ovi_opcion_vigas_inclinadas('0', -1, ope_GrupoActual);
    }
}

// A beam selected for an operation keeps its highlight through a redraw of
// the floor, and leaving the option turns it back to normal.
TEST_F(EntradaInclinadas, SeleccionResaltadaTrasRedibujar)
{
    entra_p4_cd();
    ASSERT_EQ(vigas(), 1u);
    ls_dibuja_zona();
    const std::vector<uint32_t> normal = pixeles(3.4, 2.8, 3.8, 3.2);
    ovi_pon_dialogo([]() -> int16_t { return 3; });   // delete selected beams
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
    EXPECT_EQ(clic(3.6, 3.0), 0);
    ASSERT_EQ(ovi_seleccion().size(), 1u);
    const std::vector<uint32_t> resaltada = pixeles(3.4, 2.8, 3.8, 3.2);
    EXPECT_NE(resaltada, normal);
    ls_dibuja_zona();
    EXPECT_EQ(pixeles(3.4, 2.8, 3.8, 3.2), resaltada);
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('0', -1, ope_GrupoActual), -1);
    EXPECT_EQ(pixeles(3.4, 2.8, 3.8, 3.2), normal);
    ASSERT_EQ(vigas(), 1u);
    // the data label's texts of the program's text file, read without warnings
    viga_incl_t *v = static_cast<viga_incl_t *>(arr_GetPuntero(vinc_lista(), 0));
    v->numBarras1 = 2;
    const std::vector<std::string> l = ovi_lineas_informacion(v, 1, ope_GrupoActual);
    EXPECT_EQ(l, (std::vector<std::string>{" 1           Grupos 1-2", "                  -3.00", "25x25 cm",
                                            "          Armado 1: 2 6"}));
    EXPECT_TRUE(cajas_mostradas.empty()) << cajas_mostradas.front();
}

// The beam from P1 (group 1) to P2 (group 2): the first end is marked on
// group 1's floor, the second on group 2's, each only when asked for
// (extremos 0 both, 1 the first, 2 the second); a second drawing erases.
TEST_F(EntradaInclinadas, MarcasDeLosExtremosDeUnaLista)
{
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
    ASSERT_EQ(clic(0.0, 0.0), 0);
    ASSERT_EQ(clic(6.0, 0.0), 2);
    ASSERT_EQ(vigas(), 1u);
    planta_uni_t *g1 = ple_grupo_numero(1), *g2 = ple_grupo_numero(2);
    ASSERT_NE(g1, nullptr);
    ASSERT_NE(g2, nullptr);
    struct caso {
        int16_t extremos;
        int grupo;
        bool en_p1, en_p2;   // ink at the first end (0, 0), at the second (6, 0)
    } casos[] = {{0, 1, true, false}, {1, 1, true, false}, {2, 1, false, false},
                 {0, 2, false, true}, {1, 2, false, false}, {2, 2, false, true}};
    for (const caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << "extremos " << c.extremos << " grupo " << c.grupo);
        planta_uni_t *pl = c.grupo == 1 ? g1 : g2;
        pantalla_planta_blanco();
        opl_dibuja_extremos_inclinadas(vinc_lista(), c.extremos, pl);
        EXPECT_EQ(pantalla_planta_tinta(-0.2, -0.2, 0.2, 0.2) > 0, c.en_p1);
        EXPECT_EQ(pantalla_planta_tinta(5.8, -0.2, 6.2, 0.2) > 0, c.en_p2);
        EXPECT_EQ(pantalla_planta_tinta(2.0, -0.5, 4.0, 0.5), 0);   // nothing along the beam
        opl_dibuja_extremos_inclinadas(vinc_lista(), c.extremos, pl);
        EXPECT_EQ(pantalla_planta_tinta(-0.2, -0.2, 6.2, 0.2), 0);
    }
}

}  // namespace
