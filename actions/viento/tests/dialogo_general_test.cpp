// The items every wind dialog shares and the generic wind dialog, driven
// through the generic dialog: band widths with floors and without, the
// directions that lock each other, the coefficients' maxima per code, the
// close check's messages, the second-order effects and the curve library;
// accepting writes the job, cancelling leaves it byte for byte.
#include <gtest/gtest.h>

#include "listaitm.h"
#include "prueba_viento.h"

namespace {

class DialogoGeneral : public PruebaViento {
protected:
    int16_t abre(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] { return dgvi_gen_dialogo(&obra_); });
    }
    // A curve already chosen in the job.
    void con_curva()
    {
        obra_.viento.viento_GENERAL.nombre_curva_presiones = cad_duplica("Costa");
        array_t *c = arr_Crear(0, elem_PUNTO2D, 0);
        arr_AnyadirPunto2D(c, 0, 55);
        arr_AnyadirPunto2D(c, 20, 80);
        obra_.viento.viento_GENERAL.puntos_curva_presiones = c;
    }
};

// Floors of X widths 3.5 and 4.25 show the range and hide the entry; equal
// Y widths show the value, and 5 typed there goes to every floor while an
// entry past 99.99 shows the old value again.
TEST_F(DialogoGeneral, AnchosConPlantas)
{
    plantas({{3.5, 2.0}, {4.25, 2.0}});
    con_curva();
    EXPECT_EQ(abre({[] {
                        EXPECT_EQ(texto(19), "3.50-4.25");
                        EXPECT_TRUE(visible(19));
                        EXPECT_FALSE(visible(20));
                        EXPECT_FALSE(visible(22));
                        EXPECT_EQ(texto(23), "2.00");
                        EXPECT_TRUE(visible(25));
                        escribe(23, "100");
                        EXPECT_EQ(texto(23), "2.00");
                        escribe(23, "");
                        escribe(23, "5.004");
                        EXPECT_EQ(texto(23), "5.00");
                    },
                    acepta}),
              1);
    EXPECT_DOUBLE_EQ(obra_.planta[0].anchoVientoY, 5.0);
    EXPECT_DOUBLE_EQ(obra_.planta[1].anchoVientoY, 5.0);
    EXPECT_DOUBLE_EQ(obra_.planta[0].anchoVientoX, 3.5);
    EXPECT_DOUBLE_EQ(obra_.planta[1].anchoVientoX, 4.25);
}

// Without floors the widths are the job's: a new job's -1 shows empty, the
// floor-by-floor button is hidden, the preview refuses, and accepting with
// no width is refused with text 83 until a width is given.
TEST_F(DialogoGeneral, AnchosSinPlantas)
{
    con_curva();
    EXPECT_EQ(abre({[] {
                        EXPECT_EQ(texto(20), "");
                        EXPECT_FALSE(visible(25));
                        pulsa(1);
                    },
                    acepta,
                    [] {
                        escribe(20, "12.5");
                        escribe(23, "7");
                    },
                    acepta}),
              1);
    EXPECT_EQ(cajas_con(viento_texto(79)), 1);
    EXPECT_EQ(cajas_con(viento_texto(83)), 1);
    EXPECT_DOUBLE_EQ(obra_.viento.ancho_x, 12.5);
    EXPECT_DOUBLE_EQ(obra_.viento.ancho_y, 7.0);
}

// A floor whose Y width was never given beside one that was is refused
// with text 83 (its load would come out negative); a floor not exposed
// (width 0) passes.  Giving one width to every floor lets it close.
TEST_F(DialogoGeneral, PlantaSinAnchoSeRechaza)
{
    plantas({{3, 4}, {0, -1}});
    con_curva();
    EXPECT_EQ(abre({acepta, [] { escribe(23, "4"); }, acepta}), 1);
    EXPECT_EQ(cajas_con(viento_texto(83)), 1);
    EXPECT_DOUBLE_EQ(obra_.planta[1].anchoVientoY, 4.0);
    EXPECT_DOUBLE_EQ(obra_.planta[1].anchoVientoX, 0.0);
}

// Clearing X disables the Y box and hides X's items; marking X again lets
// Y be cleared, which disables X.  The change reaches the job on accept.
TEST_F(DialogoGeneral, DireccionesSeBloquean)
{
    plantas({{3, 3}});
    con_curva();
    EXPECT_EQ(abre({[] {
                        marca(5, false);
                        EXPECT_FALSE(habilitado(10));
                        EXPECT_FALSE(visible(7));
                        EXPECT_FALSE(visible(18));
                        EXPECT_FALSE(visible(20));
                        marca(5, true);
                        EXPECT_TRUE(habilitado(10));
                        EXPECT_TRUE(visible(20));
                        marca(10, false);
                        EXPECT_FALSE(habilitado(5));
                        EXPECT_FALSE(visible(12));
                    },
                    acepta}),
              1);
    EXPECT_TRUE(obra_.viento.viento_x);
    EXPECT_FALSE(obra_.viento.viento_y);
}

// The coefficients' maxima per code, rounding to hundredths and an entry
// that is not a number showing the stored value again.
TEST_F(DialogoGeneral, CoeficientesPorNorma)
{
    struct Caso {
        int32_t codigo;
        const char *tecleado;
        double guardado;
    };
    const Caso casos[] = {
        {VNT_PARAGUAY, "1.5", 0.5}, {VNT_BRASIL, "1.5", 1.5},  {VNT_BRASIL, "2.51", 0.5}, {VNT_RSA, "1.1", 1.1},
        {VNT_RSA, "1.11", 0.5},     {VNT_CIRSOC, "2.2", 2.2},  {VNT_NTE, "1.0", 1.0},    {VNT_GENERAL, "0.123", 0.12},
        {VNT_MEXICO, "-0.1", 0.5},  {VNT_URUGUAY, "x", 0.5},
    };
    plantas({{3, 3}});
    con_curva();
    abre({[&] {
              for (const Caso &c : casos) {
                  double v = 0.5;
                  dlg_SetTextoItem(dlg(), it(7), c.tecleado);
                  dgnormv_lee_coeficiente(dlg(), it(7), c.codigo, &v);
                  EXPECT_DOUBLE_EQ(v, c.guardado) << c.codigo << " " << c.tecleado;
                  char t[16];
                  snprintf(t, sizeof t, "%.2f", c.guardado);
                  EXPECT_EQ(texto(7), t);
              }
              escribe(9, "0.123");
          },
          acepta});
    EXPECT_DOUBLE_EQ(obra_.viento.coef_menos_x, 0.12);
}

// Both coefficients of both directions at 0: text 84 gets the two parts
// joined by " y "; with Y alone at 0 it names Y only.
TEST_F(DialogoGeneral, ComprobacionDeCoeficientes)
{
    plantas({{3, 3}});
    con_curva();
    const std::string antes = estado();
    EXPECT_EQ(abre({[] {
                        for (int16_t id : {7, 9, 12, 14}) escribe(id, "0");
                    },
                    acepta, [] { escribe(7, "0.8"); }, acepta, cancela}),
              0);
    char t[512];
    const std::string ambos = viento_texto(86) + " y " + viento_texto(87);
    snprintf(t, sizeof t, viento_texto(84).c_str(), ambos.c_str());
    EXPECT_EQ(cajas_con(t), 1);
    snprintf(t, sizeof t, viento_texto(84).c_str(), viento_texto(87).c_str());
    EXPECT_EQ(cajas_con(t), 1);
    EXPECT_EQ(estado(), antes);
}

// The second-order effects: not there, the button says so; registered, its
// factor retitles the button and is kept on accept and dropped on cancel.
TEST_F(DialogoGeneral, EfectosDeSegundoOrden)
{
    plantas({{3, 3}, {3, 3}});
    con_curva();
    const std::string antes = estado();
    EXPECT_EQ(abre({[] { pulsa(2); }, cancela}), 0);
    EXPECT_EQ(cajas_con("no disponible"), 1);
    EXPECT_EQ(efectos_llamadas, 0);

    rssismo_pon_dialogo_efectos(efectos_prueba);
    EXPECT_EQ(abre({[] {
                        EXPECT_EQ(texto(2), viento_texto(10));
                        pulsa(2);
                        EXPECT_EQ(texto(2), viento_texto(80));
                        EXPECT_EQ(it(2)->color, 3);
                    },
                    cancela}),
              0);
    EXPECT_EQ(efectos_llamadas, 1);
    EXPECT_EQ(efectos_norma, 5);
    EXPECT_EQ(efectos_calc, &calc_);
    EXPECT_NE(efectos_ruta.find("PRUEBA.TMP"), std::string::npos) << efectos_ruta;
    EXPECT_NE(efectos_ruta.find("EFSEGORD.TMP"), std::string::npos) << efectos_ruta;
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(abre({[] { pulsa(2); }, acepta}), 1);
    EXPECT_TRUE(obra_.viento.con_factor_desplazamientos);
    EXPECT_DOUBLE_EQ(obra_.viento.factor_desplazamientos, 2.0);
}

// The preview and the floor-by-floor table while their services are not
// there say so and change nothing; registered, they get the working
// copies.
TEST_F(DialogoGeneral, VistaPreviaYAnchosPorPlanta)
{
    plantas({{3, 3}, {4, 4}});
    con_curva();
    static int listados = 0;
    listados = 0;
    EXPECT_EQ(abre({[] {
                        pulsa(1);
                        pulsa(25);
                    },
                    cancela}),
              0);
    EXPECT_EQ(cajas_con("no disponible"), 2);
    dgnormv_pon_listado([](const obra_t *, const viento_t *v, const planta_t *p) {
        listados++;
        EXPECT_DOUBLE_EQ(p[1].anchoVientoX, 6.0);
        EXPECT_DOUBLE_EQ(v->coef_mas_x, 0.7);
    });
    dgnormv_pon_tabla_plantas([](const obra_t *, int16_t tipo, planta_t *p, uint16_t n, BOOL x, BOOL y) -> int16_t {
        EXPECT_EQ(tipo, 3);
        EXPECT_EQ(n, 2);
        EXPECT_TRUE(x && y);
        p[0].anchoVientoX = 6.0;
        p[1].anchoVientoX = 6.0;
        return 1;
    });
    const std::string antes = estado();
    EXPECT_EQ(abre({[] {
                        EXPECT_EQ(texto(19), "3.00-4.00");
                        pulsa(25);
                        EXPECT_FALSE(visible(19));
                        EXPECT_EQ(texto(20), "6.00");
                        escribe(7, "0.7");
                        pulsa(1);
                    },
                    cancela}),
              0);
    EXPECT_EQ(listados, 1);
    EXPECT_EQ(estado(), antes);
}

// The generic items: coefficient and factor entries refuse values off
// their ranges with a box and keep the stored value; a job without a curve
// cannot be accepted (text 71) until one is chosen from the library, which
// offers the default curve when there is no file.
TEST_F(DialogoGeneral, CurvaYCoeficientes)
{
    plantas({{3, 3}});
    cajas_resultados = {0, 0, 0, 1};   // the question of text 64 answered yes
    EXPECT_EQ(abre({[] {
                        EXPECT_FALSE(visible(27));
                        EXPECT_FALSE(visible(30));
                        escribe(35, "6");
                        escribe(39, "0.5");
                        escribe(36, "2.345");
                        escribe(40, "5");
                    },
                    acepta, [] { pulsa(43); }, acepta,
                    [] {
                        EXPECT_TRUE(visible(27));
                        EXPECT_TRUE(visible(30));
                        EXPECT_EQ(texto(29), viento_texto(65));
                        EXPECT_EQ(li_Lista(it(27))->nlineas, 11);
                    },
                    acepta}),
              1);
    EXPECT_EQ(cajas_con(viento_texto(71)), 1);
    const viento_general_t &g = obra_.viento.viento_GENERAL;
    EXPECT_DOUBLE_EQ(g.coef_x, 1.2);
    EXPECT_DOUBLE_EQ(g.factor_x, 1.0);
    EXPECT_DOUBLE_EQ(g.coef_y, 2.345);
    EXPECT_DOUBLE_EQ(g.factor_y, 5.0);
    EXPECT_EQ(viento_texto(65), g.nombre_curva_presiones);
    ASSERT_NE(g.puntos_curva_presiones, nullptr);
    EXPECT_EQ(arr_GetNumElementos(g.puntos_curva_presiones), 11u);
    EXPECT_TRUE(vdir_existe_fichero(DGVI_GEN_BIBLIOTECA));
}

// Cancelling after choosing another curve keeps the job's curve, whose
// name and points are the job's own still.
TEST_F(DialogoGeneral, CancelarConservaLaCurva)
{
    plantas({{3, 3}});
    con_curva();
    const array_t *puntos = obra_.viento.viento_GENERAL.puntos_curva_presiones;
    const std::string antes = estado();
    EXPECT_EQ(abre({[] {
                        EXPECT_EQ(texto(29), "Costa");
                        EXPECT_EQ(li_Lista(it(27))->nlineas, 2);
                        pulsa(43);
                    },
                    cancela,
                    [] { escribe(35, "3"); }, cancela}),
              0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(obra_.viento.viento_GENERAL.puntos_curva_presiones, puntos);
    EXPECT_STREQ(obra_.viento.viento_GENERAL.nombre_curva_presiones, "Costa");
    EXPECT_FALSE(vdir_existe_fichero(DGVI_GEN_BIBLIOTECA));
}

}  // namespace
