// A column's six values at its force points in the axes the column design
// reads them in: the section's own axes (turned by giro), Mx the moment
// that bends the section across its x dimension; an elastic base's springs
// outside the column; end loads with a lever on their nodes.  Each case is
// a statically determinate column or a portal whose values follow by hand.
#include <fstream>
#include <iterator>

#include "prueba_galend.h"

namespace {

fr_carga_t carga(uint16_t codigo, std::initializer_list<double> v, uint16_t hip = 0)
{
    fr_carga_t c{};
    c.hip = hip, c.coefPerm = 1, c.codigo = codigo, c.num_valores = (uint16_t)v.size();
    int i = 0;
    for (double x : v) c.valores[i++] = x;
    return c;
}

// The six values of point p of the span whose first value is pos, as the
// column design reads them from the written EHP: N, Mx, My, Qx, Qy, T.
struct leidos_t {
    double N, Mx, My, Qx, Qy, T;
};

leidos_t lee(FILE *f, int32_t pos, uint16_t p, uint16_t puntos)
{
    leidos_t r{};
    EXPECT_TRUE(esfpil_lee_esfuerzos_punto(pos, p, 0, 1.0, puntos, 1, &r.N, &r.Mx, &r.My, &r.Qx, &r.Qy, &r.T, f));
    return r;
}

void compara(const leidos_t &a, const leidos_t &b, double tol, const std::string &donde)
{
    EXPECT_NEAR(a.N, b.N, tol) << "N, " << donde;
    EXPECT_NEAR(a.Mx, b.Mx, tol) << "Mx, " << donde;
    EXPECT_NEAR(a.My, b.My, tol) << "My, " << donde;
    EXPECT_NEAR(a.Qx, b.Qx, tol) << "Qx, " << donde;
    EXPECT_NEAR(a.Qy, b.Qy, tol) << "Qy, " << donde;
    EXPECT_NEAR(a.T, b.T, tol) << "T, " << donde;
}

class EjesPilar : public Modelo {
protected:
    gal_solucion_t s{};
    FILE *ehp = nullptr;
    void TearDown() override
    {
        if (ehp != nullptr) lc_fclose(ehp);
        gal_libera(&s);
        Modelo::TearDown();
    }
    // Solves the model closed by the test and opens its EHP as the design does.
    void resuelve()
    {
        std::string error;
        ASSERT_TRUE(calcula(&s, &error)) << error;
        std::filesystem::create_directories(unidad.en("R/X.TMP"));
        ASSERT_TRUE(gal_graba_resultados(&s, NULL, "\\R\\X.TMP\\X.EHP", NULL, &error)) << error;
        ehp = esfpil_abre_fichero_esfuerzos("\\R\\X.Q8E");
        ASSERT_NE(ehp, nullptr);
    }
};

}   // namespace

// ---- a turned oblong cantilever: 10 t down on its head at (0.05, 0.10) of
// its section's axes and 2 t along the building's X on its head node.  In
// the section's axes the shear is (2 cos g, -2 sin g); the vertical load
// bends it by N ex across x and N ey across y, the force by its lever.
// The values in the building's axes, or Mx and My in each other's slots,
// fail every row but the unturned one's N.
struct caso_giro_t {
    double grados;
    const char *nombre;
};

class PilarGirado : public EjesPilar, public ::testing::WithParamInterface<caso_giro_t> {};

TEST_P(PilarGirado, ValoresEnLosEjesDeLaSeccion)
{
    const double g = GetParam().grados * M_PI / 180, c = std::cos(g), sn = std::sin(g);
    const double h = 3, P = 10, ex = 0.05, ey = 0.10, F = 2;
    giroPilar = g;
    cargasPilar = {carga(0x203, {-P, ex, ey}), carga(0x205, {F, 0, 0})};
    pilar(0, 0, 0, h, 1, 2, 3, 4, 0.30, 0.50, 4);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    resuelve();
    for (uint16_t p = 0; p < 4; p++) {
        const double brazo = h - p;   // points at 0, 1, 2 and 3 m
        const leidos_t mano{P, P * ex + F * c * brazo, P * ey - F * sn * brazo, F * c, -F * sn, 0.0};
        compara(lee(ehp, 0, p, 4), mano, 1e-9, "punto " + std::to_string(p));
    }
}

INSTANTIATE_TEST_SUITE_P(Giros, PilarGirado,
                         ::testing::Values(caso_giro_t{0, "Cero"}, caso_giro_t{30, "Treinta"}, caso_giro_t{90, "Noventa"},
                                           caso_giro_t{-135, "MenosCientoTreintaYCinco"}),
                         [](const auto &i) { return std::string(i.param.nombre); });

// ---- three hypotheses on one cantilever, 3 m, five points: 10 t down on
// its head in the first, 2 t along X in the second, 1.5 t along Y in the
// third.  Every point of every hypothesis takes its own hypothesis' load
// alone: N = 10 in the first only, Qx = 2 and Mx = 2 (3 - z) in the second,
// Qy = 1.5 and My = 1.5 (3 - z) in the third.  A point given another
// hypothesis' end actions, or the actions of the wrong end, fails a row.
TEST_F(EjesPilar, CadaHipotesisTomaSusPropiasAcciones)
{
    const double h = 3, P = 10, Fx = 2, Fy = 1.5;
    F = 3;
    cargasPilar = {carga(0x203, {-P, 0, 0}, 0), carga(0x205, {Fx, 0, 0}, 1), carga(0x207, {Fy, 0, 0}, 2)};
    pilar(0, 0, 0, h, 1, 2, 3, 4, 0.30, 0.50, 5);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    resuelve();
    for (uint16_t hip = 0; hip < 3; hip++)
        for (uint16_t p = 0; p < 5; p++) {
            const double brazo = h - 0.75 * p;
            leidos_t mano{};
            if (hip == 0) mano.N = P;
            if (hip == 1) mano.Qx = Fx, mano.Mx = Fx * brazo;
            if (hip == 2) mano.Qy = Fy, mano.My = Fy * brazo;
            leidos_t leido{};
            EXPECT_TRUE(esfpil_lee_esfuerzos_punto(0, p, hip, 1.0, 5, 3, &leido.N, &leido.Mx, &leido.My, &leido.Qx,
                                                   &leido.Qy, &leido.T, ehp));
            compara(leido, mano, 1e-9, "hipotesis " + std::to_string(hip) + ", punto " + std::to_string(p));
        }
}

// ---- the force points shared among threads: 600 separate cantilevers,
// 3 m, each with its own head load along X in the first hypothesis
// (1 + k / 100 t on the k-th) and along Y in the second (2 - k / 1000 t).
// EHP written on one thread and on four, whole or a window of the file at
// a time (a few columns a window, or one, the windows ending inside no
// column), is the same file byte for byte, and each column's foot moment is
// its own load times 3 m: a block of elements written in another's place,
// a window written at another's offset, or left out, fails.
TEST_F(EjesPilar, LosHilosDanElMismoFichero)
{
    const int n = 600;
    const double h = 3;
    F = 2;
    for (int k = 0; k < n; k++) {
        cargasPilar = {carga(0x205, {1 + k / 100.0, 0, 0}, 0), carga(0x207, {2 - k / 1000.0, 0, 0}, 1)};
        const uint32_t b = 4 * (uint32_t)k;
        pilar(6.0 * k, 0, 0, h, b + 1, b + 2, b + 3, b + 4, 0.30, 0.30, 3);
        fija(b + 1, {1, 2, 3});
        fija(b + 2, {1, 2, 3});
    }
    cierra();
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    std::filesystem::create_directories(unidad.en("R/X.TMP"));
    // threads, bytes of a window (0: the whole file in one)
    const struct {
        int hilos;
        uint64_t ventana;
    } casos[] = {{1, 0}, {4, 0}, {1, 4096}, {4, 4096}, {4, 1000}, {3, 8}};
    std::string bytes[std::size(casos)];
    for (size_t i = 0; i < std::size(casos); i++) {
        SCOPED_TRACE(i);
        s.hilos = casos[i].hilos;
        s.ventanaEhp = casos[i].ventana;
        ASSERT_TRUE(gal_graba_resultados(&s, NULL, "\\R\\X.TMP\\X.EHP", NULL, &error)) << error;
        std::ifstream f(unidad.en("R/X.TMP/X.EHP"), std::ios::binary);
        bytes[i].assign(std::istreambuf_iterator<char>(f), {});
        ASSERT_EQ(bytes[i].size(), (size_t)n * 3 * 6 * 2 * 8);
        EXPECT_TRUE(bytes[i] == bytes[0]);
    }
    ehp = esfpil_abre_fichero_esfuerzos("\\R\\X.Q8E");
    ASSERT_NE(ehp, nullptr);
    for (int k = 0; k < n; k += 37) {
        leidos_t x{}, y{};
        ASSERT_TRUE(esfpil_lee_esfuerzos_punto(18 * k, 0, 0, 1.0, 3, 2, &x.N, &x.Mx, &x.My, &x.Qx, &x.Qy, &x.T, ehp));
        ASSERT_TRUE(esfpil_lee_esfuerzos_punto(18 * k, 0, 1, 1.0, 3, 2, &y.N, &y.Mx, &y.My, &y.Qx, &y.Qy, &y.T, ehp));
        compara(x, leidos_t{0, (1 + k / 100.0) * h, 0, 1 + k / 100.0, 0, 0}, 1e-9, "X, pilar " + std::to_string(k));
        compara(y, leidos_t{0, 0, (2 - k / 1000.0) * h, 0, 2 - k / 1000.0, 0}, 1e-9, "Y, pilar " + std::to_string(k));
    }
}

// ---- the fixed-base portal swaying along +X under H: each column takes
// H/2, its foot and head moments add up to H h / 2 and the foot's side
// towards +X is compressed.  A column whose x dimension lies along X bends
// in Mx; turned 90 degrees its y axis points to -X, so the sway bends it
// in My, the +X side being its -y side, and its shear is along -y.
struct caso_portico_t {
    double giro;
    bool enMx;   // the sway bends it across its x dimension
    const char *nombre;
};

class PorticoGirado : public EjesPilar, public ::testing::WithParamInterface<caso_portico_t> {};

TEST_P(PorticoGirado, ElDesplomeEnXFlectaSegunElGiro)
{
    const caso_portico_t k = GetParam();
    const double h = 3, L = 5, H = 2;
    giroPilar = k.giro;
    portico(h, L, H, 0.30, 0.50, 0.3, 0.5, 1);
    resuelve();
    for (int32_t col : {0, 18}) {
        SCOPED_TRACE(col);
        const leidos_t pie = lee(ehp, col, 0, 3), cabeza = lee(ehp, col, 2, 3);
        const double Mpie = k.enMx ? pie.Mx : -pie.My, Mcab = k.enMx ? cabeza.Mx : -cabeza.My;
        EXPECT_NEAR(k.enMx ? pie.Qx : -pie.Qy, H / 2, 1e-9);
        EXPECT_NEAR(k.enMx ? pie.Qy : pie.Qx, 0.0, 1e-9);
        EXPECT_GT(Mpie, 0.1);    // the +X side of the foot compressed
        EXPECT_LT(Mcab, -0.1);   // and of the head stretched
        EXPECT_NEAR(Mpie - Mcab, H / 2 * h, 1e-9);
        EXPECT_NEAR(k.enMx ? pie.My : pie.Mx, 0.0, 1e-9);
        EXPECT_NEAR(k.enMx ? cabeza.My : cabeza.Mx, 0.0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Giros, PorticoGirado,
                         ::testing::Values(caso_portico_t{0, true, "SinGiro"}, caso_portico_t{M_PI / 2, false, "Girado90"}),
                         [](const auto &i) { return std::string(i.param.nombre); });

// ---- a 0.30 x 0.50 column on a subgrade modulus k: its foot node free, the
// springs A k vertical and k h b^3 / 12 about the section's y.  Its head
// load 10 t at ex = 0.04 and its own weight: at every point N is what lies
// above (10 + w (h - z)) and Mx is N's eccentric moment 0.4; the springs
// take the whole at the foot, the vertical one (A k) x settlement and the
// rotational one the 0.4 t m, each figured from the solver's own foot
// displacements.  Counting the springs inside the column gave N near 0 at
// the foot (the node is free: its actions sum to nothing), and no
// reaction there.
TEST_F(EjesPilar, LaBaseElasticaEsDelApoyoYNoDelPilar)
{
    const double h = 3, b = 0.30, d = 0.50, k = 2000, P = 10, ex = 0.04;
    PE = 2.5;
    const double w = b * d * PE;   // t/m
    balastoPilar = k;
    cargasPilar = {carga(0x208, {}), carga(0x203, {-P, ex, 0})};
    pilar(0, 0, 0, h, 1, 2, 3, 4, b, d, 3);
    fija(1, {1, 2, 3});   // the foundation's part; the foot node rests on the springs
    cierra();
    resuelve();
    for (uint16_t p = 0; p < 3; p++) {
        const double z = 1.5 * p;
        const leidos_t mano{P + w * (h - z), P * ex, 0.0, 0.0, 0.0, 0.0};
        compara(lee(ehp, 0, p, 3), mano, 1e-9, "punto " + std::to_string(p));
    }
    // the springs' forces from the foot's settlement and turn
    const double asiento = gal_desplazamiento(&s, 0, gdl(2, 1)), giroY = gal_desplazamiento(&s, 0, gdl(2, 3));
    EXPECT_NEAR(-b * d * k * asiento, P + w * h, 1e-9 * (P + w * h));
    EXPECT_NEAR(std::fabs(k * d * b * b * b / 12 * giroY), P * ex, 1e-9 * P * ex);
    // and the support's reactions are the springs' forces
    EXPECT_NEAR(gal_reaccion(&s, 0, gdl(2, 1)), P + w * h, 1e-9 * (P + w * h));
    EXPECT_NEAR(std::fabs(gal_reaccion(&s, 0, gdl(2, 3))), P * ex, 1e-9 * P * ex);
}

// ---- end loads with a lever: a two-span cantilever stack 0-3-6 m, five
// points a span.  2 t along X on the upper span's foot node, 0.75 m up
// (0x204), and 1.5 t along Y on its head node, 0.5 m up (0x207).  The
// element puts each on its node with its moment F ez, so the foot load is
// the joint's and goes down the lower span, as if at 3.75 m: the upper span
// carries only the head load, as if at 6.5 m.  Placed on the axis at ez,
// the points of the upper span below 0.75 m took the foot load's 2 t.
TEST_F(EjesPilar, LasCargasDeExtremoConBrazoActuanEnSuNudo)
{
    const double Fx = 2, ezPie = 0.75, Fy = 1.5, ezCab = 0.5;
    pilar(0, 0, 0, 3, 1, 2, 3, 4, 0.30, 0.30, 5);
    cargasPilar = {carga(0x204, {Fx, 0, ezPie}), carga(0x207, {Fy, 0, ezCab})};
    pilar(0, 0, 3, 6, 3, 4, 5, 6, 0.30, 0.30, 5);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    resuelve();
    for (int tramo = 0; tramo < 2; tramo++)
        for (uint16_t p = 0; p < 5; p++) {
            const double z = 3 * tramo + 0.75 * p;
            const double Qx = tramo == 0 ? Fx : 0.0, Mx = tramo == 0 ? Fx * (3 + ezPie - z) : 0.0;
            const leidos_t mano{0.0, Mx, Fy * (6 + ezCab - z), Qx, Fy, 0.0};
            compara(lee(ehp, 30 * tramo, p, 5), mano, 1e-9, "tramo " + std::to_string(tramo) + ", z " + std::to_string(z));
        }
}

// ---- the static seismic end loads: a cantilever 3 m, 0.30 x 0.30 of 2.5
// t/m3 with its own weight, the seismic force along X at its foot
// (coefficient 0.10) and along Y at its head (0.20): each end's force is
// its coefficient times the weight that end carries, A PE L / 2, on its
// node.  The foot's goes to the support, the head's runs down the whole
// column with its lever; spread linearly between the ends, the foot's
// share showed up along the span and the head's faded towards the foot.
TEST_F(EjesPilar, LasCargasSismicasDeExtremoActuanEnSuNudo)
{
    const double h = 3, b = 0.30, cPie = 0.10, cCab = 0.20;
    PE = 2.5;
    const double w = b * b * PE, S = cCab * w * h / 2;
    cargasPilar = {carga(0x208, {}), carga(0x209, {cPie, 0}), carga(0x20C, {cCab, 0})};
    pilar(0, 0, 0, h, 1, 2, 3, 4, b, b, 4);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    resuelve();
    for (uint16_t p = 0; p < 4; p++) {
        const double z = p;
        const leidos_t mano{w * (h - z), 0.0, S * (h - z), 0.0, S, 0.0};
        compara(lee(ehp, 0, p, 4), mano, 1e-9, "punto " + std::to_string(p));
    }
}
