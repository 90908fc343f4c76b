// Equal base plates grouped with the references of their columns, and the
// plate chapter of the column listing written from a grouping: the plates
// and anchorages tables, the plate-weight and bolt tables with their
// totals, and the materials; weights worked by hand (steel 7.85 t/m3).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../../columnentry/pilares/tests/listado_prueba.h"
#include "anclaje.h"
#include "array.h"
#include "datancl.h"
#include "defperf.h"
#include "descpiez.h"
#include "grupancl.h"
#include "listancl.h"
#include "piezas.h"
#include "placas_prueba.h"
#include "prueba_informes.h"
#include "prueba_miembro.h"
#include "pzmetstr.h"
#include "resancl.h"
#include "serperf.h"
#include "velklist.h"
#include "velkmsg.h"

namespace {

class GrupoPlacas : public MaterialesPlacas {
protected:
    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        if (HasFatalFailure()) return;
        msg_selecciona_catalogo(nullptr, -1);
        const uint16_t s = prueba_anyade_serie_por_defecto(&series, DEFPERF_DOBLETE_LAMINADA, "I");
        pieza = prueba_pieza_acero(series, s, 0);
        double ox = 0, oy = 0;
        datancl_dimensiones_perfil(pieza, NULL, series, CIERTO, &ax, &ay, &ox, &oy);
        grupo = grupancl_crea_grupo();
    }
    void TearDown() override
    {
        if (grupo != nullptr) grupancl_libera_grupo(grupo);
        for (auto [d, r] : resultados) resancl_libera(d, r);
        for (datancl_t *d : datos) datancl_libera(d);
        descpiez_libera(pieza, series);
        serperf_libera_series(&series);
        msg_selecciona_catalogo(nullptr, -1);
        MaterialesPlacas::TearDown();
    }
    // Plate data on the ribbed bolts, straight anchorage, bolts with a nut,
    // the plate on the foundation.
    datancl_t *datos_placa()
    {
        placa_t *p = datancl_crea_placa_por_defecto();
        p->indice_acero_pernos = CORRUGADO;
        p->anclaje_pernos_hormigon = ANCLAJE_PROLONGACION_RECTA;
        p->union_pernos_placa = 1;
        p->disposicion_placa = DATANCL_PLACA_APOYADA;
        datos.push_back(datancl_crea(p, FALSO, 0., 0.));
        return datos.back();
    }
    // A dimensioned 0.40 x 0.40 x t plate, four d 20 bolts at (+-0.15,
    // +-0.15), anchorage 0.50 m.
    resancl_t *resultado(const datancl_t *d, double ancho = 0.40, double espesor = 0.025)
    {
        array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto [x, y] : {std::pair{0.15, 0.15}, {-0.15, 0.15}, {-0.15, -0.15}, {0.15, -0.15}})
            arr_AnyadirPunto2D(pernos, x, y);
        resplaca_t *r = resancl_crea_placa(d->placa, ancho, ancho, espesor, 0, 0, 0., 0., 0., 0., D20, pernos, 0.50,
                                           0., 0.);
        resultados.push_back({d, resancl_crea(0, 0, r)});
        return resultados.back().second;
    }
    BOOL anyade(const char *ref, const datancl_t *d, const resancl_t *r)
    {
        return grupancl_anyade_pieza(ref, pieza, NULL, NULL, NULL, d, r, grupo, series);
    }
    std::string lista(void (*escribe)(const grupo_anclajes_t *, array_t *, listado_t *))
    {
        listado_t *l = vlist_abre_listado("/PLACAS.LST", 1);
        escribe(grupo, series, l);
        vlist_cierra_listado(l);
        return listado_lee("/PLACAS.LST");
    }
    array_t *series = nullptr;
    descpiez_t *pieza = nullptr;
    double ax = 0, ay = 0;
    grupo_anclajes_t *grupo = nullptr;
    std::vector<datancl_t *> datos;
    std::vector<std::pair<const datancl_t *, resancl_t *>> resultados;
};

uint32_t cuenta(const array_t *a) { return arr_GetNumElementos(a); }

const double PESO_PLACA = 7.85 * 0.40 * 0.40 * 0.025;   // 0.0314 t
// Four bolts of the anchorage, the plate and the 0.020 m above it.
const double LONGITUD_PERNOS = 4 * (0.50 + 0.025 + 0.020);                        // 2.18 m
const double PESO_PERNOS = 1000. * LONGITUD_PERNOS * M_PI * 0.020 * 0.020 / 4 * 7.85;   // 5.38 kg

TEST_F(GrupoPlacas, ColumnasIgualesFormanUnaEntrada)
{
    datancl_t *d = datos_placa();
    resancl_t *r = resultado(d);
    resancl_t *ancha = resultado(d, 0.4002);
    datancl_t *sin = datos_placa();
    datos.push_back(datancl_crea(NULL, CIERTO, 0., 0.));
    datancl_t *zona = datos.back();
    EXPECT_TRUE(anyade("P1", d, r));
    EXPECT_TRUE(anyade("P2", d, r));
    EXPECT_TRUE(anyade("P3", d, ancha));   // wider by more than 0.0001 m: another entry
    std::vector<std::string> informes = prueba_informes([&] { EXPECT_TRUE(anyade("P4", sin, NULL)); });
    EXPECT_TRUE(anyade("P5", zona, NULL));
    ASSERT_EQ(cuenta(grupo->anclajes), 4u);
    ASSERT_EQ(cuenta(grupo->indices_placas), 2u);
    ASSERT_EQ(cuenta(grupo->indices_placas_sin_resultado), 1u);
    ASSERT_EQ(cuenta(grupo->indices_anclajes), 1u);
    const anclaje_agrupado_t *a0 = (const anclaje_agrupado_t *)arr_GetPuntero(grupo->anclajes, 0);
    ASSERT_EQ(cuenta(a0->ref_piezas), 2u);
    EXPECT_STREQ(arr_GetCADENA(a0->ref_piezas, 1), "P2");
    EXPECT_NE(a0->datos, d);   // own copies
    EXPECT_NE(a0->resultados, r);
    EXPECT_EQ(arr_GetULong(grupo->indices_placas_sin_resultado, 0), 2u);
    EXPECT_TRUE(grupancl_hay_placas(grupo));
    EXPECT_TRUE(grupancl_comprueba_referencias(grupo));

    // a reference already present is refused and changes nothing
    informes = prueba_informes([&] { EXPECT_FALSE(anyade("P1", d, ancha)); });
    EXPECT_EQ(informes.size(), 1u);
    EXPECT_EQ(cuenta(grupo->anclajes), 4u);
    EXPECT_TRUE(grupancl_comprueba_referencias(grupo));

    // concrete columns add nothing; a plate asked for alone still counts
    descpiez_t *h = descpiez_crea_hormigon_rectangular(0.3, 0.3);
    EXPECT_FALSE(grupancl_anyade_pieza("P9", h, NULL, NULL, NULL, NULL, NULL, grupo, series));
    descpiez_libera(h, series);
    EXPECT_EQ(cuenta(grupo->anclajes), 4u);
    grupancl_libera_grupo(grupo);
    grupo = grupancl_crea_grupo();
    prueba_informes([&] { anyade("P4", sin, NULL); });
    EXPECT_TRUE(grupancl_hay_placas(grupo));
    EXPECT_TRUE(grupancl_hay_anclajes(grupo));
}

TEST_F(GrupoPlacas, PesosDeLaPlacaYDeSusPernos)
{
    datancl_t *d = datos_placa();
    resancl_t *r = resultado(d);
    EXPECT_NEAR(listancl_peso_placa_pilar(pieza, CIERTO, series, d, r), PESO_PLACA, 1e-9);
    EXPECT_NEAR(listancl_longitud_pernos(d, r->placa), LONGITUD_PERNOS, 1e-9);
    EXPECT_NEAR(1000. * listancl_peso_pernos_pilar(d, r), PESO_PERNOS, 1e-6);
    EXPECT_NEAR(PESO_PERNOS, 5.38, 0.005);
    // no dimensioned plate, or no plate asked: nothing
    EXPECT_EQ(listancl_peso_placa_pilar(pieza, CIERTO, series, d, NULL), 0.);
    datos.push_back(datancl_crea(NULL, CIERTO, 0., 0.));
    EXPECT_EQ(listancl_peso_pernos_pilar(datos.back(), r), 0.);
}

// One plate carried by three columns: one row, the three references in its
// cell, "3 x 31.40" kg, the steel's subtotal and the total 94.20 kg; the
// bolts 3 x 2.18 m and 3 x 5.38 kg; the materials name both steels.
TEST_F(GrupoPlacas, ListadoDeUnaPlacaDeTresPilares)
{
    datancl_t *d = datos_placa();
    resancl_t *r = resultado(d);
    for (const char *ref : {"P1", "P2", "P3"}) ASSERT_TRUE(anyade(ref, d, r));
    const std::string placas = lista([](const grupo_anclajes_t *g, array_t *s, listado_t *l) {
        grupancl_lista_anclajes(g, s, l);
    });
    EXPECT_NE(placas.find("P1, P2, P3"), std::string::npos) << placas;
    EXPECT_NE(placas.find("400x400x25.0 mm"), std::string::npos) << placas;
    EXPECT_NE(placas.find("Acero: S275"), std::string::npos) << placas;
    EXPECT_EQ(placas.find("Anclajes sin placa"), std::string::npos) << placas;

    const std::string medicion = lista([](const grupo_anclajes_t *g, array_t *s, listado_t *l) {
        grupancl_lista_mediciones(g, s, l);
    });
    char t[64];
    std::snprintf(t, sizeof t, "3 x %.2f", 1000. * PESO_PLACA);
    EXPECT_STREQ(t, "3 x 31.40");
    EXPECT_NE(medicion.find(t), std::string::npos) << medicion;
    std::snprintf(t, sizeof t, "%.2f", 3000. * PESO_PLACA);   // subtotal and total
    size_t p = medicion.find(t);
    ASSERT_NE(p, std::string::npos) << medicion;
    EXPECT_NE(medicion.find(t, p + 1), std::string::npos) << medicion;
    EXPECT_NE(medicion.find("Total"), std::string::npos);
    std::snprintf(t, sizeof t, "3 x %.2f", LONGITUD_PERNOS);
    EXPECT_NE(medicion.find(t), std::string::npos) << medicion;
    std::snprintf(t, sizeof t, "3 x %.2f", PESO_PERNOS);
    EXPECT_NE(medicion.find(t), std::string::npos) << medicion;
    std::snprintf(t, sizeof t, "%.2f", 3 * LONGITUD_PERNOS);
    EXPECT_NE(medicion.find(t), std::string::npos) << medicion;

    const std::string materiales = lista([](const grupo_anclajes_t *g, array_t *, listado_t *l) {
        grupancl_lista_materiales(g, CIERTO, l);
    });
    EXPECT_NE(materiales.find("Materiales de las placas de anclaje"), std::string::npos) << materiales;
    EXPECT_NE(materiales.find("Acero: S275"), std::string::npos) << materiales;
    EXPECT_NE(materiales.find("Acero: C (corrugado)"), std::string::npos) << materiales;
}

// Plain anchorages only: no plate table and no quantities; the default
// zone is 0.2 m wider than the section each way.
TEST_F(GrupoPlacas, SoloAnclajesSinPlaca)
{
    datos.push_back(datancl_crea(NULL, CIERTO, 0., 0.));
    ASSERT_TRUE(anyade("P7", datos.back(), NULL));
    EXPECT_FALSE(grupancl_hay_placas(grupo));
    const std::string texto = lista([](const grupo_anclajes_t *g, array_t *s, listado_t *l) {
        grupancl_lista_anclajes(g, s, l);
        grupancl_lista_mediciones(g, s, l);
        grupancl_lista_materiales(g, CIERTO, l);
    });
    char t[64];
    std::snprintf(t, sizeof t, "%.0fx%.0f", 1000. * (ax + 0.2), 1000. * (ay + 0.2));
    EXPECT_NE(texto.find(t), std::string::npos) << texto;
    EXPECT_NE(texto.find("Anclajes sin placa"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Placas de anclaje"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Medici"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Materiales"), std::string::npos) << texto;
}

// A plate whose data name another code's steels (a guard: the job reader
// resets them) is left out of the weights: with no plate steel carrying
// weight, the title is followed by DESCPIEZ message 36, never a wrong row.
TEST_F(GrupoPlacas, SinAceroConPesoNoHayTabla)
{
    datancl_t *d = datos_placa();
    resancl_t *r = resultado(d);
    ASSERT_TRUE(anyade("P1", d, r));
    const anclaje_agrupado_t *a = (const anclaje_agrupado_t *)arr_GetPuntero(grupo->anclajes, 0);
    a->datos->placa->norma_indices = DatMater.normaAceroLam + 1;
    std::string texto;
    prueba_informes([&] {
        texto = lista([](const grupo_anclajes_t *g, array_t *s, listado_t *l) { grupancl_lista_mediciones(g, s, l); });
    });
    EXPECT_NE(texto.find(msg_texto(LISTANCL_CATALOGO, 34)), std::string::npos) << texto;
    EXPECT_NE(texto.find(msg_texto(LISTANCL_CATALOGO_PIEZAS, 36)), std::string::npos) << texto;
    EXPECT_EQ(texto.find(" x "), std::string::npos) << texto;
}

// A damaged result (a length that is not a number) never shows "nan": its
// bolts carry no length, so the bolt table has no steel and says DESCPIEZ
// message 36; the plate table still lists the plate.
TEST_F(GrupoPlacas, UnaLongitudQueNoEsNumeroNoSeLista)
{
    datancl_t *d = datos_placa();
    resancl_t *r = resultado(d);
    ASSERT_TRUE(anyade("P1", d, r));
    const anclaje_agrupado_t *a = (const anclaje_agrupado_t *)arr_GetPuntero(grupo->anclajes, 0);
    a->resultados->placa->longitud_anclaje = std::nan("");
    std::string texto;
    prueba_informes([&] {
        texto = lista([](const grupo_anclajes_t *g, array_t *s, listado_t *l) {
            grupancl_lista_anclajes(g, s, l);
            grupancl_tabla_pernos(nullptr, nullptr, nullptr, nullptr, l);   // refused, nothing written
            grupancl_lista_mediciones(g, s, l);
        });
    });
    EXPECT_EQ(texto.find("nan"), std::string::npos) << texto;
    EXPECT_NE(texto.find("400x400x25.0 mm"), std::string::npos) << texto;
    const size_t pernos = texto.find(msg_texto(LISTANCL_CATALOGO, 35));
    ASSERT_NE(pernos, std::string::npos) << texto;
    EXPECT_NE(texto.find(msg_texto(LISTANCL_CATALOGO_PIEZAS, 36), pernos), std::string::npos) << texto;
}

}   // namespace
