// Tests of the beam end outlines at an encounter: entry lists, side lines,
// joins at beam supports, free ends and columns, and the write-back.
#include <gmock/gmock.h>

#include "prueba_vigas.h"
#include "textuni.h"
#include "velkmsg.h"

class Encuentro : public PruebaVigas {};

TEST_F(Encuentro, ExtremoLibreCerradoPorUnSegmento)
{
    viga_t *a = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    encuentro(origen(a));
    encuentro(extremo(a), NULL, 2, 1);
    espera_extremo(a, true, {{0, 0.15}, {0, -0.15}}, {{0, 1}});
    espera_extremo(a, false, {{5, 0.15}, {5, -0.15}}, {{0, 1}});
}

// Two beams on a beam support at (0, 0): A (0.30, the support's main beam:
// first of its pieces) along +x to (5, 0), B (0.40) to its far point.
TEST_F(Encuentro, DosVigasSobreApoyoDeViga)
{
    struct caso_t {
        const char *nombre;
        double xB, yB;
        std::vector<punto_esperado_t> a, b;   // origin outlines
        std::vector<std::pair<int, int>> segsA, segsB;
    } casos[] = {
        // B along y.  The 90 degree gap gives the inner corner (0.2, 0.15)
        // where A's left face meets B's right face; the 270 degree gap the
        // outer corner (-0.2, -0.15) where their other faces meet prolonged.
        // B rests on A: A's left face runs on to B's far face and B's right
        // face is closed on A's right face.
        {"en angulo recto", 0, 5, {{-0.2, 0.15}, {-0.2, -0.15}}, {{-0.2, -0.15}, {0.2, 0.15}, {0.2, -0.15}}, {},
         {{1, 2}}},
        // B down a slope of 0.5: both pairs of sides meet within three widths
        // of the support, so the encounter takes 5 degrees.  The 153 degree
        // gap is a crossing join at (0.147, -0.15) and, A being the main
        // beam, A's right face runs on to B's far face (-0.747, -0.15) while
        // B's left side is closed on A's left face (0.747, 0.15); the 207
        // degree gap is then an outer corner at (-0.147, 0.15).  With 46
        // degrees that gap would end on the bisector instead.
        {"cruce rasante con cinco grados", -5, -2.5, {{-0.1472135955, 0.15}, {-0.7472135955, -0.15}},
         {{0.1472135955, -0.15}, {-0.1472135955, 0.15}, {0.7472135955, 0.15}}, {}, {{0, 2}}},
    };
    for (const caso_t &c : casos) {
        apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
        viga_t *a = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 5, 0)});
        viga_t *b = viga(VPLANA, 0.40, {ap, apoyo(APO_NADA, c.xB, c.yB)});
        encuentro(ap);
        espera_extremo(a, true, c.a, c.segsA, c.nombre);
        espera_extremo(b, true, c.b, c.segsB, c.nombre);
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
    }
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

TEST_F(Encuentro, PilarConCuatroVigasEnSentidoAntihorario)
{
    bigpilar_t *bp = pilar_rect(0, 0, 0.4, 0.4);
    // In the beam list: east, west, north, south.
    viga(VPLANA, 0.30, {bp, apoyo(APO_NADA, 5, 0)});
    viga(VPLANA, 0.30, {apoyo(APO_NADA, -5, 0), bp});
    viga(VPLANA, 0.30, {bp, apoyo(APO_NADA, 0, 5)});
    viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, -5), bp});
    apoyo_t *ap = origen((viga_t *)l_cabeza(pl_->vigas));
    int n = 0;
    lista_t *l = enc_vias_de_apoyo(ap, pl_->vigas, &n, pl_, FALSO);
    std::vector<double> angulos;
    std::vector<int> extremos;
    for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l)) {
        angulos.push_back(((via_t *)l_dato(m))->angulo);
        extremos.push_back(((via_t *)l_dato(m))->extremo);
    }
    enc_libera_vias(l);
    EXPECT_EQ(n, 4);
    ASSERT_EQ(angulos.size(), 4u);
    const double esperados[] = {M_PI / 2, M_PI, 3 * M_PI / 2, 0};
    for (int i = 0; i < 4; i++) EXPECT_NEAR(angulos[i], esperados[i], 1e-12) << i;
    EXPECT_EQ(extremos, (std::vector<int>{1, 2, 2, 1}));
    // The whole encounter: every side is cut where it leaves the column.
    encuentro(ap);
    viga_t *este = (viga_t *)l_cabeza(pl_->vigas);
    espera_extremo(este, true, {{0.2, 0.15}, {0.2, -0.15}}, {});
}

TEST_F(Encuentro, VigaPasanteDaDosEntradasYConservaSuContorno)
{
    // P (0.40) passes through the support; C (0.30) ends there from the
    // north.  C's sides stop at P's near face; P being the main beam, C's
    // outline is closed on P's far face.
    apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
    viga_t *p = viga(VPLANA, 0.40, {apoyo(APO_NADA, -5, 0), ap, apoyo(APO_NADA, 5, 0)});
    viga_t *c = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 5), ap});
    encuentro(origen(p));
    encuentro(extremo(p));
    encuentro(origen(c));
    int n = 0;
    lista_t *l = enc_vias_de_apoyo(ap, pl_->vigas, &n, pl_, FALSO);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(l_longitud(l), 3);
    enc_libera_vias(l);
    encuentro(ap, NULL, 2, 1);
    espera_extremo(p, true, {{-5, 0.2}, {-5, -0.2}}, {{0, 1}});
    espera_extremo(p, false, {{5, 0.2}, {5, -0.2}}, {{0, 1}});
    espera_extremo(c, false, {{0.15, 0.2}, {-0.15, 0.2}, {-0.15, -0.2}, {0.15, -0.2}}, {{1, 2}, {0, 3}});
}

TEST_F(Encuentro, ConUnaVigaSoloSeUnenSusVecinas)
{
    // East, north and west beams on a beam support, their far ends free.
    apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
    viga_t *e = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 5, 0)});
    viga_t *nn = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 0, 5)});
    viga_t *w = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, -5, 0)});
    for (viga_t *v : {e, nn, w}) encuentro(extremo(v));
    encuentro(ap);
    espera_extremo(e, true, {{0.15, 0.15}, {0, -0.15}}, {}, "modo 2");
    espera_extremo(nn, true, {{-0.15, 0.15}, {0.15, 0.15}}, {}, "modo 2");
    espera_extremo(w, true, {{0, -0.15}, {-0.15, 0.15}}, {}, "modo 2");
    // Sides away from the north beam moved along their lines: they stay.
    e->puntos_org[1] = punto_t{-1, -0.15};
    w->puntos_org[0] = punto_t{3, -0.15};
    nn->puntos_org[0] = punto_t{-0.15, 2};
    nn->puntos_org[1] = punto_t{0.15, 2};
    encuentro(ap, nn, 0);
    espera_extremo(e, true, {{0.15, 0.15}, {-1, -0.15}}, {}, "modo 0");
    espera_extremo(nn, true, {{-0.15, 0.15}, {0.15, 0.15}}, {}, "modo 0");
    espera_extremo(w, true, {{3, -0.15}, {-0.15, 0.15}}, {}, "modo 0");
}

TEST_F(Encuentro, ModoUnoConDosVigasConservaLosLadosDeLaOtra)
{
    // East's stored sides are those of an older width 0.50: mode 1 joins
    // the north beam to them, mode 0 computes them again.  North rests on
    // East (the main beam): its right side is closed on East's right face.
    for (int modo : {0, 1}) {
        apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
        viga_t *e = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 5, 0)});
        viga_t *nn = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 0, 5)});
        encuentro(extremo(nn));
        guarda(e, true, {{0, 0.25}, {0, -0.25}}, {});
        guarda(e, false, {{5, 0.25}, {5, -0.25}}, {{0, 1}});
        enc_calcula_encuentro(ap, nn, modo, pl_->vigas, 0, pl_);
        EXPECT_EQ(prueba_invariantes_contorno(nn), "");
        const double h = modo == 1 ? 0.25 : 0.15;
        espera_extremo(nn, true, {{-0.15, -h}, {0.15, h}, {0.15, -h}}, {{1, 2}}, modo == 1 ? "modo 1" : "modo 0");
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
    }
}

TEST_F(Encuentro, CierreGuardadoDeUnGrupoDanyadoNoSeSigue)
{
    viga_t *v = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    via_t via{};
    via.viga = v;
    struct caso_t {
        const char *nombre;
        int extremo;   // 1 origin, 2 end
        std::vector<punto_esperado_t> pts;
        std::vector<std::pair<int, int>> segs;
        int lado;
        bool hay;
        punto_esperado_t esperado;
    } casos[] = {
        {"origen, lado izquierdo", 1, {{0, 0.15}, {0, -0.15}, {-0.2, 0.15}}, {{0, 2}}, 0, true, {-0.2, 0.15}},
        {"origen, sin segmento del lado", 1, {{0, 0.15}, {0, -0.15}, {-0.2, 0.15}}, {{0, 2}}, 1, false, {}},
        {"extremo, lado izquierdo de la entrada", 2, {{5, 0.15}, {5, -0.15}, {5.2, -0.15}}, {{1, 2}}, 0, true, {5.2, -0.15}},
        {"indice fuera de los puntos", 1, {{0, 0.15}, {0, -0.15}}, {{0, 3}}, 0, false, {}},
    };
    for (const caso_t &c : casos) {
        via.extremo = (uint8_t)c.extremo;
        guarda(v, c.extremo == 1, c.pts, c.segs);
        punto_t *p = enc2_punto_cierre_guardado(&via, c.lado);
        ASSERT_EQ(p != NULL, c.hay) << c.nombre;
        if (p != NULL) {
            EXPECT_NEAR(p->x, c.esperado.x, 1e-12) << c.nombre;
            EXPECT_NEAR(p->y, c.esperado.y, 1e-12) << c.nombre;
            p_libera(p);
        }
    }
    // An array absent with a count: no closing point.
    via.extremo = 1;
    guarda(v, true, {{0, 0.15}, {0, -0.15}, {-0.2, 0.15}}, {{0, 2}});
    punto_t *viejo = vi_asigna_puntos_org(NULL, 0, v);
    mem_free(viejo);
    v->num_puntos_org = 3;
    EXPECT_EQ(enc2_punto_cierre_guardado(&via, 0), nullptr);
    v->num_puntos_org = 0;
}

TEST_F(Encuentro, LineasParalelasNoDanPuntosInfinitos)
{
    punto_t a{0, 0}, b{1, 0}, c{0, 1}, d{1, 1}, e{1, 1 + 1e-12};
    EXPECT_EQ(enc2_corte(&a, &b, 1, &c, &d, 1), nullptr);
    EXPECT_EQ(enc2_corte(&a, &b, 1, &c, &e, 1), nullptr);
    // A beam of no length beside one of ordinary length at a beam support.
    apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
    viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 5, 0)});
    viga_t *corta = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 0, 0)});
    prueba_informes([&] { encuentro(ap); }, 40);
    ASSERT_NE(corta->puntos_org, nullptr);
}

TEST_F(Encuentro, SinLaEntradaDeLaVigaElEncuentroNoCambia)
{
    apoyo_t *ap = apoyo(APO_VIGA, 0, 0);
    viga_t *e = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 5, 0)});
    viga_t *nn = viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, 0, 5)});
    viga_t *lejos = viga(VPLANA, 0.30, {apoyo(APO_NADA, 10, 10), apoyo(APO_NADA, 12, 10)});
    encuentro(ap);
    const punto_t antes = e->puntos_org[0];
    std::vector<std::string> cajas = prueba_informes([&] { enc_calcula_encuentro(ap, lejos, 0, pl_->vigas, 0, pl_); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("propia != NULL"));
    EXPECT_EQ(e->puntos_org[0].x, antes.x);
    EXPECT_EQ(e->puntos_org[0].y, antes.y);
    // Three entries without a beam in mode 0: reported, nothing written.
    viga(VPLANA, 0.30, {ap, apoyo(APO_NADA, -5, 0)});
    e->puntos_org[0] = punto_t{1, 0.15};
    cajas = prueba_informes([&] { enc_calcula_encuentro(ap, NULL, 0, pl_->vigas, 0, pl_); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(e->puntos_org[0].x, 1.0);
    (void)nn;
}

TEST_F(Encuentro, ContornoIncorrectoSeAvisaAlComprobar)
{
    // The end's sides stored the wrong way round: the check after the
    // origin is written names the beam and its axis.
    viga(VPLANA, 0.30, {apoyo(APO_NADA, -1, -1), apoyo(APO_NADA, 2, -1)});
    viga_t *v = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    guarda(v, false, {{5, -0.15}, {5, 0.15}}, {{0, 1}});
    const int32_t idioma = Internacional.idioma;
    Internacional.idioma = 1;
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, static_cast<int16_t>(Internacional.idioma));
    for (int16_t comprobar : {0, 1}) {
        // Shown in a box that a test run logs and goes on from.
        const std::string m = prueba_mensajes_test(
            unidad, [&] { enc_calcula_encuentro(origen(v), NULL, 2, pl_->vigas, comprobar, pl_); });
        if (comprobar == 0) {
            EXPECT_EQ(m, "");
        } else {
            EXPECT_THAT(m, ::testing::HasSubstr("Contorno incorrecto de la viga 2: (0.00, 0.00) - (5.00, 0.00)"));
        }
    }
    msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
    Internacional.idioma = idioma;
}

TEST_F(Encuentro, EsquinaExteriorEnPilarYTipo28)
{
    // A (0.60) leaves a column 0.4 x 0.4 eastwards, its faces missing the
    // column and closed on it; B, of width 0, leaves northwards.  In the
    // 270 degree gap the corner (-0.0005, -0.3) of A's south face and B's
    // west side is taken, A's face closed where B's side meets the column;
    // a drop-panel outline line (type 28) never takes that cut, and A keeps
    // its start at the column's back with its closing point.
    for (tipoViga_t tipo : {VPLANA, BABACO}) {
        bigpilar_t *bp = pilar_rect(0, 0, 0.4, 0.4);
        viga_t *a = viga(VPLANA, 0.60, {bp, apoyo(APO_NADA, 5, 0)});
        viga(tipo, 0.0, {bp, apoyo(APO_NADA, 0, 5)});
        encuentro(origen(a));
        if (tipo == VPLANA)
            espera_extremo(a, true, {{0.0005, 0.3}, {-0.0005, -0.3}, {-0.0005, -0.2}}, {{1, 2}}, "tipo 0");
        else
            espera_extremo(a, true, {{0.0005, 0.3}, {-0.2, -0.3}, {-0.2, -0.2}}, {{1, 2}}, "tipo 28");
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
        l_destruir(pl_->sinPanyo);
        pl_->sinPanyo = l_crear();
    }
}
