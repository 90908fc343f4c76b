// Tests of the support search at a clicked point.
#include "entrprol.h"
#include "prueba_vigas.h"

// Checks three lookups of the support search: which column or beam a point falls on, which
// existing support of a beam lies near it, and the nearness distance read from the environment.
// The fixture fixes the search tolerance at 0.02 for each test. The tolerance and the distance
// outlive a test, so TearDown sets both again before the base fixture is taken down.
class Busqueda : public PruebaVigas {
protected:
    void SetUp() override
    {
        PruebaVigas::SetUp();
        ep_fija_tolerancia_busqueda(0.02);
    }
    void TearDown() override
    {
        ep_fija_tolerancia_busqueda(-1);
        // Unset first, then read again: the value read from AP_PROXIMO is kept, so without the
        // second call the last one set by a test would carry over into the next.
        unsetenv("AP_PROXIMO");
        ep_lee_entorno();
        PruebaVigas::TearDown();
    }
};

// The search moves the point it is given, so each case checks the point as well as the type and
// element. On a hit it lies on the axis or column centre line; on a miss it must be unchanged.
TEST_F(Busqueda, ElementoEnUnPunto)
{
    struct caso_t {
        const char *nombre;
        int escena;   // 0 columns, 1 two beams y = +-0.1 (north first), 2 the same south first, 3 zero width, 4 free end,
                      // 5 a beam 0.60 wide between two beam supports, 6 a free beam from (0, 0) to (5, 5)
        double x, y;
        bool conOtro;
        double ox, oy;
        int modo;
        int8_t tipo;
        int elemento;   // 1-based position in its list, 0 none
        double px, py;
    } casos[] = {
        {"a 0.3 del centro de un pilar", 0, 0.2, 0.1, false, 0, 0, 0, APO_PILAR, 1, 0, 0},
        {"dentro del pilar a 0.35, con otro punto", 0, 0.35, 0.2, true, 5, 0.2, 1, APO_PILAR, 1, 0, 0.2},
        {"dos vigas a la misma distancia, modo 0", 1, 2, 0, false, 0, 0, 0, APO_VIGA, 1, 2, 0.1},
        {"modo 1: la primera que vale", 2, 2, 0.05, true, 2, 5, 1, APO_VIGA, 1, 2, -0.1},
        {"viga de ancho 0 a 0.0005", 3, 2, 0.0005, false, 0, 0, 0, APO_VIGA, 1, 2, 0},
        {"viga de ancho 0 a 0.015, dentro de la tolerancia 0.02", 3, 2, 0.015, false, 0, 0, 0, APO_VIGA, 1, 2, 0},
        {"viga de ancho 0 a 0.03", 3, 2, 0.03, false, 0, 0, 0, APO_NADA, 0, 2, 0.03},
        {"extremo libre prolongado", 4, 6, 0.05, true, 6, 5, 1, APO_VIGA, 1, 6, 0},
        {"extremo libre en modo 3", 4, 6, 0.05, true, 6, 5, 3, APO_NADA, 0, 6, 0.05},
        {"extremo libre prolongado 35 m", 4, 40, 0.1, true, 40, 5, 1, APO_VIGA, 1, 40, 0},
        {"origen libre prolongado", 4, -3, -0.14, true, -3, 5, 1, APO_VIGA, 1, -3, 0},
        {"prolongado, a 0.16 del eje", 4, 6, 0.16, true, 6, 5, 1, APO_NADA, 0, 6, 0.16},
        {"viga oblicua prolongada", 6, 8, 8.1, true, 8, 20, 1, APO_VIGA, 1, 8, 8},
        {"viga oblicua prolongada, a 0.2 del eje", 6, 8, 8.2, true, 8, 20, 1, APO_NADA, 0, 8, 8.2},
        {"viga ancha a 0.29 del eje", 5, 2.5, 0.29, false, 0, 0, 0, APO_VIGA, 1, 2.5, 0},
        {"viga ancha a 0.35 del eje", 5, 2.5, 0.35, false, 0, 0, 0, APO_NADA, 0, 2.5, 0.35},
        {"0.015 mas alla del extremo apoyado, modo 0", 5, 5.015, 0, false, 0, 0, 0, APO_VIGA, 1, 5, 0},
        {"0.03 mas alla del extremo apoyado, modo 0", 5, 5.03, 0, false, 0, 0, 0, APO_NADA, 0, 5.03, 0},
    };
    for (const caso_t &c : casos) {
        switch (c.escena) {
        case 0:
            pilar_rect(0, 0, 1.0, 1.0);
            break;
        case 1:
        case 2: {
            // List order decides both scenes. In scene 1 the point (2, 0) is 0.1 from either axis
            // and the first beam wins. In scene 2 the point (2, 0.05) is 0.15 from the south axis,
            // just its half width, and 0.05 from the north one, yet mode 1 takes the south beam
            // because it comes first.
            const double y0 = c.escena == 1 ? 0.1 : -0.1;
            viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, y0), apoyo(APO_NADA, 5, y0)});
            viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, -y0), apoyo(APO_NADA, 5, -y0)});
            break;
        }
        case 3:
            // With no width only the tolerance is left: 0.015 from the axis is a hit, 0.03 is not.
            viga(VPLANA, 0.0, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
            break;
        case 4:
            viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
            break;
        case 5:
            viga(VPLANA, 0.60, {apoyo(APO_VIGA, 0, 0), apoyo(APO_VIGA, 5, 0)});
            break;
        case 6:
            // The second point sets the direction: from (8, 8.1) towards (8, 20) the axis is met
            // at (8, 8), not at the perpendicular foot (8.05, 8.05). From (8, 8.2) the gap along
            // that line is 0.2, over the half width 0.15, though the perpendicular distance is
            // about 0.141.
            viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 5)});
            break;
        }
        punto_t p{c.x, c.y}, otro{c.ox, c.oy};
        int8_t tipo = 0;
        void *e = ep_busca_elemento(&p, c.conOtro ? &otro : NULL, &tipo, pl_, CIERTO, 0, 0, NULL, NULL, c.modo, 1, 1);
        EXPECT_EQ(tipo, c.tipo) << c.nombre;
        const lista_t *l = c.tipo == APO_PILAR ? pl_->pilares : pl_->vigas;
        void *esperado = c.elemento > 0 ? l_dato(l_nodo_posicion(c.elemento, l)) : NULL;
        EXPECT_EQ(e, esperado) << c.nombre;
        EXPECT_NEAR(p.x, c.px, 1e-9) << c.nombre;
        EXPECT_NEAR(p.y, c.py, 1e-9) << c.nombre;
        // Expected elements are positions in these lists, so each scene must start from empty
        // ones.
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
        l_destruir(pl_->sinPanyo);
        pl_->sinPanyo = l_crear();
        l_destruir_con_datos(bp_libera_lista, pl_->pilares);
        pl_->pilares = l_crear();
    }
}

TEST_F(Busqueda, ApoyoExistenteConTolerancia)
{
    viga_t *v = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), apoyo(APO_VIGA, 2, 0), apoyo(APO_NADA, 5, 0)});
    // About 0.05000002, a hair over 0.05: tolerance 0.05 must still accept it, while 0.0499 must
    // not.
    const double d = sqrt(0.0025 + 0.000000002);
    for (double tol : {0.05, 0.0499}) {
        punto_t *p = p_crea(d, 0);
        apoyo_t *ap = ep_apoyo_existente(p, v, tol, FALSO, CIERTO);
        if (tol == 0.05) {
            EXPECT_EQ(ap, origen(v));
        } else {
            EXPECT_EQ(ap, nullptr);
            p_libera(p);
        }
    }
    // Nearest beam support within 0.00005 of the point.
    punto_t *p = p_crea(2.00001, 0);
    // The support at x = 2 divides the beam, so it is the end of the first piece.
    EXPECT_EQ(ep_apoyo_existente(p, v, 0.01, FALSO, CIERTO), trv_extremo(v->trozos_viga[0]));
}

// A value that is not wholly a number, or is 1 or more, gives one warning and the default 0.09.
// The distance is asked for twice to show that asking again adds no warning.
TEST_F(Busqueda, DistanciaProxima)
{
    struct caso_t {
        const char *valor;
        double d;
        int avisos;
    } casos[] = {{NULL, 0.09, 0}, {"0.05", 0.05, 0}, {"abc", 0.09, 1}, {"1.5", 0.09, 1}, {"1", 0.09, 1}, {"0.1x", 0.09, 1}};
    for (const caso_t &c : casos) {
        if (c.valor != NULL) setenv("AP_PROXIMO", c.valor, 1);
        else unsetenv("AP_PROXIMO");
        std::vector<std::string> cajas = prueba_informes([&] {
            ep_lee_entorno();
            EXPECT_NEAR(ep_distancia_proxima(), c.d, 1e-12) << (c.valor ? c.valor : "sin valor");
            EXPECT_NEAR(ep_distancia_proxima(), c.d, 1e-12);
        });
        EXPECT_EQ((int)cajas.size(), c.avisos) << (c.valor ? c.valor : "sin valor");
    }
}
