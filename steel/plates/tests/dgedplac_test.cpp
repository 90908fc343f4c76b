// The base-plate editor driven through the dialog engine: ranges and bad
// numbers, the bolt count, a failed edit restoring the whole record, the
// close check, accept storing only what changed, cancel writing nothing,
// and the 3D preview remembered between openings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "bkteclado.h"
#include "bucledlg.h"
#include "carpeta.h"
#include "cont2d.h"
#include "datancl.h"
#include "defperf.h"
#include "dgedplac.h"
#include "piezas.h"
#include "prueba_miembro.h"
#include "resancl.h"
#include "serperf.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "placas_prueba.h"
#include "popupitm.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "rectng.h"
#include "veassert.h"
#include "velklim.h"
#include "velkmsg.h"

namespace {

// The edited plate: 400 x 400 x 20, an HEB 200's envelope, four bolts d 20
// at 50 mm from the edges, no stiffeners.
struct Placa {
    uint16_t acero_placa = 0;
    double ax = 0.4, ay = 0.4, e = 0.020;
    int32_t px = 0, py = 0, disp = 0;
    double mortero = 0;
    uint16_t rx = 0;
    double ex = 0;
    uint16_t ry = 0;
    double ey = 0, hi = 0, hf = 0, hb = 0, eb = 0;
    uint16_t acero_pernos = CORRUGADO, diam = D20;
    int32_t union_pp = 0, anclaje = 0;
    double longitud = 0.5;
    array_t *pernos = nullptr;
    int tipo = 1;
};

class EditorPlaca : public MaterialesPlacas {
protected:
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    Cnt2D *perfil = nullptr;
    array_t *rect = nullptr;
    Placa p;
    uint16_t aceptado = 9, modificada = 9;
    std::string cajas;
    double cimentacion = 1.5;

    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        if (HasFatalFailure()) return;
        prueba_instala_fuentes(unidad.actual());
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_planta_abre(&pantalla);
        static const bool avisos = (aviso_registra_funcion_grafica(dlg_AvisoGrafico), true);
        (void)avisos;
        guion.instala(bucle_GetVentanaPrincipal());
        perfil = Cnt2D_Crea();
        uint32_t i = 0;
        Cnt2D_AnyadePoligono(perfil, &i);
        for (auto [x, y] : {std::pair{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}})
            Cnt2D_Plg2D_AnyadePunto(perfil, i, x, y);
        rect = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(rect, rec_Crea(-0.1, -0.1, 0.1, 0.1));
        p.pernos = arr_Crear(0, elem_PUNTO2D, 0);   // in the order the layout gives them
        for (auto [x, y] : {std::pair{0.15, 0.15}, {-0.15, 0.15}, {0.15, -0.15}, {-0.15, -0.15}})
            arr_AnyadirPunto2D(p.pernos, x, y);
    }
    void TearDown() override
    {
        guion.quita();
        if (p.pernos != nullptr) arr_Destruir(p.pernos);
        if (rect != nullptr) arr_DestruirPunteros(rect, rec_LiberaDato);
        if (perfil != nullptr) Cnt2D_Libera(perfil);
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla);
        msg_selecciona_catalogo(nullptr, -1);
        MaterialesPlacas::TearDown();
    }
    void paso(std::function<void(qdlog)> f)
    {
        guion.paso([f] { f(dlg_GetDlogPtr()); });
    }
    void acepta()
    {
        guion.paso([] { dlg_TerminaDlog(1); });
    }
    void edita()
    {
        cajas = prueba_mensajes_test(unidad, [&] {
            dgedplac_edita_placa("P2", perfil, rect, &p.acero_placa, &p.ax, &p.ay, &p.e, &p.px, &p.py, &p.disp,
                                 &p.mortero, &p.rx, &p.ex, &p.ry, &p.ey, &p.hi, &p.hf, &p.hb, &p.eb, &p.acero_pernos,
                                 &p.diam, &p.union_pp, &p.anclaje, &p.longitud, &p.pernos, p.tipo, 0.0, 0,
                                 &cimentacion, 0, &aceptado, &modificada);
        });
    }
    static qitem it(qdlog d, int16_t id) { return dlg_GetItem(d, id); }
    static void teclea(qdlog d, int16_t id, const char *t)
    {
        dlg_SetTextoItem(d, it(d, id), t);
        it(d, id)->func(d, it(d, id), nullptr);
    }
    static void marca(qdlog d, int16_t id, bool m)
    {
        dlg_MarcaItem(it(d, id), m ? CIERTO : FALSO);
        it(d, id)->func(d, it(d, id), nullptr);
    }
    static void elige(qdlog d, int16_t id, int16_t n)
    {
        pop_SetSeleccion(d, id, n);
        it(d, id)->func(d, it(d, id), nullptr);
    }
    static int items(qdlog d)
    {
        int n = 0;
        for (qitem i = d != nullptr ? d->primerItem : nullptr; i != nullptr; i = i->siguiente) n++;
        return n;
    }
    static std::string txt(qdlog d, int16_t id) { return dlg_GetTextoItem(it(d, id)); }
    static bool visible(qdlog d, int16_t id) { return dlg_ItemVisible(it(d, id)) != FALSO; }
    static int entradas(qdlog d, int16_t id)
    {
        const qmenu m = (qmenu)it(d, id)->datos;
        return m != nullptr ? m->nitems : -1;
    }
    static std::string msg(uint16_t n) { return msg_texto("/usr/VELK/BRALDEN/PLACANCL", n); }
    static size_t veces(const std::string &en, const std::string &que)
    {
        size_t n = 0;
        for (size_t k = en.find(que); k != std::string::npos; k = en.find(que, k + 1)) n++;
        return n;
    }
};

// Widths are read in [101, 1999] mm; numbers that are not one are refused
// the same way, the last good value shown again.
TEST_F(EditorPlaca, AnchosFueraDeRangoYTextosQueNoSonNumeros)
{
    std::vector<std::string> tras;
    for (const char *t : {"100", "2000", "nan", "inf", "1e400", "", "450x"}) {
        paso([t, &tras](qdlog d) {
            teclea(d, IT_DGEDPLAC_ANCHO_X, t);
            tras.push_back(txt(d, IT_DGEDPLAC_ANCHO_X));
        });
    }
    paso([](qdlog d) { teclea(d, IT_DGEDPLAC_ANCHO_X, "1999"); });
    acepta();
    edita();
    EXPECT_EQ(veces(cajas, "entre 101 y 1999 mm"), 7u) << cajas;
    for (const std::string &t : tras) EXPECT_EQ(t, "400");
    EXPECT_EQ(aceptado, 1);
    EXPECT_EQ(modificada, 1);
    EXPECT_NEAR(p.ax, 1.999, 1e-12);
    EXPECT_NEAR(p.ay, 0.4, 1e-12);
    // the bolts laid out again on the wider plate
    double xmax = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(p.pernos); i++) {
        double x, y;
        arr_GetPunto2D(p.pernos, i, &x, &y);
        xmax = std::max(xmax, x);
    }
    EXPECT_GT(xmax, 0.5);
}

TEST_F(EditorPlaca, CientoUnoSeLeeYLaComprobacionLoRechaza)
{
    paso([](qdlog d) { teclea(d, IT_DGEDPLAC_ANCHO_Y, "101"); });
    acepta();
    edita();
    EXPECT_EQ(veces(cajas, "entre 101"), 0u) << cajas;   // read, then refused by the checks (narrower than the profile)
    EXPECT_FALSE(cajas.empty());
    EXPECT_EQ(aceptado, 1);
    EXPECT_EQ(modificada, 0);
    EXPECT_NEAR(p.ay, 0.4, 1e-12);
}

// An odd count is refused with its own box; 2 is taken.
TEST_F(EditorPlaca, NumeroDePernosImparRechazadoConAviso)
{
    std::string tras;
    paso([&](qdlog d) {
        teclea(d, IT_DGEDPLAC_NUM_PERNOS, "5");
        tras = txt(d, IT_DGEDPLAC_NUM_PERNOS);
    });
    acepta();
    edita();
    EXPECT_EQ(veces(cajas, msg(141)), 1u) << cajas;
    EXPECT_EQ(tras, "4");
    EXPECT_EQ(modificada, 0);
    EXPECT_EQ(arr_GetNumElementos(p.pernos), 4u);
}

// A bolt steel whose only diameter does not fit: the change fails and the
// steel, the diameter, the anchorage and their popups come back.
TEST_F(EditorPlaca, UnCambioDeAceroDePernosFallidoLoRestauraTodo)
{
    norma(1, "1\t2\n1\t1\n\"S275\"\t\"S275\"\t2800\t1\n1\n3\n8\t10\t12\n"
             "3\t2\n\"L\"\t\"barra lisa\"\t2800\t1.05\t1\n\"C\"\t\"barra corrugada\"\t4100\t1.15\t1\n"
             "\"G\"\t\"barra corrugada\"\t2800\t1.05\t2\n"
             "2\n2\n20\t2.45\n24\t3.53\n1\n90\t50\n");
    p.diam = D24;
    p.anclaje = 1;
    int anclaje_pos = -1, diametros = -1, acero = -1, diam_pos = -1;
    paso([&](qdlog d) {
        elige(d, IT_DGEDPLAC_ACERO_PERNOS, 2);
        acero = pop_GetSeleccion(d, IT_DGEDPLAC_ACERO_PERNOS);
        diametros = entradas(d, IT_DGEDPLAC_DIAMETRO);
        diam_pos = pop_GetSeleccion(d, IT_DGEDPLAC_DIAMETRO);
        anclaje_pos = pop_GetSeleccion(d, IT_DGEDPLAC_ANCLAJE);
    });
    acepta();
    edita();
    EXPECT_FALSE(cajas.empty());
    EXPECT_EQ(acero, CORRUGADO);
    EXPECT_EQ(diametros, 2);
    EXPECT_EQ(diam_pos, (int)D24);
    EXPECT_EQ(anclaje_pos, anclaje_indice_relativo_anclaje(1, acerolam_tipo_perno_anclaje(CORRUGADO)));
    EXPECT_EQ(aceptado, 1);
    EXPECT_EQ(modificada, 0);
    EXPECT_EQ(p.acero_pernos, CORRUGADO);
    EXPECT_EQ(p.diam, D24);
    EXPECT_EQ(p.anclaje, 1);
}

// On a foundation too thin for the anchorage every change fails: 0
// stiffeners too, and the edge stiffener the stiffener rule cleared comes
// back with them.
TEST_F(EditorPlaca, CeroRigidizadoresFallidoConservaElDeBorde)
{
    cimentacion = 0.3;
    p.rx = p.ry = 2;
    p.ex = p.ey = 0.010;
    p.hi = 0.15, p.hf = 0.05;
    p.hb = 0.04, p.eb = 0.010;
    bool borde = false, alturas = false;
    paso([&](qdlog d) {
        elige(d, IT_DGEDPLAC_RIG_X, 0);
        borde = dlg_ItemMarcado(it(d, IT_DGEDPLAC_CON_BORDE)) != FALSO;
        alturas = txt(d, IT_DGEDPLAC_ALTURA_BORDE) == "40";
    });
    acepta();
    edita();
    EXPECT_FALSE(cajas.empty());
    EXPECT_TRUE(borde);
    EXPECT_TRUE(alturas);
    EXPECT_EQ(modificada, 0);
    EXPECT_EQ(p.rx, 2);
    EXPECT_NEAR(p.eb, 0.010, 1e-12);
    EXPECT_NEAR(p.hb, 0.040, 1e-12);
}

// 0 stiffeners both ways on a type that admits it: heights hidden and 0,
// the edge stiffener hidden and cleared.
TEST_F(EditorPlaca, CeroRigidizadoresEnAmbasDirecciones)
{
    p.rx = p.ry = 2;
    p.ex = p.ey = 0.010;
    p.hi = 0.15, p.hf = 0.05;
    p.hb = 0.04, p.eb = 0.010;
    bool alturas_visibles = true, borde_visible = true;
    paso([&](qdlog d) {
        car_SetLengueta(d, it(d, IT_DGEDPLAC_LENGUETAS), 2);
        elige(d, IT_DGEDPLAC_RIG_X, 0);
        elige(d, IT_DGEDPLAC_RIG_Y, 0);
        alturas_visibles = visible(d, IT_DGEDPLAC_ALTURA_INICIAL);
        borde_visible = visible(d, IT_DGEDPLAC_CON_BORDE);
    });
    acepta();
    edita();
    EXPECT_TRUE(cajas.empty()) << cajas;
    EXPECT_FALSE(alturas_visibles);
    EXPECT_FALSE(borde_visible);
    EXPECT_EQ(modificada, 1);
    EXPECT_EQ(p.rx, 0);
    EXPECT_EQ(p.ry, 0);
    EXPECT_EQ(p.hi, 0.0);
    EXPECT_EQ(p.hf, 0.0);
    EXPECT_EQ(p.eb, 0.0);
    EXPECT_EQ(p.hb, 0.0);
}

// An edge stiffener taller than the stiffeners' final height, or not
// taller than thick, is refused with message 92 and the old value shown.
TEST_F(EditorPlaca, RigidizadorDeBordeMasAltoQueLosRigidizadores)
{
    p.rx = p.ry = 2;
    p.ex = p.ey = 0.010;
    p.hi = 0.15, p.hf = 0.05;
    p.hb = 0.04, p.eb = 0.010;
    std::vector<std::string> tras;
    for (const char *t : {"60", "10"})
        paso([t, &tras](qdlog d) {
            car_SetLengueta(d, it(d, IT_DGEDPLAC_LENGUETAS), 2);
            teclea(d, IT_DGEDPLAC_ALTURA_BORDE, t);
            tras.push_back(txt(d, IT_DGEDPLAC_ALTURA_BORDE));
        });
    paso([](qdlog d) { teclea(d, IT_DGEDPLAC_ALTURA_BORDE, "50"); });   // as high as their end: taken
    acepta();
    edita();
    EXPECT_EQ(veces(cajas, msg(92)), 2u) << cajas;
    ASSERT_EQ(tras.size(), 2u);
    EXPECT_EQ(tras[0], "40");
    EXPECT_EQ(tras[1], "40");
    EXPECT_EQ(modificada, 1);
    EXPECT_NEAR(p.hb, 0.050, 1e-12);
}

// The close check: data that fail keep the dialog open with the reason.
TEST_F(EditorPlaca, LaComprobacionAlAceptarMantieneElDialogo)
{
    cimentacion = 0.3;   // thinner than the anchorage
    acepta();
    edita();   // the accept is vetoed; the script then cancels
    EXPECT_FALSE(cajas.empty());
    EXPECT_EQ(aceptado, 0);
    EXPECT_EQ(modificada, 0);
}

// Accept stores what changed beyond 0.00001; a change within it is none.
TEST_F(EditorPlaca, AceptarGuardaSoloLoCambiado)
{
    const std::vector<std::pair<double, double>> antes = {{0.15, 0.15}, {-0.15, 0.15}, {0.15, -0.15}, {-0.15, -0.15}};
    paso([](qdlog d) { teclea(d, IT_DGEDPLAC_ESPESOR, "20.005"); });
    acepta();
    edita();
    EXPECT_EQ(aceptado, 1);
    for (uint32_t i = 0; i < arr_GetNumElementos(p.pernos); i++) {
        double x, y;
        arr_GetPunto2D(p.pernos, i, &x, &y);
        EXPECT_NEAR(x, antes[i].first, 1e-9);
        EXPECT_NEAR(y, antes[i].second, 1e-9);
    }
    EXPECT_EQ(modificada, 0) << cajas;
    EXPECT_NEAR(p.e, 0.020, 1e-12);
    paso([](qdlog d) { teclea(d, IT_DGEDPLAC_ESPESOR, "25"); });
    acepta();
    edita();
    EXPECT_EQ(modificada, 1);
    EXPECT_NEAR(p.e, 0.025, 1e-12);
    EXPECT_NEAR(p.ax, 0.4, 0);
    EXPECT_EQ(p.acero_pernos, CORRUGADO);
    // accept without touching anything
    acepta();
    edita();
    EXPECT_EQ(aceptado, 1);
    EXPECT_EQ(modificada, 0);
}

// Cancel writes nothing; the 3D preview's state is kept for the next opening.
TEST_F(EditorPlaca, CancelarNoEscribeYLaVista3DSeRecuerda)
{
    paso([](qdlog d) {
        teclea(d, IT_DGEDPLAC_ESPESOR, "30");
        marca(d, IT_DGEDPLAC_VER_3D, false);
    });
    edita();   // cancelled when the steps run out
    EXPECT_EQ(aceptado, 0);
    EXPECT_EQ(modificada, 0);
    EXPECT_NEAR(p.e, 0.020, 1e-12);
    EXPECT_FALSE(dgedplac_ver_dibujo_3d());
    bool marcado = true, vista = true;
    paso([&](qdlog d) {
        marcado = dlg_ItemMarcado(it(d, IT_DGEDPLAC_VER_3D)) != FALSO;
        vista = visible(d, IT_DGEDPLAC_VISTA_3D);
        marca(d, IT_DGEDPLAC_VER_3D, true);
    });
    edita();
    EXPECT_FALSE(marcado);
    EXPECT_FALSE(vista);
    EXPECT_TRUE(dgedplac_ver_dibujo_3d());
}

// A column whose dimensioning found no plate: the failure is told and the
// editor opens on the minimum plate; cancelled, the column is untouched;
// accepted, the minimum plate is stored with error_dim 0.  A dimensioned
// plate's editor cancelled leaves data and results equal.
TEST_F(EditorPlaca, ElPilarSinPlacaEditaLaMinimaYCancelarNoLoToca)
{
    array_t *series = nullptr;
    const uint16_t s = prueba_anyade_serie_por_defecto(&series, DEFPERF_DOBLETE_LAMINADA, "S");
    descpiez_t *pieza = prueba_pieza_acero(series, s, 0);
    placa_t *pl = datancl_crea_placa_por_defecto();
    pl->indice_acero_pernos = CORRUGADO;
    datancl_t *datos = datancl_crea(pl, FALSO, 0., 0.);
    resancl_t *res = resancl_crea(3, 0, NULL);
    BOOL mod = CIERTO;
    cajas = prueba_mensajes_test(unidad, [&] {
        dgedplac_edita_pilar("P9", datos, res, pieza, NULL, series, CIERTO, 0.0, &cimentacion, 0, NULL, NULL, &mod);
    });
    EXPECT_NE(cajas.find(msg_texto("/usr/VELK/BRALDEN/DESCPIEZ", 27)), std::string::npos) << cajas;
    EXPECT_FALSE(mod);
    EXPECT_EQ(res->placa, nullptr);
    EXPECT_EQ(res->error_dim, 3);
    acepta();
    cajas = prueba_mensajes_test(unidad, [&] {
        dgedplac_edita_pilar("P9", datos, res, pieza, NULL, series, CIERTO, 0.0, &cimentacion, 0, NULL, NULL, &mod);
    });
    EXPECT_TRUE(mod);
    ASSERT_NE(res->placa, nullptr);
    EXPECT_EQ(res->error_dim, 0);
    EXPECT_GT(arr_GetNumElementos(res->placa->coord_pernos), 0u);
    // now dimensioned: a cancelled edit leaves both records equal
    datancl_t *datos_antes = datancl_copia(datos);
    resancl_t *res_antes = resancl_copia(res);
    paso([](qdlog d) { teclea(d, IT_DGEDPLAC_ESPESOR, "30"); });
    cajas = prueba_mensajes_test(unidad, [&] {
        dgedplac_edita_pilar("P9", datos, res, pieza, NULL, series, CIERTO, 0.0, &cimentacion, 0, NULL, NULL, &mod);
    });
    EXPECT_FALSE(mod);
    EXPECT_TRUE(datancl_iguales(datos, datos_antes));
    EXPECT_TRUE(resancl_iguales(res, res_antes));
    resancl_libera(datos_antes, res_antes);
    datancl_libera(datos_antes);
    resancl_libera(datos, res);
    datancl_libera(datos);
    descpiez_libera(pieza, series);
    serperf_libera_series(&series);
}

// A plate edited thin under 500 t fails the strength checks on accept: the
// question answered no opens the editor again with the edited values,
// answered yes keeps the plate with its check code.
TEST_F(EditorPlaca, UnaPlacaQueNoResisteSePreguntaYNoVuelveAlEditor)
{
    array_t *series = nullptr;
    const uint16_t s = prueba_anyade_serie_por_defecto(&series, DEFPERF_DOBLETE_LAMINADA, "S");
    descpiez_t *pieza = prueba_pieza_acero(series, s, 0);
    placa_t *pl = datancl_crea_placa_por_defecto();
    pl->indice_acero_pernos = CORRUGADO;
    pl->anclaje_pernos_hormigon = 0;
    datancl_t *datos = datancl_crea(pl, FALSO, 0., 0.);
    resancl_t *res = resancl_crea(0, 0, resancl_crea_placa(pl, 0.40, 0.40, 0.020, 0, 0, 0., 0., 0., 0., D20,
                                                           arr_Copiar(p.pernos), 0.50, 0., 0.));
    double esf[6] = {0., 0., 500., 0., 0., 0.};
    EsfCombEntrada e{FALSO, FALSO, esf};
    const EsfComb h{1, &e, 6}, a{1, &e, 6};
    std::string espesor_segunda;
    int preguntas = 0;
    paso([](qdlog d) { teclea(d, IT_DGEDPLAC_ESPESOR, "8"); });
    acepta();
    paso([&](qdlog d) {
        preguntas += items(d) < 10;   // the question box, not the editor's 72 items
        dlg_TerminaDlog(0);        // no: edit again
    });
    paso([&](qdlog d) {
        espesor_segunda = txt(d, IT_DGEDPLAC_ESPESOR);
        dlg_TerminaDlog(1);
    });
    paso([&](qdlog d) {
        preguntas += items(d) < 10;
        dlg_TerminaDlog(1);   // yes: kept
    });
    BOOL mod = FALSO;
    cajas = prueba_mensajes_test(unidad, [&] {
        dgedplac_edita_pilar("P9", datos, res, pieza, NULL, series, CIERTO, 0.0, &cimentacion, 0, &h, &a, &mod);
    });
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(espesor_segunda, "8");
    EXPECT_TRUE(mod);
    ASSERT_NE(res->placa, nullptr);
    EXPECT_NEAR(res->placa->espesor, 0.008, 1e-12);
    EXPECT_NE(res->error_comprobacion, 0);
    resancl_libera(datos, res);
    datancl_libera(datos);
    descpiez_libera(pieza, series);
    serperf_libera_series(&series);
}

}  // namespace
