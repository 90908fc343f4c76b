// Tests of the stirrup bar object: its texts by groups and lines, the design
// code without letters, the shapes repeated at the spacing, the spacing and
// end changes with the frame's count, and the abscissae of a set without
// shapes.
#include "barraest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "opcdib.h"
#include "prueba_dispositivo.h"
#include "prueba_estribos.h"
#include "prueba_informes.h"
#include "rectng.h"
#include "vigestr.h"

namespace {

class BarraEstribo : public PruebaEstribos {
protected:
    std::string separacion(double s)
    {
        char b[64];
        opcdib_rotulo_separacion(b, sizeof b, s, 1, 0);
        return b;
    }
};

TEST_F(BarraEstribo, TextsOfTwelveStirrupsOfTwoHoopsAndOneLegOnOneLine)
{
    estribo(0, 0.2, 2.0);   // 12 at 0.15
    crea();
    ASSERT_EQ(est_GetNumEstribos(e), 1u);
    EXPECT_EQ(be_GetNumEstribos(est_GetEstribo(e, 0)), 12);
    EXPECT_EQ(textos(0), (std::vector<std::string>{"12x2e8+1r8" + separacion(0.15)}));
    // Centred on the zone, standing on the band's chain height.
    const palabra_t *w = be_GetTexto(est_GetEstribo(e, 0), 0);
    EXPECT_DOUBLE_EQ(w->x, 1.1);
    EXPECT_EQ(w->justi, 2);
}

TEST_F(BarraEstribo, WordsByCodeCountAndWidth)
{
    struct Caso {
        const char *caso;
        int32_t norma;
        double a, b, sep, alto;
        uint16_t n;
        std::vector<std::string> lineas;   // top to bottom
    } casos[] = {
        {"code 5 has no letters", 5, 0.2, 2.0, 0.15, 0.1, 0, {"12x28+18" + separacion(0.15)}},
        {"one stirrup has no spacing", 1, 0.2, 1.0, 0.5, 0.1, 1, {"1x2e8+1r8"}},
        {"a narrow zone stacks one word a line", 1, 0.2, 2.0, 0.15, 1.0, 0, {"12x", "2e8+", "1r8", separacion(0.15)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        obra.normaHorm = c.norma;
        opc.texto_s7 = {c.alto, 0.8 * c.alto};
        struct estribo *s = estribo(0, c.a, c.b, c.sep, c.n);
        crea();
        EXPECT_EQ(textos(0), c.lineas);
        // The last line stands on the chain height, the others one text height apart.
        const barraest_t *be = est_GetEstribo(e, 0);
        const uint32_t n = be_GetNumTextos(be);
        for (uint32_t k = 0; k + 1 < n; k++) EXPECT_NEAR(be_GetTexto(be, k)->y - be_GetTexto(be, k + 1)->y, c.alto, 1e-12);
        est_Destruir(e);
        e = nullptr;
        vig_libera_estribo(s);
        arr_SetPuntero(p->estribos, 0, NULL);
        arr_Reducir(p->estribos, 0);
    }
}

TEST_F(BarraEstribo, PositionMarksWidenTheWordsOfOneAndTwoDigits)
{
    opc.escribir_posicion = 1;
    opc.texto_s7 = {1.0, 0.8};   // one word a line
    struct Caso {
        uint16_t posicion;
        double cincos;   // widths of the digit 5 added
    } casos[] = {{7, 2}, {42, 1}, {123, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.posicion);
        struct estribo *s = estribo(0, 0.2, 2.0);
        forma(s, 0.2);
        s->barra[0].posicion = c.posicion;
        crea();
        const palabra_t *w = be_GetTexto(est_GetEstribo(e, 0), 1);   // the hoop's group
        char marca[256];
        opcdib_rotulo_posicion(marca, sizeof marca, c.posicion, 0);
        EXPECT_EQ(std::string(w->texto), "1e" + std::string(marca) + "8");
        EXPECT_NEAR(w->longitud, 0.5 * (double)strlen(w->texto) + 0.5 * c.cincos, 1e-12);
        est_Destruir(e);
        e = nullptr;
        vig_libera_estribo(s);
        arr_SetPuntero(p->estribos, 0, NULL);
        arr_Reducir(p->estribos, 0);
    }
}

// A design's stirrups come drawn but not numbered: a hoop and a leg, both
// without a position, are two groups by their kind, with no internal error
// (a numbered position that is a hoop and a leg at once still is one).
TEST_F(BarraEstribo, AHoopAndALegNotNumberedAreTwoGroups)
{
    struct estribo *s = estribo(0, 0.2, 2.0);
    forma(s, 0.2);
    s->barra = (struct datos_barra *)mem_realloc(s->barra, 2 * sizeof(struct datos_barra));
    s->numBarras = 2;
    struct datos_barra &rama = s->barra[1];
    rama = s->barra[0];
    rama.numPuntos = 8;
    rama.punto = (struct punto *)mem_calloc(8, sizeof(struct punto));
    for (int k = 0; k < 8; k++) rama.punto[k] = s->barra[0].punto[k];
    std::vector<std::string> t;
    const std::vector<std::string> cajas = prueba_informes([&] {
        crea();
        t = textos(0);
    });
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    EXPECT_EQ(t, (std::vector<std::string>{"12x1e8+1r8" + separacion(0.15)}));
    // the same two numbered alike are reported
    est_Destruir(e);
    e = nullptr;
    s->barra[0].posicion = s->barra[1].posicion = 4;
    const std::vector<std::string> mal = prueba_informes([&] { crea(); });
    ASSERT_FALSE(mal.empty());
    EXPECT_NE(mal[0].find("auxtxtpos->posicion != pos"), std::string::npos) << mal[0];
}

TEST_F(BarraEstribo, ShapesAreRepeatedAtTheSpacingAndGoWithASpacingChange)
{
    struct estribo *s = estribo(0, 0.2, 2.0);
    forma(s, 0.2);
    crea();
    barraest_t *be = est_GetEstribo(e, 0);
    ASSERT_TRUE(be_TieneFormas(be));
    // The hoop box, then as far right as the last stirrup.
    const limites_t *l = be_GetLimites(be, BE_LIMITES_ESTRIBOS);
    EXPECT_NEAR(l->xmin, 0.2, 1e-12);
    EXPECT_NEAR(l->xmax, 0.24 + 11 * 0.15, 1e-12);
    EXPECT_NEAR(l->ymin, 2.45, 1e-12);
    DispositivoPrueba d;
    vplan_salida_t *sal = d.abre(SALIDA_PANTALLA);
    d.olvida();
    be_Dibujar(be, NULL, sal);
    std::string t = d.todas();
    size_t lineas = 0;
    for (const std::string &l : d.llamadas) lineas += l.rfind("linea ", 0) == 0;
    EXPECT_EQ(lineas, 12u * 8u) << t;   // 8 segments a stirrup
    EXPECT_NE(t.find("linea 1.85 2.95 1.85 2.45"), std::string::npos) << t;   // the last one
    // Same spacing, same layout: nothing changes.
    EXPECT_FALSE(be_CambiaSeparacion(be, 0.15, 1, 2, 1, 1, 1));
    EXPECT_TRUE(be_TieneFormas(be));
    EXPECT_TRUE(be_CambiaSeparacion(be, 0.2, 1, 2, 1, 1, 1));
    EXPECT_FALSE(be_TieneFormas(be));
    EXPECT_FALSE(rec_Inicializado(be_GetLimites(be, BE_LIMITES_ESTRIBOS)));
    EXPECT_TRUE(s->modificado);
    d.olvida();
    be_Dibujar(be, NULL, sal);
    t = d.todas();
    EXPECT_EQ(t.find("\nlinea "), std::string::npos) << t;   // only the texts now
    EXPECT_NE(t.find("color 9"), std::string::npos) << t;   // in the colour of a changed set
    vplan_cierra_salida(sal);
}

TEST_F(BarraEstribo, ChangesCountTheZoneAsTheFrameDoes)
{
    // 1.601 wide: the frame counts 8 at 0.2 (whole centimetres), ceil would give 9.
    struct estribo *s = estribo(0, 0.2, 1.801);
    crea();
    barraest_t *be = est_GetEstribo(e, 0);
    ASSERT_TRUE(be_CambiaSeparacion(be, 0.2, 1, 2, 1, 1, 1));
    EXPECT_EQ(s->numEstribosIguales, vig_num_estribos_intervalo(s, s->dl_org, s->dl_ext));
    EXPECT_EQ(s->numEstribosIguales, 8);
    EXPECT_DOUBLE_EQ(be_GetSeparacion(be), 0.2);
    be_CambiaExtremo(be, 0.4, FALSO);   // right end to 2.201
    EXPECT_DOUBLE_EQ(s->dl_ext, 2.201);
    EXPECT_EQ(s->numEstribosIguales, 10);   // 2.001 wide; ceil would give 11
    EXPECT_EQ(s->numEstribosIguales, vig_num_estribos_intervalo(s, s->dl_org, s->dl_ext));
    EXPECT_DOUBLE_EQ(s->desplEstribosIguales.dl, 0.2);
}

TEST_F(BarraEstribo, ASetWithoutShapesAnswersItsZoneEnds)
{
    struct estribo *con = estribo(0, 0.2, 2.0);
    forma(con, 0.2);
    estribo(1, 0.5, 2.3);
    crea();
    const barraest_t *a = est_GetEstribo(e, 0), *b = est_GetEstribo(e, 1);
    // With shapes: the mean of the hoop's points, then the spacing.
    EXPECT_NEAR(be_GetXEstribo(a, BE_X_INICIO), 0.2 + 0.04 * 4 / 9, 1e-12);
    EXPECT_NEAR(be_GetXEstribo(a, BE_X_FIN), 0.2 + 0.04 * 4 / 9 + 11 * 0.15, 1e-12);
    const auto cajas = prueba_informes([&] {
        EXPECT_DOUBLE_EQ(be_GetXEstribo(b, BE_X_INICIO), 4.5);
        EXPECT_DOUBLE_EQ(be_GetXEstribo(b, BE_X_FIN), 6.3);
    });
    EXPECT_TRUE(cajas.empty());
}

TEST_F(BarraEstribo, OrderQueriesAndOverlaps)
{
    estribo(1, 0.5, 2.3);
    estribo(0, 2.0, 3.8);
    estribo(0, 0.2, 2.0);
    crea();
    ASSERT_EQ(est_GetNumEstribos(e), 3u);
    EXPECT_DOUBLE_EQ(be_GetXZona(est_GetEstribo(e, 0), BE_X_INICIO), 0.2);
    EXPECT_DOUBLE_EQ(be_GetXZona(est_GetEstribo(e, 1), BE_X_INICIO), 2.0);
    EXPECT_EQ(be_GetViga(est_GetEstribo(e, 2)), 1);
    EXPECT_LT(be_Compara(est_GetEstribo(e, 0), est_GetEstribo(e, 1)), 0);
    EXPECT_GT(be_Compara(est_GetEstribo(e, 2), est_GetEstribo(e, 1)), 0);
    EXPECT_TRUE(be_ContieneX(est_GetEstribo(e, 0), 2.0));
    EXPECT_FALSE(be_ContieneX(est_GetEstribo(e, 0), 2.1));
    EXPECT_EQ(est_UltimoAntes(e, 4.0), est_GetEstribo(e, 1));
    EXPECT_EQ(est_PrimeroDespues(e, 2.0), est_GetEstribo(e, 1));
    EXPECT_EQ(est_PrimeroDespues(e, 7.0), nullptr);
    const limites_t *l = (const limites_t *)1;
    EXPECT_EQ(prueba_informes([&] { l = be_GetLimites(est_GetEstribo(e, 0), 7); }).size(), 1u);   // unknown kind
    EXPECT_EQ(l, nullptr);
}

}   // namespace
