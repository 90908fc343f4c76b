// Tests of the beam end outlines at an encounter: entry lists, side lines,
// joins at beam supports, free ends and columns, and the write-back.
#include "prueba_vigas.h"

class Encuentro : public PruebaVigas {};

TEST_F(Encuentro, ExtremoLibreCerradoPorUnSegmento)
{
    viga_t *a = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    encuentro(origen(a));
    encuentro(extremo(a), NULL, 2, 1);
    espera_extremo(a, true, {{0, 0.15}, {0, -0.15}}, {{0, 1}});
    espera_extremo(a, false, {{5, 0.15}, {5, -0.15}}, {{0, 1}});
}

TEST_F(Encuentro, DosVigasEnAnguloRectoSobreApoyoDeViga)
{
    // A (0.30, the support's main beam: first of its pieces) along x, B
    // (0.40) along y.  The 90 degree gap gives the inner corner (0.2, 0.15)
    // where A's left face meets B's right face; the 270 degree gap the outer
    // corner (-0.2, -0.15) where their other faces meet prolonged.  B rests
    // on A: A's left face runs on to B's far face and B's right face is
    // closed on A's right face.
    apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
    viga_t *a = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 5, 0)});
    viga_t *b = viga(VPLANA, 0.40, {ap, apoyo(APO_NADA, 0, 5)});
    encuentro(ap);
    espera_extremo(a, true, {{-0.2, 0.15}, {-0.2, -0.15}}, {});
    espera_extremo(b, true, {{-0.2, -0.15}, {0.2, 0.15}, {0.2, -0.15}}, {{1, 2}});
}

// Beams framing into a column along +x: the sides start at the back of the
// column and are cut where they leave its outline; sides that miss it get
// closing points on it.
TEST_F(Encuentro, VigaQueLlegaAUnPilar)
{
    struct caso_t {
        const char *nombre;
        double ancho;
        int forma;   // 0 square 0.5 x 0.5, 1 diamond of half-diagonal 0.3
        std::vector<punto_esperado_t> pts;
        std::vector<std::pair<int, int>> segs;
    } casos[] = {
        {"mas estrecha", 0.30, 0, {{0.25, 0.15}, {0.25, -0.15}}, {}},
        {"mas ancha", 0.80, 0, {{-0.25, 0.4}, {-0.25, -0.4}, {-0.25, 0.25}, {-0.25, -0.25}}, {{0, 2}, {1, 3}}},
        {"esquina trasera en su franja", 0.30, 1, {{0.15, 0.15}, {0.15, -0.15}}, {}},
    };
    for (const caso_t &c : casos) {
        bigpilar_t *bp;
        if (c.forma == 0) {
            bp = pilar_rect(0, 0, 0.5, 0.5);
        } else {
            bp = pilar(0, 0);
            bp->poligono = pg_crea();
            for (punto_esperado_t v : {punto_esperado_t{0, -0.3}, {0.3, 0}, {0, 0.3}, {-0.3, 0}})
                pg_anade_vertice(p_crea(v.x, v.y), bp->poligono);
        }
        viga_t *v = viga(VPLANA, c.ancho, {bp, apoyo(APO_NADA, 5, 0)});
        encuentro(origen(v));
        espera_extremo(v, true, c.pts, c.segs, c.nombre);
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
    }
}

// Two beams on a beam support whose far ends turn about (0, 0): A (the main
// beam, its piece first) along +x, B down the slope of its far point.
struct par_apoyo_viga_t {
    const char *nombre;
    double anchoA, anchoB, largoA, xB, yB, dy;   // dy: B starts displaced up by dy
    std::vector<punto_esperado_t> a, b;        // origin outlines
    std::vector<std::pair<int, int>> segsA, segsB;
};

TEST_F(Encuentro, VigasCasiAlineadasSobreApoyoDeViga)
{
    const par_apoyo_viga_t casos[] = {
        // Different widths: the facing sides end on the line through the
        // support along the mean of their directions; a closing point of A
        // joins the starts.
        {"anchos distintos", 0.30, 0.40, 5, -5, -0.5, 0,
         {{-0.0074813432, 0.15}, {0.0074813432, -0.15}, {-0.0099751242, 0.2}, {0.0099751242, -0.2}},
         {{0.0099751242, -0.2}, {-0.0099751242, 0.2}}, {{0, 2}, {1, 3}}, {}},
        // Equal widths, B's end displaced 0.01 up (a referred support): the
        // crossing of the facing sides (-0.0553486588, 0.15) lies 0.0333 from
        // the bisector crossings, beyond 3 x 0.0096 + 0.00005; the sides end
        // on the bisector, a closing point joining them.
        {"anchos iguales fuera del limite", 0.30, 0.30, 5, -5, -1.5, 0.01,
         {{-0.0220153254, 0.15}, {}, {-0.0234211159, 0.1595782629}}, {{}, {-0.0234211159, 0.1595782629}}, {}, {}},
        // The same at a steeper slope (lengths 2): 0.025 from them, within
        // 3 x 0.0093 + 0.00005; both sides end at the crossing.
        {"anchos iguales dentro del limite", 0.30, 0.30, 2, -2, -0.8, 0.01,
         {{-0.0538873605, 0.15}}, {{}, {-0.0538873605, 0.15}}, {}, {}},
    };
    for (const par_apoyo_viga_t &c : casos) {
        apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
        viga_t *a = viga(VPLANA, c.anchoA, {ap, apoyo(APO_NADA, c.largoA, 0)});
        viga_t *b = viga(VPLANA, c.anchoB, {ap, apoyo(APO_NADA, c.xB, c.yB + c.dy)});
        if (c.dy != 0) desplaza(b->trozos_viga[0], 0, 0, c.dy);
        encuentro(ap);
        if (c.segsA.empty() && c.segsB.empty() && c.a.size() < 4) {
            // Only the facing sides of the gap from A to B are worked out.
            ASSERT_GE(a->num_puntos_org, 2) << c.nombre;
            EXPECT_NEAR(a->puntos_org[0].x, c.a[0].x, 1e-6) << c.nombre;
            EXPECT_NEAR(a->puntos_org[0].y, c.a[0].y, 1e-6) << c.nombre;
            EXPECT_NEAR(b->puntos_org[1].x, c.b[1].x, 1e-6) << c.nombre;
            EXPECT_NEAR(b->puntos_org[1].y, c.b[1].y, 1e-6) << c.nombre;
            bool cierre = false;
            for (uint16_t i = 2; i < a->num_puntos_org; i++)
                cierre = cierre || (fabs(a->puntos_org[i].x - c.b[1].x) < 1e-6 && fabs(a->puntos_org[i].y - c.b[1].y) < 1e-6);
            EXPECT_EQ(cierre, c.a.size() == 3) << c.nombre;
        } else {
            espera_extremo(a, true, c.a, c.segsA, c.nombre);
            espera_extremo(b, true, c.b, c.segsB, c.nombre);
        }
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
    }
}

TEST_F(Encuentro, CruceRasanteUneConCincoGrados)
{
    // A 0.30 along +x, B 0.40 down a slope of 0.5: both pairs of sides meet
    // within three widths of the support, so the encounter takes 5 degrees.
    // The 153 degree gap is a crossing join at (0.147, -0.15) and, A being
    // the main beam, A's right face runs on to B's far face (-0.747, -0.15)
    // while B's left side is closed on A's left face (0.747, 0.15); the 207
    // degree gap is then an outer corner at (-0.147, 0.15).  With 46 degrees
    // that gap would end on the bisector instead.
    apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
    viga_t *a = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 5, 0)});
    viga_t *b = viga(VPLANA, 0.40, {ap, apoyo(APO_NADA, -5, -2.5)});
    encuentro(ap);
    espera_extremo(a, true, {{-0.1472135955, 0.15}, {-0.7472135955, -0.15}}, {});
    espera_extremo(b, true, {{0.1472135955, -0.15}, {-0.1472135955, 0.15}, {0.7472135955, 0.15}}, {{0, 2}});
}
