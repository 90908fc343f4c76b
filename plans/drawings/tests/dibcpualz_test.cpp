// Lap dimensions and stirrup zones of the bar elevation, read back from the
// plot file at hand-worked places: a lap of 0 or less draws nothing, labels
// centred on the part of a zone the slab leaves clear, label lines of any
// length, and an entry without a zone of positive length.
#include "dibcpualz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "descapa.h"
#include "dibcpumed.h"
#include "obramat.h"
#include "obranom.h"
#include "prueba_pilares_dibujo.h"
#include "opcdib.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "prueba_obra.h"
#include "vfont.h"
#include "vplan_primitivas.h"

namespace {

const char *const FPL = "/usr/VELK/ALZADO.FPL";
const double TOL = 1e-9;
const double EV = 1.0 / 50.0;   // vertical scale 1:50

class AlzadoPilar : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        dibsecc_opciones(&opc, 1.0 / 20.0, 1.0);
    }
    void TearDown() override
    {
        dibsecc_libera_opciones(&opc);
        PruebaObra::TearDown();
    }
    template <typename F> prueba_fpl_t dibuja(F f)
    {
        dibsecc_reinicia_capas(&opc);   // a new channel each time
        vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
        EXPECT_NE(s, nullptr);
        if (s != nullptr) {
            f(s);
            vplan_cierra_salida(s);
        }
        return prueba_lee_fpl(FPL);
    }
    opcDib_t opc{};
};

TEST_F(AlzadoPilar, CotaDeSolapeSoloParaUnSolapePositivo)
{
    // 0.45 m at 1:50 from (0.010, 0.020): up to 0.020 + 0.009 = 0.029, "45"
    // written upwards at its middle 0.0005 to the left.
    const prueba_fpl_t r = dibuja([&](vplan_salida_t *s) { dibcpu_cota_solape(s, &opc, EV, 0.010, 0.020, 0.45); });
    ASSERT_EQ(r.lineas.size(), 3u);
    EXPECT_NEAR(r.lineas[0][0], 0.010, TOL);
    EXPECT_NEAR(r.lineas[0][1], 0.020, TOL);
    EXPECT_NEAR(r.lineas[0][3], 0.029, TOL);
    ASSERT_EQ(r.textos.size(), 1u);
    EXPECT_EQ(r.textos[0].texto, "45");
    EXPECT_NEAR(r.textos[0].x, 0.0095, TOL);
    EXPECT_NEAR(r.textos[0].y, 0.0245, TOL);
    EXPECT_NEAR(r.textos[0].seno, 1.0, TOL);
    // Bars that run on (no lap), and a stored lap below 0: nothing drawn.
    for (double solape : {0.0, -0.10, std::nan("")}) {
        const prueba_fpl_t n =
            dibuja([&](vplan_salida_t *s) { dibcpu_cota_solape(s, &opc, EV, 0.010, 0.020, solape); });
        EXPECT_TRUE(n.lineas.empty()) << solape;
        EXPECT_TRUE(n.textos.empty()) << solape;
    }
}

TEST_F(AlzadoPilar, ZonaDeEstribosConSusRotulos)
{
    // A head zone 0.50 m (0.010 at 1:50) from y0 = 0.010 at x = 0.050, the
    // 0.30 slab (0.006) covering its top: labels at 0.010 + (0.010 - 0.006)/2
    // = 0.012.  Two label lines: the first 1.2 h further left, the last
    // with the spacing after it; "5 ø8" to the right.
    const double h = opc.alto_estribos;
    const dibcpu_lineas_estribos_t lineas = {"4", "+2"};
    const prueba_fpl_t r = dibuja([&](vplan_salida_t *s) {
        dibcpu_cota_estribos(s, &opc, 0.050, 0.010, 0.010, 0.006, 0.10, 5, lineas, "\xed" "8");
    });
    // The zone line and two ticks at each end.
    ASSERT_EQ(r.lineas.size(), 5u);
    EXPECT_NEAR(r.lineas[0][1], 0.010, TOL);
    EXPECT_NEAR(r.lineas[0][3], 0.020, TOL);
    for (size_t i = 1; i < 5; i++) {
        EXPECT_NEAR(std::fabs(r.lineas[i][2] - 0.050), 0.0007, TOL) << i;
        EXPECT_NEAR(std::fabs(r.lineas[i][3] - r.lineas[i][1]), 0.002, TOL) << i;
    }
    char sep[64];
    opcdib_rotulo_separacion(sep, sizeof sep, 0.10, 1, 0);
    ASSERT_NE(std::string(sep).find("10"), std::string::npos) << sep;
    ASSERT_EQ(r.textos.size(), 3u);
    EXPECT_EQ(r.textos[0].texto, "4");
    EXPECT_NEAR(r.textos[0].x, 0.050 - 0.0005 - 1.2 * h, TOL);
    EXPECT_EQ(r.textos[1].texto, std::string("+2") + sep);
    EXPECT_NEAR(r.textos[1].x, 0.050 - 0.0005, TOL);
    EXPECT_EQ(r.textos[2].texto, "5 \xed" "8");
    EXPECT_NEAR(r.textos[2].x, 0.0505, TOL);
    for (const auto &t : r.textos) {
        EXPECT_NEAR(t.y, 0.012, TOL) << t.texto;
        EXPECT_NEAR(t.seno, 1.0, TOL) << t.texto;
    }
}

TEST_F(AlzadoPilar, ZonaDentroDelForjadoYRotulosLargos)
{
    // Covered part longer than the zone (a zone inside the slab), or below
    // 0: the labels at the zone's own middle 0.010 + 0.005.  A legend line
    // of 300 characters is written whole.
    const std::string largo(300, '7');
    for (double oculto : {0.02, -0.001}) {
        const prueba_fpl_t r = dibuja([&](vplan_salida_t *s) {
            dibcpu_cota_estribos(s, &opc, 0.050, 0.010, 0.010, oculto, 0.20, 3, {largo}, "8");
        });
        ASSERT_EQ(r.textos.size(), 2u) << oculto;
        EXPECT_NEAR(r.textos[0].y, 0.015, TOL) << oculto;
        EXPECT_EQ(r.textos[0].texto.substr(0, 300), largo);
    }
    // A zone of length 0 draws nothing.
    const prueba_fpl_t n = dibuja([&](vplan_salida_t *s) {
        dibcpu_cota_estribos(s, &opc, 0.050, 0.010, 0.0, 0.0, 0.20, 0, {"1"}, "8");
    });
    EXPECT_TRUE(n.lineas.empty());
    EXPECT_TRUE(n.textos.empty());
}

TEST_F(AlzadoPilar, CotaDeNivelConSuTextoALaIzquierda)
{
    // The level 3.00 at (-0.004, 0.060): "+3.00" centred over the line at
    // 0.065 that runs its length to the left; the mark's left end returned.
    double izq = 0.0;
    const prueba_fpl_t r = dibuja([&](vplan_salida_t *s) { izq = dibcpu_cota_nivel(s, &opc, 3.0, -0.004, 0.060); });
    double largo = 0.0;
    vfont_longitud_texto("+3.00", opc.alto_cota, opc.ancho_cota, opc.letra, &largo);
    ASSERT_GT(largo, 0.0);
    EXPECT_NEAR(izq, -0.004 - largo, TOL);
    ASSERT_EQ(r.textos.size(), 1u);
    EXPECT_EQ(r.textos[0].texto, "+3.00");
    const double TF = 1e-5;   // the plot file keeps coordinates to 0.00001
    EXPECT_NEAR(r.textos[0].x, -0.004 - largo / 2.0, TF);
    EXPECT_NEAR(r.textos[0].y, 0.0655, TOL);
    bool stem = false, base = false;
    for (const auto &l : r.lineas) {
        if (std::fabs(l[0] + 0.004) < TOL && std::fabs(l[2] + 0.004) < TOL && std::fabs(l[3] - 0.065) < TOL) stem = true;
        if (std::fabs(l[1] - 0.065) < TOL && std::fabs(l[3] - 0.065) < TOL && std::fabs(l[2] - izq) < TF) base = true;
    }
    EXPECT_TRUE(stem);
    EXPECT_TRUE(base);
    // below 0 the sign is written
    dibuja([&](vplan_salida_t *s) { dibcpu_cota_nivel(s, &opc, -0.30, 0.0, 0.0); });
    EXPECT_EQ(prueba_lee_fpl(FPL).textos.at(0).texto, "-0.30");
}

TEST_F(AlzadoPilar, ZonaMasCortaYRotuloDeSeparacionMasAncho)
{
    // Foot 0.50 at 0.10, no head, rest 2.00 at 0.20: the shortest 0.50; the
    // widest spacing label of the two zones that exist.
    ind_diam_sep_t z{};
    z.l1 = 0.50;
    z.s1 = 0.10;
    z.l2 = 0.0;
    z.s2 = 0.125;
    z.l3 = 2.00;
    z.sepEstribo = 0.20;
    double len_min = -1.0, len_sep = -1.0;
    ASSERT_TRUE(dibcpu_max_texto_separacion(&z, &opc, &len_min, &len_sep));
    EXPECT_NEAR(len_min, 0.50, TOL);
    double a = 0.0, b = 0.0;
    char t[64];
    opcdib_rotulo_separacion(t, sizeof t, 0.10, 1, 0);
    vfont_longitud_texto(t, opc.alto_estribos, opc.ancho_estribos, opc.letra, &a);
    opcdib_rotulo_separacion(t, sizeof t, 0.20, 1, 0);
    vfont_longitud_texto(t, opc.alto_estribos, opc.ancho_estribos, opc.letra, &b);
    EXPECT_GT(len_sep, 0.0);
    EXPECT_NEAR(len_sep, std::max(a, b), TOL);
    // No zone longer than 0: no zones to draw.
    z.l1 = z.l3 = 0.0;
    EXPECT_FALSE(dibcpu_max_texto_separacion(&z, &opc, &len_min, &len_sep));
    EXPECT_EQ(len_min, 0.0);
    EXPECT_EQ(len_sep, 0.0);
}

// The bar elevation of the fixture's columns (floors 1 to 4 of 3 m, a 0.30
// slab under each floor level), piece mode, at 1:20 vertically.
class AlzadoDeBarras : public AlzadoPilar {
protected:
    void SetUp() override
    {
        AlzadoPilar::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        f = prueba_pilares_dibujo(&o);
        opc.escala_vertical = 1.0 / 20.0;
    }
    void TearDown() override
    {
        placa.quita();
        dibcpumed_libera_grupos(num, grupos);
        obra_libera_resultados_pilares_y_pantallas(&o);
        obra_libera(&o);
        AlzadoPilar::TearDown();
    }
    // The group of floor 4 standing for column j.
    const pildib_grupo_t *grupo(uint16_t j)
    {
        if (grupos == nullptr) dibcpumed_agrupa(&num, &grupos, &o, 4, 4, BATCH_COMPONER);
        for (uint16_t g = 0; g < num; g++)
            if (grupos[g].es_pilar && grupos[g].indice[0] == j) return &grupos[g];
        return nullptr;
    }
    // The elevation of that group's piece with the bars lista (NULL: its own).
    prueba_fpl_t alzado(const pildib_grupo_t *g, const lista_barras_t *lista = nullptr)
    {
        return dibuja([&](vplan_salida_t *s) {
            const lstmedpl_servicios_t srv = dibcpumed_servicios();
            pildib_barras_t *b = srv.crea_barras();
            srv.barras_verticales(b, &o, g, 0, 0.0);
            double a = 0, d = 0;
            EXPECT_TRUE(dibcpu_alzado_barras(s, &o, g, 0, &opc, lista != nullptr ? lista : dibcpumed_lista(b), &a, &d));
            srv.libera_barras(b);
        });
    }
    obra_t o{};
    prueba_pilares_dibujo_t f{};
    uint16_t num = 0;
    pildib_grupo_t *grupos = nullptr;
    prueba_dib_placa_t placa;
};

std::vector<std::string> textos_de(const prueba_fpl_t &r)
{
    std::vector<std::string> t;
    for (const auto &x : r.textos) t.push_back(x.texto);
    return t;
}
bool hay_linea(const prueba_fpl_t &r, double x1, double y1, double x2, double y2)
{
    for (const auto &l : r.lineas)
        if ((std::fabs(l[0] - x1) < 1e-6 && std::fabs(l[1] - y1) < 1e-6 && std::fabs(l[2] - x2) < 1e-6 &&
             std::fabs(l[3] - y2) < 1e-6) ||
            (std::fabs(l[0] - x2) < 1e-6 && std::fabs(l[1] - y2) < 1e-6 && std::fabs(l[2] - x1) < 1e-6 &&
             std::fabs(l[3] - y1) < 1e-6))
            return true;
    return false;
}

TEST_F(AlzadoDeBarras, BarrasDeCabezaConPatillasEscalonadasNivelesYZonas)
{
    // P1=P4: one piece from 0.00 to 12.00, the column's top, bars of 12.40
    // (12.00 + the 0.40 lap).  Corner bars at x = 0: up to 12.00 - 0.025 =
    // 11.975 (y 0.59875) and bent left 12.40 - 11.975 = 0.425 (0.02125 on
    // paper); face bars at x = 0.008 one step lower, 11.95 (0.5975), bent
    // 0.45 (0.0225).  Labels "4ø20L=1240" and "4ø16L=1240" upright at the
    // middle of the longest clear floor (0.00 to 2.70: 1.35, y 0.0675).
    const prueba_fpl_t r = alzado(grupo(f.p1));
    ASSERT_TRUE(r.completo);
    EXPECT_TRUE(hay_linea(r, 0.0, 0.0, 0.0, 0.59875));
    EXPECT_TRUE(hay_linea(r, 0.0, 0.59875, -0.02125, 0.59875));
    EXPECT_TRUE(hay_linea(r, 0.008, 0.0, 0.008, 0.5975));
    EXPECT_TRUE(hay_linea(r, 0.008, 0.5975, 0.008 - 0.0225, 0.5975));
    const std::string d20 = obra_nombre_diametro(obra_diametros_barras_pilares(&o), 6);
    const std::string d16 = obra_nombre_diametro(obra_diametros_barras_pilares(&o), 5);
    const std::string d8 = obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1);
    bool corner = false, face = false;
    for (const auto &t : r.textos) {
        if (t.texto == "4" + d20 + "L=1240") corner = std::fabs(t.x + 0.0005) < 1e-6 && std::fabs(t.y - 0.0675) < 1e-6;
        if (t.texto == "4" + d16 + "L=1240") face = std::fabs(t.x - 0.0075) < 1e-6 && std::fabs(t.y - 0.0675) < 1e-6;
    }
    EXPECT_TRUE(corner);
    EXPECT_TRUE(face);
    // level marks of the foot and of every floor top
    const std::vector<std::string> t = textos_de(r);
    for (const char *n : {"+0.00", "+3.00", "+6.00", "+9.00", "+12.00"})
        EXPECT_NE(std::find(t.begin(), t.end(), n), t.end()) << n;
    // the ties right of the bars at 0.016 - 0.008 + 0.008, a zone a floor
    // (each floor a run under its slab): 3.00 at 0.20 -> 16 of ø8, the top
    // tie of the three lower floors the next floor's first: 15, 15, 15, 16
    // (61 in all), from each floor's foot to the top of its slab
    EXPECT_EQ(std::count(t.begin(), t.end(), "15 " + d8), 3);
    EXPECT_EQ(std::count(t.begin(), t.end(), "16 " + d8), 1);
    EXPECT_NE(std::find(t.begin(), t.end(), "c/20"), t.end());
    EXPECT_TRUE(hay_linea(r, 0.016, 0.0, 0.016, 0.15));
    EXPECT_TRUE(hay_linea(r, 0.016, 0.45, 0.016, 0.60));
    // a level line at every floor top and slab soffit, 2.70 -> 0.135
    bool soffit = false;
    for (const auto &l : r.lineas)
        soffit = soffit || (std::fabs(l[1] - 0.135) < 1e-6 && std::fabs(l[3] - 0.135) < 1e-6 && l[0] < 0.0 && l[2] > 0.016);
    EXPECT_TRUE(soffit);
}

TEST_F(AlzadoDeBarras, EscalonDeLasPatillasYSolapeDeTransicion)
{
    // Three bars 0.40 longer than the 12.00 piece at 1:20: hooks 0.425,
    // 0.45, 0.475 long, heads at 11.975, 11.95, 11.925.  At 1:50 bars only
    // 0.12 longer: each hook (0.145 -> 0.0029 on paper) is shorter than 0.9
    // of the 0.008 bar spacing, so the stagger starts again at every bar and
    // each head stays at 11.975.
    barra_lista_t b[4] = {};
    veces_dif_t v[4] = {{2, 1}, {2, 1}, {2, 1}, {2, 1}};
    for (int i = 0; i < 3; i++) {
        b[i].tipo = BARRA_RECTA;
        b[i].indDiam = 5;
        b[i].longitud = 12.40;
        b[i].numVecesDif = 1;
        b[i].vecesDif = &v[i];
        b[i].veces3 = 1;
    }
    // a transition bar from 11.00 up 1.60: 0.60 above the head, its lap
    b[3].tipo = BARRA_TRANSICION;
    b[3].indDiam = 5;
    b[3].comienzo = 11.00;
    b[3].longitud = b[3].long1 = 1.60;
    b[3].numVecesDif = 1;
    b[3].vecesDif = &v[3];
    b[3].veces3 = 1;
    lista_barras_t l{4, b};
    const pildib_grupo_t *g = grupo(f.p1);
    prueba_fpl_t r = alzado(g, &l);
    for (int i = 0; i < 3; i++) {
        const double A = 12.00 - (i + 1) * 0.025;
        EXPECT_TRUE(hay_linea(r, 0.008 * i, A / 20.0, 0.008 * i - (12.40 - A) / 20.0, A / 20.0)) << i;
    }
    // the transition bar at x = 0.024 from 0.55 to 0.63, its lap "60" above the head
    EXPECT_TRUE(hay_linea(r, 0.024, 0.55, 0.024, 0.63));
    const std::vector<std::string> t = textos_de(r);
    EXPECT_NE(std::find(t.begin(), t.end(), "60"), t.end());
    l.numbarras = 3;
    for (int i = 0; i < 3; i++) b[i].longitud = 12.12;
    opc.escala_vertical = 1.0 / 50.0;
    r = alzado(g, &l);
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(hay_linea(r, 0.008 * i, 11.975 / 50.0, 0.008 * i - 0.145 / 50.0, 11.975 / 50.0)) << i;
}

TEST_F(AlzadoDeBarras, PiezaDeAceroConSuMiembroYSuLongitud)
{
    // P5 a steel column on a rolled I: one line from 0 to 12.00 (0.60) and
    // its member's name with "L=1200" (or the two apart when too long)
    placa.pon(&o, f.p5);
    const prueba_fpl_t r = alzado(grupo(f.p5));
    ASSERT_TRUE(r.completo);
    std::string todo;
    for (const auto &t : r.textos) todo += t.texto + "|";
    EXPECT_NE(todo.find("1200"), std::string::npos) << todo;
    bool linea = false;
    for (const auto &x : r.lineas)
        linea = linea || (std::fabs(x[0] - x[2]) < 1e-9 && std::fabs(std::fabs(x[3] - x[1]) - 0.60) < 1e-6);
    EXPECT_TRUE(linea);
    for (const auto &x : r.circulos) (void)x;
    EXPECT_EQ(todo.find(obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1)), std::string::npos);   // no ties
}

}   // namespace
