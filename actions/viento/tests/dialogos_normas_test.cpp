// The wind dialogs of the national codes: each one's radios and entries
// with stored values off their lists or ranges, what accepting writes and
// cancelling leaving the job byte for byte.
#include <gtest/gtest.h>

#include "dgcirsoc.h"
#include "dgvtomex.h"
#include "prueba_viento.h"

namespace {

class DialogosNormas : public PruebaViento {
protected:
    void SetUp() override
    {
        PruebaViento::SetUp();
        plantas({{3, 3}, {3, 3}});
    }
    static bool marcado(int16_t id) { return dlg_ItemMarcado(it(id)) != FALSO; }
};

// A speed factor of 1.3 (off the list) marks the first radio: cancelling
// keeps 1.3, accepting stores 1.16.  A roughness on the list marks its
// radio; the radios set their values; the speed refuses 95 silently; the
// code's coefficient maximum is 2.2.
TEST_F(DialogosNormas, Cirsoc)
{
    obra_.viento.viento = VNT_CIRSOC;
    obra_.viento.viento_CIRSOC = {27.2, 1.3, 0.2};
    const std::string antes = estado();
    EXPECT_EQ(corre({[] {
                         EXPECT_TRUE(marcado(28));
                         EXPECT_TRUE(marcado(37));
                         pulsa(31);
                         escribe(43, "50");
                     },
                     cancela},
                    [&] { return dgcirsoc_dialogo(&obra_); }),
              0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(corre({[] {
                         EXPECT_EQ(texto(43), "27.20");
                     },
                     acepta},
                    [&] { return dgcirsoc_dialogo(&obra_); }),
              1);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_CIRSOC.coef_velocidad, 1.16);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_CIRSOC.rugosidad, 0.2);
    EXPECT_EQ(corre({[] {
                         pulsa(31);
                         pulsa(35);
                         escribe(43, "95");
                         EXPECT_EQ(texto(43), "27.20");
                         escribe(43, "40.5");
                         escribe(7, "2.2");
                         escribe(9, "2.3");
                         pulsa(32);
                         pulsa(34);
                     },
                     acepta},
                    [&] { return dgcirsoc_dialogo(&obra_); }),
              1);
    const viento_t &v = obra_.viento;
    EXPECT_DOUBLE_EQ(v.viento_CIRSOC.coef_velocidad, 2.13);
    EXPECT_DOUBLE_EQ(v.viento_CIRSOC.rugosidad, 0.005);
    EXPECT_DOUBLE_EQ(v.viento_CIRSOC.velocidad, 40.5);
    EXPECT_DOUBLE_EQ(v.coef_mas_x, 2.2);
    EXPECT_DOUBLE_EQ(v.coef_menos_x, 1.0);
    EXPECT_EQ(cajas_con(viento_texto(75)), 1);
    EXPECT_EQ(cajas_con(viento_texto(76)), 1);
    EXPECT_EQ(informes_con("Expresi"), 0);
}

// A terrain type of 5 marks no radio and is kept on accept; the entries
// refuse values off their ranges with a box and keep the stored value.
TEST_F(DialogosNormas, Mexico)
{
    obra_.viento.viento = VNT_MEXICO;
    obra_.viento.viento_MEXICO = {30, 5, 1.3};
    EXPECT_EQ(corre({[] {
                         EXPECT_FALSE(marcado(32) || marcado(33) || marcado(34));
                         escribe(28, "5");
                         escribe(37, "-10.5");
                         escribe(37, "-10");
                     },
                     acepta},
                    [&] { return dgvtomex_dialogo(&obra_); }),
              1);
    EXPECT_EQ(obra_.viento.viento_MEXICO.tipo_terreno, 5);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_MEXICO.presion, 30.0);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_MEXICO.coef_presion, -10.0);
    EXPECT_EQ(cajas_con("10.00 y 100.00"), 1);
    EXPECT_EQ(cajas_con("-10.00 y 10.00"), 1);

    const std::string antes = estado();
    EXPECT_EQ(corre({[] {
                         pulsa(33);
                         escribe(28, "55");
                     },
                     cancela},
                    [&] { return dgvtomex_dialogo(&obra_); }),
              0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(corre({[] {
                         pulsa(33);
                         escribe(28, "55");
                         pulsa(30);
                         pulsa(35);
                         pulsa(38);
                     },
                     acepta},
                    [&] { return dgvtomex_dialogo(&obra_); }),
              1);
    EXPECT_EQ(obra_.viento.viento_MEXICO.tipo_terreno, 1);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_MEXICO.presion, 55.0);
    for (uint16_t t : {72, 73, 74}) EXPECT_EQ(cajas_con(viento_texto(t)), 1) << t;
}

}  // namespace
