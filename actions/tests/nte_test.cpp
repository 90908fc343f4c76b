// The NTE seismic dialog: the preparation of the record and of the group
// flags, the stored values off their lists, the dimensions shown with
// their directions, the close check, and cancel giving back the record and
// every group's flag.
#include <gtest/gtest.h>

#include "dgsisnte.h"
#include "listaitm.h"
#include "prueba_dialogos_sismo.h"

namespace {

class Nte : public PruebaDialogosSismo {
protected:
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        sismo()->sismo = SIS_NTE;
    }
    static std::string celda(int16_t lin, int16_t col) { return (const char *)li_Lista(it(27))->funcDato(27, lin, col); }
};

// Stored values off their lists open on the nearest entry: option a 9 on
// radio 18 (option 4), a live load of 0.3 as 0.5 on radio 12, a group flag
// of 7 as the default group; dimensions -1 as 0 and the height of the top
// floor.  Cancelling gives every one of them back.
TEST_F(Nte, ValoresFueraDeSusListas)
{
    sismo()->sismo_NTE.opcion_a = 9;
    sismo()->coef_permanencia_sobrecarga = 0.3;
    sismo()->sismo_NTE.grupo_defecto = 1;
    obra_->grupos[0]->flag_nte = 7;
    obra_->grupos[1]->flag_nte = 0;
    const std::string antes = bytes(sismo());
    static std::vector<std::string> vistos;
    vistos.clear();
    EXPECT_EQ(abre({[] {
                        vistos.push_back(marcas(14, 18) + "|" + marcas(9, 12) + "|" + texto(8));
                        vistos.push_back(texto(29) + "|" + texto(33));
                        vistos.push_back(celda(0, 0) + "|" + celda(0, 1) + "|" + celda(1, 1));
                        dlg_TerminaDlog(0);
                    }}),
              0);
    EXPECT_EQ(vistos, (std::vector<std::string>{"00001|0001|0.5", "0|7.5", "Grupo 1|" + entpil2(798) + "|" +
                                                                             entpil2(797)}));
    EXPECT_EQ(obra_->grupos[0]->flag_nte, 7);
    EXPECT_EQ(bytes(sismo()), antes);
}

// The live load: typed values mark their preset or unmark them all, shown
// with their two decimals; the radios write their value.
TEST_F(Nte, Sobrecarga)
{
    static std::vector<std::string> vistos;
    vistos.clear();
    EXPECT_EQ(abre({[] {
                        escribe(8, "0.55");
                        vistos.push_back(marcas(9, 12) + "|" + texto(8));
                        escribe(8, "0.8");
                        vistos.push_back(marcas(9, 12));
                        GuionPrueba::clic_id(11);
                    },
                    [] {
                        vistos.push_back(marcas(9, 12) + "|" + texto(8));
                        escribe(29, "12");
                        escribe(31, "8");
                        dlg_TerminaDlog(1);
                    }}),
              1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"0000|0.55", "0100", "0010|0.6"}));
    // accepted, the dispatch warns that the code may not be calculated
    const std::string t55 = sismo_texto(55);
    EXPECT_EQ(informes_con(t55.substr(0, t55.find('%'))), 1);
    EXPECT_DOUBLE_EQ(sismo()->coef_permanencia_sobrecarga, 0.6);
}

// A new record: accepting with X is refused with 348 until dim_x is given;
// the boxes do not lock each other and show their dimensions; both off is
// refused with 342.
TEST_F(Nte, Comprobacion)
{
    static std::vector<std::string> vistos;
    vistos.clear();
    const int16_t r = abre({[] {
                                dlg_TerminaDlog(1);
                            },
                            [] {
                                GuionPrueba::clic_id(2);
                                GuionPrueba::clic_id(3);
                            },
                            [] {
                                vistos.push_back(std::string(dlg_ItemVisible(it(29)) ? "1" : "0") +
                                                 (dlg_ItemVisible(it(31)) ? "1" : "0") +
                                                 (dlg_ItemHabilitado(it(2)) ? "1" : "0"));
                                dlg_TerminaDlog(1);
                            },
                            [] { GuionPrueba::clic_id(2); }, [] { escribe(29, "10"); },
                            [] { dlg_TerminaDlog(1); }});
    EXPECT_EQ(r, 1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"001"}));
    ASSERT_EQ(cajas_mostradas.size(), 2u);
    EXPECT_NE(cajas_mostradas[0].find(entpil2(348)), std::string::npos) << cajas_mostradas[0];
    EXPECT_NE(cajas_mostradas[1].find(entpil2(342)), std::string::npos) << cajas_mostradas[1];
    EXPECT_TRUE(sismo()->sismo_x);
    EXPECT_FALSE(sismo()->sismo_y);
    EXPECT_DOUBLE_EQ(sismo()->sismo_NTE.dim_x, 10.0);
}

}  // namespace
