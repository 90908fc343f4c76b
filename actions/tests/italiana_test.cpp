// The Italian seismic dialog: the period and response coefficient of each
// direction, the preparation of a new record, the presets marked and
// unmarked, option 2 keeping the stored dimensions, the close check and
// cancel without a trace.
#include <gtest/gtest.h>

#include <cmath>

#include "dgsisita.h"
#include "prueba_dialogos_sismo.h"

namespace {

class Italiana : public PruebaDialogosSismo {
protected:
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        sismo()->sismo = SIS_ITALIA;
    }
};

// Height 12 above a foundation at 0: a plan dimension of 16 gives 0.30 s and
// coefficient 1, one of 1 gives 1.2 s and 0.763.
TEST_F(Italiana, PeriodoYCoeficiente)
{
    Obra o(0, 1);
    obraGen *t = tabla(&o);
    t->cota_cimentacion = [](const obraGen *) { return 0.0; };
    sismo_italia_t i = o.sismo->sismo_italia;
    i.altura = 12;
    struct Caso {
        double dim, T, coef;
    };
    for (Caso c : {Caso{16, 0.30, 1.0}, Caso{1, 1.2, 0.763}, Caso{0, 0.0, 0.0}}) {
        i.dim_x = c.dim;
        i.dim_y = c.dim;
        EXPECT_NEAR(dgsisita_periodo(t, &i, 0), c.T, 1e-12) << c.dim;
        EXPECT_NEAR(dgsisita_periodo(t, &i, 1), c.T, 1e-12) << c.dim;
        EXPECT_NEAR(dgsisita_coeficiente(c.T), c.coef, 0.0005) << c.dim;
    }
    EXPECT_DOUBLE_EQ(dgsisita_coeficiente(0.8), 1.0);
    mem_free(t);
}

// A new record opens with dimensions 0 and the height of the top floor
// (7.5 m, 9 m above the foundation); with X on, accepting is refused with
// 348 until dim_x is given; the period and the coefficient then follow.
TEST_F(Italiana, RegistroNuevoYComprobacion)
{
    sismo()->sismo_y = FALSO;
    static std::vector<std::string> vistos;
    vistos.clear();
    const int16_t r = abre({[] {
                                vistos.push_back(texto(37) + "|" + texto(51) + "|" + texto(39));
                                dlg_TerminaDlog(1);
                            },
                            [] { escribe(37, "1"); },
                            [] {
                                vistos.push_back(texto(39) + "|" + texto(42));
                                dlg_TerminaDlog(1);
                            }});
    EXPECT_EQ(r, 1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"0|7.5|To = 0.00", "To = 0.90|0.92"}));
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(entpil2(348)), std::string::npos) << cajas_mostradas[0];
    const sismo_italia_t &i = sismo()->sismo_italia;
    EXPECT_DOUBLE_EQ(i.dim_x, 1.0);
    EXPECT_DOUBLE_EQ(i.altura, 7.5);
    EXPECT_NEAR(i.coef_dir_x, 0.862 / std::pow(0.9, 2.0 / 3.0), 1e-12);
}

// The presets: 1.3 typed into a unmarks 9 to 11, 1.2 marks 10; the radio
// 0.5 of the live load writes 0.5 into its entry.
TEST_F(Italiana, ValoresPredefinidos)
{
    static std::vector<std::string> vistos;
    vistos.clear();
    abre({[] {
              vistos.push_back(marcas(9, 11));
              escribe(8, "1.3");
              vistos.push_back(marcas(9, 11));
              escribe(8, "1.2");
              vistos.push_back(marcas(9, 11));
              GuionPrueba::clic_id(16);
          },
          [] {
              vistos.push_back(texto(14) + "|" + marcas(15, 17));
              dlg_TerminaDlog(0);
          }});
    EXPECT_EQ(vistos, (std::vector<std::string>{"001", "000", "010", "0.5|010"}));
}

// Option 2 needs neither dimensions nor height and gives back the stored
// dimensions on accept; cancelling after edits leaves the record as it was.
TEST_F(Italiana, OpcionSinPeriodoYCancelar)
{
    const std::string antes = bytes(sismo());
    EXPECT_EQ(abre({[] {
                        escribe(37, "12");
                        elige(52, 2);
                        GuionPrueba::clic_id(10);
                        GuionPrueba::clic_id(34);
                    },
                    [] { dlg_TerminaDlog(0); }}),
              0);
    EXPECT_EQ(bytes(sismo()), antes);

    static bool habilitado;
    EXPECT_EQ(abre({[] { GuionPrueba::clic_id(35); },
                    [] {
                        habilitado = dlg_ItemHabilitado(it(37));
                        dlg_TerminaDlog(1);
                    }}),
              1);
    EXPECT_FALSE(habilitado);
    EXPECT_EQ(sismo()->sismo_italia.opcion, 2);
    EXPECT_DOUBLE_EQ(sismo()->sismo_italia.dim_x, -1.0);
    EXPECT_DOUBLE_EQ(sismo()->sismo_italia.dim_y, -1.0);
}

}  // namespace
