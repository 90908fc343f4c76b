// Tests of the steel types of a job driven item by item: the "Idem"
// cascades of the slots, slot 0 through the steels usable in columns on
// both tabs, the beam series chosen per tab, the foundation tab's hidden
// slots, the buttons not built yet, and the dialog reached from the
// general data.
#include "dlgtipac.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "convers.h"
#include "bmpmmn.h"
#include "datmater.h"
#include "dgdatgen.h"
#include "dgserie.h"
#include "dxcolor.h"
#include "listaitm.h"
#include "guion.h"
#include "hseries.h"
#include "obra.h"
#include "obramat.h"
#include "opccalc.h"
#include "plat_dibujo.h"
#include "plat_entrada.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "popupitm.h"
#include "prueba_grupos_obra.h"
#include "utilbmp.h"
#include "zonas.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class TiposAcero : public PruebaGuion {
protected:
    void SetUp() override
    {
        PruebaGuion::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
        // the images of the series list's buttons
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
        for (const char *f : {"BTO", "BTO16", "BTO32", "BTO48", "BTO64", "BTO16A", "BTO32A", "BTO48A", "BTO64A"})
            std::filesystem::copy_file(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/BRALDEN" /
                                           (std::string(f) + ".MMN"),
                                       unidad.en("usr/VELK/BRALDEN/" + std::string(f) + ".MMN"),
                                       std::filesystem::copy_options::overwrite_existing);
        dlgtipac_pon_observador(guion_responde);
        dgserie_pon_observador(guion_responde);
        dgdatgen_pon_observador(guion_responde);
        conv_carga_textos();
        obra_crea(&o, CIERTO, FALSO);
        prueba_grupo_de_plantas(&o, 1);
        o.nombre = cad_duplica("\\usr\\VELK\\Q8W\\DATOS\\CASA.Q8E");
        o.titulo_1 = cad_duplica("Casa");
        ASSERT_GE(DatMater.numAceros, 3);
        for (uint16_t i = 0; i < DatMater.numAceros; i++) todos.push_back(i);
    }
    void TearDown() override
    {
        dlgtipac_pon_observador(nullptr);
        dgserie_pon_observador(nullptr);
        dgdatgen_pon_observador(nullptr);
        conv_libera_textos();
        obra_libera(&o);
        PruebaGuion::TearDown();
    }
    static std::string texto(qdlog d, int16_t id)
    {
        const char *t = dlg_GetTextoItem(dlg_GetItem(d, id));
        return t != nullptr ? t : "";
    }
    // Slot k's button clicked and its list moved from entry desde to hasta
    // (hasta -1: closed without a choice).
    static void elige(qdlog d, int slot, int desde, int hasta)
    {
        qitem pop = dlg_GetItem(d, slot == 0 ? 8 : 1);
        if (hasta < 0) {
            plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_ESCAPE, 0);
        } else {
            for (int k = desde; k < hasta; k++) plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
            for (int k = hasta; k < desde; k++) plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_UP, 0);
            plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_RETURN, 0);
        }
        qitem it = dlg_GetItem(d, (int16_t)(11 + slot));
        it->func(d, it, nullptr);
    }
    // A click of the select button (boton '1') or another one on item id.
    static void pulsa(qdlog d, int16_t id, char boton = '1')
    {
        qitem it = dlg_GetItem(d, id);
        evento_t e{};
        e.tipo = _EVT_MOUSE;
        e.boton = boton;
        it->func(d, it, &e);
    }
    static void pestana(qdlog d, int16_t t)
    {
        pop_SetSeleccion(d, 3, t);
        qitem it = dlg_GetItem(d, 3);
        it->func(d, it, nullptr);
    }
    static void serie(qdlog d, int16_t s)
    {
        pop_SetSeleccion(d, 6, s);
        qitem it = dlg_GetItem(d, 6);
        it->func(d, it, nullptr);
    }
    // The five steels of a series: top, bottom, montage, skin, stirrups.
    static std::vector<uint16_t> cinco(const serie_vigas_t &s)
    {
        return {s.acero_neg_vigas.indice, s.acero_pos_vigas.indice, s.acero_montaje_vigas.indice,
                s.acero_alma_vigas.indice, s.acero_estr_vigas.indice};
    }
    static void pon_cinco(serie_vigas_t &s, std::vector<uint16_t> v)
    {
        material_t *m[] = {&s.acero_neg_vigas, &s.acero_pos_vigas, &s.acero_montaje_vigas, &s.acero_alma_vigas,
                           &s.acero_estr_vigas};
        for (int k = 0; k < 5; k++) hseries_cambia_material(m[k], v[(size_t)k]);
    }
    // A second series appended to a list, a copy of its first.
    static void otra_serie(lista_series_vigas_t &l)
    {
        l.serie = (serie_vigas_t *)mem_realloc(l.serie, (l.numSeries + 1u) * sizeof(serie_vigas_t));
        hseries_copia_serie(&l.serie[l.numSeries], &l.serie[0]);
        l.numSeries++;
    }
    int16_t corre() { return dlgtipac_tipos_acero(&o, (uint16_t)todos.size(), todos.data()); }
    obra_t o;
    std::vector<uint16_t> todos;
};

// Slot 2 over five equal steels changes all five; with the montage steel
// different only the top and bottom ones; the rows below show "Idem", slot
// 11 never does.  The job holds the choice at once and after the end.
TEST_F(TiposAcero, CascadasDelArmadoDeVigas)
{
    struct Caso {
        std::vector<uint16_t> antes, despues;
        std::vector<std::string> filas;   // items 13 to 17
    };
    const Caso casos[] = {
        {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {"A", "Idem", "Idem", "Idem", "Idem"}},
        {{0, 0, 2, 0, 0}, {1, 1, 2, 0, 0}, {"A", "Idem", "C", "B", "Idem"}},
    };
    const std::string N[] = {DatMater.acero[1].nombre, DatMater.acero[2].nombre, DatMater.acero[0].nombre};
    hseries_cambia_material(&o.acero_estr_pilares, 2);   // slot 2 never "Idem" of the ties
    for (const Caso &c : casos) {
        pon_cinco(o.datosRes.VigasNormales.serie[0], c.antes);
        const std::vector<uint16_t> cim = cinco(o.datosRes.VigasCimentacion.serie[0]);
        std::vector<std::string> filas;
        std::vector<uint16_t> durante;
        std::string primera;
        guion({[&](qdlog d) {
            elige(d, 2, 0, 1);
            durante = cinco(o.datosRes.VigasNormales.serie[0]);
            for (int16_t id = 13; id <= 17; id++) filas.push_back(texto(d, id));
            primera = texto(d, 11);
            dlg_TerminaDlog(1);
        }});
        EXPECT_EQ(corre(), 1);
        EXPECT_EQ(durante, c.despues);
        EXPECT_EQ(cinco(o.datosRes.VigasNormales.serie[0]), c.despues);
        EXPECT_EQ(cinco(o.datosRes.VigasCimentacion.serie[0]), cim) << "the foundation tab is not touched";
        EXPECT_EQ(primera, DatMater.acero[o.acero_barras_pilares.indice].nombre);
        ASSERT_EQ(filas.size(), 5u);
        for (size_t k = 0; k < 5; k++) {
            const std::string &e = c.filas[k];
            EXPECT_EQ(filas[k], e == "A" ? N[0] : e == "B" ? N[2] : e == "C" ? N[1] : e) << k;
        }
        EXPECT_STREQ(o.datosRes.VigasNormales.serie[0].acero_neg_vigas.nombre, DatMater.acero[1].nombre);
    }
}

// Slot 0 picks from the steels usable in columns (positions in that list)
// and works on both tabs, carrying the ties along while they were equal;
// a list closed without a choice and a criteria page cancelled change
// nothing and the dialog answers 0.
TEST_F(TiposAcero, BarrasDePilaresEnLasDosPestanasYNadaSinEleccion)
{
    hseries_cambia_material(&o.acero_barras_pilares, 0);
    hseries_cambia_material(&o.acero_estr_pilares, 0);
    const std::vector<uint16_t> pilares = {0, 2};   // steel 1 not usable in columns
    std::string fila_cim[2];
    guion({[&](qdlog d) {
               elige(d, 0, 0, -1);
               elige(d, 5, o.datosRes.VigasNormales.serie[0].acero_alma_vigas.indice, -1);
               pulsa(d, 24);
               dlg_TerminaDlog(1);
           },
           cancela()});
    EXPECT_EQ(dlgtipac_tipos_acero(&o, 2, pilares.data()), 0);
    ASSERT_EQ(guion_titulos().size(), 2u);
    EXPECT_EQ(guion_titulos()[1], "Criterios de pilares");
    EXPECT_EQ(o.acero_barras_pilares.indice, 0);

    guion({[&](qdlog d) {
        elige(d, 0, 0, 1);   // position 1 of the column list: steel 2
        pestana(d, 1);
        fila_cim[0] = texto(d, 11);
        fila_cim[1] = texto(d, 12);
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dlgtipac_tipos_acero(&o, 2, pilares.data()), 1);
    EXPECT_EQ(o.acero_barras_pilares.indice, 2);
    EXPECT_EQ(o.acero_estr_pilares.indice, 2);
    EXPECT_STREQ(o.acero_barras_pilares.nombre, DatMater.acero[2].nombre);
    EXPECT_EQ(fila_cim[0], DatMater.acero[2].nombre);
    EXPECT_EQ(fila_cim[1], "Idem");
}

// A column steel that is not among those usable in columns (another code,
// an older file): slot 0's list opens without a selection and a choice
// from it takes a steel of the list, both tabs with it; never a position
// of -1.
TEST_F(TiposAcero, AceroDePilaresQueNoSirveParaPilares)
{
    hseries_cambia_material(&o.acero_barras_pilares, 1);
    const std::vector<uint16_t> pilares = {0, 2};
    int16_t seleccion = 5;
    std::string cim;
    guion({[&](qdlog d) {
        qitem pop = dlg_GetItem(d, 8);
        plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_ESCAPE, 0);
        pulsa(d, 11);
        seleccion = pop_GetSeleccion(d, 8);
        elige(d, 0, 0, 1);
        pestana(d, 1);
        cim = texto(d, 11);
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dlgtipac_tipos_acero(&o, 2, pilares.data()), 1);
    EXPECT_EQ(seleccion, -1);
    EXPECT_TRUE(o.acero_barras_pilares.indice == 0 || o.acero_barras_pilares.indice == 2) << o.acero_barras_pilares.indice;
    EXPECT_EQ(cim, DatMater.acero[o.acero_barras_pilares.indice].nombre);
}

// Each kind keeps its own chosen series: the series popup shows only for a
// kind of several series; the foundation tab hides the floor slots, which
// keep the normal values; a choice on one tab leaves the other's series
// alone.
TEST_F(TiposAcero, SeriesPorPestanaYFilasOcultas)
{
    otra_serie(o.datosRes.VigasNormales);
    pon_cinco(o.datosRes.VigasNormales.serie[0], {0, 0, 0, 0, 0});
    pon_cinco(o.datosRes.VigasNormales.serie[1], {0, 0, 0, 0, 0});
    pon_cinco(o.datosRes.VigasCimentacion.serie[0], {0, 0, 0, 0, 0});
    hseries_cambia_material(&o.acero_sup_forjados, 0);
    hseries_cambia_material(&o.acero_inf_forjados, 0);
    bool serie_normal = false, serie_cim = true, forjados_normal = false, forjados_cim = true;
    guion({[&](qdlog d) {
        serie_normal = dlg_ItemVisible(dlg_GetItem(d, 6));
        forjados_normal = dlg_ItemVisible(dlg_GetItem(d, 21)) && dlg_ItemVisible(dlg_GetItem(d, 22));
        serie(d, 1);
        elige(d, 2, 0, 1);        // normal series 1, top bars: steel 1
        pestana(d, 1);
        serie_cim = dlg_ItemVisible(dlg_GetItem(d, 6));
        forjados_cim = dlg_ItemVisible(dlg_GetItem(d, 21)) || dlg_ItemVisible(dlg_GetItem(d, 22));
        elige(d, 6, 0, 2);        // foundation series 0, stirrups: steel 2
        pestana(d, 0);
        elige(d, 10, 0, 2);       // floor top steel: steel 2, on both tabs
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(corre(), 1);
    EXPECT_TRUE(serie_normal);
    EXPECT_FALSE(serie_cim);
    EXPECT_TRUE(forjados_normal);
    EXPECT_FALSE(forjados_cim);
    EXPECT_EQ(cinco(o.datosRes.VigasNormales.serie[0]), (std::vector<uint16_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(cinco(o.datosRes.VigasNormales.serie[1]), (std::vector<uint16_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(cinco(o.datosRes.VigasCimentacion.serie[0]), (std::vector<uint16_t>{0, 0, 0, 0, 2}));
    EXPECT_EQ(o.acero_sup_forjados.indice, 2);
    EXPECT_EQ(o.acero_inf_forjados.indice, 2);
}

// From the general data: button 44 opens the steel types; a choice there
// is in the job and the general data's steel follows; with nothing chosen
// the job stays as it was.
TEST_F(TiposAcero, DesdeLosDatosGenerales)
{
    pon_cinco(o.datosRes.VigasNormales.serie[0], {0, 0, 0, 0, 0});
    std::vector<uint16_t> antes = cinco(o.datosRes.VigasNormales.serie[0]);
    std::string titulo;
    guion({[&](qdlog d) {
               qitem b = dlg_GetItem(d, 44);
               b->func(d, b, nullptr);
               dlg_TerminaDlog(1);
           },
           [&](qdlog d) {
               titulo = d->titulo != nullptr ? d->titulo : "";
               dlg_TerminaDlog(1);
           }});
    o.calculada = FALSO;
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_EQ(titulo, "Tipos de acero");
    EXPECT_EQ(cinco(o.datosRes.VigasNormales.serie[0]), antes);

    guion({[&](qdlog d) {
               qitem b = dlg_GetItem(d, 44);
               b->func(d, b, nullptr);
               dlg_TerminaDlog(1);
           },
           [&](qdlog d) {
               elige(d, 3, 0, 2);
               dlg_TerminaDlog(1);
           }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_EQ(cinco(o.datosRes.VigasNormales.serie[0]), (std::vector<uint16_t>{0, 2, 2, 2, 2}));

    // the uses now differ: the range button 19 shows and opens the same dialog
    bool rango = false;
    titulo.clear();
    guion({[&](qdlog d) {
               rango = dlg_ItemVisible(dlg_GetItem(d, 19));
               qitem b = dlg_GetItem(d, 19);
               b->func(d, b, nullptr);
               dlg_TerminaDlog(1);
           },
           [&](qdlog d) {
               titulo = d->titulo != nullptr ? d->titulo : "";
               dlg_TerminaDlog(1);
           }});
    EXPECT_EQ(dgdatgen_datos_generales(&o, nullptr), 1);
    EXPECT_TRUE(rango);
    EXPECT_EQ(titulo, "Tipos de acero");
    EXPECT_EQ(cinco(o.datosRes.VigasNormales.serie[0]), (std::vector<uint16_t>{0, 2, 2, 2, 2}));
}

// The beam series list: with one series delete only says #327#; add
// appends a series of colour 7 with the default name and selects series 0;
// copy duplicates the current one; delete removes it; a rename is stored.
TEST_F(TiposAcero, ListaDeSeries)
{
    lista_series_vigas_t &l = o.datosRes.VigasNormales;
    obra_pon_descripcion_serie(&l, 0, "Principal");
    std::vector<const char *> nombres;
    for (uint16_t i = 0; i < DatMater.numAceros; i++) nombres.push_back(DatMater.acero[i].nombre);
    std::vector<std::string> avisos, lineas;
    int16_t actual = -1;
    guion({[&](qdlog d) {
               pulsa(d, 3);   // delete the only one
               pulsa(d, 2);   // add
               pulsa(d, 4);   // copy series 0
               qitem it = dlg_GetItem(d, 1);
               actual = li_Lista(it)->edlin;
               for (int16_t k = 0; k < li_GetNumLineas(it); k++)
                   lineas.push_back(static_cast<const char *>(li_Lista(it)->funcDato(1, k, 0)));
               li_Lista(it)->funcCambio(1, 1, 0, (void *)"Zunchos  ");
               li_SetCeldaActual(it, 2, 0);
               it->func(d, it, nullptr);
               pulsa(d, 3);   // delete the copy
               dlg_TerminaDlog(1);
           },
           aviso(&avisos)});
    dgserie_series(&o, (uint16_t)nombres.size(), nombres.data(), FALSO);
    EXPECT_EQ(avisos, std::vector<std::string>{msg_texto(EP_RECURSOS, 327)});
    EXPECT_EQ(actual, 0);
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0].size(), 45u);
    EXPECT_EQ(lineas[0].substr(0, 10), "Principal ");
    EXPECT_EQ(lineas[2].substr(0, 10), "Principal ");
    ASSERT_EQ(l.numSeries, 2);
    EXPECT_STREQ(l.serie[0].descripcion, "Principal");
    EXPECT_STREQ(l.serie[1].descripcion, "Zunchos");
    EXPECT_EQ(l.serie[1].valor, DGSERIE_COLOR_NUEVA);
    EXPECT_NE(l.serie[1].tabla[SV_TABLA_INF], nullptr);
    EXPECT_EQ(o.datosRes.VigasCimentacion.numSeries, 1);
}

// The steels of a series: A, A, A, B, A with C chosen for the top bars give
// C, C, C, B, A, shown as C, Idem, Idem, B, A and written into the job.
TEST_F(TiposAcero, AcerosDeUnaSerie)
{
    pon_cinco(o.datosRes.VigasNormales.serie[0], {0, 0, 0, 1, 0});
    std::vector<const char *> nombres;
    for (uint16_t i = 0; i < DatMater.numAceros; i++) nombres.push_back(DatMater.acero[i].nombre);
    std::vector<std::string> textos;
    guion({[&](qdlog d) {
        qitem pop = dlg_GetItem(d, 18);
        for (int k = 0; k < 2; k++) plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
        plat_mensaje_publica(pop->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_RETURN, 0);
        pulsa(d, 5);
        for (int16_t id = 5; id <= 9; id++) textos.push_back(texto(d, id));
        dlg_TerminaDlog(1);
    }});
    dgserie_series(&o, (uint16_t)nombres.size(), nombres.data(), FALSO);
    const serie_vigas_t &s = o.datosRes.VigasNormales.serie[0];
    EXPECT_EQ(cinco(s), (std::vector<uint16_t>{2, 2, 2, 1, 0}));
    EXPECT_STREQ(s.acero_neg_vigas.nombre, DatMater.acero[2].nombre);
    EXPECT_EQ(textos, (std::vector<std::string>{nombres[2], "Idem", "Idem", nombres[1], nombres[0]}));
}

// Button 7 of the steel types opens the series of the active kind; a series
// added there makes the series pop-up appear on return.
TEST_F(TiposAcero, LaListaDeSeriesDesdeLosTiposDeAcero)
{
    bool antes = true, despues = false;
    guion({[&](qdlog d) {
               antes = dlg_ItemVisible(dlg_GetItem(d, 6));
               pestana(d, 1);
               pulsa(d, 7);
               despues = dlg_ItemVisible(dlg_GetItem(d, 6));
               dlg_TerminaDlog(1);
           },
           [&](qdlog d) {
               pulsa(d, 2);
               dlg_TerminaDlog(1);
           }});
    corre();
    EXPECT_FALSE(antes);
    EXPECT_TRUE(despues);
    EXPECT_EQ(o.datosRes.VigasCimentacion.numSeries, 2);
    EXPECT_EQ(o.datosRes.VigasNormales.numSeries, 1);
}

// The whole content of a file, or "(none)" when there is none.
std::string contenido(const std::filesystem::path &f)
{
    std::ifstream e(f, std::ios::binary);
    if (!e) return "(none)";
    return std::string(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
}

// The criteria buttons: a column page (24, the starters of the last span)
// and a beam page (28, symmetric top bars of one-span beams) edit the job's
// own options; a change asks "#381#": yes stores the code's installed
// options with the change, no leaves both installed files as they were.
// Accepted without a change, nothing is asked.  The steel result stays 0.
TEST_F(TiposAcero, CriteriosDeLaObraYOpcionesDeLaNorma)
{
    struct Caso {
        int16_t boton;
        bool cambia, guarda;
    };
    const Caso casos[] = {{24, true, false}, {24, true, true}, {28, true, false}, {28, true, true}, {28, false, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.boton * 10 + c.cambia * 2 + c.guarda);
        opcPil_t *pil = o.datosRes.opcPil;
        opcVigas_t *vig = o.datosRes.opcVigas;
        ASSERT_NE(pil, nullptr);
        ASSERT_NE(vig, nullptr);
        const int norma = o.normaHorm;
        char *fp = opccalc_nombre_opcpil(norma), *fv = opccalc_nombre_opcvigas(norma);
        const std::filesystem::path rutaPil = unidad.en(fp + 1), rutaVig = unidad.en(fv + 1);
        cad_libera(fp);
        cad_libera(fv);
        // the job's value starts as the code's installed one
        opcPil_t *defPil = opccalc_lee_opcpil(norma);
        opcVigas_t *defVig = opccalc_lee_opcvigas(norma, NULL);
        pil->cortar_esperas_ultimo_tramo = defPil->cortar_esperas_ultimo_tramo;
        vig->negativos_simetricos_un_tramo = defVig->negativos_simetricos_un_tramo;
        const BOOL esperas = defPil->cortar_esperas_ultimo_tramo, simetricos = defVig->negativos_simetricos_un_tramo;
        opccalc_libera_opcpil(defPil);
        opccalc_libera_opcvigas(defVig);
        const std::string antesPil = contenido(rutaPil), antesVig = contenido(rutaVig);
        const bool pilares = c.boton == 24;
        const BOOL nuevo = c.cambia ? !(pilares ? esperas : simetricos) : (pilares ? esperas : simetricos);
        std::vector<Accion> a = {[&](qdlog d) {
                                     pulsa(d, c.boton);
                                     dlg_TerminaDlog(1);
                                 },
                                 fila(pilares ? 3 : 1), marca(nuevo != 0), cancela()};
        if (c.cambia) a.push_back(c.guarda ? acepta() : cancela());
        guion_acciones().assign(a.begin(), a.end());
        guion_titulos().clear();
        EXPECT_EQ(corre(), 0);
        const size_t esperadas = c.cambia ? 5u : 4u;   // 4114, the page twice, the check box, "#381#"
        EXPECT_EQ(guion_titulos().size(), esperadas);
        EXPECT_EQ(pilares ? pil->cortar_esperas_ultimo_tramo : vig->negativos_simetricos_un_tramo, nuevo);
        opcPil_t *p = opccalc_lee_opcpil(norma);
        opcVigas_t *v = opccalc_lee_opcvigas(norma, NULL);
        if (c.guarda) {
            EXPECT_EQ(pilares ? p->cortar_esperas_ultimo_tramo : v->negativos_simetricos_un_tramo, nuevo);
            EXPECT_EQ(contenido(pilares ? rutaVig : rutaPil), pilares ? antesVig : antesPil) << "the other file";
        } else {
            EXPECT_EQ(contenido(rutaPil), antesPil);
            EXPECT_EQ(contenido(rutaVig), antesVig);
        }
        opccalc_libera_opcpil(p);
        opccalc_libera_opcvigas(v);
    }
}

// The table buttons open the page of the active tab's kind of beams (27:
// "#760#" normal, "#1647#" foundation), the column tables (23) on either
// tab; the floor table buttons (41, 42) only on the normal tab.  The
// buttons are table (0) and criteria (1) images of the width's set, in two
// rows without overlaps, opened by a click of the select button only.
// Labels 45 to 52 name the uses of the tab shown.
TEST_F(TiposAcero, BotonesDeTablasSegunLaPestana)
{
    bool forjados_cim = true;
    std::vector<std::vector<std::string>> rotulos;   // labels 45 to 52: at start, foundation, normal again
    auto lee_rotulos = [&](qdlog d) {
        std::vector<std::string> r;
        for (int16_t id = 45; id <= 52; id++) r.push_back(texto(d, id));
        rotulos.push_back(r);
    };
    std::vector<std::string> imagenes;
    std::vector<int> niveles;
    bool en_orden = true;
    guion({[&](qdlog d) {
               for (int16_t id : {23, 24, 29, 39, 42}) {
                   const mmn_t *m = bmc_ImagenDeItem(dlg_GetItem(d, id));
                   std::string f = m != nullptr ? m->fichero : "";
                   imagenes.push_back(f.substr(f.find_last_of("/\\") + 1));
                   niveles.push_back(m != nullptr ? m->nivel : -1);
               }
               for (int16_t id = 24; id <= 42; id++)
                   if (id != 33)
                       en_orden = en_orden && dlg_GetItem(d, id)->ritem.left > dlg_GetItem(d, (int16_t)(id - 1))->ritem.right;
               evento_t tecla{};
               tecla.tipo = _EVT_KEYB;
               qitem b27 = dlg_GetItem(d, 27);
               b27->func(d, b27, &tecla);   // not a click: nothing opens
               pulsa(d, 27, '2');            // nor another mouse button
               lee_rotulos(d);
               pulsa(d, 27);
               pestana(d, 1);
               lee_rotulos(d);
               pulsa(d, 27);
               pulsa(d, 23);
               forjados_cim = dlg_ItemVisible(dlg_GetItem(d, 41)) || dlg_ItemVisible(dlg_GetItem(d, 42));
               pestana(d, 0);
               lee_rotulos(d);
               pulsa(d, 41);
               dlg_TerminaDlog(1);
           },
           cancela(), cancela(), cancela(), cancela()});
    EXPECT_EQ(corre(), 0);
    EXPECT_FALSE(forjados_cim);
    auto textos = [](std::initializer_list<int> n) {
        std::vector<std::string> r;
        for (int k : n) r.push_back(msg_texto(EP_RECURSOS, (uint16_t)k));
        return r;
    };
    const std::vector<std::string> normal = textos({105, 106, 109, 108, 107, 104, 105, 106});
    ASSERT_EQ(rotulos.size(), 3u);
    EXPECT_EQ(rotulos[0], normal);
    EXPECT_EQ(rotulos[1], textos({1614, 1615, 1616, 108, 107, 104, 1615, 1616}));
    EXPECT_EQ(rotulos[2], normal);
    EXPECT_EQ(rotulos[0][5], "Punzonamiento");   // the catalogue has the texts
    const bool grande = d_FicheroPorResolucion(1) == 2;
    EXPECT_EQ(imagenes, grande ? (std::vector<std::string>{"BTO32A.MMN", "BTO16A.MMN", "BTO48A.MMN", "BTO64A.MMN",
                                                           "BTO16A.MMN"})
                               : (std::vector<std::string>{"BTO32.MMN", "BTO16.MMN", "BTO48.MMN", "BTO64.MMN",
                                                           "BTO16.MMN"}));
    EXPECT_EQ(niveles, (std::vector<int>{0, 1, 1, 1, 0}));
    EXPECT_TRUE(en_orden);
    const std::vector<std::string> t = guion_titulos();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1], msg_texto(EP_RECURSOS, 760));
    EXPECT_EQ(t[2], msg_texto(EP_RECURSOS, 1647));
    EXPECT_NE(t[1], t[2]);
    EXPECT_EQ(t[3], msg_texto(EP_RECURSOS, 793));
    EXPECT_EQ(t[4], msg_texto(EP_RECURSOS, 755));
}

// The graph follows the keyboard focus: on a slot button items 4 and 9
// show, the focus moved to another slot keeps them, to Accept hides them.
TEST_F(TiposAcero, LaGraficaSigueAlFoco)
{
    std::vector<bool> vista;
    guion({[&](qdlog d) {
        auto foco = [&](int16_t id) {
            dlg_SetFoco(d, dlg_GetItem(d, id), 0);
            dlgtipac_evento(d, nullptr);
            vista.push_back(dlg_ItemVisible(dlg_GetItem(d, 4)) && dlg_ItemVisible(dlg_GetItem(d, 9)));
        };
        vista.push_back(dlg_ItemVisible(dlg_GetItem(d, 4)) || dlg_ItemVisible(dlg_GetItem(d, 9)));
        foco(13);
        foco(20);
        foco(0);
        foco(11);
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(corre(), 0);
    EXPECT_EQ(vista, (std::vector<bool>{false, true, true, false, true}));
}

// The series list's buttons: images 0, 1, 2 of the bar buttons in a column
// left of the list, 26 pixels apart; another mouse button than the select
// one does nothing.  A colour cell is filled one pixel in with its series'
// colour (7 for a new series), its edge left alone.
TEST_F(TiposAcero, BotonesYColoresDeLaListaDeSeries)
{
    std::vector<const char *> nombres;
    for (uint16_t i = 0; i < DatMater.numAceros; i++) nombres.push_back(DatMater.acero[i].nombre);
    o.datosRes.VigasNormales.serie[0].valor = 4;
    std::vector<std::string> ficheros;
    std::vector<int> niveles, izquierdas, altos;
    int16_t listaIzq = 0, listaArr = 0, series = 0;
    std::vector<plat_color_t> dentro, borde;
    guion({[&](qdlog d) {
        qitem lista = dlg_GetItem(d, 1);
        listaIzq = lista->ritem.left;
        listaArr = lista->ritem.top;
        for (int16_t id = 2; id <= 4; id++) {
            qitem b = dlg_GetItem(d, id);
            const mmn_t *m = bmc_ImagenDeItem(b);
            ficheros.push_back(m != nullptr ? m->fichero : "");
            niveles.push_back(m != nullptr ? m->nivel : -1);
            izquierdas.push_back(b->ritem.left);
            altos.push_back(b->ritem.top);
        }
        pulsa(d, 2, '2');   // not the select button
        series = (int16_t)o.datosRes.VigasNormales.numSeries;
        pulsa(d, 2);
        // the colour column's cells drawn on a picture of their own
        qlista l = li_Lista(lista);
        plat_imagen_t *img = plat_imagen_crea(40, 20, 32);
        plat_dc_t *dc = plat_dc_crea(img);
        plat_rect_t todo = {0, 0, 40, 20};
        plat_brocha_t negro = plat_brocha_solida(PLAT_RGB(1, 2, 3));
        plat_dc_rellena_rect(dc, &todo, &negro);
        plat_dc_t *antes = l->hdcAux;
        l->hdcAux = dc;
        const rect16_t r = {0, 0, 20, 20}, r2 = {20, 0, 40, 20};
        l->col[1].funcDibujo(l, 0, 0, 0, 1, 1, FALSO, &r);
        l->col[1].funcDibujo(l, 20, 0, 1, 1, 1, FALSO, &r2);
        l->hdcAux = antes;
        dentro = {plat_dc_lee_pixel(dc, 1, 1), plat_dc_lee_pixel(dc, 18, 18), plat_dc_lee_pixel(dc, 30, 10)};
        borde = {plat_dc_lee_pixel(dc, 0, 0), plat_dc_lee_pixel(dc, 19, 19)};
        plat_dc_libera(dc);
        plat_imagen_libera(img);
        dlg_TerminaDlog(1);
    }});
    dgserie_series(&o, (uint16_t)nombres.size(), nombres.data(), FALSO);
    for (size_t k = 0; k < 3; k++) {
        EXPECT_THAT(ficheros[k], testing::EndsWith("BTO.MMN")) << k;
        EXPECT_EQ(niveles[k], (int)k);
        EXPECT_EQ(izquierdas[k], listaIzq - (plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 30 : 32));
    }
    const int arriba = plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 6 : 8;
    EXPECT_EQ(altos, (std::vector<int>{listaArr + arriba, listaArr + arriba + 26, listaArr + arriba + 52}));
    EXPECT_EQ(series, 1);
    EXPECT_EQ(o.datosRes.VigasNormales.numSeries, 2);
    EXPECT_EQ(dentro, (std::vector<plat_color_t>{pal_Color(4), pal_Color(4), pal_Color(DGSERIE_COLOR_NUEVA)}));
    EXPECT_EQ(borde, (std::vector<plat_color_t>{PLAT_RGB(1, 2, 3), PLAT_RGB(1, 2, 3)}));
}

}   // namespace
