// Tests of the dialogs of the floors-and-groups row, driven by events on a
// job in memory: the position picker (descriptions, the selection by the
// pointer, the boundaries it ignores), the delete-floors dialog and the
// rule of the marks, the data dialog of new floors (rows, names, heights,
// the group's name and loads, the closing check) and the edit-floors and
// edit-groups dialogs (cells applied at once, ranges, Cancel).
#include "dgborrpl.h"
#include "dgedgr.h"
#include "dgedpl.h"
#include "dlgdatpl.h"
#include "dlginspl.h"
#include "dlgplant.h"

#include <gtest/gtest.h>

#include "prueba_grupos_obra.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pilares_obra.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "control.h"
#include "convers.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "dobr.h"
#include "dxcolor.h"
#include "fuentes.h"
#include "listaitm.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "plat_caja.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "pasos_dialogo.h"
#include "prueba_obra.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "zonas.h"

namespace {

// The message boxes shown meanwhile: their texts, each closed at once.
std::vector<std::string> s_cajas;
int16_t observador_cajas(qdlog d, qevt)
{
    std::string t;
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        const char *x = di_TextoDeItem(it);
        if (x != NULL) t += x;
    }
    s_cajas.push_back(t);
    dlg_TerminaDlog(1);
    return 1;
}

std::function<void(qdlog)> termina(int16_t r)
{
    return [r](qdlog) { dlg_TerminaDlog(r); };
}
std::function<void(qdlog)> nada() { return [](qdlog) {}; }

std::string texto_item(qdlog d, int16_t id)
{
    char t[128] = "";
    plat_ventana_texto(dlg_GetItem(d, id)->hWControl, t, sizeof t);
    return t;
}

// A click (or a move) of the pointer at a point of the elevation drawn last.
void pulsa_en(qdlog d, double x, double y, bool clic = true)
{
    int16_t px, py;
    dobr_punto_a_pixel(x, y, &px, &py);
    plat_mensaje_publica(d->hdlg, PLAT_WM_MOUSEMOVE, 0, PLAT_HAZ_PARAM(px, py));
    if (clic) {
        plat_mensaje_publica(d->hdlg, PLAT_WM_LBUTTONDOWN, 1, PLAT_HAZ_PARAM(px, py));
        plat_mensaje_publica(d->hdlg, PLAT_WM_LBUTTONUP, 0, PLAT_HAZ_PARAM(px, py));
    }
}

// A list cell typed and committed.
void escribe_celda(qdlog d, int16_t id, int16_t lin, int16_t col, const char *t)
{
    qitem it = dlg_GetItem(d, id);
    li_SetCeldaActual(it, lin, col);
    li_EditaCelda(d, it, t);
    li_AceptaEdicion(d, it);
}
std::string celda(qdlog d, int16_t id, int16_t lin, int16_t col)
{
    char *t = li_TextoCelda(dlg_GetItem(d, id), lin, col);
    std::string s = t != NULL ? t : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}
// An edit field typed and committed.
void escribe_campo(qdlog d, int16_t id, const char *t)
{
    qitem it = dlg_GetItem(d, id);
    plat_ventana_pon_texto(it->hWControl, t);
    evento_t e = {};
    e.tipo = _EVT_KEYB;
    e.tecla = 13;
    dlg_AceptaTextoEdicion(d, it, &e);
}

class DialogosPlantas : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, CIERTO);
        for (uint16_t n : {1, 2, 1}) prueba_grupo_de_plantas(&o, n);   // floors 1 | 2 3 | 4, 3 m each
        obra_pon_nombre_grupo(&o, 2, "Viviendas");
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_prueba_ventana(1);
        res_InicRecursos("/usr/VELK/Q8W/ENTPIL2", 1);
        s_pasos.clear();
        s_eventos = 0;
        s_cajas.clear();
        conv_carga_textos();   // the surface-load unit
        for (auto f : {dlginspl_pon_observador, dgborrpl_pon_observador, dlgdatpl_pon_observador,
                       dgedpl_pon_observador, dgedgr_pon_observador})
            f(observador);
        di_PonObservador(observador_cajas, nullptr);
    }
    void TearDown() override
    {
        for (auto f : {dlginspl_pon_observador, dgborrpl_pon_observador, dlgdatpl_pon_observador,
                       dgedpl_pon_observador, dgedgr_pon_observador})
            f(NULL);
        di_PonObservador(nullptr, nullptr);
        conv_libera_textos();
        res_ReiniciaModulo();
        plat_ventana_reinicia();
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        dlg_ReiniciaModulo();
        bucle_ReiniciaModulo();
        dlgevt_ReiniciaModulo();
        dx_Reinicia();
        pal_ReiniciaModulo();
        fnt_ReiniciaModulo();
        zon_Reinicia();
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    std::string nombre_planta(uint16_t p)
    {
        char *n = p == 0 ? obra_nombre_cimentacion(&o) : p > o.numPlantas ? obra_nombre_rango_plantas(&o, p, p)
                                                                           : obra_nombre_planta(&o, p);
        std::string s = n;
        cad_libera(n);
        return s;
    }
    obra_t o{};
};

// ---------------------------------------------------------------- the picker

TEST_F(DialogosPlantas, ElSelectorDescribeLaPosicion)
{
    const uint16_t t[] = {292, 1148, 1157, 1158, 0, 1155, 1320};
    msg_inic_textos("/usr/VELK/Q8W/ENTPIL2", 7, t);
    obra_pon_nombre_planta(&o, 1, "Un nombre de grupo bastante largo");   // group 1's, one floor
    struct {
        uint16_t p;
        int accion;
        std::string texto;
    } casos[] = {
        {4, PL_INSERTAR, "Insertar sobre:" + nombre_planta(4)},
        {0, PL_INSERTAR, "Insertar sobre:" + nombre_planta(0)},
        {2, PL_DIVIDIR, "Dividir sobre:" + nombre_planta(2)},
        {1, PL_UNIR, std::string("Unir:Un nombre de grupo bastante largo+Viviendas").substr(0, 30)},
    };
    for (const auto &c : casos) {
        char d[64];
        dlginspl_describe(&o, c.p, c.accion, d, sizeof d);
        EXPECT_EQ(d, c.texto) << c.p;
        EXPECT_LE(strlen(d), (size_t)DLGINSPL_MAX_DESCRIPCION);
    }
    msg_fin_textos();
    // the boundary under a height: floors whose top lies strictly below
    EXPECT_EQ(dlginspl_posicion_en_altura(&o, 0.0), 0);
    EXPECT_EQ(dlginspl_posicion_en_altura(&o, 1.5), 0);
    EXPECT_EQ(dlginspl_posicion_en_altura(&o, 4.5), 1);
    EXPECT_EQ(dlginspl_posicion_en_altura(&o, 11.9), 3);
    EXPECT_EQ(dlginspl_posicion_en_altura(&o, 13.0), 4);
}

TEST_F(DialogosPlantas, ElSelectorEligeConElPuntero)
{
    std::string titulo, descripcion;
    auto lee = [&](qdlog d) {
        char t[128] = "";
        plat_ventana_texto(d->hdlg, t, sizeof t);
        titulo = t;
        descripcion = texto_item(d, 3);
    };
    struct caso_t {
        const char *que;
        int accion;
        std::vector<std::function<void(qdlog)>> pasos;
        BOOL aceptado;
        uint16_t planta;
    };
    // the middle of floor 2 (levels 3 to 6): the boundary below it, 1
    auto clic_planta_2 = [](qdlog d) { pulsa_en(d, 2.0, 4.5); };
    std::vector<caso_t> casos = {
        {"aceptado sin tocar: la de arriba", PL_INSERTAR, {nada(), lee, termina(1)}, CIERTO, 4},
        {"un clic elige, otro acepta", PL_INSERTAR, {nada(), clic_planta_2, nada(), nada(), clic_planta_2}, CIERTO, 1},
        {"cancelado", PL_INSERTAR, {nada(), clic_planta_2, nada(), termina(0)}, FALSO, 77},
        // splitting: only the boundary inside group 2 (2); the pointer over
        // the others changes nothing
        {"dividir: entre grupos se ignora", PL_DIVIDIR, {nada(), clic_planta_2, nada(), lee, termina(1)}, CIERTO, 2},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        s_pasos = c.pasos;
        s_eventos = 0;
        uint16_t p = 77;
        std::vector<BOOL> posibles = {FALSO, FALSO, CIERTO, FALSO, FALSO};
        EXPECT_EQ(dlginspl_elige_planta(&o, &p, c.accion == PL_INSERTAR ? NULL : posibles.data(), c.accion), c.aceptado);
        EXPECT_EQ(p, c.planta);
        EXPECT_TRUE(s_pasos.empty());
    }
    EXPECT_EQ(descripcion.rfind(nombre_planta(2)), descripcion.size() - nombre_planta(2).size()) << descripcion;
    EXPECT_NE(descripcion.find("Dividir"), std::string::npos) << descripcion;
}

// ---------------------------------------------------------------- deleting floors

// A column from group 2 (one floor) to group 4 over group 3 of two floors:
// deleting group 2's floor would start it in a group of two floors.
TEST_F(DialogosPlantas, LasMarcasQueElBorradoPermite)
{
    obra_t j{};
    obra_crea(&j, CIERTO, FALSO);
    for (uint16_t n : {1, 1, 2, 1}) prueba_grupo_de_plantas(&j, n);   // floors 1 | 2 | 3 4 | 5
    prueba_pilar_en_grupos(&j, "P1", 2, 4, 0.0, 0.0);
    struct {
        std::vector<BOOL> marcas;
        uint16_t planta;
        BOOL se_puede;
    } casos[] = {
        {{0, 0, 0, 0, 0}, 2, FALSO},   // group 2 gone: starts in group 3 of two floors
        {{0, 0, 0, 0, 0}, 3, CIERTO},  // one floor of group 3
        {{0, 0, 1, 0, 0}, 4, CIERTO},  // group 3 gone whole: the column runs from group 2 to group 4
        {{0, 0, 0, 0, 0}, 1, CIERTO},  // group 1 below the column's start
        {{0, 1, 1, 1, 0}, 5, CIERTO},  // everything the column spans goes: the column goes whole
        {{0, 0, 0, 0, 0}, 5, FALSO},   // the end group gone: ends in group 3 of two floors
    };
    for (const auto &c : casos) {
        std::vector<BOOL> m = c.marcas;
        EXPECT_EQ(obra_se_puede_cambiar_borrado_planta(&j, c.planta, m.data()), c.se_puede) << c.planta;
        EXPECT_EQ(m, c.marcas);   // left as they were
    }
    obra_libera(&j);
}

TEST_F(DialogosPlantas, ElDialogoDeBorrado)
{
    prueba_pilar_en_grupos(&o, "P1", 0, 3, 0.0, 0.0);   // floors 1 to 4
    std::vector<std::string> columna;
    auto lee = [&](qdlog d) {
        columna.clear();
        for (int16_t l = 0; l < 4; l++) columna.push_back(celda(d, 3, l, 0) + celda(d, 3, l, 1));
    };
    // a click on column 0 of a line (the top floor first)
    auto marca = [](int16_t lin) {
        return [lin](qdlog d) {
            qitem it = dlg_GetItem(d, 3);
            li_SetCeldaActual(it, lin, 0);
            evento_t e = {};
            e.tipo = _EVT_MOUSE;
            e.boton = '1';
            it->func(d, it, &e);
        };
    };
    // floor 4 (line 0, the column's end group) cannot go: the column would
    // end in group 2 of two floors (#259#, no change); floor 3 (line 1, in
    // group 2) can
    s_pasos = {nada(), marca(0), marca(1), lee, termina(1)};
    std::vector<BOOL> m(4, FALSO);
    EXPECT_TRUE(dgborrpl_marca_plantas(&o, m.data()));
    EXPECT_EQ(m, (std::vector<BOOL>{FALSO, FALSO, CIERTO, FALSO}));
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find(nombre_planta(4)), std::string::npos) << s_cajas[0];
    EXPECT_EQ(columna, (std::vector<std::string>{nombre_planta(4), "X" + nombre_planta(3), nombre_planta(2),
                                                 nombre_planta(1)}));
    // nothing marked: accepting says #781# and the dialog stays
    s_cajas.clear();
    s_pasos = {nada(), termina(1), nada(), termina(0)};
    std::vector<BOOL> n(4, FALSO);
    EXPECT_FALSE(dgborrpl_marca_plantas(&o, n.data()));
    EXPECT_EQ(s_cajas.size(), 1u);
    EXPECT_TRUE(s_pasos.empty());
}

// ---------------------------------------------------------------- data of new floors

class DatosPlantas : public DialogosPlantas {
protected:
    BOOL corre(BOOL nombre, BOOL grupo, dlgdatpl_resultado_t *r, const double *sc = NULL, const double *cm = NULL)
    {
        planta_t plantilla = o.planta[3];
        const dlgdatpl_defectos_t d = {sc, cm, NULL, &plantilla};
        s_eventos = 0;
        return dlgdatpl_datos_plantas(&o, 4, nombre, grupo, &d, r);
    }
};

TEST_F(DatosPlantas, FilasNombresYAlturas)
{
    std::vector<std::string> vistos;
    auto lee = [&](qdlog d) {
        vistos.clear();
        for (int16_t l = 0; l < li_GetNumLineas(dlg_GetItem(d, 2)); l++)
            vistos.push_back(celda(d, 2, l, 0) + "|" + celda(d, 2, l, 1) + "|" + celda(d, 2, l, 2));
    };
    // one row named as floor 5 with no height: accepting says #291# with it
    s_pasos = {nada(), lee, termina(1), nada(), termina(0)};
    dlgdatpl_resultado_t r{};
    EXPECT_FALSE(corre(FALSO, FALSO, &r));
    EXPECT_EQ(vistos, (std::vector<std::string>{"5|" + nombre_planta(5) + "|"}));
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find(nombre_planta(5)), std::string::npos);
    EXPECT_EQ(r.numPlantas, 0);
    // heights: 20.01 and 0.005 refused, 20 taken; then 3 rows take it
    s_cajas.clear();
    s_pasos = {nada(),
               [](qdlog d) { escribe_celda(d, 2, 0, 2, "20.01"); },
               [](qdlog d) { escribe_celda(d, 2, 0, 2, "0.005"); },
               lee,
               [](qdlog d) { escribe_celda(d, 2, 0, 2, "3"); },
               [](qdlog d) { escribe_campo(d, 4, "3"); },
               lee,
               [](qdlog d) { escribe_celda(d, 2, 0, 1, "Azotea"); },
               termina(1)};
    EXPECT_TRUE(corre(FALSO, FALSO, &r));
    // each refusal named the range of heights
    char rango[CTL_MAX_RANGO + 1];
    ctl_TextoRango(rango, 0.01, 20.0, CTL_SIN_UNIDAD, 2, "m");
    ASSERT_EQ(s_cajas.size(), 2u);
    for (const std::string &c : s_cajas) EXPECT_NE(c.find(rango), std::string::npos) << c;
    ASSERT_EQ(r.numPlantas, 3);
    EXPECT_EQ(vistos, (std::vector<std::string>{"7|" + nombre_planta(7) + "|3.00", "6|" + nombre_planta(6) + "|3.00",
                                                "5|" + nombre_planta(5) + "|3.00"}));
    EXPECT_STREQ(r.plantas[0].nombrePlanta, nombre_planta(5).c_str());
    EXPECT_STREQ(r.plantas[2].nombrePlanta, "Azotea");   // line 0 is the top floor
    for (uint16_t i = 0; i < 3; i++) EXPECT_DOUBLE_EQ(r.plantas[i].altura, 3.0);
    EXPECT_EQ(r.nombreGrupo, nullptr);
    EXPECT_EQ(r.numGrupos, 0);
    dlgdatpl_libera(&r);
    s_pasos = {nada(), [](qdlog d) { escribe_celda(d, 2, 0, 2, "20"); }, termina(1)};
    EXPECT_TRUE(corre(FALSO, FALSO, &r));
    ASSERT_EQ(r.numPlantas, 1);
    EXPECT_DOUBLE_EQ(r.plantas[0].altura, 20.0);
    dlgdatpl_libera(&r);
}

// One new group: two floors take the default range name, a typed name
// stays when the count rises, one floor drops it; its loads, a negative one
// refused at the close, a high live load warned.
TEST_F(DatosPlantas, ElGrupoNuevo)
{
    char *rango = obra_nombre_rango_plantas(&o, 5, 6);
    const std::string dos = rango;
    cad_libera(rango);
    std::string nombre2, nombre3;
    s_pasos = {nada(),
               [](qdlog d) { escribe_celda(d, 2, 0, 2, "3"); },
               [](qdlog d) { escribe_campo(d, 4, "2"); },
               [&](qdlog d) { nombre2 = texto_item(d, 8); },
               [](qdlog d) { escribe_campo(d, 8, "Oficinas"); },
               [](qdlog d) { escribe_campo(d, 4, "3"); },
               [&](qdlog d) { nombre3 = texto_item(d, 8); },
               [](qdlog d) { escribe_campo(d, 9, "0.41"); },
               [](qdlog d) { escribe_campo(d, 10, "0.2"); },
               termina(1)};
    dlgdatpl_resultado_t r{};
    plat_caja_reinicia();
    EXPECT_TRUE(corre(CIERTO, CIERTO, &r));
    EXPECT_EQ(nombre2, dos);
    EXPECT_EQ(nombre3, "Oficinas");
    ASSERT_EQ(r.numPlantas, 3);
    EXPECT_STREQ(r.nombreGrupo, "Oficinas");
    ASSERT_EQ(r.numGrupos, 1);
    EXPECT_DOUBLE_EQ(r.sobrecargaUso[0], 0.41);
    EXPECT_DOUBLE_EQ(r.cargasMuertas[0], 0.2);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);   // the warning of a live load above 0.4001
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("sobrecarga"), std::string::npos);
    dlgdatpl_libera(&r);
    // back to one floor: no name
    plat_caja_reinicia();
    s_pasos = {nada(), [](qdlog d) { escribe_celda(d, 2, 0, 2, "3"); }, [](qdlog d) { escribe_campo(d, 4, "2"); },
               [](qdlog d) { escribe_campo(d, 4, "1"); }, termina(1)};
    const double sc = 0.3, cm = 0.1;
    EXPECT_TRUE(corre(CIERTO, CIERTO, &r, &sc, &cm));
    EXPECT_EQ(r.nombreGrupo, nullptr);
    ASSERT_EQ(r.numGrupos, 1);
    EXPECT_DOUBLE_EQ(r.sobrecargaUso[0], 0.3);   // the defaults
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    dlgdatpl_libera(&r);
}

// A click on a control of the dialog, as the pointer gives it.
void clic_en(qdlog d, int16_t id)
{
    plat_hwnd_t h = id == 1 ? d->OKBoton->hWControl : dlg_GetItem(d, id)->hWControl;
    if (dlg_GetItem(d, id)->tipo == _ListaItem) h = li_Lista(dlg_GetItem(d, id))->hceldas;   // its cells
    plat_mensaje_publica(h, PLAT_WM_LBUTTONDOWN, 1, PLAT_HAZ_PARAM(4, 4));
    plat_mensaje_publica(h, PLAT_WM_LBUTTONUP, 0, PLAT_HAZ_PARAM(4, 4));
}
void teclea(qdlog d, int16_t id, const char *t)
{
    for (const char *c = t; *c != '\0'; c++)
        plat_mensaje_publica(dlg_GetItem(d, id)->hWControl, PLAT_WM_CHAR, (plat_wparam_t)(unsigned char)*c, 1);
}

// A group's load typed and left by a click anywhere is taken as Enter would
// take it, and the focus stays where the click put it.  The defaults are
// none (a job without groups): a load that is not taken reaches the close
// as not given, refused by #1715#.
TEST_F(DatosPlantas, UnaCargaSeTomaAlSalirConUnClic)
{
    struct Caso {
        const char *nombre;
        int16_t tras_sobrecarga, tras_cargas;   // the control clicked after typing each
    };
    for (const Caso &c : {Caso{"a la carga muerta", 10, 1}, Caso{"a la lista", 2, 9}, Caso{"al numero", 4, 1},
                          Caso{"con Aceptar", 10, 1}}) {
        SCOPED_TRACE(c.nombre);
        s_cajas.clear();
        int16_t foco = -1;
        // each step waits for the messages the one before posted
        auto luego = [](std::function<void(qdlog)> f) {
            s_pasos.insert(s_pasos.end(), 8, nada());
            s_pasos.push_back(f);
        };
        s_pasos = {nada(), [](qdlog d) { escribe_celda(d, 2, 0, 2, "3"); }};
        luego([](qdlog d) { clic_en(d, 9); });
        luego([](qdlog d) { teclea(d, 9, "0.2"); });
        luego([&c](qdlog d) { clic_en(d, c.tras_sobrecarga); });
        luego([&foco](qdlog d) { foco = dlg_GetIdItem(dlg_GetItemFoco(d)); });
        luego([](qdlog d) { clic_en(d, 10); });
        luego([](qdlog d) { teclea(d, 10, "0.1"); });
        luego([&c](qdlog d) { clic_en(d, c.tras_cargas); });
        luego([&c](qdlog d) {
            if (c.tras_cargas != 1) clic_en(d, 1);
        });
        dlgdatpl_resultado_t r{};
        EXPECT_TRUE(corre(CIERTO, CIERTO, &r));
        EXPECT_TRUE(s_cajas.empty()) << s_cajas[0];
        EXPECT_EQ(foco, c.tras_sobrecarga);
        ASSERT_EQ(r.numGrupos, 1);
        EXPECT_DOUBLE_EQ(r.sobrecargaUso[0], 0.2);
        EXPECT_DOUBLE_EQ(r.cargasMuertas[0], 0.1);
        dlgdatpl_libera(&r);
    }
    // loads never given: the refusal says they are missing, not that they are negative
    s_cajas.clear();
    s_pasos = {nada(), [](qdlog d) { escribe_celda(d, 2, 0, 2, "3"); }, termina(1), nada(), termina(0)};
    dlgdatpl_resultado_t r{};
    EXPECT_FALSE(corre(CIERTO, CIERTO, &r));
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find("deben darse"), std::string::npos) << s_cajas[0];
}

// A text a cell refuses, typed and left by Tab or by a click on another
// cell: the engine's message says the range in its units or that the text
// is no number, the cell keeps its value and comes back as the current one.
TEST_F(DatosPlantas, LaCeldaRechazadaDiceElMotivoYSeQueda)
{
    char alturas[CTL_MAX_RANGO + 1], cargas[CTL_MAX_RANGO + 1];
    ctl_TextoRango(alturas, 0.01, 20.0, CTL_SIN_UNIDAD, 2, "m");
    ctl_TextoRango(cargas, 0.0, 5.0, 30, 2, NULL);
    const std::string no_numero = msg_texto(MSG_CATALOGO_ENTORNO, 2343);
    struct Caso {
        int16_t col;
        const char *tecleado;
        bool con_tab;          // else a click on the first cell
        std::string mensaje;   // a part of it
        const char *queda;     // the cell after the refusal
    };
    const Caso casos[] = {
        {2, "abc", true, no_numero, "3.00"},     {2, "-3", true, alturas, "3.00"},
        {2, "0", false, alturas, "3.00"},        {2, "25", true, alturas, "3.00"},
        {3, "-1", true, cargas, "0.20"},         {4, "x", false, no_numero, "0.10"},
        {3, "7", false, cargas, "0.20"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.tecleado);
        s_cajas.clear();
        int16_t lin = -1, col = -1;
        std::string queda;
        auto luego = [](std::function<void(qdlog)> f) {
            s_pasos.insert(s_pasos.end(), 8, nada());
            s_pasos.push_back(f);
        };
        s_pasos = {nada(), [](qdlog d) {
                       escribe_celda(d, 2, 0, 2, "3");
                       escribe_celda(d, 2, 0, 3, "0.2");
                       escribe_celda(d, 2, 0, 4, "0.1");
                   }};
        luego([&c](qdlog d) {
            qitem it = dlg_GetItem(d, 2);
            li_SetCeldaActual(it, 0, c.col);
            plat_hwnd_t e = li_Lista(it)->edtext;
            plat_ventana_pon_foco(e);
            for (const char *k = c.tecleado; *k != '\0'; k++)
                plat_mensaje_publica(e, PLAT_WM_CHAR, (plat_wparam_t)(unsigned char)*k, 1);
        });
        luego([&c](qdlog d) {
            if (c.con_tab) plat_mensaje_publica(li_Lista(dlg_GetItem(d, 2))->edtext, PLAT_WM_KEYDOWN, PLAT_VK_TAB, 0);
            else clic_en(d, 2);
        });
        luego([&](qdlog d) {
            qlista l = li_Lista(dlg_GetItem(d, 2));
            lin = l->edlin;
            col = l->edcol;
            queda = celda(d, 2, 0, c.col);
        });
        s_pasos.push_back(termina(0));
        dlgdatpl_resultado_t r{};
        EXPECT_FALSE(corre(FALSO, CIERTO, &r));
        ASSERT_EQ(s_cajas.size(), 1u);
        EXPECT_NE(s_cajas[0].find(c.mensaje), std::string::npos) << s_cajas[0];
        EXPECT_EQ(lin, 0);
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(queda, c.queda);
    }
}

// The number of floors and the group's loads refused with the message of
// their range or form; the field shows what it had and keeps the focus.
TEST_F(DatosPlantas, LosCamposRechazadosDicenElMotivo)
{
    char plantas[CTL_MAX_RANGO + 1], cargas[CTL_MAX_RANGO + 1];
    ctl_TextoRango(plantas, 1, 255, CTL_SIN_UNIDAD, 0, "");
    ctl_TextoRango(cargas, 0.0, 5.0, 30, 2, NULL);
    const std::string no_numero = msg_texto(MSG_CATALOGO_ENTORNO, 2343);
    struct Caso {
        int16_t id;
        const char *tecleado;
        std::string mensaje;
        const char *queda;
    };
    const Caso casos[] = {{4, "0", plantas, "2"},     {4, "300", plantas, "2"}, {4, "dos", no_numero, "2"},
                          {9, "-0.1", cargas, "0.30"}, {10, "x", no_numero, "0.10"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.tecleado);
        s_cajas.clear();
        int16_t foco = -1;
        std::string queda;
        s_pasos = {nada(), [](qdlog d) { escribe_campo(d, 4, "2"); },
                   [&](qdlog d) {
                       dlg_SetFoco(d, dlg_GetItem(d, c.id), 0);
                       escribe_campo(d, c.id, c.tecleado);
                       foco = dlg_GetIdItem(dlg_GetItemFoco(d));
                       queda = texto_item(d, c.id);
                   },
                   termina(0)};
        const double sc = 0.3, cm = 0.1;
        dlgdatpl_resultado_t r{};
        EXPECT_FALSE(corre(CIERTO, CIERTO, &r, &sc, &cm));
        ASSERT_EQ(s_cajas.size(), 1u);
        EXPECT_NE(s_cajas[0].find(c.mensaje), std::string::npos) << s_cajas[0];
        EXPECT_EQ(foco, c.id);
        EXPECT_EQ(queda, c.queda);
    }
}

// ---------------------------------------------------------------- editing floors and groups

TEST_F(DialogosPlantas, EditarPlantas)
{
    std::vector<std::string> cotas;
    auto lee = [&](qdlog d) {
        cotas.clear();
        for (int16_t l = 0; l < 5; l++) cotas.push_back(celda(d, 3, l, 2));
    };
    // floor 2 (line 2): 12 taken, the levels above follow; 12.01 ignored;
    // the foundation: -40 taken, -40.5 ignored
    s_pasos = {nada(),
               [](qdlog d) { escribe_celda(d, 3, 2, 1, "12"); },
               [](qdlog d) { escribe_celda(d, 3, 1, 1, "12.01"); },
               [](qdlog d) { escribe_campo(d, 5, "-40"); },
               [](qdlog d) { escribe_campo(d, 5, "-40.5"); },
               lee,
               [](qdlog d) { escribe_celda(d, 3, 0, 0, "Cubierta"); },
               termina(1)};
    EXPECT_TRUE(dgedpl_edita_plantas(&o));
    EXPECT_DOUBLE_EQ(o.planta[1].altura, 12.0);
    EXPECT_DOUBLE_EQ(o.planta[2].altura, 3.0);
    EXPECT_DOUBLE_EQ(o.cotaCim, -40.0);
    EXPECT_EQ(cotas, (std::vector<std::string>{"-19.00", "-22.00", "-25.00", "-37.00", "-40.00"}));
    EXPECT_EQ(nombre_planta(4), "Cubierta");
    // Cancel puts everything back
    const std::string antes = nombre_planta(4);
    s_pasos = {nada(), [](qdlog d) { escribe_celda(d, 3, 3, 1, "5"); }, [](qdlog d) { escribe_campo(d, 5, "1"); },
               [](qdlog d) { escribe_celda(d, 3, 0, 0, "Otra"); }, termina(0)};
    EXPECT_FALSE(dgedpl_edita_plantas(&o));
    EXPECT_DOUBLE_EQ(o.planta[0].altura, 3.0);
    EXPECT_DOUBLE_EQ(o.cotaCim, -40.0);
    EXPECT_EQ(nombre_planta(4), antes);
}

TEST_F(DialogosPlantas, EditarGrupos)
{
    const std::string planta4 = nombre_planta(4);
    // line 0 is group 3 (one floor, floor 4): its name is the floor's
    s_pasos = {nada(),
               [](qdlog d) { escribe_celda(d, 0, 0, 0, "Atico"); },
               [](qdlog d) { escribe_celda(d, 0, 1, 1, "0.3"); },
               [](qdlog d) { escribe_celda(d, 0, 1, 2, "6"); },   // beyond 5: ignored
               termina(0)};
    const double cm2 = o.grupo[1].cargasMuertas;
    EXPECT_FALSE(dgedgr_edita_grupos(&o));
    EXPECT_EQ(nombre_planta(4), planta4);   // cancelled: back
    EXPECT_DOUBLE_EQ(o.grupo[1].sobrecargaUso, 0.0);
    s_pasos = {nada(), [](qdlog d) { escribe_celda(d, 0, 0, 0, "Atico"); },
               [](qdlog d) { escribe_celda(d, 0, 1, 1, "0.3"); }, [](qdlog d) { escribe_celda(d, 0, 1, 2, "6"); },
               termina(1)};
    EXPECT_TRUE(dgedgr_edita_grupos(&o));
    EXPECT_EQ(nombre_planta(4), "Atico");
    EXPECT_DOUBLE_EQ(o.grupo[1].sobrecargaUso, 0.3);
    EXPECT_DOUBLE_EQ(o.grupo[1].cargasMuertas, cm2);
    EXPECT_TRUE(s_cajas.empty());
}

// ---------------------------------------------------------------- the row

// The options box of the row: the options each job offers, read from the
// box and closed unanswered (the row then ends).
std::vector<std::string> s_opciones;
int16_t lee_opciones(qdlog d, qevt)
{
    s_opciones.clear();
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente)
        if (it->tipo == _Boton && it->text != NULL) s_opciones.push_back(it->text);
    dlg_TerminaDlog(0);
    return 1;
}

TEST_F(DialogosPlantas, LasOpcionesDeLaFilaSegunLaObra)
{
    di_PonObservador(lee_opciones, nullptr);
    struct {
        const char *que;
        std::vector<uint16_t> grupos;
        BOOL estructura;
        std::vector<std::string> opciones;
    } casos[] = {
        {"grupos de varias plantas", {1, 2, 1}, CIERTO,
         {"Insertar plantas", "Borrar plantas", "Editar plantas", "Editar grupos", "Unir grupos", "Dividir un grupo"}},
        {"todos de una planta", {1, 1, 1}, CIERTO,
         {"Insertar plantas", "Borrar plantas", "Editar plantas", "Editar grupos", "Unir grupos"}},
        {"sin estructura, todos de una planta", {1, 1}, FALSO,
         {"Insertar plantas", "Borrar plantas", "Editar plantas", "Unir grupos"}},
        {"un solo grupo", {2}, CIERTO, {"Insertar plantas", "Borrar plantas", "Editar plantas", "Editar grupos",
                                          "Dividir un grupo"}},
        {"sin plantas", {}, CIERTO, {"Insertar plantas"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        obra_t j{};
        obra_crea(&j, c.estructura, c.estructura ? FALSO : CIERTO);
        for (uint16_t n : c.grupos) prueba_grupo_de_plantas(&j, n);
        s_opciones.clear();
        EXPECT_EQ(dlgplant_opcion_plantas('4', &j), -1);
        std::vector<std::string> vistas;   // without the underline marks
        for (std::string v : s_opciones) {
            v.erase(std::remove(v.begin(), v.end(), '_'), v.end());
            vistas.push_back(v);
        }
        EXPECT_EQ(vistas, c.opciones);
        obra_libera(&j);
    }
    // the end of the option (no key): nothing shown
    s_opciones.clear();
    EXPECT_EQ(dlgplant_opcion_plantas((char)255, &o), -1);
    EXPECT_TRUE(s_opciones.empty());
}

}  // namespace
