// The error texts: the table of codes to messages read from the catalog,
// the shared messages, the fixed texts of an unknown code and of a missing
// catalog, and hay_error.
#include <gtest/gtest.h>

#include <string>

#include "errnmet.h"
#include "prueba_informes.h"
#include "velkmsg.h"

namespace {

class Errnmet : public PruebaArranque {};

TEST_F(Errnmet, CodigosYMensajesDelCatalogo)
{
    EXPECT_EQ(errnmet_mensaje_de_codigo(45), 0);
    EXPECT_EQ(errnmet_mensaje_de_codigo(17), 1);
    EXPECT_STREQ(errnmet_num_mensaje(45), "Esfuerzos no v\xA0lidos en una combinaci\xA2n");
    EXPECT_STREQ(errnmet_num_mensaje(17), "La secci\xA2n tiene Iy menor que Iz: el eje fuerte debe ser el y");
    EXPECT_STREQ(errnmet_num_mensaje(41), "El alma no cumple la comprobaci\xA2n de abolladura");
    const int pares[][2] = {{6, 30}, {7, 31}, {14, 32}, {13, 28}, {16, 39}, {11, 43}, {15, 44}};
    for (const auto &p : pares) EXPECT_EQ(std::string(errnmet_num_mensaje(p[0])), errnmet_num_mensaje(p[1])) << p[0];
    // every message 0..37 is used, and every code has a text of its own
    // catalog line
    bool usado[38] = {};
    for (int c = 1; c <= 45; c++) {
        const int m = errnmet_mensaje_de_codigo(c);
        ASSERT_GE(m, 0);
        ASSERT_LE(m, 37);
        usado[m] = true;
        EXPECT_STRNE(errnmet_num_mensaje(c), "Error de la comprobaci\xA2n de la pieza") << c;
    }
    for (bool u : usado) EXPECT_TRUE(u);
}

TEST_F(Errnmet, CodigoFueraDeTablaYCatalogoSinTexto)
{
    for (int c : {0, 46, -3, 1000}) {
        const char *t = nullptr;
        const auto cajas = prueba_informes([&] { t = errnmet_num_mensaje(c); });
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t, "Error desconocido de la comprobaci\xA2n de la pieza");
        EXPECT_EQ(cajas.size(), 1u) << c;
    }
    EXPECT_FALSE(errnmet_hay_error(0));
    for (int c : {1, 45, -1, 99}) EXPECT_TRUE(errnmet_hay_error(c));
}

}  // namespace
