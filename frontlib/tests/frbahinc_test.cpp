// Tests of the horizontal bar kind: the slab strip bar by hand, the null
// space of its 6 x 6 block, every load code against its statics, the
// simply supported bar on an unequal strip, masses, static seismic forces,
// old versions, the compact copy and round trips.
#include "frbahinc.h"

#include "../elements/tests/matrices_prueba.h"
#include "registro_prueba.h"

#define MODULO_FUENTE "frbahinc_test"

namespace {

const double E = 3e6, NU = 0.2, G = E / 2.4, L = 5;

struct Barra {
    char tipo = 'R';
    unsigned ficticia = 0;
    double org[3] = {0, 0, 3}, dorg[3] = {0, 0, 0}, ext[3] = {5, 0, 3}, dext[3] = {0, 0, 0};
    char def_a_cort = 'S', aplicar = 'S';
    double emp_org = 1, emp_ext = 1;
    double b = 0.3, h = 0.5;
    double I = 0.003, J = 0.004, Av = 0.125;   // 'G'
    double balasto = 0, izq = 0.15, der = 0.15;
};

std::string bytes_bah(const Barra &r, uint16_t version = 109, const Bytes &cargas = Bytes().u16(0))
{
    Bytes x;
    x.locel(9, version).u16(0xFE01).sin_puntos().c(r.tipo);
    if (version >= 103) x.u8(r.ficticia);
    x.ds({r.org[0], r.org[1], r.org[2], r.dorg[0], r.dorg[1], r.dorg[2]});
    x.ds({r.ext[0], r.ext[1], r.ext[2], r.dext[0], r.dext[1], r.dext[2]});
    x.ds({E, NU, 1, 1}).c(r.def_a_cort).ds({r.emp_org, r.emp_ext}).c(r.aplicar);
    if (r.tipo == 'G') {
        x.ds({r.I, r.J, r.Av});
        if (version >= 101) x.cuadrado(0.4);
    } else {
        x.ds({r.b, r.h});
    }
    x.ds({r.balasto, r.izq, r.der});
    return x.s + cargas.s;
}

// A load without seismic data: the values, coefRedistribucion 0, no groups.
Bytes sin_sismo(uint16_t codigo, std::initializer_list<double> v, int permanencia = -1)
{
    Bytes c;
    c.u16(1).u16(0);
    if (permanencia >= 0) c.u8((unsigned)permanencia);
    c.u16(codigo).ds(v).d(0).u16(0xFFFF).u16(0xFFFF);
    return c;
}

class BarraHorizontal : public Tipos {
protected:
    const bahorzinc_t *barra() const { return (const bahorzinc_t *)datos.registro; }
};

TEST_F(BarraHorizontal, BarraEnLosaAMano)
{
    // An 'L' bar 1.0 wide and 0.3 deep bears on 0.25 + 0.25; 'T' and fixities
    // not applied to the stiffness: rigid ends there, while the loads are
    // carried as on a simply supported beam.
    Barra r;
    r.tipo = 'L', r.b = 1.0, r.h = 0.3, r.izq = r.der = 0.25;
    r.def_a_cort = 'T', r.aplicar = 'N', r.emp_org = r.emp_ext = 0;
    pon(bytes_bah(r, 109, sin_sismo(0x101, {-2})));
    vars_locel_t *v = lee(109, 1, FALSO, 9);
    const double I = 0.027 / (12 * 0.96), J = 0.027 / 6, Av = 0.25, phi = 12 * E * I / (G * Av * L * L);
    EXPECT_NEAR(barra()->I, I, 1e-15);
    EXPECT_NEAR(barra()->J, J, 1e-15);
    EXPECT_NEAR(k(0, 0), 12 * E * I / (L * L * L) / (1 + phi), 1e-9 * E);
    EXPECT_NEAR(k(0, 3), -12 * E * I / (L * L * L) / (1 + phi), 1e-9 * E);
    EXPECT_NEAR(k(1, 1), G * J / L, 1e-9 * E);
    EXPECT_NEAR(k(2, 2), 4 * E * I / L * (1 + phi / 4) / (1 + phi), 1e-9 * E);
    for (int j = 6; j < 9; j++)
        for (int i = 0; i <= j; i++) EXPECT_EQ(k(i, j), 0.) << i << "," << j;
    // simply supported: half the load at each end, no end moments
    EXPECT_NEAR(eload[0], -5, 1e-9);
    EXPECT_NEAR(eload[3], -5, 1e-9);
    EXPECT_NEAR(eload[2], 0, 1e-9);
    EXPECT_NEAR(eload[5], 0, 1e-9);
    fr_libera_datos_elem(v, &datos);
    // the strip of half its width is checked
    r.izq = r.der = 0.5;
    ignora_informes();
    pon(bytes_bah(r));
    v = lee(109, 1, FALSO, 9);
    EXPECT_EQ(informes("fabs(der + izq - 0.5 * barra->b) < 1e-8"), 1);
    fr_libera_datos_elem(v, &datos);
}

// Solves the n x n system of the bar's variables idx (packed estif) for f.
std::vector<double> resuelve(const std::vector<double> &estif, const std::vector<int> &idx, std::vector<double> f)
{
    const size_t n = idx.size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n));
    for (size_t i = 0; i < n; i++)
        for (size_t j = 0; j < n; j++) {
            const int r = std::min(idx[i], idx[j]), c = std::max(idx[i], idx[j]);
            a[i][j] = estif[(size_t)(c * (c + 1) / 2 + r)];
        }
    for (size_t k = 0; k < n; k++) {
        size_t p = k;
        for (size_t i = k + 1; i < n; i++)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        std::swap(a[k], a[p]);
        std::swap(f[k], f[p]);
        for (size_t i = k + 1; i < n; i++) {
            const double m = a[i][k] / a[k][k];
            for (size_t j = k; j < n; j++) a[i][j] -= m * a[k][j];
            f[i] -= m * f[k];
        }
    }
    std::vector<double> u(n);
    for (size_t i = n; i-- > 0;) {
        double r = f[i];
        for (size_t j = i + 1; j < n; j++) r -= a[i][j] * u[j];
        u[i] = r / a[i][i];
    }
    return u;
}

TEST_F(BarraHorizontal, SinDeformacionACortanteLaMenulaEsLaDeBernoulli)
{
    // A cantilever 1 long along x (0.3 x 0.5, E = 3e6, G = E / 2.4), held at
    // its origin.  Without shear strain ('N') a tip moment M turns the tip
    // M.L / EI and moves it M.L^2 / 2EI; a tip force P moves it P.L^3 / 3EI.
    // With shear ('S') the force adds P.L / G.Av, 18 % more here.
    const double I = 0.3 * 0.125 / 12, Av = 0.3 * 0.5 * 5 / 6, Lc = 1, EI = E * I, M = 2, P = -3;
    struct Caso {
        char def_a_cort;
        double giro_M, flecha_M, flecha_P;
    } casos[] = {
        {'N', M * Lc / EI, M * Lc * Lc / (2 * EI), P * Lc * Lc * Lc / (3 * EI)},
        {'S', M * Lc / EI, M * Lc * Lc / (2 * EI), P * Lc * Lc * Lc / (3 * EI) + P * Lc / (G * Av)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.def_a_cort);
        Barra r;
        r.ext[0] = Lc, r.def_a_cort = c.def_a_cort;
        pon(bytes_bah(r));
        vars_locel_t *v = lee(109, 1, FALSO, 9);
        const std::vector<double> uM = resuelve(estif, {3, 4, 5}, {0, 0, M});
        const std::vector<double> uP = resuelve(estif, {3, 4, 5}, {P, 0, 0});
        EXPECT_NEAR(std::fabs(uM[2]), c.giro_M, 1e-9 * c.giro_M);
        EXPECT_NEAR(std::fabs(uM[0]), c.flecha_M, 1e-9 * c.flecha_M);
        EXPECT_NEAR(uP[0], c.flecha_P, 1e-9 * std::fabs(c.flecha_P));
        EXPECT_NEAR(std::fabs(uP[2]), -P * Lc * Lc / (2 * EI), 1e-9 * -P * Lc * Lc / (2 * EI));
        EXPECT_NEAR(uM[1], 0, 1e-15);
        double EIb, GAvb;
        frbah_rigideces(barra(), &EIb, &GAvb);
        EXPECT_NEAR(EIb, EI, 1e-9 * EI);
        EXPECT_EQ(GAvb == 0., c.def_a_cort == 'N');
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(BarraHorizontal, SinDeformacionACortanteLasCargasSonLasDeBernoulli)
{
    // The bar 5 long, fixed at its origin and pinned at its end (EmpExt 0),
    // under q = -2: without shear strain the fixed end takes 5qL/8 and the
    // moment qL^2/8, the pinned end 3qL/8.  On a subgrade k = 1000 under
    // 0.3 of width, free at both ends, the same load settles the bar by
    // q / (k.b) everywhere with no rotation.  (The kernels solve each bar to
    // about 1e-9; with shear the propped bar's ends differ by 1 %.)
    const double q = -2;
    {
        Barra r;
        r.def_a_cort = 'N', r.emp_ext = 0;
        pon(bytes_bah(r, 109, sin_sismo(0x101, {q})));
        vars_locel_t *v = lee(109, 1, FALSO, 9);
        EXPECT_NEAR(eload[0], 5 * q * L / 8, 1e-7);
        EXPECT_NEAR(eload[3], 3 * q * L / 8, 1e-7);
        EXPECT_NEAR(std::fabs(eload[2]), -q * L * L / 8, 1e-7);
        EXPECT_NEAR(eload[5], 0, 1e-7);
        fr_libera_datos_elem(v, &datos);
    }
    {
        Barra r;
        r.def_a_cort = 'N', r.balasto = 1000;
        pon(bytes_bah(r, 109, sin_sismo(0x101, {q})));
        vars_locel_t *v = lee(109, 1, FALSO, 9);
        const std::vector<double> u = resuelve(estif, {0, 1, 2, 3, 4, 5}, {eload.begin(), eload.begin() + 6});
        const double w = q / (1000 * 0.3);
        EXPECT_NEAR(u[0], w, 1e-7 * std::fabs(w));
        EXPECT_NEAR(u[3], w, 1e-7 * std::fabs(w));
        for (int i : {1, 2, 4, 5}) EXPECT_NEAR(u[(size_t)i], 0, 1e-7 * std::fabs(w)) << i;
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(BarraHorizontal, NucleoDelBloqueDeNudos)
{
    // Without support the 6 x 6 block keeps the rigid motions out of plane
    // (w, rotations about x and y); on a subgrade it has none.  The floor's
    // three variables have no stiffness.
    struct Caso {
        double balasto;
        int nulos;
    } casos[] = {{0, 3}, {1000, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.balasto);
        Barra r;
        r.ext[0] = 3, r.ext[1] = 4, r.dorg[0] = 0.1, r.dext[1] = -0.2, r.balasto = c.balasto;
        pon(bytes_bah(r));
        vars_locel_t *v = lee(109, 1, FALSO, 9);
        std::vector<double> bloque(estif.begin(), estif.begin() + 21);
        vmatr_msim_t *K = matriz(bloque, 6);
        const std::vector<double> l = autovalores(K);
        EXPECT_EQ(num_nulos(l, 1e-10), c.nulos);
        EXPECT_GT(l.front(), -1e-9 * l.back());
        vmatr_libera_msim(K);
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(BarraHorizontal, CadaCargaFrenteASuEstatica)
{
    // Bar 5 long along x at y = 0, fixed ends.  Total vertical force, moment
    // about the origin node's y axis (-x.F) and about the bar's axis.
    struct Caso {
        Bytes carga;
        double F, My, Mx;
    } casos[] = {
        {sin_sismo(0x101, {-2}), -10, 25, 0},        {sin_sismo(0x102, {-1, 1, 3}), -2, 4, 0},
        {sin_sismo(0x103, {-3, 0, 3}), -4.5, 9, 0},  {sin_sismo(0x104, {-3, 0, 3}), -4.5, 4.5, 0},
        {sin_sismo(0x105, {-4, 2}), -4, 8, 0},       {sin_sismo(0x106, {-1, 0.5, 0.2}), -1, 0.2, 0.5},
        {sin_sismo(0x107, {-1, 0.5, 0.2}), -1, 5.2, 0.5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.F);
        pon(bytes_bah(Barra(), 109, c.carga));
        vars_locel_t *v = lee(109, 1, FALSO, 9);
        const double *f = eload.data();
        EXPECT_NEAR(f[0] + f[3], c.F, 1e-9);
        EXPECT_NEAR(f[2] + f[5] - L * f[3], c.My, 1e-9);
        EXPECT_NEAR(f[1] + f[4], c.Mx, 1e-9);
        EXPECT_EQ(f[6], 0.);
        EXPECT_EQ(f[8], 0.);
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(BarraHorizontal, ApoyoSimpleSobreFajaDesigual)
{
    // 'T' on a strip 0.6 to the left and 0.2 to the right (the strip's
    // centre 0.2 off the axis): a load on the axis has no moment about it,
    // and the end torques of the load row say so.
    Barra r;
    r.tipo = 'G', r.def_a_cort = 'T', r.balasto = 1000, r.izq = 0.6, r.der = 0.2;
    pon(bytes_bah(r, 109, sin_sismo(0x101, {-2})));
    vars_locel_t *v = lee(109, 1, FALSO, 9);
    EXPECT_NEAR(eload[1] + eload[4], 0, 1e-9);
    fr_libera_datos_elem(v, &datos);
}

TEST_F(BarraHorizontal, MasasDeLasCargas)
{
    // q = -2 on 5 with fixed ends: 5 at each end, m = 5/9.81, at x = 0 and 5
    Bytes c = sin_sismo(0x101, {-2}, 100);
    pon(bytes_bah(Barra(), 109, c));
    vars_locel_t *v = lee(109, 1, CIERTO, 9);
    const double mm = 5 / 9.81;
    EXPECT_NEAR(m(0, 0), mm, 1e-12);
    EXPECT_NEAR(m(3, 3), mm, 1e-12);
    EXPECT_NEAR(m(6, 6), 2 * mm, 1e-12);
    EXPECT_NEAR(m(7, 7), 2 * mm, 1e-12);
    EXPECT_NEAR(m(6, 8), 0, 1e-12);
    EXPECT_NEAR(m(7, 8), 5 * mm, 1e-12);
    EXPECT_NEAR(m(8, 8), 25 * mm + 2e-5, 1e-12);
    fr_libera_datos_elem(v, &datos);
}

TEST_F(BarraHorizontal, FuerzasSismicasEnElForjado)
{
    // X in hypotheses 1 and 2 (eccentricities +-0.5, coefficient 0.1), Y in
    // 3 (coefficient 0.2): each gets the end forces times its coefficient
    Bytes c;
    c.u16(1).u16(0).u16(0x101).d(-2).d(0);
    c.u16(1).u16(2).ds({0.5, -0.5}).d(0.1);
    c.u16(3).u16(0xFFFF).d(0.2);
    pon(bytes_bah(Barra(), 109, c));
    vars_locel_t *v = lee(109, 4, FALSO, 9);
    const double *f0 = &eload[0], *f1 = &eload[9], *f2 = &eload[18], *f3 = &eload[27];
    const double Fo = f0[0], Fe = f0[3];   // no offsets: the vertical end forces
    EXPECT_NEAR(f1[6], -0.1 * (Fo + Fe), 1e-12);
    EXPECT_NEAR(f1[8], 0.1 * (Fo + Fe) * 0.5, 1e-12);
    EXPECT_NEAR(f2[6], -0.1 * (Fo + Fe), 1e-12);
    EXPECT_NEAR(f2[8], -0.1 * (Fo + Fe) * 0.5, 1e-12);
    EXPECT_NEAR(f3[7], -0.2 * (Fo + Fe), 1e-12);
    EXPECT_NEAR(f3[8], -0.2 * Fe * 5, 1e-12);
    EXPECT_EQ(f0[6], 0.);
    fr_libera_datos_elem(v, &datos);

    // a Y group that does not follow X's second hypothesis
    Bytes d;
    d.u16(1).u16(0).u16(0x101).d(-2).d(0);
    d.u16(1).u16(2).ds({0.5, -0.5}).d(0.1);
    d.u16(2).u16(0xFFFF).d(0.2);
    ignora_informes();
    pon(bytes_bah(Barra(), 109, d));
    v = lee(109, 4, FALSO, 9);
    EXPECT_EQ(informes("hipSismoY1 == hipSismoX2 + 1"), 1);
    fr_libera_datos_elem(v, &datos);
}

TEST_F(BarraHorizontal, VersionesAntiguas)
{
    Barra g;
    g.tipo = 'G', g.Av = 0.09;
    pon(bytes_bah(g, 100));
    vars_locel_t *v = lee(100, 1, FALSO, 9);
    ASSERT_NE(barra()->seccion, nullptr);
    EXPECT_NEAR(std::fabs(Plg2D_GetArea(Cnt2D_GetPlg2D(barra()->seccion, 0))), 0.09, 1e-12);
    fr_libera_datos_elem(v, &datos);

    struct Caso {
        uint16_t version;
        unsigned byte;
        uint16_t ficticia;
    } casos[] = {{102, 0, 1}, {103, 0, 0}, {103, 1, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.version * 10 + c.byte);
        Barra r;
        r.h = 0.001, r.emp_org = r.emp_ext = 0, r.ficticia = c.byte;
        pon(bytes_bah(r, c.version));
        vars_locel_t *w = lee(c.version, 1, FALSO, 9);
        EXPECT_EQ(barra()->ficticia, c.ficticia);
        fr_libera_datos_elem(w, &datos);
    }
}

TEST_F(BarraHorizontal, CopiaCompacta)
{
    fr_carga_t c{};
    c.codigo = 0x102, c.num_valores = 10, c.valores[0] = -1, c.valores[1] = 1, c.valores[2] = 3, c.valores[3] = 0.25;
    EXPECT_TRUE(frbah_copia_compacta(&b, &c));
    EXPECT_EQ(escritos(), Bytes().ds({0.25, 3, 1, -1}).u16(0x102).s);
    c.codigo = 0x106;
    EXPECT_FALSE(frbah_copia_compacta(&b, &c));
    EXPECT_EQ(escritos(), "");
}

TEST_F(BarraHorizontal, LaCopiaCompactaDelMarcoLlevaLaHipotesisYLaCuenta)
{
    // a strip load (compact) in hypothesis 0 and a load 0x107 (none) in 1
    Barra r;
    Bytes c;
    c.u16(2);
    c.u16(0).u16(0x103).ds({-3, 0.5, 4}).d(0.1).u16(0).u16(1).ds({0.3, -0.3}).d(0.05).u16(2).u16(0xFFFF).d(0.05);
    c.u16(1).u16(0x107).ds({-1, 0.1, 0.2}).d(0).u16(0xFFFF).u16(0xFFFF);
    pon(bytes_bah(r, 109, c));
    fr_inicia_datos_elem(&datos);
    fr_opciones_lectura_t op{109, 100000, 3, FALSO, FALSO, NULL, CIERTO, NULL, NULL, FALSO, CIERTO, NULL};
    vars_locel_t *v = fr_lee_elemento(&b, &op, &datos);
    EXPECT_EQ(b.posicion_lect, b.bytes_leidos);
    // coefRedistribucion, the values in reverse, the code, the hypothesis;
    // then the count of loads written
    EXPECT_EQ(std::string((const char *)b.buf_escr, (size_t)b.bytes_escr),
              Bytes().ds({0.1, 4, 0.5, -3}).u16(0x103).u16(0).u16(1).s);
    b.bytes_escr = 0;
    b.checksum_escr = 0;
    fr_libera_datos_elem(v, &datos);
}

TEST_F(BarraHorizontal, IdaYVuelta)
{
    for (BOOL masas : {FALSO, CIERTO})
        for (char tipo : {'R', 'G'}) {
            SCOPED_TRACE(std::string(1, tipo) + (masas ? " masas" : ""));
            Barra r;
            r.tipo = tipo, r.balasto = 800, r.dorg[0] = 0.2;
            if (tipo == 'G') r.izq = 0.4, r.der = 0.1;
            Bytes c;
            c.u16(2);
            c.u16(0);
            if (masas) c.u8(100);
            c.u16(0x103).ds({-3, 0.5, 4}).d(0.1);
            if (masas) c.u16(0xFFFF).u16(0xFFFF);   // no seismic forces with masses
            else c.u16(0).u16(1).ds({0.3, -0.3}).d(0.05).u16(2).u16(0xFFFF).d(0.05);
            c.u16(1);
            if (masas) c.u8(30);
            c.u16(0x107).ds({-1, 0.1, 0.2}).d(0).u16(0xFFFF).u16(0xFFFF);
            const std::string s = bytes_bah(r, 109, c);
            pon(s);
            vars_locel_t *v = lee(109, 3, masas, 9);
            ASSERT_EQ(datos.num_cargas, 2);
            const std::vector<double> k1 = estif, q1 = eload, m1 = emasa;
            const size_t tam_locel = 2 + 36 + 2;
            EXPECT_EQ(fr_graba_elemento(&b, v, &datos, 3, masas), (int32_t)(s.size() - tam_locel) + fr_tam_locel(v));
            EXPECT_EQ(escritos().substr((size_t)fr_tam_locel(v)), s.substr(tam_locel));
            datos_elem_t viejo = datos;
            vars_locel_t *w = lee(109, 3, masas, 9);
            EXPECT_EQ(estif, k1);
            EXPECT_EQ(eload, q1);
            if (masas) {
                EXPECT_EQ(emasa, m1);
            }
            fr_libera_datos_elem(w, &datos);
            fr_libera_datos_elem(v, &viejo);
        }
}

}   // namespace

// ---- the values along a bar on its support meet the element's own end
// actions K u - f: at the origin the actions of the origin node, at the
// extremity those of the extremity's with their sign changed (the origin
// side on the rest), reduced to the bar's offset ends; the deflection of
// the axis there the nodes' w + dy rx - dx ry.  On a centred strip and on
// one off the axis (its shear then turns about the axis), with offsets and
// every span load.
struct caso_campo_t {
    const char *nombre;
    char tipo;
    double izq, der;
    double dorg[2], dext[2];
};

class CampoSobreSuelo : public BarraHorizontal, public ::testing::WithParamInterface<caso_campo_t> {};

TEST_P(CampoSobreSuelo, CumpleSusAccionesExtremas)
{
    const caso_campo_t c = GetParam();
    Barra r;
    r.tipo = c.tipo, r.balasto = 3000, r.izq = c.izq, r.der = c.der;
    r.org[0] = 1, r.org[1] = 2, r.ext[0] = 1 + 0.6 * 5, r.ext[1] = 2 + 0.8 * 5;
    r.dorg[0] = c.dorg[0], r.dorg[1] = c.dorg[1], r.dext[0] = c.dext[0], r.dext[1] = c.dext[1];
    Bytes cargas;
    cargas.u16(5);
    for (const Bytes &k : {sin_sismo(0x101, {-2}), sin_sismo(0x102, {-3, 0.8, 2.9}), sin_sismo(0x103, {-4, 1.1, 4.2}),
                           sin_sismo(0x104, {-1.5, 0.3, 3.6}), sin_sismo(0x105, {-6, 2.3})})
        cargas.s += k.s.substr(2);   // each without its own count
    pon(bytes_bah(r, 109, cargas));
    vars_locel_t *v = lee(109, 1, FALSO, 9);
    const bahorzinc_t *b = barra();
    ASSERT_EQ(datos.num_cargas, 5u);
    const double u[6] = {-0.004, 0.0012, -0.0007, -0.003, -0.0009, 0.0015};
    double q[6];
    for (int i = 0; i < 6; i++) {
        q[i] = -eload[i];
        for (int j = 0; j < 6; j++) q[i] += estif[i <= j ? j * (j + 1) / 2 + i : i * (i + 1) / 2 + j] * u[j];
    }
    const double cs = b->cos, sn = b->sen, L = b->longitud;
    // V, M and T of a node's actions at the bar's end, and that end's deflection
    auto esperado = [&](int base, double dx, double dy, double signo, double e[4]) {
        const double Mx = q[base + 1] - dy * q[base], My = q[base + 2] + dx * q[base];
        e[0] = signo * q[base];
        e[1] = signo * (-Mx * sn + My * cs);
        e[2] = signo * (Mx * cs + My * sn);
        e[3] = u[base] + dy * u[base + 1] - dx * u[base + 2];
    };
    double e0[4], eL[4], v0[5], vL[5];
    esperado(0, b->dxorg, b->dyorg, 1, e0);
    esperado(3, b->dxext, b->dyext, -1, eL);
    ASSERT_TRUE(frbah_campo(b, u, datos.datosCargas, datos.num_cargas, 0, 0., v0));
    ASSERT_TRUE(frbah_campo(b, u, datos.datosCargas, datos.num_cargas, 0, L, vL));
    const double escala[4] = {std::fabs(q[0]) + std::fabs(q[3]), 10, 10, 0.004};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(v0[k], e0[k], 1e-8 * escala[k]) << c.nombre << ", valor " << k;
        EXPECT_NEAR(vL[k], eL[k], 1e-8 * escala[k]) << c.nombre << ", valor " << k;
    }
    // another hypothesis has none of the loads; without a support there is no field
    double otra[5];
    ASSERT_TRUE(frbah_campo(b, u, datos.datosCargas, datos.num_cargas, 1, 0., otra));
    EXPECT_NE(otra[0], v0[0]);
    bahorzinc_t sinSuelo = *b;
    sinSuelo.modulo_balasto = 0;
    EXPECT_FALSE(frbah_campo(&sinSuelo, u, NULL, 0, 0, 0., otra));
    fr_libera_datos_elem(v, &datos);
}

INSTANTIATE_TEST_SUITE_P(Fajas, CampoSobreSuelo,
                         ::testing::Values(caso_campo_t{"centrada", 'R', 0.15, 0.15, {0, 0}, {0, 0}},
                                           caso_campo_t{"centrada, extremos desviados", 'R', 0.15, 0.15, {0.2, -0.1},
                                                        {-0.15, 0.25}},
                                           caso_campo_t{"fuera del eje", 'G', 0.6, 0.2, {0.2, -0.1}, {-0.15, 0.25}}));
