// Labels and bar legend of a column section, drawn to a plot file and read
// back: the fixture's 0.40 x 0.40 column (corners 20, one bar of 16 a face)
// at 1:20 gets a corner label and one label a face at the hand places, its
// legend one line an entry; a section whose faces share the corners'
// diameter no leaders; the position numbers only when the bar table is
// drawn; the length of straight bars only with the switch.
#include "dibsrot.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "descapa.h"
#include "obramat.h"
#include "obtramo.h"
#include "opcdib.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "prueba_obra.h"
#include "prueba_pilares_dibujo.h"

namespace {

const char *const FPL = "/usr/VELK/ROTULOS.FPL";
const double E = 1.0 / 20.0;
const double TOL = 1e-5;   // plot files keep coordinates to 0.01 mm

TEST(RotulosSeccion, PatronDeDiametros)
{
    // indices: 6 the corners' diameter
    const struct {
        uint8_t nX, iX, nY, iY;
        int patron;
    } casos[] = {
        {2, 6, 2, 6, 0},   // all share the corners' diameter
        {0, 5, 0, 5, 0},   // no face bars
        {2, 5, 2, 4, 1},   // both differ, from each other too
        {2, 6, 2, 5, 2},   // only Y
        {0, 5, 2, 5, 2},   // X without bars does not differ
        {2, 5, 2, 6, 3},   // only X
        {2, 5, 2, 5, 4},   // both differ, one diameter
    };
    for (const auto &c : casos) {
        armado_rect_t rr{};
        rr.esq = grupo_barras_t{4, 6, 0.4};
        rr.caraX = grupo_barras_t{c.nX, c.iX, 0.4};
        rr.caraY = grupo_barras_t{c.nY, c.iY, 0.4};
        EXPECT_EQ(dibcpu_patron_diametros(&rr), c.patron) << int(c.nX) << " " << int(c.iX) << " " << int(c.iY);
    }
}

TEST(RotulosSeccion, JustificacionPorLaDireccionDelRotulo)
{
    const struct {
        double a, b;
        int marco, llano;
    } casos[] = {{0.8, 0.8, 10, 1}, {0.8, 0.0, 13, 4}, {0.8, -0.8, 7, 7},  {0.0, 1.0, 11, 2},
                 {0.0, -1.0, 8, 8}, {-0.8, 0.8, 12, 3}, {-1.0, 0.0, 15, 6}, {-0.8, -0.8, 9, 9}};
    for (const auto &c : casos) {
        EXPECT_EQ(dibcpu_justificacion_rotulo(c.a, c.b, CIERTO), c.marco) << c.a << " " << c.b;
        EXPECT_EQ(dibcpu_justificacion_rotulo(c.a, c.b, FALSO), c.llano) << c.a << " " << c.b;
    }
}

class RotulosPilar : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        obra_crea(&o, CIERTO, FALSO);
        f = prueba_pilares_dibujo(&o);
        dibsecc_opciones(&opc, E, 1.0);
        for (int i = 0; i < OPCDIB_NUM_CAPAS; i++) {
            cad_libera(opc.capa[i].nombre);
            opc.capa[i].nombre = cad_formato("S%d", i);
        }
    }
    void TearDown() override
    {
        dibcpu_libera_lista_barras(&lista, NULL, &o);
        dibsecc_libera_opciones(&opc);
        obra_libera_resultados_pilares_y_pantallas(&o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // P1's first span: 4 corner bars of 20 and the 4 face bars of 16 (X and
    // Y faces share the diameter, one entry), 3.00 m and a lap of 0.40.
    prueba_fpl_t rotula(uint16_t iEsq, uint16_t iX, uint16_t iY, int *lineas = nullptr)
    {
        pilar_t *p = &o.pilar[f.p1];
        vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
        EXPECT_NE(s, nullptr);
        const int n = dibcpu_rotula_seccion(s, p->planta[0].pieza, obtramo_resultado(p, 0), &opc, &o, 1.0, 0.0,
                                            &lista, iEsq, iX, iY, FALSO, NULL);
        if (lineas != nullptr) *lineas = n;
        vplan_cierra_salida(s);
        return prueba_lee_fpl(FPL);
    }
    void barras_p1(uint8_t indCaras = 5)
    {
        ASSERT_EQ(dibcpu_anyade_barra(1, BARRA_RECTA, 4, 6, 0.40, 0.0, 3.0, FALSO, &o, &lista), 0);
        ASSERT_EQ(dibcpu_anyade_barra(1, BARRA_RECTA, 4, indCaras, 0.40, 0.0, 3.0, FALSO, &o, &lista),
                  indCaras == 6 ? 0 : 1);
    }
    static bool hay_linea(const prueba_fpl_t &r, double x1, double y1, double x2, double y2)
    {
        for (const auto &l : r.lineas)
            if (std::fabs(l[0] - x1) < TOL && std::fabs(l[1] - y1) < TOL && std::fabs(l[2] - x2) < TOL &&
                std::fabs(l[3] - y2) < TOL)
                return true;
        return false;
    }
    std::string diam(uint16_t i) { return obra_nombre_diametro(obra_diametros_barras_pilares(&o), i); }
    obra_t o{};
    prueba_pilares_dibujo_t f{};
    opcDib_t opc{};
    lista_barras_t lista{0, NULL};
};

TEST_F(RotulosPilar, EsquinasYCarasConSusGuias)
{
    barras_p1();
    int n = 0;
    const prueba_fpl_t r = rotula(0, 1, 1, &n);
    // b = 0.025 + 0.010: the corner-2 bar at (0.165, 0.165), its label 3 mm
    // beyond the corner on the diagonal; the face bars' label 3 mm below the
    // bottom face's middle and 3 mm right of the right face's middle.
    EXPECT_TRUE(hay_linea(r, 0.165 * E, 0.165 * E, 0.01 + 0.003, 0.01 + 0.003));
    EXPECT_TRUE(hay_linea(r, 0.0, -0.165 * E, 0.0, -0.01 - 0.003));
    EXPECT_TRUE(hay_linea(r, 0.165 * E, 0.0, 0.01 + 0.003, 0.0));
    EXPECT_EQ(r.lineas.size(), 3u);
    ASSERT_EQ(r.textos.size(), 3u + 2u);
    EXPECT_EQ(r.textos[0].texto, diam(6));
    EXPECT_EQ(r.textos[1].texto, diam(5));
    EXPECT_NEAR(r.textos[1].y, -0.013, TOL);
    EXPECT_EQ(r.textos[2].texto, diam(5));
    // The legend: one line an entry, from below the bottom label: 0.01 +
    // 0.001 + 0.003 + 0.0025 under the centre.  3.00 + 0.40 = 3.40 m.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(r.textos[3].texto, "4" + diam(6) + "L=340");
    EXPECT_EQ(r.textos[4].texto, "4" + diam(5) + "L=340");
    EXPECT_NEAR(r.textos[3].y, -(0.01 + 0.001 + 0.003 + 0.0025), TOL);
    EXPECT_NEAR(r.textos[4].y, r.textos[3].y - 1.2 * 0.0025, TOL);
}

TEST_F(RotulosPilar, CarasDelDiametroDeLasEsquinasSinGuias)
{
    for (uint16_t k = 0; k < obtramo_num_tramos(&o.pilar[f.p1]); k++) {
        tramo_result_t *pm = obtramo_resultado(&o.pilar[f.p1], k);
        pm->rr.caraX.indDiam = pm->rr.caraY.indDiam = 6;
    }
    barras_p1(6);   // the 8 bars in one entry
    int n = 0;
    const prueba_fpl_t r = rotula(0, 0, 0, &n);
    EXPECT_TRUE(r.lineas.empty());
    ASSERT_EQ(n, 1);
    ASSERT_EQ(r.textos.size(), 1u);
    EXPECT_EQ(r.textos[0].texto, "8" + diam(6) + "L=340");
    // No label under the section: the legend starts 1 mm below it.
    EXPECT_NEAR(r.textos[0].y, -(0.01 + 0.001), TOL);
}

TEST_F(RotulosPilar, NumerosDePosicionYLongitudSegunLasOpciones)
{
    barras_p1();
    opc.con_despiece_en_tabla = CIERTO;   // labels and legend by position number
    opc.dibujarLongitudBarras = FALSO;    // straight bars without their length
    const prueba_fpl_t r = rotula(0, 1, 1);
    // the user's position prefix, the number in brackets (filled when drawn)
    opcdib_t od;
    opcdib_lee(&od);
    const std::string P = od.prefijo_posicion;
    ASSERT_EQ(r.textos.size(), 5u);
    EXPECT_EQ(r.textos[0].texto, P + "[1]");
    EXPECT_EQ(r.textos[1].texto, P + "[2]");
    EXPECT_EQ(r.textos[3].texto, "4" + P + "[1]" + diam(6));
    EXPECT_EQ(r.textos[4].texto, "4" + P + "[2]" + diam(5));
}

TEST_F(RotulosPilar, EntradaQueNoCuadraNoSeRotula)
{
    barras_p1();
    // The corner entry given for the faces holds 4 bars of 20, not the 4 of
    // 16; an absent corner entry: no leaders but the legend still drawn.
    int n = 0;
    const prueba_fpl_t r = rotula(DIBSROT_SIN_ENTRADA, 0, 0, &n);
    EXPECT_TRUE(r.lineas.empty());
    EXPECT_EQ(n, 2);
}

TEST_F(RotulosPilar, LeyendaDeEstribos)
{
    // Bar centres 25 + 8 + d/2 mm in from the faces of the 0.40 column: the
    // closed tie of 1.50 m and the leg of 0.504 m at 61 positions, the closed
    // tie also for another piece at 61: "2x" once two pairs match.
    const double x[5] = {-0.157, 0.157, 0.157, -0.157, -0.157}, y[5] = {-0.157, -0.157, 0.157, 0.157, -0.157};
    const double d[5] = {20, 20, 20, 20, 20};
    ASSERT_EQ(dibcpu_lista_cerco(1, 61, 5, x, y, d, 1, 8.0, 0.05, &o, &lista), 0);
    ASSERT_EQ(dibcpu_lista_cerco(1, 61, 5, x, y, d, 1, 8.0, 0.05, &o, &lista), 0);
    const double rx[2] = {0.0, 0.0}, ry[2] = {-0.159, 0.159}, rd[2] = {16, 16};
    ASSERT_EQ(dibcpu_lista_rama(1, 61, rx, ry, rd, 1, 8.0, 0.05, &o, &lista), 1);
    const std::string d8 = obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1);
    // two tie entries: numbered when counting, by diameter when not
    EXPECT_EQ(dibcpu_tipo_rotulo_barras(&lista, &opc, CIERTO), TROT_NUMERO);
    EXPECT_EQ(dibcpu_tipo_rotulo_barras(&lista, &opc, FALSO), TROT_DIAMETRO);
    vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(dibcpu_rotulos_estribos(s, &lista, 0.0, 0.0, &opc, &o, FALSO, 0.0, TROT_DIAMETRO), 2);
    opc.dibujarLongitudEstribos = FALSO;
    EXPECT_EQ(dibcpu_rotulos_estribos(s, &lista, 0.0, -0.02, &opc, &o, CIERTO, 0.20, TROT_DIAMETRO), 2);
    vplan_cierra_salida(s);
    const prueba_fpl_t r = prueba_lee_fpl(FPL);
    ASSERT_EQ(r.textos.size(), 4u);
    EXPECT_EQ(r.textos[0].texto, "2x61" + d8 + "L=150");
    EXPECT_EQ(r.textos[1].texto, "61" + d8 + "L=50");
    EXPECT_NEAR(r.textos[1].y, -1.2 * 0.0025, TOL);
    EXPECT_EQ(r.textos[2].texto, "2x61" + d8 + "c/20");
}

}   // namespace
