// The solver's stability and participation files read into the records of
// the calculation data: values in their order, the results absent or
// present, and damaged files refused with a message naming the file and
// the line, leaving the records as they were.
#include <gtest/gtest.h>

#include <string>

#include "acciones.h"
#include "prueba_acciones.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

void fichero(const char *ruta, const std::string &texto)
{
    vdir_crea_ruta(ruta, FALSO);
    FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
    lc_fwrite(texto.data(), 1, texto.size(), f, "prueba", __LINE__);
    lc_fclose(f);
}

// ESTABGLB.DAT of two gravitational cases, three modes amplified, one
// horizontal and one dynamic hypothesis, with the given word and results.
std::string estabglb(const char *palabra, const std::string &resultados = "")
{
    return std::string("2 ; gravitatorias\r\n0, 1\r\n3 2 0 1\r\n1\r\n3\t1.5 ; viento\r\n1\r\n2.0\r\n") + palabra +
           "\r\n" + resultados;
}

// COEFPART.DAT of three modes and two dynamic hypotheses: mode m has
// period 1 / (m + 1), factors Lx = m, Ly = 10 + m, and each hypothesis d
// redDuct 3 + d, redDesplaz 2, coefModo 0.1 m, aceleracion 7 + m.
std::string coefpart(int modos = 3, int hipotesis = 2)
{
    std::string s = std::to_string(modos) + "\n" + std::to_string(hipotesis) + " ; dinamicas\n";
    for (int m = 0; m < 3; m++) {
        s += std::to_string(1.0 / (m + 1)) + " " + std::to_string(m) + " " + std::to_string(10 + m) + " 0.5 0.6 0.7";
        for (int k = 0; k <= m; k++) s += k == m ? " 1" : " 0.25";
        s += "\n";
        for (int d = 0; d < 2; d++)
            s += " " + std::to_string(3 + d) + " 2 " + std::to_string(0.1 * m) + " " + std::to_string(7 + m);
        s += "\n";
    }
    return s;
}

class Solver : public PruebaAcciones {};

}  // namespace

TEST_F(Solver, LaEstabilidadSinResultadosLosDejaACero)
{
    fichero(ESTAB_FICHERO, estabglb("sin_resultados"));
    estab_global_t *e = estab_lee_fichero(4, 3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->numHipotesisGravitatoria, 2);
    ASSERT_EQ(e->numModosAmplificar, 3);
    EXPECT_EQ(e->modo[0], 2);
    EXPECT_EQ(e->hipViento[0], 3);
    EXPECT_EQ(e->factorDesplazamientosViento[0], 1.5);
    EXPECT_EQ(e->factorDesplazamientosDinamicas[0], 2.0);
    EXPECT_FALSE(e->hay_resultados);
    ASSERT_NE(e->momentos.modoAmpl, nullptr);
    EXPECT_EQ(e->momentos.modoAmpl[2], 0.0);
    EXPECT_EQ(e->relacionMomentos.gravitatoria[1].viento[0], 0.0);
    EXPECT_TRUE(estab_hay_ampliacion(e));
    estab_libera(e);
}

TEST_F(Solver, LaEstabilidadConResultadosLeeMomentosYRelacionesEnOrden)
{
    fichero(ESTAB_FICHERO, estabglb("con_resultados", "100 1 2\r\n50 3 4\r\n60 5 6\r\n70 7 8\x1A"));
    estab_global_t *e = estab_lee_fichero(4, 3);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->hay_resultados);
    EXPECT_EQ(e->momentos.viento[0], 100.0);
    EXPECT_EQ(e->relacionMomentos.gravitatoria[1].viento[0], 2.0);
    EXPECT_EQ(e->momentos.modoAmpl[0], 50.0);
    EXPECT_EQ(e->momentos.modoAmpl[2], 70.0);
    EXPECT_EQ(e->relacionMomentos.gravitatoria[0].modoAmpl[1], 5.0);
    EXPECT_EQ(e->relacionMomentos.gravitatoria[1].modoAmpl[2], 8.0);
    estab_libera(e);
}

TEST_F(Solver, UnaEstabilidadDanadaSeRechazaNombrandoElFicheroYLaLinea)
{
    struct {
        std::string texto;
        int linea;
    } casos[] = {
        {"0\n", 1},                                                          // no gravitational case
        {"2\n0 0\n0\n1\n2 1\n0\nsin_resultados\n", 2},                      // repeated index
        {"2\n0 4\n0\n1\n2 1\n0\nsin_resultados\n", 2},                      // beyond the static cases
        {"2\n0 1\n1 3\n1\n2 1\n1\n1\nsin_resultados\n", 3},                 // mode beyond the modes
        {"2\n0 1\n0\n1\n1 1\n0\nsin_resultados\n", 5},                      // horizontal and gravitational
        {"2\n0 1\n0\n1\n2 0\n0\nsin_resultados\n", 5},                      // factor not positive
        {"2\n0 1\n0\n0\n0\nsin_resultados\n", 5},                           // nothing to amplify
        {"2\n0 1\n0\n0\n2\n1\n1\nsin_resultados\n", 5},                     // dynamic without modes
        {"2\n0 1\n0\n1\n2 1\n0\nquizas\n", 7},                              // neither word
        {"2\n0 1\n0\n1\n2 1\n0\ncon_resultados\n10 1 -1\n", 8},             // negative ratio
        {"2\n0 1\n0\n1\n2 1\n0\ncon_resultados\n", 7},                      // results missing
        {"2\n0 x\n", 2},                                                     // not a number
    };
    for (const auto &c : casos) {
        fichero(ESTAB_FICHERO, c.texto);
        testing::internal::CaptureStderr();
        EXPECT_EQ(estab_lee_fichero(4, 3), nullptr) << c.texto;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("ESTABGLB.DAT, linea " + std::to_string(c.linea)), std::string::npos) << c.texto << err;
    }
}

TEST_F(Solver, LaParticipacionLeeCadaModoYCadaHipotesisEnSuOrden)
{
    fichero(COEFPART_FICHERO, coefpart());
    BOOL calculados = FALSO;
    coefParticipacion_t *c = NULL;
    ASSERT_TRUE(coefpart_lee_fichero(3, 2, &calculados, &c));
    EXPECT_TRUE(calculados);
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->datos_modo[1].periodo, 0.5);
    EXPECT_EQ(c->datos_modo[2].Lx, 2.0);
    EXPECT_EQ(c->datos_modo[2].Ly, 12.0);
    EXPECT_EQ(c->datos_modo[2].My, 0.7);
    // Mode 2: six values, then three correlations.
    EXPECT_EQ(c->datos_modo[2].coef_simultaneidad_modo[0], 0.25);
    EXPECT_EQ(c->datos_modo[2].coef_simultaneidad_modo[2], 1.0);
    // coefModo stands before the acceleration in the file, after it in the record.
    EXPECT_EQ(c->hip[1].modo[2].redDuct, 4.0);
    EXPECT_DOUBLE_EQ(c->hip[1].modo[2].coefModo, 0.2);
    EXPECT_EQ(c->hip[1].modo[2].aceleracionModo, 9.0);
    // Read again over the record it filled.
    fichero(COEFPART_FICHERO, coefpart());
    ASSERT_TRUE(coefpart_lee_fichero(3, 2, &calculados, &c));
    datosCalc_t d{};
    d.numModos = 3;
    d.numDireccionesDinamicas = 2;
    d.numHipotesisDinamDireccion = 1;
    d.coefParticipacion_calculados = calculados;
    d.coefParticipacion = c;
    obcmb_libera_coef_participacion(&d);
    EXPECT_EQ(d.coefParticipacion, nullptr);
}

TEST_F(Solver, UnaParticipacionQueNoCuadraSeRechazaSinTocarElRegistro)
{
    const std::string casos[] = {coefpart(2, 2), coefpart(3, 1), coefpart().substr(0, 40)};
    for (const std::string &t : casos) {
        fichero(COEFPART_FICHERO, t);
        BOOL calculados = FALSO;
        coefParticipacion_t *c = NULL;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(coefpart_lee_fichero(3, 2, &calculados, &c));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("COEFPART.DAT, linea "), std::string::npos);
        EXPECT_FALSE(calculados);
        EXPECT_EQ(c, nullptr);
    }
}
