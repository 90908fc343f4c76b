// Tests of the equalization lines through columns: the six schemes and
// their flags, the dialog (scheme buttons, the values it keeps, the
// acceptance it refuses, a run that edits a copy), and the lines a click on
// a column lays: lower lines under a column that starts here, upper ones
// over a column from a lower group, along and across the slab, with their
// bands, the overlap refused, a half-length of 0 laying nothing.
#include "dlgigual.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../tests/cajas_dialogo.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "confgce.h"
#include "dialogos.h"
#include "entestad.h"
#include "herram.h"
#include "utilbmp.h"
#include "liglodlg.h"
#include "ligu.h"
#include "ligulos.h"
#include "ope.h"
#include "plat_caja.h"
#include "prueba_panyos_planta.h"
#include "prueba_pantalla_planta.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"

namespace {

inline int16_t s_zona = ENTE_ZONA_DIBUJO;
inline punto_t s_punto = {0, 0};

class Dlgigual : public PruebaPanyos {
protected:
    pantalla_planta_t pantalla_;
    opc_lineas_igualacion_t *o = nullptr;

    void SetUp() override
    {
        PruebaPanyos::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        confgce_crea(1);
        unre_crea();
        ope_GrupoActual = pl_;
        unrece_registra(&ope_GrupoActual);
        ente_shell_t sh = {};
        sh.zona_pulsacion = [] { return s_zona; };
        sh.punto_pulsacion = [](punto_t *p) { *p = s_punto; };
        ente_registra(&sh);
        dlgigual_reinicia();
        o = confgce_opciones_lineas_igualacion();
    }
    void TearDown() override
    {
        dlgigual_reinicia();
        ente_reinicia();
        unre_libera();
        ope_GrupoActual = NULL;
        confgce_libera();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        PruebaPanyos::TearDown();
    }
    static void teclea(qdlog d, int16_t id, const char *t)
    {
        qitem it = dlg_GetItem(d, id);
        dlg_SetTextoItem(d, it, t);
        dlgigual_item(d, it, nullptr);
    }
    static void pulsa(qdlog d, int16_t id, char boton = '1')
    {
        evento_t e = {};
        e.tipo = _EVT_MOUSE;
        e.boton = (BYTE)boton;
        dlgigual_item(d, dlg_GetItem(d, id), &e);
    }
    static bool visible(qdlog d, int16_t id) { return dlg_ItemVisible(dlg_GetItem(d, id)); }
    int clic(double x, double y)
    {
        s_zona = ENTE_ZONA_DIBUJO;
        s_punto = {x, y};
        return ligulos_lineas_en_pilares('1', 27, o, pl_);
    }
    uint32_t num_lineas() { return arr_GetNumElementos(pl_lineas_igualacion(pl_)); }
    linea_igualacion_t *linea_n(uint32_t i) { return (linea_igualacion_t *)arr_GetPuntero(pl_lineas_igualacion(pl_), i); }
};

// Every scheme's flags give the scheme back; any other combination is an
// internal error.
TEST_F(Dlgigual, EsquemasYSusMarcas)
{
    const int16_t tabla[6][4] = {{0, 1, 0, 1}, {0, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 0, 0}};
    for (int16_t e = 0; e < 6; e++) {
        dlgigual_datos_t d = {};
        dlgigual_flags_esquema(e, &d);
        EXPECT_EQ(d.con_linea_hor, tabla[e][0]) << e;
        EXPECT_EQ(d.con_linea_ver, tabla[e][1]) << e;
        EXPECT_EQ(d.con_long_hor, tabla[e][2]) << e;
        EXPECT_EQ(d.con_long_ver, tabla[e][3]) << e;
        EXPECT_EQ(dlgigual_esquema(d.con_linea_hor, d.con_linea_ver, d.con_long_hor, d.con_long_ver), e);
    }
    const int16_t malas[][4] = {{0, 0, 0, 0}, {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 0, 0, 1}};
    for (const auto &m : malas) {
        int16_t r = 0;
        EXPECT_EQ(prueba_informes([&] { r = dlgigual_esquema(m[0], m[1], m[2], m[3]); }).size(), 1u);
        EXPECT_EQ(r, -1);
    }
}

// The dialog: the current scheme marked, only the values it uses shown; a
// scheme button (select button only) changes both; typed values kept when
// in 0..9.99, rounded to hundredths; acceptance refused while a used value
// is 0, the unused ones then set to 0.
TEST_F(Dlgigual, DialogoDeEsquemas)
{
    qdlog d = dlgigual_crea_dialogo(dlgigual_datos());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 6)));
    EXPECT_TRUE(visible(d, 10) && visible(d, 11));
    EXPECT_FALSE(visible(d, 8) || visible(d, 9));
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 11)), "1");
    pulsa(d, 3, '2');
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 6)));
    pulsa(d, 3);   // scheme 2: the line along, with its band
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 3)));
    EXPECT_FALSE(dlg_ItemMarcado(dlg_GetItem(d, 6)));
    EXPECT_TRUE(visible(d, 9) && visible(d, 11));
    EXPECT_FALSE(visible(d, 8) || visible(d, 10));
    struct caso {
        const char *tecleado, *mostrado;
        double valor;
    } casos[] = {{"12", "1", 1.0}, {"1.234", "1.23", 1.23}, {"1.236", "1.24", 1.24}, {"abc", "1.24", 1.24},
                 {"-1", "1.24", 1.24}, {"9.99", "9.99", 9.99}, {"0.5", "0.5", 0.5}};
    for (const caso &c : casos) {
        teclea(d, 11, c.tecleado);
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 11)), c.mostrado) << c.tecleado;
        EXPECT_DOUBLE_EQ(dlgigual_edicion()->distancia_hor, c.valor) << c.tecleado;
    }
    EXPECT_FALSE(dlgigual_acepta());   // the band along is still 0
    teclea(d, 9, "0.3");
    EXPECT_TRUE(dlgigual_acepta());
    const dlgigual_datos_t *e = dlgigual_edicion();
    EXPECT_EQ(e->con_linea_hor, 1);
    EXPECT_EQ(e->con_linea_ver, 0);
    EXPECT_DOUBLE_EQ(e->long_hor, 0.3);
    EXPECT_DOUBLE_EQ(e->distancia_ver, 0.0);   // unused: set to 0
    EXPECT_DOUBLE_EQ(dlgigual_datos()->distancia_ver, 1.0);   // the run's settings untouched
    dlg_LiberaDlog(d);
}

// A run: acceptance refused until the width is typed; then the eight
// variables get the values; a cancelled run leaves them as they were.
TEST_F(Dlgigual, EjecucionEditaUnaCopia)
{
    int16_t r = 0;
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([] { pulsa(dlg_GetDlogPtr(), 3); });
        guion.paso([] { EXPECT_EQ(dlg_TerminaDlog(1), 0); });   // long_hor 0: refused
        guion.paso([] { teclea(dlg_GetDlogPtr(), 9, "0.25"); });
        guion.paso([] { dlg_TerminaDlog(1); });
        r = dlgigual_pide_datos() ? 1 : 0;
    }
    EXPECT_EQ(r, 1);
    const dlgigual_datos_t *d = dlgigual_datos();
    EXPECT_EQ(dlgigual_esquema(d->con_linea_hor, d->con_linea_ver, d->con_long_hor, d->con_long_ver), 2);
    EXPECT_DOUBLE_EQ(d->long_hor, 0.25);
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([] { pulsa(dlg_GetDlogPtr(), 6); });
        guion.paso([] { dlg_TerminaDlog(0); });
        r = dlgigual_pide_datos() ? 1 : 0;
    }
    EXPECT_EQ(r, 0);
    EXPECT_EQ(dlgigual_esquema(d->con_linea_hor, d->con_linea_ver, d->con_long_hor, d->con_long_ver), 2);
}

// The six schemes at a column that starts in this group (lower lines) and
// at one that comes from a lower group (upper lines): the line along the
// slab is transversal, the one across longitudinal, each through the
// centre with its half-length on both sides and its band on both sides.
TEST_F(Dlgigual, EsquemasEnPilares)
{
    panyo_t *losa = panyo_suelto(PANYO_LOSA, {0, 0}, M_PI / 6);
    contornos(losa, {recinto({{0, 0}, {10, 0}, {10, 10}, {0, 10}})});
    bigpilar_t *nace = pilar(3, 3);
    bigpilar_t *sigue = pilar(7, 7);
    LineasPilares lineas(pl_, {{0.5, 0}, {0.5, 0}});
    sigue->nplanta = 0;   // the column comes from a lower group
    ASSERT_EQ(bp_dib(nace), NACE);
    ASSERT_NE(bp_dib(sigue), NACE);
    o->estado = 8;
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    dlgigual_datos_t *d = dlgigual_datos();
    d->distancia_hor = 1.5;
    d->distancia_ver = 0.75;
    d->long_hor = 0.4;
    d->long_ver = 0.2;
    for (int16_t esq = 0; esq < 6; esq++)
        for (bigpilar_t *bp : {nace, sigue}) {
            arr_ReducirPunteros(pl_lineas_igualacion(pl_), 0, ligu_libera);
            dlgigual_flags_esquema(esq, d);
            EXPECT_EQ(clic(bp->centro.x, bp->centro.y), 2);
            const bool abajo = bp == nace;
            struct esperada {
                int32_t posicion;
                double dx, dy, media, ancho;
            };
            std::vector<esperada> esperadas;
            if (d->con_linea_hor)
                esperadas.push_back({abajo ? PAB_INFERIOR_TRANSVERSAL : PAB_SUPERIOR_TRANSVERSAL, c, s, 1.5,
                                     d->con_long_hor ? 0.4 : 0.0});
            if (d->con_linea_ver)
                esperadas.push_back({abajo ? PAB_INFERIOR_LONGITUDINAL : PAB_SUPERIOR_LONGITUDINAL, -s, c, 0.75,
                                     d->con_long_ver ? 0.2 : 0.0});
            ASSERT_EQ(num_lineas(), esperadas.size()) << esq;
            for (uint32_t i = 0; i < esperadas.size(); i++) {
                const linea_igualacion_t *l = linea_n(i);
                const esperada &e = esperadas[i];
                EXPECT_EQ(l->posicion, e.posicion) << esq << " " << i;
                EXPECT_NEAR(l->origen.x, bp->centro.x - e.media * e.dx, 1e-9) << esq << " " << i;
                EXPECT_NEAR(l->origen.y, bp->centro.y - e.media * e.dy, 1e-9) << esq << " " << i;
                EXPECT_NEAR(l->extremo.x, bp->centro.x + e.media * e.dx, 1e-9) << esq << " " << i;
                EXPECT_NEAR(l->extremo.y, bp->centro.y + e.media * e.dy, 1e-9) << esq << " " << i;
                EXPECT_NEAR(ligu_long_org_m(l), e.ancho, 1e-9) << esq << " " << i;
                EXPECT_NEAR(ligu_long_ext_m(l), e.ancho, 1e-9) << esq << " " << i;
            }
        }
}

// A fresh run lays two lines of 2 m without band, its panels marked in one
// undo step; the same column twice shows "#195#" and adds nothing; a
// half-length of 0 lays no line; a click off the columns beeps; the second
// button reruns the dialog and, cancelled, goes back to the options.
TEST_F(Dlgigual, LineasEnPilares)
{
    panyo_t *losa = panyo_suelto(PANYO_LOSA, {0, 0}, 0.0);
    contornos(losa, {recinto({{0, 0}, {10, 0}, {10, 10}, {0, 10}})});
    pilar(3, 3);
    LineasPilares lineas(pl_, {{0.5, 0}});
    o->estado = 8;
    const int undo = unre_pila()->indice;
    EXPECT_EQ(clic(3, 3), 2);
    ASSERT_EQ(num_lineas(), 2u);
    for (uint32_t i = 0; i < 2; i++) {
        const linea_igualacion_t *l = linea_n(i);
        EXPECT_NEAR(std::hypot(l->extremo.x - l->origen.x, l->extremo.y - l->origen.y), 2.0, 1e-9);
        EXPECT_EQ(l->long_org + l->long_ext, 0);
    }
    EXPECT_GT(unre_pila()->indice, undo);
    int calcular = 0, armar = 0;
    pa_lo_estado(&calcular, &armar, losa);
    EXPECT_EQ(calcular, 1);

    cajas_mostradas.clear();
    EXPECT_EQ(clic(3, 3), 2);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(msg_texto(TU_CATALOGO_UNIDIR, 195)), std::string::npos);
    EXPECT_EQ(num_lineas(), 2u);

    arr_ReducirPunteros(pl_lineas_igualacion(pl_), 0, ligu_libera);
    dlgigual_datos()->distancia_hor = 0;
    clic(3, 3);
    ASSERT_EQ(num_lineas(), 1u);
    EXPECT_EQ(linea_n(0)->posicion, PAB_INFERIOR_LONGITUDINAL);

    sonido_pitido(SONIDO_INFORMACION);
    const int nada = plat_ultimo_pitido();
    sonido_pitido(SONIDO_DEFECTO);
    EXPECT_EQ(clic(5, 5), 0);
    EXPECT_EQ(plat_ultimo_pitido(), nada);
    EXPECT_EQ(num_lineas(), 1u);

    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([] { dlg_TerminaDlog(0); });
        s_punto = {5, 5};
        EXPECT_EQ(ligulos_lineas_en_pilares('2', 27, o, pl_), 0);
    }
    EXPECT_EQ(o->estado, 12u);
}

// A column at the end of a beam between two slabs: lines only when both
// slabs are one slab (same kind and angle), else the information beep.
TEST_F(Dlgigual, PilarEntreDosLosas)
{
    for (bool mismoAngulo : {true, false}) {
        arr_ReducirPunteros(pl_lineas_igualacion(pl_), 0, ligu_libera);
        planta_uni_t *pl = planta();
        pl_ = pl;
        ope_GrupoActual = pl;
        panyo_t *a = panyo_suelto(PANYO_LOSA, {0, 0}, 0.0);
        contornos(a, {recinto({{0, 0}, {5, 0}, {5, 10}, {0, 10}})});
        panyo_t *b = panyo_suelto(PANYO_LOSA, {5, 0}, mismoAngulo ? 0.0 : M_PI / 4);
        contornos(b, {recinto({{5, 0}, {10, 0}, {10, 10}, {5, 10}})});
        bigpilar_t *bp = pilar(5, 5);
        LineasPilares lineas(pl, {{0.5, 0}});
        viga_t *vi = viga(VPLANA, 0.3, {bp, apoyo(APO_VIGA, 5, 10)});
        trozo_viga_t *t = vi_trozo_viga(0, vi);
        t->panyo1 = a;
        t->panyo2 = b;
        sonido_pitido(SONIDO_INFORMACION);
        const int nada = plat_ultimo_pitido();
        sonido_pitido(SONIDO_DEFECTO);
        o->estado = 8;
        EXPECT_EQ(clic(5, 5), mismoAngulo ? 2 : 0);
        EXPECT_EQ(num_lineas(), mismoAngulo ? 2u : 0u);
        EXPECT_EQ(plat_ultimo_pitido() == nada, !mismoAngulo);
    }
}

// From the options dialog: choosing the column lines opens their dialog at
// once; cancelling it goes back to the options at the next event.
TEST_F(Dlgigual, ElegidoDesdeLasOpciones)
{
    o->estado = 0;
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([] { dlg_TerminaDlog(liglodlg_estado_boton(26)); });
        guion.paso([] {
            qdlog q = dlg_GetDlogPtr();
            EXPECT_NE(bmc_ImagenDeItem(dlg_GetItem(q, 7)), nullptr);   // the column lines' dialog
            dlg_TerminaDlog(0);
        });
        s_zona = ENTE_ZONA_MENU;
        EXPECT_EQ(ligulos_operacion('1', 27, pl_), 0);
    }
    EXPECT_EQ(o->estado, 12u);
}

}  // namespace
