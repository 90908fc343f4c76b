// Tests of the frame editor dialog driven by scripted steps: the buttons and
// the options they run, the one-span mode, loading with its warnings,
// saving (the frame file first, the floor model's callbacks after), the
// questions on leaving, recalculation and the navigation.
#include "dlgport.h"

#include "prueba_dlgport.h"

#include <climits>

#include "barra.h"
#include "escalas.h"
#include "rectng.h"
#include "vigbarra.h"
#include "estribo.h"
#include "opmodarm.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "polig2d.h"
#include "zona2d.h"
#include <cmath>
#include <filesystem>
#include "dibport.h"
#include "opcomun.h"
#include "p_edita.h"
#include "prueba_archivo.h"
#include "vigdatos.h"
#include "vigedbar.h"
#include "vigtramo.h"

namespace {

class Editor : public PruebaEditor {};

// A box a step opened is answered at the next tick: this step lets it go.
const std::function<void()> caja = [] {};

BOOL marcado(int16_t id) { return dlg_ItemMarcado(PruebaEditor::item(id)); }
BOOL habilitado(int16_t id) { return dlg_ItemHabilitado(PruebaEditor::item(id)); }
BOOL visible(int16_t id) { return dlg_ItemVisible(PruebaEditor::item(id)); }
int16_t opcion_activa()
{
    datosUserItem_t *u = itm_Datos(PruebaEditor::item(DLGP_ZONA));
    if (u == nullptr || u->receptorActivo == nullptr) return -1;
    return u->receptorActivo->identificador;
}
// What an operation does on a change of count: the frame bar changed, the
// frame marked for saving.
void cambia_cuenta(uint16_t n)
{
    dlg_portico_t *d = PruebaEditor::registro();
    struct barra *b = (struct barra *)arr_GetPuntero(d->vig_port->barras, 0);
    ASSERT_TRUE(vig_cambia_num_barras(b, n, 0));
    dlgp_marca_guardar(PruebaEditor::dialogo(), d);
}

TEST(OpcionesEditor, ObjetoPorAccion)
{
    struct caso_t {
        int16_t objeto, accion, opcion, accion_final;
    };
    const caso_t casos[] = {
        {obj_BARRAS, acc_ANYADIR, opc_ADD_ARM, acc_ANYADIR},
        {obj_BARRAS, acc_BORRAR, opc_BORRAR_ARM, acc_BORRAR},
        {obj_BARRAS, acc_IGUALAR, opc_IGUAL_ARM, acc_IGUALAR},
        {obj_BARRAS, acc_MODIFICAR, opc_MOD_ARM, acc_MODIFICAR},
        {obj_BARRAS, acc_UNIR, opc_UNIR_ARM, acc_UNIR},
        {obj_BARRAS, acc_DIVIDIR, opc_DIV_ARM, acc_DIVIDIR},
        {obj_ESTRIBOS, acc_ANYADIR, opc_ADD_EST, acc_ANYADIR},
        {obj_ESTRIBOS, acc_BORRAR, opc_BORRAR_EST, acc_BORRAR},
        {obj_ESTRIBOS, acc_IGUALAR, opc_ADD_EST, acc_ANYADIR},   // fallback
        {obj_ESTRIBOS, acc_MODIFICAR, opc_MOD_EST, acc_MODIFICAR},
        {obj_ESTRIBOS, acc_UNIR, opc_UNIR_EST, acc_UNIR},
        {obj_ESTRIBOS, acc_DIVIDIR, opc_DIV_EST, acc_DIVIDIR},
        {obj_CELOSIAS, acc_ANYADIR, opc_ADD_CEL, acc_ANYADIR},
        {obj_CELOSIAS, acc_BORRAR, opc_BORRAR_CEL, acc_BORRAR},
        {obj_CELOSIAS, acc_MODIFICAR, opc_MOD_CEL, acc_MODIFICAR},
        {obj_CELOSIAS, acc_UNIR, opc_ADD_CEL, acc_ANYADIR},      // fallback
        {obj_CELOSIAS, acc_DIVIDIR, opc_ADD_CEL, acc_ANYADIR},   // fallback
        {obj_CELOSIAS, acc_IGUALAR, opc_ADD_CEL, acc_ANYADIR},   // fallback
        {obj_MACIZADOS, acc_ANYADIR, opc_ADD_MAC, acc_ANYADIR},
        {obj_MACIZADOS, acc_BORRAR, opc_BORRAR_MAC, acc_BORRAR},
        {obj_MACIZADOS, acc_MODIFICAR, opc_MOD_MAC, acc_MODIFICAR},
        {obj_MACIZADOS, acc_UNIR, opc_UNIR_MAC, acc_UNIR},
        {obj_MACIZADOS, acc_DIVIDIR, opc_DIV_MAC, acc_DIVIDIR},
        {obj_MACIZADOS, acc_IGUALAR, opc_ADD_MAC, acc_ANYADIR},  // fallback
        {obj_CELOSIAS, acc_AREAS, opc_INF_ARM, acc_AREAS},
        {obj_BARRAS, acc_FLECHA, opc_FLECHA, acc_FLECHA},
        {obj_MACIZADOS, acc_PRETENSADO, opc_MOD_PRET, acc_PRETENSADO},
        {obj_BARRAS, acc_VACIA, -1, acc_VACIA},
    };
    for (const caso_t &c : casos) {
        int16_t a = c.accion;
        EXPECT_EQ(dlgp_opcion(c.objeto, &a), c.opcion) << c.objeto << " " << c.accion;
        EXPECT_EQ(a, c.accion_final) << c.objeto << " " << c.accion;
    }
}

TEST_F(Editor, BotonesYOpciones)
{
    bool visto = false;
    int no_disponible = -1;
    edita(1, 1,
          {[&] {
               // at start the bars button is marked and no option runs
               ASSERT_NE(registro(), nullptr);
               EXPECT_TRUE(marcado(DLGP_PRIMER_OBJETO + obj_BARRAS));
               EXPECT_EQ(opcion_activa(), -1);
               EXPECT_EQ(registro()->accion, acc_VACIA);
               // no lattice-girder span: the lattice button is disabled
               EXPECT_FALSE(habilitado(DLGP_PRIMER_OBJETO + obj_CELOSIAS));
               EXPECT_FALSE(visible(DLGP_TRAMO_ANT));
               EXPECT_FALSE(habilitado(DLGP_GUARDAR));
               EXPECT_FALSE(habilitado(DLGP_CALCULAR));
               // the options' selection commons write on the dialog's prompt line
               opcom_mensaje(registro(), "prueba");
               EXPECT_STREQ(dlg_GetTextoItem(item(DLGP_MENSAJE)), "prueba");
               pulsa(DLGP_PRIMERA_ACCION + 2);   // equalise
           },
           caja,
           [&] {
               EXPECT_EQ(opcion_activa(), opc_IGUAL_ARM);
               EXPECT_EQ(dlg_GetTextoItem(item(DLGP_MENSAJE)), std::string(msg_texto(DLGP_CATALOGO, 171)));
               no_disponible = cajas_con(191);
               pulsa(DLGP_PRIMER_OBJETO + obj_ESTRIBOS);   // stirrups with equalise: add
           },
           caja,
           [&] {
               EXPECT_EQ(opcion_activa(), opc_ADD_EST);
               // adding stirrups is there: its prompt, no "not available" box
               EXPECT_STREQ(dlg_GetTextoItem(item(DLGP_MENSAJE)), msg_texto(DLGP_CATALOGO, 22));
               EXPECT_EQ(cajas_con(191), no_disponible);
               EXPECT_EQ(registro()->accion, acc_ANYADIR);
               EXPECT_TRUE(marcado(DLGP_PRIMERA_ACCION));
               EXPECT_FALSE(marcado(DLGP_PRIMERA_ACCION + 2));
               EXPECT_FALSE(habilitado(DLGP_PRIMERA_ACCION + 2));   // equalise only for bars
               visto = true;
               dlg_TerminaDlog(0);
           }});
    EXPECT_TRUE(visto);
}

TEST_F(Editor, UnTramoEnElPrimerTramo)
{
    // frame 2 of group 1 has three spans
    edita(1, 2, {[&] {
                     ASSERT_NE(registro(), nullptr);
                     ASSERT_EQ(registro()->vig_port->numVigas, 3);
                     pulsa(DLGP_UN_TRAMO);
                 },
                 [&] {
                     EXPECT_TRUE(registro()->mostrar_tramo);
                     EXPECT_TRUE(visible(DLGP_TRAMO));
                     EXPECT_FALSE(visible(DLGP_TRAMO_ANT));
                     EXPECT_TRUE(visible(DLGP_TRAMO_SIG));
                     pulsa(DLGP_TRAMO_SIG);
                 },
                 [&] {
                     EXPECT_EQ(registro()->ind_tramo, 2);
                     EXPECT_TRUE(visible(DLGP_TRAMO_ANT));
                     pulsa(DLGP_TRAMO_SIG);
                 },
                 [&] {
                     EXPECT_EQ(registro()->ind_tramo, 3);
                     EXPECT_FALSE(visible(DLGP_TRAMO_SIG));
                     // next span on the last span only warns
                     dlgp_tramo_siguiente(dialogo(), registro());
                     EXPECT_EQ(registro()->ind_tramo, 3);
                     EXPECT_EQ(cajas_con(41), 1);
                     dlg_TerminaDlog(0);
                 }});
}

TEST_F(Editor, CuentaCambiadaGrabadaYLeida)
{
    ASSERT_EQ(barras_guardadas(1, 1), 1);
    edita(1, 1, {[&] {
                     ASSERT_NE(registro(), nullptr);
                     cambia_cuenta(3);
                     EXPECT_TRUE(habilitado(DLGP_GUARDAR));
                     pulsa(DLGP_GUARDAR);
                 },
                 [&] {
                     EXPECT_FALSE(registro()->guardar);
                     EXPECT_FALSE(habilitado(DLGP_GUARDAR));
                     dlg_TerminaDlog(0);
                 }});
    EXPECT_EQ(cajas_con(17), 0);   // nothing left to ask
    EXPECT_EQ(barras_guardadas(1, 1), 3);
    EXPECT_EQ(llamadas_editor.flechas, 1);
    // the file on disk holds it too
    vig_cierra_fichero_porticos();
    ASSERT_TRUE(vig_abre_fichero_porticos(OBRA_EDITOR));
    EXPECT_EQ(barras_guardadas(1, 1), 3);
}

TEST_F(Editor, AlCerrarConCambiosPreguntaUnaVez)
{
    struct caso_t {
        int boton;                 // the answer to the question: 0 yes, 1 no
        uint16_t cuenta;           // the count the user set
        int guardadas, flechas;    // bars in the frame file and deflection calls afterwards
    };
    const caso_t casos[] = {{0, 4, 4, 1}, {1, 6, 4, 0}};
    for (const caso_t &c : casos) {
        cajas_mostradas.clear();
        llamadas_editor = {};
        edita(1, 1, {[&] {
                         cambia_cuenta(c.cuenta);
                         cajas_botones = {c.boton};
                         dlg_TerminaDlog(0);
                     },
                     caja});
        EXPECT_EQ(cajas_con(17), 1);
        EXPECT_EQ(barras_guardadas(1, 1), c.guardadas);
        EXPECT_EQ(llamadas_editor.flechas, c.flechas);
    }
}

TEST_F(Editor, ConRecalculoPendienteNoSeGraba)
{
    bool seguia = false;
    edita(1, 1, {[&] {
                     cambia_cuenta(2);
                     dlgp_marca_calcular(dialogo(), registro());
                     EXPECT_TRUE(habilitado(DLGP_CALCULAR));
                     pulsa(DLGP_GUARDAR);
                 },
                 caja,
                 [&] {
                     EXPECT_EQ(cajas_con(40), 1);
                     EXPECT_TRUE(registro()->guardar);
                     // leaving asks text 25; "no" keeps the frame and the dialog
                     cajas_botones = {1};
                     dlg_TerminaDlog(0);
                 },
                 caja,
                 [&] {
                     ASSERT_NE(registro(), nullptr);
                     EXPECT_EQ(cajas_con(25), 1);
                     EXPECT_NE(registro()->vig_port, nullptr);
                     EXPECT_TRUE(registro()->calcular);
                     seguia = true;
                     cajas_botones = {0};   // "yes": leave without saving
                     dlg_TerminaDlog(0);
                 },
                 caja});
    EXPECT_TRUE(seguia);
    EXPECT_EQ(cajas_con(25), 2);
    EXPECT_EQ(barras_guardadas(1, 1), 1);
    EXPECT_EQ(llamadas_editor.flechas, 0);
}

TEST_F(Editor, EscrituraFallidaDejaElDialogoAbierto)
{
    bool seguia = false;
    edita(1, 1, {[&] {
                     cambia_cuenta(5);
                     // a polyline without points: the writer refuses the frame
                     struct barra *b = (struct barra *)arr_GetPuntero(registro()->vig_port->barras, 0);
                     b->barra.numPuntos = 0;
                     prueba_omite(4);
                     pulsa(DLGP_GUARDAR);
                 },
                 caja,
                 [&] {
                     ASSERT_NE(registro(), nullptr);
                     EXPECT_TRUE(registro()->guardar);
                     EXPECT_TRUE(habilitado(DLGP_GUARDAR));
                     EXPECT_EQ(cajas_con(196), 1);
                     EXPECT_EQ(llamadas_editor.flechas, 0);
                     seguia = true;
                     struct barra *b = (struct barra *)arr_GetPuntero(registro()->vig_port->barras, 0);
                     b->barra.numPuntos = 2;
                     pulsa(DLGP_GUARDAR);
                 },
                 [&] {
                     EXPECT_FALSE(registro()->guardar);
                     dlg_TerminaDlog(0);
                 }});
    EXPECT_TRUE(seguia);
    EXPECT_EQ(barras_guardadas(1, 1), 5);
    EXPECT_EQ(llamadas_editor.flechas, 1);
}

TEST_F(Editor, NavegacionEntrePorticosYGrupos)
{
    edita(1, 1, {[&] {
                     EXPECT_FALSE(visible(DLGP_PORTICO_ANT));
                     EXPECT_TRUE(visible(DLGP_PORTICO_SIG));
                     EXPECT_FALSE(visible(DLGP_GRUPO_ANT));
                     EXPECT_TRUE(visible(DLGP_GRUPO_SIG));
                     pulsa(DLGP_PORTICO_SIG);
                 },
                 [&] {
                     EXPECT_EQ(registro()->ind_port, 2);
                     EXPECT_TRUE(visible(DLGP_PORTICO_ANT));
                     EXPECT_FALSE(visible(DLGP_PORTICO_SIG));
                     pulsa(DLGP_GRUPO_SIG);
                 },
                 [&] {
                     EXPECT_EQ(registro()->ind_grupo, 2);
                     EXPECT_EQ(registro()->ind_port, 1);
                     EXPECT_TRUE(visible(DLGP_GRUPO_ANT));
                     EXPECT_FALSE(visible(DLGP_GRUPO_SIG));
                     // a damaged frame on navigation: the frame shown stays
                     prueba_omite(8);
                     dlgp_cambia_portico(dialogo(), registro(), 1, 7);   // no such key
                     EXPECT_EQ(registro()->ind_grupo, 2);
                     EXPECT_EQ(registro()->ind_port, 1);
                     EXPECT_NE(registro()->vig_port, nullptr);
                     dlg_TerminaDlog(0);
                 }});
}

// Return typed in edit item id of the running editor.
void intro(int16_t id, const char *texto)
{
    qitem it = PruebaEditor::item(id);
    dlg_SetTextoItem(PruebaEditor::dialogo(), it, texto);
    evento_t e{};
    e.tipo = _EVT_KEYB;
    e.tecla = 13;
    it->func(PruebaEditor::dialogo(), it, &e);
}

TEST_F(Editor, GrupoTecleado)
{
    struct caso_t {
        const char *texto;
        uint16_t grupo;
        int avisos;   // text 159
    };
    const caso_t casos[] = {{"2", 2, 0}, {"0", 1, 1}, {"7", 1, 1}, {"x", 1, 1}};
    for (const caso_t &c : casos) {
        cajas_mostradas.clear();
        uint16_t grupo = USHRT_MAX;
        std::string mostrado;
        edita(1, 1, {[&] { intro(DLGP_GRUPO, c.texto); },
                     caja,
                     [&] {
                         grupo = registro()->ind_grupo;
                         mostrado = dlg_GetTextoItem(item(DLGP_GRUPO));
                         dlg_TerminaDlog(0);
                     }});
        EXPECT_EQ(grupo, c.grupo) << c.texto;
        EXPECT_EQ(mostrado, std::to_string(c.grupo)) << c.texto;   // the item shows the group shown
        EXPECT_EQ(cajas_con(159), c.avisos) << c.texto;
    }
}

// The pop-up choice of the bar edits: the dialog's hidden list item offers
// the texts with the present one marked; Down and Enter choose the next,
// Escape chooses nothing.
TEST_F(Editor, EleccionEnLaListaDelDialogo)
{
    struct caso_t {
        std::vector<uint16_t> teclas;
        bool elige;
        int16_t elegida;
    };
    const caso_t casos[] = {{{PLAT_VK_DOWN, PLAT_VK_RETURN}, true, 2}, {{PLAT_VK_ESCAPE}, false, -1}};
    for (const caso_t &c : casos) {
        BOOL r = FALSO;
        int16_t elegida = 7;
        edita(1, 1, {[&] {
                  const char *const textos[] = {"8", "10", "12", "16"};
                  qitem it = item(DLGP_POPUP);
                  for (uint16_t t : c.teclas) plat_mensaje_publica(it->hWControl, PLAT_WM_KEYDOWN, t, 0);
                  r = dlgp_elige_opcion(dialogo(), 0, 0, textos, 4, 1, &elegida);
                  dlg_TerminaDlog(0);
              }});
        EXPECT_EQ(r != FALSO, c.elige);
        EXPECT_EQ(elegida, c.elegida);
    }
}

TEST_F(Editor, CuentasDeTramosEsperadas)
{
    // group 1: frame 1 has 2 spans, frame 2 has 3
    array_t *grupos = arr_CrearPunteros();
    array_t *g0 = arr_Crear(0, elem_U_SHORT, 0);
    array_t *g1 = arr_Crear(0, elem_U_SHORT, 0);
    arr_AnyadirPuntero(grupos, g0);
    arr_AnyadirPuntero(grupos, g1);
    arr_AnyadirUShort(g1, 2);
    struct caso_t {
        uint16_t portico;
        int avisos;
    };
    // frame 1 as expected; frame 2 beyond the caller's array: no expected count
    const caso_t casos[] = {{1, 0}, {2, 0}};
    for (const caso_t &c : casos) {
        cajas_mostradas.clear();
        edita(1, c.portico, {[] { dlg_TerminaDlog(0); }}, grupos);
        EXPECT_EQ(cajas_con(59), c.avisos) << c.portico;
    }
    arr_SetUShort(g1, 0, 5);   // a count that differs
    cajas_mostradas.clear();
    edita(1, 1, {[] { dlg_TerminaDlog(0); }}, grupos);
    EXPECT_EQ(cajas_con(59), 1);
    arr_Destruir(g0);
    arr_Destruir(g1);
    arr_BorrarPuntero(grupos, 1);
    arr_BorrarPuntero(grupos, 0);
    arr_Destruir(grupos);
}

TEST_F(Editor, RecalculoHabilitaGrabar)
{
    edita(1, 1, {[&] {
                     cambia_cuenta(2);
                     dlgp_marca_calcular(dialogo(), registro());
                     pulsa(DLGP_CALCULAR);
                 },
                 caja,
                 [&] {
                     ASSERT_NE(registro(), nullptr);
                     EXPECT_FALSE(registro()->calcular);
                     EXPECT_TRUE(registro()->guardar);
                     EXPECT_TRUE(habilitado(DLGP_GUARDAR));
                     EXPECT_FALSE(habilitado(DLGP_CALCULAR));
                     EXPECT_NE(registro()->vig_port, nullptr);
                     cajas_botones = {1};   // leave without saving
                     dlg_TerminaDlog(0);
                 },
                 caja});
    EXPECT_EQ(cajas_con(17), 1);
}

// The stirrup hook length of a recalculation comes from the beam drawing
// options: the archive's value, 1 for a stored 0, 10 without the archive;
// a damaged OPCVIGAS.DAT is reported by name and its defaults kept.
TEST_F(Editor, LongitudDeAnclajeDeEstribosDeLasOpcionesDeDibujo)
{
    struct caso_t {
        const char *nombre;
        int archivo;          // byte 81 of the archive, -1 no archive
        const char *texto;    // OPCVIGAS.DAT, NULL none
        int esperado;
        size_t cajas;
    };
    const caso_t casos[] = {
        {"sin archivo", -1, nullptr, 10, 0},
        {"archivo 15", 15, nullptr, 15, 0},
        {"archivo 0", 0, nullptr, 1, 0},
        {"texto dañado", 12, "3;\notra_cosa\n", 12, 1},
    };
    for (const caso_t &c : casos) {
        std::error_code ec;
        std::filesystem::remove(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), ec);
        std::filesystem::remove(unidad.en("usr/VELK/PLANOS/OPCVIGAS.DAT"), ec);
        if (c.archivo >= 0) {
            std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"), ec);
            std::string a = prueba_archivo_opcion(prueba_pret_archivo_t{});
            a[(size_t)3 * 256 + 81 - 1] = (char)c.archivo;
            UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), a);
        }
        if (c.texto != nullptr) {
            std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"), ec);
            UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/OPCVIGAS.DAT"), c.texto);
        }
        int16_t n = 0;
        const auto cajas = prueba_informes([&] { n = dlgp_long_anclaje_estribos(); });
        EXPECT_EQ(n, c.esperado) << c.nombre;
        ASSERT_EQ(cajas.size(), c.cajas) << c.nombre;
        if (!cajas.empty()) {
            EXPECT_NE(cajas[0].find("OPCVIGAS.DAT"), std::string::npos) << c.nombre;
        }
    }
}

TEST_F(Editor, PrimeraCargaRehusadaNoAbreElDialogo)
{
    bool abierto = false;
    prueba_omite(8);
    edita(1, 9, {[&] {
                     abierto = registro() != nullptr;
                     dlg_TerminaDlog(0);
                 }});
    EXPECT_FALSE(abierto);
}

// A frame file without the detailing options (a job calculated before the
// beam design stored them): the editor opens on the default options (3 cm
// covers, bars up to 12 m), with no report.
TEST_F(Editor, SinOpcionesDeArmadoAbreConLasDeDefecto)
{
    vig_cierra_fichero_porticos();
    ASSERT_TRUE(prueba_porticos_obra(OBRA_EDITOR, {0, 2, 1}, 3));
    ASSERT_TRUE(vig_abre_fichero_porticos(OBRA_EDITOR));
    bool abierto = false;
    double recubrimiento = 0, largo = 0;
    const auto cajas = prueba_informes([&] {
        edita(1, 1, {[&] {
                         abierto = registro() != nullptr;
                         if (abierto) recubrimiento = registro()->opc_calc->recLat, largo = registro()->opc_calc->LongMaxBarras;
                         dlg_TerminaDlog(0);
                     }});
    });
    EXPECT_TRUE(abierto);
    EXPECT_DOUBLE_EQ(recubrimiento, 0.03);
    EXPECT_DOUBLE_EQ(largo, 12.0);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
}

// The whole path of a count edit through the running editor with its
// elevation: the bars and modify buttons, the cursor moved onto a bar's
// count text in the drawing zone and a click there, the count typed in
// place, the recalculation asked for before the save, the save, and the
// frame file read back with the new count.
TEST_F(Editor, CuentaEditadaEnElAlzadoGrabadaYLeida)
{
    copia_planos();
    obra_t obra{};
    obra_con_series(&obra);
    {
        // the stirrup sets as many as their spacing gives, as the beam design leaves them
        struct portico *p = vig_lee_portico(1, 1);
        ASSERT_NE(p, nullptr);
        for (uint32_t k = 0; p->estribos != nullptr && k < arr_GetNumElementos(p->estribos); k++) {
            struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, k);
            e->numEstribosIguales = (uint16_t)(std::lround((e->dl_ext - e->dl_org) / 0.20) + 1);
        }
        ASSERT_TRUE(vig_graba_portico(p, 1, 1));
        vig_libera_portico(p);
    }
    dlgp_registra_editor();
    // A pixel event at a model point of the drawing zone, as the zone's
    // own window would hand it.
    auto raton = [](double x, double y, char boton) {
        qitem z = item(DLGP_ZONA);
        itm_AjustaVista(dialogo(), z);
        esc_PuntoAPixels(&x, &y);
        evento_t e{};
        e.posicion = uint32_t(int16_t(std::lround(x))) | (uint32_t(int16_t(std::lround(d_YSIZE() - y))) << 16);
        e.boton = BYTE(boton);
        e.tipo = _EVT_MOUSE;
        itm_FuncItem(dialogo(), z, &e);
    };
    int antes = -1, tras_edicion = -1, campo = -1;
    std::string inicial;
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    guion.paso(caja);   // what the elevation found in the stored frame
    guion.paso([&] { pulsa(DLGP_PRIMERA_ACCION + 3); });   // modify
    guion.paso([&] {
        dlg_portico_t *d = registro();
        ASSERT_NE(d->portico, nullptr);
        ASSERT_EQ(opcion_activa(), opc_MOD_ARM);
        armado_portico_t *arm = dibp_armado(d->portico);
        barra_dib_t *ba = nullptr;
        for (int32_t i = 0; i < 3 && ba == nullptr; i++)
            if (desp_GetNumBarras(arm_GetDespiece(arm, i)) > 0) ba = desp_GetBarra(arm_GetDespiece(arm, i), 0);
        ASSERT_NE(ba, nullptr);
        antes = ba_GetBarraPort(ba)->numBarrasIguales;
        const Plg2D *q = Zona2D_GetPoligono(desp_GetZona(ba->despiece), ba->textos[txt_NUM_BARRAS]->indice);
        double cx = 0, cy = 0;
        Plg2D_Centro(q, &cx, &cy);
        raton(cx, cy, 0);   // the cursor onto the count: captured
        raton(cx, cy, '1');   // the click: the edit opens in place (the next step types)
    });
    guion.paso([&] {
        qdlog e = dlg_GetDlogPtr();
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->primerItem->tipo, _EditText);
        inicial = dlg_GetTextoItem(e->primerItem);
        dlg_SetTextoItem(e, e->primerItem, "5");
        plat_entrada_tecla(PLAT_VK_RETURN);
    });
    // the end grip of the same bar dragged 0.3 m along the frame
    double largo_antes = 0, largo_tras = 0;
    guion.paso([&] {
        dlg_portico_t *d = registro();
        campo = d->calcular ? 1 : 0;
        struct barra *b = (struct barra *)arr_GetPuntero(d->vig_port->barras, 0);
        tras_edicion = b->numBarrasIguales;
        double po = 0, pe = 0;
        vig_longitudes_barra(b, &largo_antes, &po, &pe);
        barra_dib_t *ba = nullptr;
        armado_portico_t *arm = dibp_armado(d->portico);
        for (int32_t i = 0; i < 3 && ba == nullptr; i++)
            for (uint32_t k = 0; k < desp_GetNumBarras(arm_GetDespiece(arm, i)); k++)
                if (ba_GetBarraPort(desp_GetBarra(arm_GetDespiece(arm, i), k)) == b)
                    ba = desp_GetBarra(arm_GetDespiece(arm, i), k);
        ASSERT_NE(ba, nullptr);
        double x = 0, y = 0;
        arr_GetPunto2D(ba_GetPoligonal(ba, CIERTO), (uint32_t)(ba_GetIndSegLong(ba) + 1), &x, &y);
        y += ba_GetDesplVertical(ba);
        raton(x, y, 0);
        raton(x, y, '1');         // grabbed
        raton(x + 0.3, y, 0);     // the rubber band
        raton(x + 0.3, y, '1');   // released: the length is asked for beside it
    });
    guion.paso([&] {
        qdlog e = dlg_GetDlogPtr();
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->primerItem->tipo, _EditText);
        plat_entrada_tecla(PLAT_VK_RETURN);   // the length the drag gave
    });
    // a top bar added above the beam, from 1 m to 3 m
    uint32_t barras_tras = 0;
    guion.paso([&] {
        dlg_portico_t *d = registro();
        const struct barra *b = (const struct barra *)arr_GetPuntero(d->vig_port->barras, 0);
        double po = 0, pe = 0;
        vig_longitudes_barra(b, &largo_tras, &po, &pe);
        pulsa(DLGP_PRIMERA_ACCION + 0);
    });
    guion.paso([&] {
        ASSERT_EQ(opcion_activa(), opc_ADD_ARM);
        dlg_portico_t *d = registro();
        double ox = 0, oy = 0, ex = 0, ey = 0;
        rec_GetLimites(dibp_limites(d->portico), &ox, &oy, &ex, &ey);
        double sup = 0, inf = 0;
        vig_cotas_tramo(d->vig_port, 0, &sup, &inf);
        raton(1.0, sup + 0.3, 0);
        raton(1.0, sup + 0.3, '1');
        raton(3.0, sup + 0.3, 0);
        raton(3.0, sup + 0.3, '1');
        barras_tras = arr_GetNumElementos(d->vig_port->barras);
    });
    guion.paso([&] { pulsa(DLGP_CALCULAR); });
    guion.paso(caja);
    guion.paso([&] { pulsa(DLGP_GUARDAR); });
    guion.paso([&] { dlg_TerminaDlog(0); });
    opc_portico_t opc = {};
    dlgp_opciones_editor(&opc);
    port_dialogo_portico(&obra, 1, 1, nullptr, &opc, prueba_graba_flecha, nullptr, prueba_graba_pretensado);
    guion.quita();
    port_libera_opciones(&opc);
    EXPECT_EQ(inicial, std::to_string(antes));
    EXPECT_EQ(tras_edicion, 5);
    EXPECT_EQ(campo, 1);   // the frame to recalculate
    EXPECT_NEAR(largo_tras, largo_antes + 0.3, 0.011);
    EXPECT_EQ(barras_tras, 2u);
    vig_cierra_fichero_porticos();
    ASSERT_TRUE(vig_abre_fichero_porticos(OBRA_EDITOR));
    EXPECT_EQ(barras_guardadas(1, 1), 5);
    // the saved frame holds the stretched bar and the added top bar
    struct portico *leido = vig_lee_portico(1, 1);
    ASSERT_NE(leido, nullptr);
    ASSERT_EQ(arr_GetNumElementos(leido->barras), 2u);
    double largo = 0, po = 0, pe = 0;
    vig_longitudes_barra((const struct barra *)arr_GetPuntero(leido->barras, 0), &largo, &po, &pe);
    EXPECT_NEAR(largo, largo_tras, 1e-6);
    const struct barra *nueva = (const struct barra *)arr_GetPuntero(leido->barras, 1);
    EXPECT_EQ(nueva->tipo, BARRA_NEG);
    double xo = 0, xe = 0;
    vig_x_barra(leido, nueva, &xo, &xe);
    EXPECT_NEAR(xo, 1.0, 0.01);   // where the clicks' pixels fall
    EXPECT_NEAR(xe - xo, 2.0, 0.001);
    vig_libera_portico(leido);
    dlgp_registra_alzado(nullptr);
    port_registra_servicios(nullptr);
    suelta_obra(&obra);
}

TEST_F(Editor, ElEditorSeRegistraEnSuRanura)
{
    dlgp_registra_editor();
    EXPECT_EQ(*port_slot_editor(), port_dialogo_portico);
    // the registration brings the elevation's services (this fixture's job
    // has no beam series to draw with: the dialog below runs without them)
    ASSERT_NE(dlgp_alzado(), nullptr);
    EXPECT_EQ(dlgp_alzado()->crea, dibp_crea);
    EXPECT_EQ(dlgp_alzado()->dibuja, dibp_dibuja);
    EXPECT_EQ(dlgp_alzado()->armado, dibp_armado);
    dlgp_registra_alzado(nullptr);
    bool abierto = false;
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    guion.paso([&] {
        abierto = registro() != nullptr;
        dlg_TerminaDlog(0);
    });
    port_edita_portico(&obra_, 1, 2, nullptr, &opc_, nullptr, nullptr, nullptr);
    guion.quita();
    EXPECT_TRUE(abierto);
    port_registra_servicios(nullptr);
}

TEST(FlechasEditor, PorCienYTerceraSinCambio)
{
    struct portico *p = prueba_portico_crea(2, 4.0, 0.0, "P");
    const double f[2][3] = {{0.012, 0.004, 3.9}, {0.0075, 0.002, 4.1}};
    for (int i = 0; i < 2; i++) {
        p->tramo[i].calculado = CIERTO;
        p->tramo[i].flecha = f[i][0];
        p->tramo[i].flechaSCU = f[i][1];
        p->tramo[i].longitudes[0] = f[i][2];
    }
    llamadas_editor = {};
    dlgp_graba_flechas(p, 1, 2, nullptr, prueba_graba_flecha);
    ASSERT_EQ(llamadas_editor.flechas, 1);
    ASSERT_EQ(llamadas_editor.v1.size(), 2u);
    for (int i = 0; i < 2; i++) {
        double f2 = 0;
        const double f1 = vig_flechas_tramo(&p->tramo[i], &f2);
        EXPECT_DOUBLE_EQ(llamadas_editor.v1[i], f1 * 100);
        EXPECT_DOUBLE_EQ(llamadas_editor.v2[i], f2 * 100);
        EXPECT_DOUBLE_EQ(llamadas_editor.v3[i], f[i][2]);
    }
    vig_libera_portico(p);
}

}   // namespace

namespace {

// Adding lattice pieces (also what join, divide and equalise fall back to
// on them) has nothing to add: it shows its prompt and no internal error.
TEST_F(Editor, AnyadirCelosiasMuestraSuIndicacion)
{
    bool visto = false;
    edita(1, 1, {[&] {
                     dlgp_cambia_opcion(dialogo(), registro(), obj_CELOSIAS, acc_UNIR);
                 },
                 caja,
                 [&] {
                     EXPECT_EQ(opcion_activa(), opc_ADD_CEL);
                     EXPECT_STREQ(dlg_GetTextoItem(item(DLGP_MENSAJE)), msg_texto(DLGP_CATALOGO, 287));
                     visto = true;
                     dlg_TerminaDlog(0);
                 }});
    EXPECT_TRUE(visto);
    for (const std::string &c : cajas_mostradas) EXPECT_EQ(c.find("INTERNO"), std::string::npos) << c;
}

}  // namespace
