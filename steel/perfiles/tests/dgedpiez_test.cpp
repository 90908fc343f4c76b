// The steel member editor and its attribute panels driven as a user does,
// on a headless screen with the suite's catalogs and resources: the member
// types offered, the tabs a member type brings, cancel and accept, the
// questions that offer the series manager, the cross-field rules of the
// panels (slab widths, partial interaction, batten kinds, flange plate
// thickness, separations by mode, haunch sums, unit switch), an
// attribute that fails its check refused at accept, the profile drawing
// enlarged (a dimension of an independent profile edited there, its outline
// checked at known pixels) and the buckling pictures of mode 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "acerolam.h"
#include "ayuda.h"
#include "bibperf.h"
#include "bkteclado.h"
#include "veassert.h"
#include "bucledlg.h"
#include "carpeta.h"
#include "convers.h"
#include "datmater.h"
#include "ctlcompu.h"
#include "defperf.h"
#include "descperf.h"
#include "dgcarpca.h"
#include "dgedpiez.h"
#include "dgserie.h"
#include "dgseries.h"
#include "dialogos.h"
#include "dibperf.h"
#include "dlginfo.h"
#include "escalas.h"
#include "genusfon.h"
#include "mui.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "plat_entrada.h"
#include "popupitm.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_miembros.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pixel_dialogo.h"
#include "prueba_unidad.h"
#include "utilbmp.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "zonas.h"

namespace {

class EditorPieza : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    array_t *series = nullptr;
    miembro_metalico_t *pieza = nullptr;
    double longitud = 5.0;

    void SetUp() override
    {
        unidad.copia_config(VELK_UNIDAD_CONSTRUIDA);
        prueba_instala_fuentes(unidad.actual());   // the profile drawing's dimension texts
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_planta_abre(&pantalla);
        conf_lee_internacional(NULL);
        Internacional.idioma = 1;
        static const bool unidades = (conv_inicia(), true);   // once a process
        (void)unidades;
        dmater_libera();
        dmater_lee_datmater(1, 1);
        acerolam_lee(1);
        ASSERT_GT(DatMater.numHorms, 0);
        ASSERT_GT(acerolam_num_aceros(), 0u);
        static const bool avisos = (aviso_registra_funcion_grafica(dlg_AvisoGrafico), true);   // in boxes, once
        (void)avisos;
        guion.instala(bucle_GetVentanaPrincipal());
    }
    void TearDown() override
    {
        guion.quita();
        if (pieza != nullptr) pzmetstr_libera(pieza);
        if (series != nullptr) serperf_libera_series(&series);
        acerolam_libera();
        dmater_libera();
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla);
        gen_Termina();   // the glyph files of the profile drawing are on this test's drive
        msg_selecciona_catalogo(nullptr, -1);
    }
    // The job's series: one a type, the type's default profile in each.
    void pon_series(std::initializer_list<std::pair<uint16_t, const char *>> s)
    {
        SeriesMiembro m(s);
        series = m.a;
        m.a = arr_Crear(0, elem_PUNTERO, 0);
    }
    // The steps, each on the dialog running when its turn comes.
    struct Pasos {
        GuionPrueba &g;
        void push_back(std::function<void(qdlog)> f)
        {
            g.paso([f] { f(dlg_GetDlogPtr()); });
        }
    };
    Pasos pasos() { return Pasos{guion}; }
    // Runs the editor; the one-button boxes it shows go to `mensajes`.
    BOOL edita(int modo, BOOL *modificado = nullptr)
    {
        BOOL r = FALSO;
        mensajes = prueba_mensajes_test(unidad, [&] {
            r = dgedpiez_edita(&pieza, &series, modo, modo == DGEDPIEZ_SIN_LONGITUD ? nullptr : &longitud,
                               modificado, 0, "OBRA");
        });
        return r;
    }
    std::string mensajes;

    // An independent channel box with flange plates of thickness e over the
    // channel data given, no library current.
    void cajon_con_platabanda(const array_t *datos, double e)
    {
        bibperf_graba_biblioteca_actual(NULL);
        pieza = pzmetstr_crea_independiente(DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA,
                                            datos, NULL, NULL, separvar_crea(0.1, 0.1), NULL, soldlong_crea(FALSO),
                                            plataban_crea(e), NULL, NULL, NULL, NULL, series);
    }
    static dgedpiez_parametros_t *par(qdlog d) { return dgedpiez_parametros(d); }
    static qitem it(qdlog d, int16_t id) { return dlg_GetItem(d, id); }
    static double valor(qdlog d, int16_t id) { return std::atof(dlg_GetTextoItem(it(d, id))); }
    static void teclea(qdlog d, int16_t id, const std::string &t)
    {
        dlg_SetTextoItem(d, it(d, id), t.c_str());
        it(d, id)->func(d, it(d, id), nullptr);
    }
    static void marca(qdlog d, int16_t id, bool m)
    {
        dlg_MarcaItem(it(d, id), m ? CIERTO : FALSO);
        it(d, id)->func(d, it(d, id), nullptr);
    }
    static void radio(qdlog d, int16_t id)
    {
        dlg_MarcaRadio(d, it(d, id));
        it(d, id)->func(d, it(d, id), nullptr);
    }
    static void elige(qdlog d, int16_t id, int16_t n)
    {
        pop_SetSeleccion(d, id, n);
        it(d, id)->func(d, it(d, id), nullptr);
    }
    static bool visible(qdlog d, int16_t id) { return dlg_ItemVisible(it(d, id)) != FALSO; }
    // Chooses member type t in the member type pop-up.
    static void tipo(qdlog d, uint16_t t)
    {
        const array_t *a = par(d)->arrTipos;
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
            if (arr_GetUShort(a, i) == t) {
                elige(d, IT_DGEDPIEZ_TIPO_PIEZA, (int16_t)i);
                return;
            }
        ADD_FAILURE() << "member type " << t << " not offered";
    }
    // Every text of a box.
    static std::string textos(qdlog d)
    {
        std::string s;
        for (qitem i = d->primerItem; i != nullptr; i = i->siguiente)
            if (i->tipo == _UserItem && di_TextoDeItem(i) != nullptr)
                s += std::string(di_TextoDeItem(i)) + "\n";
            else if (i->tipo != _UserItem && dlg_GetTextoItem(i) != nullptr)
                s += std::string(dlg_GetTextoItem(i)) + "\n";
        return s;
    }
    static std::string catalogo(uint16_t n)
    {
        const char *t = msg_texto(PIEZAMET_CATALOGO, n);
        return t != nullptr ? t : "";
    }
};

/* ---------------------------------------------------------------- member types and tabs */

TEST_F(EditorPieza, TiposDePiezaOfrecidosPorModo)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    descr_perfil_t *d = descperf_crea_de_serie(0, 0, series);
    struct Caso {
        int modo;
        std::vector<uint16_t> tipos;
    };
    array_t *a = dgedpiez_lista_tipos(d, series, DGEDPIEZ_SECCION_CONSTANTE);
    std::vector<uint16_t> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) v.push_back(arr_GetUShort(a, i));
    arr_Destruir(a);
    EXPECT_EQ(v, (std::vector<uint16_t>{0, 2, 3, 6, 14}));
    // every mode but 1 offers the haunches (1) and the batten plates (5) too
    for (int modo : {DGEDPIEZ_TODAS_OPCIONES, DGEDPIEZ_SIN_LONGITUD}) {
        a = dgedpiez_lista_tipos(d, series, modo);
        std::vector<uint16_t> w;
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) w.push_back(arr_GetUShort(a, i));
        arr_Destruir(a);
        EXPECT_EQ(w, (std::vector<uint16_t>{0, 1, 2, 3, 5, 6, 14})) << modo;
    }
    descperf_libera(&d);
}

// A simple I has no tab; type 6 brings separation and generic link; back to
// 0 the folder goes.  Cancel leaves the member as it was.
TEST_F(EditorPieza, PestanyasDelTipoYCancelar)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    ASSERT_NE(pieza, nullptr);
    miembro_metalico_t *antes = pzmetstr_copia(pieza, series);
    miembro_metalico_t *previa = pieza;
    std::vector<int16_t> lenguetas;
    bool carpeta0 = true, carpeta6 = false, carpeta_vuelta = true;
    pasos().push_back([&](qdlog d) {
        carpeta0 = visible(d, IT_DGEDPIEZ_CARPETA);
        tipo(d, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
        carpeta6 = visible(d, IT_DGEDPIEZ_CARPETA);
        lenguetas.assign(par(d)->lenguetas, par(d)->lenguetas + NUM_ATRIBUTOS);
        tipo(d, PIEZAMET_SIMPLE);
        carpeta_vuelta = visible(d, IT_DGEDPIEZ_CARPETA);
        dlg_TerminaDlog(0);
    });
    BOOL modificado = CIERTO;
    EXPECT_FALSE(edita(DGEDPIEZ_SECCION_CONSTANTE, &modificado));
    EXPECT_FALSE(modificado);
    EXPECT_FALSE(carpeta0);
    EXPECT_TRUE(carpeta6);
    EXPECT_FALSE(carpeta_vuelta);
    ASSERT_EQ(lenguetas.size(), (size_t)NUM_ATRIBUTOS);
    for (int a = 0; a < NUM_ATRIBUTOS; a++)
        EXPECT_EQ(lenguetas[a] >= 0, a == ATR_SEPARACION || a == ATR_UNION) << a;
    EXPECT_EQ(lenguetas[ATR_SEPARACION], 0);
    EXPECT_EQ(lenguetas[ATR_UNION], 1);
    EXPECT_EQ(pieza, previa);
    EXPECT_TRUE(pzmetstr_piezamet_iguales(pieza, antes));
    pzmetstr_libera(antes);
}

// Accepted, the member built from the dialog replaces the caller's: the
// second profile type chosen with its separation.
TEST_F(EditorPieza, AceptarReemplazaLaPieza)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    pasos().push_back([&](qdlog d) {
        tipo(d, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
        teclea(d, (int16_t)(IT_DGEDPIEZ_SEPARACION + (int)DGCARP_PAR_INICIAL), "150");
        dlg_TerminaDlog(1);
    });
    BOOL modificado = FALSO;
    EXPECT_TRUE(edita(DGEDPIEZ_SECCION_CONSTANTE, &modificado)) << mensajes;
    EXPECT_TRUE(modificado);
    ASSERT_NE(pieza, nullptr);
    EXPECT_EQ(pieza->tipo_pieza, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
    ASSERT_NE(pieza->separacion, nullptr);
    EXPECT_NEAR(pieza->separacion->separacion_inicial, 0.15, 1e-9);
    EXPECT_NEAR(pieza->separacion->separacion_final, 0.15, 1e-9);   // mode 1: the end follows
    ASSERT_NE(pieza->union_generica, nullptr);
    EXPECT_EQ(pieza->perfil->tipo_datos_perfil, DESCPERF_DE_SERIES);
}

// A value that escaped its panel's rules is refused at accept with the
// check's text: the dialog stays open, and cancelled then, the member is
// the old one.
TEST_F(EditorPieza, AtributoFueraDeRangoNoLlegaALaPieza)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    miembro_metalico_t *previa = pieza;
    int16_t terminado = -1;
    pasos().push_back([&](qdlog d) {
        tipo(d, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
        par(d)->sv.inicial = 20.0;   // beyond the range the creator asserts
        terminado = dlg_TerminaDlog(1);
        dlg_TerminaDlog(0);
    });
    EXPECT_FALSE(edita(DGEDPIEZ_SECCION_CONSTANTE));
    EXPECT_EQ(terminado, 0);
    EXPECT_NE(mensajes.find("La pieza no se puede crear"), std::string::npos) << mensajes;
    EXPECT_EQ(pieza, previa);
    EXPECT_EQ(pieza->tipo_pieza, PIEZAMET_SIMPLE);
}

// No member and no series (and no current library): the member starts as
// the built-up I with an independent profile.  With the current library
// the series come first.
TEST_F(EditorPieza, SinPiezaNiSeries)
{
    bibperf_graba_biblioteca_actual(NULL);
    int32_t datos = -1;
    uint16_t tipo_perfil = 0;
    bool tipo_visible = false, serie_visible = true;
    pasos().push_back([&](qdlog d) {
        datos = par(d)->perfil->tipo_datos_perfil;
        tipo_perfil = par(d)->perfil->tipo_perfil;
        tipo_visible = visible(d, IT_DGEDPIEZ_TIPO_PERFIL);
        serie_visible = visible(d, IT_DGEDPIEZ_SERIE);
        dlg_TerminaDlog(0);
    });
    EXPECT_FALSE(edita(DGEDPIEZ_SECCION_CONSTANTE));
    EXPECT_EQ(datos, DESCPERF_INDEPENDIENTE);
    EXPECT_EQ(tipo_perfil, DEFPERF_DOBLETE_ARMADA);
    EXPECT_TRUE(tipo_visible);
    EXPECT_FALSE(serie_visible);
    EXPECT_EQ(pieza, nullptr);
    // with a current library the job gets its series first, and the member
    // starts on a profile of them; cancelled, the series stay in the job
    bibperf_graba_biblioteca_actual("nbe_ea95");
    pasos().push_back([&](qdlog d) {
        datos = par(d)->perfil->tipo_datos_perfil;
        dlg_TerminaDlog(0);
    });
    EXPECT_FALSE(edita(DGEDPIEZ_SECCION_CONSTANTE));
    EXPECT_EQ(datos, DESCPERF_DE_SERIES);
    ASSERT_NE(series, nullptr);
    EXPECT_GT(arr_GetNumElementos(series), 0u);
    EXPECT_EQ(pieza, nullptr);
}

// A series profile asked for in a job without series: the kind goes back
// and question 66 is asked (closed: no).
TEST_F(EditorPieza, SinSeriesPregunta66)
{
    bibperf_graba_biblioteca_actual(NULL);
    std::string pregunta;
    int16_t descripcion = -1;
    pasos().push_back([&](qdlog d) { elige(d, IT_DGEDPIEZ_DESCRIPCION, DESCPERF_DE_SERIES); });
    pasos().push_back([&](qdlog d) {
        pregunta = textos(d);
        dlg_TerminaDlog(0);
    });
    pasos().push_back([&](qdlog d) {
        descripcion = pop_GetSeleccion(d, IT_DGEDPIEZ_DESCRIPCION);
        dlg_TerminaDlog(0);
    });
    edita(DGEDPIEZ_SECCION_CONSTANTE);
    EXPECT_NE(pregunta.find(catalogo(66)), std::string::npos) << pregunta;
    EXPECT_EQ(descripcion, DESCPERF_INDEPENDIENTE);
}

// The cold-formed family with only rolled series: the family goes back and
// question 67 is asked (answered no).
TEST_F(EditorPieza, FamiliaSinSeriesPregunta67)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    std::string pregunta;
    int16_t familia = -1;
    pasos().push_back([&](qdlog d) { elige(d, IT_DGEDPIEZ_FAMILIA, DEFPERF_FAMILIA_CONFORMADO); });
    pasos().push_back([&](qdlog d) {
        pregunta = textos(d);
        dlg_TerminaDlog(0);   // closed: no
    });
    pasos().push_back([&](qdlog d) {
        familia = pop_GetSeleccion(d, IT_DGEDPIEZ_FAMILIA);
        dlg_TerminaDlog(0);
    });
    edita(DGEDPIEZ_SECCION_CONSTANTE);
    EXPECT_NE(pregunta.find("esa familia"), std::string::npos) << pregunta;
    EXPECT_EQ(familia, DEFPERF_FAMILIA_LAMINADO);
}

// The preview of a member without length takes the mean separation.
TEST_F(EditorPieza, VistaSinLongitudSeparacionMedia)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    miembro_metalico_t *m = pzmetstr_crea_de_series(PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA, series, 0, 0, NULL,
                                                    NULL, separvar_crea(0.1, 0.3), NULL, NULL, NULL,
                                                    uniongen_crea(UNIONGEN_SOLO_EXTREMOS, 0.0), NULL, NULL, NULL);
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(dgedpiez_posicion_vista(m, nullptr), 0.0);
    EXPECT_NEAR(m->separacion->separacion_inicial, 0.2, 1e-12);
    EXPECT_NEAR(m->separacion->separacion_final, 0.2, 1e-12);
    const double L = 6.0;
    EXPECT_DOUBLE_EQ(dgedpiez_posicion_vista(m, &L), 3.0);
    pzmetstr_libera(m);
}

/* ---------------------------------------------------------------- the panels */

TEST_F(EditorPieza, LosaAnchosEInteraccionParcial)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    const int16_t L0 = IT_DGEDPIEZ_LOSA;
    double efectivo_estrecho = 0, efectivo_rehusado = 0, fraccion = 0;
    bool fraccion_visible = true;
    pasos().push_back([&](qdlog d) {
        tipo(d, PIEZAMET_SIMPLE_CON_LOSA_HORMIGON);
        teclea(d, L0 + DGCARPLH_ANCHO, "1.5");                // below the effective width 2
        efectivo_estrecho = par(d)->lh.ancho_efectivo;
        teclea(d, L0 + DGCARPLH_ANCHO_EFECTIVO, "1.8");        // wider than the slab
        efectivo_rehusado = valor(d, L0 + DGCARPLH_ANCHO_EFECTIVO);
        marca(d, L0 + DGCARPLH_PARCIAL, true);
        teclea(d, L0 + DGCARPLH_FRACCION, "0.5");
        marca(d, L0 + DGCARPLH_PARCIAL, false);
        fraccion = par(d)->lh.fraccion_accion_compuesta;
        fraccion_visible = visible(d, L0 + DGCARPLH_FRACCION);
        dlg_TerminaDlog(1);
    });
    EXPECT_TRUE(edita(DGEDPIEZ_SECCION_CONSTANTE)) << mensajes;
    EXPECT_DOUBLE_EQ(efectivo_estrecho, 1.5);
    EXPECT_DOUBLE_EQ(efectivo_rehusado, 1.5);
    EXPECT_NE(mensajes.find(catalogo(103)), std::string::npos) << mensajes;
    EXPECT_EQ(fraccion, 1.0);
    EXPECT_FALSE(fraccion_visible);
    ASSERT_NE(pieza->losa, nullptr);
    EXPECT_DOUBLE_EQ(pieza->losa->ancho, 1.5);
    EXPECT_DOUBLE_EQ(pieza->losa->ancho_efectivo, 1.5);
    EXPECT_EQ(pieza->losa->fraccion_accion_compuesta, 1.0);
}

// Batten plates of a plate series in a job without one: the kind stays
// generic and question 10 is asked (answered no).
TEST_F(EditorPieza, PresillasSinSeriesDePlatabandas)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    const int16_t P0 = IT_DGEDPIEZ_PRESILLAS;
    std::string pregunta;
    int16_t seleccion = -1;
    uint16_t tipo_presilla = 9;
    pasos().push_back([&](qdlog d) {
        tipo(d, PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS);
        elige(d, P0 + DGCARPPR_TIPO, PRESILLA_DE_SERIE_PLATABANDAS);
    });
    pasos().push_back([&](qdlog d) {
        pregunta = textos(d);
        dlg_TerminaDlog(0);   // closed: no
    });
    pasos().push_back([&](qdlog d) {
        seleccion = pop_GetSeleccion(d, P0 + DGCARPPR_TIPO);
        tipo_presilla = par(d)->pr.tipo;
        dlg_TerminaDlog(0);
    });
    edita(DGEDPIEZ_TODAS_OPCIONES);
    EXPECT_NE(pregunta.find("No hay series de"), std::string::npos) << pregunta;
    EXPECT_EQ(seleccion, PRESILLA_GENERICA);
    EXPECT_EQ(tipo_presilla, PRESILLA_GENERICA);
}

// A flange plate of half the channel depth is refused (text 50) and the old
// thickness comes back.
TEST_F(EditorPieza, PlatabandaDemasiadoGruesa)
{
    pon_series({{DEFPERF_CANAL_LAMINADA, "UPN"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    ASSERT_NE(pieza, nullptr);
    const serie_t *s = (const serie_t *)arr_GetPuntero(series, 0);
    array_t *datos = datos_por_defecto(s->tipo_perfil);
    const double canto = defperf_valor_dato_real(s->tipo_perfil, datos, DATPERF_CANTO);
    arr_Destruir(datos);
    const int16_t U0 = IT_DGEDPIEZ_PLATABANDA;
    double espesor = 0, mostrado = 0;
    pasos().push_back([&](qdlog d) {
        tipo(d, PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA);
        teclea(d, U0 + DGCARPPU_ESPESOR, std::to_string(0.5 * canto * 1000.0));
        espesor = par(d)->pu.espesor;
        mostrado = valor(d, U0 + DGCARPPU_ESPESOR);
        dlg_TerminaDlog(0);
    });
    edita(DGEDPIEZ_SECCION_CONSTANTE);
    EXPECT_DOUBLE_EQ(espesor, 0.01);
    EXPECT_DOUBLE_EQ(mostrado, 10.0);
    EXPECT_NE(mensajes.find(catalogo(50)), std::string::npos) << mensajes;
}

// The separation of a channel box with flange plates: 5 mm at the start
// cannot be entered in modes 1 and 2; in mode 0 it is undone with text 56
// when the end is below 10 mm too; in mode 1 the end follows the start.
TEST_F(EditorPieza, SeparacionesPorModo)
{
    pon_series({{DEFPERF_CANAL_LAMINADA, "UPN"}});
    const int16_t S0 = IT_DGEDPIEZ_SEPARACION;
    struct Caso {
        int modo;
        const char *final;   // typed at the end first (mode 0)
        double inicial_esperada;
        bool aviso56;
    };
    const Caso casos[] = {{DGEDPIEZ_SECCION_CONSTANTE, nullptr, 0.1, false},
                          {DGEDPIEZ_SIN_LONGITUD, nullptr, 0.1, false},
                          {DGEDPIEZ_TODAS_OPCIONES, "8", 0.1, true},
                          {DGEDPIEZ_TODAS_OPCIONES, "20", 0.005, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        if (pieza != nullptr) pzmetstr_libera(pieza);
        pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
        double inicial = -1, final = -1;
        pasos().push_back([&](qdlog d) {
            tipo(d, PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA);
            if (c.final != nullptr) teclea(d, S0 + DGCARP_PAR_FINAL, c.final);
            teclea(d, S0 + DGCARP_PAR_INICIAL, "5");
            inicial = par(d)->sv.inicial;
            final = par(d)->sv.final;
            dlg_TerminaDlog(0);
        });
        edita(c.modo);
        EXPECT_NEAR(inicial, c.inicial_esperada, 1e-9);
        if (c.modo == DGEDPIEZ_SECCION_CONSTANTE) {
            EXPECT_DOUBLE_EQ(final, inicial);
        }
        EXPECT_EQ(mensajes.find("no puede ser menor") != std::string::npos, c.aviso56) << mensajes;
    }
}

// Haunch percentages on a 5 m member: 60 + 40 pass, 60 + 45 are refused
// (51 at the top, 52 at the bottom); 20 % switched to a length shows 1000 mm.
TEST_F(EditorPieza, CartelasPorcentajesYUnidad)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    const int16_t C0 = IT_DGEDPIEZ_CARTELAS;
    auto extremo = [&](int e, int d) { return (int16_t)(C0 + e * DGCARPCA_ITEMS_EXTREMO + d); };
    double sup_final = 0, inf_final = 0, longitud_mm = 0;
    bool marcada = false;
    pasos().push_back([&](qdlog d) {
        tipo(d, PIEZAMET_SIMPLE_CON_CARTELAS);
        // top: 60 at the start, 40 at the end
        dlg_SetTextoItem(d, it(d, extremo(DGCARPCA_INI_SUP, DGCARPCA_VALOR)), "60");
        marca(d, extremo(DGCARPCA_INI_SUP, DGCARPCA_MARCA), true);
        dlg_SetTextoItem(d, it(d, extremo(DGCARPCA_FIN_SUP, DGCARPCA_VALOR)), "40");
        marca(d, extremo(DGCARPCA_FIN_SUP, DGCARPCA_MARCA), true);
        teclea(d, extremo(DGCARPCA_FIN_SUP, DGCARPCA_VALOR), "45");   // 105 %: refused
        sup_final = par(d)->ca.e[DGCARPCA_FIN_SUP].valor;
        // bottom: 60, then an end of 45 marked: refused and unmarked again
        dlg_SetTextoItem(d, it(d, extremo(DGCARPCA_INI_INF, DGCARPCA_VALOR)), "60");
        marca(d, extremo(DGCARPCA_INI_INF, DGCARPCA_MARCA), true);
        dlg_SetTextoItem(d, it(d, extremo(DGCARPCA_FIN_INF, DGCARPCA_VALOR)), "40");
        marca(d, extremo(DGCARPCA_FIN_INF, DGCARPCA_MARCA), true);
        teclea(d, extremo(DGCARPCA_FIN_INF, DGCARPCA_VALOR), "45");
        inf_final = par(d)->ca.e[DGCARPCA_FIN_INF].valor;
        // 20 % to a length
        teclea(d, extremo(DGCARPCA_INI_INF, DGCARPCA_VALOR), "20");
        radio(d, extremo(DGCARPCA_INI_INF, DGCARPCA_LONGITUD));
        longitud_mm = valor(d, extremo(DGCARPCA_INI_INF, DGCARPCA_VALOR));
        marcada = dlg_ItemMarcado(it(d, extremo(DGCARPCA_FIN_SUP, DGCARPCA_MARCA)));
        dlg_TerminaDlog(1);
    });
    EXPECT_TRUE(edita(DGEDPIEZ_TODAS_OPCIONES)) << mensajes;
    EXPECT_DOUBLE_EQ(sup_final, 40.0);
    EXPECT_DOUBLE_EQ(inf_final, 40.0);
    EXPECT_NE(mensajes.find(catalogo(51)), std::string::npos) << mensajes;
    EXPECT_NE(mensajes.find(catalogo(52)), std::string::npos) << mensajes;
    EXPECT_NEAR(longitud_mm, 1000.0, 1e-9);
    EXPECT_TRUE(marcada);
    ASSERT_NE(pieza->cartelas, nullptr);
    EXPECT_EQ(pieza->cartelas->tipo_ini_sup, cartela_PORCENTAJE);
    EXPECT_DOUBLE_EQ(pieza->cartelas->dato_ini_sup, 60.0);
    EXPECT_EQ(pieza->cartelas->tipo_ini_inf, cartela_LONGITUD);
    EXPECT_NEAR(pieza->cartelas->dato_ini_inf, 1.0, 1e-9);
}

// Without a member length a present end with no value becomes 1 m or 10 %.
TEST(PanelCartelas, ModoSinLongitudNormaliza)
{
    struct Caso {
        uint16_t tipo;
        double valor, esperado;
    };
    const Caso casos[] = {{cartela_LONGITUD, 0.0, 1.0},
                          {cartela_PORCENTAJE, 0.0, 10.0},
                          {cartela_LONGITUD, 0.5, 0.5},
                          {cartela_PORCENTAJE, 30.0, 30.0},
                          {cartela_SIN_CARTELA, 0.0, 0.0}};
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(dgcarpca_normaliza_dato(c.tipo, c.valor), c.esperado) << c.tipo;
    dgcarpca_valores_t v = {};
    v.e[DGCARPCA_INI_SUP] = {CIERTO, FALSO, 0.0};
    v.e[DGCARPCA_INI_INF] = {CIERTO, CIERTO, 0.0};
    cartelas_t *c = dgcarpca_crea(DEFPERF_DOBLETE_LAMINADA, PIEZAMET_SIMPLE_CON_CARTELAS, DGEDPIEZ_SIN_LONGITUD, NULL, &v);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->tipo_ini_sup, cartela_LONGITUD);
    EXPECT_DOUBLE_EQ(c->dato_ini_sup, 1.0);
    EXPECT_EQ(c->tipo_ini_inf, cartela_PORCENTAJE);
    EXPECT_DOUBLE_EQ(c->dato_ini_inf, 10.0);
    EXPECT_EQ(c->tipo_fin_sup, cartela_SIN_CARTELA);
    cartela_libera(c, NULL);
}

}   // namespace

namespace {

// The series button opens the series manager on the job's series: a
// series copied there under a new name and the manager accepted, the job
// holds it even when the member editor is then cancelled.
TEST_F(EditorPieza, SerieCopiadaEnElGestorDesdeElEditor)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    bool modificadas = false;
    pasos().push_back([&](qdlog d) { it(d, IT_DGEDPIEZ_SERIES)->func(d, it(d, IT_DGEDPIEZ_SERIES), nullptr); });
    pasos().push_back([&](qdlog d) {
        array_t *c = arr_Crear(0, elem_U_LONG, 0);
        for (uint32_t v : {0u, (uint32_t)DEFPERF_FAMILIA_LAMINADO, 0u}) arr_AnyadirULong(c, v);
        dgseries_selecciona(c);
        arr_Destruir(c);
        dgseries_item(d, it(d, IT_DGSERIES_COPIAR), nullptr);
    });
    pasos().push_back([&](qdlog d) {   // the copy's header: its new name
        dlg_SetTextoItem(d, it(d, IT_DGEDSER_NOMBRE), "HEB2");
        dlg_TerminaDlog(1);
    });
    pasos().push_back([&](qdlog) { dlg_TerminaDlog(1); });   // the manager accepted
    std::string aviso;
    pasos().push_back([&](qdlog d) {   // the copy's profile names in two series: its second button, go on
        aviso = textos(d);
        std::vector<qitem> b;
        for (qitem i = d->primerItem; i != nullptr; i = i->siguiente)
            if (i->tipo == _BotonOK || i->tipo == _BotonCancel || i->tipo == _Boton) b.push_back(i);
        if (b.size() < 2 || b[1]->tipo != _Boton) {
            ADD_FAILURE() << aviso;
            dlg_TerminaDlog(0);
            return;
        }
        b[1]->func(d, b[1], nullptr);
    });
    pasos().push_back([&](qdlog d) {
        modificadas = par(d)->series_modificadas != FALSO;
        dlg_TerminaDlog(0);
    });
    BOOL modificado = CIERTO;
    EXPECT_FALSE(edita(DGEDPIEZ_SECCION_CONSTANTE, &modificado));
    EXPECT_FALSE(modificado);
    EXPECT_TRUE(modificadas);
    ASSERT_EQ(arr_GetNumElementos(series), 2u) << mensajes;
    EXPECT_STREQ(((const serie_t *)arr_GetPuntero(series, 1))->nombre, "HEB2");
    EXPECT_NE(aviso.find("HEB2"), std::string::npos) << aviso;
}

/* ---------------------------------------------------------------- the enlarged profile and the pictures */

// The plan view of the enlarged profile (item 2 of the plan-view dialog).
mui_t *vista_ampliada(qdlog d) { return mui_Busca(dlg_GetItem(d, 2)); }

// A drawing point of the enlarged view in the dialog's pixels.
void a_pixels(qdlog d, double *x, double *y)
{
    mui_estado_t g;
    mui_ActivaEscala(vista_ampliada(d), &g);
    e0_PuntoAPixels(x, y);
    *x = (double)std::lround(*x);
    *y = (double)(d_YSIZE() - 1 - std::lround(*y));
    mui_RestauraEscala(vplan_salida_pantalla_actual(), &g);
}

// A click with the select button on the enlarged view at the middle of the
// reference line of datum tipo_dato's dimension.
void pulsa_cota_ampliada(qdlog d, uint16_t tipo, const array_t *datos, int tipo_dato)
{
    array_t *cotas = dibperf_cotas_perfil(tipo, datos);
    const cota_t *c = (const cota_t *)arr_GetPuntero(cotas, defperf_indice_tipo_dato_real(tipo, tipo_dato));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (c != nullptr) dibperf_segmento_referencia(c, &x1, &y1, &x2, &y2);
    arr_DestruirPunteros(cotas, dibperf_libera_cota);
    double x = (x1 + x2) / 2, y = (y1 + y2) / 2;
    a_pixels(d, &x, &y);
    qitem vista = dlg_GetItem(d, 2);
    evento_t e{};
    e.posicion = uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16);
    e.boton = '1';
    e.tipo = _EVT_MOUSE;
    vista->func(d, vista, &e);
}

bool es_caja_edicion(qdlog d) { return d != nullptr && d->titulo != nullptr && std::string(d->titulo) == "~"; }

// A value in metres typed in millimetres into the in-place editor and confirmed.
void escribe_mm(qdlog d, double metros)
{
    char v[32];
    std::snprintf(v, sizeof v, "%g", metros * 1000.);
    dlg_SetTextoItem(d, d->primerItem, v);
    plat_entrada_tecla(PLAT_VK_RETURN);
}

// Whether any pixel within 2 of (x, y) differs from fondo.
bool tinta_cerca(qdlog d, double x, double y, plat_color_t fondo)
{
    for (int dy = -2; dy <= 2; dy++)
        for (int dx = -2; dx <= 2; dx++)
            if (prueba_pixel_dialogo(d, (int)x + dx, (int)y + dy) != fondo) return true;
    return false;
}

// A click on the profile drawing of an independent built-up I opens it
// enlarged, titled with text 69, its outline drawn there; a click on the
// depth's dimension edits it in place.  A cancelled view keeps the working
// profile; an accepted one hands the new depth to it, and the member
// accepted then carries it.
TEST_F(EditorPieza, PerfilAmpliadoEditaUnaCotaDelIndependiente)
{
    bibperf_graba_biblioteca_actual(NULL);   // no series: an independent profile
    const uint16_t t = DEFPERF_DOBLETE_ARMADA;
    double h0 = 0, h_cancelado = 0, h_aceptado = 0;
    std::string titulo;
    bool contorno = false, hueco = true, caja = false;
    array_t *datos = nullptr;
    auto abre_vista = [&](qdlog d) {
        if (datos != nullptr) arr_Destruir(datos);
        datos = arr_Copiar(par(d)->perfil->datos_perfil);
        qitem dibujo = it(d, IT_DGEDPIEZ_DIBUJO);
        dibujo->func(d, dibujo, nullptr);   // modal: the view's steps run inside
    };
    auto edita_canto = [&](qdlog d) { pulsa_cota_ampliada(d, t, datos, DATPERF_CANTO); };
    // first the view cancelled after an edit
    pasos().push_back([&](qdlog d) {
        h0 = defperf_valor_dato_real(t, par(d)->perfil->datos_perfil, DATPERF_CANTO);
        abre_vista(d);
    });
    pasos().push_back([&](qdlog) {});   // the view's first painting
    pasos().push_back([&](qdlog d) { edita_canto(d); });
    pasos().push_back([&](qdlog d) {
        caja = es_caja_edicion(d);
        escribe_mm(d, h0 + 0.02);
    });
    pasos().push_back([&](qdlog) { dlg_TerminaDlog(0); });
    pasos().push_back([&](qdlog d) {
        h_cancelado = defperf_valor_dato_real(t, par(d)->perfil->datos_perfil, DATPERF_CANTO);
        abre_vista(d);
    });
    // then accepted, with the outline looked at in the view
    pasos().push_back([&](qdlog) {});
    pasos().push_back([&](qdlog d) {
        titulo = d->titulo != nullptr ? d->titulo : "";
        const double b = defperf_valor_dato_real(t, datos, DATPERF_ANCHO_ALA);
        const double e1 = defperf_valor_dato_real(t, datos, DATPERF_ESPESOR_ALA);
        const double hh = defperf_valor_dato_real(t, datos, DATPERF_CANTO);
        double gx = b / 8, gy = e1 + (hh - 2 * e1) / 2;   // between the flanges, beside the web
        double bx = b / 4, by = 0;                         // on the bottom edge
        a_pixels(d, &gx, &gy);
        a_pixels(d, &bx, &by);
        const plat_color_t fondo = prueba_pixel_dialogo(d, (int)gx, (int)gy);
        hueco = tinta_cerca(d, gx, gy, fondo);
        contorno = tinta_cerca(d, bx, by, fondo);
        edita_canto(d);
    });
    pasos().push_back([&](qdlog d) { escribe_mm(d, h0 + 0.03); });
    pasos().push_back([&](qdlog) { dlg_TerminaDlog(1); });
    pasos().push_back([&](qdlog d) {
        h_aceptado = defperf_valor_dato_real(t, par(d)->perfil->datos_perfil, DATPERF_CANTO);
        dlg_TerminaDlog(1);
    });
    EXPECT_TRUE(edita(DGEDPIEZ_SECCION_CONSTANTE)) << mensajes;
    if (datos != nullptr) arr_Destruir(datos);
    EXPECT_TRUE(caja) << "no in-place editor on the depth";
    EXPECT_DOUBLE_EQ(h_cancelado, h0);
    EXPECT_EQ(titulo, catalogo(69));
    EXPECT_TRUE(contorno) << "the bottom edge not drawn";
    EXPECT_FALSE(hueco) << "ink between the flanges";
    EXPECT_NEAR(h_aceptado, h0 + 0.03, 1e-9);
    ASSERT_NE(pieza, nullptr);
    EXPECT_EQ(pieza->perfil->tipo_datos_perfil, DESCPERF_INDEPENDIENTE);
    EXPECT_NEAR(defperf_valor_dato_real(t, pieza->perfil->datos_perfil, DATPERF_CANTO), h0 + 0.03, 1e-9);
}

// A channel box with flange plates: a depth edited in the enlarged view
// that leaves the plate thicker than 0.4 of it is refused with text 50 and
// the working profile kept, so the member accepted then keeps its depth.
TEST_F(EditorPieza, PerfilAmpliadoNoDejaLaPlatabandaDemasiadoGruesa)
{
    const uint16_t t = DEFPERF_CANAL_TECNOSTEEL_CONFORMADO;
    array_t *datos = datos_por_defecto(t);
    const double h0 = defperf_valor_dato_real(t, datos, DATPERF_CANTO);
    cajon_con_platabanda(datos, 0.39 * h0);
    ASSERT_NE(pieza, nullptr);
    double h_despues = 0;
    pasos().push_back([&](qdlog d) {
        qitem dibujo = it(d, IT_DGEDPIEZ_DIBUJO);
        dibujo->func(d, dibujo, nullptr);
    });
    pasos().push_back([&](qdlog) {});
    pasos().push_back([&](qdlog d) { pulsa_cota_ampliada(d, t, datos, DATPERF_CANTO); });
    pasos().push_back([&](qdlog d) { escribe_mm(d, 0.95 * h0); });   // the plate 0.41 of it
    pasos().push_back([&](qdlog) { dlg_TerminaDlog(1); });
    pasos().push_back([&](qdlog d) {
        h_despues = defperf_valor_dato_real(t, par(d)->perfil->datos_perfil, DATPERF_CANTO);
        dlg_TerminaDlog(1);
    });
    EXPECT_TRUE(edita(DGEDPIEZ_SECCION_CONSTANTE)) << mensajes;
    arr_Destruir(datos);
    EXPECT_NE(mensajes.find(catalogo(50)), std::string::npos) << mensajes;
    EXPECT_DOUBLE_EQ(h_despues, h0);
    ASSERT_NE(pieza, nullptr);
    EXPECT_DOUBLE_EQ(defperf_valor_dato_real(t, pieza->perfil->datos_perfil, DATPERF_CANTO), h0);
    ASSERT_NE(pieza->platabanda, nullptr);
    EXPECT_NEAR(pieza->platabanda->espesor, 0.39 * h0, 1e-12);
}

// Accepting with a profile that no longer holds the flange plate (here the
// working profile made shallower behind the panels' backs, as a shallower
// profile chosen after the plate was set) says text 50 and keeps the
// dialog open; cancelled then, the member is unchanged.
TEST_F(EditorPieza, AceptarConLaPlatabandaDemasiadoGruesaNoCierra)
{
    const uint16_t t = DEFPERF_CANAL_TECNOSTEEL_CONFORMADO;
    array_t *datos = datos_por_defecto(t);
    const double h0 = defperf_valor_dato_real(t, datos, DATPERF_CANTO);
    cajon_con_platabanda(datos, 0.39 * h0);
    ASSERT_NE(pieza, nullptr);
    bool abierto = false;
    pasos().push_back([&](qdlog d) {
        array_t *w = par(d)->perfil->datos_perfil;
        arr_SetDouble(w, defperf_indice_tipo_dato_real(t, DATPERF_CANTO), 0.95 * h0);
        dlg_TerminaDlog(1);
    });
    pasos().push_back([&](qdlog d) {
        abierto = d != nullptr && par(d) != nullptr;
        dlg_TerminaDlog(0);
    });
    EXPECT_FALSE(edita(DGEDPIEZ_SECCION_CONSTANTE)) << mensajes;
    arr_Destruir(datos);
    EXPECT_TRUE(abierto);
    EXPECT_NE(mensajes.find(catalogo(50)), std::string::npos) << mensajes;
    ASSERT_NE(pieza, nullptr);
    EXPECT_DOUBLE_EQ(defperf_valor_dato_real(t, pieza->perfil->datos_perfil, DATPERF_CANTO), h0);
}

// A series profile enlarged is titled with text 70 and only shown: a click
// on a dimension edits nothing, and the member keeps its series profile.
TEST_F(EditorPieza, PerfilDeSerieAmpliadoSoloSeMuestra)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    pieza = pzmetstr_crea_de_series_por_defecto(series, nullptr);
    const uint16_t t = DEFPERF_DOBLETE_LAMINADA;
    array_t *datos = arr_Copiar(((const serie_t *)arr_GetPuntero(series, 0))->datos_reales);
    std::string titulo;
    bool caja = true;
    pasos().push_back([&](qdlog d) {
        qitem dibujo = it(d, IT_DGEDPIEZ_DIBUJO);
        dibujo->func(d, dibujo, nullptr);
    });
    pasos().push_back([&](qdlog) {});
    pasos().push_back([&](qdlog d) {
        titulo = d->titulo != nullptr ? d->titulo : "";
        pulsa_cota_ampliada(d, t, datos, DATPERF_CANTO);
    });
    pasos().push_back([&](qdlog d) {
        caja = es_caja_edicion(d);
        dlg_TerminaDlog(1);
    });
    pasos().push_back([&](qdlog) { dlg_TerminaDlog(0); });
    EXPECT_FALSE(edita(DGEDPIEZ_SECCION_CONSTANTE));
    arr_Destruir(datos);
    EXPECT_EQ(titulo, catalogo(70));
    EXPECT_FALSE(caja);
    EXPECT_EQ(pieza->perfil->tipo_datos_perfil, DESCPERF_DE_SERIES);
}

// Mode 0 shows the two buckling pictures, loaded from their files, with
// their help texts (and the drawing's); the other modes hide them.
TEST_F(EditorPieza, DibujosDePandeoSoloConTodasLasOpciones)
{
    pon_series({{DEFPERF_DOBLETE_LAMINADA, "HEB"}});
    struct Visto {
        bool visible[2] = {false, false};
        int16_t ancho[2] = {0, 0}, alto[2] = {0, 0};
        bool ayuda[3] = {false, false, false};
    };
    Visto modo0, modo1;
    auto mira = [&](Visto &v) {
        pasos().push_back([&v](qdlog d) {
            const int16_t ids[2] = {IT_DGEDPIEZ_PANDEO_LATERAL, IT_DGEDPIEZ_PANDEO_FLEXION};
            for (int k = 0; k < 2; k++) {
                v.visible[k] = visible(d, ids[k]);
                const mmn_t *m = bmc_ImagenDeItem(it(d, ids[k]));
                if (m != nullptr) {
                    v.ancho[k] = m->dimx;
                    v.alto[k] = m->dimy;
                }
            }
            v.ayuda[0] = hlp_TieneAyuda(d, IT_DGEDPIEZ_DIBUJO) != FALSO;
            v.ayuda[1] = hlp_TieneAyuda(d, ids[0]) != FALSO;
            v.ayuda[2] = hlp_TieneAyuda(d, ids[1]) != FALSO;
            dlg_TerminaDlog(0);
        });
    };
    mira(modo0);
    edita(DGEDPIEZ_TODAS_OPCIONES);
    mira(modo1);
    edita(DGEDPIEZ_SECCION_CONSTANTE);
    for (int k = 0; k < 2; k++) {
        EXPECT_TRUE(modo0.visible[k]) << k;
        EXPECT_EQ(modo0.ancho[k], 96) << k;
        EXPECT_EQ(modo0.alto[k], 40) << k;
        EXPECT_FALSE(modo1.visible[k]) << k;
    }
    for (bool a : modo0.ayuda) EXPECT_TRUE(a);
}

}   // namespace
