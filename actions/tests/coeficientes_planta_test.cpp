// The seismic coefficients per floor dialog: the preparation of invalid
// coefficients, the list the directions show, the cells that take a value
// strictly between 0 and 2, the close check, the live-load coefficient
// shown as stored, and cancel undoing the preparation too.
#include <gtest/gtest.h>

#include "dgsiscef.h"
#include "listaitm.h"
#include "prueba_dialogos_sismo.h"

namespace {

class CoeficientesPlanta : public PruebaDialogosSismo {
protected:
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        sismo()->sismo = SIS_COEF_PL;
        for (size_t i = 0; i < obra_->plantas.size(); i++) {
            obra_->plantas[i]->coef_x = 0.1 * (double)(i + 1);
            obra_->plantas[i]->coef_y = 0.2 * (double)(i + 1);
        }
    }
    static void celda(int16_t id, int16_t lin, int16_t col, const char *texto)
    {
        qlista l = li_Lista(it(id));
        l->funcCambio(id, lin, col, (void *)texto);
    }
    static std::string texto_celda(int16_t id, int16_t lin, int16_t col)
    {
        return (const char *)li_Lista(it(id))->funcDato(id, lin, col);
    }
    std::string plantas()
    {
        std::string r;
        for (auto *p : obra_->plantas) r.append((const char *)p, sizeof *p);
        return r;
    }
};

// A new job's default coefficients are -1: the preparation makes them 0,
// and a floor's invalid values take the defaults'; accepting with X is then
// refused with 344 until a floor has a positive coefficient.
TEST_F(CoeficientesPlanta, PreparacionYComprobacion)
{
    ASSERT_LT(sismo()->sismo_coef.coef_x, 0.0);
    obra_->plantas[0]->coef_x = 2.5;
    obra_->plantas[1]->coef_x = -0.3;
    obra_->plantas[2]->coef_x = 0.0;
    obra_->plantas[1]->excent2_x = 0.1;
    sismo()->sismo_y = FALSO;
    const int16_t r = abre({[] { dlg_TerminaDlog(1); }, [] { celda(7, 2, 1, "1.5"); }, [] { dlg_TerminaDlog(1); }});
    EXPECT_EQ(r, 1);
    EXPECT_DOUBLE_EQ(sismo()->sismo_coef.coef_x, 0.0);
    EXPECT_DOUBLE_EQ(obra_->plantas[0]->coef_x, 0.0);
    EXPECT_DOUBLE_EQ(obra_->plantas[1]->coef_x, 0.0);
    EXPECT_DOUBLE_EQ(obra_->plantas[1]->excent2_x, 0.0);
    EXPECT_DOUBLE_EQ(obra_->plantas[2]->coef_x, 1.5);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(entpil2(344)), std::string::npos) << cajas_mostradas[0];
}

// Cells take a value strictly between 0 and 2, into the coefficient of the
// list's column; the lists shown follow the directions; with none all are
// hidden and accepting is refused with 342.
TEST_F(CoeficientesPlanta, CeldasYListas)
{
    static std::vector<std::string> vistas;
    vistas.clear();
    static auto listas = [] {
        std::string v;
        for (int16_t id = 7; id <= 9; id++) v += dlg_ItemVisible(it(id)) ? '1' : '0';
        vistas.push_back(v);
    };
    const int16_t r = abre({[] {
                                listas();
                                celda(9, 0, 1, "2");
                                celda(9, 0, 1, "0");
                                celda(9, 0, 2, "1.999");
                                celda(9, 1, 1, "abc");
                                vistas.push_back(texto_celda(9, 0, 0) + "|" + texto_celda(9, 0, 1) + "|" +
                                                 texto_celda(9, 0, 2));
                                GuionPrueba::clic_id(2);
                            },
                            [] {
                                listas();
                                GuionPrueba::clic_id(3);
                            },
                            [] {
                                listas();
                                dlg_TerminaDlog(1);
                            },
                            [] { GuionPrueba::clic_id(2); },
                            [] {
                                listas();
                                celda(7, 1, 1, "0.7");
                                dlg_TerminaDlog(1);
                            }});
    EXPECT_EQ(r, 1);
    EXPECT_EQ(vistas, (std::vector<std::string>{"001", "Planta 1|0.10|2.00", "010", "000", "100"}));
    EXPECT_DOUBLE_EQ(obra_->plantas[0]->coef_x, 0.1);
    EXPECT_DOUBLE_EQ(obra_->plantas[0]->coef_y, 1.999);
    EXPECT_DOUBLE_EQ(obra_->plantas[1]->coef_x, 0.7);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(entpil2(342)), std::string::npos) << cajas_mostradas[0];
}

// The live-load coefficient shows the two decimals it is stored with, so a
// pass through its field keeps 0.25; cancelling puts back the record and
// every floor as they were, the preparation too.
TEST_F(CoeficientesPlanta, SobrecargaYCancelar)
{
    sismo()->coef_permanencia_sobrecarga = 0.25;
    static std::string mostrado;
    EXPECT_EQ(abre({[] {
                        mostrado = texto(6);
                        pulsa(6);
                        dlg_TerminaDlog(1);
                    }}),
              1);
    EXPECT_EQ(mostrado, "0.25");
    EXPECT_DOUBLE_EQ(sismo()->coef_permanencia_sobrecarga, 0.25);

    obra_->plantas[1]->coef_y = 3.0;
    const std::string antes = plantas(), sismo_antes = bytes(sismo());
    EXPECT_EQ(abre({[] {
                        celda(9, 0, 1, "1.2");
                        escribe(6, "0.5");
                        GuionPrueba::clic_id(3);
                    },
                    [] { dlg_TerminaDlog(0); }}),
              0);
    EXPECT_EQ(plantas(), antes);
    EXPECT_EQ(bytes(sismo()), sismo_antes);
}

// A job without floors: the box 1247 and nothing else.
TEST_F(CoeficientesPlanta, SinPlantas)
{
    Obra sin(1, 0);
    sin.sismo->sismo = SIS_COEF_PL;
    obraGen *t = tabla(&sin);
    EXPECT_EQ(dgsiscef_dialogo(t, &calc_, "/LISTADO.TXT"), 0);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(entpil2(1247)), std::string::npos);
    mem_free(t);
}

}  // namespace
