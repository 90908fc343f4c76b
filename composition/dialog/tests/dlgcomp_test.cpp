// Tests of the composition dialog on the headless screen, over a
// composition of two groups composed from a test DIBUJOS.LST: the groups
// popup and the output button of each group's peripheral, the status line
// as the pointer moves, a group whose peripheral cannot be written to, the
// marked sheets sent to DXF files numbered by their place, the pick rule,
// and the one-shot receiver of the operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cplano.h"
#include "dibujos.h"
#include "dlgcomp.h"
#include "dlgficmu.h"
#include "dlginfo.h"
#include "entcable.h"
#include "genusfon.h"
#include "itmpant.h"
#include "bucledlg.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "lumbra.h"
#include "opcomp.h"
#include "opperife.h"
#include "planarray.h"
#include "planos.h"
#include "plat_caja.h"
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
