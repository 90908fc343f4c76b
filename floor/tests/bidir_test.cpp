// Tests of the base reinforcement record of two-way panels and of the
// search of waffles and drop panels across drop-panel edges.
#include "bidir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panyo.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "velkio.h"

namespace {

class Bidir : public PruebaPlanta {};

// Takes over the list and destroys it, but not the panels it points to, so the result of a search
// can be passed straight in and compared by order.
std::vector<panyo_t *> Vector(lista_t *l)
{
    std::vector<panyo_t *> v;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) v.push_back((panyo_t *)l_dato(n));
    l_destruir(l);
    return v;
}

TEST_F(Bidir, ArmaduraBase)
{
    arm_base_t *a = pa_crea_arm_base();
    EXPECT_FALSE(armbasbi_definida(a));
    arm_base_t b = *a;
    // A new record holds -1 everywhere, meaning not set. Zero is a real value, so a single 0 is
    // enough to make the record defined.
    b.fi[3] = 0;
    EXPECT_TRUE(armbasbi_definida(&b));
    EXPECT_FALSE(armbasbi_iguales(a, &b));
    armbasbi_copia(a, &b);
    EXPECT_TRUE(armbasbi_iguales(a, &b));
    const int16_t fi[4] = {1, 2, 3, 4}, cada[4] = {150, 200, 0, 250};
    armbasbi_asigna(a, fi, cada);
    // Zero is accepted as a spacing; the -2 below is under the -1 that marks an unset value and
    // has to be reported.
    EXPECT_EQ(a->cada[2], 0);
    EXPECT_EQ(a->fi[3], 4);
    const int16_t mal[4] = {1, -2, 3, 4};
    auto cajas = prueba_informes([&] { armbasbi_asigna(a, mal, cada); });
    EXPECT_FALSE(cajas.empty());
    mem_free(a);
}

// The stored form: version 1, then cada and fi interleaved as 16-bit
// values; -1 is written as 65535.
TEST_F(Bidir, FormaGrabada)
{
    planta();
    panyo_t *pa = pa_crea(PANYO_RETICULAR, 0, 0, 0.3, p_crea(0, 0), 0, NULL, NULL, 0, 0, pl_);
    l_insertar_cola(pa, pl_panyos(pl_));
    pa->datos_tipo_panyo = pa_crea_arm_base();
    FILE *f = lc_fopen("\\usr\\VELK\\ARMBASE.DAT", "wb", "prueba", __LINE__);
    pabi_lee_graba_reticular(pa, f, CIERTO);
    lc_fclose(f);
    const std::string b = UnidadPrueba::lee(unidad.en("usr/VELK/ARMBASE.DAT"));
    // Two bytes of version plus four pairs of two 16-bit values: 2 + 4 * 4 = 18.
    ASSERT_EQ(b.size(), 18u);
    EXPECT_EQ(b.substr(0, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(b.substr(2), std::string(16, '\xFF'));

    std::string d = std::string("\x01\x00", 2);
    // Read as pairs, cada before fi: 150/12, 200/16, 0/10, 250/20. Index 1 therefore gets 200 and
    // 16; a reader that took four cada and then four fi would fail below.
    for (uint16_t v : {150, 12, 200, 16, 0, 10, 250, 20}) d += std::string((const char *)&v, 2);
    UnidadPrueba::escribe(unidad.en("usr/VELK/ARMBASE.DAT"), d);
    f = lc_fopen("\\usr\\VELK\\ARMBASE.DAT", "rb", "prueba", __LINE__);
    pabi_lee_graba_reticular(pa, f, FALSO);
    lc_fclose(f);
    arm_base_t *a = pabi_arm_base(pa);
    EXPECT_EQ(a->cada[1], 200);
    EXPECT_EQ(a->fi[1], 16);
    EXPECT_EQ(a->cada[2], 0);
    EXPECT_EQ(a->fi[3], 20);
    // The copy is a block of its own, which the caller frees.
    arm_base_t *c = pabi_copia_arm_base(pa);
    EXPECT_TRUE(armbasbi_iguales(c, a));
    mem_free(c);
    // A waffle panel keeps base reinforcement in its type data, so asking it for slab data yields
    // null and a report.
    auto cajas = prueba_informes([&] { EXPECT_EQ(pabi_datos_losa(pa), nullptr); });
    EXPECT_FALSE(cajas.empty());
}

// Two waffles w1, w2 touch drop panel d1; w3 touches only d2, which borders
// nothing else; w4 lies across an ordinary beam from w1.
TEST_F(Bidir, ContiguosPorBordesDeAbaco)
{
    planta();
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 4, 0), *c = apoyo(APO_VIGA, 8, 0),
            *d = apoyo(APO_VIGA, 0, 5), *e = apoyo(APO_VIGA, 4, 5), *g = apoyo(APO_VIGA, 0, 9),
            *h = apoyo(APO_VIGA, 4, 9);
    viga_t *borde = viga(BABACO, 0.0, {a, b, c});
    viga_t *borde2 = viga(BABACO, 0.0, {d, e});
    viga_t *normal = viga(VPLANA, 0.3, {g, h});
    // Piece 0 of the edge runs from a to b and piece 1 from b to c, so one edge beam can separate
    // d1 from two different waffles.
    trozo_viga_t *t1 = vi_trozo_viga(0, borde), *t2 = vi_trozo_viga(1, borde), *t3 = vi_trozo_viga(0, borde2),
                 *t4 = vi_trozo_viga(0, normal);
    // Panels are neighbours when they name the same piece from opposite sides; the order of the
    // pieces here sets the order of the results below.
    panyo_t *d1 = panyo(PANYO_ABACO, {{t1, LADO_TRV_IZQ}, {t2, LADO_TRV_IZQ}});
    panyo_t *w1 = panyo(PANYO_RETICULAR, {{t1, LADO_TRV_DER}, {t4, LADO_TRV_IZQ}});
    panyo_t *w2 = panyo(PANYO_RETICULAR, {{t2, LADO_TRV_DER}});
    panyo_t *d2 = panyo(PANYO_ABACO, {{t3, LADO_TRV_IZQ}});
    panyo_t *w3 = panyo(PANYO_RETICULAR, {{t3, LADO_TRV_DER}});
    panyo_t *w4 = panyo(PANYO_RETICULAR, {{t4, LADO_TRV_DER}});

    EXPECT_EQ(Vector(paretis_reticulares_contiguos(d1, NULL)), (std::vector<panyo_t *>{w1, w2}));
    EXPECT_EQ(Vector(paretis_abacos_contiguos(w1, NULL)), (std::vector<panyo_t *>{d1}));
    // Asked of a drop panel, the search answers with that panel itself.
    EXPECT_EQ(Vector(paretis_abacos_contiguos(d1, NULL)), (std::vector<panyo_t *>{d1}));
    // The starting waffle comes first, then those reached through a drop panel. w4 shares t4 with
    // w1 but is left out, because that beam is not a drop-panel edge.
    EXPECT_EQ(Vector(paretis_reticular_completo(w1)), (std::vector<panyo_t *>{w1, w2}));
    EXPECT_EQ(Vector(paretis_reticular_completo(w2)), (std::vector<panyo_t *>{w2, w1}));
    EXPECT_EQ(Vector(paretis_reticular_completo(w3)), (std::vector<panyo_t *>{w3}));
    EXPECT_EQ(Vector(paretis_reticular_completo(w4)), (std::vector<panyo_t *>{w4}));
    EXPECT_EQ(Vector(paretis_abacos_de_reticular(w2, NULL)), (std::vector<panyo_t *>{d1}));
    lista_t *filtro = l_crear();
    l_insertar_cola(d2, filtro);
    // The filter limits which drop panels may be returned: d1 is found but not listed in it, and
    // d2 is listed but not reached. The caller still owns the filter.
    EXPECT_TRUE(Vector(paretis_abacos_de_reticular(w2, filtro)).empty());
    l_destruir(filtro);

    // Found panels leave the pending list, so a second call finds none.
    lista_t *pendientes = l_crear();
    l_insertar_cola(w2, pendientes);
    l_insertar_cola(w3, pendientes);
    // w1 also borders d1 but is not pending, so it is skipped; w2 is returned and removed, and w3
    // stays as the one left.
    EXPECT_EQ(Vector(paretis_reticulares_contiguos(d1, pendientes)), (std::vector<panyo_t *>{w2}));
    EXPECT_EQ(l_longitud(pendientes), 1u);
    EXPECT_TRUE(Vector(paretis_reticulares_contiguos(d1, pendientes)).empty());
    l_destruir(pendientes);
}

TEST_F(Bidir, CierreDeReticularesAtraviesaVariosAbacos)
{
    // A row of waffles joined by drop panels: w1 | d1 | w2 | d2 | w3, and w4
    // beside d2 across an ordinary beam only.
    planta();
    // An edge beam along x from y = 0 to 5; with two supports it has a single piece, which is
    // returned.
    auto borde = [&](double x) { return vi_trozo_viga(0, viga(BABACO, 0.0, {apoyo(APO_VIGA, x, 0), apoyo(APO_VIGA, x, 5)})); };
    trozo_viga_t *e1 = borde(1), *e2 = borde(2), *e3 = borde(3), *e4 = borde(4);
    trozo_viga_t *normal = vi_trozo_viga(0, viga(VPLANA, 0.3, {apoyo(APO_VIGA, 4, 6), apoyo(APO_VIGA, 5, 6)}));
    panyo_t *w1 = panyo(PANYO_RETICULAR, {{e1, LADO_TRV_IZQ}});
    panyo_t *d1 = panyo(PANYO_ABACO, {{e1, LADO_TRV_DER}, {e2, LADO_TRV_IZQ}});
    panyo_t *w2 = panyo(PANYO_RETICULAR, {{e2, LADO_TRV_DER}, {e3, LADO_TRV_IZQ}});
    // d2 touches w4 through the ordinary beam, so the search must look at the kind of beam and not
    // just at who is on the other side.
    panyo_t *d2 = panyo(PANYO_ABACO, {{e3, LADO_TRV_DER}, {e4, LADO_TRV_IZQ}, {normal, LADO_TRV_IZQ}});
    panyo_t *w3 = panyo(PANYO_RETICULAR, {{e4, LADO_TRV_DER}});
    panyo_t *w4 = panyo(PANYO_RETICULAR, {{normal, LADO_TRV_DER}});
    // In the order found, from either end.
    EXPECT_EQ(Vector(paretis_reticular_completo(w1)), (std::vector<panyo_t *>{w1, w2, w3}));
    EXPECT_EQ(Vector(paretis_reticular_completo(w3)), (std::vector<panyo_t *>{w3, w2, w1}));
    // The order follows the pieces of w2: e2 leads through d1 to w1 before e3 leads through d2 to
    // w3.
    EXPECT_EQ(Vector(paretis_reticular_completo(w2)), (std::vector<panyo_t *>{w2, w1, w3}));
    EXPECT_EQ(Vector(paretis_reticular_completo(w4)), (std::vector<panyo_t *>{w4}));
    EXPECT_EQ(Vector(paretis_abacos_de_reticular(w1, NULL)), (std::vector<panyo_t *>{d1, d2}));
    EXPECT_EQ(Vector(paretis_abacos_de_reticular(w3, NULL)), (std::vector<panyo_t *>{d2, d1}));
    EXPECT_TRUE(Vector(paretis_abacos_de_reticular(w4, NULL)).empty());
    lista_t *filtro = l_crear();
    l_insertar_cola(d2, filtro);
    // d2 is reached from w1 only by passing d1, which the filter lacks: the filter screens the
    // result and does not stop the walk.
    EXPECT_EQ(Vector(paretis_abacos_de_reticular(w1, filtro)), (std::vector<panyo_t *>{d2}));
    l_destruir(filtro);
}

TEST_F(Bidir, MismoReticularAAmbosLadosYPanyoSinTrozos)
{
    planta();
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 4, 0);
    trozo_viga_t *t = vi_trozo_viga(0, viga(BABACO, 0.0, {a, b}));
    // Both sides of the piece are given to the same waffle, so a search that looks at each side
    // meets it twice and must list it once.
    panyo_t *w = panyo(PANYO_RETICULAR, {{t, LADO_TRV_IZQ}, {t, LADO_TRV_DER}});
    // Made directly, without pieces, because both sides of t already belong to w; the array is
    // attached by hand below.
    panyo_t *d = pa_crea(PANYO_ABACO, 0, 0, 0.1, p_crea(0, 0), 0, NULL, NULL, 0, 0, pl_);
    l_insertar_cola(d, pl_panyos(pl_));
    // A drop panel in the middle of a waffle region: the edge piece names
    // the waffle twice.
    d->trozos_viga = (trozo_viga_t **)mem_calloc(1, sizeof(trozo_viga_t *));
    d->trozos_viga[0] = t;
    d->num_trozos_viga = 1;
    EXPECT_EQ(Vector(paretis_reticulares_contiguos(d, NULL)), (std::vector<panyo_t *>{w}));
    mem_free(d->trozos_viga);
    // Pointer and count are cleared together, which leaves a panel with no pieces; both searches
    // must then return an empty list.
    d->trozos_viga = NULL;
    d->num_trozos_viga = 0;
    EXPECT_TRUE(Vector(paretis_reticulares_contiguos(d, NULL)).empty());
    EXPECT_TRUE(Vector(paretis_abacos_contiguos(d, NULL)).empty());
}

}   // namespace
