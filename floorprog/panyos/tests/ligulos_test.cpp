// Tests of the equalization-line operation: the options and their dialog
// (defaults, clamping, the state each button chooses, the hand-over button
// offered), the lines shown by state and their exclusive-or drawing, the
// view and the deletion of lines outside two-way slabs, and the hand-over
// writing both files for every group.
#include "ligulos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "prueba_lineas_igualacion.h"
#include "../../tests/cajas_dialogo.h"
#include "confgce.h"
#include "dialogos.h"
#include "ayuda.h"
#include "liglodlg.h"
#include "linestat.h"
#include "losacarm.h"
#include "losals.h"
#include "prueba_floorprog.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "ope.h"
#include "uni.h"
#include "unrece.h"
#include "undoredo.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"

namespace {

class Ligulos : public PruebaLineasIgualacion {
protected:
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
    static bool marcado(qdlog d, int16_t id) { return dlg_ItemMarcado(dlg_GetItem(d, id)); }
    static void teclea(qdlog d, int16_t id, const char *t)
    {
        qitem it = dlg_GetItem(d, id);
        dlg_SetTextoItem(d, it, t);
        liglodlg_item(d, it, nullptr);
    }
    linea_igualacion_t *linea(planta_uni_t *pl, int32_t pos, punto_t o, punto_t e)
    {
        linea_igualacion_t *l = ligu_crea(pos, &o, &e);
        arr_AnyadirPuntero(pl_lineas_igualacion(pl), l);
        return l;
    }
};

TEST_F(Ligulos, OpcionesPorDefectoEnElDialogo)
{
    opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->estado, 0u);
    EXPECT_EQ(o->tipo_linea_seleccionada, LIGLODLG_SUPERIOR_LONGITUDINAL);
    EXPECT_EQ(o->entrar_linea_con_direccion, LIGLODLG_CON_DIRECCION_LOSA);
    EXPECT_EQ(o->angulo, 0);
    EXPECT_EQ(o->con_longitud_izquierda, 1);
    EXPECT_EQ(o->con_longitud_derecha, 1);
    EXPECT_EQ(o->longitud_izquierda + o->longitud_derecha, 0);
    qdlog d = liglodlg_crea_dialogo(o, FALSO);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(marcado(d, 1));
    EXPECT_TRUE(marcado(d, 3));
    EXPECT_TRUE(marcado(d, 13));
    EXPECT_EQ(texto(d, 15), "  0");
    EXPECT_EQ(texto(d, 21), "  0");
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, 27)));
    liglodlg_libera_dialogo(d);
}

TEST_F(Ligulos, ValoresTecleadosAjustadosYCasillaMarcada)
{
    opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
    o->con_longitud_izquierda = o->con_longitud_derecha = 0;
    o->entrar_linea_con_direccion = LIGLODLG_SIN_DIRECCION;
    qdlog d = liglodlg_crea_dialogo(o, CIERTO);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 27)));
    struct caso {
        int16_t item;
        const char *tecleado, *mostrado;
        int16_t casilla;
    } casos[] = {{21, "200", "200", 20}, {21, "1500", "999", 20}, {24, "-5", "  0", 23},
                 {15, "80", " 75", 13},  {15, "-90", "-75", 13},  {24, "123456789012345678901234", "999", 23}};
    for (const caso &c : casos) {
        dlg_MarcaItem(dlg_GetItem(d, c.casilla), FALSO);
        teclea(d, c.item, c.tecleado);
        EXPECT_EQ(texto(d, c.item), c.mostrado) << c.tecleado;
        EXPECT_TRUE(marcado(d, c.casilla)) << c.tecleado;
    }
    // Lower transversal lines, entered through a rectangle.
    dlg_MarcaRadio(d, dlg_GetItem(d, 2));
    dlg_MarcaRadio(d, dlg_GetItem(d, 4));
    dlg_MarcaRadio(d, dlg_GetItem(d, 19));
    liglodlg_item(d, dlg_GetItem(d, 19), nullptr);
    liglodlg_toma_opciones(d, o);
    EXPECT_EQ(o->tipo_linea_seleccionada, LIGLODLG_INFERIOR_TRANSVERSAL);
    EXPECT_EQ(o->entrar_linea_con_direccion, LIGLODLG_ENTRAR_REGTANGULO);
    EXPECT_EQ(o->angulo, -75);
    EXPECT_EQ(o->longitud_izquierda, 999);
    EXPECT_EQ(o->longitud_derecha, 999);
    EXPECT_EQ(o->con_longitud_izquierda, 1);
    liglodlg_libera_dialogo(d);
}

// Boxes left unmarked are taken as they are, whatever the values beside
// them hold (the values still brought into range); item 29 has its help.
TEST_F(Ligulos, CasillasDesmarcadasYAyudaDelBorrado)
{
    opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
    qdlog d = liglodlg_crea_dialogo(o, FALSO);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(hlp_TieneAyuda(d, 29));
    EXPECT_FALSE(hlp_TieneAyuda(d, 28));
    dlg_MarcaItem(dlg_GetItem(d, 13), FALSO);
    liglodlg_item(d, dlg_GetItem(d, 13), nullptr);
    EXPECT_TRUE(marcado(d, 18));
    EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 19)));
    dlg_MarcaItem(dlg_GetItem(d, 20), FALSO);
    dlg_MarcaItem(dlg_GetItem(d, 23), FALSO);
    dlg_SetTextoItem(d, dlg_GetItem(d, 21), "1500");
    dlg_SetTextoItem(d, dlg_GetItem(d, 24), "35");
    liglodlg_toma_opciones(d, o);
    EXPECT_EQ(o->entrar_linea_con_direccion, LIGLODLG_SIN_DIRECCION);
    EXPECT_EQ(o->con_longitud_izquierda, 0);
    EXPECT_EQ(o->con_longitud_derecha, 0);
    EXPECT_EQ(o->longitud_izquierda, 999);
    EXPECT_EQ(o->longitud_derecha, 35);
    liglodlg_libera_dialogo(d);
}

// The common end of the states suspends the right-angle constraint of the
// captured points and leaves the prompt for the next event.
TEST_F(Ligulos, FinDeOperacionSuspendeElOrtogonal)
{
    planta_uni_t *pl = planta();
    opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
    ls_ortogonal_on();
    ls_reanuda_ortogonal();
    const punto_t origen = {0, 0}, p = {3, 1};
    ls_pon_punto_origen(&origen);
    punto_t *a = ls_ajusta_punto(&p);
    EXPECT_DOUBLE_EQ(a->y, 0.0);
    p_libera(a);
    o->estado = 3;
    ligulos_toma_indicacion();
    ligulos_fin_operacion(nullptr, o, pl);
    a = ls_ajusta_punto(&p);
    EXPECT_DOUBLE_EQ(a->y, 1.0);
    p_libera(a);
    ls_reinicia();
    EXPECT_EQ(o->estado, 0u);
    EXPECT_TRUE(ligulos_indicacion_pendiente());
}

TEST_F(Ligulos, EstadoQueEligeCadaBoton)
{
    const std::pair<int16_t, int16_t> casos[] = {{5, 1},  {6, 2},   {7, 3},   {8, 4},  {9, 5},  {10, 6}, {11, 7},
                                                 {26, 8}, {27, 9},  {28, 10}, {29, 11}, {30, 0}, {1, -1}, {15, -1}};
    for (auto [item, estado] : casos) EXPECT_EQ(liglodlg_estado_boton(item), estado) << item;
}

// The hand-over is offered only to a calculated job with results whose
// slab files pass the version check of kind 10 (every entry of LS.ver but
// the second and third equal to the current one): a record differing in
// its third entry passes, one differing in its fifth does not, nor a job
// without LS.ver.
TEST_F(Ligulos, BotonDeArmadoSoloConResultadosYVersionesAlDia)
{
    enum { SIN_VER, ACTUAL, OTRA_TERCERA, OTRA_QUINTA };
    struct caso {
        BOOL calculada, resultados;
        int version;
        BOOL ofrecido;
    } casos[] = {{CIERTO, CIERTO, ACTUAL, CIERTO},       {CIERTO, CIERTO, OTRA_TERCERA, CIERTO},
                 {FALSO, CIERTO, ACTUAL, FALSO},         {CIERTO, FALSO, ACTUAL, FALSO},
                 {CIERTO, CIERTO, OTRA_QUINTA, FALSO},   {CIERTO, CIERTO, SIN_VER, FALSO}};
    for (const caso &c : casos) {
        vdefObra.calculada = c.calculada;
        vdefObra.con_resultados = c.resultados;
        char *ruta = lc_nombre_fichero_ls(uni_nombreObra, "ver");
        if (vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
        if (c.version != SIN_VER) {
            uint16_t v[8];
            memcpy(v, lc_version_ls_actual, sizeof v);
            if (c.version == OTRA_TERCERA) v[2]++;
            if (c.version == OTRA_QUINTA) v[5]++;
            uint8_t b[16];
            for (int i = 0; i < 8; i++) b[2 * i] = (uint8_t)(v[i] & 0xFF), b[2 * i + 1] = (uint8_t)(v[i] >> 8);
            FILE *f = lc_fopen_sin_control(ruta, "wb");
            ASSERT_NE(f, nullptr);
            fwrite(b, 1, sizeof b, f);
            fclose(f);
        }
        cad_libera(ruta);
        EXPECT_EQ(liglodlg_puede_armar(), c.ofrecido) << c.version;
    }
    vdefObra.calculada = vdefObra.con_resultados = FALSO;
}

TEST_F(Ligulos, LineasVisiblesPorEstado)
{
    planta_uni_t *pl = planta();
    struct caso {
        int32_t posicion, tipo;
        uint32_t estado;
        BOOL visible;
    } casos[] = {{0, 0, 1, CIERTO}, {1, 0, 1, FALSO}, {3, 4, 10, CIERTO}, {2, 2, 11, CIERTO}, {2, 3, 5, FALSO}};
    for (const caso &c : casos)
        EXPECT_EQ(ligulos_linea_visible(c.posicion, c.tipo, c.estado, pl), c.visible) << c.posicion << c.estado;
    // In state 8, without columns, no line shows whatever the position.
    for (int32_t p = 0; p < 4; p++) EXPECT_FALSE(ligulos_linea_visible(p, 0, 8, pl));
}

// Drawn twice, the lines of a state leave the screen as it was; a line of a
// damaged position is left out with one report for the run.
TEST_F(Ligulos, DibujoEnOExclusivoSeBorraConSuSegundoTrazado)
{
    planta_uni_t *pl = planta();
    punto_t vo = {-1, -1}, ve = {11, 11};
    esc_CambiaVentanaPantalla(&vo, &ve);
    linea(pl, 0, {0, 0}, {8, 0});
    linea_igualacion_t *b = linea(pl, 0, {1, 1}, {1, 9});
    ligu_asigna_long_org_m(0.5, b);
    ligu_asigna_long_ext_m(0.3, b);
    linea_igualacion_t *m = linea(pl, 0, {2, 2}, {3, 3});
    m->posicion = 9;
    const uint64_t antes = pantalla();
    size_t avisos = 0;
    avisos += prueba_informes([&] { ligulos_dibuja_lineas(0, 1, pl); }).size();
    EXPECT_NE(pantalla(), antes);
    avisos += prueba_informes([&] { ligulos_dibuja_lineas(0, 1, pl); }).size();
    EXPECT_EQ(pantalla(), antes);
    EXPECT_LE(avisos, 1u);
    ligulos_ilumina_linea(b);
    ligulos_ilumina_linea(b);
    EXPECT_EQ(pantalla(), antes);
}

// State 11: nothing outside, "no", and "yes" removing only the line that
// crosses no two-way panel, as one undo step.
TEST_F(Ligulos, BorradoDeLineasFueraDeLosas)
{
    planta_uni_t *pl = planta();
    ope_GrupoActual = pl;
    panyo_cuadrado(PANYO_LOSA, 0, 0, 10, 10);
    linea(pl, 0, {1, 1}, {9, 1});
    opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
    o->estado = 11;
    EXPECT_EQ(ligulos_operacion('1', 27, pl), 0);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(msg_texto(TU_CATALOGO_UNIDIR, 1640)), std::string::npos);
    EXPECT_EQ(o->estado, 0u);
    linea_igualacion_t *fuera = linea(pl, 2, {20, 20}, {30, 20});
    (void)fuera;
    for (bool si : {false, true}) {
        cajas_mostradas.clear();
        cajas_teclas = {si ? (uint16_t)PLAT_VK_RETURN : (uint16_t)PLAT_VK_ESCAPE};
        o->estado = 11;
        pl_asigna_hayCambios(pl, 0);
        EXPECT_EQ(ligulos_operacion('1', 27, pl), 0);
        EXPECT_EQ(cajas_mostradas.size(), 1u);
        EXPECT_EQ(arr_GetNumElementos(pl_lineas_igualacion(pl)), si ? 1u : 2u);
        EXPECT_EQ(pl->hayCambios != 0, si);
        EXPECT_EQ(o->estado, 0u);
    }
    // The deletion is one undo step under its text.
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_STREQ(unre_texto_UNDO(), msg_texto(TU_CATALOGO_UNIDIR, 23));
}

// State 10 waits for a pointer button in the drawing zone; abandoning it
// ends the operation.
TEST_F(Ligulos, VerTodasHastaUnBoton)
{
    planta_uni_t *pl = planta();
    linea(pl, 3, {0, 0}, {5, 0});
    opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
    o->estado = 10;
    EXPECT_EQ(ligulos_operacion('x', 27, pl), 0);
    EXPECT_EQ(o->estado, 10u);
    EXPECT_EQ(ligulos_operacion('1', -1, pl), -1);
    EXPECT_EQ(o->estado, 0u);
}

}  // namespace
