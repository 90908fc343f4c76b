// Tests of the section cuts: title and scale (bounded), the section top with
// and without title, the limits without the cut bars, moves of every part,
// sorting by the left edge, overlap in one zone, the bars met by face kind,
// the stirrups of the set at the cut, drawing, and null arguments.
#include "corte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "barra.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_catalogos.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_obra_estribos.h"
#include "prueba_portico.h"
#include "prueba_salidas.h"
#include "rectng.h"
#include "tramo.h"
#include "vigdatos.h"
#include "vigestr.h"
#include "velkspy.h"

namespace {

// Cuts a small frame at chosen abscissae and checks the coordinates, texts and zone boxes of the
// result. The fixture works at 1:10, so 0.1 m of section becomes 0.01 in the drawing. Its helpers
// add bars and stirrups to the shared frame, and these must be in place before the cut that should
// meet them is made. Cuts made through the fixture are kept in one list, and teardown frees them
// before checking that the zone is empty and releasing zone and frame. The stirrup detail is
// mostly tested on its own, from polylines made by hand.
class CortesAlzado : public PruebaSalidas {
protected:
    struct portico *p = nullptr;
    opc_portico_t opc = {};
    Zona2D *zona = nullptr;
    struct seccion_portico sec = {};
    std::vector<corte_t *> cortes;
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        // Message 97 supplies the word the title puts before the section's name, giving "SECCION
        // A-A".
        escribe_catalogo(unidad, "BRALDEN", "PORTICO", {{97, "SECCION"}});
        // The scale word and the placeholder texts of the assertion box.
        escribe_catalogo(unidad, "BRALDEN", "ENTORNO",
                         {{79, "ESCALA"}, {1996, "msg1996"}, {1997, "msg1997"}, {1998, "msg1998"},
                          {1999, "msg1999"}, {2021, "msg2021"}});
        p = prueba_portico_crea(2, 4.0, 3.0, "P");
        zona = Zona2D_Crea(0);
        opc.div_escala_secciones = 10;
        opc.formato1_secciones = {1, 0};
        opc.texto_s9 = {0.02, 0.016};
        opc.texto_s10 = {0.03, 0.024};
        opc.dist_secc_a = 0.01;
        opc.dist_secc_b = 0.01;
        opc.marca_hueco = 0.005;
        opc.sep_secciones = 0.01;
        opc.rotular_escala_en_portico_y_secciones = 1;
        // Both points of the cut lie at 2.0 m of span 0, so the cut is vertical; the null leaves
        // the section without intervals.
        sec = {0, 0, 2.0, 2.0, nullptr, (char *)"A-A"};
    }
    void TearDown() override
    {
        // The cuts go first because their boxes live in the zone; the count below would not be
        // zero otherwise.
        for (corte_t *c : cortes) corte_Libera(c);
        EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);   // every box left the zone
        Zona2D_Libera(zona);
        vig_libera_portico(p);
        PruebaSalidas::TearDown();
    }
    // The cut's axis is at x and its levels are fixed at 0.0 and 1.0. With no title the section's
    // top stands at 0.0, which lets tests read expected heights straight from the section's own
    // depths.
    corte_t *crea(double x, int16_t con_titulo = 1)
    {
        cortes.push_back(corte_Crea(&sec, zona, x, 0.0, 1.0, p, nullptr, &opc, con_titulo, 0));
        return cortes.back();
    }
    // A hoop of 9 points 0.2 x 0.5 inside the 0.3 x 0.6 section.
    void cerco(struct estribo *e)
    {
        // The first five points close the rectangle and the last four are short strokes at its
        // top-left corner. Depths are negative, measured down from the section's top. The count
        // matters: the detail takes nine points as a hoop and eight as a leg.
        const double pts[9][2] = {{-0.1, -0.05}, {0.1, -0.05}, {0.1, -0.55}, {-0.1, -0.55}, {-0.1, -0.05},
                                  {-0.08, -0.07}, {-0.1, -0.05}, {-0.08, -0.05}, {-0.1, -0.07}};
        e->numBarras = 2;   // the same hoop twice: drawn once
        e->barra = (struct datos_barra *)mem_calloc(2, sizeof(struct datos_barra));
        for (int k = 0; k < 2; k++) {
            e->barra[k].numPuntos = 9;
            e->barra[k].punto = (struct punto *)mem_calloc(9, sizeof(struct punto));
            for (int i = 0; i < 9; i++) e->barra[k].punto[i].despl = {0, pts[i][0], pts[i][1]};
        }
    }
    // Adds a bar from 0.5 to 3.5, so it crosses the usual cut at 2.0. dz1 and dz2 are the depths
    // of its two ends below the section's top, and dt is its offset across from the axis. The
    // frame keeps the bar; the returned pointer serves to adjust it.
    struct barra *barra(double dz1, double dz2, double dt = 0.0)
    {
        prueba_portico_barra(p, BARRA_POS, 0.5, 3.5, 1);
        // The bar just added is the last element of the frame's list.
        struct barra *b = (struct barra *)arr_GetPuntero(p->barras, arr_GetNumElementos(p->barras) - 1);
        b->barra.punto[0].despl.dz = dz1;
        b->barra.punto[1].despl.dz = dz2;
        b->barra.punto[0].despl.dt = b->barra.punto[1].despl.dt = dt;
        return b;
    }
};

TEST_F(CortesAlzado, TheTitleAndTheScaleHangAboveTheSection)
{
    corte_t *c = crea(1.0);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->titulo, nullptr);
    EXPECT_STREQ(c->titulo->texto, "SECCION A-A");
    ASSERT_NE(c->escala, nullptr);
    EXPECT_STREQ(c->escala->texto, "ESCALA 1:10");
    // The section's top stands under both texts.
    const limites_t *t = Plg2D_GetLimites(Zona2D_GetPoligono(zona, c->escala->indice));
    double x, y;
    Plg2D_GetPunto(c->contorno_viga, 0, &x, &y);
    // The scale is the lower of the two texts, so the outline hangs from the bottom of its box,
    // less the gap dist_secc_b.
    EXPECT_NEAR(y, t->ymin - opc.dist_secc_b, 1e-12);
    // Point 0 is the top-left corner: half of the 0.3 m web at 1:10 is 0.015 to the left of the
    // axis.
    EXPECT_NEAR(x, 1.0 - 0.015, 1e-12);
    // Without the scale option, no scale; without title, the top at ynivel_min.
    opc.rotular_escala_en_portico_y_secciones = 0;
    // Counts the boxes added by a cut with a title but no scale, as the measure for the cut
    // without title below.
    uint32_t antes = Zona2D_GetNumPoligonos(zona);
    corte_t *s = crea(3.0);
    EXPECT_EQ(s->escala, nullptr);
    const uint32_t con_titulo = Zona2D_GetNumPoligonos(zona) - antes;
    antes = Zona2D_GetNumPoligonos(zona);
    corte_t *n = crea(5.0, 0);
    EXPECT_EQ(n->titulo, nullptr);
    EXPECT_EQ(n->escala, nullptr);
    Plg2D_GetPunto(n->contorno_viga, 0, &x, &y);
    EXPECT_EQ(y, 0.0);
    // Both cuts show the same section, so the title's box is the whole difference between their
    // counts.
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona) - antes, con_titulo - 1);   // no title box
}

TEST_F(CortesAlzado, ALongNameIsCutAtTheTitlesBuffer)
{
    // 400 characters are more than the title's buffer holds once the leading word is added.
    std::string largo(400, 'N');
    sec.texto = largo.data();
    corte_t *c = crea(1.0);
    ASSERT_NE(c->titulo, nullptr);
    // One place of the buffer goes to the terminating zero.
    EXPECT_EQ(strlen(c->titulo->texto), (size_t)CORTE_MAX_TITULO - 1);
    // The start of the title survives, so the cut falls on the tail of the name.
    EXPECT_EQ(std::string(c->titulo->texto).rfind("SECCION NNN", 0), 0u);
}

TEST_F(CortesAlzado, BarsAreMetByFaceKindAndLeaveTheLimitsAlone)
{
    // The section is 0.6 deep, which puts mid-height at -0.3: this bar is above it and the next
    // two are below.
    barra(-0.05, -0.05);         // top bar, above mid-height
    barra(-0.55, -0.55, 0.05);   // bottom bar
    struct barra *tres = barra(-0.55, -0.55, -0.1);   // three equal bars 0.05 apart
    // Three equal bars need two steps. Each step adds to the one before, so the bars stand at
    // -0.1, -0.05 and 0.0 across.
    tres->numBarrasIguales = 3;
    tres->desplBarrasIguales = (struct desplaz *)mem_calloc(1, sizeof(struct desplaz));
    tres->desplBarrasIguales->numDespl = 2;
    tres->desplBarrasIguales->despl = (struct despl_t *)mem_calloc(2, sizeof(struct despl_t));
    tres->desplBarrasIguales->despl[0] = {0, 0.05, 0};
    tres->desplBarrasIguales->despl[1] = {0, 0.05, 0};
    struct caso {
        const char *nombre;
        double dl_inf;   // the bottom point of the cut, in span 0
        size_t barras;
    } casos[] = {
        {"both points at one place: every bar, both halves", 2.0, 5},
        {"points apart: top bars from the top, bottom bars from the bottom", 2.5, 5},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        sec.dl_inf = k.dl_inf;
        // With axis and top at 0, the results are plain section offsets divided by 10. The array
        // and its records belong to the caller.
        array_t *b = corte_Barras(0.0, 0.0, p, 0, 2.0, 0, k.dl_inf, 10);
        ASSERT_EQ(arr_GetNumElementos(b), k.barras);
        std::vector<double> xs;
        for (uint32_t i = 0; i < arr_GetNumElementos(b); i++) {
            const barra_corte_t *s = (const barra_corte_t *)arr_GetPuntero(b, i);
            // A bar crossing the cut has both ends at the same x.
            EXPECT_EQ(s->x1, s->x2);   // dots
            // Rounded to six decimals so that the sorted list can be compared exactly despite
            // floating-point noise.
            xs.push_back(std::round(s->x1 * 1e6) / 1e6);
        }
        std::sort(xs.begin(), xs.end());
        // The two zeros are the top bar and the last of the three equal bars; 0.005 is the single
        // bottom bar at 0.05.
        EXPECT_EQ(xs, (std::vector<double>{-0.01, -0.005, 0, 0, 0.005}));
        arr_DestruirPunteros(b, corte_libera_barra_sec);
    }
    // A top bar lying wholly under mid-height is not met from the top point.
    p->barras->num_elems = 1;   // keep only the top bar
    struct barra *top = (struct barra *)arr_GetPuntero(p->barras, 0);
    // At -0.5 the bar is below mid-height along its whole length, so the lower point of the cut
    // has to find it.
    top->barra.punto[0].despl.dz = top->barra.punto[1].despl.dz = -0.5;
    array_t *b = corte_Barras(0.0, 0.0, p, 0, 2.0, 0, 2.5, 10);
    EXPECT_EQ(arr_GetNumElementos(b), 1u);   // met from the bottom point instead
    arr_DestruirPunteros(b, corte_libera_barra_sec);
    // Brings back the two hidden bars before another is appended; with a count of one, the new bar
    // would not go in after them.
    p->barras->num_elems = 3;
    // A bar in the plane of the cut is a band.
    struct barra *vertical = barra(-0.1, -0.5);
    // Both ends are moved to the abscissa of the cut, so the bar lies in its plane, from -0.1 to
    // -0.5.
    vertical->barra.punto[0].despl.dl = vertical->barra.punto[1].despl.dl = 2.0;
    b = corte_Barras(0.0, 0.0, p, 0, 2.0, 0, 2.0, 10);
    bool banda = false;
    for (uint32_t i = 0; i < arr_GetNumElementos(b); i++) {
        const barra_corte_t *s = (const barra_corte_t *)arr_GetPuntero(b, i);
        // The band is 0.4 m long, 0.04 drawn, against the threshold of 0.03. The loop looks for it
        // among the dots without relying on its position in the array.
        banda |= std::fabs(s->y1 - s->y2) > 0.03;
    }
    arr_DestruirPunteros(b, corte_libera_barra_sec);
    EXPECT_TRUE(banda);
}

TEST_F(CortesAlzado, StirrupsComeFromTheSetAtTheCutAndCountInTheLimits)
{
    // The set runs from 1.0 to 3.0 and so contains the cut at 2.0.
    prueba_portico_estribo(p, 0, 1.0, 3.0);
    cerco((struct estribo *)arr_GetPuntero(p->estribos, 0));
    // Drawn at x = 0.05, while the web's edge is at 0.015; counting this bar would push xmax out
    // to it.
    barra(-0.05, -0.05, 0.5);   // a bar far outside the section: not in the limits
    corte_t *c = crea(0.0, 0);
    ASSERT_EQ(arr_GetNumElementos(c->estribos), 1u);   // the repeated hoop once
    const array_t *e = (const array_t *)arr_GetPuntero(c->estribos, 0);
    EXPECT_EQ(arr_GetNumElementos(e), 9u);
    double x, y;
    // Point 2 of the hoop is its bottom-right corner, (0.1, -0.55) in metres and (0.01, -0.055)
    // drawn.
    arr_GetPunto2D(e, 2, &x, &y);
    EXPECT_NEAR(x, 0.01, 1e-12);
    EXPECT_NEAR(y, -0.055, 1e-12);
    ASSERT_EQ(arr_GetNumElementos(c->barras), 1u);
    EXPECT_NEAR(((const barra_corte_t *)arr_GetPuntero(c->barras, 0))->x1, 0.05, 1e-12);
    // The limits stop short of the bar although the cut does hold it, as checked just above.
    EXPECT_LT(corte_GetLimites(c)->xmax, 0.05);
    // No set at the cut: no stirrups.
    sec.dl_sup = sec.dl_inf = 3.5;
    // At 3.5 the cut is past the end of the set.
    corte_t *d = crea(2.0, 0);
    EXPECT_EQ(arr_GetNumElementos(d->estribos), 0u);
}

TEST_F(CortesAlzado, LatticeGirdersAreTrianglesUnderTheirApexWithTheirEqualCopies)
{
    // The girder is 0.12 wide and 0.20 high, which at 1:10 gives a half base of 0.006 and a height
    // of 0.02.
    prueba_portico_celosia(p, 0.12, 0.20);   // span 0, from 0 to 1
    struct celosia *c = (struct celosia *)arr_GetPuntero(p->celosias, 0);
    // The first point is the apex: 0.05 to the left of the axis and 0.04 below the top.
    c->barra.punto[0].despl = {0.0, -0.05, -0.04};
    c->barra.punto[1].despl.dt = -0.05;
    // Three copies share one step of 0.05, so their apexes are drawn at -0.005, 0.0 and 0.005.
    c->numCelosiasIguales = 3;
    c->desplCelosiasIguales = (struct desplaz *)mem_calloc(1, sizeof(struct desplaz));
    c->desplCelosiasIguales->numDespl = 1;   // one step for every copy
    c->desplCelosiasIguales->despl = (struct despl_t *)mem_calloc(1, sizeof(struct despl_t));
    c->desplCelosiasIguales->despl[0] = {0, 0.05, 0};
    // Inside the girder's stretch from 0 to 1; the default cut at 2.0 would miss it.
    sec.dl_sup = sec.dl_inf = 0.5;
    corte_t *k = crea(0.0, 0);
    ASSERT_EQ(arr_GetNumElementos(k->celosias), 3u);
    for (uint32_t i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const array_t *t = (const array_t *)arr_GetPuntero(k->celosias, i);
        ASSERT_EQ(arr_GetNumElementos(t), 3u);
        double ax, ay, bx, by, cx, cy;
        arr_GetPunto2D(t, 0, &ax, &ay);
        arr_GetPunto2D(t, 1, &bx, &by);
        arr_GetPunto2D(t, 2, &cx, &cy);
        EXPECT_NEAR(ax, -0.005 + 0.005 * i, 1e-12);
        EXPECT_NEAR(ay, -0.004, 1e-12);
        // Points 1 and 2 are the ends of the base, on either side of the apex.
        EXPECT_NEAR(bx, ax - 0.006, 1e-12);
        EXPECT_NEAR(cx, ax + 0.006, 1e-12);
        EXPECT_NEAR(by, ay - 0.02, 1e-12);
        EXPECT_NEAR(cy, by, 1e-12);
    }
    // A flat girder loses its repeated corners; one outside the cut is not met.
    c->alto = 0.0;
    c->ancho = 0.0;
    corte_t *plano = crea(2.0, 0);
    // With neither width nor height the three corners coincide, and one point is left.
    EXPECT_EQ(arr_GetNumElementos((const array_t *)arr_GetPuntero(plano->celosias, 0)), 1u);
    sec.dl_sup = sec.dl_inf = 2.5;
    EXPECT_EQ(arr_GetNumElementos(crea(4.0, 0)->celosias), 0u);
    // k keeps the triangles made before the girder was flattened, so its first apex goes from
    // -0.005 to 0.995.
    corte_Desplaza(k, 1.0, 0.0);
    double x, y;
    arr_GetPunto2D((const array_t *)arr_GetPuntero(k->celosias, 0), 0, &x, &y);
    EXPECT_NEAR(x, 0.995, 1e-12);
}

// Polylines of a hoop (9 points) and a leg (8 points), in section drawing units.
array_t *polilinea(double x1, double x2, double y1, double y2, int puntos)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    if (puntos == 9) {
        const double p[9][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1},
                                {x1 + 0.002, y1 - 0.002}, {x1, y1}, {x1 + 0.002, y1}, {x1, y1 - 0.002}};
        for (auto &q : p) arr_AnyadirPunto2D(a, q[0], q[1]);
    } else {
        // x alternates between x1 and x2 while y goes evenly from y1 to y2; with 8 points each
        // step is a seventh of the height.
        for (int i = 0; i < puntos; i++) arr_AnyadirPunto2D(a, x1 + (x2 - x1) * (i % 2), y1 + (y2 - y1) * i / (puntos - 1));
    }
    return a;
}

// Returns the smallest or largest coordinate of a polyline, of x when x is true and of y
// otherwise. An empty array gives back the starting value of 1e300 in size, so callers pass
// polylines with points.
double extremo(const array_t *a, bool x, bool maximo)
{
    double r = maximo ? -1e300 : 1e300;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        double px, py;
        arr_GetPunto2D(a, i, &px, &py);
        r = maximo ? std::fmax(r, x ? px : py) : std::fmin(r, x ? px : py);
    }
    return r;
}

TEST_F(CortesAlzado, TheStirrupDetailSeparatesTheHoopsAndDimensionsEachOnItsSides)
{
    opc.desfase_cercos = 0.002;
    opc.dist_a[0] = 0.0075;
    opc.dist_a[1] = 0.003;
    array_t *e = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(e, polilinea(-0.01, 0.01, -0.005, -0.055, 9));
    // The second hoop is the first one moved 0.005 to the right, so the two overlap until the
    // detail offsets them.
    arr_AnyadirPuntero(e, polilinea(-0.005, 0.015, -0.005, -0.055, 9));
    arr_AnyadirPuntero(e, polilinea(0.0, 0.0005, -0.005, -0.055, 8));
    arr_AnyadirPuntero(e, polilinea(0.002, 0.0025, -0.005, -0.055, 8));   // a second leg: ignored
    // The top goes at -1.0, and the lowest level of -10.0 leaves ample room below, so the sideways
    // position 5.0 is not used here.
    detalle_estribos_t *d = corte_CreaDetalle(p, &sec, e, -1.0, -10.0, 5.0, zona, nullptr, &opc);
    ASSERT_NE(d, nullptr);
    // Four polylines go in and three come out: two hoops and the first leg.
    ASSERT_EQ(arr_GetNumElementos(d->polilineas), 3u);
    // Two dimensions for each hoop and one for the leg.
    ASSERT_EQ(arr_GetNumElementos(d->cotas_det), 5u);
    const array_t *c0 = (const array_t *)arr_GetPuntero(d->polilineas, 0);
    const array_t *c1 = (const array_t *)arr_GetPuntero(d->polilineas, 1);
    const array_t *r = (const array_t *)arr_GetPuntero(d->polilineas, 2);
    EXPECT_EQ(arr_GetNumElementos(c0), 9u);
    EXPECT_EQ(arr_GetNumElementos(r), 8u);
    // The hoops have equal heights, so the difference between their bottoms is exactly the offset
    // desfase_cercos.
    EXPECT_NEAR(extremo(c0, false, false), extremo(c1, false, false) - 0.002, 1e-12);   // the first lower
    EXPECT_NEAR(d->limites->ymax, -1.0, 1e-12);   // the top at y0
    const cota_det_t *k[5];
    for (int i = 0; i < 5; i++) k[i] = (const cota_det_t *)arr_GetPuntero(d->cotas_det, i);
    // The first hoop on its left and below, the second on its right and above.
    EXPECT_NEAR(k[0]->x1, extremo(c0, true, false) - opc.sep_secciones, 1e-12);
    // A dimension left of or above its hoop carries side 1, and one below or to the right carries
    // side 0.
    EXPECT_EQ(k[0]->lado, 1);
    EXPECT_NEAR(k[1]->y1, extremo(c0, false, false) - opc.sep_secciones, 1e-12);
    EXPECT_EQ(k[1]->lado, 0);
    EXPECT_NEAR(k[2]->x1, extremo(c1, true, true) + opc.sep_secciones, 1e-12);
    EXPECT_EQ(k[2]->lado, 0);
    EXPECT_NEAR(k[3]->y1, extremo(c1, false, true) + opc.sep_secciones, 1e-12);
    EXPECT_EQ(k[3]->lado, 1);
    // The leg stands clear right of the hoops and their dimensions.
    EXPECT_GT(extremo(r, true, false), k[2]->limites->xmax);
    // The leg's single dimension stands to its right, as that of the second hoop does.
    EXPECT_NEAR(k[4]->x1, extremo(r, true, true) + opc.sep_secciones, 1e-12);
    for (int i = 0; i < 5; i++) EXPECT_TRUE(rec_Inicializado(k[i]->limites)) << i;

    DispositivoPrueba dev;
    vplan_salida_t *s = dev.abre(SALIDA_PANTALLA);
    dev.olvida();
    corte_DibujaDetalle(s, d, NULL, &opc);
    const std::string t = dev.todas();
    EXPECT_NE(t.find("texto '20'"), std::string::npos) << t;   // hoop width, 0.02 at 1:10 in cm
    // The hoop's height, 0.05 drawn, is 0.5 m, or 50 cm.
    EXPECT_NE(t.find("texto '50'"), std::string::npos) << t;
    dev.olvida();
    limites_t *lejos = rec_Crea(50, 50, 60, 60);
    corte_DibujaDetalle(s, d, lejos, &opc);
    EXPECT_TRUE(dev.llamadas.empty());
    rec_Libera(lejos);
    vplan_cierra_salida(s);

    // Copied before the move, because c0 and k point into the detail and change with it.
    const double x = extremo(c0, true, false), kx = k[0]->x1;
    corte_DesplazaDetalle(d, 1.0, 0.5);
    EXPECT_NEAR(extremo(c0, true, false), x + 1.0, 1e-12);
    EXPECT_NEAR(k[0]->x1, kx + 1.0, 1e-12);
    // The top started at -1.0 and was moved up by 0.5.
    EXPECT_NEAR(d->limites->ymax, -0.5, 1e-12);
    // This ends the life of c0, c1, r and k. The polylines in e are separate from the detail's, so
    // e can serve for the next one.
    corte_LiberaDetalle(d);

    // Reaching below ynivel_min: beside the cut, from x0 and ynivel_min up.
    d = corte_CreaDetalle(p, &sec, e, -1.0, -1.02, 5.0, zona, nullptr, &opc);
    // From -1.0 down to -1.02 there is room for 0.02, less than the 0.05 the hoops need, so the
    // detail starts at x = 5.0.
    EXPECT_NEAR(d->limites->xmin, 5.0, 1e-12);
    EXPECT_NEAR(d->limites->ymin, -1.02, 1e-12);
    corte_LiberaDetalle(d);
    arr_DestruirPunteros(e, corte_libera_polilinea);

    // A leg alone keeps its place across.
    e = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(e, polilinea(0.0, 0.0005, -0.005, -0.055, 8));
    d = corte_CreaDetalle(p, &sec, e, -1.0, -10.0, 5.0, zona, nullptr, &opc);
    // With no hoops to keep clear of, the leg's left edge stays at 0.0, where it was made.
    EXPECT_NEAR(extremo((const array_t *)arr_GetPuntero(d->polilineas, 0), true, false), 0.0, 1e-12);
    corte_LiberaDetalle(d);
    // A polyline neither hoop nor leg is reported and taken as a leg.
    arr_AnyadirPuntero(e, polilinea(0.0, 0.0005, -0.005, -0.055, 7));
    std::vector<std::string> inf = prueba_informes([&] {
        array_t *solo = arr_Crear(0, elem_PUNTERO, 0);
        // solo borrows the seven-point polyline, which still belongs to e.
        arr_AnyadirPuntero(solo, arr_GetPuntero(e, 1));
        detalle_estribos_t *x7 = corte_CreaDetalle(p, &sec, solo, -1.0, -10.0, 5.0, zona, nullptr, &opc);
        EXPECT_EQ(arr_GetNumElementos(x7->polilineas), 1u);
        corte_LiberaDetalle(x7);
        // The borrowed entry is cleared before solo is destroyed, leaving e as the one that frees
        // the polyline.
        arr_SetPuntero(solo, 0, NULL);
        arr_Destruir(solo);
    });
    ASSERT_FALSE(inf.empty());
    // The report quotes the condition that failed, here the eight points expected of a leg.
    EXPECT_THAT(inf[0], Informe("num_ptos == 8"));
    arr_DestruirPunteros(e, corte_libera_polilinea);
    // Nothing to show: an empty detail.
    d = corte_CreaDetalle(p, &sec, NULL, -1.0, -10.0, 5.0, zona, nullptr, &opc);
    EXPECT_EQ(arr_GetNumElementos(d->polilineas), 0u);
    corte_LiberaDetalle(d);
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);   // the detail keeps nothing in the zone
}

TEST_F(CortesAlzado, UnderTheDetailALineDescribesEachStirrupShapeOfTheSection)
{
    opc.desfase_cercos = 0.002;
    opc.formato2 = {1, 0};
    // Two sets of span 0 at 0.15 of two equal hoops each, the section's
    // stretch over both (10 stirrups of each set in it).
    for (double a : {0.2, 2.2}) {
        prueba_portico_estribo(p, 0, a, a + 1.5);
        struct estribo *s = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
        // A stretch of 1.5 at 0.15 gives the ten stirrups of each set; the count comes from the
        // frame's own function.
        s->desplEstribosIguales.dl = 0.15;
        s->numEstribosIguales = (uint16_t)vig_num_estribos_intervalo(s, a, a + 1.5);
        cerco(s);
    }
    sec.intervalos = arr_Crear(0, elem_PUNTO2D, 0);
    // The stretch from 0.1 to 3.9 encloses both sets, which run from 0.2 to 1.7 and from 2.2 to
    // 3.7.
    arr_AnyadirPunto2D(sec.intervalos, 0.1, 3.9);
    array_t *e = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(e, polilinea(-0.01, 0.01, -0.005, -0.055, 9));
    PruebaObraEstribos job;   // the hoops are of diameter 0, "6"
    // Runs the same detail with and without grouping, from one polyline in both cases; the lines
    // come from the frame's sets, not from the number of polylines drawn.
    for (int16_t agrupar : {0, 1}) {
        SCOPED_TRACE(agrupar);
        opc.acumulado_estribos_en_detalle_corte = agrupar;
        detalle_estribos_t *d = corte_CreaDetalle(p, &sec, e, -1.0, -10.0, 5.0, zona, &job.obra, &opc);
        // A line a hoop of each set, or one for the four shapes of one position.
        ASSERT_EQ(arr_GetNumElementos(d->textos), agrupar ? 1u : 4u);
        const palabra_t *w = (const palabra_t *)arr_GetPuntero(d->textos, 0);
        // The parts follow one another without blanks: 10, 6 and 150 for a single shape, and 40, 6
        // and 150 for the four shapes of ten.
        const std::string texto = w->texto;
        // The count in the stretch, the diameter and the hoop's developed length in cm.
        EXPECT_EQ(texto, agrupar ? "406150" : "106150");
        // Centred under the hoop, below it, inside the detail's limits.
        const array_t *c = (const array_t *)arr_GetPuntero(d->polilineas, 0);
        double xmin, ymin, xmax, ymax;
        arr_LimitesPuntos(c, &xmin, &ymin, &xmax, &ymax);
        EXPECT_LT(w->y, ymin);
        EXPECT_GE(w->y - w->alto, d->limites->ymin - 1e-12);
        if (!agrupar) {
            const palabra_t *w2 = (const palabra_t *)arr_GetPuntero(d->textos, 1);
            // Successive lines go down by one text height, 0.02 here.
            EXPECT_NEAR(w2->y, w->y - opc.texto_s9.alto, 1e-12);
        }
        corte_LiberaDetalle(d);
    }
    arr_DestruirPunteros(e, corte_libera_polilinea);
    arr_Destruir(sec.intervalos);
    // sec belongs to the fixture and must not keep pointing at the array just destroyed.
    sec.intervalos = nullptr;
}

TEST_F(CortesAlzado, ACutWithItsDetailHoldsItUnderItOrBesideItAndMovesIt)
{
    opc.desfase_cercos = 0.002;
    opc.sep_detalle = 0.02;
    prueba_portico_estribo(p, 0, 1.0, 3.0);
    cerco((struct estribo *)arr_GetPuntero(p->estribos, 0));
    struct caso {
        const char *nombre;
        double ynivel_min;
        bool debajo;
    } casos[] = {{"room below: under the cut", -5.0, true}, {"no room below: beside the cut", 0.8, false}};
    for (const caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The section's top at ynivel_max's title; the same cut without detail.
        cortes.push_back(corte_Crea(&sec, zona, 0.0, k.ynivel_min, 1.0, p, nullptr, &opc, 1, 0));
        // Copied by value as the reference for the cut made next, which differs from this one only
        // in asking for the detail.
        const limites_t sin = *corte_GetLimites(cortes.back());
        cortes.push_back(corte_Crea(&sec, zona, 0.0, k.ynivel_min, 1.0, p, nullptr, &opc, 1, 1));
        corte_t *c = cortes.back();
        ASSERT_NE(c->detalle, nullptr);
        const limites_t *ld = c->detalle->limites;
        if (k.debajo) {
            // The detail's top is sep_detalle below the bottom of the plain cut.
            EXPECT_NEAR(ld->ymax, sin.ymin - 0.02, 1e-12);
        } else {
            EXPECT_NEAR(ld->ymin, k.ynivel_min, 1e-12);
            // Beside the cut the same gap is measured from its right edge, while the detail's
            // bottom rests on ynivel_min.
            EXPECT_NEAR(ld->xmin, sin.xmax + 0.02, 1e-12);
        }
        EXPECT_LE(corte_GetLimites(c)->ymin, ld->ymin);   // the cut's limits hold it
        EXPECT_GE(corte_GetLimites(c)->xmax, ld->xmax);
        // ld refers to the live limits, so the height is saved before the move changes it.
        const double y = ld->ymax;
        corte_Desplaza(c, 0.0, 1.0);
        EXPECT_NEAR(c->detalle->limites->ymax, y + 1.0, 1e-12);
    }
}

TEST_F(CortesAlzado, MovesCarryEveryPart)
{
    prueba_portico_estribo(p, 0, 1.0, 3.0);
    cerco((struct estribo *)arr_GetPuntero(p->estribos, 0));
    barra(-0.05, -0.05);
    corte_t *c = crea(0.0);
    // Values are copied throughout before the move; pointers into the cut would show the new
    // positions and prove nothing.
    const limites_t l0 = *corte_GetLimites(c);
    double cx, cy, ex, ey, tx = c->titulo->x, sy = c->escala->y;
    Plg2D_GetPunto(c->contorno_viga, 1, &cx, &cy);
    arr_GetPunto2D((const array_t *)arr_GetPuntero(c->estribos, 0), 0, &ex, &ey);
    const barra_corte_t b0 = *(const barra_corte_t *)arr_GetPuntero(c->barras, 0);
    const double cota0 = lcota_GetLinea(c->grupo_cotas, 0)->pos;
    const limites_t caja0 = *Plg2D_GetLimites(Zona2D_GetPoligono(zona, c->titulo->indice));
    // The two shifts differ in size and sign, so a part moved along the wrong axis would fail its
    // check.
    corte_Desplaza(c, 2.0, -1.0);
    EXPECT_NEAR(corte_GetLimites(c)->xmin, l0.xmin + 2, 1e-12);
    EXPECT_NEAR(corte_GetLimites(c)->ymax, l0.ymax - 1, 1e-12);
    double x, y;
    Plg2D_GetPunto(c->contorno_viga, 1, &x, &y);
    EXPECT_NEAR(x, cx + 2, 1e-12);
    EXPECT_NEAR(y, cy - 1, 1e-12);
    arr_GetPunto2D((const array_t *)arr_GetPuntero(c->estribos, 0), 0, &x, &y);
    EXPECT_NEAR(x, ex + 2, 1e-12);
    const barra_corte_t *b = (const barra_corte_t *)arr_GetPuntero(c->barras, 0);
    EXPECT_NEAR(b->y2, b0.y2 - 1, 1e-12);
    // The first dimension line is a vertical one, so its position follows the shift in x.
    EXPECT_NEAR(lcota_GetLinea(c->grupo_cotas, 0)->pos, cota0 + 2, 1e-12);
    EXPECT_NEAR(c->titulo->x, tx + 2, 1e-12);
    EXPECT_NEAR(c->escala->y, sy - 1, 1e-12);
    // The title's box in the zone has to move along with the text, or later overlap checks would
    // use its old place.
    EXPECT_NEAR(Plg2D_GetLimites(Zona2D_GetPoligono(zona, c->titulo->indice))->xmin, caja0.xmin + 2, 1e-12);
}

TEST_F(CortesAlzado, CutsSortByTheirLeftEdgeAndOverlapOnlyWhereTheirPartsMeet)
{
    corte_t *a = crea(0.0), *b = crea(0.0), *c = crea(5.0);
    EXPECT_EQ(corte_compara_x(a, b), 0);
    EXPECT_EQ(corte_compara_x(a, c), -1);
    EXPECT_EQ(corte_compara_x(c, a), 1);
    // A shift of 0.00004 is small enough for the two left edges still to compare as equal.
    corte_Desplaza(b, 0.00004, 0.0);
    EXPECT_EQ(corte_compara_x(a, b), 0);
    EXPECT_TRUE(corte_SeSolapan(a, b));
    EXPECT_FALSE(corte_SeSolapan(a, c));
    // Limits overlapping at a corner only: the parts do not meet.
    const limites_t *la = corte_GetLimites(a), *lc = corte_GetLimites(c);
    // Leaves c's left edge 0.001 inside a's right edge and c's top 0.001 above a's bottom, so the
    // limits share a square of side 0.001.
    corte_Desplaza(c, la->xmax - lc->xmin - 0.001, la->ymin - lc->ymax + 0.001);
    EXPECT_TRUE(rec_SeSolapan(corte_GetLimites(a), corte_GetLimites(c)));
    // The overlap test looks at the parts themselves, so limits that meet are not enough.
    EXPECT_FALSE(corte_SeSolapan(a, c));
}

TEST_F(CortesAlzado, DrawnWithItsPartsAndCulledByAWindow)
{
    prueba_portico_estribo(p, 0, 1.0, 3.0);
    cerco((struct estribo *)arr_GetPuntero(p->estribos, 0));
    barra(-0.05, -0.05);
    corte_t *c = crea(0.0);
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    // Discards the calls made while opening the output, so the text examined below comes from the
    // cut.
    d.olvida();
    corte_Dibuja(c, NULL, s);
    const std::string t = d.todas();
    EXPECT_NE(t.find("texto 'SECCION A-A'"), std::string::npos) << t;
    EXPECT_NE(t.find("texto 'ESCALA 1:10'"), std::string::npos) << t;
    EXPECT_NE(t.find("texto '30'"), std::string::npos) << t;   // the web, in centimetres
    EXPECT_NE(t.find("texto '60'"), std::string::npos) << t;
    // The bar crosses the cut and is drawn as a circle.
    EXPECT_NE(t.find("circulo"), std::string::npos) << t;
    d.olvida();
    limites_t *lejos = rec_Crea(50, 50, 60, 60);
    corte_Dibuja(c, lejos, s);
    // A window that misses the cut must produce no device call at all, not even a change of
    // colour.
    EXPECT_EQ(d.llamadas.size(), 0u) << d.todas();
    rec_Libera(lejos);
    vplan_cierra_salida(s);
}

TEST_F(CortesAlzado, NullArgumentsAreReportedAndGoNoFurther)
{
    // Collects the reports raised inside the block, in order, so the first two belong to the two
    // failed creations.
    std::vector<std::string> r = prueba_informes([&] {
        EXPECT_EQ(corte_Crea(NULL, zona, 0, 0, 1, p, nullptr, &opc, 1, 0), nullptr);
        EXPECT_EQ(corte_Crea(&sec, NULL, 0, 0, 1, p, nullptr, &opc, 1, 0), nullptr);
        // A null cut answers with limits that are empty but can still be read.
        EXPECT_FALSE(rec_Inicializado(corte_GetLimites(NULL)));
        corte_Desplaza(NULL, 1, 1);
        corte_Dibuja(NULL, NULL, NULL);
        EXPECT_FALSE(corte_SeSolapan(NULL, NULL));
        corte_Libera(NULL);
    });
    ASSERT_GE(r.size(), 6u);
    EXPECT_THAT(r[0], Informe("(seccion) != NULL"));
    EXPECT_THAT(r[1], Informe("(zona) != NULL"));
    // The refused creations must leave no box behind in the zone.
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
}

}   // namespace
