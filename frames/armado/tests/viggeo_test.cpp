// Tests of the offset lists of equal elements and of absolute bars.
#include "viggeo.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "brochal.h"
#include "pilport.h"
#include "portdef.h"
#include "prueba_informes.h"
#include "tramo.h"
#include "trgeo.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

// Checks the bar geometry helpers through small cases worked out by hand: offset lists, bars in
// absolute coordinates, anchorage at supports, vertical limits, node levels and main span choice.
// The first tests build their inputs directly, while the later ones fill a Modelo with spans, then
// columns and trimmers, and pass its arrays to the function under test. Spans have to go in before
// supports, because a support is created with the list of spans found under it at that moment.
// Results come back through return values and out parameters and are compared with tables of
// expected numbers.
class VigGeo : public PruebaCajas {};

// Builds a bar on the heap with its own copy of the points, numbered 1 and with diameter index 2
// unless told otherwise. The caller owns it and has to release it with vig_libera_barra_absoluta.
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
    // Three positions give two offsets, measured from one position to the next: 0.10 - 0.05 = 0.05
    // and 0.20 - 0.10 = 0.10. Measured from the first position, the second offset would be 0.15.
    // With equal heights dz is exactly zero.
    array_t *pos = arr_Crear(0, elem_PUNTO2D, 0);
    for (double t : {0.05, 0.10, 0.20}) arr_AnyadirPunto2D(pos, t, -0.55);
    struct desplaz *d = vig_despl_de_posiciones(pos);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->numDespl, 2);
    EXPECT_NEAR(d->despl[1].dt, 0.10, 1e-12);
    EXPECT_EQ(d->despl[1].dz, 0.0);
    // The copy has to hold its own offsets. If it shared them with d, the changes below would
    // alter both sides and the last comparison would still find them equal.
    struct desplaz c = {};
    vig_copia_despl(&c, d);
    EXPECT_TRUE(vig_son_iguales_despl(&c, d));
    c.despl[0].dt += 0.00004;   // within the tolerance
    EXPECT_TRUE(vig_son_iguales_despl(&c, d));
    // Together with the previous step this brackets the tolerance: a difference of 0.00004 still
    // counts as equal, one of 0.0001 does not.
    c.despl[0].dz += 0.0001;
    EXPECT_FALSE(vig_son_iguales_despl(&c, d));
    // vig_libera_despl releases what the structure holds, not the structure itself. So c, on the
    // stack, needs nothing more, while d also needs mem_free afterwards.
    vig_libera_despl(&c);
    vig_libera_despl(d);
    mem_free(d);
    arr_Destruir(pos);
}

TEST_F(VigGeo, BarraAbsolutaDesdeLosOrigenesDeSusTramos)
{
    // Each point carries the index of its span and coordinates relative to that span's origin. The
    // second lies in span 1, whose origin is (4, 0, 3.2), so it becomes x = 4 + 1.0 = 5.0 and z =
    // 3.2 - 0.5 = 2.7.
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
    // With a single origin, the second point's span index 1 is out of range. The call has to
    // return null and leave exactly one report.
    EXPECT_EQ(prueba_informes([&] { EXPECT_EQ(vig_barra_absoluta(&d, org, 1, 1), nullptr); }).size(), 1u);
}

TEST_F(VigGeo, BarrasAbsolutasIgualesEnLosDosSentidos)
{
    // a bar with hooks at both ends, moved and run backwards
    const std::vector<struct punto3d_t> gancho = {{0, 0, -0.2}, {0, 0, -0.5}, {3, 0, -0.5}, {3, 0, -0.1}};
    // The hooks of gancho measure 0.3 at the start and 0.4 at the end. Moving the bar or listing
    // its points backwards keeps the shape, so both variants must compare as equal.
    std::vector<struct punto3d_t> movida, invertida, espejo;
    for (const auto &p : gancho) movida.push_back({p.x + 7, p.y + 1, p.z});
    for (auto it = gancho.rbegin(); it != gancho.rend(); ++it) invertida.push_back(*it);
    // the mirror along the bar: the hooks exchange their lengths
    espejo = {{0, 0, -0.1}, {0, 0, -0.5}, {3, 0, -0.5}, {3, 0, -0.2}};
    struct caso_t {
        std::vector<struct punto3d_t> a, b;
        bool iguales;
    };
    // The mirrored bar reads 0.4, 3, 0.3 from its start and 0.3, 3, 0.4 from its end, which
    // matches gancho. The row after it has a 0.2 end hook, which matches in neither direction.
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
        // The equality test and the ordering function have to agree: the comparison returns zero
        // exactly for the pairs that count as equal.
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

// --- the geometry of the detailing model ------------------------------------------

// Level spans of web ancho x alto with their top at z, columns of faces
// xo..xe across y -0.15..0.15 and trimmers, as the detailing builds them.
struct Modelo {
    // The model owns the elements in these three arrays, and the destructor releases them. A
    // copied Modelo would release the same pointers twice, so keep one instance per scope and pass
    // it by reference.
    array_t *tramos = arr_CrearPunteros(), *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    ~Modelo()
    {
        // tr_libera_tramo takes a typed pointer, so a lambda adapts it to the void pointer
        // callback. It captures nothing, which lets it convert to a plain function pointer.
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_DestruirPunteros(pilares, pil_libera);
        arr_DestruirPunteros(brochales, br_libera);
    }
    // The number of a span is the count before it is added, so spans are numbered 0, 1, 2 in call
    // order and the number equals the position in the array. The tests rely on this when they
    // expect span indices.
    void tramo(double xo, double xe, double z, double alto, double ancho = 0.30)
    {
        const struct area a[3] = {};
        arr_AnyadirPuntero(tramos, tr_crea_tramo((uint16_t)arr_GetNumElementos(tramos), vig_TRAMO_0, NULL, xo, 0, z,
                                                 xe, 0, z, ancho, alto, 0, 0, 0, 0, 0, 0, USHRT_MAX, USHRT_MAX, 0, 0,
                                                 0, 0, 0.03, 0.03, 0.03, xe - xo, xe - xo, 0, 0, a, a, a, FALSO));
    }
    // Spans (elem_U_LONG) under the support: those overlapping xo..xe.
    array_t *bajo(double xo, double xe)
    {
        // The caller owns the returned list and has to destroy it. Spans added later are not in
        // it.
        array_t *idx = arr_Crear(0, elem_U_LONG, 0);
        tr_tramos_en_intervalo(tramos, xo, xe, idx);
        return idx;
    }
    // Call it after the spans it rests on, since bajo looks up those already in the model. The
    // faces across are fixed at -0.15 and 0.15, and the temporary index list is destroyed once the
    // column exists.
    void pilar(double xo, double xe, int32_t tipo, double zc, double zi, double zs)
    {
        array_t *idx = bajo(xo, xe);
        arr_AnyadirPuntero(pilares, pil_crea((int16_t)arr_GetNumElementos(pilares), 0, USHRT_MAX, USHRT_MAX, idx, tipo,
                                             FALSO, NULL, zc, zi, zs, xo, xe, -0.15, 0.15, xo, xe, -0.15, 0.15));
        arr_Destruir(idx);
    }
    void brochal(double xo, double xe, double z, double alto)
    {
        // The trimmer is given by its two faces along the beam, as a column is, but br_crea wants
        // centre and width. Faces 0.15 and 0.45 become centre 0.30 and width 0.30.
        array_t *idx = bajo(xo, xe);
        arr_AnyadirPuntero(brochales, br_crea((int16_t)arr_GetNumElementos(brochales), 0, USHRT_MAX, USHRT_MAX, idx,
                                              (xo + xe) / 2, 0, z, xe - xo, 4.0, alto, NULL));
        arr_Destruir(idx);
    }
};

TEST_F(VigGeo, AnclajeDeLosExtremosDeUnaBarra)
{
    // Columns -0.15..0.15 and 9.85..10.15, two spans 0..5..10 at level 3.
    Modelo m;
    m.tramo(0, 5, 3, 0.6);
    m.tramo(5, 10, 3, 0.6);
    m.pilar(-0.15, 0.15, pil_CONTINUA, 2.4, 0, 6);
    m.pilar(9.85, 10.15, pil_CONTINUA, 2.4, 0, 6);
    struct caso_t {
        bool origen;
        double x, anclado, holgura;
    };
    // The limit is the outer face plus the 0.03 anchorage, here -0.15 + 0.03 = -0.12. A start
    // beyond it is pulled back to it, and one at -0.05 stays, with -0.05 + 0.12 = 0.07 left to
    // grow. The far end mirrors this with 10.15 - 0.03 = 10.12.
    const caso_t casos[] = {
        {true, -0.14, -0.12, 0},       // 0.01 inside the face: moved to face + 0.03
        {true, -0.05, -0.05, 0.07},    // 0.10 inside: kept, 0.07 to grow
        {true, -0.12, -0.12, 0},       // exactly 0.03 inside: kept, no room
        {true, -1.0, -1.0, 0},         // in no element: kept
        {true, 2.0, 2.0, 1.97},        // in span 0: room to its origin less the anchorage
        {false, 10.14, 10.12, 0},
        {false, 10.05, 10.05, 0.07},
        {false, 11.0, 11.0, 0},
    };
    for (const caso_t &c : casos) {
        // Starting at -1, a value that no case expects, shows that the function writes the slack
        // even when the result is 0.
        double h = -1;
        const double x = c.origen ? vig_anclaje_origen(c.x, 0, 2.7, m.tramos, m.pilares, m.brochales, 0.03, &h)
                                  : vig_anclaje_extremo(c.x, 0, 2.7, m.tramos, m.pilares, m.brochales, 0.03, &h);
        EXPECT_NEAR(x, c.anclado, 1e-9) << c.x;
        EXPECT_NEAR(h, c.holgura, 1e-9) << c.x;
    }
}

TEST_F(VigGeo, LosApoyosQueSeTocanFormanUnaSolaCara)
{
    Modelo m;
    m.tramo(0, 5, 3, 0.6);
    m.pilar(-0.15, 0.15, pil_CONTINUA, 2.4, 0, 6);
    m.brochal(0.15, 0.45, 3, 0.6);                   // touches the column
    m.pilar(0.50, 0.80, pil_CONTINUA, 2.4, 0, 6);   // 0.05 apart: another run
    m.pilar(4.0, 4.3, pil_CONTINUA, 2.4, 0, 6);
    m.pilar(4.3, 4.6, pil_CONTINUA, 2.4, 0, 6);     // touches the one before
    struct caso_t {
        double x, izq, der;
    };
    // At 0.0 and 0.3 the column and the trimmer touching it answer as one support from -0.15 to
    // 0.45. The 0.05 gap up to 0.50 breaks the run. At 2.0 there is no support, so both faces come
    // back as x itself.
    for (const caso_t &c : {caso_t{0.0, -0.15, 0.45}, caso_t{0.3, -0.15, 0.45}, caso_t{0.6, 0.5, 0.8},
                            caso_t{4.45, 4.0, 4.6}, caso_t{2.0, 2.0, 2.0}}) {
        double i = 0, d = 0;
        vig_caras_apoyos_x(m.pilares, m.brochales, c.x, &i, &d);
        EXPECT_NEAR(i, c.izq, 1e-9) << c.x;
        EXPECT_NEAR(d, c.der, 1e-9) << c.x;
    }
    double lo = 0, hi = 0;
    // The overall limits take in spans as well as supports: the left one is the first column's
    // outer face, the right one the end of the span at 5.0, beyond the last column face at 4.6.
    vig_limites_apoyos(m.tramos, m.pilares, m.brochales, &lo, &hi);
    EXPECT_NEAR(lo, -0.15, 1e-9);
    EXPECT_NEAR(hi, 5.0, 1e-9);
}

TEST_F(VigGeo, LimitesVerticalesSegunElTipoDePilar)
{
    // Covers 0.03: the span's band at the column is 2.43..2.97; the column
    // runs from 2.4 to 3.0 where it ends, and on without limit where it goes on.
    const double INF = PORT_INFINITO;
    struct caso_t {
        int32_t tipo;
        double zc, zi, zs;
        bool arriba;
        double abajo, encima;
    };
    // The band comes from the 0.6 deep span with its top at 3.0: 2.4 + 0.03 = 2.43 and 3.0 - 0.03
    // = 2.97. The column can lift only the limit on the side the bar points to, and only if it
    // continues that way. The opposite limit stays at the band.
    const caso_t casos[] = {
        {pil_NACE, 2.4, 2.4, 3.0, true, 2.43, INF},  {pil_NACE, 2.4, 2.4, 3.0, false, 2.43, 2.97},
        {pil_MUERE, 3.0, 2.4, 3.0, true, 2.43, 2.97}, {pil_MUERE, 3.0, 2.4, 3.0, false, -INF, 2.97},
        {pil_CONTINUA, 2.4, 2.4, 3.0, true, 2.43, INF}, {pil_CONTINUA, 2.4, 2.4, 3.0, false, -INF, 2.97},
    };
    for (const caso_t &c : casos) {
        Modelo m;
        m.tramo(0, 5, 3, 0.6);
        m.pilar(-0.15, 0.15, c.tipo, c.zc, c.zi, c.zs);
        const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(m.tramos, 0);
        double abajo = 0, encima = 0;
        // The limits must be found without any report being raised, so the call runs inside the
        // collector and its result has to be empty.
        EXPECT_TRUE(prueba_informes([&] {
                        vig_limites_verticales(0.05, 0, 2.5, 0.016, t, m.pilares, m.brochales, 0, 0.03, 0.03, 0.03,
                                               c.arriba, FALSO, &abajo, &encima);
                    }).empty());
        EXPECT_NEAR(abajo, c.abajo, 1e-9) << c.tipo << c.arriba;
        EXPECT_NEAR(encima, c.encima, 1e-9) << c.tipo << c.arriba;
        // Without the supports only the span's band limits.
        vig_limites_verticales(0.05, 0, 2.5, 0.016, t, m.pilares, m.brochales, 0, 0.03, 0.03, 0.03, c.arriba, CIERTO,
                               &abajo, &encima);
        EXPECT_NEAR(abajo, 2.43, 1e-9);
        EXPECT_NEAR(encima, 2.97, 1e-9);
        const double disponible = vig_long_vertical_disponible(0.05, 0, 2.5, 0.016, t, m.pilares, m.brochales, 0,
                                                               0.03, 0.03, 0.03, c.arriba, FALSO);
        // The available length is measured from z = 2.5 to the limit in the bar's direction: 2.97
        // - 2.5 = 0.47 upwards or 2.5 - 2.43 = 0.07 downwards. An unlimited side gives INF in both
        // directions, never a negative length.
        if (c.arriba) {
            EXPECT_NEAR(disponible, c.encima == INF ? INF : 0.47, 1e-9);
        } else {
            EXPECT_NEAR(disponible, c.abajo == -INF ? INF : 0.07, 1e-9);
        }
    }
    // Mid-span: the band over the bar's square.
    Modelo m;
    m.tramo(0, 5, 3, 0.6);
    double abajo = 0, encima = 0;
    // The 0.008 argument, which was 0 in the calls above, narrows the band on both sides: 2.43 +
    // 0.008 = 2.438 and 2.97 - 0.008 = 2.962.
    vig_limites_verticales(2.0, 0, 2.5, 0.016, (const struct tr_tramo_t *)arr_GetPuntero(m.tramos, 0), m.pilares,
                           m.brochales, 0.008, 0.03, 0.03, 0.03, FALSO, FALSO, &abajo, &encima);
    EXPECT_NEAR(abajo, 2.438, 1e-9);
    EXPECT_NEAR(encima, 2.962, 1e-9);
}

TEST_F(VigGeo, NivelesDeUnNudoDePilar)
{
    Modelo m;
    m.tramo(0, 5, 3, 0.6);
    m.tramo(5, 10, 3, 0.5, 0.40);
    // The interval around x = 5 catches both spans. Their undersides are at 2.4 and 2.5, so the
    // node runs from the lower one, 2.4, up to the common top at 3.0.
    array_t *idx = m.bajo(4.85, 5.15);
    struct caso_t {
        int32_t tipo;
        double inf, sup, zc;
    };
    // The section changes at the bottom of the node when the column starts there or is larger
    // above (0.3 to 0.4), and at the top when it ends there or is smaller above (0.4 to 0.3).
    for (const caso_t &c : {caso_t{pil_NACE, 0, 0.3, 2.4}, caso_t{pil_MUERE, 0.3, 0, 3.0},
                            caso_t{pil_CONTINUA, 0.3, 0.4, 2.4}, caso_t{pil_CONTINUA, 0.4, 0.3, 3.0}}) {
        double zc = 0, zi = 0, zs = 0;
        vig_z_cambio_seccion(m.tramos, idx, c.tipo, c.inf, c.sup, &zc, &zi, &zs);
        EXPECT_NEAR(zi, 2.4, 1e-9);
        EXPECT_NEAR(zs, 3.0, 1e-9);
        EXPECT_NEAR(zc, c.zc, 1e-9) << c.tipo;
    }
    double yi = 0, yd = 0;
    // The webs are 0.30 and 0.40 wide and centred on y = 0, so the wider one sets the limits at
    // -0.20 and 0.20.
    vig_y_limites_tramos(m.tramos, idx, &yi, &yd);
    EXPECT_NEAR(yi, -0.20, 1e-9);
    EXPECT_NEAR(yd, 0.20, 1e-9);
    arr_Destruir(idx);
}

TEST_F(VigGeo, TramoPrincipalConCarasEscalonadas)
{
    // Three spans of 4 m; the middle one's top is lower (top face) or its
    // bottom higher (bottom face): a bar over all three must fit there.
    struct caso_t {
        double z1, alto1;
        BOOL superior, desempate;
        uint16_t prin;
    };
    const caso_t casos[] = {
        {2.9, 0.5, CIERTO, FALSO, 1},    // top stepped down in the middle
        {3.0, 0.5, FALSO, FALSO, 1},     // bottom stepped up in the middle
        {3.1, 0.7, CIERTO, FALSO, 0},    // middle top higher: the first stays
        {3.0, 0.7, FALSO, FALSO, 0},     // middle bottom lower: the first stays
        {3.0, 0.6, CIERTO, FALSO, 0},    // all level, no tie rule: the earlier
        {3.0, 0.6, CIERTO, CIERTO, 1},   // all level: the longest covered
    };
    for (const caso_t &c : casos) {
        Modelo m;
        m.tramo(0, 4, 3, 0.6);
        m.tramo(4, 8, c.z1, c.alto1);
        m.tramo(8, 12, 3, 0.6);
        uint16_t o = 0, e = 0, b = 0;
        // The bar from 3.0 to 9.5 covers 1 m of span 0, 4 m of span 1 and 1.5 m of span 2. That is
        // why the tie rule picks span 1 when the faces are level, and span 0 wins without it.
        vig_tramos_extremos_barra(m.tramos, m.pilares, m.brochales, c.superior, 3.0, 9.5, USHRT_MAX, USHRT_MAX,
                                  USHRT_MAX, 0.01, c.desempate, &o, &e, &b);
        EXPECT_EQ(o, 0);
        EXPECT_EQ(e, 2);
        EXPECT_EQ(b, c.prin) << c.z1 << " " << c.alto1 << " " << c.superior << c.desempate;
    }
    // A bar in one span is that span's.
    Modelo m;
    m.tramo(0, 4, 3, 0.6);
    m.tramo(4, 8, 2.9, 0.5);
    uint16_t o = 0, e = 0, b = 0;
    vig_tramos_extremos_barra(m.tramos, m.pilares, m.brochales, CIERTO, 0.5, 3.5, USHRT_MAX, USHRT_MAX, USHRT_MAX,
                              0.01, FALSO, &o, &e, &b);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(VigGeo, TramoRectoDePilarATramoYBrochal)
{
    struct caso_t {
        double brochal_xo, x2, z2;
        bool dentro;
    };
    // The segment starts in the column and has to stay inside some element all the way. With the
    // trimmer at 5.0 to 5.3 it passes from one to the next, but with the trimmer at 5.5 it crosses
    // open space from 5.0 to 5.5, although its end at 5.6 is inside.
    const caso_t casos[] = {
        {5.0, 5.2, 2.7, true},    // column -> span -> trimmer
        {5.5, 5.6, 2.7, false},   // a gap before the trimmer
        {5.0, 6.0, 2.7, false},   // ends in no element
    };
    for (const caso_t &c : casos) {
        Modelo m;
        m.tramo(0, 5, 3, 0.6);
        m.pilar(-0.15, 0.15, pil_CONTINUA, 2.4, 0, 6);
        m.brochal(c.brochal_xo, c.brochal_xo + 0.3, 3, 0.6);
        // Both start at values the test does not expect, so the checks prove that they were
        // written. The point x = -0.1 lies before the span's origin at 0, which leaves the column
        // as the element found.
        int k = -1;
        uint32_t i = 9;
        EXPECT_TRUE(vig_elemento_pto3D(m.tramos, m.pilares, m.brochales, -0.1, 0, 2.7, &k, &i));
        EXPECT_EQ(k, VIG_ELEM_PILAR);
        EXPECT_EQ(i, 0u);
        EXPECT_EQ(vig_segmento_en_apoyos(m.tramos, m.pilares, m.brochales, -0.1, 0, 2.7, c.x2, 0, c.z2), c.dentro)
            << c.brochal_xo << " " << c.x2;
    }
}

}  // namespace
