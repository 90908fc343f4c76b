// The labels of the foundation-load sheets over a job of one group with two
// columns: the start reinforcement texts grouped by diameter with the
// starter length the column detail's bar list gives (lap + support depth
// down to its cover + foot, worked by hand), their lines placed in their box
// on a plot channel (frame, paper values) and on the screen (no frame,
// paper values times the divisor), the start loads read from a force file
// at the start span's record and refused past its end, and the load
// table's column widths.  A sheet of 90 designed columns keeps its
// sections on one set of layers.
#include "cargcim.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <set>
#include <cstdio>
#include <string>
#include <vector>

#include "convers.h"
#include "datcalc.h"
#include "defplano_opc.h"
#include "dibcpu.h"
#include "obra.h"
#include "obramat.h"
#include "pilares.h"
#include "plcarcim.h"
#include "descapa.h"
#include "dibsecc.h"
#include "prueba_dispositivo.h"
#include "prueba_fpl.h"
#include "prueba_pilares_dibujo.h"
#include "tipopl.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkdir.h"
#include "prueba_fuentes.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "vfont.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

class ArmadoDeArranque : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        obra_crea(&obra_, CIERTO, FALSO);
        prueba_grupo_de_plantas(&obra_, 1);
        prueba_pilar_en_grupos(&obra_, "P1", 0, 1, 0, 0);
        prueba_pilar_en_grupos(&obra_, "P2", 0, 1, 4, 0);
        pilar_t &p = obra_.pilar[0];
        p.cota_inf_apoyo_gpi = -0.60;   // a support 0.60 m deep
        p.cota_sup_apoyo_gpi = 0.0;
        p.result = pires_crea(0);
        obra_.con_resultados = CIERTO;
        if (obra_.datosRes.opcPil != NULL) obra_.datosRes.opcPil->redondeo_longitud_barras = 0.0;   // no step
        ASSERT_NE(obra_.datosRes.opcVigas, nullptr);
        obra_.datosRes.opcVigas->recubrimiento_cimentacion[1] = 5.0;   // cm against the ground
    }
    void TearDown() override
    {
        mem_free(obra_.pilar[0].result);   // its start holds no allocated arrangement
        obra_.pilar[0].result = NULL;
        obra_.con_resultados = FALSO;
        if (obra_.pilar[0].calc != NULL) {
            pilcalc_libera(obra_.pilar[0].calc);
            obra_.pilar[0].calc = NULL;
        }
        obra_libera(&obra_);
        PruebaObra::TearDown();
    }
    tramo_result_t &arranque() { return obra_.pilar[0].result->arranque; }
    // Two hypotheses in the job's calculation data.
    void dos_hipotesis()
    {
        if (obra_.datosCalc == NULL) obra_.datosCalc = datcalc_crea();
        obcmb_vacia_datos_calc(obra_.datosCalc);
        datcalc_anyade_hipotesis(obra_.datosCalc, 0, 1.0, 1.0, FALSO, 0.0);
        datcalc_anyade_hipotesis(obra_.datosCalc, 1, 1.0, 1.0, FALSO, 0.0);
    }
    std::string diam(uint16_t i) { return obra_nombre_diametro(obra_diametros_barras_pilares(&obra_), i); }
    // The starter length in cm (no decimals) of a lap s into the 0.60 m
    // support: 0.60 - 0.05 cover + 0.30 foot + s, rounded half up.
    static std::string cm(double s)
    {
        char t[32];
        snprintf(t, sizeof t, " (%g)", std::floor((0.60 - 0.05 + 0.30 + s) * 100 + 0.5));
        return t;
    }
    plcarcim_plano_t plano(int32_t E) const
    {
        plcarcim_plano_t pl{};
        pl.divEscala = E;
        pl.con_arranques = CIERTO;
        pl.unidades = 1;
        pl.decimales = 0;
        return pl;
    }
    obra_t obra_{};
};

TEST_F(ArmadoDeArranque, LosTextosRectangularesSeAgrupanPorDiametro)
{
    struct grupo_t {
        BYTE n, d;
        double s;
    };
    struct caso_t {
        grupo_t esq, x, y;
        std::vector<std::string> lineas;   // with diameters named 0 and 1 below
    };
    const uint16_t A = 0, B = 1;   // two diameters of the job's series
    const std::string a = diam(A), b = diam(B);
    ASSERT_NE(a, b);
    const caso_t casos[] = {
        // one diameter: every bar with the corners, the corners' lap
        {{4, A, 0.50}, {4, A, 0.40}, {2, A, 0.40}, {"10" + a + cm(0.50)}},
        // the faces together, apart from the corners
        {{4, B, 0.60}, {4, A, 0.40}, {2, A, 0.45}, {"4" + b + cm(0.60), "6" + a + cm(0.40)}},
        // the Y faces with the corners, the X faces on their own
        {{4, B, 0.60}, {4, A, 0.40}, {2, B, 0.45}, {"6" + b + cm(0.60), "4" + a + cm(0.40)}},
        // the X faces with the corners, the Y faces on their own
        {{4, B, 0.60}, {4, B, 0.40}, {2, A, 0.45}, {"8" + b + cm(0.60), "2" + a + cm(0.45)}},
        // no face bars: the corners only
        {{4, A, 0.50}, {0, 0, 0}, {0, 0, 0}, {"4" + a + cm(0.50)}},
        // without its four corner bars the start is not drawable
        {{3, A, 0.50}, {2, A, 0.5}, {0, 0, 0}, {}},
    };
    for (const caso_t &k : casos) {
        SCOPED_TRACE(&k - casos);
        tramo_result_t r{};
        r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
        r.rr.esq = {k.esq.n, k.esq.d, k.esq.s};
        r.rr.caraX = {k.x.n, k.x.d, k.x.s};
        r.rr.caraY = {k.y.n, k.y.d, k.y.s};
        char t[3][128] = {};
        const int n = cargcim_texto_armado_rectangular(&obra_, &r, 0.60, 1, 0, t);
        ASSERT_EQ(n, (int)k.lineas.size());
        for (int i = 0; i < n; i++) EXPECT_EQ(t[i], k.lineas[i]);
    }
    // a circular start: its bars and their length
    tramo_result_t r{};
    r.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
    r.rc.barras = {8, A, 0.50};
    char t[64];
    cargcim_texto_armado_circular(&obra_, &r, 0.60, 1, 0, t, sizeof t);
    EXPECT_EQ(std::string(t), "8" + a + cm(0.50));
    // in metres with one decimal: 1.35 rounds half up to 1.4
    cargcim_texto_armado_circular(&obra_, &r, 0.60, 0, 1, t, sizeof t);
    EXPECT_EQ(std::string(t), "8" + a + " (1.4)");
}

// The sheet's starter length is the column detail's: the bar list's starter
// entry of the same lap into the same support has that length, also with
// the job's bar-length step (here 0.05 m: 1.37 goes up to 1.40).
TEST_F(ArmadoDeArranque, LaLongitudEsLaDeLaBarraDeEsperaDelDespiece)
{
    for (double paso : {0.0, 0.05}) {
        SCOPED_TRACE(paso);
        if (obra_.datosRes.opcPil != NULL) obra_.datosRes.opcPil->redondeo_longitud_barras = paso;
        lista_barras_t lista{};
        ASSERT_GE(dibcpu_anyade_barra(1, BARRA_ANCLAJE, 8, 0, 0.52, 0.0, 0.60, FALSO, &obra_, &lista), 0);
        const double L = lista.barra[0].longitud;
        dibcpu_libera_lista_barras(&lista, NULL, &obra_);
        tramo_result_t r{};
        r.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
        r.rc.barras = {8, 0, 0.52};
        char t[64];
        cargcim_texto_armado_circular(&obra_, &r, 0.60, 2, 0, t, sizeof t);   // mm
        char e[32];
        snprintf(e, sizeof e, " (%g)", std::floor(L * 1000 + 0.5));
        EXPECT_NE(std::string(t).find(e), std::string::npos) << t << " " << e;
        if (paso == 0.0) {
            EXPECT_NEAR(L, 1.37, 1e-9);
        } else if (obra_.datosRes.opcPil != NULL) {
            EXPECT_NEAR(L, 1.40, 1e-9);
        }
    }
}

// The texts of a start of 4 corners and 4 X-face bars of two diameters in
// a box: two lines, the count and diameter from the left margin, the length
// right-justified at the right margin, the second line H + L lower.  On a
// plot channel the box is paper (m = L = 0.001) and framed; on the screen
// it is model units at 1:50 (m = L = 0.05) and bare.
TEST_F(ArmadoDeArranque, LasLineasEnSuCajaEnPapelYEnPantalla)
{
    tramo_result_t &r = arranque();
    r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    r.rr.esq = {4, 1, 0.60};
    r.rr.caraX = {4, 0, 0.40};
    defplano_cargcim_t opc;
    defplano_cargcim_defecto(&opc);   // margin and line gap 0.001
    const plcarcim_plano_t pl = plano(50);
    struct caso_t {
        int32_t tipo;
        double ancho, alto, k;
        size_t lineas;   // of the frame
    };
    for (const caso_t &c : {caso_t{SALIDA_HDC, 0.05, 0.012, 1.0, 4}, caso_t{SALIDA_PANTALLA, 2.5, 0.6, 50.0, 0}}) {
        SCOPED_TRACE(c.tipo);
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre(c.tipo);
        ASSERT_NE(s, nullptr);
        d.olvida();
        cargcim_dibuja_armado(s, &obra_, CIERTO, 0, &pl, &opc, 0, 0, c.ancho, c.alto);
        vplan_destruye_salida(s);
        const double m = 0.001 * c.k, L = 0.001 * c.k;
        const double H = (c.alto - 2 * m - L) / 2;
        struct texto_t {
            std::string t;
            double x, y;
            int j;
            double h;
        };
        std::vector<texto_t> textos;
        size_t lineas = 0;
        for (const std::string &l : d.llamadas) {
            char t[128];
            texto_t x{};
            if (sscanf(l.c_str(), "texto '%127[^']' %lf %lf %d %lf", t, &x.x, &x.y, &x.j, &x.h) == 5) {
                x.t = t;
                textos.push_back(x);
            } else if (l.rfind("linea ", 0) == 0) {
                lineas++;
            }
        }
        EXPECT_EQ(lineas, c.lineas) << d.todas();
        ASSERT_EQ(textos.size(), 4u) << d.todas();
        const std::string esperado[4] = {"4" + diam(1), cm(0.60), "4" + diam(0), cm(0.40)};
        for (int i = 0; i < 4; i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(textos[i].t, esperado[i]);
            EXPECT_NEAR(textos[i].h, H, 1e-9);
            EXPECT_NEAR(textos[i].y, c.alto - m - H - (i / 2) * (H + L), 1e-9);
            EXPECT_NEAR(textos[i].x, i % 2 == 0 ? m : c.ancho - m, 1e-9);
            EXPECT_EQ(textos[i].j, i % 2 == 0 ? 1 : 3);
        }
    }
}

// Without results, an insufficient start and a support above its top.
TEST_F(ArmadoDeArranque, LosTextosSinArmadoDibujable)
{
    defplano_cargcim_t opc;
    defplano_cargcim_defecto(&opc);
    const plcarcim_plano_t pl = plano(50);
    auto texto = [&]() {
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre(SALIDA_HDC);
        d.olvida();
        cargcim_dibuja_armado(s, &obra_, CIERTO, 0, &pl, &opc, 0, 0, 0.05, 0.006);
        vplan_destruye_salida(s);
        for (const std::string &l : d.llamadas)
            if (l.rfind("texto '", 0) == 0) return l.substr(7, l.find('\'', 7) - 7);
        return std::string("(nada)");
    };
    arranque().tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    arranque().insuficiente = CIERTO;
    EXPECT_EQ(texto(), "Armado insuficiente");
    arranque().insuficiente = FALSO;
    arranque().rr.esq = {4, 0, 0.5};
    obra_.pilar[0].cota_inf_apoyo_gpi = 0.2;   // a support depth below 0
    EXPECT_EQ(texto(), "Armado no dibujable");
    obra_.con_resultados = FALSO;
    EXPECT_EQ(texto(), "??.?\xA1?\? (?.?\?)");
}

// The start values of P1 at its start span's record: solver hypothesis h's
// six values at double F x posEsfuerzos + 6h (two hypotheses, record base
// 3: from double 6); a record past the file's end gives no values.
TEST_F(ArmadoDeArranque, LasCargasDeArranqueSeLeenEnSuRegistro)
{
    dos_hipotesis();
    const uint16_t F = obcmb_numHipFrontTotal(obra_.datosCalc);
    ASSERT_EQ(F, 2);
    pilar_t &p = obra_.pilar[0];
    // the start span's calculation entry
    if (p.tramos_gpi.numTramos > 0) {
        p.calc = pilcalc_crea(p.tramos_gpi.numTramos);
    } else {
        ASSERT_NE(p.planta, nullptr);
        ASSERT_EQ(p.planta[0].calc, nullptr);
    }
    calc_tramo_t *c = p.tramos_gpi.numTramos > 0 ? &p.calc->tramo[0] : NULL;
    if (c == NULL) {
        p.planta[0].calc = pilcalc_crea(p.planta[0].tramos.numTramos);
        c = &p.planta[0].calc->tramo[0];
    }
    c->numPuntosEsf = 2;
    c->posEsfuerzos = 3;
    std::vector<double> v(40);
    for (size_t i = 0; i < v.size(); i++) v[i] = (double)i;
    FILE *f = lc_fopen("/ESF.EHP", "w+b", "prueba", __LINE__);
    fwrite(v.data(), sizeof(double), v.size(), f);
    fflush(f);
    double *q = cargcim_lee_cargas_arranque(&obra_, CIERTO, 0, f);
    ASSERT_NE(q, nullptr);
    for (int i = 0; i < 12; i++) EXPECT_EQ(q[i], 6.0 + i) << i;
    mem_free(q);
    c->posEsfuerzos = 100;   // past the end: no values, no read beyond it
    EXPECT_EQ(cargcim_lee_cargas_arranque(&obra_, CIERTO, 0, f), nullptr);
    EXPECT_EQ(cargcim_lee_cargas_arranque(&obra_, CIERTO, 0, NULL), nullptr);
    lc_fclose(f);
    if (p.planta[0].calc != NULL && p.tramos_gpi.numTramos == 0) {
        pilcalc_libera(p.planta[0].calc);
        p.planta[0].calc = NULL;
    }
}

// A column without its force values (no file, or a record the file does
// not hold): its table is drawn with its title, headings and the job's hypotheses,
// "???.??" under N and "??.??" under the moments, each right-justified at
// its column's right edge, N's left of A1's left of A2's; framed, with the
// line under the headings across the box.
TEST_F(ArmadoDeArranque, UnaTablaSinValoresSeDibujaConSusMarcas)
{
    dos_hipotesis();
    defplano_cargcim_t opc;
    defplano_cargcim_defecto(&opc);
    plcarcim_plano_t pl = plano(50);
    pl.con_momentos = CIERTO;
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_HDC);
    ASSERT_NE(s, nullptr);
    d.olvida();
    cargcim_dibuja_cuadro(s, &obra_, CIERTO, 0, &pl, &opc, 0, 0, 0.08, 0.02, NULL, NULL);
    vplan_destruye_salida(s);
    std::vector<std::pair<std::string, double>> sin;   // the marks and their x
    int lineas = 0, titulos = 0;
    for (const std::string &l : d.llamadas) {
        char t[128];
        double x = 0, y = 0;
        int j = 0;
        if (sscanf(l.c_str(), "texto '%127[^']' %lf %lf %d", t, &x, &y, &j) == 4) {
            if (t[0] == '?') {
                EXPECT_EQ(j, 3) << t;
                sin.push_back({t, x});
            }
            if (std::string(t).rfind("P1: ", 0) == 0) titulos++;
        } else if (l.rfind("linea ", 0) == 0) {
            lineas++;
        }
    }
    EXPECT_EQ(titulos, 1);
    EXPECT_EQ(lineas, 5) << d.todas();   // the frame and the line under the headings
    const size_t nh = obcmb_numHipRealTotal(obra_.datosCalc);
    ASSERT_GE(nh, 2u);
    ASSERT_EQ(sin.size(), 3 * nh) << d.todas();   // three columns a hypothesis
    for (size_t i = 0; i < sin.size(); i++) {
        EXPECT_EQ(sin[i].first, i % 3 == 0 ? "?\?\?.?\?" : "?\?.?\?") << i;
        if (i % 3 > 0) {
            EXPECT_GT(sin[i].second, sin[i - 1].second) << i;
        }
        if (i >= 3) {
            EXPECT_NEAR(sin[i].second, sin[i - 3].second, 1e-12) << i;
        }
    }
}

// With moments and shears, and no values: each value column is as wide as
// its values ("???.??" for N, "??.??" for the others), a gap G = 0.002
// before each, after a name column the longer of the title and the names,
// all measured with the plot fonts at the table's text height (its
// widths worked by hand); each heading is centred on its column, at the
// table's text height, with its own length or, when longer, the column's,
// so that it lies within its column; the box holds the columns.
TEST_F(ArmadoDeArranque, LosEncabezadosCabenEnSusColumnas)
{
    dos_hipotesis();
    defplano_cargcim_t opc;
    defplano_cargcim_defecto(&opc);
    plcarcim_plano_t pl = plano(50);
    pl.con_momentos = pl.cortantes = CIERTO;
    double ancho = 0, alto = 0;
    cargcim_tam_cuadro(&obra_, CIERTO, 0, &pl, &opc, &ancho, &alto, NULL, NULL);
    ASSERT_GT(ancho, 0);
    const double A = ancho / 50, H = alto / 50;   // the box on paper
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_HDC);
    ASSERT_NE(s, nullptr);
    d.olvida();
    cargcim_dibuja_cuadro(s, &obra_, CIERTO, 0, &pl, &opc, 0, 0, A, H, NULL, NULL);
    vplan_destruye_salida(s);
    const size_t nh = obcmb_numHipRealTotal(obra_.datosCalc);
    const double m = opc.sep_margen, L = opc.sep_lineas, G = 0.002;
    const double T = (H - 3 * m - (nh - 1.0) * L) / (nh + 1.0);
    const auto mide = [&](const char *t) {
        double l = 0;
        vfont_longitud_texto(t, T, 0.8 * T, (int16_t)opc.estilo_texto, &l);
        return l;
    };
    // the heading row: the title at the left margin, then the headings
    std::vector<std::string> nombres;
    struct encabezado_t {
        std::string t;
        double x, alto, largo;
    };
    std::vector<encabezado_t> encabezados;
    std::string titulo;
    for (const std::string &l : d.llamadas) {
        char t[128];
        double x = 0, y = 0, h = 0, w = 0, c = 0, sn = 0, largo = 0;
        int j = 0;
        if (sscanf(l.c_str(), "texto '%127[^']' %lf %lf %d %lf %lf %lf %lf %lf", t, &x, &y, &j, &h, &w, &c, &sn, &largo) != 9)
            continue;
        if (std::fabs(y - (H - m - T)) < 1e-9 && j == 2) encabezados.push_back({t, x, h, largo});
        else if (std::fabs(y - (H - m - T)) < 1e-9 && j == 1) titulo = t;
        else if (j == 1) nombres.push_back(t);
    }
    ASSERT_EQ(encabezados.size(), 5u) << d.todas();
    ASSERT_EQ(nombres.size(), nh) << d.todas();
    double nombre = mide(titulo.c_str());
    for (const std::string &n : nombres) nombre = std::max(nombre, mide(n.c_str()));
    double izq = m + nombre;
    bool alguno_mas_largo = false;
    for (size_t k = 0; k < 5; k++) {
        SCOPED_TRACE(encabezados[k].t);
        izq += G;
        const encabezado_t &e = encabezados[k];
        const double valores = mide(k == 0 ? "?\?\?.?\?" : "?\?.?\?");
        const double der = izq + valores;
        alguno_mas_largo = alguno_mas_largo || mide(e.t.c_str()) > valores;
        // (the device records ten significant figures)
        EXPECT_NEAR(e.alto, T, 1e-9);
        EXPECT_NEAR(e.x, (izq + der) / 2, 1e-9);
        EXPECT_NEAR(e.largo, std::min(mide(e.t.c_str()), valores), 1e-9);
        EXPECT_GE(e.x - e.largo / 2, izq - 1e-9);
        EXPECT_LE(e.x + e.largo / 2, der + 1e-9);
        izq = der;
    }
    EXPECT_NEAR(izq + m, A, 1e-9);   // the box: the columns and a margin each side
    EXPECT_TRUE(alguno_mas_largo) << "no heading longer than its values: the case is not shown";
}

// The table's widths at text height t: the name column the longest of the
// title and the names; a value column its largest integer part plus its
// largest decimal part (so "-12.5" and "3.125" give the widths of "-12"
// and ".125"); without values "???.??" and "??.??".
class AnchosCuadro : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());   // text lengths are the plot fonts'
    }
};

TEST_F(AnchosCuadro, ParteEnteraMasParteDecimal)
{
    const double t = 0.0025;
    auto largo = [&](const char *s) {
        double l = 0;
        vfont_longitud_texto(s, t, 0.8 * t, 0, &l);
        return l;
    };
    auto partes = [&](const char *s, double *a, double *b) { vfont_longitud_numero(s, t, 0.8 * t, 0, a, b); };
    const char *nombres[2] = {"Cargas permanentes", "Viento"};
    const char *textos[4] = {"-12.5", "1.00", "3.125", "-0.25"};
    double w[6], d[6];
    cargcim_anchos_cuadro("P1: Cargas", 2, nombres, 2, textos, t, 0, w, d);
    EXPECT_NEAR(w[0], std::max(largo("P1: Cargas"), largo("Cargas permanentes")), 1e-12);
    double a1, b1, a2, b2;
    partes("-12.5", &a1, &b1);
    partes("3.125", &a2, &b2);
    EXPECT_NEAR(w[1], std::max(a1, a2) + std::max(b1, b2), 1e-12);
    EXPECT_NEAR(d[1], std::max(b1, b2), 1e-12);
    EXPECT_GT(b2, b1);   // ".125" is the longer decimal part
    EXPECT_GT(a1, a2);   // "-12" the longer integer part
    cargcim_anchos_cuadro("P1", 2, nombres, 3, NULL, t, 0, w, d);
    EXPECT_NEAR(w[1], largo("???.??"), 1e-12);
    EXPECT_NEAR(w[2], largo("??.??"), 1e-12);
    EXPECT_NEAR(w[3], largo("??.??"), 1e-12);
    EXPECT_EQ(d[1], 0.0);
}

// A sheet of many designed columns drawn through the sheet's slot, with
// the layer service a program registers: the column sections define each
// of their layers once in the sheet's plot file, so the file never runs
// out of layer numbers ("no admite m\xA0s capas") and the last column's
// section is drawn on the same layers as the first.
std::vector<std::string> s_avisos;
BOOL anota_aviso(const char *formato, BOOL, BOOL, va_list argumentos)
{
    char t[512];
    vsnprintf(t, sizeof t, formato, argumentos);
    s_avisos.push_back(t);
    fprintf(stderr, "%s\n", t);
    return CIERTO;
}

class HojaDeMuchosPilares : public PruebaObra {
protected:
    static constexpr int N = 90;
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        cargcim_registra_lista_dibujos();
        conv_inicia();   // the unit names of the tables
        static const bool avisos = (aviso_registra_funcion_grafica(anota_aviso), true);   // once for the run
        (void)avisos;
        s_avisos.clear();
        vdir_crea_directorio("/OBRAS");
        vdir_crea_directorio("/OBRAS/HOJA.TMP");
        obra_crea(&obra_, CIERTO, FALSO);
        obra_.nombre = cad_duplica("/OBRAS/HOJA.Q8E");
        obra_.titulo_1 = cad_duplica("HOJA");
        prueba_grupo_de_plantas(&obra_, 1);
        char ref[16];
        for (int i = 0; i < N; i++) {
            snprintf(ref, sizeof ref, "P%d", i + 1);
            prueba_pilar_en_grupos(&obra_, ref, 0, 1, 6.0 * (i % 10), 6.0 * (i / 10));
        }
        for (uint16_t i = 0; i < obra_.numPilares; i++) {
            obra_.pilar[i].cimentacion_o_apeo = 'C';
            prueba_dib_zonas(&obra_, i);
            prueba_dib_seccion_rect(&obra_, i, 0.40, 0.40);
            prueba_dib_resultados_rect(&obra_, i, prueba_dib_armado_p1());
        }
        obra_.con_resultados = CIERTO;
    }
    void TearDown() override
    {
        conv_libera_textos();
        obra_libera_resultados_pilares_y_pantallas(&obra_);
        obra_libera(&obra_);
        PruebaObra::TearDown();
    }
    obra_t obra_{};
};

TEST_F(HojaDeMuchosPilares, LasSeccionesDefinenSusCapasUnaVez)
{
    pil_cargcim_ajusta_num_planos(&obra_, 1, 0);
    plano_t p = {};
    p.tipo = CARGAS_CIMENTACION;
    tpl_plano_por_defecto(&p, 1);
    pl_cargas_cim_t &c = p.u.pl_cargas_cim;
    c.numero = 0;
    c.divEscala = 50;
    c.con_ref_pilares = c.con_arranques = CIERTO;
    c.con_momentos = c.cortantes = FALSO;
    c.con_posicion = c.con_punto_fijo = c.con_desniveles = c.con_dimensiones = FALSO;
    FILE *lista = tmpfile();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(pil_cargcim_cargas_a_cimentacion(&obra_, 1, lista, 0, &c, NULL, NULL, NULL, 0, CIERTO, NULL));
    fclose(lista);
    const prueba_fpl_t f = prueba_lee_fpl("/OBRAS/HOJA.TMP/CARCIM01.FPL");
    ASSERT_TRUE(f.completo);
    for (const std::string &a : s_avisos) EXPECT_EQ(a.find("capas"), std::string::npos) << a;
    // the sheet's own layers and at most one a section's layer slot, whatever the number of columns
    EXPECT_LE(f.capas.size(), (size_t)OPCDIB_NUM_CAPAS + 4);
    // every section's 8 bars (4 corners, 2 + 2 on the faces) drawn, on the sections' layers
    int barras = 0;
    std::set<int> capas_de_barras;
    for (const auto &k : f.circulos) {
        barras++;
        capas_de_barras.insert((int)k[3]);
    }
    EXPECT_GE(barras, 8 * N);
    EXPECT_LE(capas_de_barras.size(), 2u);
}

}   // namespace
