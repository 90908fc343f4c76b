// Tests of the minimum lengths of slab bars: the closing check rule by rule,
// an entry that breaks it undone at once, and the values written back only
// on acceptance.
#include "dlglmin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "critdisp.h"
#include "guion.h"
#include "tabarmlo.h"

namespace {

class Dlglmin : public PruebaGuion {
protected:
    void SetUp() override
    {
        PruebaGuion::SetUp();
        res_AbreRecursos(DLGLMIN_RECURSOS, 1);
    }
    void TearDown() override
    {
        res_CierraRecursos();
        PruebaGuion::TearDown();
    }
};

TEST_F(Dlglmin, ComprobacionDeCierre)
{
    struct {
        std::vector<double> D;
        const char *mensaje;   // part of the message, NULL passes
    } casos[] = {
        {{0.3, 0.2, 0.6, 0, 0, 0, 0}, "suma"},               // 0.3 + 0.2 + 0.6 = 1.1: 161
        {{0.2, 0.3, 0.4, 0, 0, 0, 0}, "dos veces"},          // 0.9 passes 161; 0.3 + 0.8: 162
        {{0.2, 0.2, 0.3, 0, 0, 0, 0}, NULL},
        {{0.2, 0.2, 0.3, 0, 0, 0.1, 0.2}, "positivos"},      // 160 first
        {{0.2, 0.2, 0.3, 0, 0.4, 0.1, 0.2}, "positivos"},    // 160 before 159
        {{0.2, 0.2, 0.3, 0, 0.4, 0, 0}, "vano central"},     // 159
        {{0.2, 0.2, 0.3, 0.25, 0, 0, 0}, "un extremo el primer"},   // 158
        {{0.2, 0.3, 0.35, 0.2, 0.35, 0.1, 0.1}, NULL},       // equal values pass
        {{0.2, 0.3, 0.35 + 1e-7, 0, 0, 0, 0}, NULL},         // within the precision
    };
    for (const auto &c : casos) {
        for (int i = 0; i < DLGLMIN_NUM_VALORES; i++) dlglmin_valores()[i] = c.D[i];
        std::vector<std::string> avisos;
        guion({aviso(&avisos)});
        const int16_t r = critdisp_comprueba_longitudes_minimas(nullptr, 1);
        if (c.mensaje == nullptr) {
            EXPECT_EQ(r, 1) << c.D[0] << " " << c.D[1] << " " << c.D[2];
            EXPECT_TRUE(avisos.empty());
            guion_acciones().clear();
        } else {
            EXPECT_EQ(r, 0) << c.mensaje;
            ASSERT_EQ(avisos.size(), 1u) << c.mensaje;
            EXPECT_NE(avisos[0].find(c.mensaje), std::string::npos) << avisos[0];
        }
        // a cancel closes at once whatever the values
        EXPECT_EQ(critdisp_comprueba_longitudes_minimas(nullptr, 0), 1);
    }
}

TEST_F(Dlglmin, DialogoSobreLasOpciones)
{
    tablaArm_t t = {};
    t.neg_min_extremo[0] = 0.2;
    t.luz_libre_neg_min = 0.2;
    t.neg_min_centro[0] = 0.3;
    std::vector<std::string> avisos;
    std::string mostrado;
    guion({[&](qdlog d) {
               qitem d2 = dlg_GetItem(d, 19);
               teclea(d, d2, "0.5");   // 0.2 + 2 x 0.5 > 1: undone
               mostrado = dlg_GetTextoItem(d2);
               teclea(d, dlg_GetItem(d, 17), "0.25");
               teclea(d, dlg_GetItem(d, 23), "1.5");   // out of range: silently kept
               dlg_TerminaDlog(1);
           },
           aviso(&avisos)});
    EXPECT_TRUE(critdisp_longitudes_minimas_losas(&t));
    EXPECT_EQ(mostrado, "0.3");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("dos veces"), std::string::npos) << avisos[0];
    EXPECT_EQ(t.neg_min_centro[0], 0.3);
    EXPECT_EQ(t.neg_min_extremo[0], 0.25);
    EXPECT_EQ(t.pos_min[1], 0);
    // cancelled: the options untouched
    guion({[](qdlog d) {
        teclea(d, dlg_GetItem(d, 17), "0.1");
        dlg_TerminaDlog(0);
    }});
    EXPECT_FALSE(critdisp_longitudes_minimas_losas(&t));
    EXPECT_EQ(t.neg_min_extremo[0], 0.25);
}

}   // namespace
