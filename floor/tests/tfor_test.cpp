// Tests of the floor types of one-way panels: order by panel depth, names
// equal ignoring case, panels without joists and other kinds left out.
#include "tfor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panyo.h"
#include "prueba_planta.h"
#include "vigueta.h"

namespace {

class TiposForjado : public PruebaPlanta {
protected:
    void TearDown() override
    {
        for (panyo_t *pa : creados_) pa_libera(pa);
        l_destruir(panyos_);
        l_destruir(vacia_);
        PruebaPlanta::TearDown();
    }
    // A panel of the list; joists > 0 gives it that many joists.
    panyo_t *panyo(int32_t tipo, const char *nombre, double canto, int joists = 1)
    {
        panyo_t *pa = pa_crea(tipo, 0.7, 0.12, canto, p_crea(0, 0), 0.0, vacia_, nombre, 5, 0, NULL);
        if (pa->viguetas == NULL) pa->viguetas = l_crear();
        for (int i = 0; i < joists; i++) l_insertar_cola(vt_crea(p_crea(0, i), p_crea(4, i), '1'), pa->viguetas);
        l_insertar_cola(pa, panyos_);
        creados_.push_back(pa);
        return pa;
    }
    static std::vector<std::string> nombres(array_t *a)
    {
        std::vector<std::string> r;
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) r.push_back((const char *)arr_GetPuntero(a, i));
        arr_DestruirPunteros(a, NULL);
        return r;
    }
    lista_t *panyos_ = l_crear(), *vacia_ = l_crear();
    std::vector<panyo_t *> creados_;
};

using V = std::vector<std::string>;

TEST_F(TiposForjado, PorCantoDelPanyoYSinDistinguirMayusculas)
{
    panyo_t *a = panyo(PANYO_UNIDIR, "A", 0.30);
    panyo_t *b = panyo(PANYO_UNIDIR, "B", 0.25);
    panyo_t *a2 = panyo(PANYO_UNIDIR, "a", 0.30);
    array_t *t = tfor_tipos_forjado(panyos_);
    ASSERT_EQ(arr_GetNumElementos(t), 2u);
    // The names are the panels' own fields: the first panel of each type.
    EXPECT_EQ(arr_GetPuntero(t, 0), (void *)pa_nombre_forjado(b));
    EXPECT_EQ(arr_GetPuntero(t, 1), (void *)pa_nombre_forjado(a));
    arr_DestruirPunteros(t, NULL);
    array_t *de_a = tfor_panyos_de_tipo(panyos_, "A");
    ASSERT_EQ(arr_GetNumElementos(de_a), 2u);
    EXPECT_EQ(arr_GetPuntero(de_a, 0), (void *)a);
    EXPECT_EQ(arr_GetPuntero(de_a, 1), (void *)a2);
    arr_DestruirPunteros(de_a, NULL);
}

TEST_F(TiposForjado, SinViguetasYOtrosPanyosNoCuentan)
{
    panyo(PANYO_UNIDIR, "SINVTA", 0.20, 0);
    panyo(PANYO_LOSA, "LOSA", 0.15);
    panyo(PANYO_UNIDIR, "C", 0.35);
    EXPECT_EQ(nombres(tfor_tipos_forjado(panyos_)), V({"C"}));
    EXPECT_EQ(nombres(tfor_panyos_de_tipo(panyos_, "SINVTA")), V());
    EXPECT_EQ(nombres(tfor_tipos_forjado(NULL)), V());
}

// Equal depths (in whole centimetres) keep the order their types are met.
TEST_F(TiposForjado, CantosIgualesEnElOrdenEncontrado)
{
    panyo(PANYO_UNIDIR, "Z", 0.304);
    panyo(PANYO_UNIDIR, "M", 0.296);
    panyo(PANYO_UNIDIR, "K", 0.22);
    panyo(PANYO_UNIDIR, "A", 0.30);
    EXPECT_EQ(nombres(tfor_tipos_forjado(panyos_)), V({"K", "Z", "M", "A"}));
}

TEST(NombresForjado, IgualesSinDistinguirMayusculasEnTodoElNombre)
{
    struct caso {
        const char *a, *b;
        bool iguales;
    } casos[] = {
        {"A30", "a30", true},
        {"A30", "A3", false},
        {"A3", "A30", false},
        {"", "", true},
        // Names longer than any fixed buffer compare over their whole length.
        {"FORJADO_DE_VEINTE_CA", "forjado_de_veinte_ca", true},
        {"FORJADO_DE_VEINTE_CA", "FORJADO_DE_VEINTE_CB", false},
        {"FORJADO_DE_VEINTE_CA", "FORJADO_DE_VEINTE_C", false},
    };
    for (const caso &c : casos) EXPECT_EQ((bool)tfor_nombres_iguales(c.a, c.b), c.iguales) << c.a << " / " << c.b;
    EXPECT_TRUE(tfor_nombres_iguales(NULL, NULL));
    EXPECT_FALSE(tfor_nombres_iguales("A", NULL));
}

}   // namespace
