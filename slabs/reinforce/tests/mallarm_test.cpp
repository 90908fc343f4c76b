// Tests of the mesh reinforcement's lists of alignments to reinforce and
// of the minimal top bar at a piece's ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mallarm.h"
#include "prueba_informes.h"
#include "velkconf.h"

namespace {

std::string cola(const lista_alins_t &l)
{
    std::string s;
    for (const alin_armar_t &a : l.lista) s += std::to_string(a.alin) + a.IoS + " ";
    return s;
}

TEST(ListasDeAlineaciones, CarasEnColaYVecinasAUnificar)
{
    // A waffle mesh of 6 alignments a direction: only 1 and 4 carry bars.
    alins_a_armar_t l;
    lista_inicia(&l, 1, 3, 6, 9);
    EXPECT_EQ(l.alinsHorz.numAlinsArmar, 2);
    EXPECT_EQ(l.alinsVert.numAlinsArmar, 3);
    EXPECT_TRUE(lista_anyade('H', 'I', 1, &l));
    EXPECT_TRUE(lista_anyade('H', 'I', 4, &l));
    EXPECT_FALSE(lista_anyade('H', 'I', 2, &l));   // not a rib
    EXPECT_FALSE(lista_anyade('H', 'I', 7, &l));   // past the direction
    // 'I' then 'S' makes 'A'; taking 'I' away leaves 'S'.
    EXPECT_TRUE(lista_anyade('H', 'S', 1, &l));
    EXPECT_EQ(cola(l.alinsHorz), "1A 4I ");
    EXPECT_TRUE(lista_quita_alin('I', 1, &l.alinsHorz));
    EXPECT_EQ(cola(l.alinsHorz), "1S 4I ");
    EXPECT_TRUE(lista_quita_alin('S', 1, &l.alinsHorz));
    EXPECT_FALSE(lista_quita_alin('S', 4, &l.alinsHorz));   // queued for the other face
    EXPECT_FALSE(lista_quita_alin('I', 1, &l.alinsHorz));   // not queued
    // The unification list has each queued alignment and its neighbours.
    std::string u;
    for (const alin_armar_t &a : l.alinsHorz.listaUnificar) u += std::to_string(a.alin) + a.IoS + " ";
    EXPECT_EQ(u, "1A 4A ");
    EXPECT_FALSE(lista_libera(&l));   // 4 still queued
    EXPECT_TRUE(l.alinsHorz.lista.empty());
    // Vertical, a solid mesh: alignment 2's neighbours 1 and 3 join too.
    lista_inicia(&l, 0, 1, 5, 5);
    EXPECT_TRUE(lista_anyade('V', 'S', 2, &l));
    u.clear();
    for (const alin_armar_t &a : l.alinsVert.listaUnificar) u += std::to_string(a.alin) + a.IoS + " ";
    EXPECT_EQ(u, "2S 1S 3S ");
    EXPECT_TRUE(lista_quita_alin('S', 2, &l.alinsVert));
    EXPECT_TRUE(lista_libera(&l));
}

class Reintentos : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        PruebaCatalogo::SetUp();
    }
    void TearDown() override
    {
        PruebaCatalogo::TearDown();
        Internacional.idioma = idioma_;
    }
    int32_t idioma_ = 0;
};

TEST_F(Reintentos, ElIntento102SeRechazaConElTexto9)
{
    uint8_t c = 0;
    for (int i = 0; i < 101; i++) ASSERT_TRUE(lista_admite_reintento(&c)) << i;
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(lista_admite_reintento(&c)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("demasiadas veces"), std::string::npos) << cajas[0];
    cajas = prueba_informes([&] {
        for (int i = 0; i < 300; i++) EXPECT_FALSE(lista_admite_reintento(&c));
    });
    EXPECT_TRUE(cajas.empty());   // later ones silently, the counter never wraps
    // Through the list: the slot's 102nd queuing leaves it as it was.
    alins_a_armar_t l;
    lista_inicia(&l, 0, 1, 2, 2);
    for (int i = 0; i < 101; i++) {
        ASSERT_TRUE(lista_anyade('H', 'I', 0, &l));
        ASSERT_TRUE(lista_quita_alin('I', 0, &l.alinsHorz));
    }
    cajas = prueba_informes([&] { EXPECT_TRUE(lista_anyade('H', 'I', 0, &l)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(l.alinsHorz.lista.empty());
    lista_libera(&l);
}

TEST(ExtremosDelTramo, BarraSuperiorMinimaEnElPrimerYUltimoNudo)
{
    vs_datos_losa_t losas[1]{};
    losas[0].es_de_la_malla = 1;
    std::vector<lc_punto_ley_t> p(6);
    const char k[6] = {'L', 'I', ' ', ' ', 'F', 'L'};
    for (int i = 0; i < 6; i++) p[i].IniContFin = k[i], p[i].losa = (i == 0 || i == 5) ? LC_SIN_LOSA : 0;
    p[1].auxiliar = 1;          // an inserted point: the first node is 2
    p[3].cuanNeg = 2.0f;
    p[4].articulado = 1;        // a hinge keeps 0: the last node is 4
    lc_trozo_t t{};
    t.numpuntos = 6, t.punto = p.data();
    ASSERT_TRUE(ley_ajusta_extremos(&t, losas, 1)) << ma_motivo();
    EXPECT_EQ(p[1].cuanNeg, 0.0f);
    EXPECT_EQ(p[2].cuanNeg, 0.0001f);
    EXPECT_EQ(p[3].cuanNeg, 2.0f);
    EXPECT_EQ(p[4].cuanNeg, 0.0f);
    // A predefined top bar keeps it at 0 too.
    p[2].cuanNeg = 0.0f, p[2].cuanNegPre = 1.0f;
    ASSERT_TRUE(ley_ajusta_extremos(&t, losas, 1));
    EXPECT_EQ(p[2].cuanNeg, 0.0f);
    // A piece that does not run from 'I' to 'F' is refused.
    p[4].IniContFin = ' ';
    EXPECT_FALSE(ley_ajusta_extremos(&t, losas, 1));
}

}  // namespace
