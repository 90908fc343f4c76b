// Tests of the composition dialog on the headless screen, over a
// composition of two groups composed from a test DIBUJOS.LST: the groups
// popup and the output button of each group's peripheral, the status line
// as the pointer moves, a group whose peripheral cannot be written to, the
// marked sheets sent to DXF files numbered by their place, the pick rule,
// and the one-shot receiver of the operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cplano.h"
#include "dibujos.h"
#include "dlgcomp.h"
#include "dlgedit.h"
#include "dlgficmu.h"
#include "dlgselec.h"
#include "interior.h"
#include "poliarray.h"
#include "dlginfo.h"
#include "entcable.h"
#include "escalas.h"
#include "genusfon.h"
#include "itmpant.h"
#include "bucledlg.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "lumbra.h"
#include "opcomp.h"
#include "opmover.h"
#include "opperife.h"
#include "planarray.h"
#include "planos.h"
#include "plat_caja.h"
#include "plat_dibujo.h"
#include "progreso.h"
#include "wedittxt.h"
#include "polidibu.h"
#include "polig_c.h"
#include "popupitm.h"
#include "prueba_composicion.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_perifericos.h"
#include "prueba_unidad.h"
#include "rcpopc.h"
#include "recurgen.h"
#include "superpla.h"
#include "velkconf.h"
#include "velkdgen.h"
#include "velkperi.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

namespace fs = std::filesystem;

std::function<void(const lumbra_composicion_t *)> s_prueba;

BOOL ranura(const lumbra_composicion_t *c)
{
    if (s_prueba) s_prueba(c);
    return FALSO;
}

class DialogoComposicion : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    int32_t idioma = 0;
    const fs::path cad = unidad.en("CAD/PRUEBA");

    void SetUp() override
    {
        idioma = Internacional.idioma;
        Internacional.idioma = 1;
        prueba_instala_perifericos(unidad);
        prueba_instala_fuentes(unidad.actual());
        prueba_escribe_fuente_composicion(unidad);
        fs::create_directories(unidad.en("usr/VELK/OBRAS/COMPO"));
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        itm_RegistraReceptores(entc_receptores());   // as the environment shell does
        // group 1 on the DXF device: three drawings too large to share an
        // A3 sheet; group 2 on the printer: two small ones on one sheet;
        // each drawing shows layer 1 of its plot file
        prueba_distribucion_lst dxf;
        dxf.descripcion = "Planta baja";
        dxf.periferico = "2";
        prueba_familia_lst f;
        f.caj_ancho = 10;
        f.caj_alto = 4;
        for (const char *n : {"UNO", "DOS", "TRES"}) {
            const std::string fpl = std::string("/usr/VELK/PLANOS/") + n + ".FPL";
            escribe_fpl(fpl, 0.20, 0.15);
            f.dibujos.push_back(prueba_dibujo_lst(n, 20, 15, 1, fpl));
        }
        dxf.familias.push_back(f);
        prueba_distribucion_lst imp;
        imp.descripcion = "Cubierta";
        imp.periferico = "0";
        prueba_familia_lst g;
        g.caj_ancho = 10;
        g.caj_alto = 4;
        for (const char *n : {"CUATRO", "CINCO"}) {
            const std::string fpl = std::string("/usr/VELK/PLANOS/") + n + ".FPL";
            escribe_fpl(fpl, 0.05, 0.05);
            g.dibujos.push_back(prueba_dibujo_lst(n, 5, 5, 1, fpl));
        }
        imp.familias.push_back(g);
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"),
                              "VELK3D/PRUEBA\n" + prueba_texto_lista({dxf, imp}));
        lumbra_registra_dialogo(ranura);
    }
    void TearDown() override
    {
        lumbra_registra_dialogo(nullptr);
        itm_RegistraReceptores(nullptr);
        s_prueba = nullptr;
        pantalla_planta_cierra(&pantalla);
        gen_Termina();   // the screen font stays open otherwise, past its drive
        Internacional.idioma = idioma;
    }
    static void escribe_fpl(const std::string &ruta, double w, double h)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
        ASSERT_NE(s, nullptr);
        vplan_define_capa(s, 1, "Muros", 1, 7, 0, 0);
        vplan_pon_capa(s, 1);
        vplan_rectangulo(s, 0.0, 0.0, w, h);
        vplan_cierra_salida(s);
    }
    // The composition made and handed to the test's slot, as in BATCH_NO.
    lumbra_resultado_t compone(std::function<void(const lumbra_composicion_t *)> prueba)
    {
        bool llamada = false;
        s_prueba = [&](const lumbra_composicion_t *c) {
            llamada = true;
            prueba(c);
        };
        lumbra_resultado_t r;
        lumbra_ejecuta("PRUEBA", nullptr, BATCH_NO, "/usr/VELK/OBRAS/COMPO", nullptr, 1, nullptr, nullptr, nullptr,
                       &r);
        EXPECT_TRUE(llamada) << r.avisos;
        return r;
    }
    static qitem I(const DlgLumbra_t *d, int16_t id) { return dlg_GetItem(d->dialogo, id); }
    // The file-series dialog accepted as it opens (prefix FILE, from 0).
    static void acepta_serie(GuionPrueba &g)
    {
        g.instala(bucle_GetVentanaPrincipal());
        for (int i = 0; i < 20; i++)
            g.paso([] {
                qdlog q = dlg_GetDlogPtr();
                if (q != nullptr && q->id == DLGFICMU_DIALOGO) dlg_TerminaDlog(1);
            });
    }
    static void *datos(const DlgLumbra_t *d) { return itm_DatosDibujo(I(d, DLGCOMP_PLANO)); }
    static bool activo(const DlgLumbra_t *d, int16_t id)
    {
        return dlg_ItemVisible(I(d, id)) && dlg_ItemHabilitado(I(d, id));
    }
    // The middle of the bounding box of piece k of drawing j of sheet i, in
    // the composition view.
    static void centro(const DlgLumbra_t *d, uint32_t i, uint32_t j, uint32_t k, double *x, double *y,
                       array_t **poli = nullptr)
    {
        const cplano_t *p = d->array_de_planos->planos[i];
        array_t *pl = nullptr;
        ASSERT_TRUE(polidibu_obtener_poligono(dibujos_poligono(cplano_dibujo(p, j), k), 1, d->c->contornos, &pl,
                                              nullptr));
        double x0, y0, x1, y1;
        polig_limites(pl, &x0, &y0, &x1, &y1);
        *x = p->origen_x + (x0 + x1) / 2;
        *y = p->origen_y + (y0 + y1) / 2;
        if (poli != nullptr) *poli = pl;
        else arr_Destruir(pl);
    }
    // A point of sheet i's title block, found on a 0.5 cm grid.
    static bool en_cajetin(const DlgLumbra_t *d, uint32_t i, double *x, double *y)
    {
        const cplano_t *p = d->array_de_planos->planos[i];
        const double w = cplano_ancho_formato(p, d->array_de_formatos, d->array_de_formatos_falsos);
        const double h = cplano_alto_formato(p, d->array_de_formatos, d->array_de_formatos_falsos);
        for (double u = 0.25; u < w; u += 0.5)
            for (double v = 0.25; v < h; v += 0.5)
                if (cplano_punto_en_cajetin(p, p->origen_x + u, p->origen_y + v, d->array_de_formatos,
                                            d->array_de_formatos_falsos)) {
                    *x = p->origen_x + u;
                    *y = p->origen_y + v;
                    return true;
                }
        return false;
    }
};

// Two groups: the popup lists both and item 9 is hidden; the DXF group
// shows the file button only, the printer group the printer button only;
// switching writes the group's text.  The status line names the piece under
// the pointer once, the title block with its sheet, and leaving every sheet
// restores the group's text once.
TEST_F(DialogoComposicion, LosGruposSusBotonesYLaLineaDeEstado)
{
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->dialogo, nullptr);
        EXPECT_EQ(d->dialogo->id, DLGCOMP_DIALOGO);
        EXPECT_TRUE(dlg_ItemVisible(I(d, DLGCOMP_GRUPOS)));
        EXPECT_FALSE(dlg_ItemVisible(I(d, DLGCOMP_NOMBRE_GRUPO)));
        EXPECT_TRUE(activo(d, DLGCOMP_SALIDA_FICHEROS));
        EXPECT_FALSE(dlg_ItemVisible(I(d, DLGCOMP_SALIDA_IMPRESORA)));
        EXPECT_FALSE(dlg_ItemVisible(I(d, DLGCOMP_SALIDA_OCULTA)));
        EXPECT_EQ(d->estado, "Grupo : Planta baja");
        EXPECT_STREQ(dlg_GetTextoItem(I(d, DLGCOMP_ESTADO)), "Grupo : Planta baja");
        ASSERT_GE(planarray_num_planos(d->array_de_planos), 3u);

        // the second group, chosen in the popup
        pop_SetSeleccion(d->dialogo, DLGCOMP_GRUPOS, 1);
        dlgcomp_item(d->dialogo, I(d, DLGCOMP_GRUPOS), nullptr);
        EXPECT_EQ(d->grupo_actual, 1u);
        EXPECT_EQ(d->estado, "Grupo : Cubierta");
        EXPECT_TRUE(activo(d, DLGCOMP_SALIDA_IMPRESORA));
        EXPECT_FALSE(dlg_ItemVisible(I(d, DLGCOMP_SALIDA_FICHEROS)));
        pop_SetSeleccion(d->dialogo, DLGCOMP_GRUPOS, 0);
        dlgcomp_item(d->dialogo, I(d, DLGCOMP_GRUPOS), nullptr);
        ASSERT_EQ(d->grupo_actual, 0u);

        double x = 0, y = 0;
        centro(d, 0, 0, 0, &x, &y);
        dlgcomp_raton(d->dialogo, I(d, 0), datos(d), x, y);
        const std::string pieza = d->estado;
        EXPECT_TRUE(pieza == "UNO" || pieza == "DOS" || pieza == "TRES") << pieza;
        const uint32_t n = d->escrituras_estado;
        dlgcomp_raton(d->dialogo, I(d, 0), datos(d), x + 0.5, y + 0.5);   // inside the same piece
        EXPECT_EQ(d->escrituras_estado, n);
        dlgcomp_raton(d->dialogo, I(d, 0), datos(d), -1e6, -1e6);         // off every sheet
        EXPECT_EQ(d->estado, "Grupo : Planta baja");
        EXPECT_EQ(d->escrituras_estado, n + 1);
        dlgcomp_raton(d->dialogo, I(d, 0), datos(d), -2e6, -1e6);
        EXPECT_EQ(d->escrituras_estado, n + 1);

        ASSERT_TRUE(en_cajetin(d, 1, &x, &y));
        dlgcomp_raton(d->dialogo, I(d, 0), datos(d), x, y);
        EXPECT_EQ(d->estado, "Cajet\xA1n de la hoja 2") << d->estado;   // "Cajetín", OEM
        // with the move operation the piece's name follows its prefix
        d->opcion_actual = OPC_MOVER;
        centro(d, 0, 0, 0, &x, &y);
        dlgcomp_raton(d->dialogo, I(d, 0), datos(d), x, y);
        EXPECT_EQ(d->estado, "Mover " + pieza);
        // centring names the sheet, once a sheet, from the operation's start
        rcpOpc *centrar = opcentra_crea();
        opcomp_comienzo(centrar, nullptr, datos(d), nullptr);
        EXPECT_EQ(d->opcion_actual, OPC_CENTRAR);
        const uint32_t m = d->escrituras_estado;
        dlgcomp_raton(d->dialogo, I(d, 0), datos(d), x + 0.1, y);
        EXPECT_EQ(d->estado, "Centrar la hoja 1");
        dlgcomp_raton(d->dialogo, I(d, 0), datos(d), x + 0.2, y);
        EXPECT_EQ(d->escrituras_estado, m + 1);
        EXPECT_EQ(opcomp_fin(centrar, nullptr, datos(d), nullptr), 1);
        EXPECT_EQ(d->opcion_actual, OPC_NINGUNA);
        rcpopc_Libera(&centrar);
        dlgcomp_destruye(&d);
        EXPECT_EQ(d, nullptr);
    });
}

// A peripheral index past the list and a peripheral of kind 5: that group's
// output buttons are disabled and a message names it; the other group still
// sends.
TEST_F(DialogoComposicion, UnGrupoDePerifericoNoValidoSinBotonesDeSalida)
{
    const lumbra_resultado_t r = compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        planarray_t *cubierta = c->composicion->planoarrays[1];
        const uint16_t antes = cubierta->datos->periferico;
        cubierta->datos->periferico = 99;
        ASSERT_TRUE(dlgcomp_pon_grupo(d, 1));
        EXPECT_FALSE(d->salida_valida);
        for (int16_t id : {DLGCOMP_SALIDA_OCULTA, DLGCOMP_SALIDA_FICHEROS, DLGCOMP_SALIDA_IMPRESORA})
            EXPECT_FALSE(activo(d, id)) << id;
        dlgcomp_item(d->dialogo, I(d, DLGCOMP_SALIDA_IMPRESORA), nullptr);   // the button does nothing
        EXPECT_EQ(d->opcion_actual, OPC_NINGUNA);
        cubierta->datos->periferico = antes;

        lista_perifericos_t *l = const_cast<lista_perifericos_t *>(c->perifericos);
        const int32_t tipo = l->lista[antes].tipo;
        l->lista[antes].tipo = 5;
        ASSERT_TRUE(dlgcomp_pon_grupo(d, 1));
        EXPECT_FALSE(d->salida_valida);
        EXPECT_FALSE(activo(d, DLGCOMP_SALIDA_IMPRESORA));
        l->lista[antes].tipo = tipo;

        ASSERT_TRUE(dlgcomp_pon_grupo(d, 0));
        EXPECT_TRUE(d->salida_valida);
        EXPECT_TRUE(activo(d, DLGCOMP_SALIDA_FICHEROS));
        dlgcomp_destruye(&d);
    });
    EXPECT_NE(r.avisos.find("grupo Cubierta no es v\xA0lido"), std::string::npos) << r.avisos;
}

// Sheets 1 and 3 marked and sent with the default prefix and start number:
// FILE0.DXF and FILE2.DXF, numbered by place, a gap for the unsent sheet;
// each a whole DXF that ezdxf's auditor accepts.
TEST_F(DialogoComposicion, LasHojasMarcadasVanASusFicherosDxfPorSuSitio)
{
    GuionPrueba guion;
    acepta_serie(guion);
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        ASSERT_GE(planarray_num_planos(d->array_de_planos), 3u);
        cplano_marca(d->array_de_planos->planos[0], 1);
        cplano_marca(d->array_de_planos->planos[2], 1);

        d->opcion_actual = OPC_PERIFERICO;
        EXPECT_TRUE(opperife_saca_marcados(d));
        dlgcomp_destruye(&d);
    });
    EXPECT_FALSE(fs::exists(cad / "FILE1.DXF"));
    EXPECT_FALSE(fs::exists(cad / "FILE3.DXF"));
    for (const char *n : {"FILE0.DXF", "FILE2.DXF"}) {
        const fs::path f = cad / n;
        ASSERT_TRUE(fs::exists(f)) << n;
        const std::string orden = "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
                                  "n = len(d.modelspace().query('*[layer==\\\"Muros\\\"]')); "
                                  "sys.exit(1 if d.audit().has_errors or n == 0 else 0)\" '" + f.string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << f;
    }
}

// The progress window closed after the first sheet (the user's Cancel and
// yes to the question): that sheet's file stays, no other is sent, and the
// message says how many went.
void cierra_tras_la_primera(progreso_t *p, uint32_t enviadas)
{
    if (enviadas == 1 && p->ventana != nullptr) p->ventana->cancelar = 1;   // as its Cancel button does
}

TEST_F(DialogoComposicion, CerrarLaVentanaDeProgresoParaLaSalida)
{
    plat_caja_vacia_cola();
    plat_caja_encola_respuesta(PLAT_ID_SI);
    opperife_pon_gancho(cierra_tras_la_primera);
    GuionPrueba guion;
    acepta_serie(guion);
    const lumbra_resultado_t r = compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        for (cplano_t *h : d->array_de_planos->planos) cplano_marca(h, 1);
        d->opcion_actual = OPC_PERIFERICO;
        EXPECT_FALSE(opperife_saca_marcados(d));
        dlgcomp_destruye(&d);
    });
    opperife_pon_gancho(nullptr);
    plat_caja_vacia_cola();
    EXPECT_TRUE(fs::exists(cad / "FILE0.DXF"));
    EXPECT_FALSE(fs::exists(cad / "FILE1.DXF"));
    EXPECT_FALSE(fs::exists(cad / "FILE2.DXF"));
    EXPECT_NE(r.avisos.find("parada: enviadas 1 / 3"), std::string::npos) << r.avisos;
}

// The pick rule on the printer group's sheet of two pieces: off the sheets
// nothing, the title block, a point inside a piece gives it, a point just
// outside one piece and far from the other gives the near one, and with
// every piece hidden none.
TEST_F(DialogoComposicion, LoQueHayBajoUnPunto)
{
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(dlgcomp_pon_grupo(d, 1));
        ASSERT_EQ(planarray_num_planos(d->array_de_planos), 1u);
        cplano_t *p = d->array_de_planos->planos[0];
        ASSERT_EQ(cplano_num_dibujos(p), 2u);
        uint32_t hoja = 9, dib = 9, pol = 9;
        EXPECT_EQ(opcomp_elige(d, -1e6, 0, &hoja, &dib, &pol), OPCOMP_FUERA);
        double x = 0, y = 0;
        ASSERT_TRUE(en_cajetin(d, 0, &x, &y));
        EXPECT_EQ(opcomp_elige(d, x, y, &hoja, &dib, &pol), OPCOMP_CAJETIN);
        EXPECT_EQ(hoja, 0u);
        double ax, ay, bx, by;
        array_t *a = nullptr;
        centro(d, 0, 0, 0, &ax, &ay, &a);
        centro(d, 0, 1, 0, &bx, &by);
        for (uint32_t j : {0u, 1u}) {
            const double cx = j == 0 ? ax : bx, cy = j == 0 ? ay : by;
            EXPECT_EQ(opcomp_elige(d, cx, cy, &hoja, &dib, &pol), OPCOMP_PIEZA);
            EXPECT_EQ(dib, j);
            EXPECT_EQ(pol, 0u);
        }
        // along the line from A's centre to B's: the first point outside A
        double px = ax, py = ay;
        for (double t = 0; t <= 1; t += 0.005) {
            px = ax + t * (bx - ax);
            py = ay + t * (by - ay);
            if (polig_situacion_punto(a, px - p->origen_x, py - p->origen_y) == 1) break;
        }
        arr_Destruir(a);
        EXPECT_EQ(opcomp_elige(d, px, py, &hoja, &dib, &pol), OPCOMP_PIEZA);
        EXPECT_EQ(dib, 0u);
        for (uint32_t j : {0u, 1u}) dibujos_poligono(cplano_dibujo(p, j), 0)->oculto = 1;
        EXPECT_EQ(opcomp_elige(d, ax, ay, &hoja, &dib, &pol), OPCOMP_VACIO);
        for (uint32_t j : {0u, 1u}) dibujos_poligono(cplano_dibujo(p, j), 0)->oculto = 0;
        dlgcomp_destruye(&d);
    });
}

// The delete operation, run as the sheet menu runs it: with no empty sheet
// nothing changes; an emptied sheet goes; every sheet emptied leaves none.
TEST_F(DialogoComposicion, BorrarLasHojasVacias)
{
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        planarray_t *a = d->array_de_planos;
        ASSERT_EQ(planarray_num_planos(a), 3u);
        rcpOpc *r = opborrpl_crea();
        auto borra = [&] {
            evtOpc *e = evtopc_Crear(datos(d), nullptr, 0, 0, 0, 1, FALSO, FALSO, DBL_MAX, nullptr);
            EXPECT_EQ(rcpopc_TratarEvento(r, e), 3);
            evtopc_Libera(e);
        };
        borra();
        EXPECT_EQ(planarray_num_planos(a), 3u);
        EXPECT_FALSE(d->cambiada);
        ASSERT_TRUE(cplano_quita_dibujo(a->planos[1], 0, CIERTO, c->entorno->tablas));
        borra();
        EXPECT_EQ(planarray_num_planos(a), 2u);
        EXPECT_TRUE(d->cambiada);
        for (cplano_t *h : a->planos) ASSERT_TRUE(cplano_quita_dibujo(h, 0, CIERTO, c->entorno->tablas));
        borra();
        EXPECT_EQ(planarray_num_planos(a), 0u);
        dlgcomp_raton(d->dialogo, I(d, 0), datos(d), 10, 10);   // the pointer over no sheet at all
        rcpopc_Libera(&r);
        dlgcomp_destruye(&d);
    });
}

// A title block that one size holds: every sheet deleted as
// empty, a sheet is still added, of that size, with the group's title block
// and no question asked (it was the first sheet's, and there was none).
TEST_F(DialogoComposicion, AnyadirUnaHojaTrasBorrarlasTodas)
{
    prueba_distribucion_lst dxf;
    dxf.descripcion = "Planta baja";
    dxf.periferico = "2";
    prueba_familia_lst f;
    f.caj_ancho = 30;   // the DXF device's one size, A3 less its margins, 36 x 23.7, holds it
    f.caj_alto = 20;
    f.dibujos.push_back(prueba_dibujo_lst("UNO", 10, 5, 1, "/usr/VELK/PLANOS/UNO.FPL"));
    dxf.familias.push_back(f);
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"), "VELK3D/PRUEBA\n" + prueba_texto_lista({dxf}));
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    int preguntas = 0;
    for (int i = 0; i < 50; i++)
        guion.paso([&] {
            if (dlg_GetDlogPtr() != nullptr) {
                preguntas++;
                dlg_TerminaDlog(0);
            }
        });
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        planarray_t *a = d->array_de_planos;
        ASSERT_EQ(a->formato_minimo, 0);
        for (cplano_t *h : a->planos) ASSERT_TRUE(cplano_quita_dibujo(h, 0, CIERTO, c->entorno->tablas));
        rcpOpc *r = opborrpl_crea();
        evtOpc *e = evtopc_Crear(datos(d), nullptr, 0, 0, 0, 1, FALSO, FALSO, DBL_MAX, nullptr);
        EXPECT_EQ(rcpopc_TratarEvento(r, e), 3);
        evtopc_Libera(e);
        rcpopc_Libera(&r);
        ASSERT_EQ(planarray_num_planos(a), 0u);
        opcreapl_anyade(d);
        ASSERT_EQ(planarray_num_planos(a), 1u);
        EXPECT_EQ(a->planos[0]->formato_de_plano, 0);
        ASSERT_NE(a->planos[0]->cajetin, nullptr);
        EXPECT_EQ(a->planos[0]->cajetin->ancho, 30);
        EXPECT_EQ(a->planos[0]->cajetin->alto, 20);
        EXPECT_TRUE(d->cambiada);
        dlgcomp_destruye(&d);
    });
    guion.quita();
    EXPECT_EQ(preguntas, 0);
}

// The detail pick: on the title block only the title block turns, though a
// piece is near; on a piece only that piece's view turns.
TEST_F(DialogoComposicion, ElDetalleDeCajetinOPieza)
{
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(dlgcomp_pon_grupo(d, 1));
        cplano_t *p = d->array_de_planos->planos[0];
        polidibu_t *a = dibujos_poligono(cplano_dibujo(p, 0), 0);
        polidibu_t *b = dibujos_poligono(cplano_dibujo(p, 1), 0);
        const uint16_t va = a->ver_contorno, vb = b->ver_contorno;
        double x = 0, y = 0;
        ASSERT_TRUE(en_cajetin(d, 0, &x, &y));
        const uint16_t caj = p->caj_simplificado;
        opdetall_conmuta(d, x, y);
        EXPECT_NE(p->caj_simplificado, caj);
        EXPECT_EQ(a->ver_contorno, va);
        EXPECT_EQ(b->ver_contorno, vb);
        EXPECT_FALSE(d->cambiada);
        opdetall_conmuta(d, x, y);
        EXPECT_EQ(p->caj_simplificado, caj);
        centro(d, 0, 0, 0, &x, &y);
        opdetall_conmuta(d, x, y);
        EXPECT_NE(a->ver_contorno, va);
        EXPECT_EQ(b->ver_contorno, vb);
        EXPECT_TRUE(d->cambiada);
        dlgcomp_destruye(&d);
    });
}

// Closing the dialog after a sheet was deleted asks whether to save: no
// leaves the composition file byte for byte as it was, yes saves it with
// one sheet fewer.
class DialogoComposicionCierre : public DialogoComposicion, public ::testing::WithParamInterface<bool> {};

TEST_P(DialogoComposicionCierre, SoloSeGuardaSiElUsuarioLoPide)
{
    const bool si = GetParam();
    // a first run composes and saves
    lumbra_registra_dialogo(nullptr);
    lumbra_resultado_t r0;
    lumbra_ejecuta("PRUEBA", nullptr, BATCH_COMPONER, "/usr/VELK/OBRAS/COMPO", nullptr, 1, nullptr, nullptr, nullptr,
                   &r0);
    const fs::path edi = unidad.en("usr/VELK/OBRAS/COMPO/LUMBRA.EDI");
    ASSERT_TRUE(fs::exists(edi)) << r0.avisos;
    const std::string antes = UnidadPrueba::lee(edi);
    dlgcomp_registra();
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    auto responde = [](bool afirma) {   // the running question: the button of the answer
        qdlog q = dlg_GetDlogPtr();
        if (q == nullptr) return;
        const std::string quiere = afirma ? di_TextoSi(res_GetIdiomaDefecto()) : di_TextoNo(res_GetIdiomaDefecto());
        for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) {
            std::string t = it->text != nullptr ? it->text : "";
            t.erase(std::remove(t.begin(), t.end(), '_'), t.end());
            if (t == quiere) GuionPrueba::clic_item(it);
        }
    };
    guion.paso([&] { responde(true); });   // "#1762#": the saved composition is kept
    guion.paso([] {   // in the composition: sheet 2 emptied and deleted, then the dialog closed
        qdlog q = dlg_GetDlogPtr();
        if (q == nullptr || q->id != DLGCOMP_DIALOGO) return;
        DlgLumbra_t *d = opcomp_dlg(itm_DatosDibujo(dlg_GetItem(q, DLGCOMP_PLANO)));
        cplano_quita_dibujo(d->array_de_planos->planos[1], 0, CIERTO, d->c->entorno->tablas);
        rcpOpc *r = opborrpl_crea();
        evtOpc *e = evtopc_Crear(itm_DatosDibujo(dlg_GetItem(q, DLGCOMP_PLANO)), nullptr, 0, 0, 0, 1, FALSO, FALSO,
                                 DBL_MAX, nullptr);
        rcpopc_TratarEvento(r, e);
        evtopc_Libera(e);
        rcpopc_Libera(&r);
        EXPECT_TRUE(d->cambiada);
        dlg_TerminaDlog(0);
    });
    guion.paso([&] { responde(si); });   // "#2565#": save the changes?
    lumbra_resultado_t r;
    lumbra_ejecuta("PRUEBA", nullptr, BATCH_NO, "/usr/VELK/OBRAS/COMPO", nullptr, 1, nullptr, nullptr, nullptr, &r);
    guion.quita();
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/OBRAS/COMPO", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 2u);
    EXPECT_TRUE(r.conservada) << r.avisos;
    if (si) {
        EXPECT_EQ(leida[0].hojas.size(), 2u) << r.avisos;
    } else {
        EXPECT_EQ(leida[0].hojas.size(), 3u) << r.avisos;
        EXPECT_EQ(UnidadPrueba::lee(edi), antes);
    }
}

INSTANTIATE_TEST_SUITE_P(Respuesta, DialogoComposicionCierre, ::testing::Values(false, true));

// ---------------------------------------------------------------- centring and the change of scale

// The running yes/no question answered by its button.
void responde_si_no(bool afirma)
{
    qdlog q = dlg_GetDlogPtr();
    if (q == nullptr) return;
    const std::string quiere = afirma ? di_TextoSi(res_GetIdiomaDefecto()) : di_TextoNo(res_GetIdiomaDefecto());
    for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) {
        std::string t = it->text != nullptr ? it->text : "";
        t.erase(std::remove(t.begin(), t.end(), '_'), t.end());
        if (t == quiere) {
            GuionPrueba::clic_item(it);
            return;
        }
    }
}

// The box of piece k of drawing j of sheet p as the contour file holds it.
void caja_pieza(const DlgLumbra_t *d, const cplano_t *p, uint32_t j, uint32_t k, double *ancho, double *alto)
{
    array_t *pl = nullptr;
    ASSERT_TRUE(polidibu_obtener_poligono(dibujos_poligono(cplano_dibujo(p, j), k), 1, d->c->contornos, &pl, nullptr));
    double x0, y0, x1, y1;
    polig_limites(pl, &x0, &y0, &x1, &y1);
    arr_Destruir(pl);
    *ancho = x1 - x0;
    *alto = y1 - y0;
}

// No visible piece of any sheet leaves its border or overlaps another.
void sin_solapes(const DlgLumbra_t *d)
{
    const planarray_t *a = d->array_de_planos;
    for (uint32_t i = 0; i < planarray_num_planos(a); i++)
        for (uint32_t j = 0; j < cplano_num_dibujos(a->planos[i]); j++) {
            const dibujos_t *x = cplano_dibujo(a->planos[i], j);
            for (uint32_t k = 0; k < dibujos_devuelve_num_poligs(x); k++)
                if (!dibujos_poligono(x, k)->oculto) {
                    EXPECT_FALSE(cplano_poligono_solapa(a->planos[i], j, k, d->c->contornos, d->array_de_formatos,
                                                        d->array_de_formatos_falsos))
                        << "sheet " << i << " drawing " << j << " piece " << k;
                }
        }
}

// Centring as the sheet menu starts it: "all" centres every sheet and the
// operation stays for single picks; a centred sheet is a fixed point (a
// second centring moves nothing); an empty sheet only beeps; cancelling
// the question ends the operation without touching a sheet.
TEST_F(DialogoComposicion, CentrarTodasLasHojasYLuegoUna)
{
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        planarray_t *a = d->array_de_planos;
        ASSERT_EQ(planarray_num_planos(a), 3u);
        // the composition spread its sheets: each drawing is put back in its
        // sheet's upper-left corner first
        std::vector<std::pair<double, double>> repartido;
        for (cplano_t *p : a->planos) {
            const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, 0), 0);
            repartido.push_back({q->x, q->y});
            array_t *borde = arr_Crear(0, elem_PUNTERO, 0);
            ASSERT_TRUE(cplano_poligono_borde(p, borde, FALSO, d->array_de_formatos, d->array_de_formatos_falsos));
            double bx0, by0, bx1, by1, w = 0, h = 0;
            polig_limites(static_cast<array_t *>(arr_GetPuntero(borde, 0)), &bx0, &by0, &bx1, &by1);
            poliarray_destruye(&borde);
            caja_pieza(d, p, 0, 0, &w, &h);
            cplano_mueve_poligono(p, 0, 0, bx0 + 0.2, by1 - h - 0.2);   // the upper-left corner, off the title block
            ASSERT_TRUE(cplano_rehace_historico(p, c->contornos, d->array_de_formatos, d->array_de_formatos_falsos,
                                                &c->composicion->cont_de_planos, c->entorno->directorio));
        }
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        auto pulsa = [&](int16_t radio, int16_t boton) {
            guion.paso([=] {
                qdlog q = dlg_GetDlogPtr();
                if (q == nullptr || q->id != DLGSELEC_DIALOGO) return;
                if (radio >= 0) GuionPrueba::clic_id(radio);
                dlg_TerminaDlog(boton);
            });
        };
        // cancelled: nothing moves, the operation is not left running
        pulsa(-1, 0);
        rcpOpc *r = opcentra_crea();
        evtOpc *e = evtopc_Crear(datos(d), nullptr, 0, 0, 0, 1, FALSO, FALSO, DBL_MAX, nullptr);
        rcpopc_TratarEvento(r, e);
        evtopc_Libera(e);
        EXPECT_NE(d->opcion_actual, OPC_CENTRAR);
        EXPECT_FALSE(d->cambiada);
        rcpopc_Libera(&r);
        // all: every sheet centred, the operation active
        d->array_de_planos->planos[1]->marcado = 1;
        pulsa(SEL_TODOS, 1);
        r = opcentra_crea();
        e = evtopc_Crear(datos(d), nullptr, 0, 0, 0, 1, FALSO, FALSO, DBL_MAX, nullptr);
        rcpopc_TratarEvento(r, e);
        evtopc_Libera(e);
        EXPECT_EQ(d->opcion_actual, OPC_CENTRAR);
        EXPECT_TRUE(d->cambiada);
        EXPECT_EQ(d->array_de_planos->planos[1]->marcado, 0);   // the start unmarks every sheet
        for (uint32_t i = 0; i < 3; i++) {   // back where the composition's spreading had it
            const polidibu_t *q = dibujos_poligono(cplano_dibujo(a->planos[i], 0), 0);
            EXPECT_NEAR(q->x, repartido[i].first, 0.2) << "sheet " << i;
            EXPECT_NEAR(q->y, repartido[i].second, 0.2) << "sheet " << i;
        }
        sin_solapes(d);
        for (uint32_t i = 0; i < 3; i++) EXPECT_FALSE(opcentra_centra_plano(d, i)) << "sheet " << i;
        rcpopc_Libera(&r);
        guion.quita();
        // an empty sheet: a warning beep and nothing else
        ASSERT_TRUE(cplano_quita_dibujo(a->planos[2], 0, CIERTO, c->entorno->tablas));
        const int pitidos = plat_num_pitidos();
        EXPECT_FALSE(opcentra_centra_plano(d, 2));
        EXPECT_EQ(plat_num_pitidos(), pitidos + 1);
        EXPECT_FALSE(opcentra_centra_plano(d, 7));   // past the sheets
        dlgcomp_destruye(&d);
    });
}

struct LlamadaEscala {
    std::vector<std::string> nombres;
    int32_t div1 = -1, div2 = -1;
};
std::vector<LlamadaEscala> s_llamadas;
std::vector<std::pair<double, double>> s_tamanyos;   // the plot file each call draws (m), 0 0: no change

int16_t cambia_escala(void *nombres, void *, int32_t *div1, int32_t *div2)
{
    LlamadaEscala l;
    array_t *n = static_cast<array_t *>(nombres);
    for (uint32_t i = 0; i < arr_GetNumElementos(n); i++) l.nombres.push_back(arr_GetCADENA(n, i));
    l.div1 = *div1;
    l.div2 = *div2;
    const size_t vez = s_llamadas.size();
    s_llamadas.push_back(l);
    if (vez >= s_tamanyos.size() || s_tamanyos[vez].first == 0) return 0;
    const std::string f = l.nombres.at(0);
    vplan_salida_t *s = vplan_crea_salida_fpl(f.c_str());
    if (s == nullptr) return 0;
    vplan_define_capa(s, 1, "Muros", 1, 7, 0, 0);
    vplan_pon_capa(s, 1);
    vplan_rectangulo(s, 0.0, 0.0, s_tamanyos[vez].first, s_tamanyos[vez].second);
    vplan_cierra_salida(s);
    return 1;
}

class CambioDeEscala : public DialogoComposicion {
protected:
    void SetUp() override
    {
        DialogoComposicion::SetUp();
        s_llamadas.clear();
        s_tamanyos.clear();
        plat_caja_reinicia();
    }
    static DlgLumbra_t *con_escala(const lumbra_composicion_t *c)
    {
        DlgLumbra_t *d = dlgcomp_crea(c);
        if (d != nullptr) d->cambia_escala_dibujo = cambia_escala;
        return d;
    }
};

// A smaller drawing: the program gets the piece's plot file with divisor 0
// (it asks the user), the outline is read again, and nothing is asked.
// A program that changes nothing leaves the composition unchanged.
TEST_F(CambioDeEscala, UnDibujoMenorSeReleeSinPreguntar)
{
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    int preguntas = 0;
    for (int i = 0; i < 10; i++)
        guion.paso([&] {
            if (dlg_GetDlogPtr() != nullptr) {
                preguntas++;
                dlg_TerminaDlog(0);
            }
        });
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = con_escala(c);
        ASSERT_NE(d, nullptr);
        const cplano_t *p = d->array_de_planos->planos[0];
        EXPECT_EQ(opescala_cambia(d, 0, 0, 0), 0);   // the program answers no change
        EXPECT_FALSE(d->cambiada);
        s_llamadas.clear();
        s_tamanyos = {{0.10, 0.075}};
        EXPECT_EQ(opescala_cambia(d, 0, 0, 0), 1);
        ASSERT_EQ(s_llamadas.size(), 1u);
        EXPECT_EQ(s_llamadas[0].nombres, (std::vector<std::string>{"/usr/VELK/PLANOS/UNO.FPL"}));
        EXPECT_EQ(s_llamadas[0].div1, 0);
        double w = 0, h = 0;
        caja_pieza(d, p, 0, 0, &w, &h);
        EXPECT_NEAR(w, 10.0, 1e-6);
        EXPECT_NEAR(h, 7.5, 1e-6);
        EXPECT_TRUE(d->cambiada);
        sin_solapes(d);
        dlgcomp_destruye(&d);
    });
    guion.quita();
    EXPECT_EQ(preguntas, 0);
}

// A drawing grown past its sheet's border: "#213#" asks.  Yes composes the
// sheet again, and every piece fits; no asks the program again (here it
// then changes nothing) and the drawing stays, grown, where it was.
class CambioDeEscalaRecompone : public CambioDeEscala, public ::testing::WithParamInterface<bool> {};

TEST_P(CambioDeEscalaRecompone, ElDibujoQueYaNoCabe)
{
    const bool si = GetParam();
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    int preguntas = 0;
    guion.paso([&] {
        preguntas++;
        responde_si_no(si);
    });
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = con_escala(c);
        ASSERT_NE(d, nullptr);
        // grown from its lower-left corner onto the title block's corner and past the border
        s_tamanyos = {{0.28, 0.19}};
        EXPECT_EQ(opescala_cambia(d, 0, 0, 0), 1);
        EXPECT_EQ(preguntas, 1);
        planarray_t *a = d->array_de_planos;
        uint32_t dibujos = 0;
        for (cplano_t *p : a->planos) dibujos += cplano_num_dibujos(p);
        EXPECT_EQ(dibujos, 3u);   // none lost
        if (si) {
            EXPECT_EQ(s_llamadas.size(), 1u);
            sin_solapes(d);
            EXPECT_TRUE(opescala_planos_sin_sitio(d, {"/usr/VELK/PLANOS/UNO.FPL"}).empty());
        } else {
            EXPECT_EQ(s_llamadas.size(), 2u);   // asked again, and it changed nothing more
            EXPECT_EQ(opescala_planos_sin_sitio(d, {"/usr/VELK/PLANOS/UNO.FPL"}), (std::vector<uint32_t>{0}));
        }
        uint32_t i = 0, j = 0, k = 0;
        ASSERT_TRUE(cplano_busca_fpl(a->planos[0], "/usr/VELK/PLANOS/UNO.FPL", &j, &k) ||
                    (i = 1, cplano_busca_fpl(a->planos[1], "/usr/VELK/PLANOS/UNO.FPL", &j, &k)) ||
                    (i = 2, cplano_busca_fpl(a->planos[2], "/usr/VELK/PLANOS/UNO.FPL", &j, &k)));
        double w = 0, h = 0;
        caja_pieza(d, a->planos[i], j, k, &w, &h);
        EXPECT_NEAR(w, 28.0, 1e-6);
        EXPECT_NEAR(h, 19.0, 1e-6);
        dlgcomp_destruye(&d);
    });
    guion.quita();
}

INSTANTIATE_TEST_SUITE_P(Respuesta, CambioDeEscalaRecompone, ::testing::Values(false, true));

// A piece of two plot files has no one scale: "#1873#", the program is not called.
TEST_F(CambioDeEscala, UnaPiezaDeDosFicherosNoCambia)
{
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = con_escala(c);
        ASSERT_NE(d, nullptr);
        polidibu_t *q = dibujos_poligono(cplano_dibujo(d->array_de_planos->planos[0], 0), 0);
        interior_t *dos = interior_crea(nullptr);
        array_t *nombres = arr_Crear(0, elem_CADENA, 0), *veces = arr_Crear(0, elem_U_SHORT, 0);
        array_t *alturas = arr_Crear(0, elem_DOUBLE, 0), *anchuras = arr_Crear(0, elem_DOUBLE, 0);
        for (const char *n : {"/usr/VELK/PLANOS/UNO.FPL", "/usr/VELK/PLANOS/DOS.FPL"}) {
            arr_AnyadirCADENA(nombres, n);
            arr_AnyadirUShort(veces, 1);
            arr_AnyadirDouble(anchuras, 10.0);
        }
        arr_AnyadirDouble(alturas, 15.0);
        ASSERT_TRUE(interior_pon_rejilla(dos, 1, 2, nombres, veces, nullptr, alturas, anchuras));
        for (array_t *x : {nombres, veces, alturas, anchuras}) arr_Destruir(x);
        interior_t *antes = q->interior;
        q->interior = dos;
        s_tamanyos = {{0.10, 0.10}};
        EXPECT_EQ(opescala_cambia(d, 0, 0, 0), 0);
        EXPECT_TRUE(s_llamadas.empty());
        EXPECT_FALSE(d->cambiada);
        ASSERT_EQ(plat_caja_num_mostradas(), 1);
        EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("No se puede cambiar la escala"), std::string::npos)
            << plat_caja_mostrada(0)->texto;
        q->interior = antes;
        interior_libera(&dos);
        dlgcomp_destruye(&d);
    });
}

// ---------------------------------------------------------------- moving drawings

// The group's sheets as the composition file holds them.
std::string bytes_de(const DlgLumbra_t *d)
{
    char *buf = nullptr;
    size_t n = 0;
    FILE *f = open_memstream(&buf, &n);
    planarray_graba(d->array_de_planos, f, d->array_de_formatos, d->array_de_formatos_falsos);
    fclose(f);
    std::string s(buf, n);
    free(buf);
    return s;
}

// The vertex mean of piece k of drawing j of sheet i, in the composition view.
void media_pieza(const DlgLumbra_t *d, uint32_t i, uint32_t j, uint32_t k, double *x, double *y)
{
    const cplano_t *p = d->array_de_planos->planos[i];
    array_t *pl = nullptr;
    ASSERT_TRUE(polidibu_obtener_poligono(dibujos_poligono(cplano_dibujo(p, j), k), 1, d->c->contornos, &pl, nullptr));
    double sx = 0, sy = 0;
    const uint32_t n = arr_GetNumElementos(pl);
    for (uint32_t v = 0; v < n; v++) {
        double a, b;
        arr_GetPunto2D(pl, v, &a, &b);
        sx += a;
        sy += b;
    }
    arr_Destruir(pl);
    *x = p->origen_x + sx / n;
    *y = p->origen_y + sy / n;
}

// The outline a drag draws, read back from the screen: picked, the 5 x 5
// piece's outline drawn at a point of the screen (one unit a pixel) marks
// the pixels of a square 5 pixels a side and nothing inside it; drawn again
// at the same point it is gone, the screen back as it was, pixel for pixel;
// drawn at a point 30 to the right and 10 up, the same square lies 30
// columns right and 10 rows up; a record that holds nothing draws nothing.
TEST_F(DialogoComposicion, LaSiluetaArrastradaSeDibujaYSeBorraEnLaPantalla)
{
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(dlgcomp_pon_grupo(d, 1));
        double ax, ay;
        media_pieza(d, 0, 0, 0, &ax, &ay);
        OpMover_t *m = opmover_nuevo();
        vplan_salida_t *s = vplan_salida_actual();
        ASSERT_NE(s, nullptr);
        auto imagen = [] {
            plat_imagen_t *img = plat_dc_imagen(bucle_GetHDC());
            return std::vector<uint32_t>(img->pixeles, img->pixeles + size_t(img->ancho) * size_t(img->alto));
        };
        const int ancho = plat_dc_imagen(bucle_GetHDC())->ancho;
        pantalla_planta_blanco();
        const std::vector<uint32_t> antes = imagen();
        opmover_dibuja_arrastre(d, m, s, 200, 200);   // nothing held
        EXPECT_EQ(imagen(), antes);
        ASSERT_TRUE(opmover_elige(d, m, ax, ay));
        pantalla_planta_blanco();
        const std::vector<uint32_t> blanco = imagen();
        opmover_dibuja_arrastre(d, m, s, 200, 200);
        const std::vector<uint32_t> con = imagen();
        EXPECT_EQ(m->x_raton, 200);
        EXPECT_EQ(m->y_raton, 200);
        // the changed pixels: their box, and each on its border
        struct Caja {
            int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
            size_t n = 0;
        };
        auto caja = [&](const std::vector<uint32_t> &con) {
            Caja k;
            for (size_t i = 0; i < con.size(); i++)
                if (con[i] != blanco[i]) {
                    const int x = int(i % size_t(ancho)), y = int(i / size_t(ancho));
                    k.n++;
                    k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y), k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
                }
            for (size_t i = 0; i < con.size(); i++)
                if (con[i] != blanco[i]) {
                    const int x = int(i % size_t(ancho)), y = int(i / size_t(ancho));
                    EXPECT_TRUE(x == k.x0 || x == k.x1 || y == k.y0 || y == k.y1) << x << " " << y;
                }
            return k;
        };
        const Caja k = caja(con);
        ASSERT_GT(k.n, 0u);
        EXPECT_NEAR(k.x1 - k.x0, 5, 1) << k.x0 << " " << k.x1;
        EXPECT_NEAR(k.y1 - k.y0, 5, 1) << k.y0 << " " << k.y1;
        EXPECT_GE(k.n, 16u);   // the four sides whole
        const size_t medio = size_t((k.y0 + k.y1) / 2) * size_t(ancho) + size_t((k.x0 + k.x1) / 2);
        EXPECT_EQ(con[medio], blanco[medio]);
        // erased, then drawn 30 to the right and 10 up: the same square moved
        // by 30 columns and 10 rows up
        opmover_dibuja_arrastre(d, m, s, 200, 200);
        EXPECT_EQ(imagen(), blanco);
        opmover_dibuja_arrastre(d, m, s, 230, 210);
        const Caja j = caja(imagen());
        EXPECT_EQ(j.x0 - k.x0, 30);
        EXPECT_EQ(j.x1 - k.x1, 30);
        EXPECT_EQ(j.y0 - k.y0, -10);
        EXPECT_EQ(j.y1 - k.y1, -10);
        EXPECT_EQ(j.n, k.n);
        opmover_dibuja_arrastre(d, m, s, 230, 210);
        EXPECT_EQ(imagen(), blanco);
        opmover_cancela(d, m);
        opmover_libera_registro(&m);
        dlgcomp_destruye(&d);
    });
}

// On the printer group's one sheet of two 5 x 5 drawings: a drop outside the
// drawing zone is refused and the drawing stays held; a drop of the first
// on the second hands the second back to the user, and cancelling then puts
// the sheet back byte for byte; done again and the second dropped where
// the first was, the two have swapped places, apart.
TEST_F(DialogoComposicion, MoverUnDibujoSobreOtroDeSuHoja)
{
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(dlgcomp_pon_grupo(d, 1));
        const std::string antes = bytes_de(d);
        double ax, ay, bx, by, cx, cy;
        media_pieza(d, 0, 0, 0, &ax, &ay);
        media_pieza(d, 0, 1, 0, &bx, &by);
        ASSERT_TRUE(en_cajetin(d, 0, &cx, &cy));
        OpMover_t *m = opmover_nuevo();
        EXPECT_FALSE(opmover_elige(d, m, cx, cy));   // a title block takes nothing
        ASSERT_TRUE(opmover_elige(d, m, ax, ay));
        EXPECT_EQ(d->opcion_actual, OPC_MOVER_ARRASTRANDO);
        EXPECT_FALSE(m->solo_poligono);
        EXPECT_EQ(opmover_suelta(d, m, cx, cy), 0);   // on the title block: outside the zone
        EXPECT_EQ(opmover_suelta(d, m, -1e6, -1e6), 0);   // on no sheet
        EXPECT_EQ(opmover_suelta(d, m, bx, by), 2);
        EXPECT_EQ(m->indice_dibujo, 1u);   // the one landed on is held now
        EXPECT_TRUE(dibujos_poligono(cplano_dibujo(d->array_de_planos->planos[0], 1), 0)->oculto);
        opmover_cancela(d, m);
        EXPECT_EQ(bytes_de(d), antes);
        ASSERT_TRUE(opmover_elige(d, m, ax, ay));
        ASSERT_EQ(opmover_suelta(d, m, bx, by), 2);
        ASSERT_EQ(opmover_suelta(d, m, ax, ay), 1);
        double x, y;
        media_pieza(d, 0, 0, 0, &x, &y);
        EXPECT_NEAR(x, bx, 1e-9);
        EXPECT_NEAR(y, by, 1e-9);
        media_pieza(d, 0, 1, 0, &x, &y);
        EXPECT_NEAR(x, ax, 1e-9);
        EXPECT_NEAR(y, ay, 1e-9);
        EXPECT_FALSE(dibujos_poligono(cplano_dibujo(d->array_de_planos->planos[0], 1), 0)->oculto);
        sin_solapes(d);
        EXPECT_TRUE(d->cambiada);
        EXPECT_EQ(m->quedan_por_meter, -1);
        opmover_libera_registro(&m);
        dlgcomp_destruye(&d);
    });
}

// Between sheets of the DXF group (one A3 size, each sheet a 20 x 15
// drawing): onto a full sheet the drawing fits neither at the point nor by
// composing it again, and stays held (cancel: nothing changed); onto a new
// empty sheet not marked, "#682#" asks: no refuses, yes puts it at the
// point, and its old sheet is left empty.
TEST_F(DialogoComposicion, MoverUnDibujoAOtraHoja)
{
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    int preguntas = 0;
    guion.paso([&] {
        preguntas++;
        responde_si_no(false);
    });
    guion.paso([&] {
        preguntas++;
        responde_si_no(true);
    });
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        planarray_t *a = d->array_de_planos;
        ASSERT_EQ(planarray_num_planos(a), 3u);
        const std::string antes = bytes_de(d);
        double ux, uy, tx, ty;
        media_pieza(d, 0, 0, 0, &ux, &uy);
        media_pieza(d, 2, 0, 0, &tx, &ty);
        OpMover_t *m = opmover_nuevo();
        ASSERT_TRUE(opmover_elige(d, m, ux, uy));
        for (uint32_t i = 0; i < 3; i++) EXPECT_EQ(a->planos[i]->marcado, 1) << i;   // one family: all candidates
        EXPECT_EQ(opmover_suelta(d, m, tx, ty), 0);
        EXPECT_EQ(preguntas, 0);
        opmover_cancela(d, m);
        EXPECT_EQ(bytes_de(d), antes);
        opcreapl_anyade(d);   // an empty fourth sheet
        ASSERT_EQ(planarray_num_planos(a), 4u);
        cplano_t *nueva = a->planos[3];
        const double w = cplano_ancho_formato(nueva, d->array_de_formatos, d->array_de_formatos_falsos);
        const double h = cplano_alto_formato(nueva, d->array_de_formatos, d->array_de_formatos_falsos);
        const double px = nueva->origen_x + w * 0.4, py = nueva->origen_y + h * 0.6;
        ASSERT_TRUE(opmover_elige(d, m, ux, uy));
        cplano_marca(nueva, 0);   // as a sheet of another family would be
        EXPECT_EQ(opmover_suelta(d, m, px, py), 0);   // "#682#": no
        EXPECT_EQ(preguntas, 1);
        EXPECT_EQ(opmover_suelta(d, m, px, py), 1);   // "#682#": yes
        EXPECT_EQ(preguntas, 2);
        EXPECT_TRUE(cplano_esta_vacio(a->planos[0]));
        ASSERT_EQ(cplano_num_dibujos(a->planos[3]), 1u);
        EXPECT_STREQ(dibujos_obtener_clave(cplano_dibujo(a->planos[3], 0), 0), "/usr/VELK/PLANOS/UNO.FPL");
        double x, y;
        media_pieza(d, 3, 0, 0, &x, &y);
        EXPECT_NEAR(x, px, 1e-9);
        EXPECT_NEAR(y, py, 1e-9);
        for (cplano_t *p : a->planos) EXPECT_EQ(p->marcado, 0);
        sin_solapes(d);
        opmover_libera_registro(&m);
        dlgcomp_destruye(&d);
    });
    guion.quita();
}

// On the printer group: the second drawing moved to a new sheet at a free
// point; then the first dropped onto it there, where it does not fit as it
// is: the destination is composed again with both (at its size or a larger
// one, never a smaller), apart, and the origin, left empty, goes to the
// smallest size that holds its title block.
TEST_F(DialogoComposicion, MoverAOtraHojaLaComponeDeNuevo)
{
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    for (int i = 0; i < 5; i++)
        guion.paso([] {
            if (dlg_GetDlogPtr() != nullptr) dlg_TerminaDlog(1);   // the size dialog, as offered
        });
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(dlgcomp_pon_grupo(d, 1));
        planarray_t *a = d->array_de_planos;
        opcreapl_anyade(d);
        ASSERT_EQ(planarray_num_planos(a), 2u);
        cplano_t *nueva = a->planos[1];
        const double w = cplano_ancho_formato(nueva, d->array_de_formatos, d->array_de_formatos_falsos);
        const double h = cplano_alto_formato(nueva, d->array_de_formatos, d->array_de_formatos_falsos);
        const double px = nueva->origen_x + w * 0.3, py = nueva->origen_y + h * 0.6;
        double ax, ay, bx, by;
        media_pieza(d, 0, 0, 0, &ax, &ay);
        media_pieza(d, 0, 1, 0, &bx, &by);
        OpMover_t *m = opmover_nuevo();
        ASSERT_TRUE(opmover_elige(d, m, bx, by));
        ASSERT_EQ(opmover_suelta(d, m, px, py), 1);
        ASSERT_EQ(cplano_num_dibujos(a->planos[1]), 1u);
        const int32_t formato = a->planos[1]->formato_de_plano;
        ASSERT_TRUE(opmover_elige(d, m, ax, ay));
        ASSERT_EQ(opmover_suelta(d, m, px, py), 1);
        ASSERT_EQ(planarray_num_planos(a), 2u);
        EXPECT_TRUE(cplano_esta_vacio(a->planos[0]));
        EXPECT_EQ(a->planos[0]->formato_de_plano, a->formato_minimo);
        ASSERT_EQ(cplano_num_dibujos(a->planos[1]), 2u);
        EXPECT_LE(a->planos[1]->formato_de_plano, formato);   // sizes run from the largest: never smaller
        sin_solapes(d);
        opmover_libera_registro(&m);
        dlgcomp_destruye(&d);
    });
    guion.quita();
}

// ---------------------------------------------------------------- the cell edit

void nada(const char *, double, double) {}

// The context of the picked drawing and piece reaches the edit: on a sheet
// of two drawings of different families each pick gives its own family
// (the last drawing's was given for every pick); a title block gives none.
TEST_F(DialogoComposicion, LaEdicionRecibeLaFamiliaDeLaPiezaElegida)
{
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(dlgcomp_pon_grupo(d, 1));
        cplano_t *p = d->array_de_planos->planos[0];
        cplano_dibujo(p, 1)->familia = 4;
        double ax, ay, bx, by, tx, ty;
        centro(d, 0, 0, 0, &ax, &ay);
        centro(d, 0, 1, 0, &bx, &by);
        ASSERT_TRUE(en_cajetin(d, 0, &tx, &ty));
        opeditar_contexto_t k;
        ASSERT_TRUE(opeditar_contexto(d, ax, ay, &k));
        EXPECT_EQ(k.dibujo, 0u);
        EXPECT_EQ(k.familia, (int16_t)(cplano_dibujo(p, 0)->familia + 1));
        EXPECT_EQ(k.fichero, "/usr/VELK/PLANOS/CUATRO.FPL");
        EXPECT_EQ(k.filas_tabla, 0);
        ASSERT_TRUE(opeditar_contexto(d, bx, by, &k));
        EXPECT_EQ(k.dibujo, 1u);
        EXPECT_EQ(k.familia, 5);
        EXPECT_EQ(k.fichero, "/usr/VELK/PLANOS/CINCO.FPL");
        EXPECT_FALSE(opeditar_contexto(d, tx, ty, &k));
        EXPECT_EQ(opcomp_entradas_dibujos(FALSO).back(), 1510);   // the edit entry is offered
        dlgcomp_destruye(&d);
    });
}

// The edit dialog on a piece's plot file without texts: "#1619#" says so
// and the dialog opens on it with the hint to pick; closed, nothing changed
// and the composition's picture untouched.  A plot file that is not there
// opens nothing.
TEST_F(DialogoComposicion, ElDialogoDeEdicionSinTextos)
{
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    std::vector<int16_t> vistos;
    std::string indicacion;
    for (int i = 0; i < 4; i++)
        guion.paso([&] {
            qdlog q = dlg_GetDlogPtr();
            if (q == nullptr) return;
            vistos.push_back(q->id);
            if (q->id == DLGEDIT_DIALOGO) {
                const char *t = dlg_GetTextoItem(dlg_GetItem(q, DLGEDIT_INDICACION));
                indicacion = t != nullptr ? t : "";
                EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(q, DLGEDIT_CANCELA)));
            }
            dlg_TerminaDlog(1);
        });
    compone([&](const lumbra_composicion_t *c) {
        DlgLumbra_t *d = dlgcomp_crea(c);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(dlgcomp_pon_grupo(d, 1));
        double ax, ay;
        centro(d, 0, 0, 0, &ax, &ay);
        const BOOL antes = d->cambiada;
        EXPECT_EQ(opeditar_edita(d, ax, ay, nada), 0);
        EXPECT_EQ(d->cambiada, antes);
        dlgcomp_destruye(&d);
    });
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_NE(vistos[0], DLGEDIT_DIALOGO);   // the "#1619#" box first
    EXPECT_EQ(vistos[1], DLGEDIT_DIALOGO);
    EXPECT_EQ(indicacion, "Pulse sobre el texto que desea mover");
    vistos.clear();
    EXPECT_EQ(dlgedit_edita("/usr/VELK/PLANOS/NO_ESTA.FPL", nada, 1, 0, 0, nullptr), -1);
    guion.quita();
    EXPECT_TRUE(std::find(vistos.begin(), vistos.end(), DLGEDIT_DIALOGO) == vistos.end());
}

// ---------------------------------------------------------------- the one-shot receiver

int s_hechos = 0, s_liberados = 0;
void hacer(rcpOpc *, vplan_salida_t *, void *, void *) { s_hechos++; }
void libera(void **datos)
{
    s_liberados++;
    free(*datos);
    *datos = nullptr;
}

// It runs once an activation and leaves opcion_actual as it was; data and
// its free function go together; the data is freed once with the receiver.
TEST(ReceptorHacer, UnaVezPorActivacionYSusDatosSeLiberanUnaVez)
{
    s_hechos = s_liberados = 0;
    DlgLumbra_t d{};
    d.opcion_actual = OPC_DETALLE;
    dgen_t *g = dgen_crea(&d, OPCOMP_TIPO_DLG);
    rcpOpc *r = rcphacer_Crear(OPC_CREAR_PLANO, nullptr, hacer, nullptr);
    ASSERT_NE(r, nullptr);
    for (int vez = 1; vez <= 2; vez++) {
        evtOpc *e = evtopc_Crear(g, nullptr, 0, 0, 0, 1, FALSO, FALSO, DBL_MAX, nullptr);
        EXPECT_EQ(rcpopc_TratarEvento(r, e), 3);   // finished on its first event
        evtopc_Libera(e);
        EXPECT_EQ(s_hechos, vez);
        EXPECT_EQ(d.opcion_actual, OPC_DETALLE);
    }
    rcpopc_Libera(&r);
    EXPECT_EQ(s_liberados, 0);

    void *dato = malloc(16);
    EXPECT_EQ(rcphacer_Crear(OPC_CREAR_PLANO, dato, hacer, nullptr), nullptr);
    EXPECT_EQ(rcphacer_Crear(OPC_CREAR_PLANO, nullptr, hacer, libera), nullptr);
    r = rcphacer_Crear(OPC_CREAR_PLANO, dato, hacer, libera);
    ASSERT_NE(r, nullptr);
    rcpopc_Libera(&r);
    EXPECT_EQ(s_liberados, 1);
    dgen_libera(&g);
}

// Without the scale callbacks the drawing menu has move, detail and edit.
TEST(MenusComposicion, LaEscalaSoloConSusFunciones)
{
    EXPECT_EQ(opcomp_entradas_dibujos(FALSO), (std::vector<uint16_t>{74, 76, 1510}));
    EXPECT_EQ(opcomp_entradas_dibujos(CIERTO), (std::vector<uint16_t>{74, 76, 79, 1510}));
}

}  // namespace
