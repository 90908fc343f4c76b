// Tests of the offset lists of equal elements and of absolute bars.
#include "viggeo.h"

#include <gtest/gtest.h>

#include <vector>

#include "prueba_informes.h"
#include "velkspy.h"

namespace {

class VigGeo : public PruebaCajas {};

struct barra_absoluta *absoluta(std::vector<struct punto3d_t> p, uint16_t diam = 2)
{
    struct barra_absoluta *b = (struct barra_absoluta *)mem_calloc(1, sizeof *b);
    b->numero = 1;
    b->indDiam = diam;
    b->numPuntos = (uint16_t)p.size();
    b->punto = (struct punto3d_t *)mem_calloc(p.size(), sizeof(struct punto3d_t));
    for (size_t i = 0; i < p.size(); i++) b->punto[i] = p[i];
    return b;
}

TEST_F(VigGeo, DesplazamientosDeLasPosicionesDeUnGrupo)
{
    array_t *pos = arr_Crear(0, elem_PUNTO2D, 0);
    for (double t : {0.05, 0.10, 0.20}) arr_AnyadirPunto2D(pos, t, -0.55);
    struct desplaz *d = vig_despl_de_posiciones(pos);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->numDespl, 2);
    EXPECT_NEAR(d->despl[1].dt, 0.10, 1e-12);
    EXPECT_EQ(d->despl[1].dz, 0.0);
    struct desplaz c = {};
    vig_copia_despl(&c, d);
    EXPECT_TRUE(vig_son_iguales_despl(&c, d));
    c.despl[0].dt += 0.00004;   // within the tolerance
    EXPECT_TRUE(vig_son_iguales_despl(&c, d));
    c.despl[0].dz += 0.0001;
    EXPECT_FALSE(vig_son_iguales_despl(&c, d));
    vig_libera_despl(&c);
    vig_libera_despl(d);
    mem_free(d);
    arr_Destruir(pos);
}

TEST_F(VigGeo, BarraAbsolutaDesdeLosOrigenesDeSusTramos)
{
    struct punto p[2] = {{0, {0.5, 0, -0.5}, 0}, {1, {1.0, 0.1, -0.5}, 0}};
    struct datos_barra d = {2, p, 0, 3, 1, 0};
    const struct punto3d_t org[2] = {{0, 0, 3}, {4, 0, 3.2}};
    struct barra_absoluta *a = vig_barra_absoluta(&d, org, 2, 3);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->numero, 3);
    EXPECT_EQ(a->indDiam, 3);
    EXPECT_DOUBLE_EQ(a->punto[1].x, 5.0);
    EXPECT_DOUBLE_EQ(a->punto[1].z, 2.7);
    vig_libera_barra_absoluta(a);
    EXPECT_EQ(prueba_informes([&] { EXPECT_EQ(vig_barra_absoluta(&d, org, 1, 1), nullptr); }).size(), 1u);
}

TEST_F(VigGeo, BarrasAbsolutasIgualesEnLosDosSentidos)
{
    // a bar with hooks at both ends, moved and run backwards
    const std::vector<struct punto3d_t> gancho = {{0, 0, -0.2}, {0, 0, -0.5}, {3, 0, -0.5}, {3, 0, -0.1}};
    std::vector<struct punto3d_t> movida, invertida, espejo;
    for (const auto &p : gancho) movida.push_back({p.x + 7, p.y + 1, p.z});
    for (auto it = gancho.rbegin(); it != gancho.rend(); ++it) invertida.push_back(*it);
    // the mirror along the bar: the hooks exchange their lengths
    espejo = {{0, 0, -0.1}, {0, 0, -0.5}, {3, 0, -0.5}, {3, 0, -0.2}};
    struct caso_t {
        std::vector<struct punto3d_t> a, b;
        bool iguales;
    };
    const caso_t casos[] = {
        {{{0, 0, 0}, {3, 0, 0}}, {{5, 1, 0}, {8, 1, 0}}, true},
        {{{0, 0, 0}, {3, 0, 0}}, {{8, 1, 0}, {5, 1, 0}}, true},   // opposite direction
        {{{0, 0, 0}, {3, 0, 0}}, {{0, 0, 0}, {3, 0, 0.1}}, false},
        {gancho, movida, true},
        {gancho, invertida, true},
        {gancho, espejo, true},
        {gancho, {{0, 0, -0.2}, {0, 0, -0.5}, {3, 0, -0.5}, {3, 0, -0.3}}, false},
        {{{0, 0, -0.2}, {0, 0, -0.5}, {3, 0, -0.5}}, {{3, 0, -0.5}, {0, 0, -0.5}, {0, 0, -0.2}}, true},
    };
    for (const caso_t &c : casos) {
        struct barra_absoluta *a = absoluta(c.a), *b = absoluta(c.b);
        EXPECT_EQ((bool)vig_barras_absolutas_iguales(a, b), c.iguales);
        EXPECT_EQ(vig_compara_barras_absolutas(a, b) == 0, c.iguales);
        vig_libera_barra_absoluta(a);
        vig_libera_barra_absoluta(b);
    }
    struct barra_absoluta *a = absoluta({{0, 0, 0}, {3, 0, 0}}), *b = absoluta({{0, 0, 0}, {3, 0, 0}}, 4);
    EXPECT_FALSE(vig_barras_absolutas_iguales(a, b));   // another diameter
    vig_libera_barra_absoluta(a);
    vig_libera_barra_absoluta(b);
}

}  // namespace
