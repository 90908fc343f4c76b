// Tests of the series header dialog, the series import dialog and the
// series manager, driven by the steps a user takes in each dialog and the
// answers given to the boxes they show; the arrays are compared before and
// after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bibperf.h"
#include "defperf.h"
#include "dgedperf.h"
#include "dgimpser.h"
#include "dgserie.h"
#include "dgseries.h"
#include "menures.h"
#include "popupitm.h"
#include "prueba_dialogos_series.h"
#include "serperf.h"
#include "vistaper.h"

namespace {

using Serie = DialogosSeries;

/* ---------------------------------------------------------------- series header */

TEST_F(Serie, NuevaSerieCambiaDeFamiliaYDeTipo)
{
    array_t *a = series_de_prueba({serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "IPE", {"IPE100"})});
    uint16_t tipo_inicial = 0, tipo_tras_familia = 0, tipo_vista = 0;
    paso([&] {
        tipo_inicial = dgedser_tipo_actual();
        qdlog d = dlg_GetDlogPtr();
        pop_SetSeleccion(d, IT_DGEDSER_FAMILIA, DEFPERF_FAMILIA_CONFORMADO);
        dgedser_item(d, dlg_GetItem(d, IT_DGEDSER_FAMILIA), nullptr);
        tipo_tras_familia = dgedser_tipo_actual();
        tipo_vista = vistaper_tipo(dlg_GetItem(d, IT_DGEDSER_VISTA));
    });
    teclea({{IT_DGEDSER_NOMBRE, "CF1"}, {IT_DGEDSER_DESCRIPCION, "Canales"}});
    termina(1);
    BOOL si = FALSO;
    con_pasos([&] { dgedser_nueva_serie(a, DEFPERF_FAMILIA_ARMADO, FALSO, &si); });
    EXPECT_TRUE(si);
    EXPECT_EQ(tipo_inicial, DEFPERF_DOBLETE_ARMADA);
    EXPECT_EQ(tipo_tras_familia, DEFPERF_CANAL_SIMPLE_CONFORMADO);   // the first cold-formed type
    EXPECT_EQ(tipo_vista, DEFPERF_CANAL_SIMPLE_CONFORMADO);          // and the preview drew it
    ASSERT_EQ(arr_GetNumElementos(a), 2u);
    const serie_t *s = (const serie_t *)arr_GetPuntero(a, 1);
    EXPECT_STREQ(s->nombre, "CF1");
    EXPECT_STREQ(s->descripcion, "Canales");
    EXPECT_EQ(s->tipo_perfil, DEFPERF_CANAL_SIMPLE_CONFORMADO);
    EXPECT_EQ(serperf_num_perfiles(s), 0);
    serperf_libera_series(&a);
}

TEST_F(Serie, NombreVacioUOcupadoRechazadoYElPropioAdmitido)
{
    array_t *a = series_de_prueba({serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "IPE", {"IPE100"}),
                                   serie_de_prueba(DEFPERF_CANAL_LAMINADA, "UPN", {"UPN80"})});
    const std::vector<std::string> antes = resumen(a);
    // another series' name, then empty: both refused; then cancelled
    teclea({{IT_DGEDSER_NOMBRE, "UPN"}});
    termina(1);
    teclea({{IT_DGEDSER_NOMBRE, "  "}});
    termina(1);
    termina(0);
    BOOL si = CIERTO;
    con_pasos([&] { dgedser_renombra_serie(a, 0, &si); });
    EXPECT_FALSE(si);
    EXPECT_TRUE(mostrado(catalogo(118)));
    EXPECT_TRUE(mostrado(catalogo(119)));
    EXPECT_EQ(resumen(a), antes);
    // its own name kept, a new description: accepted, the type fixed
    BOOL habilitado = CIERTO;
    paso([&] { habilitado = dlg_GetItem(dlg_GetDlogPtr(), IT_DGEDSER_TIPO)->flags & ITEM_HABILITADO; });
    teclea({{IT_DGEDSER_DESCRIPCION, "Serie IPE"}});
    termina(1);
    con_pasos([&] { dgedser_renombra_serie(a, 0, &si); });
    EXPECT_TRUE(si);
    EXPECT_FALSE(habilitado);
    EXPECT_STREQ(((const serie_t *)arr_GetPuntero(a, 0))->descripcion, "Serie IPE");
    EXPECT_EQ(resumen(a), antes);
    serperf_libera_series(&a);
}

TEST_F(Serie, LasFamiliasOfrecidas)
{
    for (BOOL solo_acero : {CIERTO, FALSO}) {
        array_t *a = series_de_prueba({});
        int16_t familias = 0;
        paso([&] {
            qmenu m = (qmenu)dlg_GetDatosItem(dlg_GetItem(dlg_GetDlogPtr(), IT_DGEDSER_FAMILIA));
            familias = m->nitems;
        });
        termina(0);
        BOOL si = CIERTO;
        con_pasos([&] { dgedser_nueva_serie(a, DEFPERF_FAMILIA_LAMINADO, solo_acero, &si); });
        EXPECT_EQ(familias, solo_acero ? 3 : 4);
        EXPECT_FALSE(si);
        EXPECT_EQ(arr_GetNumElementos(a), 0u);
        serperf_libera_series(&a);
    }
}

/* ---------------------------------------------------------------- import */

class Importacion : public DialogosSeries {
protected:
    array_t *destino_ = nullptr;
    void SetUp() override
    {
        DialogosSeries::SetUp();
        biblioteca_de_prueba("origen", "Origen",
                             {serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "IPE", {"IPE200"}),
                              serie_de_prueba(DEFPERF_CANAL_LAMINADA, "UPN", {"UPN100"}),
                              serie_de_prueba(DEFPERF_REDONDO_MACIZO_GENERICO, "RED", {"R10"})});
        biblioteca_de_prueba("destino", "Destino", {serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "IPE", {"IPE100"})});
        destino_ = series_de_prueba({serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "IPE", {"IPE100"})});
    }
    void TearDown() override
    {
        serperf_libera_series(&destino_);
        DialogosSeries::TearDown();
    }
    // Steps: the library "origen" chosen, the root of its tree selected,
    // import pressed, then the dialog accepted.
    void importa_todo()
    {
        paso([] {
            qdlog d = dlg_GetDlogPtr();
            for (int16_t i = 0; i < dgimpser_num_bibliotecas(); i++)
                if (std::string(dgimpser_biblioteca(i)) == "origen") pop_SetSeleccion(d, IT_DGIMPSER_BIBLIOTECAS, i);
            dgimpser_item(d, dlg_GetItem(d, IT_DGIMPSER_BIBLIOTECAS), nullptr);
            array_t *c = arr_Crear(0, elem_U_LONG, 0);
            arr_AnyadirULong(c, 0);
            dgimpser_selecciona_origen(c);
            arr_Destruir(c);
            dgimpser_item(d, dlg_GetItem(d, IT_DGIMPSER_IMPORTAR), nullptr);
        });
        termina(1);
    }
};

TEST_F(Importacion, ChoqueSaltadoOCerradoSinRespuesta)
{
    // skip the clash: the destination keeps its IPE, the others come
    responde_si();       // import the whole library?
    responde_radio(0);   // IPE: skip it
    importa_todo();
    BOOL si = FALSO;
    con_pasos([&] { dgimpser_importa_series(&destino_, dgimpser_SERIES_OBRA, "obra", &si); });
    EXPECT_TRUE(si);
    EXPECT_EQ(resumen(destino_), (std::vector<std::string>{"IPE(0): IPE100", "UPN(7): UPN100", "RED(17): R10"}));
    // the clash box closed: the import stops and leaves the destination as it was
    const std::vector<std::string> antes = resumen(destino_);
    series_cajas.clear();
    responde_si();
    responde_cierra();
    importa_todo();
    con_pasos([&] { dgimpser_importa_series(&destino_, dgimpser_SERIES_OBRA, "obra", &si); });
    EXPECT_TRUE(si);
    EXPECT_EQ(resumen(destino_), antes);
}

TEST_F(Importacion, EnLaObraNoSeOfreceSustituirYEnSoloAceroNoHayGenericos)
{
    responde_si();
    responde_radio(0);
    importa_todo();
    BOOL si = FALSO;
    con_pasos([&] { dgimpser_importa_series(&destino_, dgimpser_SERIES_OBRA_SOLO_ACERO, "obra", &si); });
    EXPECT_TRUE(si);
    EXPECT_TRUE(mostrado(catalogo(62)));
    EXPECT_TRUE(mostrado(catalogo(63)));
    EXPECT_FALSE(mostrado(catalogo(64)));
    EXPECT_EQ(resumen(destino_), (std::vector<std::string>{"IPE(0): IPE100", "UPN(7): UPN100"}));
}

TEST_F(Importacion, OtroNombreOcupadoSePideDeNuevoYSustituirEnUnaBiblioteca)
{
    // another name: first the destination's own "IPE" (refused with 61), then a free one
    responde_si();
    responde_radio(1);
    responde_texto("IPE");
    responde_si();   // the refusal
    responde_texto("IPE2");
    importa_todo();
    BOOL si = FALSO;
    con_pasos([&] { dgimpser_importa_series(&destino_, dgimpser_SERIES_BIBLIOTECA, "destino", &si); });
    EXPECT_TRUE(si);
    // the refusal of the name typed: one box more than the two choices
    int veces = 0;
    for (const std::string &c : series_cajas) veces += c.find(cad_formato_texto(catalogo(61).c_str(), "IPE")) != std::string::npos;
    EXPECT_EQ(veces, 2);
    EXPECT_EQ(resumen(destino_), (std::vector<std::string>{"IPE(0): IPE100", "IPE2(0): IPE200", "UPN(7): UPN100",
                                                           "RED(17): R10"}));
    // in a library the clash may replace: the last choice (another name) is offered first
    int marcada_primero = -1;
    responde_si();
    series_respuestas.push_back([&](qdlog d) {
        int i = 0;
        for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
            if (it->tipo == _RadioBoton) {
                if (d->radio[0] == it) marcada_primero = i;
                if (i++ == 2) dlg_MarcaRadio(d, it);
            }
        dlg_TerminaDlog(1);
    });
    responde_radio(2);   // UPN
    responde_radio(2);   // RED
    importa_todo();
    con_pasos([&] { dgimpser_importa_series(&destino_, dgimpser_SERIES_BIBLIOTECA, "destino", &si); });
    EXPECT_EQ(marcada_primero, 0);   // a new dialog starts from the first choice
    EXPECT_EQ(resumen(destino_), (std::vector<std::string>{"IPE(0): IPE200", "IPE2(0): IPE200", "UPN(7): UPN100",
                                                           "RED(17): R10"}));
}

TEST_F(Importacion, LaBibliotecaDestinoNoSeOfreceYCancelarNoCambiaNada)
{
    std::vector<std::string> ofrecidas;
    paso([&] {
        for (int16_t i = 0; i < dgimpser_num_bibliotecas(); i++) ofrecidas.push_back(dgimpser_biblioteca(i));
    });
    responde_si();
    importa_todo();
    pasos_.pop_back();
    termina(0);
    const std::vector<std::string> antes = resumen(destino_);
    BOOL si = CIERTO;
    con_pasos([&] { dgimpser_importa_series(&destino_, dgimpser_SERIES_BIBLIOTECA, "DESTINO", &si); });
    EXPECT_EQ(ofrecidas, std::vector<std::string>{"origen"});
    EXPECT_FALSE(si);
    EXPECT_EQ(resumen(destino_), antes);
}

/* ---------------------------------------------------------------- the series manager */

class Gestor : public DialogosSeries {
protected:
    array_t *series_ = nullptr;
    void SetUp() override
    {
        DialogosSeries::SetUp();
        series_ = series_de_prueba({serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "IPE", {"IPE100", "IPE120", "IPE140"}),
                                    serie_de_prueba(DEFPERF_CANAL_SIMPLE_CONFORMADO, "CF", {"CF80"})});
    }
    void TearDown() override
    {
        serperf_libera_series(&series_);
        DialogosSeries::TearDown();
    }
    void selecciona(std::vector<uint32_t> camino)
    {
        paso([camino] {
            array_t *c = arr_Crear(0, elem_U_LONG, 0);
            arr_AnyadirULong(c, 0);
            for (uint32_t v : camino) arr_AnyadirULong(c, v);
            dgseries_selecciona(c);
            arr_Destruir(c);
        });
    }
    void pulsa_gestor(int16_t id) { pulsa(id, dgseries_item); }
    // The visible buttons of the manager in a step.
    void anota_botones(std::vector<int16_t> *v)
    {
        paso([v] {
            v->clear();
            qdlog d = dlg_GetDlogPtr();
            for (int16_t id = IT_DGSERIES_LISTAR; id <= IT_DGSERIES_EDITAR; id++)
                if (dlg_ItemVisible(dlg_GetItem(d, id))) v->push_back(id);
        });
    }
};

TEST_F(Gestor, EnLaObraSoloLoAnyadidoSeBorraOEdita)
{
    std::vector<int16_t> vieja, copia, familia_generica;
    selecciona({0, 0});
    anota_botones(&vieja);
    // the copy of IPE, named IPE2: a new series
    pulsa_gestor(IT_DGSERIES_COPIAR);
    teclea({{IT_DGEDSER_NOMBRE, "IPE2"}});
    termina(1);
    selecciona({0, 1});
    anota_botones(&copia);
    selecciona({3});
    anota_botones(&familia_generica);
    termina(0);
    BOOL mod = CIERTO;
    con_pasos([&] { dgseries_edita_series("\\obras\\OBRA1.OBR", dgseries_SERIES_OBRA, &series_, &mod); });
    EXPECT_FALSE(mod);
    using V = std::vector<int16_t>;
    // an old series: plus, copy, export, import, list; no minus, no edit
    EXPECT_EQ(vieja, (V{IT_DGSERIES_LISTAR, IT_DGSERIES_EXPORTAR, IT_DGSERIES_IMPORTAR, IT_DGSERIES_MAS,
                        IT_DGSERIES_COPIAR}));
    // the new one also shows minus and edit
    EXPECT_EQ(copia, (V{IT_DGSERIES_LISTAR, IT_DGSERIES_EXPORTAR, IT_DGSERIES_IMPORTAR, IT_DGSERIES_MAS,
                        IT_DGSERIES_MENOS, IT_DGSERIES_COPIAR, IT_DGSERIES_EDITAR}));
    // a family the job has no series of: no minus
    EXPECT_EQ(familia_generica, (V{IT_DGSERIES_LISTAR, IT_DGSERIES_EXPORTAR, IT_DGSERIES_IMPORTAR, IT_DGSERIES_MAS}));
    // cancelled: the job's array as it was
    EXPECT_EQ(resumen(series_), (std::vector<std::string>{"IPE(0): IPE100 IPE120 IPE140", "CF(1): CF80"}));
}

TEST_F(Gestor, CopiaDeSerieCanceladaYAceptadaEnUnaBiblioteca)
{
    selecciona({0, 0});
    pulsa_gestor(IT_DGSERIES_COPIAR);
    termina(0);   // the rename of the copy cancelled
    paso([] { EXPECT_EQ(resumen(dgseries_series()).size(), 2u); });
    pulsa_gestor(IT_DGSERIES_COPIAR);
    teclea({{IT_DGEDSER_NOMBRE, "IPE"}});   // the copied series' own name: refused
    termina(1);
    teclea({{IT_DGEDSER_NOMBRE, "IPEB"}});
    termina(1);
    termina(1);
    BOOL mod = FALSO;
    con_pasos([&] { dgseries_edita_series("libro", dgseries_SERIES_BIBLIOTECA, &series_, &mod); });
    EXPECT_TRUE(mod);
    EXPECT_TRUE(mostrado(catalogo(118)));
    EXPECT_EQ(resumen(series_), (std::vector<std::string>{"IPE(0): IPE100 IPE120 IPE140", "CF(1): CF80",
                                                          "IPEB(0): IPE100 IPE120 IPE140"}));
}

TEST_F(Gestor, BorrarUnPerfilYUnaFamiliaEnUnaBiblioteca)
{
    selecciona({0, 0, 1});
    pulsa_gestor(IT_DGSERIES_MENOS);   // a profile: at once, no question
    selecciona({2});
    responde_no();
    pulsa_gestor(IT_DGSERIES_MENOS);   // the cold-formed family: asked, no
    termina(1);
    BOOL mod = FALSO;
    con_pasos([&] { dgseries_edita_series("libro", dgseries_SERIES_BIBLIOTECA, &series_, &mod); });
    EXPECT_TRUE(mod);
    EXPECT_EQ(series_cajas.size(), 1u);
    EXPECT_NE(series_cajas[0].find(catalogo(36) + " / "), std::string::npos);
    EXPECT_EQ(resumen(series_), (std::vector<std::string>{"IPE(0): IPE100 IPE140", "CF(1): CF80"}));
    // asked again, yes: the family's series go
    selecciona({2});
    responde_si();
    pulsa_gestor(IT_DGSERIES_MENOS);
    termina(1);
    con_pasos([&] { dgseries_edita_series("libro", dgseries_SERIES_BIBLIOTECA, &series_, &mod); });
    EXPECT_EQ(resumen(series_), (std::vector<std::string>{"IPE(0): IPE100 IPE140"}));
}

TEST_F(Gestor, ExportarUnaFamiliaConUnaSerieSinPerfiles)
{
    // a new empty built-up series, then the export of its family
    selecciona({1});
    pulsa_gestor(IT_DGSERIES_MAS);
    teclea({{IT_DGEDSER_NOMBRE, "VACIA"}});
    termina(1);
    selecciona({1});
    responde_si();
    pulsa_gestor(IT_DGSERIES_EXPORTAR);
    // the rolled family exported to "nueva"
    selecciona({0});
    responde_si();
    pulsa_gestor(IT_DGSERIES_EXPORTAR);
    teclea({{7, "nueva"}, {9, "Nueva"}, {10, "Exportada"}});
    termina(1);
    termina(1);   // refused: VACIA has no profiles
    termina(0);
    BOOL mod = CIERTO;
    const std::vector<std::string> antes = resumen(series_);
    con_pasos([&] { dgseries_edita_series("libro", dgseries_SERIES_BIBLIOTECA, &series_, &mod); });
    EXPECT_FALSE(mod);
    EXPECT_EQ(resumen(series_), antes);
    const std::string t40 = cad_formato_texto(catalogo(40).c_str(), "VACIA");
    int veces = 0;
    for (const std::string &c : series_cajas) veces += c.find(t40) != std::string::npos;
    EXPECT_EQ(veces, 2);   // the export, then the accept
    biblioteca_t *b = bibperf_lee("nueva");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(resumen(b->series), (std::vector<std::string>{"IPE(0): IPE100 IPE120 IPE140"}));
    EXPECT_FALSE(b->solo_lectura);
    bibperf_libera(b);
}

TEST_F(Gestor, PerfilRepetidoAlAceptarEnLaObra)
{
    // a copy IPE2 of IPE: its profiles are new and have IPE's names
    auto prepara = [&] {
        selecciona({0, 0});
        pulsa_gestor(IT_DGSERIES_COPIAR);
        teclea({{IT_DGEDSER_NOMBRE, "IPE2"}});
        termina(1);
    };
    struct Caso {
        int boton;
        size_t cajas_repetidos;
        BOOL aceptado;
    } casos[] = {
        {1, 1, CIERTO},    // close at once
        {0, 3, CIERTO},    // go on: the three names, then it closes
        {2, 1, FALSO},     // back to the dialog, which the steps then cancel
    };
    for (const Caso &c : casos) {
        array_t *s = series_de_prueba({serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "IPE", {"IPE100", "IPE120", "IPE140"})});
        series_cajas.clear();
        prepara();
        for (int k = 0; k < 3; k++) responde_boton(c.boton);
        termina(1);
        BOOL mod = FALSO;
        con_pasos([&] { dgseries_edita_series("\\obras\\OBRA1.OBR", dgseries_SERIES_OBRA, &s, &mod); });
        size_t n = 0;
        for (const std::string &t : series_cajas) n += t.find("IPE2") != std::string::npos;
        EXPECT_EQ(n, c.cajas_repetidos) << c.boton;
        EXPECT_EQ(mod, c.aceptado) << c.boton;
        EXPECT_EQ(arr_GetNumElementos(s), c.aceptado ? 2u : 1u) << c.boton;
        series_respuestas.clear();
        serperf_libera_series(&s);
    }
}

TEST_F(Gestor, SoloLecturaDevuelveSinCambiosYSinCancelar)
{
    BOOL cancelar_visible = CIERTO;
    std::vector<int16_t> botones;
    paso([&] { cancelar_visible = dlg_ItemVisible(dlg_GetItem(dlg_GetDlogPtr(), 1)); });
    selecciona({0, 0});
    anota_botones(&botones);
    pulsa_gestor(IT_DGSERIES_MENOS);   // not offered: nothing happens
    termina(1);
    const array_t *antes = series_;
    const std::vector<std::string> r = resumen(series_);
    BOOL mod = CIERTO;
    con_pasos([&] { dgseries_edita_series("libro", dgseries_SERIES_BIBLIOTECA_SOLO_LECTURA, &series_, &mod); });
    EXPECT_FALSE(mod);
    EXPECT_FALSE(cancelar_visible);
    EXPECT_EQ(botones, (std::vector<int16_t>{IT_DGSERIES_LISTAR, IT_DGSERIES_EXPORTAR}));
    EXPECT_EQ(series_, antes);
    EXPECT_EQ(resumen(series_), r);
}

TEST_F(Gestor, ListarLasSeriesDeUnaFamilia)
{
    biblioteca_de_prueba("libro", "Libro de prueba", {serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "IPE", {"IPE100"})});
    selecciona({3});
    pulsa_gestor(IT_DGSERIES_LISTAR);   // the generic family has none
    selecciona({0});
    pulsa_gestor(IT_DGSERIES_LISTAR);
    termina(0);
    BOOL mod = CIERTO;
    con_pasos([&] { dgseries_edita_series("libro", dgseries_SERIES_BIBLIOTECA, &series_, &mod); });
    EXPECT_TRUE(mostrado(catalogo(42)));
    const std::string l = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/LSTMETAL.LST"));
    EXPECT_NE(l.find("Libro de prueba"), std::string::npos);
    EXPECT_NE(l.find("IPE140"), std::string::npos);
    EXPECT_EQ(l.find("CF80"), std::string::npos);   // another family
}

TEST_F(Gestor, DondeVaUnPerfilNuevoYQuePerfilesSeEditanEnLaObra)
{
    // in a library, plus with the third profile selected inserts at position 2
    selecciona({0, 0, 2});
    pulsa_gestor(IT_DGSERIES_MAS);
    teclea({{DGEDPERF_IT_NOMBRE, "IPE130"}});
    termina(1);
    termina(1);
    BOOL mod = FALSO;
    con_pasos([&] { dgseries_edita_series("libro", dgseries_SERIES_BIBLIOTECA, &series_, &mod); });
    EXPECT_TRUE(mod);
    EXPECT_EQ(resumen(series_), (std::vector<std::string>{"IPE(0): IPE100 IPE120 IPE130 IPE140", "CF(1): CF80"}));
    // in the job it goes at the end; the appended profile is editable, the old ones are not
    BOOL nuevo = FALSO, viejo = CIERTO;
    std::vector<int16_t> botones;
    selecciona({0, 0, 1});
    pulsa_gestor(IT_DGSERIES_MAS);
    teclea({{DGEDPERF_IT_NOMBRE, "IPE160"}});
    termina(1);
    anota_botones(&botones);
    paso([&] {
        array_t *c = arr_Crear(0, elem_U_LONG, 0);
        for (uint32_t v : {0u, 0u, 0u, 4u}) arr_AnyadirULong(c, v);
        nuevo = dgseries_SePuedeEditar(nullptr, c);
        arr_SetULong(c, 3, 0);
        viejo = dgseries_SePuedeEditar(nullptr, c);
        arr_Destruir(c);
    });
    termina(1);
    con_pasos([&] { dgseries_edita_series("\\obras\\OBRA1.OBR", dgseries_SERIES_OBRA, &series_, &mod); });
    EXPECT_TRUE(mod);
    EXPECT_EQ(resumen(series_),
              (std::vector<std::string>{"IPE(0): IPE100 IPE120 IPE130 IPE140 IPE160", "CF(1): CF80"}));
    EXPECT_TRUE(nuevo);
    EXPECT_FALSE(viejo);
    // the new profile selected after the plus: it shows minus and edit
    EXPECT_EQ(botones, (std::vector<int16_t>{IT_DGSERIES_IMPORTAR, IT_DGSERIES_MAS, IT_DGSERIES_MENOS,
                                             IT_DGSERIES_COPIAR, IT_DGSERIES_EDITAR}));
}

TEST_F(Gestor, CopiaDePerfilCanceladaYAceptada)
{
    selecciona({0, 0, 0});
    pulsa_gestor(IT_DGSERIES_COPIAR);
    termina(0);   // the profile dialog on the copy cancelled: the copy goes
    paso([] { EXPECT_EQ(resumen(dgseries_series())[0], "IPE(0): IPE100 IPE120 IPE140"); });
    pulsa_gestor(IT_DGSERIES_COPIAR);
    teclea({{DGEDPERF_IT_NOMBRE, "IPE110"}});
    termina(1);
    termina(1);
    BOOL mod = FALSO;
    con_pasos([&] { dgseries_edita_series("libro", dgseries_SERIES_BIBLIOTECA, &series_, &mod); });
    EXPECT_TRUE(mod);
    // in a library the copy goes right after the profile copied
    EXPECT_EQ(resumen(series_), (std::vector<std::string>{"IPE(0): IPE100 IPE110 IPE120 IPE140", "CF(1): CF80"}));
}

}  // namespace
