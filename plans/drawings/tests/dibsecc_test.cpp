// The section drawing of a column piece, drawn to a plot file and read
// back: the bar circles, the closed tie's corners and hooks, the leg's
// strokes and the dimension texts at the places worked by hand for the
// fixture's 0.40 x 0.40 column (drawing cover 25 mm, corner bars 20, face
// bars 16, ties 8) at 1:20, with the bars drawn at their size and twice as
// thick; the circular 0.50 column; the ties handed to the bar list with the
// same lengths whatever the exaggeration; a piece without a stored tie
// arrangement; damaged results drawn as their outline with the note.
#include "dibsecc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "descapa.h"
#include "descpiez.h"
#include "dibsrot.h"
#include "obramat.h"
#include "obranom.h"
#include "obtramo.h"
#include "piezas.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "prueba_miembro.h"
#include "prueba_obra.h"
#include "prueba_pilares_dibujo.h"
#include "tablas.h"
#include "velkmsg.h"
#include "vplan_primitivas.h"

namespace {

const char *const FPL = "/usr/VELK/SECCION.FPL";
const double E = 1.0 / 20.0;
const double TOL = 1e-5;   // plot files keep coordinates to 0.01 mm

enum { CONTORNO = 0, CERCOS = 1, BARRAS = 2, LINEAS_COTA = 3, TEXTOS_COTA = 4, NOTAS = 5 };

class SeccionPilar : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        obra_crea(&o, CIERTO, FALSO);
        f = prueba_pilares_dibujo(&o);
    }
    void TearDown() override
    {
        obra_libera_resultados_pilares_y_pantallas(&o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // Options at 1:20, each layer slot its own layer "S<slot>".
    opcDib_t opciones(double f_b)
    {
        opcDib_t opc;
        dibsecc_opciones(&opc, E, f_b);
        for (int i = 0; i < OPCDIB_NUM_CAPAS; i++) {
            cad_libera(opc.capa[i].nombre);
            opc.capa[i].nombre = cad_formato("S%d", i);
        }
        return opc;
    }
    // Draws the section of column i's first span into the plot file and
    // reads it back; layer numbers are mapped back to the slots.
    prueba_fpl_t dibuja(uint16_t i, double f_b, double angulo = 0.0, BOOL cotas = CIERTO,
                        dibsecc_estado_t *estado = nullptr, lista_barras_t *lista = nullptr)
    {
        opcDib_t opc = opciones(f_b);
        vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
        EXPECT_NE(s, nullptr);
        pilar_t *p = &o.pilar[i];
        const dibsecc_estado_t e = dibsecc_dibuja(s, p->planta[0].pieza, obtramo_resultado(p, 0), &p->planta[0], &opc,
                                                  &o, std::cos(angulo), std::sin(angulo), cotas, lista, 1, 20);
        if (estado != nullptr) *estado = e;
        vplan_cierra_salida(s);
        dibsecc_libera_opciones(&opc);
        prueba_fpl_t r = prueba_lee_fpl(FPL);
        EXPECT_TRUE(r.completo);
        return r;
    }
    static int slot(const prueba_fpl_t &r, double capa)
    {
        auto i = r.capas.find((int)capa);
        return i == r.capas.end() || i->second.size() < 2 ? -1 : std::stoi(i->second.substr(1));
    }
    static std::vector<std::array<double, 3>> circulos(const prueba_fpl_t &r, int s)
    {
        std::vector<std::array<double, 3>> v;
        for (const auto &c : r.circulos)
            if (slot(r, c[3]) == s) v.push_back({c[0], c[1], c[2]});
        return v;
    }
    static std::vector<std::array<double, 4>> lineas(const prueba_fpl_t &r, int s)
    {
        std::vector<std::array<double, 4>> v;
        for (const auto &l : r.lineas)
            if (slot(r, l[4]) == s) v.push_back({l[0], l[1], l[2], l[3]});
        return v;
    }
    static bool hay_circulo(const std::vector<std::array<double, 3>> &v, double x, double y, double rad)
    {
        for (const auto &c : v)
            if (std::fabs(c[0] - x) < TOL && std::fabs(c[1] - y) < TOL && std::fabs(c[2] - rad) < TOL) return true;
        return false;
    }
    static bool hay_linea(const std::vector<std::array<double, 4>> &v, double x1, double y1, double x2, double y2)
    {
        for (const auto &l : v) {
            if (std::fabs(l[0] - x1) < TOL && std::fabs(l[1] - y1) < TOL && std::fabs(l[2] - x2) < TOL &&
                std::fabs(l[3] - y2) < TOL)
                return true;
            if (std::fabs(l[0] - x2) < TOL && std::fabs(l[1] - y2) < TOL && std::fabs(l[2] - x1) < TOL &&
                std::fabs(l[3] - y1) < TOL)
                return true;
        }
        return false;
    }
    obra_t o{};
    prueba_pilares_dibujo_t f{};
};

TEST_F(SeccionPilar, RectangularBarrasCercoRamaYCotas)
{
    ASSERT_DOUBLE_EQ(obra_diametros_barras_pilares(&o)->diam[6].diametro_mm, 20.0);
    ASSERT_DOUBLE_EQ(obra_diametros_barras_pilares(&o)->diam[5].diametro_mm, 16.0);
    const prueba_fpl_t r = dibuja(f.p1, 1.0);
    // Outline: the four sides of 0.40 at 1:20.
    const auto c0 = lineas(r, CONTORNO);
    ASSERT_EQ(c0.size(), 4u);
    EXPECT_TRUE(hay_linea(c0, -0.01, -0.01, 0.01, -0.01));
    EXPECT_TRUE(hay_linea(c0, -0.01, 0.01, -0.01, -0.01));
    // Bars: corners 0.025 + 0.010 in from both faces, radius 10 mm; the one
    // face bar of each face mid-face, 0.025 + 0.008 in.
    const auto b = circulos(r, BARRAS);
    ASSERT_EQ(b.size(), 8u);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) EXPECT_TRUE(hay_circulo(b, sx * 0.165 * E, sy * 0.165 * E, 0.010 * E));
    for (double sg : {-1.0, 1.0}) {
        EXPECT_TRUE(hay_circulo(b, 0.0, sg * 0.167 * E, 0.008 * E));
        EXPECT_TRUE(hay_circulo(b, sg * 0.167 * E, 0.0, 0.008 * E));
    }
    // Ties: the closed tie over the corners along the cover line, 0.175 from
    // the centre; its hooks at 45 degrees from corner 0, 0.05 x 0.7071 long.
    const auto t = lineas(r, CERCOS);
    const double v = 0.175 * E;
    EXPECT_TRUE(hay_linea(t, -v, -v, v, -v));
    EXPECT_TRUE(hay_linea(t, v, -v, v, v));
    EXPECT_TRUE(hay_linea(t, v, v, -v, v));
    EXPECT_TRUE(hay_linea(t, -v, v, -v, -v));
    const double k = 0.70710678 * 0.05;
    EXPECT_TRUE(hay_linea(t, -0.175 * E, -0.155 * E, (-0.175 + k) * E, (-0.155 + k) * E));
    EXPECT_TRUE(hay_linea(t, -0.155 * E, -0.175 * E, (-0.155 + k) * E, (-0.175 + k) * E));
    // The leg over the bottom and top face bars: at the bottom bar the bent
    // end (0.05 up from the cover line), across the bar's outer side and up
    // its far side to the leg's vertex; one line joins the two vertices.
    EXPECT_TRUE(hay_linea(t, -0.008 * E, -0.125 * E, -0.008 * E, -0.175 * E));
    EXPECT_TRUE(hay_linea(t, -0.008 * E, -0.175 * E, 0.008 * E, -0.175 * E));
    EXPECT_TRUE(hay_linea(t, 0.008 * E, -0.175 * E, 0.008 * E, -0.159 * E));
    EXPECT_TRUE(hay_linea(t, 0.008 * E, 0.125 * E, 0.008 * E, 0.175 * E));
    EXPECT_TRUE(hay_linea(t, 0.008 * E, -0.159 * E, -0.008 * E, 0.159 * E));
    EXPECT_EQ(t.size(), 4u + 2u + 3u * 2u + 1u);
    // Dimensions: "40" above the top face and left of the left face, the
    // second read upwards.
    std::vector<prueba_texto_fpl_t> cotas;
    for (const auto &x : r.textos)
        if (slot(r, x.capa) == TEXTOS_COTA) cotas.push_back(x);
    ASSERT_EQ(cotas.size(), 2u);
    EXPECT_EQ(cotas[0].texto, "40");
    EXPECT_NEAR(cotas[0].x, 0.0, TOL);
    EXPECT_NEAR(cotas[0].y, 0.01 + 0.002, TOL);
    EXPECT_NEAR(cotas[0].coseno, 1.0, TOL);
    EXPECT_EQ(cotas[1].texto, "40");
    EXPECT_NEAR(cotas[1].x, -0.01 - 0.002, TOL);
    EXPECT_NEAR(cotas[1].y, 0.0, TOL);
    EXPECT_NEAR(cotas[1].seno, 1.0, TOL);
    // Each dimension: two extension lines, the line, two arrows of 3 sides.
    EXPECT_EQ(lineas(r, LINEAS_COTA).size(), 2u * (2u + 1u + 6u));
    const auto lc = lineas(r, LINEAS_COTA);
    EXPECT_TRUE(hay_linea(lc, 0.01, 0.01 + 0.0015, -0.01, 0.01 + 0.0015));
    EXPECT_TRUE(hay_linea(lc, 0.01, 0.01 + 0.0005, 0.01, 0.01 + 0.002));
}

TEST_F(SeccionPilar, BarrasExageradasQueLosCercosSiguenTocando)
{
    const prueba_fpl_t r = dibuja(f.p1, 2.0, 0.0, FALSO);
    const auto b = circulos(r, BARRAS);
    ASSERT_EQ(b.size(), 8u);
    // Corner bars move in by the larger radius: 0.025 + 0.020 from the faces.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) EXPECT_TRUE(hay_circulo(b, sx * 0.155 * E, sy * 0.155 * E, 0.020 * E));
    EXPECT_TRUE(hay_circulo(b, 0.0, -0.159 * E, 0.016 * E));
    const auto t = lineas(r, CERCOS);
    // The closed tie still runs on the cover line, tangent to the corner bars
    // (0.155 + 0.020 = 0.175) ...
    const double v = 0.175 * E;
    EXPECT_TRUE(hay_linea(t, -v, -v, v, -v));
    EXPECT_TRUE(hay_linea(t, v, v, -v, v));
    // ... and the leg wraps the thicker face bar: its sides 16 mm either side,
    // up to the bar's far side at -0.159 + 0.016.
    EXPECT_TRUE(hay_linea(t, -0.016 * E, -0.175 * E, 0.016 * E, -0.175 * E));
    EXPECT_TRUE(hay_linea(t, 0.016 * E, -0.175 * E, 0.016 * E, -0.143 * E));
    EXPECT_TRUE(lineas(r, LINEAS_COTA).empty());
}

TEST_F(SeccionPilar, CotaLateralSegunElAngulo)
{
    // The by text is never upside down: (0, 1) at 0 degrees, (1, 0) at 90
    // and at -90.
    const struct {
        double grados, co, se;
    } casos[] = {{0.0, 0.0, 1.0}, {90.0, 1.0, 0.0}, {-90.0, 1.0, 0.0}};
    for (const auto &c : casos) {
        const prueba_fpl_t r = dibuja(f.p1, 1.0, c.grados * 3.14159265358979 / 180.0);
        std::vector<prueba_texto_fpl_t> cotas;
        for (const auto &x : r.textos)
            if (slot(r, x.capa) == TEXTOS_COTA) cotas.push_back(x);
        ASSERT_EQ(cotas.size(), 2u) << c.grados;
        EXPECT_NEAR(cotas[1].coseno, c.co, 1e-9) << c.grados;
        EXPECT_NEAR(cotas[1].seno, c.se, 1e-9) << c.grados;
    }
}

TEST_F(SeccionPilar, CircularOchoBarrasYUnCercoCircular)
{
    const prueba_fpl_t r = dibuja(f.p2, 1.0, 0.7);
    // Job's tie cover 2 cm, ties 8, bars 16: centres on 0.25 - 0.036 = 0.214,
    // every 45 degrees from +x whatever the column's angle.
    const auto b = circulos(r, BARRAS);
    ASSERT_EQ(b.size(), 8u);
    for (int k = 0; k < 8; k++) {
        const double th = k * 3.14159265358979 / 4.0;
        EXPECT_TRUE(hay_circulo(b, 0.214 * std::cos(th) * E, 0.214 * std::sin(th) * E, 0.008 * E)) << k;
    }
    // One hoop round the bars, 0.214 + (16 + 8) / 2000 = 0.226.
    const auto h = circulos(r, CERCOS);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_NEAR(h[0][2], 0.226 * E, TOL);
    EXPECT_EQ(circulos(r, CONTORNO).size(), 1u);
    bool cincuenta = false;
    for (const auto &x : r.textos) cincuenta = cincuenta || (slot(r, x.capa) == TEXTOS_COTA && x.texto == "50");
    EXPECT_TRUE(cincuenta);
}

TEST_F(SeccionPilar, LaListaMideLoMismoConCualquierExageracion)
{
    // The tie on the corners and the leg entered while drawing, at 1 and at
    // 2 times the bar size: the job's cover 2 cm, tie 8, corner bars 20,
    // face bars 16.  Closed tie: 0.40 - 2 (0.02 + 0.008 + 0.010) = 0.324 +
    // 0.028 = 0.352 -> 0.35 a side, 4 x 0.35 + 2 x 0.020 + 2 x 0.05 = 1.54;
    // leg: 0.328 + 0.024 = 0.352 -> 0.35, + 2 x 0.032 + 0.10 = 0.514.
    for (double fb : {1.0, 2.0}) {
        lista_barras_t l{0, NULL};
        dibuja(f.p1, fb, 0.0, FALSO, nullptr, &l);
        ASSERT_EQ(l.numbarras, 2) << fb;
        EXPECT_EQ(l.barra[0].tipo, CERCO);
        EXPECT_NEAR(l.barra[0].longitud, 1.54, 1e-9) << fb;
        EXPECT_EQ(l.barra[1].tipo, RAMA);
        EXPECT_NEAR(l.barra[1].longitud, 0.514, 1e-9) << fb;
        EXPECT_EQ(dibcpu_num_piezas_barra(&l.barra[0]), 20u);
        dibcpu_libera_lista_barras(&l, NULL, &o);
    }
}

TEST_F(SeccionPilar, ElCercoCircularMideLoMismoConCualquierExageracion)
{
    // The hoop round P2's 8 bars of 16 (tie 8, job's cover 2 cm): bar
    // centres on 0.214, t = 0.012: 2 pi 0.226 + 2 (0.012 + 0.05) = 1.544 ->
    // 1.54 m, at 1 and at 2 times the bar size.
    for (double fb : {1.0, 2.0}) {
        lista_barras_t l{0, NULL};
        dibuja(f.p2, fb, 0.0, FALSO, nullptr, &l);
        ASSERT_EQ(l.numbarras, 1) << fb;
        EXPECT_EQ(l.barra[0].tipo, CERCO_CIRCULAR);
        EXPECT_NEAR(l.barra[0].longitud, 1.54, 1e-9) << fb;
        EXPECT_EQ(dibcpu_num_piezas_barra(&l.barra[0]), 20u);
        dibcpu_libera_lista_barras(&l, NULL, &o);
    }
}

TEST_F(SeccionPilar, ListadosSeDesplazanSinListaNo)
{
    // A listed closed tie (the first) keeps its place; the listed leg moves
    // 0.4 mm up on the sheet (its first bar on an X face).
    lista_barras_t l{0, NULL};
    const prueba_fpl_t r = dibuja(f.p1, 1.0, 0.0, FALSO, nullptr, &l);
    dibcpu_libera_lista_barras(&l, NULL, &o);
    const auto t = lineas(r, CERCOS);
    const double v = 0.175 * E;
    EXPECT_TRUE(hay_linea(t, -v, -v, v, -v));
    EXPECT_TRUE(hay_linea(t, -0.008 * E, -0.175 * E + 0.0004, 0.008 * E, -0.175 * E + 0.0004));
}

TEST_F(SeccionPilar, SinDisposicionGuardadaNoSeEscribeLaObra)
{
    pilar_t *p = &o.pilar[f.p1];
    tramo_result_t *pm = obtramo_resultado(p, 0);
    tabla_libera_disp_cercos(pm->rr.disp_cercos);
    pm->rr.disp_cercos = NULL;
    dibsecc_estado_t e{};
    const prueba_fpl_t r = dibuja(f.p1, 1.0, 0.0, FALSO, &e);
    EXPECT_EQ(e.motivo, DIBSECC_BIEN);
    EXPECT_TRUE(e.disposicion_completada);
    EXPECT_EQ(pm->rr.disp_cercos, nullptr);
    // The design's rule ties the section: a closed tie round the corners.
    const auto t = lineas(r, CERCOS);
    EXPECT_FALSE(t.empty());
    EXPECT_EQ(circulos(r, BARRAS).size(), 8u);
    // The sheet's note names the column and the floor.
    char *nota = dibsecc_nota_disposicion(&o, p->ref, 1);
    char *nombre = obra_nombre_planta(&o, 1);
    const std::string n = nota;
    EXPECT_NE(n.find("P1"), std::string::npos) << n;
    EXPECT_NE(n.find(nombre), std::string::npos) << n;
    EXPECT_EQ(n.find("%s"), std::string::npos) << n;
    EXPECT_EQ(n.find('#'), std::string::npos) << n;
    cad_libera(nota);
    cad_libera(nombre);
}

TEST_F(SeccionPilar, PiezaMetalicaSoloSuContornoYSuNombre)
{
    // P1's first floor a steel column on a square solid bar 0.20 across: its
    // outline at 1:20 (the member drawing), no bars, no ties, no dimensions;
    // its profile's name 1 mm under it.
    pilar_t *p = &o.pilar[f.p1];
    descpiez_libera(p->planta[0].pieza, NULL);
    p->planta[0].pieza = prueba_pieza_cuadrada(0.20);
    tramo_result_t *pm = obtramo_resultado(p, 0);
    const tramo_result_t antes = *pm;
    pm->tipoPil = DESCPIEZ_METALICA;
    dibsecc_estado_t e{};
    const prueba_fpl_t r = dibuja(f.p1, 1.0, 0.0, CIERTO, &e);
    EXPECT_EQ(e.motivo, DIBSECC_BIEN);
    const auto c = lineas(r, CONTORNO);
    ASSERT_EQ(c.size(), 4u);
    for (const auto &l : c)
        for (double v : l) EXPECT_NEAR(std::fabs(v), 0.10 * E, TOL);
    EXPECT_TRUE(circulos(r, BARRAS).empty());
    EXPECT_TRUE(lineas(r, CERCOS).empty());
    EXPECT_TRUE(lineas(r, LINEAS_COTA).empty());
    opcDib_t opc = opciones(1.0);
    vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(dibcpu_rotula_seccion(s, p->planta[0].pieza, pm, &opc, &o, 1.0, 0.0, NULL, DIBSROT_SIN_ENTRADA,
                                    DIBSROT_SIN_ENTRADA, DIBSROT_SIN_ENTRADA, FALSO, NULL),
              1);
    vplan_cierra_salida(s);
    dibsecc_libera_opciones(&opc);
    const prueba_fpl_t n = prueba_lee_fpl(FPL);
    ASSERT_EQ(n.textos.size(), 1u);
    char *nombre = piezalst_nombre(p->planta[0].pieza, o.datosRes.series_perfiles, 0);
    EXPECT_EQ(n.textos[0].texto, nombre);
    cad_libera(nombre);
    EXPECT_NEAR(n.textos[0].y, -0.10 * E - 0.001, TOL);
    pm->tipoPil = antes.tipoPil;
}

TEST_F(SeccionPilar, ResultadosDanadosDibujanElContornoConLaNota)
{
    pilar_t *p1 = &o.pilar[f.p1], *p2 = &o.pilar[f.p2];
    const struct {
        const char *caso;
        pilar_t *p;
        void (*dana)(tramo_result_t *);
        int motivo;
    } casos[] = {
        {"3 corner bars", p1, [](tramo_result_t *r) { r->rr.esq.numBarras = 3; }, DIBSECC_ESQUINAS},
        {"odd face count", p1, [](tramo_result_t *r) { r->rr.caraX.numBarras = 3; }, DIBSECC_CARAS},
        {"diameter past the series", p1, [](tramo_result_t *r) { r->rr.caraY.indDiam = 200; }, DIBSECC_DIAMETRO},
        {"tie bar past the section", p1, [](tramo_result_t *r) { r->rr.disp_cercos->cerco[0].barra[2] = 9; },
         DIBSECC_CERCOS},
        {"leg on a corner bar", p1, [](tramo_result_t *r) { r->rr.disp_cercos->cerco[1].barra[0] = 1; },
         DIBSECC_CERCOS},
        {"insufficient", p1, [](tramo_result_t *r) { r->insuficiente = CIERTO; }, DIBSECC_INSUFICIENTE},
        {"unknown kind", p1, [](tramo_result_t *r) { r->tipoPil = 7; }, DIBSECC_TIPO},
        {"5 circular bars", p2, [](tramo_result_t *r) { r->rc.barras.numBarras = 5; }, DIBSECC_CIRCULAR},
    };
    char *esperada = msg_expande_entorno("#1565#");
    ASSERT_STREQ(esperada, "Armado no dibujable");
    for (const auto &c : casos) {
        tramo_result_t *pm = obtramo_resultado(c.p, 0);
        const tramo_result_t antes = *pm;
        std::vector<uint8_t> barras0(pm->rr.disp_cercos != NULL ? pm->rr.disp_cercos->cerco[0].barra : nullptr,
                                     pm->rr.disp_cercos != NULL ? pm->rr.disp_cercos->cerco[0].barra + 5 : nullptr);
        const uint8_t rama0 = pm->rr.disp_cercos != NULL ? pm->rr.disp_cercos->cerco[1].barra[0] : 0;
        c.dana(pm);
        dibsecc_estado_t e{};
        const prueba_fpl_t r = dibuja((uint16_t)(c.p - o.pilar), 1.0, 0.0, FALSO, &e);
        EXPECT_EQ(e.motivo, c.motivo) << c.caso;
        EXPECT_TRUE(circulos(r, BARRAS).empty()) << c.caso;
        EXPECT_TRUE(lineas(r, CERCOS).empty()) << c.caso;
        EXPECT_TRUE(!lineas(r, CONTORNO).empty() || !circulos(r, CONTORNO).empty()) << c.caso;
        std::string nota;
        for (const auto &x : r.textos)
            if (slot(r, x.capa) == NOTAS) nota = x.texto;
        EXPECT_EQ(nota.rfind(esperada, 0), 0u) << c.caso << ": " << nota;
        EXPECT_GT(nota.size(), strlen(esperada) + 3) << c.caso;
        EXPECT_EQ(nota.find('#'), std::string::npos) << c.caso << ": " << nota;   // the reason's text, not its number
        // mended back for the next case
        disp_cercos_t *d = pm->rr.disp_cercos;
        *pm = antes;
        if (d != NULL) {
            for (size_t i = 0; i < barras0.size(); i++) d->cerco[0].barra[i] = barras0[i];
            d->cerco[1].barra[0] = rama0;
        }
    }
    cad_libera(esperada);
}

}   // namespace
