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
