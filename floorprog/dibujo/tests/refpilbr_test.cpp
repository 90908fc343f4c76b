// Tests of the column references: placement clear of the beams at each
// column (the test job's four corner columns each get the outer corner),
// the centre when the name fits and centring is allowed, neighbours too
// close excluding the positions that face them, references fixed by the
// user, the beam outline region (a point on its contour is outside), and
// the drawing on a headless screen.
#include "refpilbr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "aliviga.h"
#include "atrib.h"
#include "progvar.h"
#include "obra.h"
#include "opccalc.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "desrot.h"
#include "fichplan.h"
#include "fila.h"
#include "fus.h"
#include "planfpx.h"
#include "plotvars.h"
#include "velkdir.h"
#include "velkstr.h"
#include "genusfon.h"
#include "trozovig.h"
#include "bucledlg.h"
#include "contviga.h"
#include "escalas.h"
#include "planta.h"
#include "poligon.h"
#include "primitiv.h"
#include "recintos.h"
#include "prueba_pantalla_planta.h"
#include "prueba_floorprog.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "viga.h"
#include "vigueta.h"
#include "micono.h"
#include "planunip.h"
#include "vigcota.h"
#include "vigopc.h"
#include "panyo.h"
#include "vplpanta.h"
#include "vigageo.h"

namespace {

class ReferenciasPilares : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    std::vector<planta_uni_t *> plantas_;

    void SetUp() override
    {
        PruebaPlanta::SetUp();
        // the plot fonts the build made: names are measured in them
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                              unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive, ec);
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
        pantalla_planta_abre(&pantalla_);
        punto_t o = {-1.0, -1.0}, e = {7.0, 6.0};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        blanco();
        rpb_reinicia();
        bp_asigna_altura_rotulo(0.2f);   // the floor defaults' column text height
    }
    void TearDown() override
    {
        rpb_reinicia();
        bp_asigna_altura_rotulo(-1.f);
        for (planta_uni_t *p : plantas_) pl_borra(p);
        gen_Termina();   // the glyph files are on this test's drive
        pantalla_planta_cierra(&pantalla_);
        PruebaPlanta::TearDown();
    }
    // The group's floor with every beam outlined from its axis and
    // half-widths, and 0.30 square column outlines.
    planta_uni_t *grupo(uint16_t g, BOOL con_panyo = FALSO)
    {
        planta_uni_t *pl = prueba_trabex_planta(g, con_panyo);
        prueba_contornos_vigas(pl);
        prueba_contornos_pilares(pl);
        plantas_.push_back(pl);
        return pl;
    }
    // A column record moved to (x, y) with its 0.30 square outline.
    static void mueve(bigpilar_t *bp, double x, double y)
    {
        pg_libera(bp->poligono);
        bp->poligono = pg_crea();
        for (auto [dx, dy] : {std::pair<double, double>{-0.15, -0.15}, {0.15, -0.15}, {0.15, 0.15}, {-0.15, 0.15}})
            pg_anade_vertice(p_crea(x + dx, y + dy), bp->poligono);
        bp->centro = punto_t{x, y};
    }
    static bigpilar_t *pilar(planta_uni_t *pl, int i)
    {
        return static_cast<bigpilar_t *>(l_dato(l_nodo_posicion(i, pl->pilares)));
    }
    // The keypad zone of the label's centre against its column.
    static int zona(bigpilar_t *bp)
    {
        punto_t c;
        bp_punto_rotulo(bp, CIERTO, &c);
        return bp_zona_punto(&c, bp, NULL);
    }
    void blanco() { pantalla_planta_blanco(); }
    int cuenta(double x0, double y0, double x1, double y1) { return pantalla_planta_tinta(x0, y0, x1, y1); }
};

// Each corner column of the test job has beams along two of its faces: its
// reference goes to the outer corner (P1 bottom-left, P2 bottom-right, P3
// top-right, P4 top-left), clear of every beam's outline.
TEST_F(ReferenciasPilares, EsquinasExterioresLibresDeVigas)
{
    planta_uni_t *pl = grupo(1);
    rpb_coloca_referencias_pilares(NULL, pl, CIERTO, FALSO, FALSO);
    const int esperadas[] = {1, 3, 9, 7};
    for (int i = 0; i < 4; i++) {
        bigpilar_t *bp = pilar(pl, i + 1);
        EXPECT_EQ(zona(bp), esperadas[i]) << bp_nombre(bp);
        EXPECT_TRUE(bp_rotulo_visible(bp)) << bp_nombre(bp);
        punto_t c;
        bp_punto_rotulo(bp, CIERTO, &c);
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
            EXPECT_FALSE(rpb_punto_en_viga(&c, static_cast<viga_t *>(l_dato(n)))) << bp_nombre(bp);
    }
}

// Without beams and neighbours: the centre when centring is allowed and the
// name fits in the column; otherwise the bottom-left corner, the label's
// top-right corner on the column's corner (0.01 outside its face).
TEST_F(ReferenciasPilares, CentroOEsquinaInferiorIzquierdaSinVigas)
{
    planta_uni_t *pl = grupo(1);
    lista_t *vigas = pl->vigas;
    pl->vigas = l_crear();
    bp_asigna_altura_rotulo(0.05f);   // "P1" fits in 0.30
    bigpilar_t *p1 = pilar(pl, 1);
    struct caso {
        BOOL nuncaCentrar, sinCentro;
        int zona;
    } casos[] = {{FALSO, FALSO, 5}, {CIERTO, FALSO, 1}, {FALSO, CIERTO, 1}};
    for (const caso &c : casos) {
        rpb_pon_nunca_centrar(c.nuncaCentrar);
        rpb_coloca_referencias_pilares(NULL, pl, CIERTO, FALSO, c.sinCentro);
        EXPECT_EQ(zona(p1), c.zona) << c.nuncaCentrar << c.sinCentro;
    }
    punto_t a;
    EXPECT_EQ(bp_punto_rotulo(p1, FALSO, &a), 9);   // the label's top-right corner
    EXPECT_NEAR(a.x, -0.16, 1e-9);
    EXPECT_NEAR(a.y, -0.16, 1e-9);
    // a name that does not fit is never centred
    bp_asigna_altura_rotulo(0.5f);
    rpb_pon_nunca_centrar(FALSO);
    rpb_coloca_referencias_pilares(NULL, pl, CIERTO, FALSO, FALSO);
    EXPECT_EQ(zona(p1), 1);
    l_destruir(pl->vigas);
    pl->vigas = vigas;
}

// A column 0.5 m to the left of P1 leaves no room for the names between
// them: P1 never uses its three left positions (bottom-left included) and
// takes the top-right corner; the neighbour keeps its bottom-left one.
TEST_F(ReferenciasPilares, VecinoCercanoExcluyeLasPosicionesQueLoMiran)
{
    planta_uni_t *pl = grupo(1);
    lista_t *vigas = pl->vigas;
    pl->vigas = l_crear();
    bigpilar_t *p1 = pilar(pl, 1), *p2 = pilar(pl, 2);
    rpb_coloca_referencias_pilares(NULL, pl, CIERTO, FALSO, FALSO);
    EXPECT_EQ(zona(p1), 1);
    mueve(p2, -0.5, 0.0);
    rpb_coloca_referencias_pilares(NULL, pl, CIERTO, FALSO, FALSO);
    EXPECT_EQ(zona(p1), 9);
    EXPECT_EQ(zona(p2), 1);
    // far enough apart, the names fit again
    mueve(p2, -2.5, 0.0);
    rpb_coloca_referencias_pilares(NULL, pl, CIERTO, FALSO, FALSO);
    EXPECT_EQ(zona(p1), 1);
    l_destruir(pl->vigas);
    pl->vigas = vigas;
}

// A reference placed by the user survives a placement of the automatic
// ones and is replaced when every reference is placed.
TEST_F(ReferenciasPilares, ReferenciaDelUsuarioSoloConTodas)
{
    planta_uni_t *pl = grupo(1);
    bigpilar_t *p1 = pilar(pl, 1);
    bp_coloca_rotulo(p_crea(1.0, 1.0), p1, FALSO, 0., 0.);
    punto_t d0;
    const int8_t pos0 = bp_rotulo(p1, &d0);
    ASSERT_LT(pos0, 0);
    rpb_coloca_referencias_pilares(NULL, pl, FALSO, FALSO, FALSO);
    punto_t d1;
    EXPECT_EQ(bp_rotulo(p1, &d1), pos0);
    EXPECT_EQ(d1.x, d0.x);
    EXPECT_EQ(d1.y, d0.y);
    rpb_coloca_referencias_pilares(NULL, pl, CIERTO, FALSO, FALSO);
    EXPECT_EQ(bp_rotulo(p1, &d1), 1);
}

// The region of beam P1-A-P2 (y = 0, 0.30 wide): strictly inside only; a
// point on its side line is outside.  Asking for another beam rebuilds it.
TEST_F(ReferenciasPilares, RegionDeVigaEstrictamenteDentro)
{
    planta_uni_t *pl = grupo(1);
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));
    viga_t *b4 = static_cast<viga_t *>(l_dato(l_nodo_posicion(4, pl->vigas)));
    struct caso {
        double x, y;
        BOOL dentro;
    } casos[] = {{1.5, 0.0, CIERTO}, {1.5, 0.1, CIERTO}, {1.5, 0.15, FALSO}, {1.5, -0.15, FALSO},
                 {1.5, 0.2, FALSO},  {6.5, 0.0, FALSO}};
    for (const caso &c : casos) {
        punto_t p = {c.x, c.y};
        EXPECT_EQ(rpb_punto_en_viga(&p, b1), c.dentro) << c.x << " " << c.y;
    }
    punto_t q = {0.0, 2.5};
    EXPECT_TRUE(rpb_punto_en_viga(&q, b4));
    EXPECT_FALSE(rpb_punto_en_viga(&q, b1));
    lista_t *r = rpb_contorno_viga(b1);
    EXPECT_EQ(l_longitud(r), 4);
    r_libera(r);
}

// The references are drawn at their label centres, each a text of the
// column text height; the outline box alone, drawn in exclusive-or mode,
// goes away when drawn again.  The graphic and text states are restored.
TEST_F(ReferenciasPilares, DibujoEnElCentroYCajaXor)
{
    planta_uni_t *pl = grupo(1);
    rpb_coloca_referencias_pilares(NULL, pl, CIERTO, FALSO, FALSO);
    punto_t c1, c4;
    bp_punto_rotulo(pilar(pl, 1), CIERTO, &c1);
    bp_punto_rotulo(pilar(pl, 4), CIERTO, &c4);
    rpb_dibuja_referencias_pilares(NULL, pl->pilares, pl);
    EXPECT_GT(cuenta(c1.x - 0.2, c1.y - 0.1, c1.x + 0.2, c1.y + 0.1), 0);
    EXPECT_GT(cuenta(c4.x - 0.2, c4.y - 0.1, c4.x + 0.2, c4.y + 0.1), 0);
    EXPECT_EQ(cuenta(2.0, 1.0, 4.0, 4.0), 0);   // nothing away from the columns
    EXPECT_NEAR(rpb_ultimo_punto().x, c4.x, 1e-9);
    EXPECT_NEAR(rpb_ultimo_punto().y, c4.y, 1e-9);
    EXPECT_EQ(atr_Pendientes(), 0);
    blanco();
    for (int vez = 1; vez <= 2; vez++) {
        rpb_inicia_dibujo_xor(FALSO);
        rpb_dibuja_texto_referencia(NULL, "P1", &c1, FALSO, 0.2);
        greponer();
        const int n = cuenta(c1.x - 0.3, c1.y - 0.12, c1.x + 0.3, c1.y + 0.12);
        if (vez == 1) EXPECT_GT(n, 0);
        else EXPECT_EQ(n, 0);
        EXPECT_EQ(cuenta(c1.x - 0.02, c1.y - 0.02, c1.x + 0.02, c1.y + 0.02), 0);
    }
    EXPECT_EQ(atr_Pendientes(), 0);
}


// Direction classes: horizontal 0, rising 1, vertical 2, falling 3, with
// components up to 0.3825 of the unit vector taken as 0 and the sign of x
// made positive.
TEST(ClasesDireccion, Tabla)
{
    struct caso {
        double dx, dy;
        int clase;
    } casos[] = {{1, 0, 0},   {-1, 0, 0},  {0, 1, 2},   {0, -1, 2},     {1, 1, 1},
                 {-1, -1, 1}, {1, -1, 3},  {-1, 1, 3},  {0.9, 0.3, 0},  {0.3, 0.9, 2},
                 {0, 0, 0},   {4e-5, 1, 2}, {0.9, 0.4, 1}};
    for (const caso &c : casos) EXPECT_EQ(rpb_clase_direccion(c.dx, c.dy), c.clase) << c.dx << " " << c.dy;
    EXPECT_EQ(rpb_cuantiza_direccion(0.3825), 0);
    EXPECT_EQ(rpb_cuantiza_direccion(-0.39), -1);
}

// Support A, where beam A-C-B starts on P1-A-P2 (both 0.30 wide): the
// trimmer is the lone piece of its class.  A small text fits inside the
// trimmer beam just beyond the carrier's half-width; a large one goes to the
// far side of the carrier.  A reference placed by the user stays unless every
// one is placed again.
TEST_F(ReferenciasPilares, ReferenciaDeBrochalJuntoAlApoyo)
{
    planta_uni_t *pl = grupo(1);
    viga_t *b5 = static_cast<viga_t *>(l_dato(l_nodo_posicion(5, pl->vigas)));
    apoyo_t *A = trv_origen(b5->trozos_viga[0]);
    ASSERT_NEAR(ap_punto(A)->x, 3.0, 1e-9);
    ASSERT_TRUE(ap_asigna_referencia("B1", A));
    array_t *apoyos = arr_Crear(0, elem_PUNTERO, 0);
    fil_insertar(apoyos, 1, A);
    struct caso {
        double altura, x, y;
    } casos[] = {{0.1, 3.0, 0.19 + 0.05}, {0.4, 3.0, -0.19 - 0.2}};
    for (const caso &c : casos) {
        rpb_pon_altura_brochales(c.altura);
        rpb_coloca_referencias_brochales(NULL, apoyos, CIERTO);
        const punto_t *p = ap_punto_referencia(A);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->x, c.x, 1e-9) << c.altura;
        EXPECT_NEAR(p->y, c.y, 1e-9) << c.altura;
        EXPECT_EQ(ap_marca_referencia(A), 1);
    }
    // the user's place
    punto_t mio = {2.0, 1.0};
    ap_asigna_punto_referencia(&mio, A, 0);
    rpb_coloca_referencias_brochales(NULL, apoyos, FALSO);
    EXPECT_NEAR(ap_punto_referencia(A)->x, 2.0, 1e-12);
    EXPECT_EQ(ap_marca_referencia(A), 0);
    rpb_coloca_referencias_brochales(NULL, apoyos, CIERTO);
    EXPECT_NEAR(ap_punto_referencia(A)->y, -0.39, 1e-9);
    EXPECT_EQ(ap_marca_referencia(A), 1);
    // drawn at its label point
    rpb_pon_altura_brochales(0.2);
    rpb_dibuja_referencias_brochales(NULL, apoyos, pl->vigas);
    EXPECT_GT(cuenta(2.8, -0.5, 3.2, -0.3), 0);
    EXPECT_EQ(atr_Pendientes(), 0);
    arr_DestruirSiExiste(apoyos);
}


// The label text of a beam by its section, the unit option and the design
// code; a beam of width 0 gets none unless it has its own text.
TEST_F(ReferenciasPilares, TextoDeRotuloDeViga)
{
    planta_uni_t *pl = grupo(1);
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));
    b1->secViga.ancho = 0.40;
    const double canto = vi_canto_total(pl, b1);
    char esperado[64];
    snprintf(esperado, sizeof esperado, "40X%ld", std::lround(canto * 100.));
    char t[RPB_TAM_ROTULO];
    ASSERT_TRUE(rpb_texto_rotulo_viga(b1, NULL, t, pl, FALSO));
    EXPECT_STREQ(t, esperado);
    rpb_pon_cotas_en_cm(FALSO);
    snprintf(esperado, sizeof esperado, "0.40X%.2f", canto);
    ASSERT_TRUE(rpb_texto_rotulo_viga(b1, NULL, t, pl, FALSO));
    EXPECT_STREQ(t, esperado);
    rpb_pon_cotas_en_cm(CIERTO);
    const int32_t norma = vdefObra.normaHorm;
    vdefObra.normaHorm = 5;
    snprintf(esperado, sizeof esperado, "40/%ld", std::lround(canto * 100.));
    ASSERT_TRUE(rpb_texto_rotulo_viga(b1, NULL, t, pl, FALSO));
    EXPECT_STREQ(t, esperado);
    vdefObra.normaHorm = norma;
    // a series abbreviation before it
    array_t *abrev = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(abrev, "S1");
    b1->serieArmado = 1;
    snprintf(esperado, sizeof esperado, "S1 40X%ld", std::lround(canto * 100.));
    ASSERT_TRUE(rpb_texto_rotulo_viga(b1, abrev, t, pl, FALSO));
    EXPECT_STREQ(t, esperado);
    arr_Destruir(abrev);
    // width 0: none, unless it has a text of its own
    b1->secViga.ancho = 0.0;
    EXPECT_FALSE(rpb_texto_rotulo_viga(b1, NULL, t, pl, FALSO));
    vi_asigna_texto_rotulo("V-1", b1);
    ASSERT_TRUE(rpb_texto_rotulo_viga(b1, NULL, t, pl, FALSO));
    EXPECT_STREQ(t, "V-1");
}

// The label of a beam beside a slab 0.30 deep by its section: a flat beam
// by its width and the slab's depth, a dropped one without flanges by its
// width and whole depth (never by its downstand alone), one with a flange
// by the flanged part and the web's downstand.
TEST_F(ReferenciasPilares, RotuloDeVigaDescolgadaDaAnchoYCanto)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));
    struct Caso {
        tipoViga_t tipo;
        double ancho, canto, ala, canto_ala;
        const char *rotulo;
    } casos[] = {{VPLANA, 0.40, 0.0, 0.0, 0.0, "40X30"},
                 {VT_CANTOF, 0.30, 0.50, 0.0, 0.0, "30X50"},
                 {VT_CANTOF, 0.30, 0.30, 0.0, 0.0, "30X30"},
                 {VT_CANTOF, 0.30, 0.50, 0.35, 0.20, "65X20 + 30X30"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotulo);
        b1->secViga.tipoViga = c.tipo;
        b1->secViga.ancho = c.ancho;
        b1->secViga.canto = c.canto;
        b1->secViga.alaIzq = c.ala;
        b1->secViga.cantoAla = c.canto_ala;
        char t[RPB_TAM_ROTULO];
        ASSERT_TRUE(rpb_texto_rotulo_viga(b1, NULL, t, pl, FALSO));
        EXPECT_STREQ(t, c.rotulo);
    }
}

// A beam at least as wide as the label height takes its label on itself
// (unless told the opposite side); a narrower one beside it, on the side
// away from the slab panel.  Pieces joined at a support where another beam
// with width meets are two stretches; the label goes on the one nearer the
// middle.
TEST_F(ReferenciasPilares, LadoYPosicionDelRotuloDeViga)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    panyo_t *pa = static_cast<panyo_t *>(l_cabeza(pl->panyos));
    lista_t *c = l_crear();
    for (auto [x, y] : {std::pair<double, double>{0.10, 0.10}, {2.90, 0.10}, {2.90, 4.90}, {0.10, 4.90}})
        l_insertar_cola(p_crea(x, y), c);
    pa_libera_array_recs(pa->rec_panyo, pa->num_recs);   // the fixture's own contour
    pa->rec_panyo = static_cast<lista_t **>(mem_malloc(sizeof(lista_t *)));
    pa->rec_panyo[0] = c;
    pa->num_recs = 1;
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));   // P1-A-P2, 0.30 wide
    int lado = 9;
    double t = 0.;
    punto_t pie;
    EXPECT_TRUE(rpb_lado_rotulo_viga(b1, 0.5, &lado, &t, NULL, NULL, NULL, NULL, FALSO, &pie, FALSO, pl));
    EXPECT_EQ(lado, 0);
    EXPECT_NEAR(t, 0.25, 1e-9);   // the middle of P1-A, the first stretch
    EXPECT_TRUE(rpb_lado_rotulo_viga(b1, 0.5, &lado, &t, NULL, NULL, NULL, NULL, FALSO, &pie, CIERTO, pl));
    EXPECT_EQ(lado, RPB_IZQ);     // the panel's side: the opposite one was asked for
    rpb_pon_altura_vigas(0.5);    // the beam is narrower than the label now
    EXPECT_TRUE(rpb_lado_rotulo_viga(b1, 0.5, &lado, &t, NULL, NULL, NULL, NULL, FALSO, &pie, FALSO, pl));
    EXPECT_EQ(lado, RPB_DER);
    EXPECT_NEAR(pie.x, 1.5, 1e-9);
    EXPECT_NEAR(pie.y, -0.15, 1e-9);
    // a text longer than either stretch does not fit
    EXPECT_FALSE(rpb_lado_rotulo_viga(b1, 3.0, &lado, &t, NULL, NULL, NULL, NULL, FALSO, &pie, FALSO, pl));
    // the label's centre: half the height and the clearance below the side
    punto_t centro;
    double largo, ang, sn, cs;
    char texto[RPB_TAM_ROTULO];
    ASSERT_TRUE(rpb_posicion_rotulo_viga(b1, 0.5, &centro, &largo, &ang, &sn, &cs, texto, FALSO, NULL, FALSO, pl));
    EXPECT_NEAR(centro.x, 1.5, 1e-9);
    EXPECT_NEAR(centro.y, -0.15 - 0.25 - 0.03, 1e-9);
    double dx, dy;
    uint8_t aut, l;
    vi_posicion_rotulo(b1, &dx, &dy, &aut, &l);
    EXPECT_EQ((int8_t)l, RPB_DER);
    EXPECT_NEAR(dy, 0.03, 1e-6);
}

// Texts read left to right or upwards: a direction pointing left or down
// is turned by pi.
TEST(OrientaTexto, Tabla)
{
    struct caso {
        double angulo;
        BOOL igual;
    } casos[] = {{0.0, CIERTO}, {M_PI / 2, CIERTO}, {M_PI, FALSO}, {3 * M_PI / 2, FALSO}, {M_PI / 4, CIERTO}};
    for (const caso &c : casos) {
        double a = c.angulo, cs = std::cos(a), sn = std::sin(a);
        EXPECT_EQ(rpb_orienta_texto(&a, &cs, &sn), c.igual) << c.angulo;
        if (!c.igual) {
            EXPECT_NEAR(a, c.angulo + M_PI, 1e-12);
            EXPECT_NEAR(cs, -std::cos(c.angulo), 1e-12);
        }
    }
}


// In a drawing each beam's label is a plan text: its start corner half the
// estimated length back along the readable direction and half the height
// below, at the beam label height.  The trimmer supports of the floor are
// the beam supports that carry a reference, each once.
TEST_F(ReferenciasPilares, RotulosYReferenciasEnLosPlanos)
{
    planta_uni_t *pl = grupo(1);
    rpb_dibuja_rotulos_vigas(NULL, pl, CIERTO, FALSO);
    ASSERT_NE(puTextos, nullptr);
    EXPECT_EQ(l_longitud(puTextos), l_longitud(pl->vigas));
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));
    char texto[RPB_TAM_ROTULO];
    punto_t c;
    double largo, ang, sn, cs;
    ASSERT_TRUE(rpb_posicion_rotulo_viga(b1, 0.15, &c, &largo, &ang, &sn, &cs, texto, FALSO, NULL, FALSO, pl));
    const ptx_t *t = static_cast<const ptx_t *>(l_cabeza(puTextos));
    EXPECT_STREQ(t->texto, texto);
    EXPECT_NEAR(t->punto->x, c.x - strlen(texto) * 0.15 / 2., 1e-9);   // along +x, readable as it is
    EXPECT_NEAR(t->punto->y, c.y - 0.075, 1e-9);
    EXPECT_NEAR(t->altura, 0.15, 1e-12);
    while (!l_vacia(puTextos)) ptx_libera(static_cast<ptx_t *>(l_extraer_cabeza(puTextos)));

    // A, B, C and D may carry trimmer references: A first, as beam P1-A-P2
    // comes first; A-C-B and C-D meet them again.
    viga_t *b5 = static_cast<viga_t *>(l_dato(l_nodo_posicion(5, pl->vigas)));
    apoyo_t *A = trv_origen(b5->trozos_viga[0]);
    array_t *apoyos = rpb_apoyos_brochales(pl);
    ASSERT_EQ(fil_componentes(apoyos), 4);
    EXPECT_EQ(fil_componente(apoyos, 1), A);
    for (int i = 1; i <= 4; i++)
        for (int j = i + 1; j <= 4; j++) EXPECT_NE(fil_componente(apoyos, i), fil_componente(apoyos, j));
    // the drawings' slot: the references placed, one without a text left out
    const char *textos[] = {"", "B1", "B2", "B3"};
    for (int i = 1; i <= 4; i++)
        ASSERT_TRUE(ap_asigna_referencia(textos[i - 1], static_cast<apoyo_t *>(fil_componente(apoyos, i))));
    arr_DestruirSiExiste(apoyos);
    const pu_etiquetas_t antes = *pu_etiquetas();
    rpb_registra_en_planos();
    ASSERT_NE(pu_etiquetas()->referencias_brochales, nullptr);
    lista_t *refs = l_crear();
    pu_etiquetas()->referencias_brochales(pl, refs);
    EXPECT_EQ(l_longitud(refs), 3);
    for (nodo_lista_t *n = l_primero(refs); n != NULL; n = l_siguiente(n, refs))
        EXPECT_STRNE(static_cast<const pu_ref_apoyo_t *>(l_dato(n))->texto, "");
    l_liberar(refs);
    pu_registra_etiquetas(&antes);
}


// Joist lengths: runs of equal rounded length, one text each at the run's
// last joist with its count; step 0.05 to the nearest; a run whose text is
// longer than its joists gets none; with step 0 the lengths stand as they are.
TEST_F(ReferenciasPilares, LongitudesDeViguetas)
{
    planta_uni_t *pl = grupo(1);
    lista_t *vacia = l_crear();
    panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(0, 0), 0.0, vacia, NULL, 0, 0, pl);
    l_destruir(vacia);
    l_insertar_cola(pa, pl->panyos);
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    const double largos[] = {4.02, 4.03, 4.03, 4.10, 4.10};
    for (int i = 0; i < 5; i++)
        l_insertar_cola(vt_crea(p_crea(10.0, 0.5 * i), p_crea(10.0 + largos[i], 0.5 * i), '0'), pa->viguetas);
    auto textos = [&]() {
        std::vector<std::pair<std::string, double>> r;   // text and its row
        while (puTextos != NULL && !l_vacia(puTextos)) {
            ptx_t *t = static_cast<ptx_t *>(l_extraer_cabeza(puTextos));
            r.push_back({t->texto, t->punto->y});
            ptx_libera(t);
        }
        return r;
    };
    rpb_textos_viguetas(pa);
    const auto r = textos();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].first, "L = 4.00");
    EXPECT_EQ(r[1].first, "L = 4.05 (2)");
    EXPECT_EQ(r[2].first, "L = 4.10 (2)");
    // at the first, third and fifth joist, h + 0.04 to their right (below)
    EXPECT_NEAR(r[0].second, 0.0 - 0.14, 1e-9);
    EXPECT_NEAR(r[1].second, 1.0 - 0.14, 1e-9);
    EXPECT_NEAR(r[2].second, 2.0 - 0.14, 1e-9);
    rpb_pon_opciones_viguetas(0.1, 0.0, 0, FALSO);
    rpb_textos_viguetas(pa);
    const auto sin = textos();
    ASSERT_EQ(sin.size(), 3u);
    EXPECT_EQ(sin[0].first, "L = 4.02");
    EXPECT_EQ(sin[1].first, "L = 4.03 (2)");
    rpb_pon_opciones_viguetas(1.0, 0.05, 0, FALSO);   // texts longer than the joists
    rpb_textos_viguetas(pa);
    EXPECT_TRUE(textos().empty());
    // rounding modes
    struct caso {
        int modo;
        double l, esperado;
    } casos[] = {{0, 4.02, 4.00}, {0, 4.025, 4.05}, {1, 4.04, 4.00}, {2, 4.01, 4.05}, {0, -4.025, -4.05}};
    for (const caso &c : casos) {
        rpb_pon_opciones_viguetas(0.1, 0.05, c.modo, FALSO);
        EXPECT_NEAR(rpb_redondea_longitud(c.l, 0.05), c.esperado, 1e-9) << c.modo << " " << c.l;
    }
    EXPECT_NEAR(rpb_redondea_longitud(4.037, 0.0), 4.037, 1e-12);
}

// A text of the group's export file as the reader takes it.
struct texto_fus_t {
    double x, y, alto, angulo;
    std::string texto;
};

// The texts of sections 7 (references) and 10 (joist labels, every panel's
// together) of an export file, walking the sections before them.
struct textos_fus_t {
    std::vector<texto_fus_t> referencias, viguetas;
    bool leido = false;
};

textos_fus_t lee_textos_fus(const std::vector<uint8_t> &b)
{
    textos_fus_t r;
    size_t i = 0;
    auto palabra = [&]() -> int {
        if (i + 2 > b.size()) throw 0;
        const int v = (int16_t)(b[i] | (b[i + 1] << 8));
        i += 2;
        return v;
    };
    auto cuenta = [&]() { return palabra() & 0xFFFF; };
    auto puntos = [&](size_t n) { i += n * 16; if (i > b.size()) throw 0; };
    auto doble = [&]() { double d; if (i + 8 > b.size()) throw 0; std::memcpy(&d, &b[i], 8); i += 8; return d; };
    auto texto = [&]() {
        texto_fus_t t;
        t.x = doble(), t.y = doble(), t.alto = doble(), t.angulo = doble();
        const size_t n = (size_t)cuenta();
        if (i + n > b.size()) throw 0;
        t.texto.assign((const char *)&b[i], n);
        i += n;
        return t;
    };
    auto por_elemento = [&](auto &&cada) { if (palabra() != -1) throw 0; while (palabra() == -1) cada(); };
    try {
        puntos(cuenta());                                 // 1
        por_elemento([&] { puntos(cuenta()); });          // 2
        for (int k = 3; k <= 6; k++) puntos(cuenta());    // 3 to 6
        for (int n = cuenta(); n > 0; n--) r.referencias.push_back(texto());   // 7
        por_elemento([&] {                                // 8
            for (int n = cuenta(); n > 0; n--) texto();
            puntos(cuenta());
        });
        for (int n = cuenta(); n > 0; n--) texto();       // 9
        if (palabra() == -1)                              // 10
            do {
                for (int n = cuenta(); n > 0; n--) r.viguetas.push_back(texto());
            } while (palabra() == -1);
        r.leido = true;
    } catch (int) {
    }
    return r;
}

// The group's export file takes its references from the floor plan: every
// column's name centred on its reference place and every beam's label
// along its beam, 0.2 high from their start corners, and the joist lengths
// of a one-way panel along its joists.
TEST_F(ReferenciasPilares, ReferenciasYLongitudesEnElFicheroDelGrupo)
{
    planta_uni_t *pl = grupo(1);
    lista_t *vacia = l_crear();
    panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(10, 0), M_PI / 2, vacia, NULL, 0, 0, pl);
    l_destruir(vacia);
    l_insertar_cola(pa, pl->panyos);
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    for (int i = 0; i < 3; i++)   // three joists 4.10 long up the y axis
        l_insertar_cola(vt_crea(p_crea(10.0 + 0.7 * i, 0.0), p_crea(10.0 + 0.7 * i, 4.1), '0'), pa->viguetas);
    char carpeta[VELK_MAX_PATH];
    vdir_ruta_sistema("\\OBRAS", carpeta, sizeof carpeta);
    std::filesystem::create_directories(carpeta);

    rpb_registra_en_exportacion();
    const BOOL escrito = fus_graba_grupo(1, pl);
    prueba_fp_registra_dibujos_fus();
    ASSERT_TRUE(escrito);
    char *nombre = fpl_nombre_fichero_fus(1);
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(nombre, ruta, sizeof ruta);
    cad_libera(nombre);
    std::ifstream f(ruta, std::ios::binary);
    const textos_fus_t t = lee_textos_fus(std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {}));
    ASSERT_TRUE(t.leido);

    // the columns first, in the floor's order, then one label a beam
    const int columnas = l_longitud(pl->pilares), vigas = l_longitud(pl->vigas);
    ASSERT_EQ((int)t.referencias.size(), columnas + vigas);
    bigpilar_t *p1 = pilar(pl, 1);
    punto_t c;
    bp_punto_rotulo(p1, CIERTO, &c);
    const texto_fus_t &r1 = t.referencias[0];
    EXPECT_EQ(r1.texto, bp_nombre(p1));
    EXPECT_NEAR(r1.x, c.x - strlen(bp_nombre(p1)) * 0.2 / 2., 1e-9);
    EXPECT_NEAR(r1.y, c.y - 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(r1.alto, 0.2);
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));
    char texto[RPB_TAM_ROTULO];
    double largo, ang, sn, cs;
    ASSERT_TRUE(rpb_posicion_rotulo_viga(b1, rpb_altura_vigas(), &c, &largo, &ang, &sn, &cs, texto, FALSO, NULL,
                                         FALSO, pl));
    const texto_fus_t &v1 = t.referencias[columnas];
    EXPECT_EQ(v1.texto, texto);
    EXPECT_NEAR(v1.angulo, 0., 1e-12);   // along +x
    EXPECT_NEAR(v1.x, c.x - strlen(texto) * 0.2 / 2., 1e-9);

    // one run of three joists, its text turned along them
    ASSERT_EQ(t.viguetas.size(), 1u);
    EXPECT_EQ(t.viguetas[0].texto, "L = 4.10 (3)");
    EXPECT_NEAR(t.viguetas[0].angulo, M_PI / 2, 1e-9);
    EXPECT_DOUBLE_EQ(t.viguetas[0].alto, 0.1);
    // on the plan itself the drawings get the same texts as plan texts
    rpb_textos_viguetas(pa);
    ASSERT_NE(puTextos, nullptr);
    EXPECT_EQ(l_longitud(puTextos), 1);
    while (!l_vacia(puTextos)) ptx_libera(static_cast<ptx_t *>(l_extraer_cabeza(puTextos)));
}

}  // namespace

// Alignment labels: the fixture's first beam P1-A-P2 runs along +x with the
// one-way panel above its first stretch and nothing below.
class RotulosAlineaciones : public ReferenciasPilares {
protected:
    int16_t progAntes_ = 0;
    void SetUp() override
    {
        ReferenciasPilares::SetUp();
        progAntes_ = progEje;
        progEje = PUNIDIR;
    }
    void TearDown() override
    {
        progEje = progAntes_;
        ReferenciasPilares::TearDown();
    }
    // A new alignment of the beams at these 1-based positions of the floor.
    static aliviga_t *alinea(planta_uni_t *pl, std::initializer_list<int> posiciones)
    {
        if (pl->alivigas == NULL) pl->alivigas = arr_Crear(0, elem_PUNTERO, 0);
        aliviga_t *a = alvi_crea(CIERTO);
        for (int p : posiciones) alvi_anyade_posicion((uint16_t)p, a, CIERTO);
        arr_AnyadirPuntero(pl->alivigas, a);
        return a;
    }
    static viga_t *viga(planta_uni_t *pl, int i) { return static_cast<viga_t *>(l_dato(l_nodo_posicion(i, pl->vigas))); }
};

// Never placed: it goes on its first beam at once, on the free (right)
// side, half its length forward from the side's start, with the 0.03
// clearance stored; names run "Portico1", "Portico2" without a base name
// and A1, A2 with it.
TEST_F(RotulosAlineaciones, ColocacionAutomaticaYNombres)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    aliviga_t *a1 = alinea(pl, {1});
    alinea(pl, {3});
    char texto[ALVI_MAX_NOMBRE];
    punto_t c;
    double ang, largo, sn, cs;
    viga_t *vi = NULL;
    ASSERT_TRUE(rpb_posicion_rotulo_alineacion(a1, 1, pl, 0.2, &c, &ang, &largo, &sn, &cs, texto, FALSO, &vi));
    EXPECT_STREQ(texto, "Portico1");
    EXPECT_EQ(vi, viga(pl, 1));
    EXPECT_EQ(a1->rotulo_viga, 1);
    EXPECT_EQ((int8_t)a1->rotulo_opcion, RPB_DER);
    EXPECT_NEAR(a1->rotulo_dy, 0.03, 1e-6);
    const punto_t inicioB = vi->puntos_org[1];   // start of the right side line
    EXPECT_NEAR(c.y, inicioB.y - 0.1 - 0.03, 1e-9);
    EXPECT_NEAR(c.x, inicioB.x + largo / 2., 1e-9);
    EXPECT_NEAR(ang, 0., 1e-9);

    aliviga_t *a2 = static_cast<aliviga_t *>(fil_componente(pl->alivigas, 2));
    ASSERT_TRUE(rpb_posicion_rotulo_alineacion(a2, 2, pl, 0.2, &c, NULL, NULL, NULL, NULL, texto, FALSO, NULL));
    EXPECT_STREQ(texto, "Portico2");
    pl_asigna_baseRotulosAlineaciones("A1", pl);
    ASSERT_TRUE(rpb_posicion_rotulo_alineacion(a2, 2, pl, 0.2, &c, NULL, NULL, NULL, NULL, texto, FALSO, NULL));
    EXPECT_STREQ(texto, "A2");
    // an own name wins
    alvi_asigna_nombre("EJE-7", a2);
    ASSERT_TRUE(rpb_posicion_rotulo_alineacion(a2, 2, pl, 0.2, &c, NULL, NULL, NULL, NULL, texto, FALSO, NULL));
    EXPECT_STREQ(texto, "EJE-7");
    // the alignment whose label is nearest
    double d2 = 0.;
    const punto_t abajo = {1.0, -0.4}, arriba = {3.0, 5.5};
    EXPECT_EQ(rpb_alineacion_mas_cercana(&abajo, pl, &d2), a1);
    EXPECT_EQ(rpb_alineacion_mas_cercana(&arriba, pl, &d2), a2);
}

// A label placed by the user keeps its beam, t and side, also when labels
// are placed again; made automatic again it is placed anew.
TEST_F(RotulosAlineaciones, ColocadaPorElUsuarioSeConserva)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    aliviga_t *a = alinea(pl, {1});
    alvi_asigna_rotulo(0.5f, 0.1f, 0, 1, (uint8_t)RPB_IZQ, a);
    char texto[ALVI_MAX_NOMBRE];
    punto_t c;
    viga_t *vi = viga(pl, 1);
    const punto_t a0 = vi->puntos_org[0], a1 = vi->puntos_ext[0];
    for (BOOL recolocar : {FALSO, CIERTO}) {
        ASSERT_TRUE(rpb_posicion_rotulo_alineacion(a, 1, pl, 0.2, &c, NULL, NULL, NULL, NULL, texto, recolocar, NULL));
        EXPECT_NEAR(c.x, (a0.x + a1.x) / 2., 1e-6) << recolocar;
        EXPECT_NEAR(c.y, (a0.y + a1.y) / 2. + 0.1 + 0.1, 1e-6) << recolocar;
        EXPECT_EQ((int8_t)a->rotulo_opcion, RPB_IZQ);
    }
    alvi_asigna_rotulo_automatico(1, a);
    EXPECT_EQ(a->rotulo_viga, 0);
    ASSERT_TRUE(rpb_posicion_rotulo_alineacion(a, 1, pl, 0.2, &c, NULL, NULL, NULL, NULL, texto, FALSO, NULL));
    EXPECT_EQ(a->rotulo_viga, 1);
    EXPECT_EQ((int8_t)a->rotulo_opcion, RPB_DER);
}

// The side rule as a table: what each side sees, and the side chosen.
TEST_F(RotulosAlineaciones, EleccionDeLado)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    viga_t *vi = viga(pl, 1);
    panyo_t *junto = static_cast<panyo_t *>(l_cabeza(pl->panyos));   // next to the beam
    lista_t *vacia = l_crear();
    panyo_t *otro = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(0, 0), 0.0, vacia, NULL, 0, 0, pl);
    panyo_t *hueco = pa_crea(PANYO_HUECO, 0., 0., 0., p_crea(0, 0), 0.0, vacia, NULL, 0, 0, pl);
    panyo_t *losa = pa_crea(PANYO_LOSA, 0., 0., 0.25, p_crea(0, 0), 0.0, vacia, NULL, 0, 0, pl);
    viga_t *paralela = viga(pl, 3);
    struct caso {
        const char *que;
        rpb_vecino_lado_t der, izq;
        int lado;
    } casos[] = {
        {"only the left panel is next to the beam", {otro, NULL, 2.}, {junto, NULL, 2.}, RPB_IZQ},
        {"neither next, the right one an opening", {hueco, NULL, 2.}, {otro, NULL, 2.}, RPB_DER},
        {"neither next, the left one an opening", {otro, NULL, 2.}, {hueco, NULL, 2.}, RPB_IZQ},
        {"neither next, the left one a solid slab", {otro, NULL, 2.}, {losa, NULL, 2.}, RPB_IZQ},
        {"neither next, plain panels", {otro, NULL, 2.}, {otro, NULL, 2.}, RPB_DER},
        {"beams both sides, the left more parallel", {NULL, paralela, 0.2}, {NULL, paralela, 0.1}, RPB_DER},
        {"beams both sides, the right more parallel", {NULL, paralela, 0.1}, {NULL, paralela, 0.2}, RPB_IZQ},
        {"nothing on the left", {otro, NULL, 2.}, {NULL, NULL, 2.}, RPB_IZQ},
        {"a beam on the right, the panel next on the left", {NULL, paralela, 0.1}, {junto, NULL, 2.}, RPB_IZQ},
        {"a panel not next on the right, a beam on the left", {otro, NULL, 2.}, {NULL, paralela, 0.3}, RPB_DER},
    };
    for (const caso &k : casos) EXPECT_EQ(rpb_elige_lado(&k.der, &k.izq, vi), k.lado) << k.que;
    for (panyo_t *p : {otro, hueco, losa}) pa_libera(p);
    l_destruir(vacia);
}

// On screen the labels are exclusive-or (a second drawing erases them); in
// a drawing each alignment gives one plan text.
TEST_F(RotulosAlineaciones, DibujoEnPantallaYEnPlanos)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    alinea(pl, {1});
    alinea(pl, {3});
    const int antes = cuenta(-1, -1, 7, 6);
    rpb_dibuja_rotulos_alineaciones(NULL, pl, FALSO);
    EXPECT_GT(cuenta(0, -0.6, 3, 0), 0);   // below the first beam
    rpb_dibuja_rotulos_alineaciones(NULL, pl, FALSO);
    EXPECT_EQ(cuenta(-1, -1, 7, 6), antes);
    // floors marked for rebuilding show none
    pl_asigna_rehacer_alivigas(pl, 1);
    rpb_dibuja_rotulos_alineaciones(NULL, pl, FALSO);
    EXPECT_EQ(cuenta(-1, -1, 7, 6), antes);
    pl_asigna_rehacer_alivigas(pl, 0);

    rpb_dibuja_rotulos_alineaciones(NULL, pl, CIERTO);
    ASSERT_NE(puTextos, nullptr);
    ASSERT_EQ(l_longitud(puTextos), 2);
    EXPECT_STREQ(static_cast<const ptx_t *>(l_cabeza(puTextos))->texto, "Portico1");
    EXPECT_NEAR(static_cast<const ptx_t *>(l_cabeza(puTextos))->altura, 0.2, 1e-12);
    while (!l_vacia(puTextos)) ptx_libera(static_cast<ptx_t *>(l_extraer_cabeza(puTextos)));
}

// Span names of a calculated alignment: one span over the first beam,
// named by the job's total numbering ("V" and the span's number), placed
// along the span; "V7: section" with the section text; none when the job
// names no spans or the alignment has no calculated spans.
TEST_F(RotulosAlineaciones, NombresDeTramos)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    aliviga_t *a = alinea(pl, {1});
    const uint16_t mm = 6000;
    alvi_asigna_datos_viga(0, 1, &mm, NULL, a);
    ASSERT_TRUE(alvi_tiene_datos(a));
    a->num_tramos = 1;
    a->tramos = static_cast<int8_t *>(mem_malloc(2));
    a->tramos[0] = a->tramos[1] = 1;
    opcVigas_t *op = vdefObra.datosRes.opcVigas;
    ASSERT_NE(op, nullptr);
    const uint16_t critAntes = op->crit_numeracion_vigas;
    char *textoAntes = op->texto_numeracion_vigas;
    op->crit_numeracion_vigas = 2;
    op->texto_numeracion_vigas = const_cast<char *>("V");
    auto dibuja = [&](BOOL conDimension) {
        rpb_dibuja_nombres_tramos(NULL, pl, CIERTO, 0, conDimension, FALSO, 1);
        std::vector<std::string> r;
        for (nodo_lista_t *n = puTextos != NULL ? l_primero(puTextos) : NULL; n != NULL; n = l_siguiente(n, puTextos))
            r.push_back(static_cast<const ptx_t *>(l_dato(n))->texto);
        while (puTextos != NULL && !l_vacia(puTextos)) ptx_libera(static_cast<ptx_t *>(l_extraer_cabeza(puTextos)));
        return r;
    };
    EXPECT_TRUE(dibuja(FALSO).empty());   // no calculated spans yet

    a->ntramos_calc = 1;
    a->valores_tramos = static_cast<double *>(mem_calloc(2, sizeof(double)));
    a->orgsTramos = static_cast<punto_t *>(mem_malloc(sizeof(punto_t)));
    a->extsTramos = static_cast<punto_t *>(mem_malloc(sizeof(punto_t)));
    a->numeroEnGrupoTramos = static_cast<uint16_t *>(mem_malloc(sizeof(uint16_t)));
    a->numeroTotalTramos = static_cast<uint16_t *>(mem_malloc(sizeof(uint16_t)));
    a->orgsTramos[0] = punto_t{0., 0.};
    a->extsTramos[0] = punto_t{6., 0.};
    a->numeroEnGrupoTramos[0] = 3;
    a->numeroTotalTramos[0] = 7;
    EXPECT_EQ(dibuja(FALSO), std::vector<std::string>{"V7"});
    const std::vector<std::string> conSeccion = dibuja(CIERTO);
    ASSERT_EQ(conSeccion.size(), 1u);
    EXPECT_EQ(conSeccion[0].rfind("V7: ", 0), 0u) << conSeccion[0];

    // the name's place: along the beam, between the span's ends
    punto_t c;
    double ang = 1.;
    ASSERT_TRUE(rpb_posicion_nombre_tramo(a, 1, "V7", 0.15, &c, &ang, NULL, NULL, NULL, FALSO, pl));
    EXPECT_NEAR(ang, 0., 1e-9);
    EXPECT_GT(c.x, 0.);
    EXPECT_LT(c.x, 6.);
    EXPECT_LT(std::fabs(c.y), 0.5);

    // On a setting-out sheet the name is a movable text: the key of its
    // frame, span and plan and the user's displacement go with it, and the
    // sheet's writer scales it once (1:50 here).
    a->numero_portico = 1;   // the job's first frame
    const uint16_t portico = alvi_numero_portico(a);
    ASSERT_NE(vdefObra.datosPlanosEstr, nullptr);
    while (desrot_num_porticos(&vdefObra, 1) < portico)
        desrot_inserta_portico(&vdefObra, 1, desrot_num_porticos(&vdefObra, 1), 1);
    desrot_cambia_num_planos(&vdefObra, 1);
    char *clave = desrot_nombre(1, (uint16_t)(portico - 1), 0, 0);
    ASSERT_TRUE(desrot_asigna_por_nombre(&vdefObra, clave, 0.5, -0.25));
    rpb_dibuja_nombres_tramos(NULL, pl, CIERTO, 0, FALSO, CIERTO, 50);
    ASSERT_NE(puTextos, nullptr);
    ASSERT_EQ(l_longitud(puTextos), 1);
    const ptx_t *t = static_cast<const ptx_t *>(l_cabeza(puTextos));
    EXPECT_STREQ(t->texto, "V7");
    ASSERT_NE(t->clave, nullptr);
    EXPECT_STREQ(t->clave, clave);
    EXPECT_DOUBLE_EQ(t->ox, 0.5);
    EXPECT_DOUBLE_EQ(t->oy, -0.25);
    const double h = rpb_altura_vigas();
    punto_t cr;
    ASSERT_TRUE(rpb_posicion_nombre_tramo(a, 1, "V7", h, &cr, &ang, NULL, NULL, NULL, CIERTO, pl));
    EXPECT_NEAR(t->punto->x, cr.x - h, 1e-9);   // in the floor's metres: its start corner along +x
    std::filesystem::create_directories(unidad.en("PLANOS"));
    BYTE colores[PLV_NUM_ELEMENTOS] = {0};
    int8_t plumas[PLV_NUM_ELEMENTOS] = {0};
    vplan_salida_t *s = fpx_abre_fichero("/PLANOS/TRAMOS.FPL", colores, plumas);
    ASSERT_NE(s, nullptr);
    fpx_dibuja_textos(s, puTextos, FPX_SIN_PLUMA, 0, 50);
    fpx_cierra_plano(s);
    while (!l_vacia(puTextos)) ptx_libera(static_cast<ptx_t *>(l_extraer_cabeza(puTextos)));
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/TRAMOS.FPL");
    ASSERT_EQ(f.textos.size(), 1u);
    EXPECT_EQ(f.textos[0].texto, "V7");
    EXPECT_EQ(f.textos[0].clave, clave);
    EXPECT_DOUBLE_EQ(f.textos[0].dx, 0.5);
    EXPECT_DOUBLE_EQ(f.textos[0].dy, -0.25);
    EXPECT_NEAR(f.textos[0].x, cr.x / 50., 1e-6);   // the centre, scaled once
    EXPECT_NEAR(f.textos[0].y, cr.y / 50., 1e-6);
    EXPECT_NEAR(f.textos[0].alto, h / 50., 1e-9);
    cad_libera(clave);

    op->crit_numeracion_vigas = 0;   // the job names no spans
    EXPECT_TRUE(dibuja(FALSO).empty());
    op->crit_numeracion_vigas = critAntes;
    op->texto_numeracion_vigas = textoAntes;
}
