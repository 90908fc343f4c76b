// Tests of the overlap test of a candidate beam against the beams of a
// floor.
#include "solvig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "apoyo.h"
#include "prueba_planta.h"
#include "vigageo.h"

namespace {

class Solapes : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
    }
};

// An existing 0.30 beam from support A (0, 0) to support B (5, 0), each a
// beam support where other beams may meet; the candidate from its two
// supports (a shared one or a free end at the given point).
TEST_F(Solapes, RelacionesConUnaViga)
{
    const double c45 = std::sqrt(0.5);
    struct caso {
        const char *nombre;
        int desde, hasta;   // 0 free end at (x, y), 1 support A, 2 support B
        double x0, y0, x1, y1;
        double ancho;
        int esperado;
    } casos[] = {
        {"colineal que la continua", 2, 0, 0, 0, 10, 0, 0.3, 0},
        {"apoyo comun a 90 grados", 2, 0, 0, 0, 5, 5, 0.3, 0},
        {"apoyo comun a 45 grados", 2, 0, 0, 0, 5 - 3 * c45, 3 * c45, 0.3, 0},
        {"apoyo comun a 120 grados", 1, 0, 0, 0, -2.5, 2.5 * std::sqrt(3.0), 0.3, 0},
        {"apoyo comun, casi paralela encima", 2, 0, 0, 0, 2, 0.1, 0.3, 1},
        {"une los dos apoyos", 1, 2, 0, 0, 0, 0, 0.3, 1},
        {"paralela a 1 m", 0, 0, 1, 1, 4, 1, 0.3, 0},
        {"paralela a 0.20 m", 0, 0, 1, 0.2, 4, 0.2, 0.3, 1},
        {"ancho nulo encima", 0, 0, 1, 0.1, 4, 0.1, 0, 1},
        {"cruza lejos de los apoyos", 0, 0, 2.5, -2, 2.5, 2, 0.3, 0},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 5, 0);
        viga(VPLANA, 0.3, {apoyo(APO_NADA, -3, 0), a});
        viga_t *existente = viga(VPLANA, 0.3, {a, b});
        viga(VPLANA, 0.3, {b, apoyo(APO_NADA, 5, -3)});
        auto extremo = [&](int k, double x, double y) { return k == 1 ? a : k == 2 ? b : apoyo(APO_NADA, x, y); };
        apoyo_t *o = extremo(c.desde, c.x0, c.y0), *e = extremo(c.hasta, c.x1, c.y1);
        lista_t *l = l_crear();
        l_insertar_cola(existente, l);
        EXPECT_EQ(sv_solape_viga(o, e, c.ancho, l, NULL, NULL, NULL, NULL, 0, 0, pl_->vigas, 0, pl_, 65535, 65535),
                  c.esperado);
        l_destruir(l);
        for (apoyo_t *ap : {o, e})
            if (ap != a && ap != b) ap_libera(ap);
        INVARIANTES_PLANTA(pl_);
    }
}

// A beam of type 28 under the candidate answers -1; with explicit points
// those beams are not tested.
TEST_F(Solapes, VigaDeTipo28)
{
    viga_t *v = viga(BABACO, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    apoyo_t *o = apoyo(APO_NADA, 1, 0.05), *e = apoyo(APO_NADA, 4, 0.05);
    lista_t *l = l_crear();
    l_insertar_cola(v, l);
    EXPECT_EQ(sv_solape_viga(o, e, 0.3, l, NULL, NULL, NULL, NULL, 0, 0, pl_->vigas, 0, pl_, 65535, 65535), -1);
    EXPECT_EQ(sv_solape_viga(o, e, 0.3, l, NULL, NULL, ap_punto(o), ap_punto(e), 0, 0, pl_->vigas, 0, pl_, 65535, 65535), 0);
    EXPECT_EQ(sv_solape_viga(o, e, 0.3, l, v, NULL, NULL, NULL, 0, 0, pl_->vigas, 0, pl_, 65535, 65535), 0);
    l_destruir(l);
    ap_libera(o);
    ap_libera(e);
}

TEST(SolapesGeometria, Distancias)
{
    const punto_t a{0, 0}, b{4, 0};
    BOOL fuera = CIERTO;
    const punto_t p{2, 3}, q{5, 1};
    EXPECT_DOUBLE_EQ(sv_dist2_a_recta(&p, &a, &b, &fuera), 9.0);
    EXPECT_FALSE(fuera);
    EXPECT_DOUBLE_EQ(sv_dist2_a_recta(&q, &a, &b, &fuera), 1.0);
    EXPECT_TRUE(fuera);
    EXPECT_DOUBLE_EQ(sv_dist2_a_recta(&q, &a, &a, &fuera), 9999999999999.0);
    EXPECT_FALSE(fuera);
    // The line through p perpendicular to p -> q, against the segment a-b.
    const punto_t r{2, 5}, s{6, 5}, t{3, 3};
    EXPECT_DOUBLE_EQ(sv_dist2_perpendicular(&p, &r, &a, &b), 99999999.0);   // parallel to it
    EXPECT_NEAR(sv_dist2_perpendicular(&p, &t, &a, &b), 9.0, 1e-12);        // x = 2 meets it at (2, 0)
    EXPECT_NEAR(sv_dist2_perpendicular(&p, &s, &a, &b), 11.25, 1e-12);      // meets it at (3.5, 0)
    const punto_t lejos{-20, 3};
    EXPECT_DOUBLE_EQ(sv_dist2_perpendicular(&lejos, &s, &a, &b), 99999999.0);   // beyond its end
    punto_t *eo = nullptr, *ee = nullptr;
    sv_eje_centrado(&a, &b, 0.3, 0.1, &eo, &ee);
    EXPECT_NEAR(eo->y, 0.1, 1e-12);
    EXPECT_NEAR(ee->x, 4, 1e-12);
    p_libera(eo);
    p_libera(ee);
}

}   // namespace
