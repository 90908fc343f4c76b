// The NCSE-94 seismic dialog: the risk and damping coefficients with their
// presets, the damping redrawing the graph, data per locality taking ab and
// K from the chosen term, the soil presets, and a term chosen in the
// selection dialog.
#include <gtest/gtest.h>

#include "dgsis94.h"
#include "dxcolor.h"
#include "listaitm.h"
#include "plat_dibujo.h"
#include "prueba_dialogos_sismo.h"

namespace {

class Ncse94 : public PruebaDialogosSismo {
protected:
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        sismo()->sismo = SIS_NCSE94;
    }
};

// Service life 50: risk 1.00 and radio 15; 100: 1.29 and radio 16; 75:
// neither.  Damping 5: 1.00; 2: 1.44, and the graph is redrawn at once.
TEST_F(Ncse94, RiesgoYAmortiguamiento)
{
    sismo()->sismo_NCSE.vida_util = 50;
    sismo()->sismo_NCSE.amortiguamiento = 5;
    static std::vector<std::string> vistos;
    static int32_t r0, r1;
    vistos.clear();
    EXPECT_EQ(abre({[] {
                        vistos.push_back(texto(18) + "|" + marcas(15, 16) + "|" + texto(23));
                        escribe(13, "100");
                        vistos.push_back(texto(18) + "|" + marcas(15, 16));
                        escribe(13, "75");
                        vistos.push_back(marcas(15, 16));
                        r0 = datos()->redibujos;
                        escribe(21, "2");
                    },
                    [] {
                        r1 = datos()->redibujos;
                        vistos.push_back(texto(23));
                        dlg_TerminaDlog(1);
                    }}),
              1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"1.00|10|1.00", "1.29|01", "00", "1.44"}));
    EXPECT_GT(r1, r0);
    EXPECT_EQ(sismo()->sismo_NCSE.vida_util, 75);
    EXPECT_EQ(sismo()->sismo_NCSE.amortiguamiento, 2);
}

// Data per locality on takes ab and K from the chosen term and locks their
// edits; off keeps the values and frees them.  C 1.4 marks radio 28; 1.5
// unmarks them.  A live load of 0.6 marks radio 34 at build time.
TEST_F(Ncse94, LocalidadYSuelo)
{
    sismo()->sismo_NCSE.datos_por_localidad = FALSO;
    sismo()->sismo_NCSE.provincia_ncse = 1;
    sismo()->sismo_NCSE.termino = 1;
    sismo()->sismo_NCSE.ab = 0.05;
    sismo()->sismo_NCSE.K = 1.2;
    sismo()->coef_permanencia_sobrecarga = 0.6;
    static std::vector<std::string> vistos;
    vistos.clear();
    EXPECT_EQ(abre({[] {
                        vistos.push_back(marcas(33, 35) + "|" + (dlg_ItemVisible(it(9)) ? "1" : "0") +
                                         (dlg_ItemHabilitado(it(6)) ? "1" : "0"));
                        GuionPrueba::clic_id(4);
                    },
                    [] {
                        vistos.push_back(texto(6) + "|" + texto(8) + "|" + (dlg_ItemVisible(it(9)) ? "1" : "0") +
                                         (dlg_ItemHabilitado(it(6)) ? "1" : "0") + "|" + texto(9));
                        GuionPrueba::clic_id(4);
                    },
                    [] {
                        vistos.push_back(texto(6) + "|" + (dlg_ItemHabilitado(it(6)) ? "1" : "0"));
                        escribe(26, "1.4");
                        vistos.push_back(marcas(27, 29));
                        escribe(26, "1.5");
                        vistos.push_back(marcas(27, 29));
                        dlg_TerminaDlog(1);
                    }}),
              1);
    const std::string termino = sismo_texto(36) + ": Guadix (Granada)";
    EXPECT_EQ(vistos, (std::vector<std::string>{"010|01", "0.24|1.1|10|" + termino, "0.24|1", "010", "000"}));
    EXPECT_DOUBLE_EQ(sismo()->sismo_NCSE.ab, 0.24);
    EXPECT_DOUBLE_EQ(sismo()->sismo_NCSE.C, 1.5);
}

// Another province in the selection chooses its first term; accepted, ab
// and K follow; a cancelled selection leaves them.
TEST_F(Ncse94, EligeTermino)
{
    sismo()->sismo_NCSE.datos_por_localidad = CIERTO;
    sismo()->sismo_NCSE.provincia_ncse = 1;
    sismo()->sismo_NCSE.termino = 1;
    static std::vector<std::string> vistos;
    vistos.clear();
    EXPECT_EQ(abre({[] { pulsa(9); },
                    [] {
                        vistos.push_back((const char *)li_Lista(it(2))->funcDato(2, 1, 1));
                        li_SetCeldaActual(it(3), 0, 0);
                        pulsa(3);
                        dlg_TerminaDlog(0);
                    },
                    [] {
                        vistos.push_back(texto(6));
                        pulsa(9);
                    },
                    [] {
                        li_SetCeldaActual(it(3), 0, 0);
                        pulsa(3);
                        dlg_TerminaDlog(1);
                    },
                    [] {
                        vistos.push_back(texto(6) + "|" + texto(9));
                        dlg_TerminaDlog(1);
                    }}),
              1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"0.24", "0.24", "0.14|" + sismo_texto(36) + ": Adra (Almeria)"}));
    EXPECT_EQ(sismo()->sismo_NCSE.provincia_ncse, 0);
    EXPECT_EQ(sismo()->sismo_NCSE.termino, 0);
}

// The selection's lines drawn in the list's own window: the chosen term's
// line filled with colour 3, the others left on the ground the list laid
// (the dialog's black ground would hide their black figures).
TEST_F(Ncse94, LaLineaElegidaSeResaltaYLasDemasConservanElFondo)
{
    sismo()->sismo_NCSE.datos_por_localidad = CIERTO;
    sismo()->sismo_NCSE.provincia_ncse = 1;
    sismo()->sismo_NCSE.termino = 1;
    static std::vector<plat_color_t> elegida, otra;
    elegida.clear();
    otra.clear();
    const plat_color_t suelo = PLAT_RGB(250, 251, 252);
    abre({[] { pulsa(9); },
          [suelo] {
              qlista l = li_Lista(it(2));
              plat_imagen_t *img = plat_imagen_crea(60, 40, 32);
              plat_dc_t *dc = plat_dc_crea(img);
              plat_rect_t todo = {0, 0, 60, 40};
              plat_brocha_t b = plat_brocha_solida(suelo);
              plat_dc_rellena_rect(dc, &todo, &b);
              plat_dc_t *antes = l->hdcAux;
              l->hdcAux = dc;
              const rect16_t r0 = {0, 0, 60, 20}, r1 = {0, 20, 60, 40};
              l->col[0].funcDibujo(l, 0, 0, 0, 0, 1, FALSO, &r0);    // line 0: another term
              l->col[0].funcDibujo(l, 0, 20, 1, 0, 1, FALSO, &r1);   // line 1: the chosen one
              l->hdcAux = antes;
              otra = {plat_dc_lee_pixel(dc, 58, 1), plat_dc_lee_pixel(dc, 58, 18)};
              elegida = {plat_dc_lee_pixel(dc, 58, 21), plat_dc_lee_pixel(dc, 58, 38)};
              plat_dc_libera(dc);
              plat_imagen_libera(img);
              dlg_TerminaDlog(0);
          },
          [] { dlg_TerminaDlog(0); }});
    EXPECT_EQ(otra, (std::vector<plat_color_t>{suelo, suelo}));
    EXPECT_EQ(elegida, (std::vector<plat_color_t>{pal_Color(3), pal_Color(3)}));
}

}  // namespace
