// The global-stability listing: no data, factors all 1 without results, a
// wind hypothesis and its opposite on one solver hypothesis with results,
// default names, two dynamic hypotheses a direction, and a horizontal
// hypothesis that no hypothesis of the job gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combinac.h"
#include "gammaz.h"
#include "prueba_acciones.h"
#include "prueba_coefcomb.h"
#include "prueba_informes.h"
#include "velklist.h"

namespace {

// The listing read back as its readable lines: plain text lines as they
// are, each table row as its cells joined by " | ", each table closed by
// "--"; header, footer and the escape records left out.
std::string legible(const char *ruta)
{
    FILE *f = lc_fopen(ruta, "rb", "prueba", __LINE__);
    std::vector<std::string> lineas(1);
    int c;
    while ((c = fgetc(f)) != EOF) {
        if (c == '\r') continue;
        if (c == '\n') {
            lineas.emplace_back();
            continue;
        }
        const char *utf = c == 0xA0 ? "á" : c == 0x82 ? "é" : c == 0xA1 ? "í" : c == 0xA2 ? "ó" : c == 0xA3 ? "ú" : nullptr;
        if (utf != nullptr) lineas.back() += utf;
        else lineas.back().push_back((char)c);
    }
    lc_fclose(f);
    std::string r;
    bool cabecera = false;
    for (size_t i = 1; i < lineas.size(); i++) {
        const std::string &l = lineas[i];
        if (l == "\x1b" "CC" || l == "\x1b" "CP") cabecera = true;
        if (l == "\x1b" "FC" || l == "\x1b" "FP") {
            cabecera = false;
            continue;
        }
        if (cabecera) continue;
        if (l == "\x1b" "CT") {
            std::vector<std::vector<std::string>> filas;
            i += 7;   // justification and the four header and footer counts
            while (i < lineas.size() && lineas[i] != "\x1b" "FT") {
                if ((lineas[i] == "T" || lineas[i] == "N") && i + 5 < lineas.size()) {
                    const size_t fila = std::stoul(lineas[i + 2]), col = std::stoul(lineas[i + 3]);
                    if (filas.size() <= fila) filas.resize(fila + 1);
                    if (filas[fila].size() <= col) filas[fila].resize(col + 1);
                    filas[fila][col] = lineas[i + 5];
                    i += 6;
                } else if (lineas[i] == "HC") i += 2;
                else i++;
            }
            for (const auto &fila : filas) {
                std::string t;
                for (size_t k = 0; k < fila.size(); k++) t += (k ? " | " : "") + fila[k];
                r += t + "\n";
            }
            r += "--\n";
            continue;
        }
        if (!l.empty() && l[0] == '\x1b') continue;
        if (i + 1 == lineas.size() && l.empty()) continue;
        r += l + "\n";
    }
    return r;
}

std::string lista(const datosCalc_t *d, const datsismo_t *s)
{
    listado_t *l = vlist_abre_listado("/GAMMAZ.LST", 0);
    gammaz_escribe(l, d, s);
    vlist_cierra_listado(l);
    return legible("/GAMMAZ.LST");
}

class GammaZ : public PruebaAcciones {
protected:
    void TearDown() override
    {
        cmb_Cierra();
        PruebaAcciones::TearDown();
    }
};

// The wind job of the coefficient tests: permanent and live loads (fronts
// 0, 1), wind and its opposite on front 2; ratios 0.1 and 0.2, an
// overturning moment of 100.  The first combination has theta
// 0.1 * 1.35 + 0.2 * 1.5 = 0.435, so its wind factor is 1 / 0.565.
datosCalc_t *trabajo_viento(BOOL resultados)
{
    datosCalc_t *d = datos_viento();
    if (resultados) {
        resultados_estab(d->estab_global, {{0.1}, {0.2}});
        d->estab_global->momentos.viento[0] = 100.;
    }
    escribe_libreria("11200000", CMB_HORMIGON, {{1.35, 1.5, 1.5, 0.}, {1., 1.5, 0., 0.}, {1., 0., 0., 1.5}});
    grupocmb_inicia(d, 1, 1, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    return d;
}

}  // namespace

TEST_F(GammaZ, SinHipotesisQueAmplificarSoloDiceQueNoLasHay)
{
    datosCalc_t *d = datcalc_crea();
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    EXPECT_EQ(lista(d, nullptr), "\nLa obra no tiene hipótesis que amplificar por estabilidad global.\n\n");
    datcalc_libera(d);
}

TEST_F(GammaZ, FactoresUnoYSinResultadosSoloDanLasCuentas)
{
    datosCalc_t *d = trabajo_viento(FALSO);
    EXPECT_EQ(lista(d, nullptr), "Número de hipótesis gravitatorias: 2\n\n"
                                 "Número de hipótesis horizontales: 2\n\n\n");
    datcalc_libera(d);
}

// Wind and its opposite give two rows in every table; in the ratio table
// both show the same value; the largest factor is the first combination's.
TEST_F(GammaZ, ElVientoYSuContrarioDanDosFilasEnCadaTabla)
{
    datosCalc_t *d = trabajo_viento(CIERTO);
    d->estab_global->factorDesplazamientosViento[0] = 1.25;
    EXPECT_EQ(lista(d, nullptr), "Factores de amplificación de desplazamientos:\n\n\n"
                                 "Viento 1 | 1.25\n"
                                 "Viento 2 | 1.25\n"
                                 "--\n"
                                 "Número de hipótesis gravitatorias: 2\n\n"
                                 "Número de hipótesis horizontales: 2\n\n\n"
                                 "Momentos de vuelco:\n\n\n"
                                 "Viento 1 | 100.000\n"
                                 "Viento 2 | -100.000\n"
                                 "--\n"
                                 "Momentos de segundo orden de las hipótesis gravitatorias:\n\n"
                                 " | Cargas permanentes | Sobrecargas de uso\n"
                                 "Viento 1 | 10.000 | 20.000\n"
                                 "Viento 2 | -10.000 | -20.000\n"
                                 "--\n"
                                 "Relación entre momentos de segundo orden y momentos de vuelco:\n\n"
                                 " | Cargas permanentes | Sobrecargas de uso\n"
                                 "Viento 1 | 0.100 | 0.200\n"
                                 "Viento 2 | 0.100 | 0.200\n"
                                 "--\n"
                                 "\n"
                                 "El coeficiente gamma Z de cada combinación es 1 / (1 - suma de las relaciones "
                                 "de cada hipótesis gravitatoria por su coeficiente en la combinación).\n\n\n"
                                 "Coeficiente de amplificación máximo en las combinaciones de hormigón:\n\n\n"
                                 "Viento 1 | 1.770\n"
                                 "Viento 2 | 1.770\n"
                                 "--\n");
    datcalc_libera(d);
}

// A job whose only hypotheses are the wind and its opposite: no
// gravitational name, so the rows are the stability record's own
// hypotheses under default names, one each.
TEST_F(GammaZ, SinNombresGravitatoriosLasFilasTomanNombresPorDefecto)
{
    datosCalc_t *d = datcalc_crea();
    datcalc_anyade_hipotesis(d, 2, 1., -1., CIERTO, 1.1);
    ASSERT_EQ(d->estab_global->numHipotesisGravitatoria, 0);
    EXPECT_EQ(lista(d, nullptr), "Factores de amplificación de desplazamientos:\n\n\n"
                                 "Hipótesis horizontal 1 | 1.10\n"
                                 "--\n"
                                 "Número de hipótesis gravitatorias: 0\n\n"
                                 "Número de hipótesis horizontales: 1\n\n\n");
    datcalc_libera(d);
}

// RSA, X and Y, two hypotheses a direction; mode 2 amplified with the
// displacement coefficients 0.5 (first position) and 0.25 (second).
TEST_F(GammaZ, DosHipotesisPorDireccionDanUnaFilaDeModoPorPosicion)
{
    datsismo_t *s = datsismo_crea();
    s->sismo = SIS_DINAM_RSA;
    s->sismo_x = CIERTO;
    s->sismo_y = CIERTO;
    sismocal_asigna_num_modos(s, 2);
    datosCalc_t *d = datos_viento();
    datcalc_anyade_sismo(s, d);
    ASSERT_EQ(obcmb_numHipRealDinamicas(d), 4);
    d->coefParticipacion = coefpart_crea(d);
    d->coefParticipacion_calculados = CIERTO;
    for (uint16_t k = 0; k < 4; k++) d->coefParticipacion->hip[k].modo[1].coefModo = k % 2 == 0 ? 0.5 : 0.25;
    for (uint16_t m = 0; m < 2; m++) d->coefParticipacion->datos_modo[m].Lx = d->coefParticipacion->datos_modo[m].Ly = 1.;
    estab_global_t *e = d->estab_global;
    e->numHipotesisDinamicas = 4;
    e->factorDesplazamientosDinamicas = (double *)mem_calloc(4, sizeof(double));
    for (uint16_t k = 0; k < 4; k++) e->factorDesplazamientosDinamicas[k] = 1.;
    e->numModosAmplificar = 1;
    e->modo = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    e->modo[0] = 1;
    resultados_estab(e, {{0.1}, {0.2}});
    e->momentos.viento[0] = 100.;
    e->momentos.modoAmpl = (double *)mem_calloc(1, sizeof(double));
    e->momentos.modoAmpl[0] = 40.;
    // Columns: permanent, live, wind, opposite wind, the four dynamic ones.
    escribe_libreria("11240000", CMB_HORMIGON, {{1., 1., 0., 0., 1., 1., 1., 1.}});
    grupocmb_inicia(d, 1, 1, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    for (int g = 0; g < 2; g++) {
        e->relacionMomentos.gravitatoria[g].modoAmpl = (double *)mem_calloc(1, sizeof(double));
        e->relacionMomentos.gravitatoria[g].modoAmpl[0] = g == 0 ? 0.05 : 0.1;
    }
    const std::string t = lista(d, s);
    EXPECT_NE(t.find("Número de hipótesis dinámicas: 4\n\n\nNúmero de modos amplificados: 1\n"), std::string::npos)
        << t;
    EXPECT_NE(t.find("Momentos de vuelco:\n\n\n"
                     " | Viento 1 | 100.000\n"
                     " | Viento 2 | -100.000\n"
                     "Hipótesis dinámica I | Modo 2 | 20.000\n"
                     "Hipótesis dinámica II | Modo 2 | 10.000\n"
                     "--\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(" |  | Cargas permanentes | Sobrecargas de uso\n"
                     " | Viento 1 | 10.000 | 20.000\n"
                     " | Viento 2 | -10.000 | -20.000\n"
                     "Hipótesis dinámica I | Modo 2 | 1.000 | 2.000\n"
                     "Hipótesis dinámica II | Modo 2 | 0.500 | 1.000\n"),
              std::string::npos)
        << t;
    // The ratio table has mode 2 once, the ratio itself.
    EXPECT_NE(t.find("Viento 2 | 0.100 | 0.200\nModo 2 | 0.050 | 0.100\n--\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\nLos modos de las hipótesis dinámicas"), std::string::npos) << t;

    // Coefficients that differ between the directions at one position: one
    // warning, the first direction's value listed.
    d->coefParticipacion->hip[2].modo[1].coefModo = 0.6;
    std::string t2;
    EXPECT_FALSE(prueba_informes([&] { t2 = lista(d, s); }).empty());
    EXPECT_NE(t2.find("Hipótesis dinámica I | Modo 2 | 20.000\n"), std::string::npos) << t2;
    datcalc_libera(d);
    datsismo_libera(&s);
}

// A horizontal solver hypothesis that no hypothesis of the job gives: the
// rows found are listed and one line names the one left out.
TEST_F(GammaZ, UnaHipotesisHorizontalSinFilasSeNombraYElListadoSigue)
{
    datosCalc_t *d = trabajo_viento(FALSO);
    estab_anyade_viento(d->estab_global, 3, 1.);
    std::string t;
    EXPECT_TRUE(prueba_informes([&] { t = lista(d, nullptr); }).empty());
    EXPECT_EQ(t, "Número de hipótesis gravitatorias: 2\n\n"
                 "Número de hipótesis horizontales: 2\n\n\n"
                 "Hipótesis de cálculo horizontal sin hipótesis de la obra que la den: 4\n");
    datcalc_libera(d);
}
