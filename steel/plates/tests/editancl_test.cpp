// The plate data of a steel column edited in the dimension-data dialog,
// driven as a user does on a headless screen with the suite's resources and
// catalogs: the elevated arrangement and its distance, a smooth-bar bolt
// steel and its single anchorage kind, the anchorage zone's widths (typed,
// refused below the section, default), a piece that admits no plate,
// Cancel, and a concrete column; the configuration dialog reached from it
// (cells, zeros dropped and lists sorted, the maxima's rules, saving as
// the installation's configuration).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "anclaje.h"
#include "array.h"
#include "bkteclado.h"
#include "bucledlg.h"
#include "configpl.h"
#include "datancl.h"
#include "defperf.h"
#include "dgconfpl.h"
#include "dgdimdat.h"
#include "listaitm.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "editancl.h"
#include "piezas.h"
#include "placas_prueba.h"
#include "popupitm.h"
#include "prueba_miembro.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pixel_dialogo.h"
#include "recurgen.h"
#include "serperf.h"
#include "veassert.h"
#include "velkmsg.h"

namespace {

class DatosDePlaca : public MaterialesPlacas {
protected:
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    array_t *series = nullptr;
    descpiez_t *pieza = nullptr;
    configpl_t *config = nullptr;
    datancl_t *datos = nullptr;
    double ax = 0, ay = 0;   // the section's widths
    std::string cajas;

    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        if (HasFatalFailure()) return;
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_planta_abre(&pantalla);
        static const bool avisos = (aviso_registra_funcion_grafica(dlg_AvisoGrafico), true);   // in boxes, once
        (void)avisos;
        guion.instala(bucle_GetVentanaPrincipal());
        config = configpl_crea_por_defecto();
        pon_pieza(DEFPERF_DOBLETE_LAMINADA);
    }
    void TearDown() override
    {
        guion.quita();
        datancl_libera(datos);
        if (pieza != nullptr) descpiez_libera(pieza, series);
        if (series != nullptr) serperf_libera_series(&series);
        if (config != nullptr) configpl_libera(config);
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla);
        msg_selecciona_catalogo(nullptr, -1);
        MaterialesPlacas::TearDown();
    }
    void pon_pieza(uint16_t perfil)
    {
        if (pieza != nullptr) descpiez_libera(pieza, series);
        const uint16_t s = prueba_anyade_serie_por_defecto(&series, perfil, "S");
        pieza = prueba_pieza_acero(series, s, 0);
        double dx = 0, dy = 0;
        datancl_dimensiones_perfil(pieza, NULL, series, CIERTO, &ax, &ay, &dx, &dy);
    }
    void paso(std::function<void(qdlog)> f)
    {
        guion.paso([f] { f(dlg_GetDlogPtr()); });
    }
    BOOL edita()
    {
        BOOL r = FALSO;
        cajas = prueba_mensajes_test(unidad, [&] { r = editancl_edita_datos(datos, pieza, NULL, CIERTO, 0.0, series, config); });
        return r;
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
    static bool visible(qdlog d, int16_t id) { return dlg_ItemVisible(it(d, id)) != FALSO; }
    static double valor(qdlog d, int16_t id) { return std::atof(dlg_GetTextoItem(it(d, id))); }
    static int entradas(qdlog d, int16_t id)
    {
        const qmenu m = (qmenu)it(d, id)->datos;
        return m != nullptr ? m->nitems : -1;
    }
    // The preview's outline in its item (left, top, right, bottom in dialog
    // pixels): the rows and columns of black pixels that carry the longest
    // runs of black, the item's frame (a few pixels along its edges) left out.
    static std::vector<int> tinta(qdlog d, int16_t id)
    {
        dlg_RedibujaItem(d, it(d, id));
        const rect16_t r = it(d, id)->ritem;
        const int m = 9;
        std::vector<int> filas, columnas;
        for (int y = r.top + m; y < r.bottom - m; y++) {
            int n = 0;
            for (int x = r.left + m; x < r.right - m; x++) n += prueba_pixel_dialogo(d, x, y) == 0u;
            filas.push_back(n);
        }
        for (int x = r.left + m; x < r.right - m; x++) {
            int n = 0;
            for (int y = r.top + m; y < r.bottom - m; y++) n += prueba_pixel_dialogo(d, x, y) == 0u;
            columnas.push_back(n);
        }
        auto extremos = [](const std::vector<int> &v, int desde, int *a, int *b) {
            const int tope = *std::max_element(v.begin(), v.end());
            *a = 1 << 20, *b = -1;
            for (int i = 0; i < (int)v.size(); i++)
                if (tope > 0 && v[(size_t)i] * 5 >= tope * 4) *a = std::min(*a, desde + i), *b = std::max(*b, desde + i);
        };
        std::vector<int> caja(4);
        extremos(columnas, r.left + m, &caja[0], &caja[2]);
        extremos(filas, r.top + m, &caja[1], &caja[3]);
        return caja;
    }
    static std::string texto(uint16_t n)
    {
        const char *t = msg_texto(DGDIMDAT_RECURSOS, n);
        return t != nullptr ? t : "";
    }
};

// Arrangement 1 shows the distance; 0.5 mm is refused (message 89, the
// dialog stays) and 50 mm taken, stored in metres with the other choices.
TEST_F(DatosDePlaca, DisposicionElevadaConSuDistancia)
{
    datos = datancl_crea(datancl_crea_placa_por_defecto(), FALSO, 0., 0.);
    bool oculta = false, mostrada = false, abierto = false;
    paso([&](qdlog d) {
        oculta = !visible(d, IT_DGDIMDAT_DISTANCIA) && !visible(d, IT_DGDIMDAT_ETQ_DISTANCIA) &&
                 visible(d, IT_DGDIMDAT_ACERO_PLACA) && !visible(d, IT_DGDIMDAT_ANCHO_X);
        elige(d, IT_DGDIMDAT_DISPOSICION, 1);
        mostrada = visible(d, IT_DGDIMDAT_DISTANCIA) && visible(d, IT_DGDIMDAT_ETQ_DISTANCIA);
        elige(d, IT_DGDIMDAT_POSICION_X, 2);
        elige(d, IT_DGDIMDAT_UNION, 1);
        teclea(d, IT_DGDIMDAT_DISTANCIA, "0.5");
        dlg_TerminaDlog(1);
    });
    paso([&](qdlog d) {
        abierto = d != nullptr && dlg_GetItem(d, IT_DGDIMDAT_DISTANCIA) != nullptr;
        teclea(d, IT_DGDIMDAT_DISTANCIA, "50");
        dlg_TerminaDlog(1);
    });
    ASSERT_TRUE(edita());
    EXPECT_TRUE(oculta);
    EXPECT_TRUE(mostrada);
    EXPECT_TRUE(abierto);
    EXPECT_NE(cajas.find("entre 1 y 1000 mm"), std::string::npos) << cajas;
    ASSERT_TRUE(datos->calcular_placa);
    ASSERT_NE(datos->placa, nullptr);
    EXPECT_EQ(datos->anclaje, nullptr);   // the zone made for the dialog freed
    EXPECT_EQ(datos->placa->disposicion_placa, 1);
    EXPECT_NEAR(datos->placa->distancia_superficie_cimentacion, 0.050, 1e-9);
    EXPECT_EQ(datos->placa->posicion_x_perfil, 2);
    EXPECT_EQ(datos->placa->union_pernos_placa, 1);
    EXPECT_TRUE(datancl_comprueba_placa(datos->placa));
}

// A smooth-bar bolt steel admits the smooth hook alone; a ribbed one again
// offers both ribbed kinds, the first chosen.
TEST_F(DatosDePlaca, UnPernoDeBarraLisaSoloAdmiteLaPatillaLisa)
{
    placa_t *pl = datancl_crea_placa_por_defecto();
    pl->indice_acero_pernos = CORRUGADO;
    pl->anclaje_pernos_hormigon = ANCLAJE_PATILLA_CORRUGADA;
    datos = datancl_crea(pl, FALSO, 0., 0.);
    int lisa = -1, corrugada = -1, sel = -1;
    paso([&](qdlog d) {
        elige(d, IT_DGDIMDAT_ACERO_PERNOS, LISO);
        lisa = entradas(d, IT_DGDIMDAT_ANCLAJE);
        dlg_TerminaDlog(1);
    });
    ASSERT_TRUE(edita());
    EXPECT_EQ(lisa, 1);
    EXPECT_EQ(datos->placa->indice_acero_pernos, LISO);
    EXPECT_EQ(datos->placa->anclaje_pernos_hormigon, ANCLAJE_PATILLA_LISA);
    paso([&](qdlog d) {
        elige(d, IT_DGDIMDAT_ACERO_PERNOS, CORRUGADO);
        corrugada = entradas(d, IT_DGDIMDAT_ANCLAJE);
        sel = pop_GetSeleccion(d, IT_DGDIMDAT_ANCLAJE);
        dlg_TerminaDlog(1);
    });
    ASSERT_TRUE(edita());
    EXPECT_EQ(corrugada, 2);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(datos->placa->anclaje_pernos_hormigon, ANCLAJE_PROLONGACION_RECTA);
}

// Without a plate: a width below the section's is refused at once
// (message 135, the field back to its width); a width typed is stored; the
// default widths replace both by the section's + 0.2 m, disable the edits
// and store 0 with the flag.
TEST_F(DatosDePlaca, AnchosDeLaZonaDeAnclaje)
{
    datos = datancl_crea(NULL, FALSO, 0.5, 0.6);
    double x_tras_rechazo = 0;
    bool plate_group_hidden = false;
    paso([&](qdlog d) {
        plate_group_hidden = !visible(d, IT_DGDIMDAT_ACERO_PLACA) && visible(d, IT_DGDIMDAT_ANCHO_X);
        teclea(d, IT_DGDIMDAT_ANCHO_X, "50");   // mm, below the section
        x_tras_rechazo = valor(d, IT_DGDIMDAT_ANCHO_X);
        teclea(d, IT_DGDIMDAT_ANCHO_Y, "750");
        dlg_TerminaDlog(1);
    });
    ASSERT_TRUE(edita());
    EXPECT_TRUE(plate_group_hidden);
    EXPECT_NE(cajas.find("ancho en x de la zona de anclaje debe estar entre"), std::string::npos) << cajas;
    EXPECT_NEAR(x_tras_rechazo, 500.0, 1e-9);
    ASSERT_NE(datos->anclaje, nullptr);
    EXPECT_EQ(datos->placa, nullptr);   // the plate made for the dialog freed
    EXPECT_FALSE(datos->anclaje->anchos_por_defecto);
    EXPECT_NEAR(datos->anclaje->ancho_x_anclaje, 0.5, 1e-9);
    EXPECT_NEAR(datos->anclaje->ancho_y_anclaje, 0.75, 1e-9);

    double x = 0, y = 0;
    bool deshabilitados = false;
    paso([&](qdlog d) {
        marca(d, IT_DGDIMDAT_ANCHOS_DEFECTO, true);
        x = valor(d, IT_DGDIMDAT_ANCHO_X);
        y = valor(d, IT_DGDIMDAT_ANCHO_Y);
        deshabilitados = !dlg_ItemHabilitado(it(d, IT_DGDIMDAT_ANCHO_X)) && !dlg_ItemHabilitado(it(d, IT_DGDIMDAT_ANCHO_Y));
        dlg_TerminaDlog(1);
    });
    ASSERT_TRUE(edita());
    EXPECT_NEAR(x, (ax + 0.2) * 1000., 0.051);
    EXPECT_NEAR(y, (ay + 0.2) * 1000., 0.051);
    EXPECT_TRUE(deshabilitados);
    EXPECT_TRUE(datos->anclaje->anchos_por_defecto);
    EXPECT_EQ(datos->anclaje->ancho_x_anclaje, 0.0);
    EXPECT_EQ(datos->anclaje->ancho_y_anclaje, 0.0);
}

// Cancel after changes on both alternatives leaves the data as they were.
TEST_F(DatosDePlaca, CancelarDejaLosDatosComoEstaban)
{
    for (bool con_placa : {true, false}) {
        SCOPED_TRACE(con_placa ? "with a plate" : "anchorage zone");
        datancl_libera(datos);
        datos = con_placa ? datancl_crea(datancl_crea_placa_por_defecto(), FALSO, 0., 0.) : datancl_crea(NULL, FALSO, 0.5, 0.6);
        datancl_t *antes = datancl_copia(datos);
        paso([&](qdlog d) {
            marca(d, IT_DGDIMDAT_CALCULAR_PLACA, !con_placa);
            elige(d, IT_DGDIMDAT_DISPOSICION, 1);
            teclea(d, IT_DGDIMDAT_DISTANCIA, "50");
            marca(d, IT_DGDIMDAT_ANCHOS_DEFECTO, true);
            dlg_TerminaDlog(0);
        });
        EXPECT_FALSE(edita());
        EXPECT_TRUE(datancl_iguales(datos, antes));
        if (datos->calcular_placa) {
            EXPECT_EQ(datos->anclaje, nullptr);
        } else {
            EXPECT_EQ(datos->placa, nullptr);
        }
        datancl_libera(antes);
    }
}

// A piece that admits no plate: the plate box disabled, the zone edited.
TEST_F(DatosDePlaca, UnaPiezaSinPlacaSoloEditaLaZona)
{
    pon_pieza(DEFPERF_ANGULAR_SIMETRICO_CONFORMADO);
    ASSERT_FALSE(datancl_admite_placa_anclaje(pieza, NULL));
    datos = datancl_crea(NULL, CIERTO, 0., 0.);
    bool deshabilitada = false, zona = false;
    paso([&](qdlog d) {
        deshabilitada = !dlg_ItemHabilitado(it(d, IT_DGDIMDAT_CALCULAR_PLACA));
        zona = visible(d, IT_DGDIMDAT_ANCHOS_DEFECTO) && !visible(d, IT_DGDIMDAT_ACERO_PLACA);
        dlg_TerminaDlog(1);
    });
    ASSERT_TRUE(edita());
    EXPECT_TRUE(deshabilitada);
    EXPECT_TRUE(zona);
    EXPECT_FALSE(datos->calcular_placa);
    EXPECT_TRUE(datos->anclaje->anchos_por_defecto);
}

// A concrete column has no plate: message 1 of the anchorage texts, and
// nothing changes.
TEST_F(DatosDePlaca, UnPilarDeHormigonNoLlevaPlaca)
{
    descpiez_t *h = descpiez_crea_hormigon_rectangular(0.3, 0.3);
    BOOL modificado = CIERTO;
    cajas = prueba_mensajes_test(unidad, [&] {
        editancl_edita("P1", NULL, NULL, h, NULL, series, CIERTO, 0.0, config, NULL, 1000, NULL, NULL, &modificado);
    });
    const char *t = msg_texto(EDITANCL_CATALOGO, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(cajas.find(t), std::string::npos) << cajas;
    EXPECT_FALSE(modificado);
    descpiez_libera(h, series);
}

/* ---------------------------------------------------------------- the configuration */

class ConfiguracionDePlacas : public DatosDePlaca {
protected:
    // The configuration dialog from the data dialog's button, the steps given
    // running in it; the data dialog then cancelled.
    void configura()
    {
        datancl_libera(datos);
        datos = datancl_crea(datancl_crea_placa_por_defecto(), FALSO, 0., 0.);
        edita();
    }
    // A typed value stored by a list's cell as the list does.
    static void celda(qdlog d, int16_t id, int16_t lin, double mm)
    {
        qlista q = li_Lista(it(d, id));
        q->funcCambio(id, lin, 0, &mm);
    }
    static int lineas(qdlog d, int16_t id) { return li_Lista(it(d, id))->nlineas; }
    void abre() { paso([](qdlog d) { it(d, IT_DGDIMDAT_CONFIGURACION)->func(d, it(d, IT_DGDIMDAT_CONFIGURACION), nullptr); }); }
};

// Cells refuse a length out of range or repeated (message 98 with the range
// in mm); two heights added and left at 0 are dropped, a length moved to the
// end of the list by the sort.
TEST_F(ConfiguracionDePlacas, CeldasCerosYOrden)
{
    abre();
    int antes = -1, despues = -1;
    paso([&](qdlog d) {
        celda(d, IT_DGCONFPL_LONGITUDES, 0, 50.0);    // 0.05 m: below 0.1
        celda(d, IT_DGCONFPL_ALTURAS, 0, 100.0);      // 0.10 m is already there
        celda(d, IT_DGCONFPL_LONGITUDES, 0, 1500.0);  // 0.30 becomes 1.50
        antes = lineas(d, IT_DGCONFPL_ALTURAS);
        it(d, IT_DGCONFPL_MAS_ALTURAS)->func(d, it(d, IT_DGCONFPL_MAS_ALTURAS), nullptr);
        it(d, IT_DGCONFPL_MAS_ALTURAS)->func(d, it(d, IT_DGCONFPL_MAS_ALTURAS), nullptr);
        despues = lineas(d, IT_DGCONFPL_ALTURAS);
        dlg_TerminaDlog(1);
    });
    paso([](qdlog) { dlg_TerminaDlog(0); });   // the question: no
    configura();
    EXPECT_EQ(despues, antes + 2);
    EXPECT_NE(cajas.find("entre 100 y 10000 mm"), std::string::npos) << cajas;
    EXPECT_NE(cajas.find("entre 0 y 1999 mm"), std::string::npos) << cajas;
    ASSERT_EQ(arr_GetNumElementos(config->altura_rigidizadores), 10u);
    ASSERT_EQ(arr_GetNumElementos(config->longitudes_anclaje), 18u);
    EXPECT_NEAR(arr_GetDouble(config->longitudes_anclaje, 0), 0.35, 1e-9);
    EXPECT_NEAR(arr_GetDouble(config->longitudes_anclaje, 17), 1.50, 1e-9);
    EXPECT_NEAR(arr_GetDouble(config->altura_rigidizadores, 0), 0.05, 1e-9);
    configpl_comprueba(config);
}

// The maxima: refused with their messages until valid; 100 shown 100.0,
// 30.04 kept as 30.0.
TEST_F(ConfiguracionDePlacas, MaximosDeAnchoPorEspesor)
{
    abre();
    std::string sin_mostrado;
    paso([&](qdlog d) {
        dlg_SetTextoItem(d, it(d, IT_DGCONFPL_MAXIMO_SIN), "30");
        dlg_SetTextoItem(d, it(d, IT_DGCONFPL_MAXIMO_CON), "20");
        dlg_TerminaDlog(1);   // refused: 95
    });
    paso([&](qdlog d) {
        dlg_SetTextoItem(d, it(d, IT_DGCONFPL_MAXIMO_CON), "4");
        dlg_TerminaDlog(1);   // refused: 97
    });
    paso([&](qdlog d) {
        dlg_SetTextoItem(d, it(d, IT_DGCONFPL_MAXIMO_SIN), "abc");
        dlg_SetTextoItem(d, it(d, IT_DGCONFPL_MAXIMO_CON), "100");
        dlg_TerminaDlog(1);   // refused: 96
    });
    paso([&](qdlog d) {
        dlg_SetTextoItem(d, it(d, IT_DGCONFPL_MAXIMO_SIN), "30.04");
        dlg_TerminaDlog(1);
        sin_mostrado = dlg_GetTextoItem(it(d, IT_DGCONFPL_MAXIMO_CON));
    });
    paso([](qdlog) { dlg_TerminaDlog(0); });   // the question: no
    configura();
    EXPECT_NE(cajas.find(texto(95)), std::string::npos) << cajas;
    EXPECT_NE(cajas.find("rigidizadas debe estar entre 5 y 100"), std::string::npos) << cajas;
    EXPECT_NE(cajas.find("sin rigidizar debe estar entre 5 y 100"), std::string::npos) << cajas;
    EXPECT_EQ(sin_mostrado, "100.0");
    EXPECT_TRUE(config->limitado_ancho_sin_rigidizar);
    EXPECT_DOUBLE_EQ(config->maximo_ancho_espesor_sin_rigidizar, 30.0);
    EXPECT_DOUBLE_EQ(config->maximo_ancho_espesor_rigidizado, 100.0);
    // a limit cleared hides its edit and stores 0
    abre();
    bool oculto = false;
    paso([&](qdlog d) {
        dlg_MarcaItem(it(d, IT_DGCONFPL_LIMITA_CON), FALSO);
        it(d, IT_DGCONFPL_LIMITA_CON)->func(d, it(d, IT_DGCONFPL_LIMITA_CON), nullptr);
        oculto = !visible(d, IT_DGCONFPL_MAXIMO_CON) && !visible(d, IT_DGCONFPL_ETQ_MAXIMO_CON);
        dlg_TerminaDlog(1);
    });
    paso([](qdlog) { dlg_TerminaDlog(0); });
    configura();
    EXPECT_TRUE(oculto);
    EXPECT_FALSE(config->limitado_ancho_rigidizado);
    EXPECT_EQ(config->maximo_ancho_espesor_rigidizado, 0.0);
}

// Accepted unchanged against the installation's configuration: no question.
// Changed and answered yes: the next new job's configuration is the edited one.
TEST_F(ConfiguracionDePlacas, GuardarComoLaDeLaInstalacion)
{
    abre();
    bool pregunta = true;
    paso([](qdlog) { dlg_TerminaDlog(1); });
    paso([&](qdlog d) {
        pregunta = d != nullptr && dlg_GetItem(d, IT_DGDIMDAT_ACERO_PLACA) == nullptr;
        dlg_TerminaDlog(0);
    });
    configura();
    EXPECT_FALSE(pregunta);

    abre();
    paso([](qdlog d) {
        dlg_SetTextoItem(d, it(d, IT_DGCONFPL_MAXIMO_SIN), "25");
        dlg_TerminaDlog(1);
    });
    paso([](qdlog) { dlg_TerminaDlog(1); });   // the question: yes
    configura();
    EXPECT_DOUBLE_EQ(config->maximo_ancho_espesor_sin_rigidizar, 25.0);
    configpl_t *nueva = configpl_lee_por_defecto();
    ASSERT_NE(nueva, nullptr);
    EXPECT_DOUBLE_EQ(nueva->maximo_ancho_espesor_sin_rigidizar, 25.0);
    EXPECT_DOUBLE_EQ(nueva->maximo_ancho_espesor_rigidizado, 30.0);
    configpl_libera(nueva);
}

// The configuration changed from the data dialog and the data dialog then
// cancelled: the column's edit reports a change (the job's configuration
// is kept), the data untouched.
TEST_F(ConfiguracionDePlacas, UnaConfiguracionCambiadaCuentaAunqueSeCanceleLosDatos)
{
    datos = datancl_crea(NULL, CIERTO, 0., 0.);
    datancl_t *antes = datancl_copia(datos);
    paso([](qdlog d) {
        marca(d, IT_DGDIMDAT_CALCULAR_PLACA, true);
        it(d, IT_DGDIMDAT_CONFIGURACION)->func(d, it(d, IT_DGDIMDAT_CONFIGURACION), nullptr);
    });
    paso([](qdlog d) {
        dlg_SetTextoItem(d, it(d, IT_DGCONFPL_MAXIMO_CON), "40");
        dlg_TerminaDlog(1);
    });
    paso([](qdlog) { dlg_TerminaDlog(0); });   // the question: no
    paso([](qdlog) { dlg_TerminaDlog(0); });   // the data dialog cancelled
    BOOL modificado = FALSO;
    cajas = prueba_mensajes_test(unidad, [&] {
        editancl_edita("P1", datos, NULL, pieza, NULL, series, CIERTO, 0.0, config, NULL, 1000, NULL, NULL, &modificado);
    });
    EXPECT_TRUE(modificado);
    EXPECT_DOUBLE_EQ(config->maximo_ancho_espesor_rigidizado, 40.0);
    EXPECT_TRUE(datancl_iguales(datos, antes));
    datancl_libera(antes);
    // nothing changed anywhere: no change reported
    modificado = CIERTO;
    paso([](qdlog) { dlg_TerminaDlog(0); });
    cajas = prueba_mensajes_test(unidad, [&] {
        editancl_edita("P1", datos, NULL, pieza, NULL, series, CIERTO, 0.0, config, NULL, 1000, NULL, NULL, &modificado);
    });
    EXPECT_FALSE(modificado);
}

}  // namespace

namespace {

// The previews are drawn fitted to their items: the plate's is a plate of
// twice the section's widths round it (its box as wide over high as the
// section), the zone's the anchorage zone of the working widths, redrawn
// when a width is typed.
TEST_F(DatosDePlaca, VistasDeLaPlacaYDeLaZonaDeAnclaje)
{
    datos = datancl_crea(datancl_crea_placa_por_defecto(), FALSO, 0., 0.);
    std::vector<int> placa, zona, ancha;
    paso([&](qdlog d) {
        placa = tinta(d, IT_DGDIMDAT_VISTA_PLACA);
        marca(d, IT_DGDIMDAT_CALCULAR_PLACA, false);
        marca(d, IT_DGDIMDAT_ANCHOS_DEFECTO, false);
        zona = tinta(d, IT_DGDIMDAT_VISTA_ANCLAJE);
        teclea(d, IT_DGDIMDAT_ANCHO_X, "1500");
        ancha = tinta(d, IT_DGDIMDAT_VISTA_ANCLAJE);
        dlg_TerminaDlog(2);
    });
    edita();
    ASSERT_LT(placa[0], placa[2]) << "the plate's preview is blank";
    ASSERT_LT(zona[0], zona[2]) << "the zone's preview is blank";
    auto proporcion = [](const std::vector<int> &b) { return double(b[2] - b[0]) / double(b[3] - b[1]); };
    EXPECT_NEAR(proporcion(placa), (2 * ax) / (2 * ay), 0.05) << ax << " x " << ay;
    EXPECT_NEAR(proporcion(zona), (ax + 0.2) / (ay + 0.2), 0.05);
    EXPECT_NEAR(proporcion(ancha), 1.5 / (ay + 0.2), 0.05 * 1.5 / (ay + 0.2));
}

}   // namespace
