// Tests of the forces chapters of the column listing over a forces file
// written by the test: every hypothesis at the bottom and top of every span
// (static ones with their coefficient, a dynamic one a line per mode, a
// mode that does not act in its direction in dashes), the walls' floors,
// and the starts of the founded columns only, with the reference kept on
// the lines before the first one with values.
#include "lstpilesf.h"

#include <cctype>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "convers.h"
#include "datcalc.h"
#include "datsismo.h"
#include "geoobra.h"
#include "listado_prueba.h"
#include "lstarm.h"
#include "obranom.h"
#include "obtramo.h"
#include "pantalla_prueba.h"
#include "plat_caja.h"
#include "sismocal.h"
#include "tipos_prueba.h"
#include "velkio.h"

namespace {

static std::string E(uint16_t n) { return msg_texto("/usr/VELK/Q8W/ENTPIL2", n); }

typedef std::map<std::tuple<int, int, int>, std::string> celdas_t;   // (row, column, line) -> text

// The cells of a compressed listing's tables.
celdas_t celdas(const std::string &listado)
{
    celdas_t c;
    const std::vector<std::string> ls = listado_lineas(listado);
    auto numero = [](const std::string &s) { return !s.empty() && isdigit((unsigned char)s[0]); };
    for (size_t i = 0; i + 5 < ls.size(); i++) {
        if (ls[i] != "T" && ls[i] != "N") continue;
        if (!numero(ls[i + 2]) || !numero(ls[i + 3]) || !numero(ls[i + 4])) continue;
        c[{std::stoi(ls[i + 2]), std::stoi(ls[i + 3]), std::stoi(ls[i + 4])}] = ls[i + 5];
    }
    return c;
}

class ListadoEsfuerzos : public ObraTipos {
protected:
    void SetUp() override
    {
        ObraTipos::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        o.calculada = CIERTO;
        o.con_estructura = CIERTO;
    }
    void TearDown() override
    {
        if (o.datosCalc != NULL) datcalc_libera(o.datosCalc);
        o.datosCalc = NULL;
        if (o.sismo != NULL) datsismo_libera(&o.sismo);
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        ObraTipos::TearDown();
    }
    // Two static hypotheses (the second read at 2 x its solver hypothesis)
    // and, with modos, a dynamic one along X: mode 0 without participation,
    // mode m > 0 with participation 2 and coefficient 0.5 (factor 1).
    void hipotesis(uint16_t modos, bool estaticas = true)
    {
        o.datosCalc = datcalc_crea();
        datosCalc_t *d = o.datosCalc;
        if (estaticas) {
            datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
            datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
            d->coefH[1] = 2.0;
        }
        if (modos > 0) {
            // the seismic record reads its code's localities when made
            UnidadPrueba::escribe(unidad.en("usr/VELK/CONFIG/NCSE94.LCS"), "0\r\n1\r\n1 Almeria\r\n0.14\t1.0\tAdra\r\n");
            o.sismo = datsismo_crea();
            o.sismo->sismo = SIS_DINAMICO;
            o.sismo->sismo_x = CIERTO;
            sismocal_asigna_num_modos(o.sismo, modos);
            datcalc_anyade_sismo(o.sismo, d);
            d->coefParticipacion = coefpart_crea(d);
            d->coefParticipacion_calculados = CIERTO;
            for (uint16_t m = 0; m < modos; m++) {
                d->coefParticipacion->datos_modo[m].Lx = m == 0 ? 0.0 : 2.0;
                d->coefParticipacion->hip[0].modo[m].coefModo = 0.5;
            }
        }
    }
    // The value of component k (display order) of solver hypothesis h at
    // file point g: 100 g + 10 h + k + 1.
    static double valor(int g, int h, int k) { return 100.0 * g + 10.0 * h + k + 1; }
    // The forces file: each span of every column two points (bottom, top),
    // in job order.
    void escribe_ehp(int puntos)
    {
        const uint16_t front = obcmb_numHipFrontTotal(o.datosCalc);
        std::vector<prueba_punto_t> pts;
        for (int g = 0; g < puntos; g++) {
            prueba_punto_t pt;
            for (int h = 0; h < front; h++)
                pt.push_back({valor(g, h, 0), valor(g, h, 1), valor(g, h, 2), valor(g, h, 3), valor(g, h, 4),
                              valor(g, h, 5)});
            pts.push_back(pt);
        }
        escribe_resultado(".EHP", prueba_ehp(pts));
    }
    // Column p's spans pointed at consecutive pairs of points from *g on.
    void puntos_pilar(uint16_t p, int *g)
    {
        for (uint16_t t = 0; t < obtramo_num_tramos(&o.pilar[p]); t++) {
            calc_tramo_t *c = obtramo_calculo(&o.pilar[p], t);
            c->numPuntosEsf = 2;
            c->posEsfuerzos = 6 * *g;
            *g += 2;
        }
    }
    std::string escribe(void (*capitulo)(listado_t *, obra_t *))
    {
        listado_t *l = vlist_abre_listado("/ESF.LST", 1);
        EXPECT_NE(l, nullptr);
        const std::string cajas = prueba_mensajes_test(unidad, [&] { capitulo(l, &o); });
        EXPECT_EQ(cajas, "");
        vlist_cierra_listado(l);
        return listado_lee("/ESF.LST");
    }
    static std::string num(double v)
    {
        char b[LSTARM_TAM_NUMERO];
        lstarm_formato_numero(v, b);
        return b;
    }
    std::string nombre(uint16_t h)
    {
        char *n = obra_nombre_hipotesis(&o, h);
        std::string s = n != NULL ? n : "";
        if (n != NULL) cad_libera(n);
        return s;
    }
    int32_t sistema_ = 1;
};

TEST_F(ListadoEsfuerzos, CadaTramoListaSusHipotesisEnPieYCabeza)
{
    hipotesis(2);
    columna({2, 1});   // two spans on floor 1, one on floor 2
    int g = 0;
    puntos_pilar(0, &g);
    escribe_ehp(g);
    const std::string l = escribe(lstarm_esfuerzos_hipotesis);
    EXPECT_NE(l.find(E(1021)), std::string::npos);
    EXPECT_EQ(l.find(E(1736)), std::string::npos);   // no shear walls
    const celdas_t c = celdas(l);
    EXPECT_EQ(c.at({1, 0, 0}), E(1376));
    EXPECT_EQ(c.at({1, 3, 0}), E(1379));
    EXPECT_EQ(c.at({1, 4, 0}), "N");
    EXPECT_EQ(c.at({1, 15, 0}), "T");

    // Row 2 the top floor's span (file points 4, 5), rows 3 and 4 floor 1's
    // spans from the top one down (points 2-3, then 0-1).
    EXPECT_EQ(c.at({2, 0, 0}), "P1");
    EXPECT_EQ(c.at({2, 1, 0}), "2");
    EXPECT_EQ(c.at({3, 1, 0}), "1");
    EXPECT_EQ(c.count({4, 1, 0}), 0u);   // the floor's number on its first row only
    EXPECT_EQ(c.count({3, 0, 0}), 0u);
    struct {
        int fila, pie;
    } filas[] = {{2, 4}, {3, 2}, {4, 0}};
    const std::string modo = E(1206);
    for (const auto &f : filas) {
        SCOPED_TRACE(f.fila);
        // lines: the two static hypotheses, then the dynamic one's two modes
        EXPECT_EQ(c.at({f.fila, 3, 0}), nombre(0));
        EXPECT_EQ(c.at({f.fila, 3, 1}), nombre(1));
        EXPECT_EQ(c.at({f.fila, 3, 2}), nombre(2) + " modo 1");
        EXPECT_EQ(c.at({f.fila, 3, 3}), nombre(2) + " modo 2");
        for (int k = 0; k < 6; k++) {
            EXPECT_EQ(c.at({f.fila, 4 + k, 0}), num(valor(f.pie, 0, k))) << k;
            EXPECT_EQ(c.at({f.fila, 10 + k, 0}), num(valor(f.pie + 1, 0, k))) << k;
            EXPECT_EQ(c.at({f.fila, 4 + k, 1}), num(2 * valor(f.pie, 1, k))) << k;
            EXPECT_EQ(c.at({f.fila, 4 + k, 2}), "------") << k;   // mode 1: no participation
            EXPECT_EQ(c.at({f.fila, 10 + k, 2}), "------") << k;
            // mode 2 reads solver hypothesis 2 + 1 at factor 2 x 0.5
            EXPECT_EQ(c.at({f.fila, 10 + k, 3}), num(valor(f.pie + 1, 3, k))) << k;
        }
    }
    EXPECT_EQ(c.count({5, 3, 0}), 0u);
}

TEST_F(ListadoEsfuerzos, UnaObraSoloConPantallasListaSusPlantas)
{
    hipotesis(0);
    o.puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
    cota_inic_geo(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    geoObra_t pantallas{};
    datosPlanosEstr_t planos{};
    prueba_pantalla_recta_en(&o, &pantallas, &planos, 20.0, 5.0);
    const pantalla_t *pt = geo_pantalla_usada(&pantallas, 0);
    ASSERT_NE(pt, nullptr);
    const uint16_t n = pt->numPlantas, primera = pt->primeraPlanta;
    ASSERT_GE(n, 1);
    // the wall's records: bottom and top of every floor, in that order
    std::vector<prueba_punto_t> pts;
    for (int r = 0; r < 2 * n; r++) {
        prueba_punto_t p;
        for (int h = 0; h < 2; h++)
            p.push_back({valor(r, h, 0), valor(r, h, 1), valor(r, h, 2), valor(r, h, 3), valor(r, h, 4), valor(r, h, 5)});
        pts.push_back(p);
    }
    escribe_resultado(".EPG", prueba_ehp(pts));
    const std::string l = escribe(lstarm_esfuerzos_hipotesis);
    geo_libera(&pantallas);
    o.pantallas = NULL;
    o.datosPlanosEstr = NULL;
    cota_libera_geo(o.puntos, NULL, NULL);
    mem_free(o.puntos);
    o.puntos = NULL;

    EXPECT_NE(l.find(E(1736)), std::string::npos);
    EXPECT_EQ(l.find(E(1021)), std::string::npos);
    const celdas_t c = celdas(l);
    EXPECT_EQ(c.at({2, 0, 0}), "PA1");
    // the top floor first, with the levels of the floor below and its own
    const int arriba = n - 1;
    EXPECT_EQ(c.at({2, 1, 0}), std::to_string(primera + n));
    char cotas[32];
    snprintf(cotas, sizeof cotas, "%5.2f/%-5.2f", 3.0 * (primera + arriba), 3.0 * (primera + n));
    EXPECT_EQ(c.at({2, 2, 0}), cotas);
    for (int k = 0; k < 6; k++) {
        EXPECT_EQ(c.at({2, 4 + k, 0}), num(valor(2 * arriba, 0, k))) << k;
        EXPECT_EQ(c.at({2, 10 + k, 1}), num(2 * valor(2 * arriba + 1, 1, k))) << k;
    }
    EXPECT_EQ(c.count({2 + n, 0, 0}), 0u);
}

TEST_F(ListadoEsfuerzos, LosArranquesSonLosDeLosPilaresCimentados)
{
    hipotesis(2);
    columna({1});
    columna({1}, 1);   // on a beam
    columna({1}, 1);   // marked founded
    o.pilar[1].gpi = o.pilar[2].gpi = 1;
    o.pilar[1].cimentacion_o_apeo = 'A';
    o.pilar[2].cimentacion_o_apeo = 'C';
    int g = 0;
    for (uint16_t p = 0; p < 3; p++) puntos_pilar(p, &g);
    escribe_ehp(g);
    const celdas_t c = celdas(escribe(lstarm_esfuerzos_arranques));
    EXPECT_EQ(c.at({1, 0, 0}), E(1118));
    EXPECT_EQ(c.at({1, 7, 0}), "T");
    struct {
        int fila;
        const char *ref;
        int punto;
    } filas[] = {{2, "P1", 0}, {3, "P3", 4}};
    for (const auto &f : filas) {
        SCOPED_TRACE(f.ref);
        EXPECT_EQ(c.at({f.fila, 0, 0}), f.ref);
        EXPECT_EQ(c.count({f.fila, 0, 1}), 0u);   // the first line had values
        EXPECT_EQ(c.at({f.fila, 1, 3}), nombre(2) + " modo 2");
        char v[32];
        for (int k = 0; k < 6; k++) {
            snprintf(v, sizeof v, "%.2f", 2 * valor(f.punto, 1, k));
            EXPECT_EQ(c.at({f.fila, 2 + k, 1}), v) << k;
            EXPECT_EQ(c.at({f.fila, 2 + k, 2}), "-----") << k;
        }
    }
    EXPECT_EQ(c.count({4, 0, 0}), 0u);   // no row for the column on a beam
}

TEST_F(ListadoEsfuerzos, LaReferenciaSigueHastaLaPrimeraLineaConValores)
{
    hipotesis(2, false);   // the dynamic hypothesis alone: its first mode in dashes
    columna({1});
    int g = 0;
    puntos_pilar(0, &g);
    escribe_ehp(g);
    const celdas_t c = celdas(escribe(lstarm_esfuerzos_arranques));
    EXPECT_EQ(c.at({2, 0, 0}), "P1");
    EXPECT_EQ(c.at({2, 0, 1}), "P1");
    EXPECT_EQ(c.at({2, 2, 0}), "-----");
    char v[32];
    snprintf(v, sizeof v, "%.2f", valor(0, 1, 0));
    EXPECT_EQ(c.at({2, 2, 1}), v);
}

TEST_F(ListadoEsfuerzos, UnTramoQueElFicheroNoTieneSeListaConGuiones)
{
    hipotesis(0);
    columna({1});
    int g = 0;
    puntos_pilar(0, &g);
    escribe_ehp(1);   // the span's top point is missing
    listado_t *l = vlist_abre_listado("/ESF.LST", 1);
    lstarm_esfuerzos_hipotesis(l, &o);   // the reader's warning as a box
    vlist_cierra_listado(l);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("PIL.EHP"), std::string::npos)
        << plat_caja_mostrada(0)->texto;
    const celdas_t c = celdas(listado_lee("/ESF.LST"));
    for (int k = 0; k < 12; k++) EXPECT_EQ(c.at({2, 4 + k, 0}), "------") << k;
}

}  // namespace
